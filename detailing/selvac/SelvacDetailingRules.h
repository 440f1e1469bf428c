#pragma once
// The Selvac detailing rules (module basDetailing): what a bar's formed ends,
// notches and holes must satisfy for its section, every limit taken from the
// section and hole-type catalogues. Each rule appends its failures to a text
// the caller owns (a CR, "- " and the message) and says whether it passed.
// Bar rules append every failure; hole rules append a message only when the
// text does not hold it yet. Catalogue errors (an unknown section or hole
// code) pass to the caller. The checks of an import's holes one after another
// are in SelvacHoleChecks.h.
#include <QList>
#include <QString>
#include <vector>

class clsSVHole;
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

} // namespace basDetailing
