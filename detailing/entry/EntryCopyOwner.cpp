/*
 * Passes the copy dialog's texts and its opposite-hand choice to the entry core and acts on the
 * verdict: a successful copy unloads the dialog, a refusal moves the focus to the box named.
 */
#include "detailing/entry/EntryCopyOwner.h"

#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/entry/EntryCore.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"

void EntryCopyOwner::CopyMark_frmLoad(frmCopyMark& dialog) {
    dialog.cboArray[0]->AddItems(m_core.CopyMark_Marks());
    dialog.cboArray[0]->setText(m_core.CopyMark_InHand());
}

void EntryCopyOwner::CopyMark_cmdClick(frmCopyMark& dialog, qint16& Index) {
    if (Index == 1) {
        dialog.Unload();
        return;
    }
    if (Index != 0) return;
    // Starts at -1 so that a refusal naming no field moves no focus.
    qint16 focusTo = -1;
    if (m_core.CopyMark_OK(dialog.cboArray[0]->Text(), dialog.txtArray[0]->Text(),
                           dialog.chkOppositeHand->Value(), focusTo)) {
        dialog.Unload();
        return;
    }
    if (focusTo == 0)
        dialog.cboArray[0]->setFocus();
    else if (focusTo == 1)
        dialog.txtArray[0]->setFocus();
}
