#pragma once
#include "platform/vb/VbCurrency.h"

#include <memory>
#include <QString>

// One entry of the price list: a reference, its price and its unit ("M": per metre).
class clsPrice {
public:
    bool Dirty() const { return m_Dirty; }
    void setDirty(bool blnNewValue) { m_Dirty = blnNewValue; }
    QString ID() const { return m_ID; }
    void setID(const QString& strNewValue); // only the first ID sticks
    vb::Currency Price() const { return m_Price; }
    void setPrice(vb::Currency curNewValue); // a different price sets Dirty
    QString Ref() const { return m_Ref; }
    void setRef(const QString& strNewValue) { m_Ref = strNewValue; }
    QString Unit() const { return m_Unit; }
    void setUnit(const QString& strNewValue) { m_Unit = strNewValue; }

    std::unique_ptr<clsPrice> Clone() const;

private:
    bool m_Dirty = false;
    QString m_ID;
    vb::Currency m_Price;
    QString m_Ref;
    QString m_Unit;
};
