#include "detailing/forms/InHouseFields.h"

#include <limits>

namespace InHouseFields {

qint64 number(const RecordSet& set, const QString& field, qint64 low, qint64 high) {
    const QVariant value = set.Value(field);
    if (value.isNull()) return 0;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok || n < low || n > high)
        throw RecordSetError(QStringLiteral("%1 of mark \"%2\" is not a number from %3 to %4: \"%5\".")
                                 .arg(field, set.Value(QStringLiteral("Mark")).toString())
                                 .arg(low)
                                 .arg(high)
                                 .arg(value.toString()));
    return n;
}

qint16 i16(const RecordSet& set, const char* field) {
    return qint16(number(set, QString::fromLatin1(field), std::numeric_limits<qint16>::min(),
                         std::numeric_limits<qint16>::max()));
}

qint32 i32(const RecordSet& set, const char* field) {
    return qint32(number(set, QString::fromLatin1(field), std::numeric_limits<qint32>::min(),
                         std::numeric_limits<qint32>::max()));
}

QString text(const RecordSet& set, const char* field) {
    return set.Value(QString::fromLatin1(field)).toString();
}

bool boolean(const RecordSet& set, const char* field, bool mayBeAbsent) {
    if (mayBeAbsent && !set.HasField(QString::fromLatin1(field))) return false;
    const QVariant value = set.Value(QString::fromLatin1(field));
    return !value.isNull() && value.toBool();
}

RecordSet Layout(const OutField* fields, qsizetype count, const QString& sort) {
    RecordSet set;
    for (qsizetype i = 0; i < count; ++i) {
        const OutField& f = fields[i];
        set.Append(QString::fromLatin1(f.name), f.type, f.size,
                   qstrcmp(f.name, "Mark") == 0 ? adodb::adFldUnspecified : adodb::adFldIsNullable);
    }
    set.CursorType = adodb::adOpenKeyset;
    set.LockType = adodb::adLockOptimistic;
    set.setSort(sort);
    return set;
}

RecordSet Layout(std::initializer_list<OutField> fields, const QString& sort) {
    return Layout(fields.begin(), qsizetype(fields.size()), sort);
}

void AddRow(RecordSet& set, const QString& mark, const QList<QVariant>& values) {
    set.AddNew();
    try {
        int f = 0;
        for (const QVariant& v : values)
            set.setValue(set.Field(f++).name, v);
    } catch (const RecordSetError& e) {
        throw RecordSetError(QStringLiteral("Mark \"%1\" cannot be handed back: %2").arg(mark, e.message()));
    }
    set.Update();
}

} // namespace InHouseFields
