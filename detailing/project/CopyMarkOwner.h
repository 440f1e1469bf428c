#pragma once
// What the copy-mark dialog asks of the entry window that opened it. The
// window fills the dialog, answers its buttons, makes the copy and closes the
// dialog (frmCopyMark::Unload); the dialog never closes itself through its
// buttons. Every member does nothing unless the window overrides it.
#include <QString>
#include <QtGlobal>

class frmCopyMark;

// The characters a new mark may not hold: the dialog refuses them as they are
// typed, and the window checks a copy's mark against them again on OK.
inline const QString& CopyMarkRefusedCharacters() {
    static const QString refused =
        QString::fromUtf8("`\u00AC!\"\u00A3$\u20AC%^&*()_=\u00E9\u00FA\u00ED\u00F3[{]}"
                          "\u00E1;:'@#~\\|,<.>?");
    return refused;
}

class CopyMarkOwner {
public:
    virtual ~CopyMarkOwner() = default;

    // At the end of the dialog's loading: fill dialog.cboArray[0] with the
    // window's marks and set its text to the mark in hand.
    virtual void CopyMark_frmLoad(frmCopyMark& dialog) { (void)dialog; }
    // On every click of a button: Index 0 OK, 1 Cancel (also Esc).
    virtual void CopyMark_cmdClick(frmCopyMark& dialog, qint16& Index) { (void)dialog, (void)Index; }
};
