/*
 * Loads a dialog's contents just before its first showing and turns F1 into a help request for
 * that dialog.
 */
#include "framework/frmDialog.h"

#include "framework/clsHaldor.h"
#include "platform/controls/RQKeys.h"

#include <QKeyEvent>

void frmDialog::setVisible(bool visible) {
    if (visible && !m_loaded) {
        // Set before the call, so showing the dialog from within Form_Load cannot load it twice.
        m_loaded = true;
        Form_Load();
    }
    QDialog::setVisible(visible);
}

void frmDialog::keyPressEvent(QKeyEvent* event) {
    if (rqkeys::keyCode(event->key()) == rqkeys::vbKeyF1) {
        Haldor().ShowHelpFor(this);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
