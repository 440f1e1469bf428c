/*
 * Builds price list bytes for tests: callers join fixed-width records, have them written to
 * PRICE.DAT in a fresh folder, and pass the returned path to the reader under test.
 */
#pragma once
// A price list file as "PRICE.DAT" holds it, written for a test.
#include "platform/vb/VbCurrency.h"
#include "platform/vb/VbNumbers.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QString>

namespace pricefile {

// The columns are 12 + 40 + 6 + 1 characters, with CR LF 61 bytes. Longer texts are cut to their
// width.
inline QByteArray record(const QString& ref, const QString& price, const QString& unit = " ",
                         const QString& description = "description") {
    return (ref.leftJustified(12, ' ', true) + description.leftJustified(40, ' ', true) +
            price.rightJustified(6, ' ', true) + unit.left(1) + "\r\n")
        .toLatin1();
}

inline QString writePriceFile(const QByteArray& bytes) {
    const QString path = testsupport::freshFolder("prices") + "/PRICE.DAT";
    testsupport::writeAll(path, bytes);
    return path;
}

inline vb::Currency money(const char* text) {
    return vb::Currency::fromDouble(QString(text).toDouble());
}
inline const vb::Currency kNotPriced = vb::Currency::fromUnits(-10000);

} // namespace pricefile
