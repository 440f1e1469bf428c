/*
 * Finds catalogue hole patterns among a record's details through two indexes, one by code and
 * shape and one that adds the position. A caller builds the table, runs MatchHoleTypes, may then
 * run RetryTopBottom, and reads what remains with Leftovers. Entries are numbered from 1 and never
 * removed; a used one is flagged and its shape blanked, so the index lists stay valid and 0 can
 * mean no entry.
 */
#include "detailing/transfer/HoleRecognition.h"

#include "detailing/transfer/TransferValues.h"

#include "platform/vb/VbNumbers.h"

#include <algorithm>

HoleRecognition::HoleRecognition(std::vector<Detail> details) {
    // Room for one copy of each detail, as a single top/bottom retry adds at most that many.
    m_entries.reserve(details.size() * 2);
    for (Detail& d : details) {
        Entry e;
        e.detail = std::move(d);
        append(std::move(e));
    }
    // Entries up to this number are the record's own; later ones are copies.
    m_originals = int(m_entries.size());
}

// Stores an entry and indexes it under its number, which is the table's size after the insertion.
// A blank entry keeps its number, so numbering follows the record, but it is never offered as a
// candidate.
void HoleRecognition::append(Entry entry) {
    entry.x = qint32(TransferValues::numberIn(entry.detail.x).value_or(0));
    m_entries.push_back(std::move(entry));
    const Entry& e = m_entries.back();
    const int number = int(m_entries.size());
    if (e.detail.shape.trimmed().isEmpty()) return; // an empty detail matches no punched hole
    const QString k = key(e.detail.yCode, e.detail.shape);
    m_byCode[k].push_back(number);
    m_byPosition[k].add(e.x, number);
}

// Sorts positions, counted from 0, and leaves counts untouched. Counts 3, 5, 4 go through 1, 0, 2
// to the result 1, 2, 0.
std::vector<int> HoleRecognition::ExchangeOrder(const std::vector<qint32>& counts) {
    std::vector<int> order(counts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (counts[size_t(order[j])] > counts[size_t(order[i])]) std::swap(order[i], order[j]);
    return order;
}

void HoleRecognition::PositionIndex::add(qint32 x, int number) {
    byX[x].push_back(number);
    // Position 130 sets bit 2 of word 2. Positions outside the bit range go into byX alone, and
    // mayHold lets them through to that lookup.
    if (x >= 0 && x <= MaxBit) bits[size_t(x) / 64] |= quint64(1) << (x % 64);
}

int HoleRecognition::search(const PositionIndex& index, qint64 x, const std::vector<int>& slots) const {
    // The wanted position is a 64-bit sum, so it is checked against the 32-bit range before being
    // narrowed for the lookup.
    if (x < -2147483647LL - 1 || x > 2147483647LL || !index.mayHold(x)) return 0;
    const auto atX = index.byX.constFind(qint32(x));
    if (atX == index.byX.constEnd()) return 0;
    for (int number : *atX) {
        if (m_entries[size_t(number - 1)].used) continue;
        if (std::find(slots.begin(), slots.end(), number) != slots.end()) continue;
        // A detail and its copy on the other line are one punched hole: never two of one pattern.
        const int self = identity(number);
        if (std::none_of(slots.begin(), slots.end(), [&](int s) { return s != 0 && identity(s) == self; }))
            return number;
    }
    return 0;
}

void HoleRecognition::useUp(int number) {
    // The detail, its original and every copy of it are the same punched hole.
    const int self = identity(number);
    Entry& original = m_entries[size_t(self - 1)];
    original.detail.shape.clear();
    original.used = true;
    // Marks that the detail was explained through its copy, which Leftovers also checks.
    if (self != number) original.copyUsed = true;
    for (int copy : original.copies) {
        m_entries[size_t(copy - 1)].detail.shape.clear();
        m_entries[size_t(copy - 1)].used = true;
    }
}

// Anchors each pattern on its first punching hole, tries every unused detail of that code and
// shape, and looks for the other holes at their offsets from it. With the candidate at 500,
// offsets 10 for the anchor and 60 for another hole, and an allowance of 20, the other hole is
// sought at 550 and the find is stored as 20 + 500 - 10 = 510.
void HoleRecognition::MatchHoleTypes(const std::vector<Pattern>& order, qint32 leftAllowance,
                                     std::vector<Found>& found) {
    std::vector<int> slots;
    std::vector<const PositionIndex*> indexes;
    for (const Pattern& pattern : order) {
        const PunchedHoleList& holes = *pattern.holes;
        const int n = holes.Count();
        slots.assign(size_t(n), 0);
        int anchorAt = -1;
        for (int j = 0; j < n && anchorAt < 0; ++j)
            if (holes.at(j + 1).Punches()) anchorAt = j;
        if (anchorAt < 0) continue;
        const PunchedHole& anchor = holes.at(anchorAt + 1);
        const auto candidates = m_byCode.constFind(key(anchor.YCode(), anchor.Shape()));
        if (candidates == m_byCode.constEnd()) continue;
        // A type one of whose punched holes no detail has cannot be found: its
        // candidates would only fill the slot list, which its turn's end clears.
        indexes.assign(size_t(n), nullptr);
        bool possible = true;
        for (int j = anchorAt + 1; j < n && possible; ++j) {
            const PunchedHole& hole = holes.at(j + 1);
            if (!hole.Punches()) continue;
            const auto found = m_byPosition.constFind(key(hole.YCode(), hole.Shape()));
            if (found == m_byPosition.constEnd())
                possible = false;
            else
                indexes[size_t(j)] = &*found;
        }
        if (!possible) continue;
        // Copies appended by an earlier pass are in the list; none is appended during one.
        for (int i : *candidates) {
            if (m_entries[size_t(i - 1)].used) continue;
            slots[size_t(anchorAt)] = i;
            const qint64 h = m_entries[size_t(i - 1)].x;
            bool matched = true;
            for (int j = anchorAt + 1; j < n; ++j) {
                const PunchedHole& hole = holes.at(j + 1);
                if (!hole.Punches()) continue;
                const int m = search(*indexes[size_t(j)], h + hole.XOffset() - anchor.XOffset(), slots);
                if (m == 0) {
                    matched = false;
                    break;
                }
                slots[size_t(j)] = m;
            }
            if (!matched) continue;
            // A full match has rewritten the slot of every punching hole, so numbers left by
            // failed candidates are gone and only this match's details are used up.
            for (int number : slots)
                if (number != 0) useUp(number);
            found.push_back(Found{pattern.number, qint32(qint64(leftAllowance) + h - anchor.XOffset())});
        }
    }
}

// Walks the original details only, so a copy is never copied again. Each copy is tried at once,
// and a detail used up by that pass has a blank shape and is skipped when its turn comes.
void HoleRecognition::RetryTopBottom(const std::vector<Pattern>& order, qint32 leftAllowance,
                                     std::vector<Found>& found) {
    for (int i = 1; i <= m_originals; ++i) {
        const Detail& d = m_entries[size_t(i - 1)].detail;
        const bool top = d.yCode == QLatin1String("HT");
        if ((!top && d.yCode != QLatin1String("HB")) || d.shape.trimmed().isEmpty()) continue;
        Entry copy;
        copy.detail = Detail{top ? QStringLiteral("HB") : QStringLiteral("HT"), d.x, d.shape};
        copy.copyOf = i;
        append(std::move(copy));
        // The copy must be recorded before the pass, so that useUp can retire it together with its
        // original.
        m_entries[size_t(i - 1)].copies.push_back(int(m_entries.size()));
        MatchHoleTypes(order, leftAllowance, found);
    }
}

std::vector<int> HoleRecognition::Leftovers() const {
    std::vector<int> out;
    for (int i = 1; i <= m_originals; ++i) {
        const Entry& e = m_entries[size_t(i - 1)];
        if (!e.detail.shape.trimmed().isEmpty() && !e.copyUsed) out.push_back(i);
    }
    return out;
}

QString HoleRecognition::LeftoverLine(const QString& mark, const Detail& d) {
    // The position as a whole number; a field that holds none is shown as it stands.
    const std::optional<double> x = vb::parseRecordNumber(d.x.trimmed());
    const QString position = x ? vb::Format(*x, QStringLiteral("0")) : d.x.trimmed();
    return QStringLiteral("- Mark: ") + mark + QStringLiteral(", Position: ") + d.yCode.trimmed() +
           QStringLiteral(", Dimension: ") + position + QStringLiteral(", Shape: ") + d.shape.trimmed() +
           QStringLiteral(" Hole Not Recognised\r");
}
