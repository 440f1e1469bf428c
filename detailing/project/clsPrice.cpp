/*
 * Holds a price entry whose ID stays once set and whose Dirty flag follows price changes.
 */
#include "detailing/project/clsPrice.h"

void clsPrice::setID(const QString& strNewValue) {
    if (m_ID.isEmpty()) m_ID = strNewValue;
}

void clsPrice::setPrice(vb::Currency curNewValue) {
    if (curNewValue == m_Price) return;
    m_Price = curNewValue;
    m_Dirty = true;
}

std::unique_ptr<clsPrice> clsPrice::Clone() const {
    auto copy = std::make_unique<clsPrice>();
    copy->setID(m_ID);
    copy->m_Ref = m_Ref;
    copy->setPrice(m_Price);
    // Comes after setPrice, which can itself set the copy's flag.
    copy->m_Dirty = m_Dirty;
    copy->m_Unit = m_Unit;
    return copy;
}
