/*
 * Runs the accessory grid: it lays out the columns, supplies the row texts, opens and closes
 * cells, and writes a left row back to the collection. Rows are known by the accessory's ID, which
 * PositionOf turns into a place when needed. RowEntered copies the accessory into the host's
 * buffer, CellLeft puts a changed cell there, and RowLeft has the host validate before it writes
 * the row's cell texts to the stored accessory. Phase quantities take a shorter way, as
 * PhaseQtyExchange stores them at once. Columns, RowTexts and the column codes depend on one
 * column order.
 */
#include "detailing/accessory/AccessoryGrid.h"

#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryGridEditors.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <functional>

namespace {

using GridCells::Align;
using GridCells::EditorKind;

const QString& revisedFormat() {
    static const QString f = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    return f;
}

// Spaces at the end go, while spaces in front and other white space stay: " A1  " becomes " A1".
QString rightTrimmed(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// The whole number a cell holds, as the row's 16-bit fields take it.
qint16 cellNumber(const QString& text) {
    // A number beyond 16 bits raises a vb::Error; CellLeft keeps it in the cell, and RowLeft
    // refuses the row for it.
    return GridCells::number16(text);
}

} // namespace

// ---- layout

std::vector<GridCells::Column> AccessoryGrid::Columns(AccessoryType type, bool inHouse) {
    using GridCells::Column;
    using GridCells::Sample;
    const QString notesSample(15, QLatin1Char('W'));
    // Four columns come before the type's fields in either layout, so field n stands in column 4 +
    // n. RowTexts must add its texts in this same order.
    std::vector<Column> out{
        {QStringLiteral("Mark"), EditorKind::Text, Align::Left, QStringLiteral("WWWWWW")},
        {QStringLiteral("Qty"), EditorKind::Text, Align::Right, QStringLiteral("9999")},
    };
    if (inHouse) {
        out.push_back({QStringLiteral("Notes 2"), EditorKind::Text, Align::Left, notesSample});
        out.push_back({QStringLiteral("Notes 3"), EditorKind::Text, Align::Left, notesSample});
    } else {
        out.push_back({QStringLiteral("Rev."), EditorKind::Text, Align::Left, QStringLiteral("WWW")});
        out.push_back({QStringLiteral("Revised"), EditorKind::None, Align::Centre, QString(), Sample::Now});
    }
    const qint32 count = AccessoryFieldEngine::FieldCount(type);
    for (int n = 0; n < count; ++n)
        out.push_back({AccessoryFieldEngine::FieldDescription_Grid(type, n),
                       AccessoryGridEditors::FieldControl_Grid(type, n), Align::Centre,
                       AccessoryFieldEngine::FieldWidth(type, n)});
    return out;
}

// In-house, columns 2 and 3 hold notes instead of the revision and its date, and the codes
// returned keep the switches from mixing them up. Other columns are their own code.
qint16 AccessoryGrid::Field_FromGridColumn(qint16 column, bool inHouse) {
    if (inHouse && column == 2) return ccNotes_2;
    if (inHouse && column == 3) return ccNotes_3;
    return column;
}

// ---- rows

std::vector<qint32> AccessoryGrid::RowPositions() const {
    // Places are 1-based in the whole collection: with types X, Y, X and X shown, the rows are 1
    // and 3. They shift when an accessory is removed, so the rows are identified by ID.
    const AccessoryType t = type();
    const clsAccessories& list = m_host.Buffer_Accessories();
    std::vector<qint32> out;
    for (qint32 i = 1; i <= list.Count(); ++i)
        if (list.Item(i).AccType() == t) out.push_back(i);
    return out;
}

QStringList AccessoryGrid::RowKeys() const {
    QStringList keys;
    for (qint32 p : RowPositions())
        keys << m_host.Buffer_Accessories().Item(p).ID();
    return keys;
}

std::vector<qint32> AccessoryGrid::Refresh() {
    std::vector<qint32> rows = RowPositions();
    m_host.setDeleteEnabled(!rows.empty());
    return rows;
}

QStringList AccessoryGrid::RowTexts(qint32 position) const {
    const clsAccessory& a = m_host.Buffer_Accessories().Item(position);
    const AccessoryType t = type();
    QStringList texts{a.mark(), QString::number(a.Qty())};
    if (m_host.InHouse())
        texts << a.Notes_2() << a.Notes_3();
    else
        texts << a.RevCode() << EntryRevision::RevisedText(a.revised(), revisedFormat());
    const qint32 count = AccessoryFieldEngine::FieldCount(t);
    for (int n = 0; n < count; ++n)
        texts << AccessoryGridEditors::FieldValue_Grid(t, n, AccessoryFieldEngine::FieldValue(a, t, n));
    return texts;
}

// Gives 0 when the type has no accessory with this ID, which callers test before using Item.
qint32 AccessoryGrid::PositionOf(const QString& key) const {
    return m_host.Buffer_Accessories().IndexByID(key, type());
}

QString AccessoryGrid::FieldValue_Grid(int n, const vb::Variant& value) const {
    return AccessoryGridEditors::FieldValue_Grid(type(), n, value);
}

// ---- entering

void AccessoryGrid::RowEntered(const QString& key, GridCells::Row& row) {
    const qint32 p = PositionOf(key);
    if (p == 0) return;
    // The buffer is filled first because AllFieldsInit_Grid reads the field values through the
    // host and not from the row.
    m_host.setBuffer_Accessory(m_host.Buffer_Accessories().Item(p).Clone(), p);
    row.setEnabled(ccQty, !OpenProject::IsPhased());
    AllFieldsInit_Grid(row);
}

// The numbers given to the helpers are field numbers; enable adds FirstFieldColumn to reach the
// cell.
void AccessoryGrid::AllFieldsInit_Grid(GridCells::Row& row) {
    const auto text = [&](int n) { return m_host.FieldValue_Dets(n).toString(); };
    const auto number = [&](int n) {
        return Common().MakeNumeric(m_host.FieldValue_Dets(n), qint32(0)).toInt32();
    };
    const auto flag = [&](int n) { return m_host.FieldValue_Dets(n).toBool(); };
    const auto enable = [&](int n, bool on) { row.setEnabled(FirstFieldColumn + n, on); };
    switch (type()) {
    case AccessoryType::ApexTies: {
        // Zero in field 2 closes fields 0 and 2 and opens 3; a value such as 150 does the reverse.
        const bool noDepth = number(2) == 0;
        enable(0, !noDepth);
        enable(2, !noDepth);
        enable(3, noDepth);
        break;
    }
    case AccessoryType::DiagonalTies: {
        // Field 5 is open only when it has a value and fields 3 and 4 are both zero. With 0, 0 and
        // 1200 in fields 3 to 5 it alone is open of the three; with all three zero, 3 and 4 are
        // open and 5 is closed.
        const bool lengthOnly = number(5) != 0 && number(3) == 0 && number(4) == 0;
        enable(3, !lengthOnly);
        enable(4, !lengthOnly);
        enable(5, lengthOnly);
        break;
    }
    case AccessoryType::EavesBeamCleats:
        enable(1, text(0) != QLatin1String("Weld On"));
        break;
    case AccessoryType::AngleStrutSystemTiled: {
        // Rod Diagonal opens field 6 and closes 1 to 5; the angle struts do the reverse, except
        // that field 5 stays closed for SY and SWF. Another text changes nothing.
        const QString system = text(0);
        if (system == QLatin1String("Rod Diagonal (TRSP)")) {
            for (int n = 1; n <= 5; ++n)
                enable(n, false);
            enable(6, true);
        } else if (isAngleStrut(system)) {
            for (int n = 1; n <= 4; ++n)
                enable(n, true);
            enable(5, system != QLatin1String("Angle strut (SY)") &&
                          system != QLatin1String("Angle strut (SWF)"));
            enable(6, false);
        }
        break;
    }
    case AccessoryType::SelvacBaseCleats:
        // Two separate tests, so a text that is neither leaves field 2's cell as it was.
        if (text(0) == QLatin1String("Cold Rolled")) enable(2, false);
        if (text(0) == QLatin1String("Hot Rolled")) enable(2, true);
        break;
    case AccessoryType::SelvacCleats:
    case AccessoryType::PurlinRailCleats: {
        const QString fixing = text(0), form = text(1);
        if (fixing == QLatin1String("Weld On")) enable(6, false);
        if (fixing == QLatin1String("Bolt On")) enable(6, true);
        const bool isDouble = form == QLatin1String("Double");
        enable(8, fixing == QLatin1String("Bolt On") && isDouble);
        // Field 5 needs the Double form and a field 7 that, less 3, is at most 270: 273 opens it,
        // 274 closes it.
        enable(5, isDouble && number(7) - 3 <= 270);
        enable(7, flag(2));
        break;
    }
    case AccessoryType::MS120x:
        if (text(0) == QLatin1String("Weld On")) enable(3, false);
        if (text(0) == QLatin1String("Bolt On")) enable(3, true);
        enable(4, flag(1));
        break;
    default:
        break;
    }
}

bool AccessoryGrid::isAngleStrut(const QString& system) {
    return system == QLatin1String("Angle strut (SW)") || system == QLatin1String("Angle strut (SX)") ||
           system == QLatin1String("Angle strut (SY)") || system == QLatin1String("Angle strut (SWF)");
}

GridCells::Editor AccessoryGrid::CellEntered(const QString& key, qint16 column, qint16 previousColumn,
                                             GridCells::Row& row, bool& dirtied) {
    // Stays false unless PhaseQtyExchange has written quantities, so merely passing through a cell
    // does not make the row dirty.
    dirtied = false;
    const qint16 code = Field_FromGridColumn(column);
    // The quantity is locked in a phased project, so moving between the mark
    // and the revision letters passes over it: the phases are asked instead.
    if (OpenProject::IsPhased() &&
        ((code == ccMark && previousColumn == 2) || (code == ccRevCode && previousColumn == 0)))
        dirtied = PhaseQtyExchange(key, row);
    return CellEditor(column);
}

bool AccessoryGrid::PhaseQtyExchange(const QString& key, GridCells::Row& row) {
    if (!m_host.ShowQtyEntry()) return false;
    // The accessory is looked up once the quantity window has been accepted. The total then goes
    // to the accessory, the buffer and the cell together, which keeps the three in step for
    // RowLeft's later comparison.
    const qint32 p = PositionOf(key);
    if (p == 0) return false;
    clsAccessory& a = m_host.Buffer_Accessories().Item(p);
    const clsPhaseQtys& rows = m_host.Buffer_PhaseQtys();
    // Held to 16 bits, so a total of 40000 is stored as 32767.
    const qint16 q = qint16(std::clamp<qint32>(rows.Qty(), -32768, 32767));
    a.setPhaseQtys(rows.Clone());
    a.setQty(q);
    m_host.setBuffer_Qty(q);
    row.setText(ccQty, GridCells::blankZero(q));
    OpenProject::setDirty(true);
    return true;
}

GridCells::Editor AccessoryGrid::CellEditor(qint16 column) const {
    using GridCells::textEditor;
    switch (Field_FromGridColumn(column)) {
    case ccMark: {
        GridCells::Editor e = textEditor("Enter the accessory mark", QString(), true, QStringLiteral(">"), 6);
        e.disabledKeys = CopyMarkRefusedCharacters();
        return e;
    }
    case ccQty:
        return textEditor("Enter the total number of accessories", QStringLiteral("0"), true,
                          QStringLiteral("###0"), 0);
    case ccRevCode:
        return textEditor("Enter the revision reference (A-Z)", QString(), true, QStringLiteral(">"), 3);
    case ccRevised:
        return {};
    case ccNotes_2:
        return textEditor("Enter any notes 2", QString(), true, QString(), 60);
    case ccNotes_3:
        return textEditor("Enter any notes 3", QString(), true, QString(), 60);
    default:
        return AccessoryGridEditors::FieldInit_Grid(type(), column - FirstFieldColumn);
    }
}

// ---- leaving a cell

bool AccessoryGrid::CellLeft(const QString& key, qint16 column, const QString& editorText,
                             GridCells::Row& row) {
    // True means the cell's text has changed; false covers cells without an editor and text left
    // as it was.
    const qint16 code = Field_FromGridColumn(column);
    if (code == ccRevised) return false;
    const AccessoryType t = type();
    const int n = column - FirstFieldColumn;
    // The note codes lie above the field columns, so in-house notes skip this test, for which n
    // would name no field.
    if (code >= FirstFieldColumn && code < ccNotes_2 &&
        AccessoryGridEditors::FieldControl_Grid(t, n) == EditorKind::None)
        return false;
    if (editorText == row.text(column)) return false;
    row.setText(column, editorText);
    switch (code) {
    case ccMark:
        m_host.setBuffer_Mark(editorText);
        return true;
    case ccQty:
        // A quantity too large stays in its cell only: the row's commit refuses it.
        try {
            m_host.setBuffer_Qty(cellNumber(editorText));
        } catch (const vb::Error&) {
        }
        return true;
    case ccRevCode:
        m_host.setBuffer_RevCode(editorText);
        return true;
    case ccNotes_2:
        m_host.setBuffer_Notes_2(editorText);
        return true;
    case ccNotes_3:
        m_host.setBuffer_Notes_3(editorText);
        return true;
    default:
        break;
    }
    switch (AccessoryFieldKind(AccessoryFieldEngine::FieldType(t, n))) {
    case AccessoryFieldKind::Boolean:
        m_host.setBuffer_Field_Boolean(n, editorText == QLatin1String("Yes"));
        break;
    case AccessoryFieldKind::Integer:
        try {
            // A number too large stays in the cell while the buffer keeps its old value.
            // FieldTerm_Grid is then skipped, and RowLeft refuses the row if the number is still
            // there.
            m_host.setBuffer_Field_Integer(n, cellNumber(editorText));
        } catch (const vb::Error&) {
            return true; // as a quantity too large
        }
        break;
    case AccessoryFieldKind::String:
        m_host.setBuffer_Field_String(n, editorText);
        break;
    case AccessoryFieldKind::None:
        return true;
    }
    // Runs last, when the cell and the buffer both hold the new value.
    FieldTerm_Grid(key, n, editorText, row);
    return true;
}

// ---- leaving a row

GridCells::RowCommit AccessoryGrid::RowLeft(const QString& key, bool dirty, bool deleteBound,
                                            GridCells::Row& row) {
    using GridCells::RowCommit;
    const qint32 p = PositionOf(key);
    // A row with no changes, or one whose accessory is gone, is left without checks.
    if (p == 0 || !dirty) return RowCommit::Nothing;
    // A row about to be deleted skips ValOK, though a number too large for its field still refuses
    // it below.
    if (!deleteBound && !m_host.ValOK()) {
        m_host.RowCommitRefused();
        return RowCommit::Refused;
    }
    clsAccessory& a = m_host.Buffer_Accessories().Item(p);
    const AccessoryType t = type();
    const bool inHouse = m_host.InHouse();

    // Every value is read before anything is written: a number its field
    // cannot hold refuses the row with the accessory as it was.
    std::vector<std::function<bool()>> writes;
    // The writes are queued as closures that run later in this same call. They take values such as
    // m and q by copy, because those locals end with the try block, while a and row outlive it.
    try {
        const QString m = rightTrimmed(row.text(ccMark));
        writes.push_back([&, m] {
            if (m == a.mark()) return false;
            // Called before setMark, since the old mark is still read from the accessory here.
            m_host.MarkRenamed(a.mark(), m);
            a.setMark(m);
            m_host.setBuffer_Mark(m);
            return true;
        });
        const qint16 q = cellNumber(row.text(ccQty));
        writes.push_back([&, q] {
            if (q == a.Qty()) return false;
            a.setQty(q);
            return true;
        });
        if (inHouse) {
            const QString n2 = row.text(2), n3 = row.text(3);
            writes.push_back([&, n2, n3] {
                bool changed = false;
                if (n2 != a.Notes_2()) {
                    a.setNotes_2(n2);
                    m_host.setBuffer_Notes_2(n2);
                    changed = true;
                }
                if (n3 != a.Notes_3()) {
                    a.setNotes_3(n3);
                    m_host.setBuffer_Notes_3(n3);
                    changed = true;
                }
                return changed;
            });
        } else {
            // Queued like the others, so a row refused for a later field gets no new revision
            // letters or date.
            writes.push_back([&, deleteBound] { return writeRevision(a, deleteBound, row); });
        }
        const qint32 count = AccessoryFieldEngine::FieldCount(t);
        for (int n = 0; n < count; ++n) {
            const AccessoryField* f = AccessoryTypes::Field(t, n);
            const QString v = row.text(FirstFieldColumn + n);
            switch (f->kind) {
            case AccessoryFieldKind::Boolean: {
                // The exact text Yes counts as true and anything else, an empty cell included, as
                // false.
                const bool b = v == QLatin1String("Yes");
                writes.push_back([&a, f, b] {
                    if (b == a.Field_Boolean(f->slot)) return false;
                    a.setField_Boolean(f->slot, b);
                    return true;
                });
                break;
            }
            case AccessoryFieldKind::Integer: {
                const qint16 i = cellNumber(v);
                writes.push_back([&a, f, i] {
                    if (i == qint16(a.Field_Integer(f->slot))) return false;
                    a.setField_Integer(f->slot, i);
                    return true;
                });
                break;
            }
            case AccessoryFieldKind::String:
                writes.push_back([&a, f, v] {
                    if (v == a.Field_String(f->slot)) return false;
                    a.setField_String(f->slot, v);
                    return true;
                });
                break;
            case AccessoryFieldKind::None:
                break;
            }
        }
    } catch (const vb::Error&) {
        EntryMessage::Refuse(QStringLiteral(
            "A value of this row is too large for its field, so the changes cannot be accepted"));
        m_host.RowCommitRefused();
        return RowCommit::Refused;
    }
    bool changed = false;
    // write() must stand to the left of ||: the other way round, the first change would stop the
    // remaining writes from running.
    for (const auto& write : writes)
        changed = write() || changed;
    if (changed) OpenProject::setDirty(true);
    m_host.RowCommitDone();
    // A Delete-bound row answers Skipped even though its queued writes have run.
    return deleteBound ? RowCommit::Skipped : RowCommit::Written;
}

bool AccessoryGrid::writeRevision(clsAccessory& a, bool deleteBound, GridCells::Row& row) {
    const QString typed = row.text(ccRevCode);
    // A Delete-bound row keeps the letters typed and is not dated.
    EntryRevision::RowRevision r;
    if (deleteBound) {
        r.letters = typed;
        r.lettersChanged = typed != a.RevCode();
    } else {
        r = EntryRevision::SelectedRowRevision(typed, a.RevCode(), a.revised(), Clock::now());
    }
    // The letters may have been moved on from those typed, so the cell is brought into line with
    // what is stored.
    if (r.stepped) row.setText(ccRevCode, r.letters);
    if (r.lettersChanged) {
        a.setRevCode(r.letters);
        m_host.setBuffer_RevCode(r.letters);
    }
    if (r.dateChanged) {
        a.setRevised(r.now);
        m_host.setBuffer_Revised(r.now);
        row.setText(ccRevised, r.now.toString(revisedFormat()));
    }
    // The phase rows get the same letters and time as the accessory, but not for a Delete-bound
    // row.
    if (!deleteBound && r.revised())
        EntryRevision::PhaseQtys_StampRevision(Project(), a.PhaseQtys(), r.letters, r.now);
    return r.revised();
}

void AccessoryGrid::GridLeft(const QString& key) {
    // Leaving the grid on its own tab hands the accessory a clone of the buffer's phase
    // quantities. In-house accessories are passed over.
    if (!m_host.SelectedTabChosen() || m_host.InHouse()) return;
    const qint32 p = PositionOf(key);
    if (p == 0) return;
    m_host.Buffer_Accessories().Item(p).setPhaseQtys(m_host.Buffer_PhaseQtys().Clone());
}

QString AccessoryGrid::AddNew() {
    clsAccessories::NewAccessory v;
    // The type has to be set before Add, or RowPositions would not count the accessory among the
    // rows shown.
    v.AccType = type();
    const QString id = m_host.Buffer_Accessories().Add(std::move(v)).ID();
    m_host.setBuffer_Dirty(false);
    OpenProject::setDirty(true);
    return id;
}

bool AccessoryGrid::Delete(const QString& key) {
    OpenProject::setDirty(true);
    const qint32 p = PositionOf(key);
    if (p == 0) return false;
    // Emptied along with the accessory, so its phase quantities do not linger in the buffer, from
    // which GridLeft copies.
    if (!m_host.InHouse()) m_host.Buffer_PhaseQtys().Clear();
    m_host.Buffer_Accessories().Remove(p);
    return true;
}
