#pragma once
// What the quantity-by-phase dialog asks of the entry window that opened it.
// Every member does nothing unless the window overrides it, so a window
// without a mark in hand (or without these members) leaves the dialog with no
// rows and without effect.
class clsPhaseQtys;

class QtyEntryOwner {
public:
    virtual ~QtyEntryOwner() = default;

    // The quantity rows of the mark in hand; null while no mark is held.
    virtual clsPhaseQtys* QtyEntry_Buffer_PhaseQtys() { return nullptr; }
    // Empties the rows of the mark in hand, then gives the mark these rows.
    virtual void QtyEntry_setBuffer_PhaseQtys(clsPhaseQtys rows);

    // The window's flag, read by the window when the dialog has returned: true
    // after Accept. The dialog sets it false when it opens.
    virtual bool QtyEntry_Accept() const { return false; }
    virtual void setQtyEntry_Accept(bool value) { (void)value; }
};
