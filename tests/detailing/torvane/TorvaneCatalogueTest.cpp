// The Torvane sides of the catalogues: sections by range and by transfer
// reference, hole types by number, group, type and family, excluded depths
// compared whole, and damaged entries (of the eaves-beam side too) refused
// with the line they stand on; the shipped catalogues serve every range.
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QSet>

namespace {
// The file is parsed on the first call and kept in a function-local static, so the tests share one
// read-only catalogue, and the lists they hold by reference belong to an object that outlives
// them.
const Sections& testSections() {
    static const Sections s(testsupport::dataPath("torvane/TestSections.XML"));
    return s;
}
const HoleTypes& testHoleTypes() {
    static const HoleTypes h(testsupport::dataPath("torvane/TestHoleTypes.XML"));
    return h;
}

QString loadError(const char* sections, const char* holeTypes) {
    try {
        // Sections are tried first, so if both fragments were damaged only the sections message
        // would come back; callers pass one at a time.
        if (sections)
            Sections::fromXml(QByteArray("<Sections><SelvacSections defaultRange=\"M\"><Range name=\"M\"/>"
                                         "</SelvacSections>") +
                                  sections + "</Sections>",
                              "S.XML");
        if (holeTypes)
            HoleTypes::fromXml(QByteArray("<HoleTypes><SelvacHoleTypes/>") + holeTypes + "</HoleTypes>",
                               "H.XML");
    } catch (const CatalogueError& e) {
        return e.message();
    }
    // This text holds no file name and none of the expected phrases, so a damaged entry that loads
    // without complaint fails the test that asked.
    return QStringLiteral("(no error)");
}
} // namespace

TEST(TorvaneSections, RangesReferencesAndRecords) {
    const TorvaneSectionList& list = TorvaneSectionList::of(testSections());
    EXPECT_EQ(list.DefaultRange(), "Zed");
    EXPECT_EQ(list.Ranges(true), (QStringList{"Zed", "Rail"})); // the default range heads the list
    EXPECT_TRUE(list.RangeExists(true, "Rail"));
    EXPECT_FALSE(list.RangeExists(true, "Other"));
    // The first argument limits the answer to enabled sections: Z145/12 is missing here and heads
    // the list on the next line, where false is passed.
    EXPECT_EQ(list.RefsInRange(true, "Zed"), (QStringList{"Z145/16", "Z175/16", "Z235/20"}));
    EXPECT_EQ(list.RefsInRange(false, "Zed").first(), "Z145/12");

    const TorvaneSectionRecord& r = list.Record("Z175/16");
    EXPECT_EQ(r.Family(), "Zed");
    EXPECT_EQ(r.Depth(), 175);
    EXPECT_DOUBLE_EQ(r.KgPerMetre(), 4.2);
    EXPECT_EQ(list.Record("Z235/20").Family(), "Zed"); // a section without a range is in the default one

    EXPECT_TRUE(list.Exists("C145/16"));
    // References match by exact case. An unknown or empty reference gives false here, whereas
    // Record throws for it, so code that isn't sure of a reference asks Exists first.
    EXPECT_FALSE(list.Exists("c145/16"));
    EXPECT_FALSE(list.Exists(""));
    EXPECT_THROW(list.Record(""), CatalogueError);
    EXPECT_THROW(list.Record("Z999/16"), CatalogueError);

    // The reference is looked up by its part reference in the ten-character form of a transfer
    // record. Nothing is rebuilt from the text, so a field that already holds a slash, or is all
    // blanks, gives an empty string and no error.
    EXPECT_EQ(list.RefFromPartRef("Z17516    "), "Z175/16"); // the field comes with its blanks
    EXPECT_EQ(list.RefFromPartRef("Z175/16   "), "");        // never by putting the slashes back
    EXPECT_EQ(list.RefFromPartRef("          "), "");

    // Which reference is widest depends on the font of the machine running the test, so the checks
    // ask only that the answer is one the catalogue lists.
    const QFontMetrics metrics{QFont()};
    EXPECT_TRUE(list.RefsInRange(false, "Zed").contains(list.WidestRef(metrics, false)) ||
                list.RefsInRange(false, "Rail").contains(list.WidestRef(metrics, false)));
    EXPECT_TRUE(list.Ranges(true).contains(list.WidestRange(metrics, true)));
}

// Names gives distinct groups, while Count gives hole types. Both take a group pattern, a flag for
// enabled entries only and an optional family.
TEST(TorvaneHoleTypes, NamesAndCountsByPatternAndFamily) {
    const TorvaneHoleTypeList& list = TorvaneHoleTypeList::of(testHoleTypes());
    EXPECT_EQ(list.Count(), 11);
    // Groups a user picks, each once, in catalogue order; a family-only group
    // shows for its family and when no family is given.
    const QStringList userGroups{"User hole (A)", "Pair (B)",     "Triple (C)", "Offset (D)",
                                 "Web (E)",       "Zed only (F)", "Quad (H)"};
    // The pattern picks groups whose names end in a closing bracket, which is how the groups a
    // user may pick are told from those the program uses itself, such as Cleat Holes.
    EXPECT_EQ(list.Names("*)", true), userGroups);
    // Passing ParameterNotPassed must act just like leaving the family out.
    EXPECT_EQ(list.Names("*)", true, TorvaneHoleTypeList::ParameterNotPassed), userGroups);
    EXPECT_EQ(list.Names("*)", true, QString("Zed")), userGroups);
    EXPECT_FALSE(list.Names("*)", true, QString("Rail")).contains("Zed only (F)"));
    EXPECT_EQ(list.DefaultTypeNumber(), 2); // the first group a user may pick
    // Withdrawn (G) shows only when disabled entries are let in, and it is the one type between
    // the counts of 11 and 10 below.
    EXPECT_TRUE(list.Names("*)", false).contains("Withdrawn (G)"));
    EXPECT_EQ(list.Names("*", true).first(), "Cleat Holes");
    // Cleat Holes has two types, a round hole and a slot, but its name is listed once.
    EXPECT_EQ(list.Names("*", true).count("Cleat Holes"), 1);
    EXPECT_EQ(list.Count("*", false), 11);
    EXPECT_EQ(list.Count("*", true), 10);
    EXPECT_EQ(list.Count("Cleat Holes", true), 2);
    // Of the seven user groups, Zed only (F) is not offered to Rail, which leaves six.
    EXPECT_EQ(list.Count("*)", true, QString("Rail")), 6);
}

// The index returned by both Find calls is the hole type's number, counted from 1, with -1 for no
// match. A group answers with its first type, so Cleat Holes gives 1 although its slots are type
// 6.
TEST(TorvaneHoleTypes, LookupsByNumberGroupAndType) {
    const TorvaneHoleTypeList& list = TorvaneHoleTypeList::of(testHoleTypes());
    EXPECT_EQ(list.FindGroupIndex("Cleat Holes"), 1);
    EXPECT_EQ(list.FindTypeIndex("Cleat Holes", "54 x 14mm slots"), 6);
    EXPECT_EQ(list.FindTypeIndex("Cleat Holes", "54 x 14mm slots", QString("Rail")), 6);
    EXPECT_EQ(list.FindTypeIndex("Cleat Holes", "none such"), -1);
    // A family the group isn't meant for hides it altogether, even though the name exists.
    EXPECT_EQ(list.FindGroupIndex("Zed only (F)", QString("Rail")), -1);
    EXPECT_EQ(list.FindGroupIndex("Zed only (F)", QString("Zed")), 9);

    // Exists takes text and accepts a number only in its plain form and within 1 to 11. Texts such
    // as 04 or 4.0 are refused although they'd convert to 4, and 12 is one past the last type.
    EXPECT_TRUE(list.Exists(QString("4")));
    for (const char* text : {"0", "", "04", " 4", "4.0", "x", "12"})
        EXPECT_FALSE(list.Exists(QString(text))) << text;
    EXPECT_THROW(list.Item(0), CatalogueError);

    const TorvaneHoleType& t = list.Item(8);
    EXPECT_EQ(t.GroupName(), "Web (E)");
    EXPECT_EQ(t.TypeNumber(), 8);
    EXPECT_FLOAT_EQ(t.LeftEndDistance(), 30);
    ASSERT_EQ(t.Holes().Count(), 2);
    // A hole that isn't punched still takes up a place in the list, so the punched one is Item 2
    // and the count is 2. Code that draws or writes holes has to ask Punches first.
    EXPECT_FALSE(t.Holes().Item(1).Punches());
    EXPECT_EQ(t.Holes().Item(2).YCode(), "HM");
    // The shape is text, not a diameter, since slots and round holes share the field.
    EXPECT_EQ(t.Holes().Item(2).Shape(), "18");
    EXPECT_EQ(t.Holes().Item(2).XOffset(), 20);
    EXPECT_THROW(t.Holes().Item(3), CatalogueError);
}

TEST(TorvaneHoleTypes, ExcludedDepthsAreComparedWhole) {
    const TorvaneHoleType& t = TorvaneHoleTypeList::of(testHoleTypes()).Item(7);
    EXPECT_EQ(t.ExcludedDepths(), "175, 205");
    EXPECT_TRUE(t.ExcludesDepth(175));
    EXPECT_TRUE(t.ExcludesDepth(205));
    // 17, 75, 5 and 20 are all pieces of the text 175, 205 and would be found by a plain text
    // search. 145 is a real section depth that simply isn't listed, and 0 is the depth of a bar
    // whose section is unknown.
    for (qint32 depth : {17, 75, 5, 20, 145, 0})
        EXPECT_FALSE(t.ExcludesDepth(depth)) << depth;
}

// A catalogue that lacks the Torvane or eaves-beam element still loads, and of() hands back an
// empty list, so callers need no separate test for a missing side.
TEST(TorvaneCatalogues, FilesWithoutTheirSidesHaveNone) {
    const auto sections = Sections::fromXml(
        "<Sections><SelvacSections defaultRange=\"M\"><Range name=\"M\"/></SelvacSections></Sections>",
        "S.XML");
    EXPECT_EQ(TorvaneSectionList::of(*sections).Count(), 0);
    EXPECT_FALSE(TorvaneSectionList::of(*sections).Exists("Z145/16"));
    const auto holeTypes = HoleTypes::fromXml("<HoleTypes><SelvacHoleTypes/></HoleTypes>", "H.XML");
    EXPECT_EQ(TorvaneHoleTypeList::of(*holeTypes).Count(), 0);
    EXPECT_EQ(EavesBeamHoleTypeList::of(*holeTypes).Count(), 0);
}

TEST(TorvaneCatalogues, DamagedEntriesAreRefusedWithTheirLine) {
    const struct {
        const char* sections;
        const char* holeTypes;
        // Only a part of the message is compared, so its wording may change around this phrase.
        const char* expected;
    } cases[] = {
        {"<TorvaneSections defaultRange=\"X\"><Range name=\"Y\"/></TorvaneSections>", nullptr,
         "is not a listed range"},
        {"<TorvaneSections defaultRange=\"Y\"><Range name=\"Y\"/>\n<Section reference=\"A\" "
         "partReference=\"ABCDEFGHIJK\" depth=\"145\"/></TorvaneSections>",
         nullptr, "line 2"},
        {"<TorvaneSections defaultRange=\"Y\"><Range name=\"Y\"/><Section reference=\"A\" "
         "partReference=\"A\" "
         "depth=\"145\"/><Section reference=\"B\" partReference=\"A\" depth=\"145\"/></TorvaneSections>",
         nullptr, "used twice"},
        {nullptr,
         "<TorvaneHoleTypes><HoleType number=\"1\" group=\"G\" type=\"T\"><Hole y=\"H\" shape=\"14\"/>"
         "</HoleType></TorvaneHoleTypes>",
         "two-character y code"},
        {nullptr,
         "<TorvaneHoleTypes><HoleType number=\"1\" group=\"G\" type=\"T\"><Hole y=\"HT\" "
         "shape=\"14\"/></HoleType>"
         "<HoleType number=\"1\" group=\"G\" type=\"U\"><Hole y=\"HT\" "
         "shape=\"14\"/></HoleType></TorvaneHoleTypes>",
         "used twice"},
        {nullptr,
         "<TorvaneHoleTypes><HoleType number=\"2\" group=\"G\" type=\"T\" excludedDepths=\"145;175\">"
         "<Hole y=\"HT\" shape=\"14\"/></HoleType></TorvaneHoleTypes>",
         "not a whole number"},
        {nullptr, "<TorvaneHoleTypes><HoleType number=\"2\" group=\"G\" type=\"T\"/></TorvaneHoleTypes>",
         "has no punched hole"},
        {nullptr,
         "<EavesBeamHoleTypes><HoleType index=\"1\" group=\"G\" type=\"T\"><Hole y=\"WB\" shape=\"14\"/>"
         "</HoleType></EavesBeamHoleTypes>",
         "expected index 0"},
    };
    for (const auto& c : cases) {
        const QString message = loadError(c.sections, c.holeTypes);
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.expected))) << message.toStdString();
        // The message must also name the file, which is the second argument given to fromXml in
        // loadError.
        EXPECT_TRUE(message.contains(c.sections ? "S.XML" : "H.XML")) << message.toStdString();
    }
}

namespace {
// The path is fixed at compile time from the source folder, so these tests read the resource files
// themselves and not the small test catalogues.
QString shipped(const char* name) {
    return QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/") + name;
}

// A type's punched holes as one comparable text.
QString patternOf(const PunchedHoleList& holes) {
    QStringList parts;
    // Unpunched entries are left out, and the rest give line, shape and offset run together. A
    // type with one unpunched hole and an HM hole of shape 18 at 20 becomes HM1820. The order of
    // the holes counts, so the same holes listed in another order give a different text.
    for (const PunchedHole& h : holes)
        if (h.Punches()) parts << h.YCode() + h.Shape() + QString::number(h.XOffset());
    return parts.join(QLatin1Char(' '));
}
} // namespace

TEST(ShippedCatalogues, TorvaneSectionsAndHoleTypesServeEveryRange) {
    const Sections sections(shipped("Sections.XML"));
    const HoleTypes holeTypes(shipped("HoleTypes.XML"));
    const TorvaneSectionList& list = TorvaneSectionList::of(sections);
    const TorvaneHoleTypeList& types = TorvaneHoleTypeList::of(holeTypes);
    // This stops the test at once, because a default range with no enabled section would leave a
    // new bar nothing to start from.
    ASSERT_FALSE(list.RefsInRange(true, list.DefaultRange()).isEmpty());
    for (qint32 depth : {145, 175, 205, 235, 265, 300, 350}) {
        bool found = false;
        for (const TorvaneSectionRecord& r : list)
            found = found || r.Depth() == depth;
        EXPECT_TRUE(found) << depth;
    }
    for (const TorvaneSectionRecord& r : list) {
        // The way out and back must agree for each section: the part reference written to a
        // transfer record has to lead to the same section on import, so no two sections may share
        // one.
        EXPECT_EQ(list.RefFromPartRef(r.PartReference()), r.Reference());
        // A missing weight would go unnoticed in use, as the bar would merely weigh nothing in the
        // totals.
        EXPECT_GT(r.KgPerMetre(), 0.0);
    }

    // What the hole generators look up, for every range.
    const std::pair<const char*, const char*> standard[] = {
        {"Cleat Holes", "14mm dia. holes"},
        {"Cleat Holes", "54 x 14mm slots"},
        {"Stay Holes", "14mm dia. holes"},
        {"Stay Holes", "54 x 14mm slots"},
        {"Sleeve Holes", "14mm dia. holes"},
        {"Sleeve Holes", "54 x 14mm slots"},
        {"Purlin Tube Restraint Holes", "28 x 14mm slots"},
        {"Purlin Tube Restraint Holes", "14 x 28mm slots"}};
    for (const QString& range : list.Ranges(true)) {
        // Adds the range to any failure inside the loop, where the same lookups are repeated for
        // one range after another.
        SCOPED_TRACE(range.toStdString());
        for (const auto& [group, type] : standard)
            EXPECT_NE(types.FindTypeIndex(group, type, range), -1) << group << " / " << type;
        EXPECT_NE(types.FindGroupIndex("Rail Tube Restraint Holes", range), -1);
        EXPECT_NE(types.FindGroupIndex("Purlin Tube Restraint Holes", range), -1);
        EXPECT_FALSE(types.Names("*)", true, range).isEmpty());
    }
    // Checked for the default range alone; the other ranges need not have this group.
    EXPECT_NE(types.FindGroupIndex("Tilled Roof Struts", list.DefaultRange()), -1);

    // Every pattern the program writes comes back through a group a user picks.
    QSet<QString> userPatterns;
    for (const TorvaneHoleType& t : types)
        if (t.GroupName().endsWith(QLatin1Char(')'))) userPatterns.insert(patternOf(t.Holes()));
    // A second pass is needed because a type the program uses may stand in the catalogue before
    // the user group with the same pattern.
    for (const TorvaneHoleType& t : types)
        EXPECT_TRUE(userPatterns.contains(patternOf(t.Holes()))) << t.TypeNumber();

    const EavesBeamHoleTypeList& eaves = EavesBeamHoleTypeList::of(holeTypes);
    // The eaves-beam side keeps its own list with its own lookups, where -1 again means that the
    // group is absent.
    EXPECT_FALSE(eaves.TypeList("Additional Hole", true).isEmpty());
    EXPECT_NE(eaves.FindGroup("Cleat Holes"), -1);
    EXPECT_NE(eaves.FindGroup("Strut Holes"), -1);
}
