#include "detailing/model/MarkFamilyList.h"

#include "platform/vb/VbError.h"

namespace markfamily {

void idWithoutNumber() {
    throw vb::Error::typeMismatch();
}

} // namespace markfamily
