/*
 * Decides where a hole type may be used and which clearance applies there, from the lists that
 * SelvacHoleTypeList::load fills. The four public clearance methods differ only in the index they
 * pass to clearance().
 */
#include "detailing/selvac/SelvacHoleTypeRecord.h"

#include "detailing/selvac/SelvacSectionRecord.h"

bool SelvacHoleTypeRecord::AvailableToSection(const QString& holeTypeKey) const {
    return m_sectionKeys.isEmpty() || m_sectionKeys.contains(holeTypeKey);
}

bool SelvacHoleTypeRecord::AvailableInPosition(qint32 position) const {
    return m_positions.contains(position);
}

bool SelvacHoleTypeRecord::AvailableOnLine(qint32 line) const {
    if (line == -1 || m_lineNames.isEmpty()) return true;
    // Lines are stored by name, so the code is translated first; a code without a name matches no
    // restricted type.
    const QString name = SelvacSectionRecord::LineName(line);
    return !name.isEmpty() && m_lineNames.contains(name);
}

double SelvacHoleTypeRecord::clearance(int which, qint32 line, qint32 position) const {
    // The entry naming both the line and the position wins over one naming the
    // line, which wins over one naming the position, which wins over the default.
    int bestScore = -1;
    double best = 0.0;
    for (const Clearance& c : m_clearances) {
        if (!c.values[which]) continue;
        if (!c.lines.isEmpty() && !c.lines.contains(line)) continue;
        if (!c.positions.isEmpty() && !c.positions.contains(position)) continue;
        // Naming the line adds 2 and the position 1, so the scores run 0, 1, 2, 3 and a line alone
        // beats a position alone.
        const int score = (c.lines.isEmpty() ? 0 : 2) + (c.positions.isEmpty() ? 0 : 1);
        // The strict comparison keeps the earlier of two entries with equal scores.
        if (score > bestScore) {
            bestScore = score;
            best = *c.values[which];
        }
    }
    return best;
}

double SelvacHoleTypeRecord::StartClearance(qint32 line, qint32 position) const {
    return clearance(0, line, position);
}
double SelvacHoleTypeRecord::EndClearance(qint32 line, qint32 position) const {
    return clearance(1, line, position);
}
double SelvacHoleTypeRecord::EdgeClearanceStart(qint32 line, qint32 position) const {
    return clearance(2, line, position);
}
double SelvacHoleTypeRecord::EdgeClearanceEnd(qint32 line, qint32 position) const {
    return clearance(3, line, position);
}
