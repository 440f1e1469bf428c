// The map library's readers on generated files: records, the 10 km grid, the window
// around a point, and the errors in their three ways of being reported.
#include "wind/maplib/ZORorIdi.h"

#include "MapLibFixture.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "wind/maplib/MapSquares.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <QFile>
#include <random>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace maplib;
using maptest::MapLibTest;

namespace {

// Rounds towards minus infinity, where plain integer division rounds towards zero. For a = -1 and
// b = 100 it gives -1, so a cell just west of the grid falls in column -1 and not in column 0.
int floorDiv(int a, int b) {
    return int(std::floor(double(a) / b));
}

// What the window around (x, y) of square must hold at its cell (i, j).
char expectedWindowCell(const Grid10& grid10, int mapType, int square, int x, int y, int i, int j) {
    // The window's cell (50, 50) is the point itself, so cell (i, j) lies i - 50 east and j - 50
    // north of it. With x = 30 and i = 0 the column is 20 west of the square's edge, which is
    // column 80 of the western neighbour.
    const int e = SquareIndex[square].e * 100 + x - 50 + i, n = SquareIndex[square].n * 100 + y - 50 + j;
    const int se = floorDiv(e, 100), sn = floorDiv(n, 100);
    // Where a square exists, the expected byte comes from the same formulas that generated the
    // files, taken at grid-wide coordinates. A cell taken from the wrong square or shifted by one
    // therefore differs wherever the formulas do.
    if (squareAt(se, sn) != NoSquare)
        return mapType == TopographyMap
                   ? char(TopographyBase + MapDataBuilder::band(maptest::testAltitude(e, n)))
                   : char(CategoryBase + maptest::testCategory(e, n));
    // Outside the squares, categories come from the 10 km grid, indexed row first, and only up to
    // square row 12. One of its characters covers 10 by 10 window cells. The offsets bring the
    // negative indices west and south of the origin back into the array: e = -47 gives -5 before
    // the offset is added.
    if (mapType == CategoryMap && sn <= 12)
        return grid10[floorDiv(n, 10) + Grid10RowOffset][floorDiv(e, 10) + Grid10ColumnOffset];
    // What is left is background: the lowest topography band, or category 0, which land/sea/town
    // maps share.
    return mapType == TopographyMap ? TopographyBase : CategoryBase;
}

// Builds a 10 km file in memory: one header line, then the given number of rows of the given
// length, each ended by CR LF. Wrong counts, lengths or fill characters give the damaged variants.
QByteArray tenKmFile(int lines, int length, char fill = '2') {
    QByteArray bytes = "ORLESK-MAP 1 test\r\n";
    for (int m = 0; m < lines; ++m) {
        QByteArray line(length, fill);
        // The marks run through 0 to 5 and start again, so row 7 carries '1'. They are valid
        // categories, so the mark does not spoil a good file, and they tell neighbouring rows
        // apart.
        line[0] = char('0' + m % 6); // the row's own mark
        bytes += line + "\r\n";
    }
    return bytes;
}

} // namespace

TEST_F(MapLibTest, SetMapDataFolderEndsTheFolderWithASeparator) {
    // The first entry spells out std::pair because the plain braced entries after it take their
    // type from it. An empty folder is accepted too and becomes the bare separator.
    for (auto [given, stored] :
         {std::pair{"", "/"}, {"/data/maps", "/data/maps/"}, {"/data/maps/", "/data/maps/"}}) {
        EXPECT_TRUE(SetMapDataFolder(QString::fromLatin1(given)));
        EXPECT_EQ(MapDataFolder, QLatin1String(stored));
    }
}

TEST_F(MapLibTest, EverySquareIsReadFromItsOwnRecordInBothFiles) {
    writeTestData();
    for (int square = 0; square < SquareCount; ++square) {
        CellGrid categories, topography;
        ASSERT_TRUE(GBCkmBytes(categories, CategoryMap, square)) << square;
        ASSERT_TRUE(GBCkmBytes(topography, TopographyMap, square)) << square;
        // The land/sea/town map has no data of its own here: it is read from the category file and
        // must give the same cells.
        CellGrid landSeaTown;
        ASSERT_TRUE(GBCkmBytes(landSeaTown, LandSeaTownMap, square));
        EXPECT_EQ(landSeaTown, categories);
        const int e0 = SquareIndex[square].e * 100, n0 = SquareIndex[square].n * 100;
        // The four corners show a record that starts too early or too late, and (37, 61), with its
        // unequal indices, also helps to show swapped axes.
        for (auto [i, j] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}, {37, 61}}) {
            EXPECT_EQ(cell(categories, i, j), char('0' + maptest::testCategory(e0 + i, n0 + j))) << square;
            EXPECT_EQ(cell(topography, i, j),
                      char('(' + MapDataBuilder::band(maptest::testAltitude(e0 + i, n0 + j))))
                << square;
        }
    }
    EXPECT_EQ(MapLastError, NoMapError);
    EXPECT_TRUE(sink.lines.isEmpty());
}

TEST_F(MapLibTest, DataFilesAreOpenedForReadingOnly) {
    writeTestData();
    // With the write permission gone, a reader that opened the file for both reading and writing
    // would be turned away.
    QFile::setPermissions(path("GBBCAT.QWL"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    CellGrid grid;
    EXPECT_TRUE(GBCkmBytes(grid, CategoryMap, 9));
    EXPECT_EQ(MapLastError, NoMapError);
}

TEST_F(MapLibTest, FileErrorsGiveTheirCodesAndTexts) {
    CellGrid grid;
    // Missing, and a map type without a file (it names the folder itself).
    EXPECT_FALSE(GBCkmBytes(grid, TopographyMap, 3));
    EXPECT_EQ(MapLastError, FileMissing);
    // The folder exists, yet it is reported as missing and not as unopenable: a directory does not
    // count as a data file.
    EXPECT_FALSE(GBCkmBytes(grid, 7, 3));
    EXPECT_EQ(MapLastError, FileMissing);
    Grid10 grid10;
    EXPECT_FALSE(UK10Cat(grid10));
    EXPECT_EQ(sink.lines, QStringList({"GBCkmBytes: " + folder + "/GBBTOP.QWL not found (23)",
                                       "GBCkmBytes: " + folder + "/ not found (23)",
                                       "UK10Cat: " + folder + "/UK10CAT.QWL not found (23)"}));
    sink.lines.clear();

    // Something that exists but cannot be opened: a socket in the file's place.
    const QByteArray socketPath = QFile::encodeName(path("GBBCAT.QWL"));
    // Binding a Unix socket creates an entry in the file system that exists but that an ordinary
    // open refuses. That separates error 10 from the "not found" error 23.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The socket address holds its path in a short fixed array. A long temporary folder stops the
    // test here instead of overrunning it, and the strict comparison leaves room for the closing
    // zero.
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_FALSE(GBCkmBytes(grid, CategoryMap, 3));
    EXPECT_EQ(MapLastError, CannotOpen);
    ::close(fd);
    // Closing the socket does not remove its entry, so it has to be deleted before the name can be
    // used again.
    QFile::remove(path("GBBCAT.QWL"));
    EXPECT_EQ(sink.lines, QStringList({"GBCkmBytes: " + folder + "/GBBCAT.QWL reset error (10)"}));
    sink.lines.clear();

    // A FIFO in the file's place is not opened, so nothing waits on a writer.
    const QByteArray fifo = QFile::encodeName(path("GBBCAT.QWL"));
    QFile::remove(path("GBBCAT.QWL"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> done{false}, opened{false};
    // The second thread looks for a reader for about 3 seconds, 600 tries 5 ms apart, unless it is
    // told to stop earlier.
    std::thread writer([&] {
        // Opening for writing succeeds only while a reader holds the FIFO open.
        for (int n = 0; n < 600 && !done; ++n) {
            // Without O_NONBLOCK this open would itself wait for a reader. With it, the call fails
            // at once while nobody reads. If the library did block on the FIFO, this open would
            // also release it, so the test would fail rather than hang.
            const int w = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (w >= 0) {
                ::close(w);
                opened = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // Only EXPECT is used until the join: an ASSERT that returned early would destroy a thread
    // still joinable, which terminates the program.
    EXPECT_FALSE(GBCkmBytes(grid, CategoryMap, 3));
    done = true;
    // The join comes before the check of the flag, so that the last try has finished by then.
    writer.join();
    EXPECT_FALSE(opened);
    EXPECT_EQ(MapLastError, CannotOpen);
    QFile::remove(path("GBBCAT.QWL"));
    EXPECT_EQ(sink.lines, QStringList({"GBCkmBytes: " + folder + "/GBBCAT.QWL reset error (10)"}));
    sink.lines.clear();

    // Too short for the record asked for.
    testsupport::writeAll(path("GBBCAT.QWL"), QByteArray(10 * RecordBytes, '2'));
    // One record precedes that of square 0, so square s starts at (s + 1) * RecordBytes. Ten
    // records hold squares 0 to 8, and square 9 would start exactly at the end of the file.
    EXPECT_TRUE(GBCkmBytes(grid, CategoryMap, 8));
    EXPECT_FALSE(GBCkmBytes(grid, CategoryMap, 9));
    EXPECT_EQ(MapLastError, ReadFailure);
    EXPECT_EQ(sink.lines, QStringList({"GBCkmBytes: " + folder + "/GBBCAT.QWL read failure (24)"}));
}

TEST_F(MapLibTest, DamagedRecordsAreRefusedAndTheGridKept) {
    // '3' is valid both as a category and as a topography band, so one set of bytes serves both
    // files.
    QByteArray bytes((SquareCount + 1) * RecordBytes, '3');
    struct Case {
        const char* what;
        int mapType;
        int offset;
        char byte;
    } cases[] = {{"category beyond 5", CategoryMap, 4 * RecordBytes + 17, '6'},
                 {"a letter among categories", CategoryMap, 4 * RecordBytes, 'A'},
                 {"a control byte", CategoryMap, 5 * RecordBytes - 1, '\n'},
                 {"below the lowest topography band", TopographyMap, 4 * RecordBytes + 5, '\''}};
    // Square 3 occupies bytes 4 * RecordBytes to 5 * RecordBytes - 1. The cases damage its first
    // byte, its last byte and bytes in between, so a check that skipped either end would show.
    for (const Case& c : cases) {
        QByteArray damaged = bytes;
        damaged[c.offset] = c.byte;
        testsupport::writeAll(path(mapFileName(c.mapType)), damaged);
        CellGrid grid;
        grid.fill('x');
        EXPECT_FALSE(GBCkmBytes(grid, c.mapType, 3)) << c.what;
        EXPECT_EQ(MapLastError, ReadFailure) << c.what;
        // In the cases where the bad byte is not the first, a reader that copied cells while
        // checking them would already have overwritten this one.
        EXPECT_EQ(grid[0], 'x') << c.what;
        EXPECT_TRUE(GBCkmBytes(grid, c.mapType, 2)) << c.what; // the records around are whole
    }
}

TEST_F(MapLibTest, TheTenKmGridIsStoredNorthernmostLineLast) {
    // Rows of 130 characters are longer than the grid needs; the surplus is ignored, whereas 109
    // characters, one too few, are refused below.
    testsupport::writeAll(path("UK10CAT.QWL"), tenKmFile(Grid10Rows, 130));
    Grid10 grid;
    ASSERT_TRUE(UK10Cat(grid));
    // File line m lands in row Grid10Rows - 1 - m, so the first line after the header becomes the
    // last row and row numbers grow northwards.
    for (int m = 0; m < Grid10Rows; ++m)
        ASSERT_EQ(grid[Grid10Rows - 1 - m][0], char('0' + m % 6)) << m;
    EXPECT_EQ(grid[0][109], '2');

    struct Case {
        const char* what;
        QByteArray bytes;
    } damaged[] = {{"too few lines", tenKmFile(Grid10Rows - 1, 110)},
                   {"a short line", tenKmFile(Grid10Rows, 109)},
                   {"no lines", "ORLESK-MAP 1 test\r\n"},
                   {"empty", ""},
                   {"an invalid cell", tenKmFile(Grid10Rows, 110, '9')}};
    for (const Case& c : damaged) {
        testsupport::writeAll(path("UK10CAT.QWL"), c.bytes);
        sink.lines.clear();
        EXPECT_FALSE(UK10Cat(grid)) << c.what;
        EXPECT_EQ(sink.lines, QStringList{"UK10CAT: File read failure (24)"}) << c.what;
    }
}

TEST_F(MapLibTest, PlaceSquareCopiesOnlyWhatFallsInTheWindow) {
    CellGrid source;
    // The first row and column differ from the rest, so a copy that is off by one at that edge is
    // noticed. No source cell is '.', which leaves that character free to mark window cells not
    // written.
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 100; ++i)
            cell(source, i, j) = char(i == 0 || j == 0 ? '1' : '2');
    struct Case {
        int dx, dy;
        int copied; // cells copied
    } cases[] = {{0, 0, 10000}, {50, -30, 50 * 70}, {-99, 99, 1},
                 {100, 0, 0},   {0, -100, 0},       {-1, -1, 99 * 99}};
    // Window cell (i, j) takes source cell (i + dx, j + dy), so (100 - |dx|) * (100 - |dy|) cells
    // are copied, and none once a shift reaches 100. For (-99, 99) the single cell is window (99,
    // 0), taken from source (0, 99).
    for (const Case& c : cases) {
        CellGrid window;
        window.fill('.');
        PlaceSquare(c.dx, c.dy, source, window);
        int copied = 0;
        for (int j = 0; j < 100; ++j)
            for (int i = 0; i < 100; ++i) {
                if (cell(window, i, j) == '.') continue;
                ++copied;
                ASSERT_EQ(cell(window, i, j), cell(source, i + c.dx, j + c.dy)) << c.dx << "," << c.dy;
            }
        EXPECT_EQ(copied, c.copied) << c.dx << "," << c.dy;
    }
}

TEST_F(MapLibTest, TheWindowIsPutTogetherFromTheSquareItsNeighboursAndTheTenKmGrid) {
    writeTestData();
    Grid10 grid10;
    ASSERT_TRUE(UK10Cat(grid10));
    const auto named = [](const char* name) { return squareNamed(QString::fromLatin1(name)); };
    struct Case {
        const char* what;
        int square, x, y;
    } cases[] = {
        {"centre: the western and southern neighbours", named("SU"), 50, 50},
        {"north-east quarter", named("SU"), 80, 90},
        {"south-west corner of the grid", named("SV"), 0, 0},
        {"west edge with no square to the west", named("NL"), 3, 40},
        {"beyond the northernmost row", named("HP"), 60, 95},
        {"east edge", named("TG"), 99, 10},
    };
    for (int mapType : {CategoryMap, TopographyMap, LandSeaTownMap})
        for (const Case& c : cases) {
            CellGrid window;
            // At (80, 90) the window spans columns 30 to 129 and rows 40 to 139 counted from the
            // square's corner, so it needs the eastern, northern and north-eastern neighbours as
            // well.
            ASSERT_TRUE(CentreCKmBytes(window, mapType, c.square, c.x, c.y)) << c.what;
            for (int j = 0; j < 100; ++j)
                for (int i = 0; i < 100; ++i)
                    ASSERT_EQ(cell(window, i, j),
                              expectedWindowCell(grid10, mapType, c.square, c.x, c.y, i, j))
                        << c.what << " map type " << mapType << " at " << i << "," << j;
            EXPECT_EQ(cell(window, 50, 50), expectedWindowCell(grid10, mapType, c.square, c.x, c.y, 50, 50));
        }
    EXPECT_TRUE(sink.lines.isEmpty());

    // The 10 km fill is only for categories: land west of NL is background in the others.
    CellGrid window;
    ASSERT_TRUE(CentreCKmBytes(window, CategoryMap, named("NL"), 3, 40));
    // Column 0 of the window lies 47 cells west of the square's edge (3 - 50), where only the 10
    // km grid has data.
    EXPECT_NE(cell(window, 0, 50), '0');
    ASSERT_TRUE(CentreCKmBytes(window, LandSeaTownMap, named("NL"), 3, 40));
    EXPECT_EQ(cell(window, 0, 50), '0');
    ASSERT_TRUE(CentreCKmBytes(window, TopographyMap, named("NL"), 3, 40));
    EXPECT_EQ(cell(window, 0, 50), '(');
}

TEST_F(MapLibTest, AFailedNeighbourStopsTheWindowAndIsReportedTwice) {
    writeTestData();
    const QByteArray whole = testsupport::readAll(path("GBBCAT.QWL"));
    // SU at (30, 30): its neighbours are read SZ, SY, ST in that order, and the first
    // that fails ends the window.
    struct Case {
        // The last case damages SU along with SZ and expects SU to be named: the site's own square
        // is read before its neighbours.
        QList<const char*> damaged;
        const char* named;
    } cases[] = {{{"SZ", "SY", "ST"}, "SZ"}, {{"SY", "ST"}, "SY"}, {{"ST"}, "ST"}, {{"SU", "SZ"}, "SU"}};
    for (const Case& c : cases) {
        QByteArray bytes = whole;
        for (const char* name : c.damaged)
            bytes[(squareNamed(QString::fromLatin1(name)) + 1) * RecordBytes + 5] = '7';
        testsupport::writeAll(path("GBBCAT.QWL"), bytes);
        sink.lines.clear();
        CellGrid window;
        // From (30, 30) the window starts 20 cells west and south of the square, which brings in
        // three neighbours. The reader reports the file first, then the caller adds the square it
        // was reading; both carry the same code.
        EXPECT_FALSE(CentreCKmBytes(window, CategoryMap, squareNamed("SU"), 30, 30));
        EXPECT_EQ(sink.lines,
                  QStringList({"GBCkmBytes: " + folder + "/GBBCAT.QWL read failure (24)",
                               "CentreCKmBytes: GBCkmBytes failed on " + QLatin1String(c.named) + " (24)"}));
    }
    // With the category records whole again, the 10 km grid is the only thing that can fail below.
    testsupport::writeAll(path("GBBCAT.QWL"), whole);

    // A missing 10 km grid where the window needs it.
    sink.lines.clear();
    QFile::remove(path("UK10CAT.QWL"));
    CellGrid window;
    EXPECT_FALSE(CentreCKmBytes(window, CategoryMap, squareNamed("NL"), 3, 40));
    EXPECT_EQ(sink.lines, QStringList({"UK10Cat: " + folder + "/UK10CAT.QWL not found (23)",
                                       "CentreCKmBytes: UK10Cat failed (23)"}));
    // ... and where it does not.
    EXPECT_TRUE(CentreCKmBytes(window, TopographyMap, squareNamed("NL"), 3, 40));
}

TEST_F(MapLibTest, ErrorsAreShownAsTheModeSays) {
    ScriptedPrompts prompts;
    // Mode 0 beeps, 1 writes a line and 2 shows a box; 7, which has no meaning of its own, behaves
    // like 0.
    struct Case {
        int mode;
        int lines, beeps, boxes;
    } cases[] = {{0, 0, 1, 0}, {1, 1, 0, 0}, {2, 0, 0, 1}, {7, 0, 1, 0}};
    for (const Case& c : cases) {
        sink.lines.clear();
        sink.beeps = 0;
        prompts.clear();
        MapErrorMode = quint8(c.mode);
        // The code is set by hand because the report takes it from this global and appends it to
        // the text in brackets.
        MapLastError = 24;
        ReportMapError(QStringLiteral("Something failed"));
        EXPECT_EQ(sink.lines.size(), c.lines) << c.mode;
        EXPECT_EQ(sink.beeps, c.beeps) << c.mode;
        // This has to be an ASSERT, since the first message is indexed further down.
        ASSERT_EQ(prompts.messages().size(), c.boxes) << c.mode;
        if (c.lines) {
            EXPECT_EQ(sink.lines[0], "Something failed (24)");
        }
        if (c.boxes) {
            EXPECT_EQ(prompts.messages()[0].text, "Something failed (24)");
            // The mask keeps the low three bits, which hold the set of buttons, and drops the
            // other flags.
            EXPECT_EQ(prompts.messages()[0].buttons & 7, vb::vbOKIgnore);
            EXPECT_EQ(vb::buttonsOf(prompts.messages()[0].buttons), QList<int>({vb::vbOK, vb::vbIgnore}));
        }
    }

    // OK keeps the boxes coming; Ignore silences the errors after it.
    sink.beeps = 0;
    prompts.clear();
    MapErrorMode = 2;
    prompts.answer(vb::vbOK).answer(vb::vbIgnore);
    CellGrid grid;
    // There is no data file, so each of the four reads fails. The first box is answered OK and the
    // second Ignore, which sets the mode to 0; the third and fourth failures then only beep.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(GBCkmBytes(grid, CategoryMap, 1));
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(MapErrorMode, 0);
    EXPECT_EQ(sink.beeps, 2);
}

// Mutated data files: no crash, and whatever is read holds only valid cells.
TEST_F(MapLibTest, FuzzedFilesNeverBreakTheReaders) {
    writeTestData();
    const QByteArray categories = testsupport::readAll(path("GBBCAT.QWL"));
    const QByteArray tenKm = testsupport::readAll(path("UK10CAT.QWL"));
    MapErrorMode = 0;
    // The fixed seed repeats the same mutations with the same standard library; another library
    // may map the numbers to ranges differently.
    std::mt19937 rng(2110);
    const auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The bytes are passed by value, so each run starts from the intact file and damage does not
    // build up. One to six edits are made.
    const auto mutate = [&](QByteArray bytes) {
        // The test for emptiness matters because a truncation at 0 leaves nothing, and the next
        // position would be drawn from the invalid range 0 to -1.
        for (int e = whole(1, 6); e > 0 && !bytes.isEmpty(); --e) {
            const int at = whole(0, int(bytes.size()) - 1);
            switch (whole(0, 3)) {
            case 0:
                bytes[at] = char(whole(0, 255));
                break;
            case 1:
                // Removing or inserting bytes shifts all later records, so a square may be read
                // from the wrong place and still hold valid characters. For that reason only the
                // range of the cells is checked below, not their values.
                bytes.remove(at, whole(1, 300));
                break;
            case 2:
                bytes.insert(at, QByteArray(whole(1, 40), char(whole(0, 255))));
                break;
            case 3:
                bytes.truncate(at);
                break;
            }
        }
        return bytes;
    };
    int accepted = 0;
    for (int run = 0; run < 300; ++run) {
        testsupport::writeAll(path("GBBCAT.QWL"), mutate(categories));
        testsupport::writeAll(path("UK10CAT.QWL"), mutate(tenKm));
        CellGrid window;
        const int square = whole(0, SquareCount - 1);
        if (CentreCKmBytes(window, CategoryMap, square, whole(0, 99), whole(0, 99))) {
            ++accepted;
            for (char c : window) {
                ASSERT_TRUE(c >= '0' && c <= '5');
            }
        } else {
            EXPECT_TRUE(MapLastError == ReadFailure || MapLastError == FileMissing) << MapLastError;
        }
        Grid10 grid10;
        if (UK10Cat(grid10)) {
            for (const auto& row : grid10)
                for (char c : row)
                    ASSERT_TRUE(c >= '0' && c <= '5');
        }
    }
    // Guards against an empty success: if each mutated file were refused, the checks on the
    // window's cells would not have run at all.
    EXPECT_GT(accepted, 0);
}
