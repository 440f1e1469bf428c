#pragma once
// A disconnected record set: named, typed fields and rows of values, with a
// current row and a sort order, as the order system and the entry windows pass
// marks to each other. It lives in memory only; no connection, no cursor.
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace adodb {
// The field types and attributes the exchanged layouts use (their numbers are
// the ones the order system knows).
enum DataType { adInteger = 3, adBoolean = 11, adChar = 129, adVarChar = 200 };
enum FieldAttribute { adFldUnspecified = -1, adFldIsNullable = 64 };
enum CursorType { adOpenUnspecified = -1, adOpenKeyset = 1 };
enum LockType { adLockUnspecified = -1, adLockOptimistic = 3 };
} // namespace adodb

// A field missing from the set, a value that does not fit its field, a row
// asked for where there is none.
class RecordSetError : public std::runtime_error {
public:
    explicit RecordSetError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

struct FieldDef {
    QString name;
    int type = adodb::adVarChar;
    int definedSize = 0;
    int attributes = adodb::adFldUnspecified;
    bool operator==(const FieldDef&) const = default;
};

class RecordSet {
public:
    // Fields.Append: a field added after rows exist is null on every row.
    void Append(const QString& name, int type, int definedSize, int attributes);
    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    const FieldDef& Field(int index) const { return m_fields.at(static_cast<size_t>(index)); }
    // -1 for a name the set does not hold (names compare case-insensitively).
    int FieldIndex(const QString& name) const;
    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }

    int CursorType = adodb::adOpenUnspecified;
    int LockType = adodb::adLockUnspecified;

    // Sort: field names separated by commas; an empty text keeps the order the
    // rows were added in. Rows that compare equal keep their added order.
    QString Sort() const { return m_sort; }
    void setSort(const QString& fields);

    // A new row of nulls at the end, made current.
    void AddNew();
    // Nothing to write back: a value is checked when it is set.
    void Update() {}

    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    bool IsBOF() const { return m_rows.empty() || m_current < 0; }
    bool IsEOF() const { return m_rows.empty() || m_current >= RecordCount(); }
    void MoveFirst();
    void MoveNext();

    // The current row's value of the named field; an unknown name or no
    // current row is a RecordSetError.
    QVariant Value(const QString& name) const;
    // Sets the current row's value. Text longer than its field's defined size
    // is refused, never cut: the order system would otherwise get a mark that
    // is not the one detailed.
    void setValue(const QString& name, const QVariant& value);

    // The rows in sort order, each in field order.
    std::vector<std::vector<QVariant>> Rows() const;

private:
    int requireField(const QString& name) const;
    void requireRow() const;
    void applySort();

    std::vector<FieldDef> m_fields;
    std::vector<std::vector<QVariant>> m_rows; // in sort order
    QString m_sort;
    int m_current = -1;
};
