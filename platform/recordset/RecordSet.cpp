/*
 * Keeps a table in memory: field definitions, rows of values in the same order as the fields, and
 * a current position that reading and writing go through. Fields are found by name, ignoring case,
 * and a name or position that doesn't fit throws RecordSetError. The sort is stored as a list of
 * field names and applied when it is set, on MoveFirst and for the copy that Rows gives out, not
 * on each change.
 */
#include "platform/recordset/RecordSet.h"

#include <algorithm>

void RecordSet::Append(const QString& name, int type, int definedSize, int attributes) {
    if (name.isEmpty() || HasField(name))
        throw RecordSetError(QStringLiteral("The field \"%1\" cannot be added to the record set.").arg(name));
    m_fields.push_back({name, type, definedSize, attributes});
    // Rows already there get an empty value for the new field, so that a field's index is valid in
    // each row.
    for (auto& row : m_rows)
        row.emplace_back();
}

int RecordSet::FieldIndex(const QString& name) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

int RecordSet::requireField(const QString& name) const {
    const int index = FieldIndex(name);
    if (index < 0) throw RecordSetError(QStringLiteral("The record set has no field \"%1\".").arg(name));
    return index;
}

void RecordSet::requireRow() const {
    if (IsBOF() || IsEOF()) throw RecordSetError(QStringLiteral("The record set has no current row."));
}

void RecordSet::setSort(const QString& fields) {
    // All names are checked before the sort is stored, so an unknown one throws and leaves the
    // earlier sort in force.
    for (const QString& part : fields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        requireField(part.trimmed());
    m_sort = fields;
    applySort();
}

// Sorts the rows by the stored fields, the first one deciding and later ones breaking ties; with
// no fields the rows keep their order.
void RecordSet::applySort() {
    std::vector<int> keys;
    for (const QString& part : m_sort.split(QLatin1Char(','), Qt::SkipEmptyParts))
        keys.push_back(requireField(part.trimmed()));
    if (keys.empty()) return;
    const auto less = [&](const std::vector<QVariant>& a, const std::vector<QVariant>& b) {
        for (const int k : keys) {
            const QVariant& x = a[static_cast<size_t>(k)];
            const QVariant& y = b[static_cast<size_t>(k)];
            // Values that can't be ordered against each other count as equal here, which passes
            // the decision to the next key.
            const int order = QVariant::compare(x, y) == QPartialOrdering::Less      ? -1
                              : QVariant::compare(x, y) == QPartialOrdering::Greater ? 1
                                                                                     : 0;
            if (order != 0) return order < 0;
        }
        return false;
    };
    // A stable sort leaves rows with equal keys in the order they had.
    std::stable_sort(m_rows.begin(), m_rows.end(), less);
}

// The new row goes to the end whatever the sort and becomes current: with three rows there, its
// position is 3.
void RecordSet::AddNew() {
    m_rows.emplace_back(m_fields.size());
    m_current = RecordCount() - 1;
}

void RecordSet::MoveFirst() {
    applySort();
    m_current = 0;
}

// Stops one past the last row: with three rows the position goes 0, 1, 2, 3 and stays at 3.
void RecordSet::MoveNext() {
    if (m_current < RecordCount()) ++m_current;
}

QVariant RecordSet::Value(const QString& name) const {
    const int field = requireField(name);
    requireRow();
    return m_rows[static_cast<size_t>(m_current)][static_cast<size_t>(field)];
}

void RecordSet::setValue(const QString& name, const QVariant& value) {
    const int field = requireField(name);
    requireRow();
    const FieldDef& def = m_fields[static_cast<size_t>(field)];
    // Only the two character types are checked for length, and null always passes. With a defined
    // size of 5, "abcdef" throws before the row is touched.
    if ((def.type == adodb::adVarChar || def.type == adodb::adChar) && !value.isNull() &&
        value.toString().size() > def.definedSize)
        throw RecordSetError(QStringLiteral("\"%1\" is too long for %2, which holds at most %3 characters.")
                                 .arg(value.toString(), def.name)
                                 .arg(def.definedSize));
    m_rows[static_cast<size_t>(m_current)][static_cast<size_t>(field)] = value;
}

// Sorts a copy, so the set's own row order and current position stay as they are.
std::vector<std::vector<QVariant>> RecordSet::Rows() const {
    RecordSet sorted = *this;
    sorted.applySort();
    return sorted.m_rows;
}
