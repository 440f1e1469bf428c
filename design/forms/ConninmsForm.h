#pragma once
#include "design/forms/DesignFormModel.h"

struct ConninmsResults;

// What the beam-end window's results sheet shows.
struct ConninmsSheet {
    float ratioPressureLeft = 0, ratioPressureRight = 0; // lblResultsArray(3), (4)
    float ratioSuctionLeft = 0, ratioSuctionRight = 0;   // lblResultsArray(6), (7)
    QString messageLeft, messageRight;                   // lblResultsArray(8), (9)
    QString warning;                                     // lblResultsArray(10)
    // The right end's ratios and message; not under "As left hand".
    bool rightShown = true;
};

// The beam-end connection window (frmConninms) without its widgets, in one of
// its two design types: "M" the ends of a mezzanine floor beam (one reaction),
// "S" those of a side rail (wind pressure, wind suction and vertical). Opened
// beside the floor beam or side rail window, the section and the reactions
// that window handed over are locked.
class ConninmsForm : public DesignFormModel {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmConninms"); }
    static QString captionOf(const QString& desType);

    // desType "M" or "S"; the design object's beam-end store follows it.
    explicit ConninmsForm(const QString& desType);

    const QString& DesType() const { return m_desType; }
    // Also points the design object's beam-end members at that type's store.
    void setDesType(const QString& desType);
    bool isM() const { return m_desType == QLatin1String("M"); }

    // True while the floor beam or side rail window is shown: asked afresh at every use.
    static bool DesignFormVisible();
    // The window-position section and default position, by type and by opener.
    QString windowSection() const;
    int windowPosition() const;

    void Load() override;
    void SaveFields() override;
    void ResetFields() override;
    void Select() override;

    // Each error text of a failed check in turn, with the focus its field.
    void SayEngineErrors(const ConninmsResults& results);

    const ConninmsSheet& sheet() const { return m_sheet; }
    // The fields in focus order (those of the type's layout).
    QStringList focusOrder() const;

protected:
    void onChange(const QString& name) override;
    void ZeroResultBoxes() override;

private:
    bool checksPass();
    void leftTypeRule();
    void rightTypeRule();
    // A cleat end's rule: its cleat list and chosen cleat box open, a blank
    // thickness becoming "2.4"; a Crimpend end's shut and emptied.
    void cleatRule(const QString& type, const QString& cleat, const QString& chosen);
    bool rightAsLeft() const;
    QStringList sectionsOfType() const;

    QString m_desType;
    ConninmsSheet m_sheet;
};
