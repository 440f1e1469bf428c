// Formed ends and notches of the Selvac entry core: what each value derives
// from the section (S100: standard notch depths 30, 31, 32, 33; formed-end
// notch lengths 100, 101, 102, 103; formed lengths 150 left, 160 right), the
// values a section forces, loading a mark and what the catalogues read back.
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "SVEntryWorld.h"

using namespace sventry;

// Puts the fixture's entry on section S100, so a test that works on it finds default depths and
// lengths to derive from. The table tests take an entry of their own per case and have to set the
// section again.
class SVEntryEnds : public World {
protected:
    void SetUp() override {
        World::SetUp();
        entry->setBuffer_SecRef(QStringLiteral("S100"));
    }
};

// Forms one end per case and compares all its values; the opposite end is compared with itself
// before the call, so a rule that spills over to it shows up.
TEST_F(SVEntryEnds, FormingAnEndDerivesWhatItLacks) {
    struct Case {
        const char* name;
        void (*before)(SVEntry&);
        bool left;
        qint16 forming;
        // In order: forming, non-standard flag, formed length, notch type, then depth and length
        // of the end's two notches. The left end owns notches 1 and 3, the right 2 and 4, so a
        // plain left end on S100 gives 30, 100, 32, 102 and a right one 31, 101, 33, 103.
        EndValues expected;
    };
    const Case cases[] = {
        {"plain end takes standard notches and the defaults",
         [](SVEntry&) {},
         true,
         1,
         {1, false, 150, 1, 30, 100, 32, 102}},
        {"right end takes its own corners", [](SVEntry&) {}, false, 2, {2, false, 160, 1, 31, 101, 33, 103}},
        {"other end non-standard: non-standard, copying its top depth",
         [](SVEntry& e) {
             // Type 2 on the right makes the left non-standard as well. Only the depth 40 crosses
             // over: the left's first length is the default 100, not 60, and its second notch
             // takes 32 and 102.
             e.setBuffer_NotchRight_Type(2);
             e.setBuffer_Notch_Depth(2, 40);
             e.setBuffer_Notch_Length(2, 60);
         },
         true,
         2,
         {2, true, 150, 2, 40, 100, 32, 102}},
        {"a standard end always takes the default formed length",
         [](SVEntry& e) { e.setBuffer_CrimpendLeft_Depth(220); },
         true,
         1,
         {1, false, 150, 1, 30, 100, 32, 102}},
        {"a non-standard end keeps its formed length",
         [](SVEntry& e) {
             e.setBuffer_NotchLeft_Type(2);
             e.setBuffer_CrimpendLeft_NS(true);
             e.setBuffer_CrimpendLeft_Depth(220);
         },
         true,
         1,
         {1, true, 220, 2, 30, 100, 32, 102}},
        {"standard notch depths follow the lengths kept",
         [](SVEntry& e) {
             // Length 70 is kept because it is already there, depth 45 is not: a type 1 notch goes
             // back to the section's 30. Notch 3 has no length yet and receives 32 and 102.
             e.setBuffer_NotchLeft_Type(1);
             e.setBuffer_Notch_Length(1, 70);
             e.setBuffer_Notch_Depth(1, 45);
         },
         true,
         1,
         {1, false, 150, 1, 30, 70, 32, 102}},
        {"forming 0 clears the end, plain-end notches included",
         [](SVEntry& e) {
             e.setBuffer_NotchLeft_Type(1);
             e.setBuffer_Notch_Length(1, 70);
             e.setBuffer_Notch_Length(3, 80);
         },
         true,
         0,
         {0, false, 0, 0, 0, 0, 0, 0}},
        {"forming 0 after forming",
         [](SVEntry& e) {
             // The right end starts out formed with its flag set, so the zeros show that flag,
             // formed length, notch type and notches all go with the forming.
             e.setBuffer_CrimpendRight(1);
             e.setBuffer_CrimpendRight_NS(true);
         },
         false,
         0,
         {0, false, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SVEntry& e = makeEntry(false);
        e.setBuffer_SecRef(QStringLiteral("S100"));
        c.before(e);
        // Taken after the case's own steps and before the forming, so what those steps put on the
        // other end, such as 40 and 60 on the right, counts as its starting point.
        const EndValues other = bufferEnd(e, !c.left);
        if (c.left)
            e.setBuffer_CrimpendLeft(c.forming);
        else
            e.setBuffer_CrimpendRight(c.forming);
        EXPECT_EQ(bufferEnd(e, c.left), c.expected);
        EXPECT_EQ(bufferEnd(e, !c.left), other) << "the other end is left alone";
    }
}

TEST_F(SVEntryEnds, NonStandardFlagNotchTypeAndLengths) {
    SVEntry& e = *entry;
    e.setBuffer_CrimpendLeft(1);
    e.setBuffer_CrimpendLeft_NS(true);
    EXPECT_EQ(bufferEnd(e, true), (EndValues{1, true, 150, 2, 30, 100, 32, 102}));

    // While non-standard, a notch's depth is the user's.
    e.setBuffer_Notch_Depth(1, 44);
    // A length of 0 would zero a standard notch's depth; here 44 must stay.
    e.setBuffer_Notch_Length(1, 0);
    EXPECT_EQ(e.Buffer_Notch_Depth(1), 44);

    // Back to standard: default formed length, standard type, depths from lengths.
    e.setBuffer_CrimpendLeft_Depth(250);
    // The entered 250 gives way to 150 and the typed depth 44 to 0, because notch 1 still has
    // length 0; notch 3 kept its length 102 and so has depth 32.
    e.setBuffer_CrimpendLeft_NS(false);
    EXPECT_EQ(bufferEnd(e, true), (EndValues{1, false, 150, 1, 0, 0, 32, 102}));
    e.setBuffer_Notch_Length(1, 90);
    EXPECT_EQ(e.Buffer_Notch_Depth(1), 30);

    e.setBuffer_NotchLeft_Type(0);
    EXPECT_EQ(bufferEnd(e, true), (EndValues{1, false, 150, 0, 0, 0, 0, 0}));

    // A notch type of -1 (none chosen) changes nothing else.
    e.setBuffer_Notch_Length(3, 60);
    e.setBuffer_Notch_Depth(3, 40);
    e.setBuffer_NotchLeft_Type(-1);
    EXPECT_EQ(e.Buffer_Notch_Depth(3), 40);
    EXPECT_EQ(e.Buffer_Notch_Length(3), 60);
}

// Each case sets only the left notch type, applies the section's options and reads both ends, so
// forced values can be told from kept ones: 2 becomes 0 on PLAIN and stays 2 on S100.
TEST_F(SVEntryEnds, SectionsForceWhatTheyLeaveNoChoiceAbout) {
    struct Case {
        const char* section;
        qint16 leftType; // set on the plain left end before
        bool crimpendsEnabled;
        // Forming -1 means no choice made, which differs from 0, a plain end.
        qint16 leftForming, leftTypeAfter, rightForming, rightTypeAfter;
    };
    const Case cases[] = {
        // Allows no count of formed or notched ends at all: nothing can be chosen.
        {"NONE", 0, false, -1, 1, -1, 1},
        // Both ends must be formed.
        {"FORMED", 0, true, 1, 1, 1, 1},
        // No formed end, both ends notched.
        {"NOTCHED", 0, true, 0, 1, 0, 1},
        // No notches.
        {"PLAIN", 2, true, 0, 0, 0, 0},
        // Everything allowed: nothing forced.
        {"S100", 2, true, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        SVEntry& e = makeEntry(false);
        e.setBuffer_SecRef(QString::fromLatin1(c.section));
        e.setBuffer_NotchLeft_Type(c.leftType);
        e.ApplySectionEndOptions();
        EXPECT_EQ(e.CrimpendsEnabled(), c.crimpendsEnabled);
        EXPECT_EQ(e.Buffer_CrimpendLeft(), c.leftForming);
        EXPECT_EQ(e.Buffer_NotchLeft_Type(), c.leftTypeAfter);
        EXPECT_EQ(e.Buffer_CrimpendRight(), c.rightForming);
        EXPECT_EQ(e.Buffer_NotchRight_Type(), c.rightTypeAfter);
    }
}

TEST_F(SVEntryEnds, StoredValuesWinWhenAMarkIsLoaded) {
    clsSVSection& bar = addBar(QStringLiteral("B12"));
    bar.setCrimpendLeft(2);
    bar.setCrimpendLeft_NS(true);
    bar.setCrimpendLeft_Depth(240);
    bar.setNotchLeft_Type(2);
    bar.setNotch_Depth_1(44);
    bar.setNotch_Length_1(120);
    // Forming would fill an empty notch 3 with 32 and 102. The loaded end must show 0 and 0 as
    // stored.
    bar.setNotch_Depth_3(0);
    bar.setNotch_Length_3(0);
    // A standard notch's depth is the section's, whatever was stored.
    bar.setCrimpendRight(1);
    bar.setCrimpendRight_Depth(160);
    bar.setNotchRight_Type(1);
    bar.setNotch_Depth_2(45);
    // Length 110 is kept while the stored depth 45 is shown as 31; notch 4 has length 0, so its
    // depth 45 is shown as 0.
    bar.setNotch_Length_2(110);
    bar.setNotch_Depth_4(45);
    bar.setNotch_Length_4(0);

    SVEntry& e = *entry;
    e.setBuffer_NotchRight_Type(2); // what the previous mark left behind plays no part
    e.setBuffer_Notch_Depth(4, 50);
    load(1);
    EXPECT_EQ(bufferEnd(e, true), (EndValues{2, true, 240, 2, 44, 120, 0, 0}));
    EXPECT_EQ(bufferEnd(e, false), (EndValues{1, false, 160, 1, 31, 110, 0, 0}));
    EXPECT_EQ(bars().Item(1).Notch_Depth_2(), 45) << "the project's bar is not touched";
}

// Flange and formed length depend on the position of the current hole, so the test adds one hole
// for each position from 0 to 10 and walks through them.
TEST_F(SVEntryEnds, CatalogueReadsTheBarAtTheCurrentHole) {
    SVEntry& e = *entry;
    e.setBuffer_CrimpendLeft(1);
    e.setBuffer_CrimpendRight(1);
    e.setBuffer_Datum_1t2(4000);
    e.setBuffer_Datum_ROH(500);
    // Position p ends up at index p + 1, since the holes are numbered from 1; the loop over the
    // cases relies on it.
    for (qint32 position = 0; position <= 10; ++position)
        e.Buffer_SVHoles().Add(clsSVHoles::NewHole{.Position = position});

    EXPECT_EQ(e.OverallSpan(), 4500);
    EXPECT_EQ(e.WebDepth(), 100);
    EXPECT_DOUBLE_EQ(e.Thickness(), 1.5);
    EXPECT_EQ(e.SectionLine(), QStringLiteral("Light"));
    EXPECT_EQ(e.WizardReference(), QStringLiteral("S100"));
    EXPECT_EQ(e.BarHoles().Count(), 11);
    // No current hole: the larger flange and formed length.
    EXPECT_EQ(e.FlangeDepth(), 50);
    EXPECT_EQ(e.CrimpendDepth(), 160);

    struct Case {
        qint32 position;
        qint32 flange, crimpend;
    };
    // Positions 1 and 2 are the left and right formed ends and give 150 and 160; elsewhere the
    // formed length is 0. The smaller flange of 45 belongs to positions 4, 6 and 8.
    const Case cases[] = {{0, 50, 0}, {1, 50, 150}, {2, 50, 160}, {3, 50, 0}, {4, 45, 0}, {5, 50, 0},
                          {6, 45, 0}, {7, 50, 0},   {8, 45, 0},   {9, 50, 0}, {10, 50, 0}};
    for (const Case& c : cases) {
        e.HoleGroups_GotoIndex(c.position + 1);
        ASSERT_EQ(e.Current_SVHole()->Position(), c.position);
        EXPECT_EQ(e.FlangeDepth(), c.flange) << c.position;
        EXPECT_EQ(e.CrimpendDepth(), c.crimpend) << c.position;
    }
    // With 11 holes, index 12 is past the end and leaves no current hole, so the larger value 160
    // is back.
    e.HoleGroups_GotoIndex(12);
    EXPECT_EQ(e.Current_SVHole(), nullptr);
    EXPECT_EQ(e.CrimpendDepth(), 160);

    e.setBuffer_CrimpendLeft(-1);
    EXPECT_FALSE(e.LeftCrimpendNone() || e.LeftCrimpendIn() || e.LeftCrimpendOut());
    EXPECT_TRUE(e.RightCrimpendIn());
}

// A blank section must read as zeros and empty text; a section can also belong to no named line,
// as Q4 does.
TEST_F(SVEntryEnds, BlankAndUnnamedLines) {
    SVEntry& e = *entry;
    e.setBuffer_SecRef(QString());
    EXPECT_EQ(e.WebDepth(), 0);
    EXPECT_EQ(e.FlangeDepth(), 0);
    EXPECT_EQ(e.Thickness(), 0.0);
    EXPECT_EQ(e.SectionLine(), QString());
    e.setBuffer_SecRef(QStringLiteral("Q4"));
    EXPECT_EQ(e.SectionLine(), QString());
    e.setBuffer_SecRef(QStringLiteral("T350"));
    EXPECT_EQ(e.SectionLine(), QStringLiteral("Traditional"));
}

TEST_F(SVEntryEnds, AssemblyQuantityRequired) {
    SVEntry& e = *entry;
    EXPECT_FALSE(e.AssemblyQtyRequired());
    e.setBuffer_Assembly(QStringLiteral("A1"));
    EXPECT_TRUE(e.AssemblyQtyRequired());
    // Blank again, so that the compound flag is the only reason left for requiring a quantity.
    e.setBuffer_Assembly(QString());
    // Compound sections are made for assemblies only.
    e.setBuffer_Compound(true);
    EXPECT_TRUE(e.AssemblyQtyRequired());
}
