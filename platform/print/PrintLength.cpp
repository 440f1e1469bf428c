/*
 * Turns texts and variants into lengths, which are kept either as twips or as an unresolved
 * percentage. Texts from both routes end up in parse, whose failure the constructor turns into an
 * error.
 */
#include "platform/print/PrintLength.h"

#include "platform/vb/VbError.h"

PrintLength::PrintLength(const QString& text) {
    if (!parse(text, &m_value, &m_percent))
        throw vb::Error(vb::errInvalidCall, QStringLiteral("Invalid length \"%1\"").arg(text));
}

PrintLength PrintLength::fromVariant(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return PrintLength(value.toString());
    case QMetaType::QByteArray:
        return PrintLength(QString::fromUtf8(value.toByteArray()));
    case QMetaType::Bool:
        throw vb::Error::typeMismatch();
    default:
        break;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok) throw vb::Error::typeMismatch();
    return PrintLength(d);
}

// "1.5 cm" splits into 1.5 and "cm" and gives 1.5 * 1440 / 2.54, about 850.4 twips. Exponents are
// not read: "1e3" leaves the unit "e3" and fails. The outputs are written only on success.
bool PrintLength::parse(const QString& text, double* value, bool* percent) {
    const QString t = text.trimmed();
    int i = 0;
    while (i < t.size() && (t[i].isDigit() || t[i] == '.' || t[i] == '-' || t[i] == '+'))
        ++i;
    bool ok = false;
    const double number = t.left(i).toDouble(&ok);
    if (!ok) return false;
    const QString unit = t.mid(i).trimmed().toLower();
    double factor = 1;
    bool isPercent = false;
    if (unit.isEmpty() || unit == "tw" || unit == "twips" || unit == "twip")
        factor = 1;
    else if (unit == "cm")
        factor = twips::perCm;
    else if (unit == "mm")
        factor = twips::perCm / 10.0;
    else if (unit == "in" || unit == "\"")
        factor = twips::perInch;
    else if (unit == "pt")
        factor = twips::perPoint;
    else if (unit == "%")
        isPercent = true;
    else
        return false;
    *value = isPercent ? number : number * factor;
    *percent = isPercent;
    return true;
}
