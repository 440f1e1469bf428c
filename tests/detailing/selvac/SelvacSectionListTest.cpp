// The section list's filters, lookups and the records' judgements of a bar.
#include "detailing/selvac/SelvacSectionList.h"

#include "FakeSelvacBar.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetrics>

namespace {
// Builds a catalogue afresh on each call, so a bar handed to one test's catalogue is not carried
// into the next. Each test keeps the result in a local while it works with the list and records
// taken from it.
Sections testSections() {
    return Sections(testsupport::dataPath("selvac/TestSections.XML"));
}
} // namespace

TEST(SelvacSectionList, FiltersByEnabledAssemblyCompoundAndRange) {
    const Sections sections = testSections();
    const SelvacSectionList& list = SelvacSectionList::of(sections);
    EXPECT_EQ(list.DefaultRange(), "Main");
    EXPECT_EQ(list.RangeNames(), (QStringList{"Main", "Other"}));

    // The flags are, in order, enabled only, assembled and compound. The compound flag selects
    // rather than widens: T145x2 is absent here and is the sole result once the flag is true.
    EXPECT_EQ(list.SectionReferences(true, false, false, QString("Main")),
              (QStringList{"T145", "L145", "T341", "T340", "H200", "Q4"}));
    // Dropping the enabled-only filter adds D1 at the end and leaves the order of the others
    // unchanged.
    EXPECT_EQ(list.SectionReferences(false, false, false, QString("Main")),
              (QStringList{"T145", "L145", "T341", "T340", "H200", "Q4", "D1"}));
    // An empty optional lifts the range filter altogether, whereas an unknown range name such as
    // "Nowhere" matches nothing and counts 0.
    EXPECT_EQ(list.SectionReferences(true, false, true, std::nullopt), QStringList{"T145x2"});
    EXPECT_EQ(list.SectionCount(true, false, false, QString("Other")), 0);
    EXPECT_EQ(list.SectionCount(true, true, false, QString("Other")), 1);
    EXPECT_EQ(list.SectionCount(true, true, false, QString("Nowhere")), 0);
    // A range is listed only if some section in it passes the flags, so "Other" appears once
    // assembled sections are asked for.
    EXPECT_EQ(list.Ranges(true, false, false), QStringList{"Main"});
    EXPECT_EQ(list.Ranges(true, true, false), (QStringList{"Main", "Other"}));
    EXPECT_TRUE(list.HasSections(true, true, false));
    EXPECT_FALSE(list.HasSections(true, false, true, QString("Other")));

    // The first reference of every filter, without the list; empty where it is empty.
    for (const std::optional<QString>& range :
         {std::optional<QString>(), std::optional<QString>("Main"), std::optional<QString>("Other"),
          std::optional<QString>("Nowhere")})
        for (int filter = 0; filter < 8; ++filter) {
            // The three low bits of the counter run through all eight flag combinations: 5 is
            // binary 101, so enabled only and compound are on and assembled is off.
            const bool enabledOnly = filter & 1, assembled = filter & 2, compound = filter & 4;
            // QStringList::value(0) yields an empty string for an empty list, so filters without a
            // match are compared too, with no out-of-range access.
            EXPECT_EQ(list.FirstReference(enabledOnly, assembled, compound, range),
                      list.SectionReferences(enabledOnly, assembled, compound, range).value(0))
                << range.value_or("every range").toStdString() << " " << filter;
        }
    // The loop only compares two methods with each other; this fixes one answer outright, in case
    // both go wrong alike.
    EXPECT_EQ(list.FirstReference(true, true, false, QString("Other")), "V150");
}

TEST(SelvacSectionList, LooksUpByReferenceOlderNameAndPartReference) {
    const Sections sections = testSections();
    const SelvacSectionList& list = SelvacSectionList::of(sections);
    // References match exactly: a change of case or a trailing blank makes them unknown.
    EXPECT_TRUE(list.Exists("T145"));
    EXPECT_FALSE(list.Exists("t145"));
    EXPECT_FALSE(list.Exists("T145 "));
    EXPECT_FALSE(list.Exists(""));
    EXPECT_EQ(list.Item("M145").Reference(), "L145");
    EXPECT_EQ(list.ReferenceFromPartReference("U145065160"), "T145x2");
    // A blank or unknown part reference gives an empty string, where Item throws for an unknown
    // reference.
    EXPECT_EQ(list.ReferenceFromPartReference("  "), "");
    EXPECT_EQ(list.ReferenceFromPartReference("X99"), "");
    // Caught by hand because the message text is checked as well; FAIL covers the case where
    // nothing is thrown.
    try {
        list.Item("NOPE");
        FAIL();
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.message(), "The section \"NOPE\" is not in the section catalogue.");
    }
    // Positions count from 1, so 0 and Count() + 1 are the nearest ones outside the list.
    EXPECT_THROW(list.ItemAt(0), CatalogueError);
    EXPECT_THROW(list.ItemAt(list.Count() + 1), CatalogueError);
}

TEST(SelvacSectionRecord, CornersKeepTheirOwnLimits) {
    const Sections sections = testSections();
    const SelvacSectionRecord& r = SelvacSectionList::of(sections).Item("T145");
    // The limits read below all differ from one another, so a getter that picked up another
    // corner's value, or a default in place of a maximum, would show.
    EXPECT_EQ(r.TopLeftNotchLengthMin(), 20);
    EXPECT_EQ(r.TopRightCrimpendNotchLengthMax(), 151);
    EXPECT_EQ(r.BottomLeftCrimpendNotchLengthDefault(), 102);
    EXPECT_EQ(r.BottomRightNotchDepthMax(), 53);
    EXPECT_EQ(r.BottomRightNotchDepthDefault(), 33);
    EXPECT_EQ(r.NotchCorner(3).NotchLengthMax, 202);
    EXPECT_THROW(r.NotchCorner(5), CatalogueError);
    EXPECT_TRUE(r.CrimpendEndCountAllowed(1));
    EXPECT_FALSE(r.CrimpendEndCountAllowed(2));
    EXPECT_TRUE(r.NotchEndCountAllowed(2));
    EXPECT_EQ(r.DefaultRightCrimpendDepth(), 160);
    EXPECT_EQ(r.MinDatum3t4(), 800);
    EXPECT_FALSE(r.RoofStrutsAllowed());
    // A section that names no forming allows plain ends only.
    EXPECT_TRUE(SelvacSectionList::of(sections).Item("T340").CrimpendEndCountAllowed(0));
    EXPECT_FALSE(SelvacSectionList::of(sections).Item("T340").NotchEndCountAllowed(1));
}

TEST(SelvacSectionRecord, JudgesNonStandardFormedLengthsOfTheBarHandedOver) {
    Sections sections = testSections();
    const SelvacSectionRecord& r = SelvacSectionList::of(sections).Item("T145");
    // No bar has been handed over yet, and the overload without an argument depends on one.
    EXPECT_THROW(r.LeftCrimpendLengthValid(), CatalogueError);

    struct Case {
        qint32 span, left, right, leftForming, rightForming;
        bool leftValid, rightValid;
    };
    // The third row fails at both ends because 150 + 150 = 300 exceeds the span of 250. In the
    // fourth the right end is plain, so the left is judged on its own 150 and passes.
    const Case cases[] = {
        {6000, 100, 300, 1, 2, true, true},  // both limits included
        {6000, 99, 301, 1, 2, false, false}, // outside the limits
        {250, 150, 150, 1, 2, false, false}, // formed zones would meet
        {250, 150, 150, 1, 0, true, false},  // the plain right end does not count on the left
        {0, 150, 150, 1, 2, true, true},     // no length yet
    };
    for (const Case& c : cases) {
        FakeSelvacBar bar;
        bar.span = c.span;
        bar.left = c.left;
        bar.right = c.right;
        bar.leftForming = c.leftForming;
        bar.rightForming = c.rightForming;
        // The record was fetched before this call, yet it judges the new bar on each pass, because
        // it reaches the bar through the catalogue.
        SelvacSectionList::of(sections).SelvacBar(&bar);
        // The left check uses the bar handed over and the right one takes it as an argument, so
        // both ways of supplying a bar are exercised.
        EXPECT_EQ(r.LeftCrimpendLengthValid(), c.leftValid) << c.span << " " << c.left;
        EXPECT_EQ(r.RightCrimpendLengthValid(bar), c.rightValid) << c.span << " " << c.right;
    }
    // The bar went away with its scope: the catalogue no longer holds it.
    EXPECT_EQ(SelvacSectionList::of(sections).SelvacBar(), nullptr);
    EXPECT_THROW(r.RightCrimpendLengthValid(), CatalogueError);
}

TEST(SelvacSectionRecord, HoleTypeCountFollowsTheLinesRule) {
    Sections sections = testSections();
    const SelvacSectionRecord& heavy = SelvacSectionList::of(sections).Item("H200");
    FakeSelvacBar bar;
    // Six holes but only two extra types: 14 and 18 are standard, and the repeated E2 counts once.
    // That just meets the limit of 2.
    for (const char* code : {"14", "18", "14", "E1", "E2", "E2"})
        bar.addHole(code);
    SelvacSectionList::of(sections).SelvacBar(&bar);
    QString messages;
    EXPECT_TRUE(heavy.CheckHoleTypeCount(messages));
    EXPECT_EQ(messages, "");

    // E3 is the third extra type, one over the limit.
    bar.addHole("E3");
    EXPECT_FALSE(heavy.CheckHoleTypeCount(messages));
    const QString line = "\r- The selected hole types exceed the limit of 2 hole types in addition to the "
                         "standard 14, 18 holes";
    EXPECT_EQ(messages, line);
    // The string still holds the line from the call before, and afterwards it holds that line
    // once, not twice.
    EXPECT_FALSE(heavy.CheckHoleTypeCount(bar, messages));
    EXPECT_EQ(messages, line);

    // A line without a rule of its own passes.
    EXPECT_TRUE(SelvacSectionList::of(sections).Item("V150").CheckHoleTypeCount(bar, messages));
}

TEST(SelvacSectionList, WidestTextsFollowTheFont) {
    const Sections sections = testSections();
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 10));
    // V150 is the one reference passing this filter, so the font cannot change the answer; the
    // range check below does weigh "Main" against "Other" by measured width.
    EXPECT_EQ(SelvacSectionList::of(sections).WidestRef(metrics, true, true, false, QString("Other")),
              "V150");
    EXPECT_EQ(SelvacSectionList::of(sections).WidestRange(metrics, true, true, false), "Other");
}
