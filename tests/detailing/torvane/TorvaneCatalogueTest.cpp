// The Torvane and eaves-beam sides of the catalogues: sections by range and by
// transfer reference, hole types by number, group, type and family, the Like
// patterns the lists are asked with, excluded depths compared whole, and
// damaged entries refused with the line they stand on.
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/LikePattern.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFont>

namespace {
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
    return QStringLiteral("(no error)");
}
} // namespace

TEST(LikePattern, MatchesAsTheOldOperatorDid) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"User hole (A)", "*)", true},
        {"Cleat Holes", "*)", false},
        {"", "*", true},
        {"Cleat Holes", "*", true},
        {"ab)", "a?)", true},
        {"a1", "a#", true},
        {"ab", "a#", false},
        {"abc", "*b*", true},
        {"abc", "*B*", false},
        {"x)y)", "*)", true},
        {"x)y", "*)", false},
        {"aXbXc", "a*b*c", true},
        // Character lists: a comma is one of the list's characters; "!" negates only in front.
        {"S2", "S[1,2,3]*", true},
        {"S4", "S[1,2,3]*", false},
        {"S,", "S[1,2,3]", true},
        {"TRA", "TR[!S,!H]*", true},
        {"TRS", "TR[!S,!H]*", false},
        {"TRH", "TR[!S,!H]*", false},
        {"TR ", "TR[!S,!H]*", true},
        {"SV4", "SV[2-6]", true},
        {"SV7", "SV[2-6]", false},
        {"a[b", "a[b", true},
        {"SWBP1", "S[W,X,Y][!B]*", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LikePattern::matches(c.text, c.pattern), c.matches) << c.text << " like " << c.pattern;
}

TEST(TorvaneSections, RangesReferencesAndRecords) {
    const TorvaneSectionList& list = TorvaneSectionList::of(testSections());
    EXPECT_EQ(list.DefaultRange(), "Zed");
    EXPECT_EQ(list.Ranges(true), (QStringList{"Zed", "Rail"})); // the default range heads the list
    EXPECT_TRUE(list.RangeExists(true, "Rail"));
    EXPECT_FALSE(list.RangeExists(true, "Other"));
    EXPECT_EQ(list.RefsInRange(true, "Zed"), (QStringList{"Z145/16", "Z175/16", "Z235/20"}));
    EXPECT_EQ(list.RefsInRange(false, "Zed").first(), "Z145/12");

    const TorvaneSectionRecord& r = list.Record("Z175/16");
    EXPECT_EQ(r.Family(), "Zed");
    EXPECT_EQ(r.Depth(), 175);
    EXPECT_DOUBLE_EQ(r.KgPerMetre(), 4.2);
    EXPECT_EQ(list.Record("Z235/20").Family(), "Zed"); // a section without a range is in the default one

    EXPECT_TRUE(list.Exists("C145/16"));
    EXPECT_FALSE(list.Exists("c145/16"));
    EXPECT_FALSE(list.Exists(""));
    EXPECT_THROW(list.Record(""), CatalogueError);
    EXPECT_THROW(list.Record("Z999/16"), CatalogueError);

    EXPECT_EQ(list.RefFromPartRef("Z17516    "), "Z175/16"); // the field comes with its blanks
    EXPECT_EQ(list.RefFromPartRef("Z175/16   "), "");        // never by putting the slashes back
    EXPECT_EQ(list.RefFromPartRef("          "), "");

    const QFontMetrics metrics{QFont()};
    EXPECT_TRUE(list.RefsInRange(false, "Zed").contains(list.WidestRef(metrics, false)) ||
                list.RefsInRange(false, "Rail").contains(list.WidestRef(metrics, false)));
    EXPECT_TRUE(list.Ranges(true).contains(list.WidestRange(metrics, true)));
}

TEST(TorvaneHoleTypes, NamesAndCountsByPatternAndFamily) {
    const TorvaneHoleTypeList& list = TorvaneHoleTypeList::of(testHoleTypes());
    EXPECT_EQ(list.Count(), 11);
    // Groups a user picks, each once, in catalogue order; a family-only group
    // shows for its family and when no family is given.
    const QStringList userGroups{"User hole (A)", "Pair (B)",     "Triple (C)", "Offset (D)",
                                 "Web (E)",       "Zed only (F)", "Quad (H)"};
    EXPECT_EQ(list.Names("*)", true), userGroups);
    EXPECT_EQ(list.Names("*)", true, TorvaneHoleTypeList::ParameterNotPassed), userGroups);
    EXPECT_EQ(list.Names("*)", true, QString("Zed")), userGroups);
    EXPECT_FALSE(list.Names("*)", true, QString("Rail")).contains("Zed only (F)"));
    EXPECT_EQ(list.DefaultTypeNumber(), 2); // the first group a user may pick
    EXPECT_TRUE(list.Names("*)", false).contains("Withdrawn (G)"));
    EXPECT_EQ(list.Names("*", true).first(), "Cleat Holes");
    EXPECT_EQ(list.Names("*", true).count("Cleat Holes"), 1);
    EXPECT_EQ(list.Count("*", false), 11);
    EXPECT_EQ(list.Count("*", true), 10);
    EXPECT_EQ(list.Count("Cleat Holes", true), 2);
    EXPECT_EQ(list.Count("*)", true, QString("Rail")), 6);
}

TEST(TorvaneHoleTypes, LookupsByNumberGroupAndType) {
    const TorvaneHoleTypeList& list = TorvaneHoleTypeList::of(testHoleTypes());
    EXPECT_EQ(list.FindGroupIndex("Cleat Holes"), 1);
    EXPECT_EQ(list.FindTypeIndex("Cleat Holes", "54 x 14mm slots"), 6);
    EXPECT_EQ(list.FindTypeIndex("Cleat Holes", "54 x 14mm slots", QString("Rail")), 6);
    EXPECT_EQ(list.FindTypeIndex("Cleat Holes", "none such"), -1);
    EXPECT_EQ(list.FindGroupIndex("Zed only (F)", QString("Rail")), -1);
    EXPECT_EQ(list.FindGroupIndex("Zed only (F)", QString("Zed")), 9);

    EXPECT_TRUE(list.Exists(QString("4")));
    for (const char* text : {"0", "", "04", " 4", "4.0", "x", "12"})
        EXPECT_FALSE(list.Exists(QString(text))) << text;
    EXPECT_THROW(list.Item(0), CatalogueError);

    const TorvaneHoleType& t = list.Item(8);
    EXPECT_EQ(t.GroupName(), "Web (E)");
    EXPECT_EQ(t.TypeNumber(), 8);
    EXPECT_FLOAT_EQ(t.LeftEndDistance(), 30);
    ASSERT_EQ(t.Holes().Count(), 2);
    EXPECT_FALSE(t.Holes().Item(1).Punches());
    EXPECT_EQ(t.Holes().Item(2).YCode(), "HM");
    EXPECT_EQ(t.Holes().Item(2).Shape(), "18");
    EXPECT_EQ(t.Holes().Item(2).XOffset(), 20);
    EXPECT_THROW(t.Holes().Item(3), CatalogueError);
}

TEST(TorvaneHoleTypes, ExcludedDepthsAreComparedWhole) {
    const TorvaneHoleType& t = TorvaneHoleTypeList::of(testHoleTypes()).Item(7);
    EXPECT_EQ(t.ExcludedDepths(), "175, 205");
    EXPECT_TRUE(t.ExcludesDepth(175));
    EXPECT_TRUE(t.ExcludesDepth(205));
    for (qint32 depth : {17, 75, 5, 20, 145, 0})
        EXPECT_FALSE(t.ExcludesDepth(depth)) << depth;
}

TEST(EavesBeamHoleTypes, ListGroupsAndIndices) {
    const EavesBeamHoleTypeList& list = EavesBeamHoleTypeList::of(testHoleTypes());
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.TypeList("Additional Hole", true),
              (QStringList{"14mm hole", "Pair of 14mm holes", "Three 18mm holes", "Blank hole"}));
    EXPECT_EQ(list.FindType("Pair of 14mm holes"), 1);
    EXPECT_EQ(list.DefaultIndex(), 0);
    EXPECT_EQ(list.FindType("none"), -1);
    EXPECT_EQ(list.FindGroup("Strut Holes"), 4);
    EXPECT_EQ(list.FindGroup("Cleat Holes"), 3);
    EXPECT_EQ(list.FindGroup("Other"), -1);
    EXPECT_EQ(list.Item(2).Index(), 2);
    EXPECT_EQ(list.Item(2).Holes().Count(), 3);
    EXPECT_FLOAT_EQ(list.Item(2).MinRightEnd(), 110);
    EXPECT_THROW(list.Item(6), CatalogueError);
    EXPECT_THROW(list.Item(-1), CatalogueError);
}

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
        EXPECT_TRUE(message.contains(c.sections ? "S.XML" : "H.XML")) << message.toStdString();
    }
}
