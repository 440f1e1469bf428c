#pragma once
// The project's phases in list order, keyed by run-time IDs "P0", "P1", ...
#include "detailing/project/clsPhase.h"

#include <memory>
#include <optional>

class clsSaveFile;

class clsPhases {
public:
    clsPhases();
    clsPhases(clsPhases&&) noexcept;
    clsPhases& operator=(clsPhases&&) noexcept;
    ~clsPhases();

    // Writes "Count", then each phase under its position & "_".
    void SaveFile(clsSaveFile& store, const QString& section) const;
    // Appends the phases of the section. Throws vb::Error for a value that cannot be read.
    void OpenFile(const clsSaveFile& store, const QString& section);

    // 1-based position of the first phase with exactly that reference; 0 when none.
    qint32 IndexByRef(const QString& ref) const;
    bool RefAlreadyExists(const QString& ref) const { return IndexByRef(ref) != 0; }
    bool ItemAlreadyExists(int position) const;
    bool ItemAlreadyExists(const QString& key) const;
    // 1-based position of the phase with that ID; Count + 1 when none.
    qint32 IndexByKey(const QString& id) const;
    qint32 Count() const;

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
    QString NextID(const QString& prefix);
    void setNextID(const QString& prefix, const QString& id);
    void Remove(int position);
    void Remove(const QString& key);
    void Clear();
    clsPhase& Item(int position) const;
    clsPhase& Item(const QString& key) const;
    clsPhases Clone() const;

    // Enumeration in list order, by reference to the phases, each reached
    // through Item by its position.
    class iterator {
    public:
        iterator(const clsPhases* owner, int position) : m_owner(owner), m_position(position) {}
        clsPhase& operator*() const { return m_owner->Item(m_position); }
        clsPhase* operator->() const { return &m_owner->Item(m_position); }
        iterator& operator++() {
            ++m_position;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_position == o.m_position; }
        bool operator!=(const iterator& o) const { return m_position != o.m_position; }

    private:
        const clsPhases* m_owner;
        int m_position;
    };
    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, Count() + 1); }

private:
    // The keyed list, held apart so that the files that use the phases need
    // not see its type. Made when a phase is first added; none stands for no
    // phases.
    struct List;
    const List& list() const;
    List& editList();
    std::unique_ptr<List> m_phases;
};
