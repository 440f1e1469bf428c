#pragma once
// The copy dialog's owner for an entry window: fills the dialog with the
// project's marks, the mark in hand chosen, and answers its buttons through
// the window's core, which makes the copy. The window inherits it (through
// its family's owner), so that the dialog finds it as its parent.
#include "detailing/project/CopyMarkOwner.h"

#include <QStringList>

class EntryCopyOwner : public CopyMarkOwner {
public:
    // Every mark of the project, in order, and the mark in hand as the one to copy.
    void CopyMark_frmLoad(frmCopyMark& dialog) override;
    // OK copies and closes the dialog, or leaves it open on the field to
    // correct after a refusal; Cancel closes it.
    void CopyMark_cmdClick(frmCopyMark& dialog, qint16& Index) override;

protected:
    virtual QStringList CopyMarks() const = 0;
    virtual QString CopyMarkInHand() const = 0;
    // Makes the copy; false when refused, focusTo naming the field to correct
    // (0 copy-from, 1 new mark, -1 none).
    virtual bool CopyMarkOK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) = 0;
};
