#pragma once
#include "design/forms/SpanMemberForm.h"

// What the floor beam window's results sheet shows.
struct MezzInpSheet {
    QString reference;      // lblResultsArray(15)
    float weight = 0;       // lblResultsArray(21), "(0.000 kg/m)"
    QString sectionMessage; // lblResultsArray(16)
    float applied = 0, capacity = 0, ratio = 0;
    float deflectionTotal = 0, spanOverTotal = 0;
    float deflectionSuper = 0, spanOverSuper = 0;
    QString warning; // lblResultsArray(22)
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

    void Load() override;
    void SaveFields() override;
    void ResetFields() override;
    void Select() override;
    void DisplayResults() override;

    const MezzInpSheet& sheet() const { return m_sheet; }

    static QStringList typesOfUse();
    // The fields in focus order.
    static QStringList focusOrder();

protected:
    void onChange(const QString& name) override;
    void ZeroResultBoxes() override;
    void engineSelectAnother() override;
    void engineConnectionDesign() override;
    bool boltsFailed() const override;
    bool connectionPossible() const override;

private:
    // The bearing length is open only for the types without cleats, and empty otherwise.
    void applyBearingRule();

    MezzInpSheet m_sheet;
};
