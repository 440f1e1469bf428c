// The Selvac entry window's Selected-grid fields: each one's column, row
// text, editor, cell commit and row write.
#include "detailing/entry/EntryBuffer_impl.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/clsCommon.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

using namespace GridCells;

namespace {
using B = clsSVSection;

// The match is exact, so a blank or hidden cell reads as No.
bool isYes(const QString& text) {
    return text == QStringLiteral("Yes");
}

Column listColumn(const char* caption, const char* sample) {
    return {QString::fromUtf8(caption), EditorKind::List, Align::Centre, QString::fromUtf8(sample)};
}
Column numberColumn(const char* caption) {
    return {QString::fromUtf8(caption), EditorKind::Text, Align::Right, QStringLiteral("999")};
}
Editor smallNumber(const char* help) {
    return textEditor(help, QStringLiteral("#"), true, QStringLiteral("###"), 0);
}

// What one end of a bar is read and written through: its crimpend, the
// crimpend's non-standard flag and depth, its notch type, and its top and
// bottom notches (1 and 3 on the left, 2 and 4 on the right).
struct EndAccess {
    bool left;
    qint16 (B::*forming)() const;
    void (B::*setForming)(qint16);
    bool (B::*ns)() const;
    void (B::*setNs)(bool);
    qint16 (B::*depth)() const;
    void (B::*setDepth)(qint16);
    qint16 (B::*notchType)() const;
    void (B::*setNotchType)(qint16);
    // The B setters write a row's bar when the row is accepted; these SVEntry setters change the
    // entry's buffer while a cell is being edited.
    void (SVEntry::*setBufferForming)(qint16);
    void (SVEntry::*setBufferNs)(bool);
    void (SVEntry::*setBufferDepth)(qint16);
    void (SVEntry::*setBufferNotchType)(qint16);
    int top, bottom;
};
} // namespace

// The eight fields of one end, from first on.
std::vector<SVEntry::SelField> SVEntry::endFields(qint16 first, bool left) {
    const EndAccess e = left ? EndAccess{true,
                                         &B::CrimpendLeft,
                                         &B::setCrimpendLeft,
                                         &B::CrimpendLeft_NS,
                                         &B::setCrimpendLeft_NS,
                                         &B::CrimpendLeft_Depth,
                                         &B::setCrimpendLeft_Depth,
                                         &B::NotchLeft_Type,
                                         &B::setNotchLeft_Type,
                                         &SVEntry::setBuffer_CrimpendLeft,
                                         &SVEntry::setBuffer_CrimpendLeft_NS,
                                         &SVEntry::setBuffer_CrimpendLeft_Depth,
                                         &SVEntry::setBuffer_NotchLeft_Type,
                                         1,
                                         3}
                             : EndAccess{false,
                                         &B::CrimpendRight,
                                         &B::setCrimpendRight,
                                         &B::CrimpendRight_NS,
                                         &B::setCrimpendRight_NS,
                                         &B::CrimpendRight_Depth,
                                         &B::setCrimpendRight_Depth,
                                         &B::NotchRight_Type,
                                         &B::setNotchRight_Type,
                                         &SVEntry::setBuffer_CrimpendRight,
                                         &SVEntry::setBuffer_CrimpendRight_NS,
                                         &SVEntry::setBuffer_CrimpendRight_Depth,
                                         &SVEntry::setBuffer_NotchRight_Type,
                                         2,
                                         4};
    const char* side = left ? "left" : "right";
    // The fields live on in a static table after this function returns, so what their lambdas need
    // is captured by value. Here that is the pointer to a string literal, which lasts as long as
    // the program.
    const auto help = [side](const char* before, const char* after) {
        return QString::fromUtf8(before) + QString::fromUtf8(side) + QString::fromUtf8(after);
    };
    // A crimpend's list: None where the section takes no crimpend or one;
    // In (and Out for a single bar) where it takes one or two.
    const auto formingEditor = [help](const SVEntry& c) {
        const SelvacSectionRecord* r = c.sectionRecord();
        const auto crimp = [r](int n) { return r && r->CrimpendEndCountAllowed(n); };
        QStringList items;
        if (crimp(0) || crimp(1)) items << QStringLiteral("None");
        if (crimp(1) || crimp(2)) {
            items << QStringLiteral("In");
            if (!c.Buffer_Compound()) items << QStringLiteral("Out");
        }
        Editor ed = listEditor("", items);
        ed.helpText = help("Select the type of ", " crimpend (press F4 to view the options)");
        return ed;
    };
    // Follows the same counts as the crimpend list, but for notches and without regard to the
    // compound state. A section that allows only 0 notched ends offers None alone.
    const auto notchEditor = [help](const SVEntry& c) {
        const SelvacSectionRecord* r = c.sectionRecord();
        const auto notch = [r](int n) { return r && r->NotchEndCountAllowed(n); };
        QStringList items;
        if (notch(0) || notch(1)) items << QStringLiteral("None");
        if (notch(1) || notch(2)) items << QStringLiteral("Standard") << QStringLiteral("Non-standard");
        Editor ed = listEditor("", items);
        ed.helpText = help("Select the type of ", " notch(s) (press F4 to view the options)");
        return ed;
    };
    // Returns a function that makes the editor, since a field asks for its editor each time. The
    // help is put in afterwards because it is assembled for the side at run time, while
    // smallNumber takes a literal.
    const auto small = [](QString text) {
        return [text](const SVEntry&) {
            Editor ed = smallNumber("");
            ed.helpText = text;
            return ed;
        };
    };
    // Turns a text back into its code when a row is read, with 0 for a text the vocabulary does
    // not know. The vocabulary is passed as a function, so it is fetched at the time of reading.
    const auto code = [](const GridCells::Vocabulary& (*texts)(), auto get, auto set) {
        return rowValue(
            get, set, [texts](const QString& t) { return qint16(texts().codeOr(t, 0)); }, true);
    };
    // A notch's depth or length: n is the notch.
    const auto notch = [&](qint16 field, const char* caption, const char* what, int n, bool length) {
        const QString top = n <= 2 ? QStringLiteral("top ") : QStringLiteral("bottom ");
        return SelField{
            field,
            numberColumn(caption),
            [n, length](const SVEntry&, const B& m) -> std::optional<QString> {
                return blankZero(length ? m.Notch_Length(n) : m.Notch_Depth(n));
            },
            small(QStringLiteral("Enter the ") + QString::fromUtf8(what) + QStringLiteral(" of the ") + top +
                  QString::fromUtf8(side) + QStringLiteral(" notch in mm")),
            [n, length](SVEntry& c, const QString& t, Row&) {
                if (length)
                    c.setBuffer_Notch_Length(n, number16(t));
                else
                    c.setBuffer_Notch_Depth(n, number16(t));
                // The result asks for the row to be refreshed, so a new notch length does so and a
                // new depth does not.
                return length;
            },
            [n, length](const SVEntry&, const B&, const QString& t, const EntryRowCells&) -> SelField::Write {
                // The text is turned into a number when the row is read, and the returned function
                // only writes that number. The write therefore no longer depends on the cell.
                const qint16 value = number16(t);
                return [n, length, value](EntryRowCommit<SVEntry, B>& r) {
                    B& m = r.bar;
                    r.write.put(
                        length ? m.Notch_Length(n) : m.Notch_Depth(n), value,
                        [&](qint16 x) { length ? m.setNotch_Length(n, x) : m.setNotch_Depth(n, x); }, true);
                };
            }};
    };
    std::vector<SelField> fields{
        {first, listColumn(left ? "Left Crimpend" : "Right Crimpend", "None[tttt]"),
         [e](const SVEntry&, const B& m) -> std::optional<QString> {
             return CrimpendTexts().textOrBlank((m.*e.forming)());
         },
         formingEditor,
         [e](SVEntry& c, const QString& t, Row&) {
             (c.*e.setBufferForming)(qint16(CrimpendTexts().codeOr(t, 0)));
             return true;
         },
         code(&CrimpendTexts, e.forming, e.setForming)},
        {qint16(first + 1), listColumn("Non-standard?", "Yes[tttt]"),
         [e](const SVEntry&, const B& m) -> std::optional<QString> {
             // An end without a crimpend shows blank here and in the depth, whatever the bar still
             // holds for them. isYes reads that blank as No.
             return (m.*e.forming)() == 0 ? QString() : yesNo((m.*e.ns)());
         },
         [help](const SVEntry&) {
             Editor ed = listEditor("", yesNoItems());
             ed.helpText =
                 help("Select whether the ", " crimpend is non-standard (press F4 to view the options)");
             return ed;
         },
         [e](SVEntry& c, const QString& t, Row&) {
             (c.*e.setBufferNs)(isYes(t));
             return true;
         },
         rowValue(e.ns, e.setNs, isYes, true)},
        {qint16(first + 2), numberColumn("Depth"),
         [e](const SVEntry&, const B& m) -> std::optional<QString> {
             return (m.*e.forming)() == 0 ? QString() : blankZero((m.*e.depth)());
         },
         small(help("Enter the length of the ", " crimpend in mm")),
         [e](SVEntry& c, const QString& t, Row&) {
             (c.*e.setBufferDepth)(number16(t));
             return false;
         },
         rowValue(e.depth, e.setDepth, number16, true)},
        {qint16(first + 3), listColumn(left ? "Left Notch Type" : "Right Notch Type", "Non-standard[tttt]"),
         [e](const SVEntry&, const B& m) -> std::optional<QString> {
             return NotchTypeTexts().textOrBlank((m.*e.notchType)());
         },
         notchEditor,
         [e](SVEntry& c, const QString& t, Row&) {
             (c.*e.setBufferNotchType)(qint16(NotchTypeTexts().codeOr(t, 0)));
             return true;
         },
         code(&NotchTypeTexts, e.notchType, e.setNotchType)},
        notch(qint16(first + 4), "Top Notch Depth", "depth", e.top, false),
        notch(qint16(first + 5), "Top Notch Length", "length", e.top, true),
        notch(qint16(first + 6), "Bottom Notch Depth", "depth", e.bottom, false),
        notch(qint16(first + 7), "Bottom Notch Length", "length", e.bottom, true),
    };
    // Each of the eight commits is wrapped so that EndCellCommitted learns what the end looked
    // like before the edit. The shape must be taken first, because the inner commit overwrites the
    // buffer it is read from. The inner refresh answer is passed on unchanged.
    for (SelField& f : fields) {
        f.commit = [left, commit = std::move(f.commit)](SVEntry& c, const QString& t, Row& row) {
            const EndShape before = c.endShape(left);
            const bool refresh = commit(c, t, row);
            c.EndCellCommitted(left, before);
            return refresh;
        };
    }
    return fields;
}

// The table is built once, on first use, and shared by all entries. Its lambdas therefore hold no
// entry and work only on the one passed to them; capturing one here would tie every window to the
// first.
const EntryFieldTable<SVEntry, clsSVSection>& SVEntry::SelFields() {
    static const EntryFieldTable<SVEntry, B> table = [] {
        const auto none = [](SVEntry&) {};
        // The standard layout's cells hide what the section does not show.
        const auto standard = [](auto text) {
            return [text](const SVEntry& c, const B& m) -> std::optional<QString> {
                return c.InHouse() ? QString() : text(m);
            };
        };
        std::vector<SelField> fields{
            markField(
                gfMark,
                [](SVEntry& c, const QString& text, Row&) {
                    // With SkipFieldClick held, markOrAssemblyChosen returns at once. Otherwise a
                    // mark typed in the grid that matches another bar could load that bar over the
                    // one being edited.
                    ScopedFlag quiet(c.SkipFieldClick);
                    c.setBuffer_Mark(text);
                    return false;
                },
                [](SVEntry& c, qint32, const QString& x) {
                    ScopedFlag quiet(c.SkipFieldClick);
                    c.setBuffer_Mark(x);
                }),
            {gfAssembly,
             {QStringLiteral("Assembly Mark"), EditorKind::List, Align::Left, QStringLiteral("WWWWWWW")},
             [](const SVEntry&, const B& m) -> std::optional<QString> { return m.assembly(); },
             [](const SVEntry& c) {
                 Editor e = listEditor("Enter or select an assembly mark or leave blank if not applicable",
                                       c.Buffer_Selvacs().AssemblyMarks(), false);
                 e.inputMask = QStringLiteral(">");
                 e.maxLength = 15;
                 return e;
             },
             [](SVEntry& c, const QString& text, Row& row) {
                 // Setting the assembly runs cboAssembly_Change, which may fetch the stored
                 // quantity or fall back to another section. Both results are copied into the row
                 // so that its cells agree with the buffer. The reference is left out in-house,
                 // where its cell is blank.
                 c.setBuffer_Assembly(text);
                 row.setText(c.GridColumn_FromField(gfAssemblyQty), blankZero(c.Buffer_AssemblyQty()));
                 if (!c.InHouse()) row.setText(c.GridColumn_FromField(gfSecRef), c.Buffer_SecRef());
                 return true;
             },
             [](const SVEntry&, const B&, const QString& text, const EntryRowCells&) -> SelField::Write {
                 // Sets the bar's assembly and the entry's own together, so that what the entry
                 // derives from its assembly fits the row being written.
                 return [text](EntryRowCommit<SVEntry, B>& r) {
                     r.write.put(
                         r.bar.assembly(), text,
                         [&](const QString& x) {
                             r.bar.setAssembly(x);
                             r.core.setBuffer_Assembly(x);
                         },
                         false);
                 };
             }},
            {gfAssemblyQty,
             {QStringLiteral("Assembly Qty"), EditorKind::Text, Align::Left, QStringLiteral("9999")},
             [](const SVEntry&, const B& m) -> std::optional<QString> { return blankZero(m.AssemblyQty()); },
             [](const SVEntry&) {
                 // The Details tab's Assembly Qty box: format "#", digits only.
                 return textEditor("Enter the quantity for this assembly mark", QStringLiteral("#"), false,
                                   QStringLiteral("####"), 0);
             },
             [](SVEntry& c, const QString& text, Row&) {
                 c.setBuffer_AssemblyQty(number16(text));
                 return false;
             },
             rowValue(&B::AssemblyQty, &B::setAssemblyQty, number16, false)},
            notesField(gfNotes_2, none),
            notesField(gfNotes_3, none),
            qtyField(gfQty, none),
            revCodeField(gfRevCode, none),
            {gfCompound, listColumn("Compound?", "Yes[tttt]"),
             standard([](const B& m) { return yesNo(m.Compound()); }),
             [](const SVEntry&) {
                 return listEditor(
                     "Select whether this section is a compound section (press F4 to view the options)",
                     yesNoItems());
             },
             [](SVEntry& c, const QString& text, Row& row) {
                 // The compound state affects other cells of the same row, so the commit is given
                 // the row as well as the value.
                 c.CompoundCellCommit(isYes(text), row);
                 return false;
             },
             rowValue(&B::Compound, &B::setCompound, isYes, true)},
            {gfSecRange,
             {QStringLiteral("Section Range"), EditorKind::List, Align::Centre, QStringLiteral("[tttt]"),
              GridCells::Sample::Widest,
              [](const QFontMetrics& fm) {
                  return SelvacCatalogues::sections().WidestRange(fm, true, true, false);
              }},
             standard([](const B& m) { return m.SecRange(); }),
             [](const SVEntry& c) {
                 const SelvacSectionList& list = SelvacCatalogues::sections();
                 QStringList items{list.DefaultRange()};
                 items << list.Ranges(true, c.AssemblyQtyRequired(), c.Buffer_Compound());
                 return listEditor(
                     "Select which range of sections to choose from (press F4 to view the options)", items);
             },
             [](SVEntry& c, const QString& text, Row& row) {
                 // The comma keeps both steps under the one condition: picking the range already
                 // in use must not rebuild the references or mark the bar as edited. After a real
                 // change the reference may have fallen to the first of the new range, so its cell
                 // is rewritten in either case.
                 if (c.Buffer_SecRange() != text) c.setBuffer_SecRange(text), c.cboArray_Click(0);
                 row.setText(c.GridColumn_FromField(gfSecRef), c.Buffer_SecRef());
                 return true;
             },
             rowValue(&B::SecRange, &B::setSecRange, cellText, false)},
            {gfSecRef,
             {QStringLiteral("Section Ref."), EditorKind::List, Align::Centre, QStringLiteral("[tttt]"),
              GridCells::Sample::Widest,
              [](const QFontMetrics& fm) {
                  return SelvacCatalogues::sections().WidestRef(fm, true, true, false, std::nullopt);
              }},
             standard([](const B& m) { return m.SecRef(); }),
             [](const SVEntry& c) {
                 // The references offered depend on the buffer's assembly, compound state and
                 // range at the time of editing, the same conditions rebuildSecRefs uses for the
                 // Details tab.
                 return listEditor(
                     "Select the section reference (press F4 to view the options)",
                     SelvacCatalogues::sections().SectionReferences(
                         true, c.AssemblyQtyRequired(), c.Buffer_Compound(), c.Buffer_SecRange()));
             },
             [](SVEntry& c, const QString& text, Row&) {
                 // A new reference goes through cboArray_Click(4), which clears the options the
                 // section does not allow and refreshes the holes. The unchanged one skips this,
                 // since sectionOptions(true) would mark the bar as edited.
                 if (c.Buffer_SecRef() != text) c.setBuffer_SecRef(text), c.cboArray_Click(4);
                 return true;
             },
             rowValue(&B::SecRef, &B::setSecRef, cellText, true)},
            revisedField(gfRevised)};
        // An unknown text is 0; the lengths run no change of their own.
        for (SelField& f : spanFields(false, [](SVEntry&, qint16) {}))
            fields.push_back(std::move(f));
        for (SelField& f : endFields(gfCrimpendLeft, true))
            fields.push_back(std::move(f));
        for (SelField& f : endFields(gfCrimpendRight, false))
            fields.push_back(std::move(f));
        // Adjusts the shared span fields to this kind of bar. It has to run after they have been
        // appended, as it finds them by their field number.
        for (SelField& f : fields) {
            switch (f.id) {
            case gfSpanType:
                // A compound bar is a single span.
                f.read = [](const SVEntry& c, const B& m, const QString& t,
                            const EntryRowCells& cells) -> SelField::Write {
                    // The standard layout takes the compound state from the row's own cell, which
                    // may have been edited along with the span type. In-house that cell is blank,
                    // so the bar's flag is used. With "Yes" in the cell a span text of code 2 is
                    // written as 0, with "No" as 2, and an unknown text gives 0.
                    const bool compound = c.InHouse() ? m.Compound() : isYes(cells(gfCompound));
                    const qint16 value = compound ? qint16(0) : qint16(SpanTypeTexts().code(t).value_or(0));
                    return [value](EntryRowCommit<SVEntry, B>& r) {
                        r.write.put(
                            r.bar.SpanType(), value, [&](qint16 x) { r.bar.setSpanType(x); }, true);
                    };
                };
                // The span type also needs the blank text for compound bars set below, on top of
                // its own reading.
                [[fallthrough]];
            case gfOverhang:
            case gfStayHoles:
            case gfSleeveHoles:
                // A compound bar is a single span without overhangs, stays or sleeves.
                f.text = [field = f.id](const SVEntry&, const B& m) -> std::optional<QString> {
                    return m.Compound() ? QString() : spanFieldText(m, field);
                };
                break;
            case gfDatum_1t2:
                f.column.caption = QStringLiteral("Span/Datum 1-2");
                break;
            case gfRestraints:
                f.column.sample = QStringLiteral("Tiled roof struts[tttt]");
                // Offers the same choices as the restraint list in sectionOptions. "None" is there
                // even without a section record, so the cell can still be emptied of a restraint.
                f.editor = [](const SVEntry& c) {
                    const SelvacSectionRecord* r = c.sectionRecord();
                    QStringList items{QStringLiteral("None")};
                    if (r && r->TubeRestraintsAllowed()) items << QStringLiteral("Tube restraints");
                    if (r && r->RoofStrutsAllowed()) items << QStringLiteral("Tiled roof struts");
                    return listEditor("Select the type of restraint (press F4 to view the options)", items);
                };
                // The restraint's effect on the rest of the row is left to RestraintsCellCommit,
                // which is given the row for that; no further refresh is asked for.
                f.commit = [](SVEntry& c, const QString& text, Row& row) {
                    c.RestraintsCellCommit(text, row);
                    return false;
                };
                break;
            default:
                break;
            }
        }
        return EntryFieldTable<SVEntry, B>(std::move(fields), gfColumnCount, inHouseLayout());
    }();
    return table;
}

// The in-house layout: the assembly and the mark, the notes, then every
// field from the span type on.
std::vector<qint16> SVEntry::inHouseLayout() {
    // The first five are listed by hand because their order differs from the standard one. A field
    // numbered from gfSpanType up to gfColumnCount joins this layout by itself, while one numbered
    // below gfSpanType must be added here to appear.
    std::vector<qint16> out{gfAssembly, gfAssemblyQty, gfMark, gfNotes_2, gfNotes_3};
    for (qint16 f = gfSpanType; f < gfColumnCount; ++f)
        out.push_back(f);
    return out;
}

// Only tells the user; it returns nothing and alters neither the row nor the buffer, so stopping
// the acceptance is up to the caller.
void SVEntry::RowValueRefused() const {
    Common().MsgBox(
        QStringLiteral("A value of this row is too large for its field, so the changes cannot be accepted"),
        vb::vbOKOnly + vb::vbCritical, QStringLiteral("Cannot Proceed"));
}
