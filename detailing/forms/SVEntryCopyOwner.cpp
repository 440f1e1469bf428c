#include "detailing/forms/SVEntryCopyOwner.h"

#include "detailing/forms/SVEntry.h"

QStringList SVEntryCopyOwner::CopyMarks() const {
    return m_core.CopyMark_Marks();
}

QString SVEntryCopyOwner::CopyMarkInHand() const {
    return m_core.Buffer_Mark();
}

bool SVEntryCopyOwner::CopyMarkOK(const QString& from, const QString& to, bool oppositeHand,
                                  qint16& focusTo) {
    return m_core.CopyMark_OK(from, to, oppositeHand, focusTo);
}
