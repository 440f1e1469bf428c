#pragma once
// "Options": the season and its start month, the topography source with its
// orography file (read and checked when chosen), the units, direction factors,
// obstructions, altitude factor and air density, and the season factors in force.
#include "wind/engine/WindDialog.h"
#include "wind/engine/WindSite.h"

#include <optional>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;
class RQTextBox;
class TGln2_2X;

class WindOptionsDialog : public WindDialog {
    Q_OBJECT
public:
    explicit WindOptionsDialog(TGln2_2X& engine, QWidget* parent = nullptr);

    QComboBox* cboSeason;
    QComboBox* cboStartMonth;
    QComboBox* cboTopography;
    RQTextBox* txtShFile;
    QPushButton* cmdBrowseShFile;
    QComboBox* cboUnits;
    QCheckBox* chkUKSd;
    QCheckBox* chkObstructions;
    QCheckBox* chkAltitudeFactor;
    QComboBox* cboAirDensity;
    QTableWidget* grdSeasonFactors;

    static QStringList monthNames();

protected:
    bool commit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void topographyChosen(int mode);
    // An external file chosen from the keyboard (or the wheel) is asked for once Tab leaves
    // the list (or at OK): the arrow keys pass over it on their way to "None (flat)". False
    // when the file was not given and the choice went back.
    bool askPendingFile();
    bool fileChosen(const QString& path);
    void browseShFile();
    // The orography file's question: it opens where the named file lies.
    std::optional<QString> askShFile() const;
    void enableFields();

    TGln2_2X& m_engine;
    WindSite m_site;
    WindOptions m_options;
    bool m_keyChoice = false;      // the topography list is changing under a key or the wheel
    bool m_fileAskPending = false; // an external file chosen by key, not yet asked for
};
