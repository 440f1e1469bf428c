// The square and location pickers, opened offscreen and used with the mouse: the
// squares under the pointer, positions to 100 m, the marker, its lock and spin buttons,
// a square without a map, and help.
#include "MapLibFixture.h"
#include "wind/maplib/MapDrawing.h"
#include "wind/maplib/MapImage.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/SpinButton.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"
#include "wind/maplib/TMapLibErrF.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace maplib;
using maptest::MapLibTest;

namespace {

void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// Moves the pointer onto w at p, as a user does: from a point beside it first, since
// a move to where the pointer already is (as an earlier test may have left it) is
// no move at all.
void movePointer(QWidget* w, QPoint p) {
    QTest::mouseMove(w, p + QPoint(p.x() < 200 ? 7 : -7, 0));
    QTest::mouseMove(w, p);
}

struct HelpRecorder {
    QList<int> contexts;
    HelpRecorder() {
        MapLibHelp::setHandler([this](int context) { contexts << context; });
    }
    ~HelpRecorder() { MapLibHelp::setHandler({}); }
};

} // namespace

TEST_F(MapLibTest, TheSquarePickerPicksTheSquareUnderThePointer) {
    TGBSQ_dialog dialog;
    showActive(dialog);
    EXPECT_FALSE(dialog.Acceptbtn->isEnabled());
    EXPECT_EQ(dialog.SqLbl->text(), "??");
    struct Case {
        QPoint at;
        const char* label;
        bool selected;
    } cases[] = {
        {{5, 5}, "??", false},     // north-west corner: sea
        {{125, 5}, "HP", true},    // e 4, n 12
        {{0, 389}, "SV", true},    // e 0, n 0: the last pixel row of the thirteenth row
        {{185, 15}, "??", false},  // e 6, n 12
        {{209, 389}, "??", false}, // e 6, n 0
        {{160, 385}, "TV", true},  // e 5, n 0
        {{160, 390}, "??", false}, // below the thirteenth row
        {{105, 305}, "SO", true},  // e 3, n 2
    };
    for (const Case& c : cases) {
        QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, c.at);
        const int expected = c.selected ? squareAt(c.at.x() / 30, 12 - c.at.y() / 30) : NoSquare;
        EXPECT_EQ(dialog.SelectedSquare, expected) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(dialog.SquareSelected, c.selected);
        EXPECT_EQ(dialog.Acceptbtn->isEnabled(), c.selected);
        EXPECT_EQ(dialog.SqLbl->text(), c.selected ? squareName(expected) : QStringLiteral("??"));
        EXPECT_EQ(dialog.SqLbl->text(), QLatin1String(c.label));
    }
    // A sea click after a land one takes the choice back.
    QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, {125, 5});
    EXPECT_TRUE(dialog.Acceptbtn->isEnabled());
    QTest::mouseClick(dialog.Image1, Qt::RightButton, {}, {5, 5});
    EXPECT_FALSE(dialog.Acceptbtn->isEnabled());
    QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, {125, 5});
    QTest::mouseClick(dialog.Acceptbtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(squareName(dialog.SelectedSquare), "HP");
}

TEST_F(MapLibTest, TheMouseGivesPositionsTo100mWithinTheSquare) {
    TCkmEN_dialog dialog;
    showActive(dialog);
    struct Case {
        QPoint at;
        const char* east;
        const char* north;
    } cases[] = {{{0, 0}, "000", "999"},   {{400, 400}, "999", "000"}, {{1, 399}, "002", "001"},
                 {{3, 397}, "008", "007"}, {{200, 200}, "500", "499"}, {{399, 1}, "998", "997"},
                 {{-5, 420}, "000", "000"}};
    for (const Case& c : cases) {
        dialog.Image1MouseMove(c.at);
        EXPECT_EQ(dialog.EastLbl->text(), QLatin1String(c.east)) << c.at.x();
        EXPECT_EQ(dialog.NorthLbl->text(), QLatin1String(c.north)) << c.at.y();
    }
    // And as the user moves it.
    movePointer(dialog.Image1, {40, 360});
    EXPECT_EQ(dialog.EastLbl->text(), "100");
    EXPECT_EQ(dialog.NorthLbl->text(), "099");
}

TEST_F(MapLibTest, TheMarkerLocksMovesAndLeavesNoTrace) {
    writeTestData();
    TCkmEN_dialog dialog;
    dialog.SiteSquare = quint8(squareNamed("SU"));
    showActive(dialog);
    ASSERT_TRUE(dialog.mapShown());
    EXPECT_EQ(dialog.sqlbl->text(), "SU");
    const QImage before = dialog.Image1->picture().copy();
    EXPECT_FALSE(dialog.Accept->isEnabled());
    EXPECT_FALSE(dialog.EWspin->isEnabled());

    movePointer(dialog.Image1, {200, 200});
    QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, {200, 200});
    ASSERT_TRUE(dialog.MarkerLocked);
    EXPECT_TRUE(dialog.Accept->isEnabled());
    EXPECT_TRUE(dialog.NSspin->isEnabled());
    EXPECT_NE(dialog.Image1->picture(), before);
    EXPECT_EQ(dialog.Image1->picture().pixelColor(200, 200), QColor(Qt::white));
    // Locked, the mouse no longer moves the position.
    dialog.Image1MouseMove({10, 10});
    EXPECT_EQ(dialog.EastLbl->text(), "500");

    QTest::mouseClick(dialog.EWspin->upButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.EWspin->upButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.NSspin->downButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.EastLbl->text(), "502");
    EXPECT_EQ(dialog.NorthLbl->text(), "498");
    EXPECT_EQ(dialog.MarkerEasting, 502);
    EXPECT_EQ(dialog.MarkerNorthing, 498);

    QTest::mouseClick(dialog.Image1, Qt::LeftButton, {}, {50, 50});
    EXPECT_FALSE(dialog.MarkerLocked);
    EXPECT_FALSE(dialog.Accept->isEnabled());
    EXPECT_EQ(dialog.Image1->picture(), before);

    // A marker at the corners, partly outside the picture, leaves none either.
    for (QPoint corner : {QPoint(0, 0), QPoint(400, 399), QPoint(0, 399), QPoint(400, 0)}) {
        dialog.Image1MouseMove(corner);
        dialog.Image1Click();
        dialog.EWspinDownClick();
        dialog.Image1Click();
    }
    EXPECT_EQ(dialog.Image1->picture(), before);
}

TEST_F(MapLibTest, TheSpinButtonsStopAtTheSquaresEdges) {
    TCkmEN_dialog dialog;
    showActive(dialog);
    // Unlocked they do nothing.
    dialog.Image1MouseMove({200, 200});
    dialog.EWspinUpClick();
    EXPECT_EQ(dialog.CursorEasting, 500);
    struct Case {
        QPoint at;
        void (TCkmEN_dialog::*spin)();
        int east, north;
    } cases[] = {{{400, 200}, &TCkmEN_dialog::EWspinUpClick, 999, 499},
                 {{0, 200}, &TCkmEN_dialog::EWspinDownClick, 0, 499},
                 {{200, 0}, &TCkmEN_dialog::NSspinUpClick, 500, 999},
                 {{200, 400}, &TCkmEN_dialog::NSspinDownClick, 500, 0},
                 {{399, 200}, &TCkmEN_dialog::EWspinUpClick, 999, 499},
                 {{200, 1}, &TCkmEN_dialog::NSspinUpClick, 500, 999}};
    for (const Case& c : cases) {
        dialog.Image1MouseMove(c.at);
        dialog.Image1Click();
        (dialog.*c.spin)();
        (dialog.*c.spin)();
        EXPECT_EQ(dialog.CursorEasting, c.east) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(dialog.CursorNorthing, c.north) << c.at.x() << "," << c.at.y();
        dialog.Image1Click();
    }
}

TEST_F(MapLibTest, ASquareWithoutAMapStillGivesAPosition) {
    // No data at all: the library says so, the picture stays empty, a position is adopted.
    TCkmEN_dialog dialog;
    dialog.SiteSquare = quint8(squareNamed("NT"));
    const QImage empty = dialog.Image1->picture().copy();
    showActive(dialog);
    EXPECT_FALSE(dialog.mapShown());
    EXPECT_EQ(dialog.Image1->picture(), empty);
    EXPECT_EQ(sink.lines, QStringList{"GBCkmBytes: " + folder + "/GBBCAT.QWL not found (23)"});
    EXPECT_EQ(dialog.sqlbl->text(), "NT");
    dialog.Image1MouseMove({123, 321});
    dialog.Image1Click();
    QTest::mouseClick(dialog.Accept, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SiteEasting, 308);
    EXPECT_EQ(dialog.SiteNorthing, 197);
}

TEST_F(MapLibTest, EachMapTypeIsPaintedInItsColours) {
    writeTestData();
    for (int mapType : {CategoryMap, TopographyMap, LandSeaTownMap}) {
        TCkmEN_dialog dialog;
        dialog.SiteSquare = quint8(squareNamed("TQ"));
        dialog.SiteMapType = quint8(mapType);
        showActive(dialog);
        CellGrid grid;
        ASSERT_TRUE(GBCkmBytes(grid, mapType, dialog.SiteSquare));
        const int base = mapType == TopographyMap ? '(' : '0';
        // Cells away from the 10 km lines: cell (i, j) at pixels (4i + 2, 4 (99 - j) + 2).
        for (auto [i, j] : {std::pair{1, 1}, {13, 57}, {98, 98}, {44, 3}})
            EXPECT_EQ(dialog.Image1->picture().pixelColor(4 * i + 2, 4 * (99 - j) + 2),
                      MapColour(static_cast<unsigned char>(cell(grid, i, j)) - base, mapType))
                << mapType << ": " << i << "," << j;
        // The square's western edge is a 10 km line's colour.
        EXPECT_EQ(dialog.Image1->picture().pixelColor(0, 123), QColor(128, 128, 255));
    }
}

TEST(MapColour, TheTablesOfEachMapType) {
    struct Case {
        int value, mapType;
        QColor colour;
    } cases[] = {{0, 0, {0, 0, 255}},    {3, 0, {255, 0, 255}},  {5, 0, {128, 0, 0}},   {6, 0, {0, 0, 0}},
                 {0, 1, {0, 0, 255}},    {1, 1, {0, 128, 0}},    {3, 1, {0, 192, 0}},   {8, 1, {128, 255, 0}},
                 {15, 1, {255, 255, 0}}, {16, 1, {255, 192, 0}}, {31, 1, {255, 64, 0}}, {100, 1, {192, 0, 0}},
                 {101, 1, {128, 0, 0}},  {255, 1, {128, 0, 0}},  {0, 2, {0, 0, 255}},   {3, 2, {0, 128, 0}},
                 {4, 2, {255, 0, 0}},    {6, 2, {0, 0, 0}},      {2, 3, {0, 0, 0}},     {-1, 0, {0, 0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(MapColour(c.value, c.mapType), c.colour) << c.value << " in " << c.mapType;
    EXPECT_EQ(PadTo3("7"), "007");
    EXPECT_EQ(PadTo3("42"), "042");
    EXPECT_EQ(PadTo3("999"), "999");
}

TEST(DrawKmGrid, LinesFallOnTheTenKmAndSquareEdges) {
    // Window centred on (57, 50): the square's western edge at cell 50 - 57 + 100 = 93.
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::white, 1));
        DrawKmGrid(painter, 4, QPoint(57, 50));
    }
    const auto white = [&](int x, int y) { return picture.pixelColor(x, y) == QColor(Qt::white); };
    EXPECT_TRUE(white(3 * 4, 5)) << "10 km line at cell 3";
    EXPECT_TRUE(white(93 * 4, 5));
    EXPECT_TRUE(white(93 * 4 + 1, 5)) << "the square edge is 3 pixels wide";
    EXPECT_FALSE(white(5 * 4, 5));
    EXPECT_TRUE(white(5, 200)) << "the southern edge of the square at cell 50";
    EXPECT_EQ(picture.pixelColor(20, 22), QColor(Qt::black));
}

TEST_F(MapLibTest, F1AnywhereInThePickersAsksHelpAtContext28) {
    HelpRecorder help;
    TGBSQ_dialog squares;
    showActive(squares);
    QTest::keyClick(squares.Cancelbtn, Qt::Key_F1);
    TCkmEN_dialog location;
    showActive(location);
    location.Accept->setEnabled(true);
    QTest::keyClick(location.Image1, Qt::Key_F1);
    QTest::keyClick(location.Accept, Qt::Key_F1);
    EXPECT_EQ(help.contexts, QList<int>({28, 28, 28}));
}

TEST_F(MapLibTest, TheErrorLogCollectsLinesUntilCleared) {
    TMapLibErrF log;
    setMapErrorSink(&log);
    EXPECT_FALSE(log.isVisible());
    CellGrid grid;
    GBCkmBytes(grid, CategoryMap, 0);
    GBCkmBytes(grid, TopographyMap, 0);
    EXPECT_TRUE(log.isVisible());
    EXPECT_EQ(log.windowTitle(), "ZORorIdi - Errors");
    EXPECT_EQ(log.Memo1->toPlainText(), "GBCkmBytes: " + folder + "/GBBCAT.QWL not found (23)\nGBCkmBytes: " +
                                            folder + "/GBBTOP.QWL not found (23)");
    QTest::mouseClick(log.Hide1, Qt::LeftButton);
    EXPECT_FALSE(log.isVisible());
    QTest::mouseClick(log.Clear1, Qt::LeftButton);
    EXPECT_TRUE(log.Memo1->toPlainText().isEmpty());
    setMapErrorSink(&sink);
}
