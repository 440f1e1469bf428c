/*
 * Judges whether a hole lies too close along the bar to another on the same face of the section.
 * The minimum pitch comes from the hole-type catalogue or stays at its default. ValidateHole
 * compares one hole of a list with the others, while Sequence keeps accepted holes sorted per
 * face, so that a further hole is compared only with its neighbours. Both turn a hole into a
 * distance from its datum and signed dimension, and into face bits. A hole counts in a Sequence's
 * later checks only once one of the accepting calls has taken it.
 */
#include "detailing/selvac/SelvacValidator.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <QDir>

namespace {
const QString kKind = QStringLiteral("hole-type catalogue");

// Faces of the section a position code puts holes on, one bit each; 9 and 10 cover several.
quint32 facesOf(qint32 position) {
    switch (position) {
    case 9:
        return (1u << 3) | (1u << 4);
    case 10:
        return (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8);
    default:
        // A shift by a negative count or by 32 and more is undefined, so such codes get no face at
        // all and their holes are not compared with others.
        return position >= 0 && position < 32 ? 1u << position : 0u;
    }
}

QString pitchMessage(qint32 pitch, qint32 n, qint64 gap) {
    return QStringLiteral("Holes on one face must be at least %1 mm apart along the bar "
                          "(hole %2 is %3 mm away)")
        .arg(pitch)
        .arg(n)
        .arg(gap);
}

bool shareFace(qint32 a, qint32 b) {
    return (facesOf(a) & facesOf(b)) != 0;
}

// Distance from the bar's left end (or, in a formed end, from that end).
qint64 alongBar(const SelvacValidatorBar& bar, const SelvacValidatorHole& hole) {
    if (hole.Position == 1 || hole.Position == 2) return hole.Dimension;
    qint64 datum = 0;
    switch (hole.Datum) {
    case 2:
        datum = bar.Datum_LOH;
        break;
    case 3:
        // Widened before adding, so that the sum of the segments cannot overflow 32 bits. With a
        // left overhang of 200 and a first span of 5000, datum 3 lies at 5200 and a hole 100 to
        // its left at 5100.
        datum = qint64(bar.Datum_LOH) + bar.Datum_1t2;
        break;
    case 4:
        datum = qint64(bar.Datum_LOH) + bar.Datum_1t2 + bar.Datum_2t3;
        break;
    case 5:
        datum = qint64(bar.Datum_LOH) + bar.Datum_1t2 + bar.Datum_2t3 + bar.Datum_3t4;
        break;
    case 6:
        datum = qint64(bar.Datum_LOH) + bar.Datum_1t2 + bar.Datum_2t3 + bar.Datum_3t4 + bar.Datum_ROH;
        break;
    default:
        datum = 0;
        break;
    }
    return datum + hole.DimShift();
}
} // namespace

SelvacValidator::SelvacValidator() = default;

SelvacValidator::SelvacValidator(const QString& folder) {
    load(nullptr, QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)));
}

SelvacValidator SelvacValidator::fromXml(const QByteArray& xml, const QString& source) {
    SelvacValidator v;
    v.load(&xml, source);
    return v;
}

void SelvacValidator::load(const QByteArray* bytes, const QString& source) {
    const QString root = QStringLiteral("HoleTypes");
    // Without bytes, source is the path of the file to read.
    const CatalogueXmlElement doc = bytes ? CatalogueXml::readBytes(*bytes, source, kKind, root)
                                          : CatalogueXml::readFile(source, kKind, root);
    try {
        // The element is optional: without it the pitch stays at the default of 30.
        if (const CatalogueXmlElement* v = doc.firstChild(QStringLiteral("SelvacValidator"))) {
            const qint32 pitch = v->integer(QStringLiteral("minimumPitch"), kDefaultMinimumPitch);
            // A pitch of 0 is let through, and then no two holes are too close, as no gap is both
            // above 0 and below 0.
            if (pitch < 0) v->fail("the minimum pitch is negative");
            m_minimumPitch = pitch;
        }
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(CatalogueXml::damaged(kKind, source, fault));
    }
}

// Walks the list in order and stops at the first hole too near, so the message names the lowest
// number, not the nearest hole. Sequence::ValidateNext has to make the same choice.
bool SelvacValidator::ValidateHole(const SelvacValidatorBar& bar, const SelvacValidatorHoleList& holes,
                                   qint32 holeIndex, QString& message) const {
    const SelvacValidatorHole& hole = holes.Item(holeIndex);
    const qint64 x = alongBar(bar, hole);
    // A hole repeated exactly is not refused here: the entry window asks the
    // user whether to keep it.
    for (qint32 n = 1; n <= holes.Count(); ++n) {
        if (n == holeIndex) continue;
        const SelvacValidatorHole& other = holes.Item(n);
        if (!shareFace(hole.Position, other.Position)) continue;
        // Holes in a formed end are measured from that end, the others from the left end.
        const bool hereFormed = hole.Position == 1 || hole.Position == 2;
        const bool thereFormed = other.Position == 1 || other.Position == 2;
        if (hereFormed != thereFormed) continue;
        const qint64 gap = std::llabs(x - alongBar(bar, other));
        // With a pitch of 30, gaps of 1 to 29 fail and 30 passes. A gap of 0 passes whatever the
        // two holes' types and datums are.
        if (gap > 0 && gap < m_minimumPitch) {
            message = pitchMessage(m_minimumPitch, n, gap);
            return false;
        }
    }
    message.clear();
    return true;
}

SelvacValidator::Sequence::Sequence(const SelvacValidator& validator, const SelvacValidatorBar& bar)
    : m_minimumPitch(validator.m_minimumPitch) {
    // On the web with dimension 0, so alongBar gives the place of the bare datum.
    SelvacValidatorHole atDatum;
    for (qint16 datum = 2; datum <= 6; ++datum) {
        atDatum.Datum = datum;
        m_datumAt[datum - 2] = alongBar(bar, atDatum);
    }
}

bool SelvacValidator::Sequence::ValidateNext(const SelvacValidatorHole& hole, QString& message) const {
    // Holes of a face lie in the formed end or outside both, never in both, so
    // a face only ever holds holes measured from the same end.
    const qint64 x = along(hole.Position, hole.Datum, hole.LeftOrRight, hole.Dimension);
    // The lowest item number in conflict; 0 means none, as items count from 1.
    int first = 0;
    qint64 firstGap = 0;
    // Each turn clears the lowest set bit, so the loop visits each face of the position once.
    for (quint32 faces = facesOf(hole.Position); faces != 0; faces &= faces - 1) {
        const auto& f = m_faces[size_t(std::countr_zero(faces))];
        // Holes mostly come in order along the bar, well clear of the last one.
        if (f.empty() || f.back().first <= x - m_minimumPitch) continue;
        // A hole exactly one pitch away is far enough, so both ends are left out: for a hole at
        // 1000 and a pitch of 30, the search covers 971 to 1029.
        const auto from =
            std::upper_bound(f.begin(), f.end(), x - m_minimumPitch,
                             [](qint64 v, const std::pair<qint64, int>& e) { return v < e.first; });
        for (auto it = from; it != f.end() && it->first < x + m_minimumPitch; ++it) {
            if (it->first == x) continue;
            // A position on several faces can meet conflicts on each; the lowest item number wins,
            // being the one ValidateHole would reach first.
            if (first == 0 || it->second < first) {
                first = it->second;
                firstGap = std::llabs(x - it->first);
            }
        }
    }
    if (first != 0) {
        message = pitchMessage(m_minimumPitch, first, firstGap);
        return false;
    }
    message.clear();
    return true;
}

bool SelvacValidator::Sequence::acceptIfBeyondFaces(qint32 position, qint64 x) {
    const quint32 faces = facesOf(position);
    // All faces are tested before one is changed, so a refusal leaves the sequence as it was.
    for (quint32 left = faces; left != 0; left &= left - 1) {
        const auto& f = m_faces[size_t(std::countr_zero(left))];
        // The second test matters with a pitch of 0, where a hole level with the last would pass
        // the first test and be entered twice.
        if (!f.empty() && (f.back().first > x - m_minimumPitch || f.back().first >= x)) return false;
    }
    // A position without faces is counted too, which keeps the numbers in step with the list.
    const int n = ++m_count;
    for (quint32 left = faces; left != 0; left &= left - 1)
        m_faces[size_t(std::countr_zero(left))].emplace_back(x, n);
    return true;
}

int SelvacValidator::Sequence::AcceptRunIfBeyond(qint32 position, qint16 datum, qint16 leftOrRight,
                                                 const qint32* dimensions, int count) {
    if (position < 0 || position >= 32 || position == 9 || position == 10) {
        int taken = 0;
        while (taken < count && AcceptIfBeyond(position, datum, leftOrRight, dimensions[taken]))
            ++taken;
        return taken;
    }
    // A position of one face: each hole is judged by the one before it.
    auto& f = m_faces[size_t(position)];
    // Asking for at least twice the old capacity keeps many short runs from moving the vector each
    // time.
    if (f.capacity() < f.size() + size_t(count))
        f.reserve(std::max(f.size() + size_t(count), 2 * f.capacity()));
    // where along() puts them: from a datum on one side, or in a formed end.
    const bool formedEnd = position == 1 || position == 2;
    const qint64 from = formedEnd || datum < 2 || datum > 6 ? 0 : m_datumAt[datum - 2];
    // A side other than 0 or 1 gives sign 0, which puts the hole on the datum itself.
    const qint64 sign = formedEnd || leftOrRight == 1 ? 1 : leftOrRight == 0 ? -1 : 0;
    bool any = !f.empty();
    qint64 last = any ? f.back().first : 0;
    int taken = 0;
    for (; taken < count; ++taken) {
        const qint64 x = from + sign * dimensions[taken];
        // With a pitch of 30, an empty face, datum at 0 and dimensions 100, 150 and 170 to the
        // right, the first two are taken, 170 stops the run and 2 is returned.
        if (any && (last > x - m_minimumPitch || last >= x)) break;
        f.emplace_back(x, ++m_count);
        last = x;
        any = true;
    }
    return taken;
}

// Takes the hole without judging it; a caller who wants the check runs ValidateNext first.
void SelvacValidator::Sequence::Accept(const SelvacValidatorHole& hole) {
    const int n = ++m_count;
    const qint64 x = along(hole.Position, hole.Datum, hole.LeftOrRight, hole.Dimension);
    for (quint32 faces = facesOf(hole.Position); faces != 0; faces &= faces - 1) {
        // The first item at a distance stays there.
        auto& f = m_faces[size_t(std::countr_zero(faces))];
        if (f.empty() || f.back().first < x) {
            f.emplace_back(x, n);
            continue;
        }
        // ValidateNext searches by halving, so a hole that comes out of order must go in at its
        // sorted place.
        const auto at = std::lower_bound(
            f.begin(), f.end(), x, [](const std::pair<qint64, int>& e, qint64 v) { return e.first < v; });
        if (at == f.end() || at->first != x) f.insert(at, {x, n});
    }
}
