/*
 * Both convert with a 32-bit 0 as the fallback and differ only in the final width.
 */
#include "detailing/model/NewBarValues.h"

#include "framework/clsCommon.h"

namespace NewBarValues {

qint16 number16(const vb::Variant& v) {
    return Common().MakeNumeric(v, qint32(0)).toInt16();
}

qint32 number32(const vb::Variant& v) {
    return Common().MakeNumeric(v, qint32(0)).toInt32();
}

} // namespace NewBarValues
