/*
 * Shows and edits the company details held by the shared Haldor() object. The constructor places
 * the controls, Form_Load copies the details into the boxes, and OK copies them back and asks the
 * object to save itself. A failed save restores the object's earlier values and leaves the dialog
 * open, while Cancel closes it without touching the object. m_Updated tells the caller whether a
 * save took place.
 */
#include "framework/frmClient.h"

#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QDir>
#include <QFrame>
#include <QPushButton>

namespace {
// With fit set, the label sizes itself to its caption after being placed, so the width and height
// given are only a starting point.
RQ2Label* label(QWidget* parent, const QString& caption, int left, int top, int width, int height, bool fit) {
    auto* l = new RQ2Label(caption, parent);
    l->setBackStyle(0);
    rqunits::place(l, left, top, width, height);
    l->setAutoSize(fit);
    return l;
}

// Left and top count from the parent, which is the form for most fields but picAddress for the
// address lines.
RQTextBox* field(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* box = new RQTextBox(parent);
    box->setObjectName(name);
    rqunits::place(box, left, top, width, height);
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, int left, int top) {
    auto* b = new QPushButton(caption, parent);
    // Buttons in a QDialog are auto-default otherwise, and Enter typed in a field could then press
    // one of them.
    b->setAutoDefault(false);
    rqunits::place(b, left, top, 1215, 375);
    return b;
}
} // namespace

frmClient::frmClient(QWidget* parent)
    : frmDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmClient"));
    setWindowTitle(QStringLiteral("Client Details"));
    setFont(rqfonts::msSansSerif());
    // The long fields end at 840 + 6855 = 7695, which leaves 120 on the right to match the labels'
    // left margin.
    const QSize client = rqunits::twipsRect(0, 0, 7815, 2760).size();
    setFixedSize(client);

    // Labels are made before their fields, so an access key leads to the field after it.
    lblName = label(this, QStringLiteral("&Name:"), 120, 165, 465, 195, true);
    txtName = field(this, QStringLiteral("txtName"), 840, 120, 6855, 315);
    lblAddress = label(this, QStringLiteral("&Address:"), 120, 555, 735, 195, false);
    // The four address lines are four boxes a user can tell apart, one under
    // another in the frame picAddress (which draws nothing of its own).
    picAddress = new QFrame(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));
    picAddress->setFrameStyle(QFrame::NoFrame);
    // The last address line starts at 1035 and is 315 high, so 1350 just holds all four. A taller
    // or extra line needs a taller frame.
    rqunits::place(picAddress, 840, 510, 6855, 1350);
    auto addressLine = [&](const QString& name, int top) {
        return field(picAddress, name, 0, top, 6855, 315);
    };
    // Each line starts 345 below the one before: 315 for the box and a gap of 30.
    txtAdd1 = addressLine(QStringLiteral("txtAdd1"), 0);
    txtAdd2 = addressLine(QStringLiteral("txtAdd2"), 345);
    txtAdd3 = addressLine(QStringLiteral("txtAdd3"), 690);
    txtAdd4 = addressLine(QStringLiteral("txtAdd4"), 1035);
    lblTel = label(this, QStringLiteral("&Tel:"), 120, 1980, 270, 195, true);
    txtTel = field(this, QStringLiteral("txtTel"), 840, 1935, 3195, 315);
    lblFax = label(this, QStringLiteral("Fa&x:"), 4140, 1980, 300, 195, true);
    txtFax = field(this, QStringLiteral("txtFax"), 4500, 1935, 3195, 315);
    lblEmail = label(this, QStringLiteral("&Email:"), 120, 2385, 420, 195, true);
    txtEmail = field(this, QStringLiteral("txtEmail"), 840, 2340, 3195, 315);
    // The address boxes sit inside the frame, not beside the label, so the access key is tied to
    // the first line by hand.
    lblAddress->setBuddyControl(txtAdd1);
    cmdOK = button(this, QStringLiteral("&OK"), 5160, 2310);
    cmdCancel = button(this, QStringLiteral("&Cancel"), 6480, 2310);
    // Form_Load passes this to SetUpForm, so it has to exist before the form loads.
    rqfrm = new RQForm(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmClient::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmClient::reject);
}

// Uses the controls and rqfrm as the constructor left them, and reads the details only after a
// successful load.
void frmClient::Form_Load() {
    clsHaldor& haldor = Haldor();
    RQHelpLine* help = haldor.HelpLine();

    haldor.SetUpForm(rqfrm, {});

    // Each box is paired with its help text; a new field needs a row here as well as a place in
    // the load below and in cmdOK_Click.
    const std::pair<RQTextBox*, const char*> helpTexts[] = {
        {txtName, "Enter your company's name"},
        {txtAdd1, "Enter the first line of your company's address"},
        {txtAdd2, "Enter the second line of your company's address"},
        {txtAdd3, "Enter the third line of your company's address"},
        {txtAdd4, "Enter the fourth line of your company's address"},
        {txtTel, "Enter your company's telephone number"},
        {txtFax, "Enter your company's facsimile number"},
        {txtEmail, "Enter your company's email address"},
    };
    for (const auto& [box, text] : helpTexts) {
        box->setHelpLine(help);
        box->setHelpText(QString::fromUtf8(text));
    }

    // When loading fails the boxes are left unfilled, but the dialog can still be used and OK will
    // try to save what is typed.
    if (haldor.LoadClientOrReport()) {
        txtName->setText(haldor.ClientName());
        txtAdd1->setText(haldor.ClientAdd1());
        txtAdd2->setText(haldor.ClientAdd2());
        txtAdd3->setText(haldor.ClientAdd3());
        txtAdd4->setText(haldor.ClientAdd4());
        txtTel->setText(haldor.ClientTel());
        txtFax->setText(haldor.ClientFax());
        txtEmail->setText(haldor.ClientEmail());
    }
}

// Puts the typed text into the shared object, saves, and closes the dialog only on success. After
// a failure the boxes keep what was typed, so OK can be pressed again.
void frmClient::cmdOK_Click() {
    clsHaldor& haldor = Haldor();
    // Values go by position, so both lists below must hold all eight in this same order: name,
    // four address lines, telephone, fax, email.
    const auto put = [&haldor](const QStringList& v) {
        haldor.setClientName(v[0]);
        haldor.setClientAdd1(v[1]);
        haldor.setClientAdd2(v[2]);
        haldor.setClientAdd3(v[3]);
        haldor.setClientAdd4(v[4]);
        haldor.setClientTel(v[5]);
        haldor.setClientFax(v[6]);
        haldor.setClientEmail(v[7]);
    };
    // Must be taken before the new values go in, or there would be nothing to go back to after a
    // failed save.
    const QStringList before{haldor.ClientName(), haldor.ClientAdd1(), haldor.ClientAdd2(),
                             haldor.ClientAdd3(), haldor.ClientAdd4(), haldor.ClientTel(),
                             haldor.ClientFax(),  haldor.ClientEmail()};
    // SaveClient takes no arguments and works on the object itself, so the new text has to be
    // there first.
    put({txtName->Text(), txtAdd1->Text(), txtAdd2->Text(), txtAdd3->Text(), txtAdd4->Text(), txtTel->Text(),
         txtFax->Text(), txtEmail->Text()});
    if (haldor.SaveClient()) {
        // Set before accept, so the flag is already right when the caller regains control.
        m_Updated = true;
        accept();
    } else {
        // Not saved, not taken: the reports keep the details the file holds, and a
        // Cancel after this leaves them as they were.
        put(before);
        // Where and why, so the user can free the disk or the folder and press OK again.
        const QString path = haldor.PathToClient();
        // With no path there is no file to name, so SaveClientFailure is asked only in the other
        // case.
        const QString why = path.isEmpty() ? QStringLiteral("No file is set for the client details.")
                                           : QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
                                                 QStringLiteral(" could not be written, because ") +
                                                 haldor.SaveClientFailure() + QLatin1Char('.');
        Common().MsgBox(QStringLiteral("Unable to Save Client Details\r\r") + why, vb::vbCritical,
                        QStringLiteral("Cannot Proceed"));
    }
}
