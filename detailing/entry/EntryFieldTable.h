#pragma once
// A family's Selected-grid fields as one table: for each field its column,
// the text a bar's row shows, the cell's editor, what a changed cell writes
// into the buffered bar and what a committed row writes into the project's
// bar. The grid's column maps, texts, editors and commits are driven from it,
// so a family writes each field once, and what one field does differently
// stays in its own entry.
#include "detailing/entry/EntryBarRow.h"
#include "detailing/entry/GridCells.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <QString>
#include <utility>
#include <vector>

// A Selected row being written into its bar: the core, the bar, its place in
// the project's list, the row's cells and what has been written so far.
template <class Core, class Bar> struct EntryRowCommit {
    Core& core;
    Bar& bar;
    qint32 index;
    GridCells::Row& row;
    EntryRowWrite write;
};

// The texts of the row being committed, by field.
using EntryRowCells = std::function<QString(qint16 field)>;

template <class Core, class Bar> struct EntryField {
    // What a committed row writes of the field, its value read already.
    using Write = std::function<void(EntryRowCommit<Core, Bar>&)>;

    qint16 id = 0;
    GridCells::Column column;
    // The text a bar's row shows; none leaves the cell as it was.
    std::function<std::optional<QString>(const Core&, const Bar&)> text;
    // The cell's editor; none for a field never edited.
    std::function<GridCells::Editor(const Core&)> editor;
    // A changed cell's text into the buffer, with the Details field's own
    // handling; true when the row's dependent cells are to follow.
    std::function<bool(Core&, const QString& text, GridCells::Row&)> commit;
    // A committed row's value of the field read from its cell (a number too
    // large for the field throws), and the write it makes once every value is
    // read; none for a field a row does not write.
    std::function<Write(const Core&, const Bar&, const QString& text, const EntryRowCells& cells)> read;
};

template <class Core, class Bar> class EntryFieldTable {
public:
    using Field = EntryField<Core, Bar>;
    using Write = typename Field::Write;

    // fields: in the order a committed row writes them. The standard layout
    // shows fields 0 to columnCount - 1, each in the column of its number;
    // inHouse lists the in-house layout's fields in column order.
    EntryFieldTable(std::vector<Field> fields, qint16 columnCount, std::vector<qint16> inHouse)
        : m_fields(std::move(fields)), m_columnCount(columnCount), m_inHouse(std::move(inHouse)) {}

    const Field* find(qint16 id) const {
        const auto it =
            std::find_if(m_fields.begin(), m_fields.end(), [id](const Field& f) { return f.id == id; });
        return it == m_fields.end() ? nullptr : &*it;
    }

    // ---- column maps

    // The field's column. The standard layout's columns are the field
    // numbers themselves. In the in-house layout a field it does not show has
    // none (-1), the column count stands after the last column, and anything
    // else is column 0.
    qint16 column(bool inHouse, qint16 field) const {
        if (!inHouse) return field;
        const auto it = std::find(m_inHouse.begin(), m_inHouse.end(), field);
        if (it != m_inHouse.end()) return qint16(it - m_inHouse.begin());
        if (field == m_columnCount) return qint16(m_inHouse.size());
        return find(field) ? qint16(-1) : qint16(0);
    }
    // The column's field, the way back; in the in-house layout the column
    // after the last stands for the column count, anything else for field 0.
    qint16 field(bool inHouse, qint16 column) const {
        if (!inHouse) return column;
        if (column >= 0 && size_t(column) < m_inHouse.size()) return m_inHouse[size_t(column)];
        return size_t(column) == m_inHouse.size() ? m_columnCount : qint16(0);
    }
    qint16 columnCount(bool inHouse) const { return column(inHouse, m_columnCount); }
    bool shown(bool inHouse, qint16 field) const {
        const qint16 c = column(inHouse, field);
        return c >= 0 && c < columnCount(inHouse);
    }
    std::vector<qint16> fieldsShown(bool inHouse) const {
        std::vector<qint16> out;
        for (qint16 c = 0; c < columnCount(inHouse); ++c)
            out.push_back(field(inHouse, c));
        return out;
    }
    std::vector<GridCells::Column> columns(bool inHouse) const {
        std::vector<GridCells::Column> out;
        for (qint16 f : fieldsShown(inHouse))
            out.push_back(find(f) ? find(f)->column : GridCells::Column{});
        return out;
    }

    // ---- texts and editors

    // The field's text for a bar; none for a field without one.
    std::optional<QString> text(const Core& c, const Bar& bar, qint16 id) const {
        const Field* f = find(id);
        return f && f->text ? f->text(c, bar) : std::optional<QString>(QString());
    }
    std::vector<std::optional<QString>> rowTexts(const Core& c, const Bar& bar) const {
        std::vector<std::optional<QString>> out;
        for (qint16 f : fieldsShown(c.InHouse()))
            out.push_back(text(c, bar, f));
        return out;
    }
    // The field's cell editor; of kind None for a field never edited.
    GridCells::Editor editor(const Core& c, qint16 id) const {
        const Field* f = find(id);
        return f && f->editor ? f->editor(c) : GridCells::Editor{};
    }

    // ---- commits

    // Whether a cell of the field commits into the buffer.
    bool commits(qint16 id) const {
        const Field* f = find(id);
        return f && f->commit;
    }
    // A cell of the field changed to text: the field's commit, true when the
    // row's dependent cells follow; false for a field no cell commits.
    bool commit(Core& c, qint16 id, const QString& text, GridCells::Row& row) const {
        const Field* f = find(id);
        return f && f->commit && f->commit(c, text, row);
    }

    // Every shown field's value read from the row, in the order they are
    // written; a value its field cannot hold throws, before anything is written.
    std::vector<Write> readRow(const Core& c, const Bar& bar, const GridCells::Row& row) const {
        const bool inHouse = c.InHouse();
        const EntryRowCells cells = [&](qint16 f) { return row.text(column(inHouse, f)); };
        std::vector<Write> out;
        for (const Field& f : m_fields)
            if (f.read && shown(inHouse, f.id)) out.push_back(f.read(c, bar, cells(f.id), cells));
        return out;
    }
    // The values read written into the bar: each where it differs.
    static EntryRowWrite writeRow(Core& c, Bar& bar, qint32 index, GridCells::Row& row,
                                  const std::vector<Write>& writes) {
        EntryRowCommit<Core, Bar> commit{c, bar, index, row, {}};
        for (const Write& w : writes)
            w(commit);
        return commit.write;
    }

private:
    std::vector<Field> m_fields;
    qint16 m_columnCount;
    std::vector<qint16> m_inHouse;
};
