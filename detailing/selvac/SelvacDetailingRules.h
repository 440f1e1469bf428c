#pragma once
// The Selvac detailing rules (module basDetailing): what a bar's formed ends,
// notches and holes must satisfy for its section, every limit taken from the
// section and hole-type catalogues. Each rule appends its failures to a text
// the caller owns (a CR, "- " and the message) and says whether it passed.
// Bar rules append every failure; hole rules append a message only when the
// text does not hold it yet. Catalogue errors (an unknown section or hole
// code) pass to the caller.
#include "detailing/selvac/clsSVHole.h"

#include <optional>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

class SelvacHoleTypeRecord;
class SelvacSectionRecord;
class clsSVHoles;
class clsSVSection;
class SelvacBarInterface;

namespace basDetailing {

// Bar rules, in the order a bar is checked.
bool ValidateCrimpendConfiguration(qint32 CrimpendLeft, qint32 CrimpendRight, const QString& SecRef,
                                   QString& messages);
bool ValidateNotchConfiguration(qint32 NotchLeft_Type, qint32 NotchRight_Type, const QString& SecRef,
                                QString& messages);
bool ValidateTopLeftNotchLength(qint32 CrimpendLeft, qint32 NotchLeft_Type, qint32 Notch_Depth_1,
                                qint32 Notch_Length_1, const QString& SecRef, QString& messages);
bool ValidateTopRightNotchLength(qint32 CrimpendRight, qint32 NotchRight_Type, qint32 Notch_Depth_2,
                                 qint32 Notch_Length_2, const QString& SecRef, QString& messages);
bool ValidateBottomLeftNotchLength(qint32 CrimpendLeft, qint32 NotchLeft_Type, qint32 Notch_Depth_3,
                                   qint32 Notch_Length_3, const QString& SecRef, QString& messages);
bool ValidateBottomRightNotchLength(qint32 CrimpendRight, qint32 NotchRight_Type, qint32 Notch_Depth_4,
                                    qint32 Notch_Length_4, const QString& SecRef, QString& messages);
bool ValidateTopLeftNotchDepth(qint32 Notch_Length_1, qint32 Notch_Depth_1, const QString& SecRef,
                               QString& messages);
bool ValidateTopRightNotchDepth(qint32 Notch_Length_2, qint32 Notch_Depth_2, qint32 Notch_Depth_1,
                                const QString& SecRef, QString& messages);
bool ValidateBottomLeftNotchDepth(qint32 Notch_Length_3, qint32 Notch_Depth_3, const QString& SecRef,
                                  QString& messages);
bool ValidateBottomRightNotchDepth(qint32 Notch_Length_4, qint32 Notch_Depth_4, const QString& SecRef,
                                   qint32 Notch_Depth_3, QString& messages);
// These judge the bar handed to the section catalogue (Sections::SelvacBar).
bool ValidateLeftCrimpendLength(bool CrimpendLeft_NS, const QString& SecRef, QString& messages);
bool ValidateRightCrimpendLength(bool CrimpendRight_NS, const QString& SecRef, QString& messages);
// The same for the bar given.
bool ValidateLeftCrimpendLength(bool CrimpendLeft_NS, const QString& SecRef, const SelvacBarInterface& bar,
                                QString& messages);
bool ValidateRightCrimpendLength(bool CrimpendRight_NS, const QString& SecRef, const SelvacBarInterface& bar,
                                 QString& messages);

// Runs the twelve bar rules above in order with the bar's values, after handing
// the bar to both catalogues; true when none failed.
bool ValidateBar(const clsSVSection& bar, QString& messages);

// ValidateBar for the many bars of an import, which come in a few shapes:
// each verdict is kept by what the twelve rules read of a bar (its section,
// formed ends and notches) and given again, with the same messages, to a bar
// alike. Each bar is still handed to both catalogues. Only while the
// catalogues stay as they are.
class BarVerdicts {
public:
    bool ValidateBar(const clsSVSection& bar, QString& messages);

private:
    struct Verdict {
        QString secRef;
        qint32 values[12] = {};
        bool ok = false;
        QString messages; // what the rules appended
    };
    std::vector<Verdict> m_verdicts; // the latest last
};

// What the placement rule needs of the bar and the hole.
struct HolePlacement {
    QString SecRef;
    qint32 CrimpendLeft_Depth = 0, CrimpendRight_Depth = 0;
    qint32 Span_0To1K = 0, Datum_LOH_0To1K = 0, Datum_1t2_0To1K = 0, Datum_2t3_0To1K = 0, Datum_3t4_0To1K = 0,
           Datum_ROH_0To1K = 0;
    bool Compound = false;
    qint32 CrimpendLeft = 0, CrimpendRight = 0, NotchLeft_Type = 0, NotchRight_Type = 0;
    bool CleatHoles = false, SleeveHoles = false, FireSlots = false;
    qint32 Overhang = 0;
    QString HQFCode;
    qint32 Position = 0, Dimension = 0, Datum = 0, DimShift = 0, HoleType = 0;

    static HolePlacement of(const clsSVSection& bar, const clsSVHole& hole);
    // The hole's values, the bar's kept.
    void setHole(const clsSVHole& hole);
};

// Hole rules, in the order a hole is checked.
bool ValidateHoleType(qint32 Position, const QString& HQFCode, const QString& SecRef, QString& messages);
bool ValidateHolePosition(const HolePlacement& placement, QString& messages);
bool ValidateHolePosition(const clsSVSection& bar, const clsSVHole& hole, QString& messages);
bool ValidateHoleDimB(QString& messages, const clsSVHole& hole);
bool ValidateHoleEdgeDistances(QString& messages, const clsSVSection& bar, const clsSVHole& hole);
bool ValidateHoleTypeCount(QString& messages, const clsSVSection& bar, const clsSVHole& hole);
// The Traditional line's limit of five hole types besides the standard ones.
bool ValidateHoleTypeLimit(QString& messages, const clsSVSection& bar);
// The same over the holes of several bars together.
bool ValidateHoleTypeLimit(QString& messages, const QList<const clsSVHoles*>& holes);

// Runs the five hole rules in order for one hole of the bar; true when none failed.
bool ValidateHole(const clsSVSection& bar, const clsSVHole& hole, QString& messages);

// The holes of a bar checked one after another as an import adds them: each
// hole is judged as ValidateHole judges it when the bar holds the holes
// accepted so far and this one, with the same messages. The hole-type count
// keeps the codes met so far instead of going over the bar's holes again, and
// the bar's section, its values and the last hole type are looked up once:
// the bar itself does not change while its holes are checked.
class HoleSequence {
public:
    // Starts from the holes the bar holds.
    explicit HoleSequence(const clsSVSection& bar);
    // What the rules read of a bar besides its holes: the section and the
    // values that place and bound a hole. Two bars alike in these judge the
    // same holes alike.
    struct BarValues {
        QString secRef;
        qint32 spans[6] = {}; // the whole span, then the segments left to right
        qint32 crimpendDepths[2] = {};
        qint32 crimpends[2] = {};
        qint32 notchTypes[2] = {};
        qint32 notchDepths[4] = {};
        qint32 overhang = 0;
        bool compound = false, cleatHoles = false, sleeveHoles = false, fireSlots = false;
        static BarValues of(const clsSVSection& bar);
        bool operator==(const BarValues&) const = default;
    };
    // The checks of another bar alike in BarValues, as these stand: what they
    // accepted is taken as that bar's. Only for a bar that holds no holes,
    // and only kept once its first hole is one these accepted already.
    HoleSequence(const HoleSequence& other, const clsSVSection& bar) : HoleSequence(other) { m_bar = &bar; }
    bool ValidateHole(const clsSVHole& hole, QString& messages) const;
    // True only when ValidateHole is sure to pass the hole without a message,
    // judged on what earlier holes of the same type, position and datum have
    // worked out; false says nothing (ValidateHole then judges it).
    bool Passes(const clsSVHole& hole) const {
        // A hole of the run last worked out is judged by its bounds alone.
        const QString& code = hole.HQFCode();
        if (m_runCode && code.constData() == m_runCode && code.size() == m_runCodeSize &&
            hole.HoleType() == 0 && hole.Position() == m_run.position && hole.Datum() == m_run.datum)
            return m_run.Holds(hole.Dimension(), hole.DimShift(), hole.DimA());
        return passesWorkedOut(hole);
    }
    // What a plain hole (group 0) of one type, position and datum must meet to
    // pass every rule: its distance along the bar (the datum's place plus its
    // shift; in a formed end its dimension) and its Dim A within bounds.
    struct PlainRun {
        const SelvacHoleTypeRecord* type = nullptr;
        qint32 position = 0;
        qint32 datum = 0;
        bool passable = false; // the type rule passes there
        bool formedEnd = false;
        qint64 datumAlong = 0;
        qint64 lower = 0, upper = 0;
        qint64 edgeLower = 0, edgeUpper = 0;
        bool Holds(qint32 dimension, qint32 dimShift, qint32 dimA) const {
            const qint64 along = formedEnd ? qint64(dimension) : datumAlong + dimShift;
            return passable && along >= lower && along <= upper && dimA >= edgeLower && dimA <= edgeUpper;
        }
    };
    // The run of the hole Passes last vouched for. Until anything else is asked
    // of the sequence (Accept of a hole of that code aside), a hole of the same
    // code, position and datum, group 0, passes exactly when the run holds it.
    const PlainRun& LastRun() const { return m_run; }
    // The hole stays on the bar.
    void Accept(const clsSVHole& hole) {
        // A bar's holes mostly share one code.
        if (!m_anyAccepted || !sameText(hole.HQFCode(), m_lastCode)) acceptCode(hole.HQFCode());
    }

private:
    bool passesWorkedOut(const clsSVHole& hole) const;
    void acceptCode(const QString& code);
    const SelvacSectionRecord& sectionRecord() const;
    const SelvacHoleTypeRecord& typeRecord(const QString& code) const;
    const HolePlacement& placement(const clsSVHole& hole) const;
    // The type rule and clearances for the type and position, worked out once a run.
    void typeAt(const SelvacHoleTypeRecord& type, const clsSVHole& hole) const;
    // Whether the count rule passes again for a hole of the last code accepted
    // (the section looked up already).
    bool countPassesAgain() const;
    // The holes of an import share their code's text: it is recognised by its data first.
    static bool sameText(const QString& a, const QString& b) {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    }

    const clsSVSection* m_bar;
    QSet<QString> m_codes;      // trimmed, for the catalogue's count rules
    QSet<QString> m_extraCodes; // the Traditional line's limit
    QString m_lastCode;         // the last code accepted, in both sets already
    bool m_anyAccepted = false;
    // Looked up on first use, so an unknown section or code fails where the
    // whole-bar rules would.
    mutable const SelvacSectionRecord* m_section = nullptr;
    mutable QString m_typeCode;
    mutable const SelvacHoleTypeRecord* m_type = nullptr;
    mutable std::optional<HolePlacement> m_placement;
    // For the last type and position met: whether the type rule passes there,
    // and the type's clearances there (start, end, edge start, edge end; whole mm).
    mutable struct {
        const SelvacHoleTypeRecord* type = nullptr;
        qint32 position = 0;
        bool typeRulePasses = false;
        qint64 clearances[4] = {};
    } m_typeAt;
    // Whether m_codes passes the catalogue's count rule, once asked; the same
    // for m_extraCodes and the Traditional line's limit.
    mutable std::optional<bool> m_codesPass;
    mutable std::optional<bool> m_extraPass;
    // The run of the last type, position and datum met.
    mutable PlainRun m_run;
    // A code the count rule was found to pass with when added to the codes
    // held (so many of them then): accepting it adds it to exactly that set.
    mutable QString m_passesWith;
    mutable qsizetype m_passesFrom = -1;
    mutable QString m_extraPassesWith;
    mutable qsizetype m_extraPassesFrom = -1;
    // The code m_run holds for, by its text's data (the last code accepted
    // holds that text, so it stays the same text): set while the code is the
    // last one accepted and looked up and the count rule passes for it; null
    // when any of that may have changed.
    mutable const QChar* m_runCode = nullptr;
    mutable qsizetype m_runCodeSize = 0;
};

} // namespace basDetailing
