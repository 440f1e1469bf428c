/*
 * Keeps the window makers in one map by name, built on first use so that folders can register in
 * any order at start-up.
 */
#include "design/forms/DesignFormRegistry.h"

#include <map>

namespace {
std::map<QString, DesignFormRegistry::Maker>& makers() {
    static std::map<QString, DesignFormRegistry::Maker> all;
    return all;
}
} // namespace

void DesignFormRegistry::add(const QString& name, Maker maker) {
    // A later maker of the same name replaces the earlier one.
    makers()[name] = std::move(maker);
}

void DesignFormRegistry::remove(const QString& name) {
    makers().erase(name);
}

bool DesignFormRegistry::contains(const QString& name) {
    return makers().count(name) > 0;
}

frmDesignForm* DesignFormRegistry::make(const QString& name, const QString& variant) {
    const auto it = makers().find(name);
    return it == makers().end() ? nullptr : it->second(variant);
}

// Sorted by name, not in order of registration.
QStringList DesignFormRegistry::names() {
    QStringList all;
    for (const auto& entry : makers())
        all << entry.first;
    return all;
}
