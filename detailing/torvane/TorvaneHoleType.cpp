/*
 * Names match exactly, case included; an empty list admits all.
 */
#include "detailing/torvane/TorvaneHoleType.h"

bool TorvaneHoleType::AvailableToFamily(const QString& family) const {
    return m_families.isEmpty() || m_families.contains(family);
}
