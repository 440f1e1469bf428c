/*
 * Connects the Selected grid to the entry window's core by passing its calls on to m_entry, so
 * that a cell edit goes through the same setters, panel and checks as the Details tab. Two calls
 * do more than pass on: entering a row hands over a place instead of an accessory, and writing a
 * mark holds back the list's click. The field setters name no row, so the row must be entered
 * before its cells are written.
 */
#include "detailing/accessory/AccEntryGridHost.h"

#include "detailing/accessory/AccEntry.h"
#include "detailing/entry/ScopedFlag.h"
#include "platform/vb/VbVariant.h"

clsAccessories& AccEntryGridHost::Buffer_Accessories() {
    return m_entry.Buffer_Accessories();
}

AccessoryType AccEntryGridHost::Buffer_AccType() const {
    return m_entry.Buffer_AccType();
}

bool AccEntryGridHost::InHouse() const {
    return m_entry.InHouse();
}

bool AccEntryGridHost::SelectedTabChosen() const {
    return m_entry.SelectedTabChosen();
}

// The accessory passed in is left unused and freed with its pointer, so the caller must keep no
// reference into it.
void AccEntryGridHost::setBuffer_Accessory(std::unique_ptr<clsAccessory>, qint32 position) {
    // The core takes its own copy, and the row's mark as the mark shown.
    m_entry.SelAccessories_RowEntered(position);
}

void AccEntryGridHost::setBuffer_Mark(const QString& value) {
    // The mark list's click must not load the mark written.
    ScopedFlag click(m_entry.SkipClickEvents);
    m_entry.setBuffer_Mark(value);
}

void AccEntryGridHost::setBuffer_Qty(qint16 value) {
    m_entry.setBuffer_Qty(value);
}

void AccEntryGridHost::setBuffer_RevCode(const QString& value) {
    m_entry.setBuffer_RevCode(value);
}

void AccEntryGridHost::setBuffer_Revised(const QDateTime& value) {
    m_entry.setBuffer_Revised(value);
}

void AccEntryGridHost::setBuffer_Notes_2(const QString& value) {
    m_entry.setBuffer_Notes_2(value);
}

void AccEntryGridHost::setBuffer_Notes_3(const QString& value) {
    m_entry.setBuffer_Notes_3(value);
}

void AccEntryGridHost::setBuffer_Field_Boolean(int n, bool value) {
    m_entry.setBuffer_Field_Boolean(n, value);
}

// The value widens to qint32 without loss, but a caller must already fit it into -32768 to 32767.
void AccEntryGridHost::setBuffer_Field_Integer(int n, qint16 value) {
    m_entry.setBuffer_Field_Integer(n, value);
}

void AccEntryGridHost::setBuffer_Field_String(int n, const QString& value) {
    m_entry.setBuffer_Field_String(n, value);
}

clsPhaseQtys& AccEntryGridHost::Buffer_PhaseQtys() const {
    return m_entry.Buffer_PhaseQtys();
}

void AccEntryGridHost::setBuffer_Dirty(bool value) {
    m_entry.setBuffer_Dirty(value);
}

vb::Variant AccEntryGridHost::FieldValue_Dets(int n) const {
    return m_entry.FieldValue_Dets(n);
}

void AccEntryGridHost::setFieldValue_Dets(int n, const vb::Variant& value) {
    m_entry.setFieldValue_Dets(n, value);
}

// Not a silent test: a quantity of 100 alone prompts the user, 99 does not.
bool AccEntryGridHost::ValOK() {
    return m_entry.ValOK();
}

void AccEntryGridHost::MarkRenamed(const QString& from, const QString& to) {
    m_entry.MarkList_Rename(from, to);
}

bool AccEntryGridHost::ShowQtyEntry() {
    return m_entry.Window().ShowQtyEntry();
}

void AccEntryGridHost::setDeleteEnabled(bool value) {
    m_entry.setEnabled(AccEntry::enDelete, value);
}
