#pragma once
#include <optional>
#include <QString>

// One step of bringing quantity rows into line with a new phase list: a phase
// renamed from oldRef to newRef, or deleted (no newRef).
struct PhaseChange {
    QString oldRef;
    std::optional<QString> newRef;
};
