/*
 * Passes each write for the window's buffer straight to the accessory that is the buffer at that
 * moment. Values addressed by field number go through the field engine, which gets the accessory's
 * own type to resolve the number.
 */
#include "detailing/accessory/AccessoryGridHost.h"

#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/clsAccessory.h"

void AccessoryGridHost::setBuffer_Mark(const QString& value) {
    Buffer_Accessory().setMark(value);
}

void AccessoryGridHost::setBuffer_Qty(qint16 value) {
    Buffer_Accessory().setQty(value);
}

void AccessoryGridHost::setBuffer_RevCode(const QString& value) {
    Buffer_Accessory().setRevCode(value);
}

void AccessoryGridHost::setBuffer_Revised(const QDateTime& value) {
    Buffer_Accessory().setRevised(value);
}

void AccessoryGridHost::setBuffer_Notes_2(const QString& value) {
    Buffer_Accessory().setNotes_2(value);
}

void AccessoryGridHost::setBuffer_Notes_3(const QString& value) {
    Buffer_Accessory().setNotes_3(value);
}

// The three typed setters go through the virtual panel setter, so a window that overrides that one
// also receives these writes and can keep its panel in step with the buffer.
void AccessoryGridHost::setBuffer_Field_Boolean(int n, bool value) {
    setFieldValue_Dets(n, value);
}

void AccessoryGridHost::setBuffer_Field_Integer(int n, qint16 value) {
    setFieldValue_Dets(n, value);
}

void AccessoryGridHost::setBuffer_Field_String(int n, const QString& value) {
    setFieldValue_Dets(n, value);
}

vb::Variant AccessoryGridHost::FieldValue_Dets(int n) const {
    const clsAccessory& a = Buffer_Accessory();
    return AccessoryFieldEngine::FieldValue(a, a.AccType(), n);
}

void AccessoryGridHost::setFieldValue_Dets(int n, const vb::Variant& value) {
    clsAccessory& a = Buffer_Accessory();
    AccessoryFieldEngine::setFieldValue(a, a.AccType(), n, value);
}
