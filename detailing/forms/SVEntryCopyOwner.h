#pragma once
// The copy dialog's owner for the Selvac entry window: fills the dialog with
// the project's marks and answers its buttons through the entry core, which
// makes the copy (plain or opposite hand). The window inherits it, so that the
// dialog finds it as its parent.
#include "detailing/project/CopyMarkOwner.h"

class SVEntry;

class SVEntryCopyOwner : public CopyMarkOwner {
public:
    explicit SVEntryCopyOwner(SVEntry& core) : m_core(core) {}

    // Every mark of the project, in order, and the mark in hand as the one to copy.
    void CopyMark_frmLoad(frmCopyMark& dialog) override;
    // OK copies and closes the dialog, or leaves it open on the field to
    // correct after a refusal; Cancel closes it.
    void CopyMark_cmdClick(frmCopyMark& dialog, qint16& Index) override;

private:
    SVEntry& m_core;
};
