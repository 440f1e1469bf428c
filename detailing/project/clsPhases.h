#pragma once
// The project's phases in list order, keyed by run-time IDs "P0", "P1", ...
#include "detailing/project/clsPhase.h"
#include "framework/KeyedList.h"

#include <optional>

class clsSaveFile;

class clsPhases {
public:
    clsPhases() = default;
    clsPhases(clsPhases&&) noexcept = default;
    clsPhases& operator=(clsPhases&&) noexcept = default;

    // Writes "Count", then each phase under its position & "_".
    void SaveFile(clsSaveFile& store, const QString& section) const;
    // Appends the phases of the section. Throws vb::Error for a value that cannot be read.
    void OpenFile(const clsSaveFile& store, const QString& section);

    KeyedCollection<clsPhase>& Phases() { return m_phases.collection(); }
    const KeyedCollection<clsPhase>& Phases() const { return m_phases.collection(); }
    void setPhases(KeyedCollection<clsPhase> phases);

    // 1-based position of the first phase with exactly that reference; 0 when none.
    qint32 IndexByRef(const QString& ref) const;
    bool RefAlreadyExists(const QString& ref) const { return IndexByRef(ref) != 0; }
    bool ItemAlreadyExists(int position) const { return m_phases.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_phases.ItemAlreadyExists(key); }
    qint32 Count() const { return m_phases.Count(); }

    struct NewPhase {
        std::optional<QString> ID{};
        std::optional<QString> Ref{};
        std::optional<QDateTime> Created{};
        std::optional<QDateTime> revised{};
        std::optional<QDateTime> extracted{};
    };
    // A new phase at the end; without an ID it gets NextID("P").
    clsPhase& Add(const NewPhase& phase);
    clsPhase& Add() { return Add(NewPhase{}); }
    QString NextID(const QString& prefix) { return m_phases.NextID(prefix); }
    void setNextID(const QString& prefix, const QString& id) { m_phases.setNextID(prefix, id); }
    void Remove(int position) { m_phases.Remove(position); }
    void Remove(const QString& key) { m_phases.Remove(key); }
    void Clear() { m_phases.Clear(); }
    clsPhase& Item(int position) const { return m_phases.Item(position); }
    clsPhase& Item(const QString& key) const { return m_phases.Item(key); }
    clsPhases Clone() const;

    auto begin() const { return m_phases.begin(); }
    auto end() const { return m_phases.end(); }

private:
    KeyedList<clsPhase> m_phases;
};
