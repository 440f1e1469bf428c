#pragma once
// The whole-bar check of one hole: judges the hole under check against the
// other holes of its bar. Its limits come with the hole-type catalogue
// ("HoleTypes.XML" in the program folder).
#include "detailing/selvac/SelvacValidatorHoleList.h"

#include <array>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

// The bar values the validator needs, with the bar's codes; segment lengths
// are the ones holes are placed with (1000 mm per segment in use while the
// bar has no length).
struct SelvacValidatorBar {
    QString SecRef;
    bool Compound = false;
    qint32 CrimpendLeft = 0;
    qint32 CrimpendRight = 0;
    qint32 NotchLeft_Type = 0;
    qint32 NotchRight_Type = 0;
    bool FireSlots = false;
    qint32 Overhang = 0;
    qint32 Datum_LOH = 0;
    qint32 Datum_1t2 = 0;
    qint32 Datum_2t3 = 0;
    qint32 Datum_3t4 = 0;
    qint32 Datum_ROH = 0;
};

class SelvacValidator {
public:
    static constexpr qint32 kDefaultMinimumPitch = 30;

    // Default limits.
    SelvacValidator();
    // Reads its limits from the hole-type catalogue file in the folder; a
    // missing or damaged file is a CatalogueError.
    explicit SelvacValidator(const QString& folder);
    static SelvacValidator fromXml(const QByteArray& xml, const QString& source);

    // True when hole number holeIndex (1-based) of the list passes; otherwise
    // false with the reason in message. A number outside the list is a CatalogueError.
    bool ValidateHole(const SelvacValidatorBar& bar, const SelvacValidatorHoleList& holes, qint32 holeIndex,
                      QString& message) const;

    // Least distance along the bar between two holes of one face, mm.
    qint32 MinimumPitch() const { return m_minimumPitch; }

    // Holes added to one bar one after another, as an import adds them: each is
    // judged as ValidateHole judges the last hole of the list made of the holes
    // accepted so far and this one, with the same message, without going over
    // the accepted holes again.
    class Sequence {
    public:
        Sequence(const SelvacValidator& validator, const SelvacValidatorBar& bar);
        bool ValidateNext(const SelvacValidatorHole& hole, QString& message) const;
        // The hole joins the list as its next item.
        void Accept(const SelvacValidatorHole& hole);
        // Accept(hole) for a hole ValidateNext is sure to pass because it lies
        // at least the minimum pitch beyond every hole of its faces, as holes
        // mostly come along the bar; false, with nothing changed, otherwise.
        bool AcceptIfBeyond(const SelvacValidatorHole& hole) {
            return AcceptIfBeyond(hole.Position, hole.Datum, hole.LeftOrRight, hole.Dimension);
        }
        // AcceptIfBeyond for holes of one position, datum and side at each
        // dimension in turn, up to the first it does not take: how many it took.
        int AcceptRunIfBeyond(qint32 position, qint16 datum, qint16 leftOrRight, const qint32* dimensions,
                              int count);
        // The same for a hole given by where it lies.
        bool AcceptIfBeyond(qint32 position, qint16 datum, qint16 leftOrRight, qint32 dimension) {
            const qint64 x = along(position, datum, leftOrRight, dimension);
            // A position of one face, nearly every hole's: its last hole decides.
            if (position >= 0 && position < 32 && position != 9 && position != 10) {
                auto& f = m_faces[size_t(position)];
                if (!f.empty() && (f.back().first > x - m_minimumPitch || f.back().first >= x)) return false;
                f.emplace_back(x, ++m_count);
                return true;
            }
            return acceptIfBeyondFaces(position, x);
        }
        int Count() const { return m_count; }

    private:
        // A hole's distance from the bar's left end (in a formed end, from that end).
        qint64 along(qint32 position, qint16 datum, qint16 leftOrRight, qint32 dimension) const {
            if (position == 1 || position == 2) return dimension;
            const qint64 shift = leftOrRight == 0 ? -qint64(dimension) : leftOrRight == 1 ? dimension : 0;
            return (datum >= 2 && datum <= 6 ? m_datumAt[datum - 2] : 0) + shift;
        }
        bool acceptIfBeyondFaces(qint32 position, qint64 x);

        qint32 m_minimumPitch;
        // Where datums 2 to 6 lie along the bar.
        qint64 m_datumAt[5] = {};
        int m_count = 0;
        // Per face: each distance along the bar held, with the first item there,
        // in order of distance. Holes mostly come in order along the bar, so
        // each is appended; a bar's record holds a few hundred at most.
        std::array<std::vector<std::pair<qint64, int>>, 32> m_faces;
    };

private:
    void load(const QByteArray* bytes, const QString& source);
    qint32 m_minimumPitch = kDefaultMinimumPitch;
};
