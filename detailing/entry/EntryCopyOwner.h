#pragma once
// The copy dialog's owner for an entry window: fills the dialog with the
// project's marks, the mark in hand chosen, and answers its buttons through
// the window's core, which makes the copy (opposite hand where the family has
// one). The window inherits it, so that the dialog finds it as its parent.
#include "detailing/project/CopyMarkOwner.h"

class EntryCore;

class EntryCopyOwner : public CopyMarkOwner {
public:
    explicit EntryCopyOwner(EntryCore& core) : m_core(core) {}

    // Every mark of the project, in order, and the mark in hand as the one to copy.
    void CopyMark_frmLoad(frmCopyMark& dialog) override;
    // OK copies and closes the dialog, or leaves it open on the field to
    // correct after a refusal; Cancel closes it.
    void CopyMark_cmdClick(frmCopyMark& dialog, qint16& Index) override;

private:
    EntryCore& m_core;
};
