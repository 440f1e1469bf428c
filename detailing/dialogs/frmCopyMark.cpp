/*
 * Asks for a mark to copy from and a new mark to copy to, and leaves the copying itself to the
 * window that owns the dialog. The constructor builds the controls; the first showing runs
 * Form_Load, which settles the owner, adapts the layout to its family and lets it prepare the
 * dialog. OK and Cancel, by mouse or key, both go through cmdArray_Click to the owner as index 0
 * or 1. An exception from the owner is logged and goes no further.
 */
#include "detailing/dialogs/frmCopyMark.h"

#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/ProjectFamilies.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <exception>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
RQ2Label* label(QWidget* parent, const QString& caption, int left, int top) {
    auto* l = new RQ2Label(caption, parent);
    l->setBackStyle(0);
    rqunits::place(l, left, top, 1335, 195);
    l->setAutoSize(true);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top) {
    auto* b = new QPushButton(text, parent);
    // With both settings off, QDialog does not press a button by itself on Return; keyPressEvent
    // decides what Return does.
    b->setAutoDefault(false);
    b->setDefault(false);
    rqunits::place(b, left, top, 1000, 345);
    return b;
}

// Runs an owner's member; what goes wrong inside it is the owner's, not the dialog's.
template <typename F> void callOwner(const char* member, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        qWarning("frmCopyMark: %s failed: %s", member, e.what());
    } catch (...) {
        // Catches whatever is not a std::exception too, since these calls are made from Qt event
        // handling, which exceptions must not pass through.
        qWarning("frmCopyMark: %s failed", member);
    }
}
} // namespace

frmCopyMark::frmCopyMark(QWidget* parentForm)
    : QDialog(parentForm, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      m_Parent(parentForm) {
    setObjectName(QStringLiteral("frmCopyMark"));
    setWindowTitle(QStringLiteral("Copy to New Mark"));
    setFont(rqfonts::msSansSerif());
    setFixedSize(rqunits::twipsRect(0, 0, 3480, 2265).size());

    lblArray << label(this, QStringLiteral("Copy &From Mark:"), 120, 180);
    auto* source = new RQComboBox(this);
    source->setObjectName(QStringLiteral("cboArray_0"));
    source->setAutoComplete(true);
    rqunits::place(source, 1560, 120, 1800, 315);
    cboArray << source;
    lblArray << label(this, QStringLiteral("Copy &To Mark:"), 120, 780);
    auto* mark = new RQTextBox(this);
    mark->setObjectName(QStringLiteral("txtArray_0"));
    rqunits::place(mark, 1560, 750, 1800, 315);
    txtArray << mark;
    chkOppositeHand = new RQ2CheckBox(QStringLiteral("Opposite &Hand?"), this);
    chkOppositeHand->setObjectName(QStringLiteral("chkOppositeHand"));
    chkOppositeHand->setAlignment(1);
    rqunits::place(chkOppositeHand, 120, 1230, 1650, 255);
    // The order added is the index the owner receives: 0 for OK, 1 for Cancel. keyPressEvent uses
    // the same numbers.
    cmdArray << button(this, QStringLiteral("&OK"), 1300, 1800);
    cmdArray << button(this, QStringLiteral("&Cancel"), 2360, 1800);
    for (int i = 0; i < cmdArray.size(); ++i) {
        cmdArray[i]->setObjectName(QStringLiteral("cmdArray_%1").arg(i));
        connect(cmdArray[i], &QPushButton::clicked, this, [this, i] { cmdArray_Click(i); });
    }
    // Each field shows its text selected when it takes the focus by the
    // keyboard or on opening, so that a mark typed replaces it.
    source->installEventFilter(this);
    mark->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so a mark filled in by code
    // leaves OK as it was.
    connect(mark, &QLineEdit::textEdited, this,
            [this](const QString& text) { cmdArray[0]->setEnabled(!text.isEmpty()); });

    rqfrm = new RQForm(this);
}

// Null when there is no parent window or it does not implement CopyMarkOwner, so callers must test
// it. It is worked out on each call because Form_Load may set the parent later.
CopyMarkOwner* frmCopyMark::owner() const {
    return dynamic_cast<CopyMarkOwner*>(m_Parent.data());
}

void frmCopyMark::setVisible(bool visible) {
    // Loading happens once, just before the first showing; showing the dialog again keeps what the
    // fields hold.
    if (visible && !m_loaded) Form_Load();
    QDialog::setVisible(visible);
}

void frmCopyMark::Form_Load() {
    // Set first, so that a showing triggered during the load does not start it again.
    m_loaded = true;
    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    clsHaldor& haldor = Haldor();
    RQHelpLine* help = haldor.HelpLine();

    haldor.SetUpForm(rqfrm, {.windowFlag = true});

    cboArray[0]->setHelpLine(help);
    cboArray[0]->setHelpText(QStringLiteral("Select the mark to copy from"));
    txtArray[0]->setHelpLine(help);
    txtArray[0]->setHelpText(QStringLiteral("Enter the mark to copy to"));
    chkOppositeHand->setHelpLine(help);
    chkOppositeHand->setHelpText(QStringLiteral("Click or press the space bar to copy opposite hand"));
    txtArray[0]->setFormat(QStringLiteral(">&&&&&&"));
    // Letters typed become capitals.
    txtArray[0]->setInputMask(QStringLiteral(">"));
    // Matches the six places in the format above.
    txtArray[0]->setMaxLength(6);
    txtArray[0]->setDisabledKeys(CopyMarkRefusedCharacters());
    // Return in the new mark is the dialog's (OK), not a move to the next field.
    txtArray[0]->setEnableReturn(false);

    // Comes before the owner's load call, so the owner can still enable OK if it fills in a mark.
    cmdArray[0]->setEnabled(false);

    // With no parent given, the main window's active child is taken as the owner.
    if (!m_Parent) m_Parent = Common().MDIActiveForm(haldor.MainWindow());
    const FamilyDescriptor* family =
        m_Parent ? ProjectFamilies::FindByWindow(m_Parent->objectName()) : nullptr;
    if (!family || !family->CopiesOppositeHand) {
        chkOppositeHand->setVisible(false);
        // With the check box hidden, the second row moves down 240 twips into the space: the label
        // from 780 to 1020 and the text box from 750 to 990, keeping the label 30 below the box's
        // top. The label's size is read back, as it sizes itself.
        rqunits::place(lblArray[1], rqunits::leftTwips(lblArray[1]), 1020, rqunits::widthTwips(lblArray[1]),
                       rqunits::heightTwips(lblArray[1]));
        rqunits::place(txtArray[0], 1560, 990, 1800, 315);
    }
    chkOppositeHand->setValue(false);

    // Called last, so the owner finds the controls set up and nothing here overwrites what it
    // changes.
    if (CopyMarkOwner* o = owner()) callOwner("CopyMark_frmLoad", [&] { o->CopyMark_frmLoad(*this); });
}

// Does nothing without an owner. The dialog is not closed here; that is left to the owner.
void frmCopyMark::cmdArray_Click(int Index) {
    CopyMarkOwner* o = owner();
    if (!o) return;
    qint16 index = qint16(Index);
    callOwner("CopyMark_cmdClick", [&] { o->CopyMark_cmdClick(*this, index); });
}

bool frmCopyMark::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A click places the cursor where it falls; a list popping up and
        // closing leaves the text as it was.
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
            // The combo box has a line edit only while it is editable, hence the test.
            if (watched == cboArray[0] && cboArray[0]->lineEdit()) cboArray[0]->lineEdit()->selectAll();
            if (watched == txtArray[0]) txtArray[0]->selectAll();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCopyMark::keyPressEvent(QKeyEvent* event) {
    // Esc answers as Cancel does: the owner decides. The close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Taken here because QDialog would otherwise close on Esc without asking the owner.
        event->accept();
        cmdArray_Click(1);
        return;
    }
    // Return with a new mark typed answers as OK does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        QApplication::focusWidget() == txtArray[0]) {
        event->accept();
        // While OK is disabled the key is still used up, so Return does nothing rather than
        // passing on to QDialog.
        if (cmdArray[0]->isEnabled()) cmdArray_Click(0);
        return;
    }
    QDialog::keyPressEvent(event);
}
