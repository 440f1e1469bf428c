#pragma once
// "Report Details": which report to print or preview (summary, the active
// entry window's detailed report, costing), for the mark in hand or all
// marks, with which job number and description, and in a phased project for
// which phases. OK stores the choices where the reports read them.
#include <QDialog>

class QFrame;
class QPushButton;
class QTableWidget;
class RQ2CheckBox;
class RQ2Label;
class RQ2OptionButton;
class RQForm;
class RQTextBox;

class frmReport : public QDialog {
    Q_OBJECT
public:
    explicit frmReport(QWidget* parent = nullptr);

    // A new dialog shown modally; its Updated value once closed.
    static bool ShowDialog(QWidget* parent = nullptr);

    // True once OK has stored the choices.
    bool Updated() const { return m_Updated; }
    void setUpdated(bool value) { m_Updated = value; }

    void setVisible(bool visible) override;

    RQ2Label* lblNumber;
    RQTextBox* txtNumber;
    RQ2Label* lblDescription;
    RQTextBox* txtDescription;
    QFrame* Frame1;
    RQ2Label* lblWhichReport;
    RQ2OptionButton* optSummary;
    RQ2OptionButton* optDetailed;
    RQ2CheckBox* chkAllMarks;
    RQ2OptionButton* optCosting;
    RQ2Label* lblPhases;
    QTableWidget* grdPhases;
    QPushButton* cmdSelect;
    QPushButton* cmdDeselect;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    RQForm* rqfrm;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void reportChosen();
    void setPhasesEnabled(bool enabled);
    void cmdSelect_Click();
    void cmdDeselect_Click();
    void grdPhases_SelChange();
    void cmdOK_Click();
    int selectedRowCount() const;

    bool m_Updated = false;
    bool m_loaded = false;
};
