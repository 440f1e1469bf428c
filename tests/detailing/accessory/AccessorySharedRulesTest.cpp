// The rules the details panel and the Selected grid share, as tables of cases.
#include "detailing/accessory/AccessorySharedRules.h"

#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace rules = AccessorySharedRules;

namespace {

TEST(AccessorySharedRules, NumberForms) {
    // Zero gives an empty string rather than "0", while a negative number keeps its sign.
    EXPECT_EQ(rules::plain(0), QString());
    EXPECT_EQ(rules::plain(145), QStringLiteral("145"));
    EXPECT_EQ(rules::plain(-7), QStringLiteral("-7"));
    // Padding sets a least width and never cuts: 45 gains two zeros, but 12345 keeps all five
    // digits.
    EXPECT_EQ(rules::fourDigits(45), QStringLiteral("0045"));
    EXPECT_EQ(rules::fourDigits(12345), QStringLiteral("12345"));
    EXPECT_EQ(rules::twoDigits(5), QStringLiteral("05"));
}

// The prefix needs an exact match on the form: "Double" gives "MD " and "Single" gives "MS ",
// while an empty form or "double" in lower case gives none. A depth of 0 writes no digits, which
// leaves "MD " with its trailing blank. B for bolt-on comes before X for extended.
TEST(AccessorySharedRules, CleatReferenceBuiltFromItsFields) {
    struct Case {
        const char* form;
        qint32 depth;
        bool bolt, extended;
        const char* ref;
    } cases[] = {
        {"Double", 145, true, true, "MD 145BX"}, {"Single", 205, false, false, "MS 205"},
        {"Double", 175, false, true, "MD 175X"}, {"Single", 350, true, false, "MS 350B"},
        {"", 145, true, false, "145B"},          {"double", 145, false, false, "145"},
        {"Double", 0, false, false, "MD "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::cleatRef(QString::fromLatin1(c.form), c.depth, c.bolt, c.extended),
                  QString::fromLatin1(c.ref))
            << c.ref;
    // Here the depth is fixed at 120 and the arguments are bolt-on, then extended, with the
    // suffixes in the same B, X order as cleatRef.
    EXPECT_EQ(rules::ms120xRef(false, false), QStringLiteral("MS 120"));
    EXPECT_EQ(rules::ms120xRef(true, true), QStringLiteral("MS 120BX"));
    EXPECT_EQ(rules::ms120xRef(false, true), QStringLiteral("MS 120X"));
}

// The reference is read by character position: the form from the first two places, the depth from
// places four to six and the suffixes from the seventh on. An X counts in the seventh place when
// no B stands before it, as in "MS 175X". An unknown prefix such as "XX" leaves the form empty,
// but the depth is still read.
TEST(AccessorySharedRules, CleatReferenceReadBackByPlaces) {
    struct Case {
        const char* ref;
        const char* form;
        const char* depth;
        bool bolt, extended;
    } cases[] = {
        {"MD 145BX", "Double", "145", true, true},
        {"MS 205B", "Single", "205", true, false},
        {"MD 265B", "Double", "265", true, false},
        {"MS 175X", "Single", "175", false, true},
        // Six characters: the seventh place reads as a blank.
        {"MS 120", "Single", "120", false, false},
        {"MS 120BX", "Single", "120", true, true},
        {"", "", "", false, false},
        {"XX 145", "", "145", false, false},
    };
    for (const Case& c : cases) {
        const rules::CleatRefParts p = rules::decodeCleatRef(QString::fromLatin1(c.ref));
        EXPECT_EQ(p.form, QString::fromLatin1(c.form)) << c.ref;
        EXPECT_EQ(p.depthText, QString::fromLatin1(c.depth)) << c.ref;
        EXPECT_EQ(p.boltOn, c.bolt) << c.ref;
        EXPECT_EQ(p.extended, c.extended) << c.ref;
    }
    // Every reference built from three-digit depths reads back to its fields.
    for (const char* form : {"Double", "Single"})
        for (qint32 depth : {145, 175, 205, 220, 250, 270, 300, 350})
            for (bool bolt : {false, true})
                for (bool ext : {false, true}) {
                    // The reading goes by fixed places, so the round trip holds for depths of
                    // three digits. Two forms, eight depths and both settings of each flag make 64
                    // references.
                    const auto p =
                        rules::decodeCleatRef(rules::cleatRef(QString::fromLatin1(form), depth, bolt, ext));
                    EXPECT_EQ(p.form, QString::fromLatin1(form));
                    EXPECT_EQ(p.depthText.toInt(), depth);
                    EXPECT_EQ(p.boltOn, bolt);
                    EXPECT_EQ(p.extended, ext);
                }
}

TEST(AccessorySharedRules, StiffeningLimitAndDimX) {
    // The limit lies between 273 and 274. Dim X is the depth plus 6, so a depth of 265 gives 271
    // and stays below it, while 270 gives 276 and needs stiffening.
    EXPECT_FALSE(rules::cleatMustBeStiffened(273));
    EXPECT_TRUE(rules::cleatMustBeStiffened(274));
    EXPECT_FALSE(rules::cleatMustBeStiffened(rules::cleatDimXForDepth(265))); // 271
    EXPECT_TRUE(rules::cleatMustBeStiffened(rules::cleatDimXForDepth(270)));  // 276
    EXPECT_EQ(rules::cleatDimXForDepth(205), 211);
}

// The angle picks the formula, and the rows sit on both sides of each change: 11 and 12 degrees,
// then 20 and 21. The length is not continuous there, for it falls from 667 to 644 between 20 and
// 21 degrees.
TEST(AccessorySharedRules, ApexOverallLengthByAngle) {
    struct Case {
        qint16 b, a, d, length;
    } cases[] = {
        {300, 15, 145, 652},  // ((72.5 + 6) tan 15 + 305) x 2 = 652.07
        {300, 0, 145, 610},   // (B - 20) x 2 + 50
        {300, 11, 145, 630},  // first formula: 630.23
        {300, 12, 145, 643},  // second: 643.37
        {300, 20, 145, 667},  // second: 667.14
        {300, 21, 145, 644},  // third: 644.35
        {500, 30, 350, 1093}, // third: 1093.20
        {10, 12, 0, 33},      // second, depth 0 still counts h = 6: 32.55
        {0, 0, 0, 10},
    };
    // Results are rounded to the nearest whole number. For B 10, angle 12 and depth 0 the second
    // formula gives ((0 + 6) tan 12 + 15) x 2 = 32.55, so 33. With all three at 0 the first gives
    // (0 - 20) x 2 + 50 = 10.
    for (const Case& c : cases)
        EXPECT_EQ(rules::apexOverallLength(c.b, c.a, c.d), c.length) << c.b << " " << c.a << " " << c.d;
    // A result beyond the 16-bit range is no length rather than an overflow.
    EXPECT_EQ(rules::apexOverallLength(32000, 5, 9999), 0);
}

TEST(AccessorySharedRules, ApexReferenceNeedsLengthAndAngle) {
    // The length is padded to four digits and the angle to two. If either is 0 the whole reference
    // is empty, so half a reference such as "AT 0600/00" is not produced.
    EXPECT_EQ(rules::apexTieRef(652, 15), QStringLiteral("AT 0652/15"));
    EXPECT_EQ(rules::apexTieRef(600, 5), QStringLiteral("AT 0600/05"));
    EXPECT_EQ(rules::apexTieRef(0, 15), QString());
    EXPECT_EQ(rules::apexTieRef(600, 0), QString());
}

TEST(AccessorySharedRules, DiagonalTieReferenceAndType) {
    // Only "Double" is shown to give DA. An empty type falls to DB just as "Single" does, and the
    // counterformed flag adds CF to either.
    EXPECT_EQ(rules::diagonalTieRef(QStringLiteral("Double"), false), QStringLiteral("DA"));
    EXPECT_EQ(rules::diagonalTieRef(QStringLiteral("Double"), true), QStringLiteral("DACF"));
    EXPECT_EQ(rules::diagonalTieRef(QStringLiteral("Single"), false), QStringLiteral("DB"));
    EXPECT_EQ(rules::diagonalTieRef(QString(), true), QStringLiteral("DBCF"));
    struct Case {
        const char* ref;
        const char* type;
        bool cf;
        const char* code;
    } cases[] = {
        {"DA", "Double", false, "DA"},     {"DACF", "Double", true, "DACF"},  {"DB", "Single", false, "DB"},
        {"DBCF", "Single", true, "DBCF"},  {"TRHD", "Single", false, "TRHD"}, {"", "Single", false, ""},
        {"DACFX", "Double", true, "DACF"},
    };
    for (const Case& c : cases) {
        // Reading back starts from the DA prefix for "Double"; the other references here, the
        // empty one included, read as "Single". A code such as TRHD is kept as it stands, and a
        // fifth character is dropped, so "DACFX" gives the code "DACF".
        const auto p = rules::decodeDiagonalTieRef(QString::fromLatin1(c.ref));
        EXPECT_EQ(p.type, QString::fromLatin1(c.type)) << c.ref;
        EXPECT_EQ(p.counterformed, c.cf) << c.ref;
        EXPECT_EQ(p.code, QString::fromLatin1(c.code)) << c.ref;
    }
}

TEST(AccessorySharedRules, OtherReferences) {
    // The prefix brings its own blank and the number is padded to four digits. A length of 0 gives
    // an empty string, not the bare prefix.
    EXPECT_EQ(rules::prefixedLengthRef(QStringLiteral("TM "), 7), QStringLiteral("TM 0007"));
    EXPECT_EQ(rules::prefixedLengthRef(QStringLiteral("TSB "), 450), QStringLiteral("TSB 0450"));
    EXPECT_EQ(rules::prefixedLengthRef(QStringLiteral("TM "), 0), QString());
    // The beam's leading letter is replaced by NC, so "E185" becomes "NC185", then B follows if
    // the flag is set, then x and the length. A length of 0 leaves nothing after the x, and a beam
    // of "E" alone gives "NCx".
    EXPECT_EQ(rules::eavesBeamCleatRef(QStringLiteral("E185"), true, 350), QStringLiteral("NC185Bx350"));
    EXPECT_EQ(rules::eavesBeamCleatRef(QStringLiteral("E185"), false, 0), QStringLiteral("NC185x"));
    EXPECT_EQ(rules::eavesBeamCleatRef(QStringLiteral("E"), false, 0), QStringLiteral("NCx"));
    QString head, tail;
    // Only the first blank divides the text and it belongs to neither part, so a later blank stays
    // in the tail, as in "70 x" below.
    EXPECT_TRUE(rules::splitAtFirstBlank(QStringLiteral("MPC 205"), head, tail));
    EXPECT_EQ(head, QStringLiteral("MPC"));
    EXPECT_EQ(tail, QStringLiteral("205"));
    EXPECT_TRUE(rules::splitAtFirstBlank(QStringLiteral("SVH 70 x"), head, tail));
    EXPECT_EQ(tail, QStringLiteral("70 x"));
    // Both outputs are filled beforehand to show that a failed split does not clear them; a caller
    // must go by the return value.
    head = tail = QStringLiteral("kept");
    EXPECT_FALSE(rules::splitAtFirstBlank(QStringLiteral("MPC205"), head, tail));
    EXPECT_EQ(head, QStringLiteral("kept"));
}

// The pairing rules read the section catalogue, which is shared by the whole test program. Each
// test loads the sleeve sections and clears them afterwards, so that no later test finds them.
class AccessorySleevePairing : public ::testing::Test {
protected:
    void SetUp() override {
        Catalogues::setSections(
            std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
    }
    void TearDown() override { Catalogues::clear(); }
};

// Pairing works both ways through the sections of the matching kind: from a depth to the sleeve
// reference, and from a reference back to the depth as text. A section that is not enabled is
// passed over in both directions, so the 145 sleeve is found neither by depth nor by reference.
TEST_F(AccessorySleevePairing, FirstEnabledSectionWins) {
    using T = AccessoryType;
    // Z145/12 is not offered, so its sleeve is never paired.
    EXPECT_EQ(rules::sleeveRefForDepth(T::SleevesTorvane, 145), QString());
    EXPECT_EQ(rules::sleeveRefForDepth(T::SleevesTorvane, 175), QStringLiteral("M SL 175 60"));
    // Z205/16 has no sleeve.
    EXPECT_EQ(rules::sleeveRefForDepth(T::SleevesTorvane, 205), QString());
    EXPECT_EQ(rules::sleeveDepthTextForRef(T::SleevesTorvane, QStringLiteral("M SL 265 70")),
              QStringLiteral("265"));
    EXPECT_EQ(rules::sleeveDepthTextForRef(T::SleevesTorvane, QStringLiteral("M SL 145 50")), QString());
    EXPECT_EQ(rules::sleeveRefForDepth(T::SleevesSelvac, 250), QStringLiteral("CSL 250/60"));
    EXPECT_EQ(rules::sleeveDepthTextForRef(T::SleevesSelvac, QStringLiteral("CSL 175/65")),
              QStringLiteral("175"));
    // The Selvac list is not the Torvane one.
    EXPECT_EQ(rules::sleeveDepthTextForRef(T::SleevesSelvac, QStringLiteral("M SL 175 60")), QString());
    // A type that is not a sleeve gets an empty string even for 175, a depth that does have a
    // Torvane sleeve.
    EXPECT_EQ(rules::sleeveRefForDepth(T::ApexTies, 175), QString());
}

TEST(AccessorySleevePairingWithoutCatalogue, FindsNothing) {
    // Clearing first makes the test independent of what ran before it. Without a catalogue both
    // lookups must give an empty string instead of failing.
    Catalogues::clear();
    EXPECT_EQ(rules::sleeveRefForDepth(AccessoryType::SleevesTorvane, 175), QString());
    EXPECT_EQ(rules::sleeveDepthTextForRef(AccessoryType::SleevesSelvac, QStringLiteral("CSL 175/65")),
              QString());
}

} // namespace
