// The Selvac entry core's two grids: column maps, row texts, cell editors and
// which cells of a row may be edited, on bars of S100 (options, formed ends and
// notches allowed, compound partner S100x2) and T350 (none of them).
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "SVEntryWorld.h"

using namespace sventry;
using GridCells::Editor;
using GridCells::EditorKind;

namespace {
using Enables = std::vector<std::optional<bool>>;
// Enabled states have three values: true, false, and this one, which leaves the column's present
// state as it is. Comparing it with true or false fails, so a test can tell "not decided" from
// "disabled".
constexpr std::nullopt_t kept = std::nullopt;
} // namespace

// Works on the entry core without any window. Most tests load a mark, alter the buffer and read
// back what the core says about a row, so the answers must follow the buffer even where the
// project's bar still differs.
class SVEntryGridTables : public World {
protected:
    // Looks the entry up on each call, so it follows makeEntry when a test changes the layout.
    SVEntry& e() { return *entry; }
    // These are the holes of the loaded mark's buffer, so adding one does not touch the bar in the
    // project.
    clsSVHoles& holes() { return entry->Buffer_SVHoles(); }
    clsSVHole& addHole(const clsSVHoles::NewHole& h) { return holes().Add(h); }
    // The enabled state of a field's column on row entry, in the current layout.
    std::optional<bool> enabledOnEntry(qint16 field) {
        const qint16 c = e().GridColumn_FromField(field);
        // The states are indexed by column, not by field. A field the layout lacks maps to -1,
        // which becomes a huge index here and makes at() throw instead of reading a wrong column.
        return e().SelSections_Enables(true).at(size_t(c));
    }
};

TEST_F(SVEntryGridTables, ColumnMapsInBothLayouts) {
    struct Case {
        bool inHouse;
        qint16 field, column;
    };
    // The standard layout passes a field through unchanged. The in-house one lacks fields such as
    // 3 and 8, which give -1, and puts the notes fields 101 and 102 in columns 3 and 4. Six fields
    // out and two in shift the later ones by four: field 22 lands in 22 - 6 + 2 = 18. Fields 39
    // and -2 fall back to column 0.
    for (const Case& c : {Case{false, 22, 22},
                          {false, 38, 38},
                          {false, 101, 101},
                          {false, 5, 5},
                          {true, 0, 0},
                          {true, 1, 1},
                          {true, 2, 2},
                          {true, 3, -1},
                          {true, 8, -1},
                          {true, 9, 5},
                          {true, 22, 18},
                          {true, 37, 33},
                          {true, 38, 34},
                          {true, 39, 0},
                          {true, 101, 3},
                          {true, 102, 4},
                          {true, -2, 0}}) {
        makeEntry(c.inHouse);
        EXPECT_EQ(e().GridColumn_FromField(c.field), c.column) << c.inHouse << " field " << c.field;
    }
    // The reverse map is checked only for columns that stand for a field. In-house column 5 gives
    // 5 + 4 = 9, while columns 3 and 4 give the notes fields.
    for (const Case& c : {Case{false, 22, 22},
                          {false, 3, 3},
                          {true, 101, 3},
                          {true, 102, 4},
                          {true, 9, 5},
                          {true, 37, 33},
                          {true, 38, 34},
                          {true, 2, 2}}) {
        makeEntry(c.inHouse);
        EXPECT_EQ(e().Field_FromGridColumn(c.column), c.field) << c.inHouse << " column " << c.column;
    }
    makeEntry(false);
    EXPECT_EQ(e().SelSections_ColumnCount(), 38);
    EXPECT_EQ(e().SelSections_Columns().at(7).caption, "Rev.");
    makeEntry(true);
    const auto cols = e().SelSections_Columns();
    // 38 standard columns less six, plus the two notes, make 34, so the last index is 33.
    ASSERT_EQ(cols.size(), 34u);
    EXPECT_EQ(cols[3].caption, "Notes 2");
    EXPECT_EQ(cols[4].caption, "Notes 3");
    EXPECT_EQ(cols[5].caption, "Span Type");
    EXPECT_EQ(cols[33].caption, "Bottom Notch Length");
}

TEST_F(SVEntryGridTables, HoleRowTextsBlankZerosAndCodesWithoutText) {
    addBar("B1");
    load(1);
    // Zero is treated by kind of column: a code of 0 can have a text, as position 0 reads "Web",
    // while a measure of 0, here DimA, is left blank.
    addHole({.Position = 0,
             .Datum = 2,
             .LeftOrRight = 1,
             .Dimension = 1250,
             .HoleType = 2,
             .DimA = 0,
             .DimB = 40,
             .HQFCode = QString("14")});
    // A formed-end hole as the crimpend dialog makes it: datum 0.
    addHole({.Position = 1,
             .Datum = 0,
             .LeftOrRight = 0,
             .Dimension = 0,
             .HoleType = 8,
             .HQFCode = QString("18")});
    // Datum code 2 reads "1" because the datum list begins with LOH; the code counts places in
    // that list and is not the number shown.
    EXPECT_EQ(e().HoleGroups_RowTexts(1),
              (QStringList{"Web", "1", "+", "1250", "Hole pair offset", "", "40", "Round", "14 mm"}));
    // Datum 0 has no entry in the list and so shows blank, as does the zero distance. The side
    // code 0 still shows "-".
    EXPECT_EQ(e().HoleGroups_RowTexts(2),
              (QStringList{"Left crimpend", "", "-", "", "Tilled roof struts", "", "", "Round", "18 mm"}));
    EXPECT_EQ(e().HoleGroups_RowTexts(3), QStringList(9, QString())); // no such hole
}

TEST_F(SVEntryGridTables, ChainedDistancesShowTheGapToTheNearerHole) {
    addBar("B1");
    load(1);
    addHole({.Datum = 2, .LeftOrRight = 1, .Dimension = 500});
    addHole({.Datum = 2, .LeftOrRight = 1, .Dimension = 800});
    e().ChainedDimensionOptionButton_Click();
    // The second hole lies at 800 and the first at 500 from the same datum and side, so the
    // chained text is 800 - 500 = 300. Switching back gives 800 again, so the display mode does
    // not alter the stored distance.
    EXPECT_EQ(e().HoleGroups_RowTexts(2).at(SVEntry::hcDist), "300");
    e().AbsoluteDimensionOptionButton_Click();
    EXPECT_EQ(e().HoleGroups_RowTexts(2).at(SVEntry::hcDist), "800");
}

TEST_F(SVEntryGridTables, SelectedRowTexts) {
    clsSVSection& plain = addBar("B1", "A1");
    // A quantity of 0 is displayed as "0", unlike the assembly quantity and the measures, where
    // zero is blank.
    plain.setQty(0);
    plain.setRestraintPos(-1);
    plain.setCrimpendLeft(0);
    plain.setCrimpendLeft_NS(true); // not formed: no flag shown
    // The right end is formed, so its non-standard flag has a meaning and false is shown as "No";
    // the left end's flag stays blank even though it is set.
    plain.setCrimpendRight(1);
    plain.setCrimpendRight_NS(false);
    plain.setCrimpendRight_Depth(160);
    // Only the notch's type and first length are set, so its other measure in column 26 must come
    // out blank beside the 40 in column 27.
    plain.setNotchLeft_Type(1);
    plain.setNotch_Length_1(40);
    plain.setRevCode("B");
    plain.setRevised(QDateTime(QDate(2026, 3, 1), QTime(7, 5, 9)));
    // The texts are taken from the section passed in; no mark has been loaded into the buffer.
    const QStringList t = e().SelSections_RowTexts(plain);
    ASSERT_EQ(t.size(), 38);
    EXPECT_EQ(t[0], "A1");
    EXPECT_EQ(t[1], ""); // assembly quantity 0
    EXPECT_EQ(t[2], "B1");
    EXPECT_EQ(t[3], "0"); // Qty shows 0
    EXPECT_EQ(t[4], "No");
    EXPECT_EQ(t[6], "S100");
    EXPECT_EQ(t[7], "B");
    EXPECT_EQ(t[8], "01/03/26 07:05:09");
    EXPECT_EQ(t[9], "Single span");
    EXPECT_EQ(t[11], "");
    EXPECT_EQ(t[12], "4000");
    EXPECT_EQ(t[21], "");
    EXPECT_EQ(t[22], "None");
    EXPECT_EQ(t[23], "");
    EXPECT_EQ(t[25], "Standard");
    EXPECT_EQ(t[26], "");
    EXPECT_EQ(t[27], "40");
    EXPECT_EQ(t[30], "In");
    EXPECT_EQ(t[31], "No");
    EXPECT_EQ(t[32], "160");

    clsSVSection& compound = addBar("B2");
    compound.setCompound(true);
    compound.setCleatHoles(true);
    compound.setRestraints(1);
    // Position 0 is a real choice and reads "Mid span", which is why the mark above uses -1 for no
    // position.
    compound.setRestraintPos(0);
    const QStringList c = e().SelSections_RowTexts(compound);
    EXPECT_EQ(c[8], ""); // never revised
    // A compound mark shows nothing in these columns, among them the span type in 9, which reads
    // "Single span" on the plain mark above. Columns 16 and 18 keep their Yes or No.
    for (int col : {9, 10, 17, 19})
        EXPECT_EQ(c[col], "") << col;
    EXPECT_EQ(c[16], "Yes");
    EXPECT_EQ(c[18], "No");
    EXPECT_EQ(c[20], "Tube restraints");
    EXPECT_EQ(c[21], "Mid span");
    // 30 December 1899 is day zero of Visual Basic dates, so a value holding only a time of day
    // counts as never revised.
    EXPECT_EQ(SVEntry::RevisedText(QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1))), "");
}

TEST_F(SVEntryGridTables, InHouseRowsShowTheNotesInsteadOfQuantityAndRevision) {
    makeEntry(true);
    clsSVSection& m = addBar("B1");
    m.setNotes_2("first note");
    m.setNotes_3("second");
    const QStringList t = e().SelSections_RowTexts(m);
    ASSERT_EQ(t.size(), 34);
    EXPECT_EQ(t[3], "first note");
    EXPECT_EQ(t[4], "second");
    // From here on the texts sit four columns further left than in the standard row: the span type
    // moves from 9 to 5 and the length 4000 from 12 to 8.
    EXPECT_EQ(t[5], "Single span");
    EXPECT_EQ(t[8], "4000");
}

TEST_F(SVEntryGridTables, HoleEditorsFollowTheMarkAndTheHole) {
    addBar("B1");
    load(1);
    // Both ends are formed, which is what adds the two crimpend entries to the position list
    // below.
    e().setBuffer_CrimpendLeft(1);
    e().setBuffer_CrimpendRight(2);
    e().setBuffer_SpanType(1);
    e().setBuffer_Overhang(3);
    // One hole in a crimpend, one in a flange and one pair in the web, so that each help text that
    // depends on position or hole type is met.
    addHole({.Position = 1, .HoleType = 0});
    addHole({.Position = 3, .HoleType = 0});
    addHole({.Position = 0, .HoleType = 2, .HQFCode = QString("14")});

    EXPECT_EQ(e().HoleGroups_Editor(1, SVEntry::hcPosition, {}).items,
              (QStringList{"Web", "Left crimpend", "Right crimpend", "Top flange", "Bottom flange",
                           "Both flanges"}));
    // Overhang 3 brings both LOH and ROH into the list; the numbered datums between them depend on
    // the span type.
    EXPECT_EQ(e().HoleGroups_Editor(1, SVEntry::hcDatum, {}).items,
              (QStringList{"LOH", "1", "2", "3", "ROH"}));
    EXPECT_EQ(
        e().HoleGroups_Editor(1, SVEntry::hcLeftOrRight, {}).helpText,
        "Select whether to position this hole in the crimpend of bar 2 (-) or in the crimpend of bar 1 (+)");
    EXPECT_EQ(e().HoleGroups_Editor(1, SVEntry::hcDist, {}).helpText,
              "Enter this holes distance from the crimpend bend (backmark) in mm");
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcDist, {}).helpText,
              "Enter this holes distance from the selected datum, dimension in mm.  Max number of holes in "
              "the bar is 220");
    EXPECT_EQ(e().HoleGroups_Editor(1, SVEntry::hcDimA, {}).helpText,
              "Enter dim. A (the dim. from the top of the web to the hole) in mm");
    // Holes 1 and 3 differ in wording because hole 3 is a pair: its dimension A runs to the first
    // of two holes.
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcDimA, {}).helpText,
              "Enter dim. A (the dim. from the top of the web to the first hole) in mm");
    EXPECT_EQ(e().HoleGroups_Editor(2, SVEntry::hcDimA, {}).helpText,
              "Enter dimension A (the distance from the flange bend to the hole) in mm");
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcHoleType, {}).items,
              (QStringList{"Single hole", "C/L (Single hole)", "Hole pair offset", "Pair about C/L"}));
    const Editor dist = e().HoleGroups_Editor(3, SVEntry::hcDist, {});
    EXPECT_EQ(dist.kind, EditorKind::Text);
    EXPECT_EQ(dist.format, "#");
    // Matches the row texts, where a distance of 0 is blank too.
    EXPECT_TRUE(dist.formatZeroAsBlank);
    EXPECT_EQ(dist.inputMask, "#####");
    EXPECT_EQ(dist.maxLength, 0);
    EXPECT_TRUE(e().HoleGroups_Editor(3, SVEntry::hcShape, {}).items.contains("Round"));
    // The sizes offered depend on the shape text passed in, so an unknown shape gives an empty
    // list, not every size.
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcSize, "Round").items.mid(0, 2),
              (QStringList{"14 mm", "18 mm"}));
    EXPECT_TRUE(e().HoleGroups_Editor(3, SVEntry::hcSize, "No such shape").items.isEmpty());
    EXPECT_EQ(e().HoleGroups_Editor(4, SVEntry::hcPosition, {}).kind, EditorKind::None); // no such hole

    // The holes stay as they are and only the mark changes. The position list loses its crimpend
    // entries, since neither end is formed now, and names the flanges of each bar.
    e().setBuffer_Compound(true);
    e().setBuffer_CrimpendLeft(0);
    e().setBuffer_CrimpendRight(0);
    e().setBuffer_SpanType(-1);
    e().setBuffer_Overhang(2);
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcPosition, {}).items,
              (QStringList{"Web", "Bar 1 top flange", "Bar 1 btm flange", "Bar 2 top flange",
                           "Bar 2 btm flange", "All flanges"}));
    // With span type -1 the numbered datums are gone, and overhang 2 leaves the right-hand one
    // alone.
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcDatum, {}).items, QStringList{"ROH"});
    EXPECT_EQ(e().HoleGroups_Editor(3, SVEntry::hcHoleType, {}).items.last(), "Compounding bolts");
}

TEST_F(SVEntryGridTables, EverySelectedCellDescribesItsWholeEditor) {
    addBar("B1", "A1");
    bool updated = false;
    bars().UpdateAssemblyQty("A1", 6, updated);
    load(1);
    const Editor assembly = e().SelSections_Editor(1, SVEntry::gfAssembly);
    // New assembly marks may be typed, so this list accepts text outside its items and needs a
    // mask and a length of its own.
    EXPECT_FALSE(assembly.limitToList);
    EXPECT_EQ(assembly.inputMask, ">");
    EXPECT_EQ(assembly.maxLength, 15);
    EXPECT_EQ(assembly.items, QStringList{"A1"});
    const Editor mark = e().SelSections_Editor(1, SVEntry::gfMark);
    EXPECT_EQ(mark.disabledKeys.size(), 37);
    // 0x20AC is the euro sign, a key outside ASCII that must be refused as well.
    EXPECT_TRUE(mark.disabledKeys.contains(QChar(0x20AC)));
    EXPECT_EQ(mark.maxLength, 6);

    // What the Mark and Assembly Mark cells set stays with them: no other cell
    // refuses keys, and no other list takes their mask or length.
    for (qint16 c = 0; c < e().SelSections_ColumnCount(); ++c) {
        const Editor ed = e().SelSections_Editor(1, c);
        if (c != SVEntry::gfMark) {
            EXPECT_TRUE(ed.disabledKeys.isEmpty()) << c;
        }
        // The revision time is written when a row commits, so this is the one column where no
        // editor is expected.
        if (c == SVEntry::gfRevised) {
            EXPECT_EQ(ed.kind, EditorKind::None);
            continue;
        }
        EXPECT_NE(ed.kind, EditorKind::None) << c;
        EXPECT_FALSE(ed.helpText.isEmpty()) << c;
        if (ed.kind == EditorKind::List && c != SVEntry::gfAssembly) {
            EXPECT_TRUE(ed.limitToList) << c;
            EXPECT_TRUE(ed.inputMask.isEmpty()) << c;
            EXPECT_EQ(ed.maxLength, 0) << c;
        }
    }
    const Editor rev = e().SelSections_Editor(1, SVEntry::gfRevCode);
    Editor expectedRev;
    expectedRev.kind = EditorKind::Text;
    expectedRev.helpText = "Enter the revision reference (A-Z)";
    expectedRev.inputMask = ">";
    expectedRev.maxLength = 3;
    // Compared as a whole Editor, so a property set beyond the four above would show up here too.
    EXPECT_EQ(rev, expectedRev);
    EXPECT_EQ(e().SelSections_Editor(1, SVEntry::gfQty).format, "0");
    EXPECT_EQ(e().SelSections_Editor(1, SVEntry::gfSecRange).items.first(), "Main");
    EXPECT_EQ(e().SelSections_Editor(1, SVEntry::gfRestraints).items,
              (QStringList{"None", "Tube restraints", "Tiled roof struts"}));
    EXPECT_EQ(e().SelSections_Editor(1, SVEntry::gfCrimpendLeft).items, (QStringList{"None", "In", "Out"}));
    EXPECT_EQ(e().SelSections_Editor(1, SVEntry::gfNotchRight_Type).items,
              (QStringList{"None", "Standard", "Non-standard"}));
    EXPECT_EQ(e().SelSections_Editor(2, SVEntry::gfMark).kind, EditorKind::None); // no such mark

    // Only the buffer's section changes; the bar in the project keeps its own. The restraint list
    // must follow the buffer.
    e().setBuffer_SecRef("T350");
    EXPECT_EQ(e().SelSections_Editor(1, SVEntry::gfRestraints).items, QStringList{"None"});
}

TEST_F(SVEntryGridTables, HoleRowEnables) {
    addBar("B1");
    load(1);
    // Five holes, each hitting a different rule: a generated one, one in a crimpend, one in a
    // flange, and two in the web with hole types 9 and 3. The indexes used below count from 1 in
    // this order.
    addHole({.ID = QString("CH_1"), .Position = 0, .HoleType = 4});
    addHole({.Position = 1, .HoleType = 0});
    addHole({.Position = 4, .HoleType = 0});
    addHole({.Position = 0, .HoleType = 9});
    addHole({.Position = 0, .HoleType = 3});
    using R = SVEntry::HoleRowEnables;
    const R generated = e().HoleGroups_RowEnables(1);
    EXPECT_FALSE(generated.deleteHole);
    // Each column must be false, not merely left alone, or a cell enabled by the previous row
    // could stay open on a generated hole.
    for (const auto& c : generated.columns)
        EXPECT_EQ(c, false);

    struct Case {
        qint32 index;
        std::array<std::optional<bool>, 9> columns;
    };
    // Columns run position, datum, side, distance, hole type, A, B, shape, size. The crimpend hole
    // loses datum and side, the flange hole its hole type. Type 0 closes B, type 3 closes A but
    // opens B, and type 9 closes both along with shape and size.
    for (const Case& c : {Case{2, {true, false, false, true, true, true, false, true, true}},
                          Case{3, {true, true, true, true, false, true, false, true, true}},
                          Case{4, {true, true, true, true, true, false, false, false, false}},
                          Case{5, {true, true, true, true, true, false, true, true, true}}}) {
        const R r = e().HoleGroups_RowEnables(c.index);
        EXPECT_TRUE(r.deleteHole) << c.index;
        EXPECT_EQ(r.columns, c.columns) << c.index;
    }
    e().setBuffer_Compound(true);
    // In a compound mark the side tells which bar's crimpend holds the hole, so the column that
    // was closed for hole 2 opens.
    EXPECT_EQ(e().HoleGroups_RowEnables(2).columns[SVEntry::hcLeftOrRight], true);
    EXPECT_FALSE(e().HoleGroups_RowEnables(6).deleteHole); // the blank row
    // An empty array here means four undecided states. The call is static, so it cannot look at
    // the holes in this buffer.
    EXPECT_EQ(SVEntry::HoleGroupEnables(6), (std::array<std::optional<bool>, 4>{}));
}

TEST_F(SVEntryGridTables, SelectedRowEnablesFollowTheMarkAndItsSection) {
    addBar("B1");
    load(1);
    // A mark as first loaded: the lengths beyond the first span are closed because its span type
    // and overhang do not use them, while the first length is not decided at all.
    EXPECT_EQ(enabledOnEntry(SVEntry::gfQty), true);
    EXPECT_EQ(enabledOnEntry(SVEntry::gfCompound), true);
    EXPECT_EQ(enabledOnEntry(SVEntry::gfDatum_2t3), false);
    EXPECT_EQ(enabledOnEntry(SVEntry::gfDatum_LOH), false);
    EXPECT_EQ(enabledOnEntry(SVEntry::gfRestraintPos), false); // no restraint type
    EXPECT_EQ(enabledOnEntry(SVEntry::gfDatum_1t2), kept);

    // More spans and an overhang at both ends open the four other lengths.
    e().setBuffer_SpanType(2);
    e().setBuffer_Overhang(3);
    for (qint16 f : {SVEntry::gfDatum_LOH, SVEntry::gfDatum_2t3, SVEntry::gfDatum_3t4, SVEntry::gfDatum_ROH})
        EXPECT_EQ(enabledOnEntry(f), true) << f;
    // The refresh after a changed cell leaves the lengths and span alone.
    EXPECT_EQ(e().SelSections_Enables(false).at(SVEntry::gfDatum_LOH), kept);

    // The span type and overhang set above are still in the buffer, yet compound overrides them
    // and closes the very lengths they had just opened.
    e().setBuffer_Compound(true);
    for (qint16 f : {SVEntry::gfSpanType, SVEntry::gfOverhang, SVEntry::gfStayHoles, SVEntry::gfSleeveHoles,
                     SVEntry::gfDatum_LOH, SVEntry::gfDatum_2t3, SVEntry::gfDatum_3t4, SVEntry::gfDatum_ROH})
        EXPECT_EQ(enabledOnEntry(f), false) << f;

    // This section allows none of the options, so even the compound column closes, although the
    // buffer still says compound.
    e().setBuffer_SecRef("T350");
    for (qint16 f :
         {SVEntry::gfCompound, SVEntry::gfCleatHoles, SVEntry::gfRestraints, SVEntry::gfCrimpendLeft})
        EXPECT_EQ(enabledOnEntry(f), false) << f;
}

TEST_F(SVEntryGridTables, OneRuleForTheEndColumnsOnRowEntryAndAfterAChange) {
    addBar("B1");
    load(1);
    // forming, non-standard, notch type -> non-standard?, depth, notch type, top depth, top length, bottom
    // depth, bottom length
    struct Case {
        qint16 forming;
        bool ns;
        qint16 notch;
        std::array<bool, 7> enabled;
    };
    // Forming an end opens its non-standard flag and closes its notch type; the depth needs both
    // forming and the flag. The notch measures follow the notch type whether or not the end is
    // formed: type 1 opens the two lengths only, type 2 the depths as well, type 0 none.
    for (const Case& c : {Case{1, false, 0, {true, false, false, false, false, false, false}},
                          Case{1, true, 2, {true, true, false, true, true, true, true}},
                          Case{0, false, 0, {false, false, true, false, false, false, false}},
                          Case{0, false, 1, {false, false, true, false, true, false, true}},
                          Case{0, false, 2, {false, false, true, true, true, true, true}}}) {
        clsSVSection& b = e().Buffer_SVSection();
        b.setCrimpendLeft(c.forming);
        b.setCrimpendLeft_NS(c.ns);
        b.setNotchLeft_Type(c.notch);
        // Entering a row and refreshing after a change must give the same answer, or a cell's
        // state would depend on how the user got there.
        for (bool rowEntry : {true, false}) {
            const Enables en = e().SelSections_Enables(rowEntry);
            // The seven columns lie side by side from the non-standard flag on, so k serves as the
            // offset for both the column and the expected state.
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(en.at(size_t(SVEntry::gfCrimpendLeft_NS + k)), c.enabled[size_t(k)])
                    << c.forming << c.ns << c.notch << " column " << k << " entry " << rowEntry;
        }
    }
}

TEST_F(SVEntryGridTables, InHouseEnablesUseTheInHouseColumnsAndPassOverQtyAndCompound) {
    makeEntry(true);
    e().setOrderSecRef("S100");
    addBar("B1");
    load(1);
    const Enables en = e().SelSections_Enables(true);
    ASSERT_EQ(en.size(), 34u);
    // Index 3 is the quantity in the standard layout but a notes column here. A state written for
    // the quantity by its field number would wrongly land on the notes, so "kept" shows that it
    // was skipped.
    EXPECT_EQ(en[3], kept); // Notes 2
    EXPECT_EQ(en[4], kept);
    EXPECT_EQ(en[5], true);  // span type
    // Field 22, shifted by four as in the column map test.
    EXPECT_EQ(en[18], true); // left crimpend
}
