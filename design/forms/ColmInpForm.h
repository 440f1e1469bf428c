#pragma once
#include "design/forms/DesignFormModel.h"

// What the column window's results sheet shows.
struct ColmInpSheet {
    QString reference;      // lblResultsArray(15)
    float weight = 0;       // lblResultsArray(28), "(0.000 kg/m)"
    QString sectionMessage; // lblResultsArray(16)
    float localRatio = 0;   // lblResultsArray(3)
    bool bucklingShown = true;
    float bucklingRatio = 0; // lblResultsArray(6)
    QString caption1;        // lblResultsArray(0)
    float deflection1 = 0, ratio1 = 0;
    bool row2Shown = false;
    QString caption2; // lblResultsArray(9)
    float deflection2 = 0, ratio2 = 0;
    QString caption3 = QStringLiteral("Deflection for y-y"); // lblResultsArray(1)
    float deflection3 = 0, ratio3 = 0;
    QString boltMessage; // lblResultsArray(13)
};

// The column design window (frmColmInp) without its widgets: the load-type and
// UDL rules, the twenty checks of Select, the results sheet and the buttons
// that hand the column to Select Another and the two connection windows.
class ColmInpForm : public DesignFormModel {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmColmInp"); }
    static QString caption() { return QStringLiteral("Column Design"); }

    ColmInpForm();

    void Load() override;
    void SaveFields() override;
    void ResetFields() override;
    void Select() override;
    void DisplayResults() override;

    // The three hand-over buttons.
    void SelectAnother();
    void BaseConnection();
    void TopConnection();

    bool SelectAnotherEnabled() const { return m_selectAnotherEnabled; }
    bool ConnectionsEnabled() const { return m_connectionsEnabled; }
    const ColmInpSheet& sheet() const { return m_sheet; }

    // The fields in focus order.
    static QStringList focusOrder();

Q_SIGNALS:
    // Select Another and the connection buttons were enabled or disabled.
    void buttonsChanged();

protected:
    void onChange(const QString& name) override;
    void ApplySheetButtons(bool shown) override;
    void ZeroResultBoxes() override;

private:
    void loadTypeRule();
    void udlRule(bool first);
    bool checksPass();

    bool m_selectAnotherEnabled = false;
    bool m_connectionsEnabled = false;
    ColmInpSheet m_sheet;
};
