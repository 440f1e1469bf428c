#pragma once
// "Client Details": the user's own company as printed on reports, kept in
// "Client.DAT" through the company object.
#include "framework/frmDialog.h"

class QFrame;
class QPushButton;
class RQ2Label;
class RQForm;
class RQTextBox;

class frmClient : public frmDialog {
    Q_OBJECT
public:
    explicit frmClient(QWidget* parent = nullptr);

    // True once OK has saved the details.
    bool Updated() const { return m_Updated; }
    void setUpdated(bool value) { m_Updated = value; }

    RQ2Label* lblName;
    RQTextBox* txtName;
    RQ2Label* lblAddress;
    QFrame* picAddress;
    RQTextBox* txtAdd1;
    RQTextBox* txtAdd2;
    RQTextBox* txtAdd3;
    RQTextBox* txtAdd4;
    RQ2Label* lblTel;
    RQTextBox* txtTel;
    RQ2Label* lblFax;
    RQTextBox* txtFax;
    RQ2Label* lblEmail;
    RQTextBox* txtEmail;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    RQForm* rqfrm;

private:
    void Form_Load() override;
    void cmdOK_Click();

    bool m_Updated = false;
};
