// How the Torvane entry core rebuilds its standard hole groups: the load
// guard, failed look-ups, the reruns with one preview, and the log lines.
#include "detailing/torvane/TVHoleRefresh.h"

#include "detailing/torvane/clsTVHoles.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// An entry core reduced to what the refresh asks of it; it records what was
// done to it in order.
class FakeCore : public TVHoleRefreshOwner {
public:
    TVHoleOptions HoleOptions() const override { return options; }
    clsTVHoles& Buffer_TVHoles() override { return holes; }
    // The pointer is the last hole the group made, or null when the group ended up empty, which is
    // logged as a bare "changed".
    void HoleGroupChanged(const TVGeneratedHole* last) override {
        events << (last ? "changed " + last->ID : QStringLiteral("changed"));
    }
    void HoleGroupsGrid_Fill() override { events << "fill"; }
    // The preview is requested even while it is suppressed, and the log shows the state of the
    // flag at that moment. Tests can so count the requests and see which one would really draw.
    void sDisplayPreview() override { events << (SkipPreview ? "preview skipped" : "preview"); }
    void TraceLine(const QString& text) override { events << text; }

    QStringList ids() const {
        QStringList out;
        for (const auto& h : holes)
            out << h.ID();
        return out;
    }

    TVHoleOptions options;
    clsTVHoles holes;
    QStringList events;
    bool SkipHoleRefresh = false;
    bool SkipPreview = false;
    // Works on the two flags above, not on copies: tests set SkipHoleRefresh later and it takes
    // effect, and reruns change SkipPreview. It is declared after them so that they are
    // initialised first.
    TVHoleRefresh refresh{*this, SkipHoleRefresh, SkipPreview};
};

class TVHoleRefreshTest : public ::testing::Test {
protected:
    // The refresh finds its catalogues through the global Catalogues, so they are installed before
    // each test and cleared after it. The options describe a single span without overhang, sleeves
    // or restraints, and the hole of 900 becomes H0, the row no refresh may touch.
    void SetUp() override {
        Catalogues::setSections(
            std::make_shared<Sections>(testsupport::dataPath("torvane/GeneratorSections.XML")));
        Catalogues::setHoleTypes(
            std::make_shared<HoleTypes>(testsupport::dataPath("torvane/GeneratorHoleTypes.XML")));
        core.options.SecRef = "Z145/16";
        core.options.SpanType = 0;
        core.options.Overhang = 0;
        core.options.SleeveHoles = 0;
        core.options.Restraints = 0;
        core.holes.Add(clsTVHoles::NewHole{.Dimension = 900});
    }
    void TearDown() override { Catalogues::clear(); }

    FakeCore core;
};

} // namespace

// The order matters: the rows are replaced first, then the core hears of the last hole, and the
// grid and preview follow, so both show the new list.
TEST_F(TVHoleRefreshTest, AGroupIsRebuiltThenTheGridFilledAndThePreviewDrawn) {
    core.options.CleatHoles = true;
    core.refresh.sRefreshHoles_Cleat();
    EXPECT_EQ(core.ids(), (QStringList{"H0", "CH_1", "CH_2"}));
    EXPECT_EQ(core.events, (QStringList{"sRefreshHoles_Cleat: a", "changed CH_2", "fill", "preview",
                                        "sRefreshHoles_Cleat: z"}));

    // Unticked: the rows go; the grid and the preview follow.
    core.events.clear();
    core.options.CleatHoles = false;
    core.refresh.sRefreshHoles_Cleat();
    EXPECT_EQ(core.ids(), QStringList{"H0"});
    EXPECT_EQ(core.events, (QStringList{"sRefreshHoles_Cleat: a", "changed", "fill", "preview",
                                        "sRefreshHoles_Cleat: z"}));
}

// The guard comes after the opening trace line, hence a ": a" for each call but no ": z". The
// options ask for all four groups, so H0 standing alone proves that the guard stopped them.
TEST_F(TVHoleRefreshTest, WhileAMarkLoadsNoGeneratorDoesAnything) {
    core.options.CleatHoles = core.options.StayHoles = true;
    core.options.SleeveHoles = 3;
    core.options.Restraints = 1;
    core.options.RestraintPos = 0;
    core.SkipHoleRefresh = true;
    core.refresh.sRefreshHoles_Cleat();
    core.refresh.sRefreshHoles_Stay();
    core.refresh.sRefreshHoles_Sleeve();
    core.refresh.sRefreshHoles_Restraints();
    EXPECT_EQ(core.ids(), QStringList{"H0"});
    EXPECT_EQ(core.events, (QStringList{"sRefreshHoles_Cleat: a", "sRefreshHoles_Stay: a",
                                        "sRefreshHoles_Sleeve: a", "sRefreshHoles_Restraints: a"}));
}

// The groups are first built for Z145/16, then refreshed with sections whose look-up fails. The
// rows must stay, even if they no longer suit the section.
TEST_F(TVHoleRefreshTest, AFailedLookUpLeavesTheHolesGridAndPreviewAsTheyWere) {
    core.options.StayHoles = true;
    core.options.Restraints = 4; // tie
    core.options.RestraintPos = 0;
    core.refresh.sRefreshHoles_Stay();
    core.refresh.sRefreshHoles_Restraints();
    ASSERT_EQ(core.ids(), (QStringList{"H0", "ST_1", "ST_2", "RS_1"}));

    struct Case {
        const char* name;
        const char* secRef;
    };
    for (const Case& c : {Case{"a family without stay holes or tie slots", "B145/16"},
                          Case{"a tie at a depth without tie slots", "Z235/20"},
                          Case{"a section the catalogue does not hold", "Z999/99"}, Case{"no section", ""}}) {
        SCOPED_TRACE(c.name);
        core.events.clear();
        core.options.SecRef = c.secRef;
        // Unticked on purpose: a look-up that worked would now remove ST_1 and ST_2.
        core.options.StayHoles = false;
        core.refresh.sRefreshHoles_Restraints();
        // At Z235/20 the failure under test is that of the tie, so the stay refresh is not run for
        // it.
        if (QString(c.secRef) != "Z235/20") core.refresh.sRefreshHoles_Stay();
        EXPECT_EQ(core.ids(), (QStringList{"H0", "ST_1", "ST_2", "RS_1"}));
        // 39 is the type found for Z145/16, so the row is the old one and not a rebuilt RS_1.
        EXPECT_EQ(core.holes.Item("RS_1").HoleType(), 39);
        EXPECT_FALSE(core.events.contains("fill"));
        EXPECT_FALSE(core.events.contains("preview"));
        EXPECT_FALSE(core.events.contains("sRefreshHoles_Restraints: z"));
    }
}

// A rerun calls the single refreshes with the preview suppressed and asks for one drawing at the
// end. The full rerun covers four groups and so logs four skipped previews and one real; the fire
// slot rerun leaves out the restraints, whose holes do not depend on the slots, and logs three and
// one.
TEST_F(TVHoleRefreshTest, TheFireSlotRerunRebuildsCleatStayAndSleeveAndDrawsOnce) {
    core.options.CleatHoles = core.options.StayHoles = true;
    core.options.SleeveHoles = 1;
    core.options.Restraints = 1;
    core.options.RestraintPos = 0;
    core.options.Datum_1t2 = 6000;
    core.refresh.sRefreshHoles_Options();
    ASSERT_EQ(core.ids(),
              (QStringList{"H0", "CH_1", "CH_2", "ST_1", "ST_2", "SL_1", "SL_2", "SL_3", "RS_1"}));
    EXPECT_EQ(core.events.filter("preview"), (QStringList{"preview skipped", "preview skipped",
                                                          "preview skipped", "preview skipped", "preview"}));

    core.events.clear();
    core.options.FireSlots = true;
    core.refresh.sRefreshHoles_FireSlots();
    // The restraint row stays where it was; the others come back behind it.
    EXPECT_EQ(core.ids(),
              (QStringList{"H0", "RS_1", "CH_1", "CH_2", "ST_1", "ST_2", "SL_1", "SL_2", "SL_3"}));
    // The first cleat hole goes from 50 to 70 and from type 31 to 32, which shows that the rows
    // were made anew and not just moved.
    EXPECT_EQ(core.holes.Item("CH_1").Dimension(), 70);
    EXPECT_EQ(core.holes.Item("CH_1").HoleType(), 32);
    EXPECT_EQ(core.holes.Item("SL_3").Dimension(), 70);
    EXPECT_EQ(core.events.first(), "sRefreshHoles_FireSlots: a");
    EXPECT_EQ(core.events.last(), "sRefreshHoles_FireSlots: z");
    EXPECT_EQ(core.events.filter(": a"), (QStringList{"sRefreshHoles_FireSlots: a", "sRefreshHoles_Cleat: a",
                                                      "sRefreshHoles_Stay: a", "sRefreshHoles_Sleeve: a"}));
    EXPECT_EQ(core.events.filter("preview"),
              (QStringList{"preview skipped", "preview skipped", "preview skipped", "preview"}));
    // The rerun has to put the flag back, or later refreshes would draw nothing.
    EXPECT_FALSE(core.SkipPreview);
}

// The flag must return to the value it had before the rerun, not simply to false. Otherwise a
// rerun inside a larger suppressed step would draw too early and leave the preview on for the rest
// of that step.
TEST_F(TVHoleRefreshTest, ARerunInsideAnOuterSuppressionKeepsIt) {
    core.options.CleatHoles = true;
    core.SkipPreview = true;
    core.refresh.sRefreshHoles_FireSlots();
    core.refresh.sRefreshHoles_Options();
    EXPECT_TRUE(core.SkipPreview);
    // On a string list contains compares whole entries, so the "preview skipped" lines do not
    // count here.
    EXPECT_FALSE(core.events.contains("preview"));
    EXPECT_EQ(core.ids(), (QStringList{"H0", "CH_1", "CH_2"}));
}
