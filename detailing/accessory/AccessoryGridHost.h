#pragma once
// What the accessory window's Selected grid asks of the window it sits in:
// the project's accessories and the chosen type, the buffer (the clone of the
// row's accessory that the details panel shows and the checks read), the
// details panel's field values and labels, the whole-mark check, and the tab
// strip and dialog that a row's commit and a locked quantity reach. Where the
// buffer's own fields are enough, a member has that as its default.
#include "detailing/accessory/AccessoryTypes.h"
#include "platform/vb/VbVariantFwd.h"

#include <memory>
#include <QDateTime>
#include <QString>

class clsAccessories;
class clsAccessory;
class clsPhaseQtys;

class AccessoryGridHost {
public:
    virtual ~AccessoryGridHost() = default;

    virtual clsAccessories& Buffer_Accessories() = 0;
    virtual AccessoryType Buffer_AccType() const = 0;
    virtual bool InHouse() const = 0;
    // The Selected tab is the chosen tab.
    virtual bool SelectedTabChosen() const = 0;

    // ---- the buffer

    // Takes the clone of the accessory at that place and shows it.
    virtual void setBuffer_Accessory(std::unique_ptr<clsAccessory> accessory, qint32 position) = 0;
    // The window holds its mark list's click handling off while the mark is written.
    virtual void setBuffer_Mark(const QString& value) = 0;
    virtual void setBuffer_Qty(qint16 value) = 0;
    virtual void setBuffer_RevCode(const QString& value) = 0;
    virtual void setBuffer_Revised(const QDateTime& value) = 0;
    virtual void setBuffer_Notes_2(const QString& value) = 0;
    virtual void setBuffer_Notes_3(const QString& value) = 0;
    // Field n of the buffer, by the field's number.
    virtual void setBuffer_Field_Boolean(int n, bool value) = 0;
    virtual void setBuffer_Field_Integer(int n, qint16 value) = 0;
    virtual void setBuffer_Field_String(int n, const QString& value) = 0;
    virtual clsPhaseQtys& Buffer_PhaseQtys() const = 0;
    virtual void setBuffer_Dirty(bool value) = 0;

    // ---- the details panel, which holds the buffer's fields

    // Field n as the panel shows it: a text, a number or a Boolean; empty for no field n.
    virtual vb::Variant FieldValue_Dets(int n) const = 0;
    virtual void setFieldValue_Dets(int n, const vb::Variant& value) = 0;
    // The picture's labels follow the panel's values.
    virtual void AllFieldsLUpd_Dets() {}

    // ---- the checks and the window

    // The whole-mark check of the buffer; false when it failed (its box was shown).
    virtual bool ValOK() = 0;
    // The Details tab's mark list names the accessory's new mark.
    virtual void MarkRenamed(const QString& from, const QString& to) { (void)from, (void)to; }
    // A row refused while the user clicked the other tab: the chosen tab shows again.
    virtual void RowCommitRefused() {}
    // A row written while the user clicked the other tab: that tab is selected once more.
    virtual void RowCommitDone() {}
    // The quantity-by-phase dialog over the buffer's rows; true when accepted.
    virtual bool ShowQtyEntry() { return false; }
    // The Delete button's state.
    virtual void setDeleteEnabled(bool value) { (void)value; }
};
