#pragma once
#include "design/forms/ColumnConnectionForm.h"

// What the column top window's results sheet shows.
struct ColmTopSheet {
    float ratio = 0; // "0.000"
    QString message = QStringLiteral("Connection Satisfactory");
};

// The column top connection window (frmColmTop) without its widgets: the
// shape, bolt-group, surface and bolt-rows rules, the eight checks of Select
// and the engine's errors with their focus; column mode as in the base window.
class ColmTopForm : public ColumnConnectionForm {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmColmTop"); }
    static QString caption() { return QStringLiteral("Column Top Connection Design"); }

    ColmTopForm();

    void Load() override;
    void SaveFields() override;
    void ResetFields() override;
    void Select() override;

    const ColmTopSheet& sheet() const { return m_sheet; }

    static QStringList focusOrder();

protected:
    void onChange(const QString& name) override;

private:
    void boltGroupRule();
    void datumRule();
    void datumReopened();
    void surfaceRule();
    void boltRowsRule();
    bool checksPass();

    ColmTopSheet m_sheet;
};
