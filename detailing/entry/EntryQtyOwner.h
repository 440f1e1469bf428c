#pragma once
// The quantity-by-phase dialog's owner for an entry window: the dialog edits a
// copy of the quantity rows of the core's mark in hand and, on Accept, gives
// the mark its rows. The window inherits it, so that the dialog finds it as
// its parent, and reads QtyEntry_Accept once the dialog has returned.
#include "detailing/project/QtyEntryOwner.h"

class EntryCore;

class EntryQtyOwner : public QtyEntryOwner {
public:
    explicit EntryQtyOwner(EntryCore& core) : m_core(core) {}

    clsPhaseQtys* QtyEntry_Buffer_PhaseQtys() override;
    void QtyEntry_setBuffer_PhaseQtys(clsPhaseQtys rows) override;
    bool QtyEntry_Accept() const override { return m_accept; }
    void setQtyEntry_Accept(bool value) override { m_accept = value; }

private:
    EntryCore& m_core;
    bool m_accept = false;
};
