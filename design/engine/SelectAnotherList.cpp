#include "design/engine/SelectAnotherList.h"

void SelectAnotherList::clearFailures() {
    m_failures = {};
}

void SelectAnotherList::recordFailure(qint32 n, const SelectAnotherEntry& entry) {
    if (n == 1 || n == 2) {
        m_failures[n - 1] = entry;
        return;
    }
    m_failures[0] = m_failures[1];
    m_failures[1] = entry;
}

void SelectAnotherList::resetCandidates(const SelectAnotherEntry& selected) {
    m_candidates.assign(1, selected);
    m_listed = selected.reference.trimmed().isEmpty() ? 0 : 1;
}

void SelectAnotherList::cutToSelected() {
    if (m_candidates.size() > 1) m_candidates.resize(1);
    m_listed = std::min<qint16>(m_listed, qint16(m_candidates.size()));
}

void SelectAnotherList::appendCandidate(const SelectAnotherEntry& entry) {
    // The list ends before the first blank reference: later entries stay unlisted.
    if (m_listed == qint16(m_candidates.size()) && !entry.reference.trimmed().isEmpty()) ++m_listed;
    m_candidates.push_back(entry);
}

qint16 SelectAnotherList::failureCount() const {
    qint16 f = 0;
    while (f < 2 && m_failures[f].record > 0)
        ++f;
    return f;
}

qint16 SelectAnotherList::Count() const {
    if (m_candidates.empty()) return 0;
    return qint16(failureCount() + listedCandidates());
}

qint16 SelectAnotherList::CurrentIndex(qint16 currentRecord) const {
    const qint16 listed = listedCandidates();
    for (qint16 j = 0; j < listed; ++j)
        if (m_candidates[j].record == currentRecord) return qint16(failureCount() + j + 1);
    return -1;
}

qint16 SelectAnotherList::candidateRecord(qint32 position) const {
    const qint32 j = position - failureCount();
    if (j < 1 || j > listedCandidates()) return 0;
    return m_candidates[j - 1].record;
}

const SelectAnotherEntry* SelectAnotherList::at(qint32 position) const {
    const qint16 f = failureCount();
    if (position >= 1 && position <= f) return &m_failures[position - 1];
    const qint32 j = position - f;
    if (j >= 1 && j <= listedCandidates()) return &m_candidates[j - 1];
    return nullptr;
}

QString SelectAnotherList::SectionReference(qint32 position) const {
    const auto* e = at(position);
    return e ? e->reference.trimmed() : QString();
}

QString SelectAnotherList::SectionComments(qint32 position) const {
    const auto* e = at(position);
    return e ? e->comment.trimmed() : QString();
}

float SelectAnotherList::SectionWeight(qint32 position) const {
    const auto* e = at(position);
    return e ? e->mass : 0.0f;
}

float SelectAnotherList::SectionValue(qint32 position, int which) const {
    const auto* e = at(position);
    return e && which >= 0 && which < 3 ? e->values[which] : 0.0f;
}

qint16 SelectAnotherList::Icon(qint32 position) const {
    const QString comment = SectionComments(position);
    if (comment == QLatin1String("selected section")) return 1;
    if (!comment.isEmpty() && m_failureComments.contains(comment)) return 2;
    return 0;
}
