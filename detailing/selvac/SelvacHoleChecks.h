#pragma once
// The checks an import runs on each hole it adds to a Selvac bar: the
// detailing rules one hole after another, and with them the validator's. Apart
// from SelvacDetailingRules.h and SelvacTransfer.h because their fast paths
// read the hole itself, which only the import and the rules' own files need.
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacValidator.h"

#include <optional>
#include <QSet>
#include <QString>

class SelvacHoleTypeRecord;
class SelvacSectionRecord;
class clsSVSection;

namespace basDetailing {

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
        qint32 notchLengths[4] = {};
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

namespace SelvacTransfer {

// The checks of a bar's holes so far, for each hole an import adds to it.
struct HoleChecks {
    basDetailing::HoleSequence rules;
    SelvacValidator::Sequence validator;
};

} // namespace SelvacTransfer
