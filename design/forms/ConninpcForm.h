#pragma once
#include "design/forms/ColumnConnectionForm.h"

// What the column base window's results sheet shows.
struct ConninpcSheet {
    float boltDiameter = 0; // "0"
    float boltGrade = 0;    // "0.0"
    float rows = 0;         // "0"
    float ratio = 0;        // "0.000"
    QString message = QStringLiteral("Connection Satisfactory");
};

// The column base connection window (frmConninpc) without its widgets. Beside
// a visible column window (column mode) the fields the column hands over are
// locked, its position is kept apart and reset and engine errors leave them.
class ConninpcForm : public ColumnConnectionForm {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmConninpc"); }
    static QString caption() { return QStringLiteral("Column Base Connection Design"); }

    ConninpcForm();

    void Load() override;
    void SaveFields() override;
    void ResetFields() override;
    void Select() override;

    const ConninpcSheet& sheet() const { return m_sheet; }

    static QStringList focusOrder();

protected:
    void onChange(const QString& name) override;

private:
    bool checksPass();

    ConninpcSheet m_sheet;
};
