#pragma once
// The disclaimer: up to five paragraphs over an OK button, the window sized to
// the paragraphs that are filled.
#include "framework/DisclaimerTexts.h"
#include "framework/frmDialog.h"

#include <QList>

class QPushButton;
class RQ2Label;
class RQForm;

class frmDisclaimer : public frmDialog, public DisclaimerTexts {
    Q_OBJECT
public:
    explicit frmDisclaimer(QWidget* parent = nullptr);

    QList<RQ2Label*> lblArray;
    QPushButton* cmdOK;
    RQForm* rqfrm;

private:
    void Form_Load() override;
};
