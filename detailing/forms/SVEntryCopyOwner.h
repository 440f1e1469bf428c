#pragma once
// The copy dialog's owner for the Selvac entry window: the entry core makes
// the copy, plain or opposite hand.
#include "detailing/forms/EntryCopyOwner.h"

class SVEntry;

class SVEntryCopyOwner : public EntryCopyOwner {
public:
    explicit SVEntryCopyOwner(SVEntry& core) : m_core(core) {}

protected:
    QStringList CopyMarks() const override;
    QString CopyMarkInHand() const override;
    bool CopyMarkOK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;

private:
    SVEntry& m_core;
};
