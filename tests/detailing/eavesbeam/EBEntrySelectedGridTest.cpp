// The eaves-beam Selected grid's editors in both layouts, and a row whose
// cell holds a number its field cannot take.
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/project/OpenProject.h"
#include "EBEntrySession.h"
#include "platform/vb/VbDate.h"

using namespace ebentry;

namespace {

// Flattens the grid's optional cell texts into a plain list. An absent cell becomes an empty
// string instead of being dropped, so every text keeps its place and a row can still be indexed by
// field number.
QStringList rowTexts(const std::vector<std::optional<QString>>& cells) {
    QStringList out;
    for (const auto& c : cells)
        out << c.value_or(QString());
    return out;
}

class EBEntrySelectedGrid : public Session {};

} // namespace

// Builds the entry once per layout, turns each field into its column, and compares the editor the
// grid gives for that column with the table. A field the layout does not show is checked for its
// column number alone.
TEST_F(EBEntrySelectedGrid, EveryColumnDescribesItsWholeEditorInBothLayouts) {
    using GridCells::EditorKind;
    struct Want {
        qint16 field;
        EditorKind kind;
        const char* help;
        const char* format;
        bool zeroBlank;
        const char* mask;
        int maxLength;
        QStringList items;
    };
    const QStringList yesNo{"Yes", "No"};
    // Kind, help text and items are compared for every shown field. Format, zero blanking, mask,
    // length and refused keys are compared for Text editors only, so those values in the List and
    // None rows are mere fillers.
    const Want wants[] = {
        {EBEntry::gfMark, EditorKind::Text, "Enter the bar mark", "", true, ">", 6, {}},
        {EBEntry::gfQty, EditorKind::Text, "Enter the total number of bars", "0", false, "###0", 0, {}},
        {EBEntry::gfRevCode, EditorKind::Text, "Enter the revision reference (A-Z)", "", true, ">", 3, {}},
        {EBEntry::gfRevised, EditorKind::None, "", "", true, "", 0, {}},
        {EBEntry::gfSecRef,
         EditorKind::List,
         "Select the section reference (press F4 to view the options)",
         "",
         true,
         "",
         0,
         {"E185/140", "E215/170", "E265/150", "E265/200"}},
        {EBEntry::gfFlangeAngle,
         EditorKind::List,
         "Select the flange angle in degrees from the horizontal (press F4 to view the options)",
         "",
         true,
         "",
         0,
         {"+30", "+27", "+24", "+21", "+18", "+15", "+12", "+09", "+06", "+03", "+00", "-03", "-06", "-09"}},
        {EBEntry::gfSpan, EditorKind::Text, "Enter the span in mm", "#", true, "#####", 0, {}},
        {EBEntry::gfCleatHoles, EditorKind::List,
         "Select whether to detail cleat holes on this section (press F4 to view the options)", "", true, "",
         0, yesNo},
        {EBEntry::gfStrutHoles, EditorKind::List,
         "Select whether to detail strut holes on this section (press F4 to view the options)", "", true, "",
         0, yesNo},
        {EBEntry::gfStrutPos,
         EditorKind::List,
         "Select the strut position (press F4 to view the options)",
         "",
         true,
         "",
         0,
         {"Mid span", "1/3 pts", "1/4 pts"}},
        {EBEntry::gfNotes_2, EditorKind::Text, "Enter any notes 2", "", true, "", 60, {}},
        {EBEntry::gfNotes_3, EditorKind::Text, "Enter any notes 3", "", true, "", 60, {}},
    };
    for (bool inHouse : {false, true}) {
        makeEntry(inHouse);
        for (const Want& w : wants) {
            const qint16 column = e().GridColumn_FromField(w.field);
            // The in-house layout leaves out the run of fields from gfRevCode to gfFlangeAngle.
            // The other layout shows the fields numbered below gfColumnCount. The range test
            // relies on the order of the field constants, so reordering them changes what is
            // expected here.
            const bool shown = inHouse ? !(w.field >= EBEntry::gfRevCode && w.field <= EBEntry::gfFlangeAngle)
                                       : w.field < EBEntry::gfColumnCount;
            if (!shown) {
                // Outside the order layout a field's column is its number, notes or not.
                EXPECT_EQ(column, inHouse ? -1 : w.field) << w.field;
                continue;
            }
            // The editor is asked for by column, not by field. The two differ in the in-house
            // layout, where fields are left out.
            const GridCells::Editor ed = e().SelSections_Editor(column);
            SCOPED_TRACE(QStringLiteral("field %1, in-house %2").arg(w.field).arg(inHouse).toStdString());
            EXPECT_EQ(ed.kind, w.kind);
            EXPECT_EQ(ed.helpText, QString::fromUtf8(w.help));
            EXPECT_EQ(ed.items, w.items);
            if (ed.kind == EditorKind::List) {
                // Text typed into the list need not be one of its entries.
                EXPECT_FALSE(ed.limitToList);
                continue;
            }
            if (ed.kind != EditorKind::Text) continue;
            EXPECT_EQ(ed.format, QString::fromUtf8(w.format));
            EXPECT_EQ(ed.formatZeroAsBlank, w.zeroBlank);
            EXPECT_EQ(ed.inputMask, QString::fromUtf8(w.mask));
            EXPECT_EQ(ed.maxLength, w.maxLength);
            // The size counts single refused characters: the mark refuses 37 of them, every other
            // Text field none.
            EXPECT_EQ(ed.disabledKeys.size(), w.field == EBEntry::gfMark ? 37 : 0);
        }
    }
    // The mark refuses what the Details mark refuses.
    const QString keys = e().SelSections_Editor(0).disabledKeys;
    // A sample of 16 of the 37 refused characters; the size check above covers the rest by number
    // only.
    for (const char* c : {"`", "!", "\"", "*", "_", ";", "'", "@", "#", "\\", "|", ",", "<", ".", ">", "?"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(c))) << c;
    // Letters, digits, hyphen, slash and space must stay typeable in a mark.
    for (const char* c : {"A", "1", "-", "/", " "})
        EXPECT_FALSE(keys.contains(QString::fromUtf8(c))) << c;
}

// One bad cell refuses the whole row, so the good span typed beside it must not reach the beam
// either. Once the bad cell is corrected, the same row is written in full.
TEST_F(EBEntrySelectedGrid, ARowWithANumberItsFieldCannotHoldIsRefusedAndTheBeamKept) {
    addBeam("E1");
    open(2);
    // The row is made current, filled from the beam's own texts and then entered, as a user would
    // reach it, before any cell is committed.
    e().setSelSections_CurrentIndex(1);
    MemoryRow row(rowTexts(e().SelSections_RowTexts(beams().Item(1))));
    e().SelSections_RowEntered(1, row);
    row.texts[EBEntry::gfSpan] = "4000";
    // The cell commit takes the new text first and the text it replaces second, here 4000 over
    // 6000.
    e().SelSections_CellCommit(1, EBEntry::gfSpan, "4000", "6000", row);
    // Its cell commit was refused, but the angle cell holds what was typed.
    row.texts[EBEntry::gfFlangeAngle] = "40000";
    // The angle is a 16-bit number with a maximum of 32767, so 40000 does not fit.
    EXPECT_EQ(e().SelSections_RowCommit(1, true, false, row), EBEntry::RowCommit::Refused);
    EXPECT_EQ(shown(), QStringList{"Cannot Proceed | Invalid Entry!\r" +
                                   line("A value of this row is too large for its field, so the changes "
                                        "cannot be accepted")});
    // Held by reference, so the checks after the second commit read the same stored beam again.
    const clsEBSection& b = beams().Item(1);
    EXPECT_EQ(b.Span(), 6000);
    EXPECT_EQ(b.FlangeAngle(), -6);
    // A refused row leaves no trace: no revision date on the beam and no unsaved change in the
    // project.
    EXPECT_TRUE(vb::isZeroDay(b.revised()));
    EXPECT_FALSE(OpenProject::Dirty());

    // Only the angle is corrected. The row still holds the span of 4000 from before, so this
    // commit writes both values.
    row.texts[EBEntry::gfFlangeAngle] = "+03";
    EXPECT_EQ(e().SelSections_RowCommit(1, true, false, row), EBEntry::RowCommit::Written);
    EXPECT_EQ(b.Span(), 4000);
    EXPECT_EQ(b.FlangeAngle(), 3);
}

// Typed into the angle's list editor, a number the field cannot hold is left
// like any other cell: the beam in hand takes no angle from it, and the row is
// refused when left, as above; nothing fails on the way.
TEST_F(EBEntrySelectedGrid, AnAngleCellTooLargeForItsFieldIsLeftWithoutFailing) {
    addBeam("E1");
    open(2);
    e().setSelSections_CurrentIndex(1);
    MemoryRow row(rowTexts(e().SelSections_RowTexts(beams().Item(1))));
    e().SelSections_RowEntered(1, row);
    // 40000 lies above the 16-bit range, -99999 below it, and 1e9 is a large number in exponent
    // form.
    for (const char* typed : {"40000", "-99999", "1e9"}) {
        SCOPED_TRACE(typed);
        row.texts[EBEntry::gfFlangeAngle] = QString::fromLatin1(typed);
        EXPECT_NO_THROW(
            e().SelSections_CellCommit(1, EBEntry::gfFlangeAngle, QString::fromLatin1(typed), "-06", row));
        // The buffer's angle reads 0, neither a cut-down form of the typed number nor the stored
        // beam's -6.
        EXPECT_EQ(e().Buffer_FlangeAngle(), 0);
        // Leaving the cell shows no prompt; the refusal comes from the row commit below.
        EXPECT_EQ(shown(), QStringList{});
    }
    // The row still holds 1e9, the last text typed, so that is the value refused here.
    EXPECT_EQ(e().SelSections_RowCommit(1, true, false, row), EBEntry::RowCommit::Refused);
    EXPECT_EQ(beams().Item(1).FlangeAngle(), -6);
}
