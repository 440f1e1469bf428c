#pragma once
// The client details the reports print, set on the company object.
#include "framework/clsHaldor.h"

#include <QStringList>

namespace testsupport {

// Name, four address lines, telephone, fax, e-mail; missing ones are empty.
inline void setClient(const QStringList& v) {
    Haldor().setClientName(v.value(0));
    Haldor().setClientAdd1(v.value(1));
    Haldor().setClientAdd2(v.value(2));
    Haldor().setClientAdd3(v.value(3));
    Haldor().setClientAdd4(v.value(4));
    Haldor().setClientTel(v.value(5));
    Haldor().setClientFax(v.value(6));
    Haldor().setClientEmail(v.value(7));
}

} // namespace testsupport
