/*
 * Answers questions about an accessory's fields from the AccessoryTypes table, so the type and the
 * field number decide which slot of which array is read or written. The lookups tolerate a field
 * number the type lacks and give 0 or an empty result. The value methods come in two layers: those
 * given a collection find the accessory and pass it to those given one accessory, which switch on
 * the field's kind. Values travel as vb::Variant whatever the kind.
 */
#include "detailing/accessory/AccessoryFieldEngine.h"

#include "detailing/accessory/AccessorySleeves.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbVariant.h"

qint32 AccessoryFieldEngine::FieldCount(AccessoryType type) {
    return qint32(AccessoryTypes::Info(type).fields.size());
}

qint16 AccessoryFieldEngine::FieldType(AccessoryType type, int n) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    return f ? qint16(f->kind) : 0;
}

qint16 AccessoryFieldEngine::FieldElement(AccessoryType type, int n) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    return f ? f->slot : 0;
}

QString AccessoryFieldEngine::FieldDescription_Grid(AccessoryType type, int n) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    return f ? QString::fromLatin1(f->caption) : QString();
}

QString AccessoryFieldEngine::FieldWidth(AccessoryType type, int n) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    if (!f) return {};
    // A null widthSample means the width depends on the type's sleeve list, so the sample is
    // composed here; reading it as text would give an empty width.
    if (!f->widthSample)
        return AccessorySleeves::SleeveRefSample(AccessoryTypes::Info(type).sleeves) +
               QStringLiteral("[tttt]");
    return QString::fromLatin1(f->widthSample);
}

vb::Variant AccessoryFieldEngine::FieldValue(const clsAccessories& accessories, AccessoryType type, int n,
                                             qint32 position) {
    return FieldValue(accessories.Item(position), type, n);
}

void AccessoryFieldEngine::setFieldValue(clsAccessories& accessories, AccessoryType type, int n,
                                         qint32 position, const vb::Variant& value) {
    // A write outside the places 1 to Count() is dropped here, whereas the matching read leaves
    // the position to Item. With three accessories, 0 and 4 write nothing.
    if (position < 1 || position > accessories.Count()) return;
    setFieldValue(accessories.Item(position), type, n, value);
}

vb::Variant AccessoryFieldEngine::FieldValue(const clsAccessory& a, AccessoryType type, int n) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    if (!f) return {};
    switch (f->kind) {
    case AccessoryFieldKind::Boolean:
        return a.Field_Boolean(f->slot);
    case AccessoryFieldKind::Integer:
        return a.Field_Integer(f->slot);
    case AccessoryFieldKind::String:
        return a.Field_String(f->slot);
    case AccessoryFieldKind::None:
        break;
    }
    return {};
}

void AccessoryFieldEngine::setFieldValue(clsAccessory& a, AccessoryType type, int n,
                                         const vb::Variant& value) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    if (!f) return;
    switch (f->kind) {
    case AccessoryFieldKind::Boolean:
        a.setField_Boolean(f->slot, value.toBool());
        break;
    case AccessoryFieldKind::Integer:
        a.setField_Integer(f->slot, Common().MakeNumeric(value, qint32(0)).toInt16());
        break;
    case AccessoryFieldKind::String:
        a.setField_String(f->slot, value.toString());
        break;
    case AccessoryFieldKind::None:
        break;
    }
}
