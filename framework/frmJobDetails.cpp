/*
 * Lets the user edit the job number and description and hands both to the company object on OK.
 * The fields are filled from that object at the first showing. OK by mouse or by Return runs the
 * same handler, which closes the dialog only if the details were accepted; Cancel closes it
 * without storing anything. The caller learns the outcome from Updated().
 */
#include "framework/frmJobDetails.h"

#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QKeyEvent>
#include <QPushButton>

frmJobDetails::frmJobDetails(QWidget* parent)
    : frmDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmJobDetails"));
    setWindowTitle(QStringLiteral("Job Details"));
    setFont(rqfonts::msSansSerif());
    setFixedSize(rqunits::twipsRect(0, 0, 5640, 1155).size());

    lblNumber = new RQ2Label(QStringLiteral("&Number:"), this);
    lblNumber->setBackStyle(0);
    rqunits::place(lblNumber, 180, 195, 975, 315);
    txtNumber = new RQTextBox(this);
    txtNumber->setObjectName(QStringLiteral("txtNumber"));
    rqunits::place(txtNumber, 1140, 150, 2910, 315);
    lblDescription = new RQ2Label(QStringLiteral("&Description:"), this);
    lblDescription->setBackStyle(0);
    rqunits::place(lblDescription, 180, 735, 975, 315);
    txtDescription = new RQTextBox(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    rqunits::place(txtDescription, 1140, 690, 2910, 315);
    // The dialog asks before every report: Return in a field completes it.
    for (RQTextBox* box : {txtNumber, txtDescription})
        box->setEnableReturn(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    // Neither button is an automatic default, so QDialog does not choose one for Return;
    // keyPressEvent decides that.
    cmdOK->setAutoDefault(false);
    rqunits::place(cmdOK, 4260, 150, 1215, 375);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setAutoDefault(false);
    rqunits::place(cmdCancel, 4260, 630, 1215, 375);
    rqfrm = new RQForm(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmJobDetails::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmJobDetails::reject);
}

void frmJobDetails::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Covers the main Return key and the keypad's Enter. With the focus elsewhere the key goes on
    // to the base class, as F1 does for help.
    if (enter && (focusWidget() == txtNumber || focusWidget() == txtDescription)) {
        event->accept();
        // Goes through the button rather than calling the handler, so a disabled OK would ignore
        // the key as it ignores the mouse.
        cmdOK->click();
        return;
    }
    frmDialog::keyPressEvent(event);
}

void frmJobDetails::Form_Load() {
    clsHaldor& haldor = Haldor();
    RQHelpLine* help = haldor.HelpLine();

    haldor.SetUpForm(rqfrm, {});

    txtNumber->setHelpLine(help);
    txtNumber->setHelpText(QStringLiteral("Enter the job number to appear on the report header"));
    txtDescription->setHelpLine(help);
    txtDescription->setHelpText(QStringLiteral("Enter the job description to appear on the report header"));

    // Runs once for each dialog object: shown again, it keeps what was last typed, even if that
    // was cancelled.
    txtNumber->setText(haldor.JobNumber());
    txtDescription->setText(haldor.JobDescription());
}

void frmJobDetails::cmdOK_Click() {
    clsHaldor& haldor = Haldor();
    // Both values go in one call, and a false result leaves m_Updated as it was and the typed text
    // in the fields.
    if (!haldor.setJobDetails(txtNumber->Text(), txtDescription->Text())) {
        // The details would be lost: say so and keep the dialog open.
        Common().MsgBox(haldor.JobDetailsRefusal(), vb::vbCritical, QStringLiteral("Cannot Proceed"));
        return;
    }
    // Set before accept() so that it already holds when the dialog finishes. Nothing here clears
    // it again: an object shown a second time needs setUpdated(false) first, or a Cancel would
    // still read as updated.
    m_Updated = true;
    accept();
}
