#pragma once
#include "design/forms/SpanMemberForm.h"

// What the floor beam window's results sheet shows.
struct MezzInpSheet : SpanMemberSheet {
    // weight: lblResultsArray(21); warning: lblResultsArray(22)
    float applied = 0, capacity = 0, ratio = 0;
    float deflectionTotal = 0, spanOverTotal = 0;
    float deflectionSuper = 0, spanOverSuper = 0;
};

// The mezzanine floor beam window (frmMezzInp) without its widgets: the
// bearing-length rule, the eight checks of Select, the results sheet and the
// hand-overs to Select Another and the beam-end connection window ("M").
class MezzInpForm : public SpanMemberForm {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmMezzInp"); }
    static QString caption() { return QStringLiteral("Mezzanine Floor Beam Design"); }

    MezzInpForm();

    const MezzInpSheet& sheet() const { return m_sheet; }

protected:
    void onChange(const QString& name) override;
    QList<Check> inputChecks() override;
    void showResults(const SpanMemberSheet& shared) override;
    // The bearing length is open only for the types without cleats, and empty otherwise.
    void applyRules() override;
    bool boltsFailed() const override;
    bool connectionPossible() const override;

private:
    MezzInpSheet m_sheet;
};
