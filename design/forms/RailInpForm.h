#pragma once
#include "design/forms/SpanMemberForm.h"

// What the side rail window's results sheet shows.
struct RailInpSheet : SpanMemberSheet {
    // weight: lblResultsArray(27); warning: lblResultsArray(28)
    float appliedPressure = 0, capacityPressure = 0, ratioPressure = 0;
    float appliedSuction = 0, capacitySuction = 0, ratioSuction = 0;
    float deflectionPressure = 0, spanOverPressure = 0;
    float deflectionSuction = 0, spanOverSuction = 0;
};

// The side rail window (frmRailInp) without its widgets: the eight checks of
// Select, the results under wind pressure and suction, and the hand-overs to
// Select Another and the beam-end connection window ("S").
class RailInpForm : public SpanMemberForm {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmRailInp"); }
    static QString caption() { return QStringLiteral("Siderail Design"); }

    RailInpForm();

    const RailInpSheet& sheet() const { return m_sheet; }

protected:
    QList<Check> inputChecks() override;
    void showResults(const SpanMemberSheet& shared) override;
    bool boltsFailed() const override;
    bool connectionPossible() const override;

private:
    RailInpSheet m_sheet;
};
