#pragma once
#include <algorithm>
#include <array>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// A member case's select-another list: a failure store of two entries (sections
// before the selected one that failed, the last two in scan order) followed by the
// candidates (entry 1 the selected section, then later sections that pass). The
// list ends before the first candidate with a blank reference. Check values are
// kept as numbers; only the dialog formats them.
struct SelectAnotherEntry {
    qint16 record = 0; // 0: an empty failure entry
    QString reference;
    float mass = 0;
    std::array<float, 3> values{}; // the case's check values (span or height over deflection)
    QString comment;
};

class SelectAnotherList {
public:
    // The comments, trimmed, that show the failure icon.
    explicit SelectAnotherList(QStringList failureComments) : m_failureComments(std::move(failureComments)) {}

    void clearFailures();
    // The n-th failure of a scan: n = 1 or 2 fills that entry; any other n moves
    // entry 2 to entry 1 and takes entry 2, so the store keeps the last two.
    void recordFailure(qint32 n, const SelectAnotherEntry& entry);
    void resetCandidates(const SelectAnotherEntry& selected);
    void cutToSelected();
    void appendCandidate(const SelectAnotherEntry& entry);

    qint16 failureCount() const;
    qint16 Count() const;
    qint16 SelectedIndex() const { return qint16(failureCount() + 1); }
    // Position of the first candidate holding the record; -1 when none does.
    qint16 CurrentIndex(qint16 currentRecord) const;
    // Record of the candidate at a position from the selected one to the count; 0 otherwise.
    qint16 candidateRecord(qint32 position) const;

    QString SectionReference(qint32 position) const;
    QString SectionComments(qint32 position) const;
    float SectionWeight(qint32 position) const;
    float SectionValue(qint32 position, int which) const;
    qint16 Icon(qint32 position) const;

    const SelectAnotherEntry& failure(int i) const { return m_failures[i]; }
    qsizetype candidateCount() const { return qsizetype(m_candidates.size()); }

private:
    const SelectAnotherEntry* at(qint32 position) const;
    // The candidates before the first with a blank reference, kept as they
    // change: every list getter asks, and a dialog asks for every row.
    qint16 listedCandidates() const { return m_listed; }

    QStringList m_failureComments;
    std::array<SelectAnotherEntry, 2> m_failures;
    std::vector<SelectAnotherEntry> m_candidates;
    qint16 m_listed = 0;
};
