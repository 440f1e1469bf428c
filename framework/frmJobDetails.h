#pragma once
// "Job Details": the job number and description printed in report headers,
// kept in the application INI through the company object.
#include "framework/frmDialog.h"

class QPushButton;
class RQ2Label;
class RQForm;
class RQTextBox;

class frmJobDetails : public frmDialog {
    Q_OBJECT
public:
    explicit frmJobDetails(QWidget* parent = nullptr);

    // True once OK has stored the details.
    bool Updated() const { return m_Updated; }
    void setUpdated(bool value) { m_Updated = value; }

    RQ2Label* lblNumber;
    RQTextBox* txtNumber;
    RQ2Label* lblDescription;
    RQTextBox* txtDescription;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    RQForm* rqfrm;

protected:
    // Return in either field (which passes it on) presses OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load() override;
    void cmdOK_Click();

    bool m_Updated = false;
};
