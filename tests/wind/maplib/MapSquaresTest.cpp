// The square tables: codes, positions and names agree with each other and with the
// National Grid's letter scheme.
#include "wind/maplib/MapSquares.h"

#include "wind/maplib/GridReference.h"

#include <gtest/gtest.h>
#include <set>

using namespace maplib;

TEST(MapSquares, GridAndIndexAgreeAndEveryCodeAppearsOnce) {
    std::set<int> seen;
    for (int n = 0; n < SquareRows; ++n)
        for (int e = 0; e < SquareColumns; ++e) {
            const int code = squareAt(e, n);
            if (code == NoSquare) continue;
            EXPECT_TRUE(seen.insert(code).second) << code;
            EXPECT_EQ(SquareIndex[code].e, e);
            EXPECT_EQ(SquareIndex[code].n, n);
        }
    EXPECT_EQ(int(seen.size()), SquareCount);
}

TEST(MapSquares, NamesFollowTheGridLetters) {
    for (int code = 0; code < SquareCount; ++code)
        EXPECT_EQ(squareName(code), gridLetters(SquareIndex[code].e, SquareIndex[code].n)) << code;
    struct Case {
        int code;
        const char* name;
    } cases[] = {{0, "SV"},  {5, "TV"},  {11, "TR"}, {24, "SD"},
                 {35, "NL"}, {48, "HY"}, {51, "HU"}, {52, "HP"}};
    for (const auto& c : cases) {
        EXPECT_EQ(squareName(c.code), QLatin1String(c.name));
        EXPECT_EQ(squareNamed(QString::fromLatin1(c.name).toLower()), c.code);
    }
    EXPECT_EQ(squareName(53), "XX");
    EXPECT_EQ(squareName(-1), "XX");
    EXPECT_EQ(squareNamed("XX"), NoSquare);
    EXPECT_EQ(squareNamed("SQ"), NoSquare); // a real grid square the map data do not cover
}

TEST(MapSquares, PositionsOutsideTheTableHaveNoSquare) {
    for (auto [e, n] : {std::pair{-1, 0}, {7, 0}, {0, 13}, {0, -1}, {6, 0}, {0, 12}})
        EXPECT_EQ(squareAt(e, n), NoSquare) << e << "," << n;
}

TEST(GridReference, ParsesAndWritesEightCharacters) {
    const auto origin = GridReference::parse("SV000000");
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->text(), "SV000000");
    EXPECT_EQ(origin->eastingMetres(), 0);

    for (const char* spaced : {"SU123456", " SU 123 456 ", "\tSU\t123\t456\t", "SU123  456"})
        EXPECT_EQ(GridReference::parse(QString::fromLatin1(spaced)),
                  GridReference(squareNamed("SU"), 123, 456))
            << spaced;
    const auto london = GridReference::parse(" tq 301 801 ");
    ASSERT_TRUE(london);
    EXPECT_EQ(london->square(), squareNamed("TQ"));
    EXPECT_EQ(london->easting(), 301);
    EXPECT_EQ(london->northing(), 801);
    EXPECT_EQ(london->text(), "TQ301801");
    EXPECT_EQ(london->eastingMetres(), 530100);
    EXPECT_EQ(london->northingMetres(), 180100);
}

TEST(GridReference, RefusesAnythingElse) {
    for (const char* text : {"", "SV", "SV00000", "SV0000000", "XX000000", "SQ000000", "S1000000", "SV00a000",
                             "SV-00000", "SV00.000", "000000SV", "S U123456", "SU12 3456", "SU1 23456",
                             "SU123 45 6", "SU\n123456", "SU 123_456", "SU123456\n"})
        EXPECT_FALSE(GridReference::parse(QString::fromLatin1(text))) << text;
}
