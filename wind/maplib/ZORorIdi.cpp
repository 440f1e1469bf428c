/*
 * Reads grid records from the map files and assembles them into a window around a point.
 * CentreCKmBytes fetches the point's own square and its neighbours through GBCkmBytes, pastes them
 * with PlaceSquare, and for category maps can fill positions without a square from UK10Cat's
 * coarser grid. Failed reads set MapLastError before calling ReportMapError, which puts that code
 * into the message. MapDataFolder has to be set before reading; like the error code and the
 * reporting mode, it is a global shared between calls.
 */
#include "wind/maplib/ZORorIdi.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "wind/maplib/MapSquares.h"

#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace maplib {

QString MapDataFolder;
quint16 MapLastError = NoMapError;
quint8 MapErrorMode = 0;

namespace {

MapErrorSink* g_sink = nullptr;

// Only a file counts: a folder named in its place reads as missing.
bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// Only a regular file is opened: a FIFO in the file's place would hold the
// program until something wrote to it, and nothing else holds map data.
bool openMapFile(QFile& file) {
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

bool validCategory(char c) {
    return c >= CategoryBase && c <= CategoryBase + MaxCategory;
}

bool validCells(const char* cells, qint64 count, int mapType) {
    for (qint64 k = 0; k < count; ++k) {
        // Unsigned, so that topography bytes from 128 up compare as large values, not as negative
        // ones where char is signed.
        const unsigned char c = static_cast<unsigned char>(cells[k]);
        if (mapType == TopographyMap ? c < static_cast<unsigned char>(TopographyBase)
                                     : !validCategory(char(c)))
            return false;
    }
    return true;
}

} // namespace

// The sink must outlive its installation: pass null before destroying it, since later reports call
// through this pointer.
void setMapErrorSink(MapErrorSink* sink) {
    g_sink = sink;
}

bool SetMapDataFolder(const QString& folder) {
    MapDataFolder = folder;
    if (!MapDataFolder.endsWith(QLatin1Char('/'))) MapDataFolder += QLatin1Char('/');
    return true;
}

QString mapFileName(int mapType) {
    switch (mapType) {
    case CategoryMap:
    case LandSeaTownMap:
        return QStringLiteral("GBBCAT.QWL");
    case TopographyMap:
        return QStringLiteral("GBBTOP.QWL");
    // With an empty name GBCkmBytes looks up the folder itself, which fileExists rejects, so an
    // unknown map type ends as FileMissing.
    default:
        return {};
    }
}

QString defaultMapDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Orlesk/MapData/");
}

bool GBCkmBytes(CellGrid& grid, int mapType, int square) {
    MapLastError = NoMapError;
    const QString path = MapDataFolder + mapFileName(mapType);
    if (!fileExists(path)) {
        MapLastError = FileMissing;
        ReportMapError(QStringLiteral("GBCkmBytes: ") + path + QStringLiteral(" not found"));
        return false;
    }
    QFile file(path);
    if (!openMapFile(file)) {
        MapLastError = CannotOpen;
        ReportMapError(QStringLiteral("GBCkmBytes: ") + path + QStringLiteral(" reset error"));
        return false;
    }
    // Copied to grid only after every check has passed, so a failed read leaves the caller's grid
    // as it was.
    CellGrid record;
    // The file's first record is skipped: square 0 starts at byte 10 000, square 2 at 30 000. The
    // tests run in order, so validCells only sees a completely read record.
    const bool read = square >= 0 && square < SquareCount && file.seek((square + 1) * RecordBytes) &&
                      file.read(record.data(), RecordBytes) == RecordBytes &&
                      validCells(record.data(), RecordBytes, mapType);
    file.close();
    if (!read) {
        MapLastError = ReadFailure;
        ReportMapError(QStringLiteral("GBCkmBytes: ") + path + QStringLiteral(" read failure"));
        return false;
    }
    grid = record;
    return true;
}

bool UK10Cat(Grid10& grid) {
    MapLastError = NoMapError;
    const QString path = MapDataFolder + QStringLiteral("UK10CAT.QWL");
    if (!fileExists(path)) {
        MapLastError = FileMissing;
        ReportMapError(QStringLiteral("UK10Cat: ") + MapDataFolder + QStringLiteral("UK10CAT.QWL not found"));
        return false;
    }
    QFile file(path);
    if (!openMapFile(file)) {
        MapLastError = CannotOpen;
        ReportMapError(QStringLiteral("UK10CAT: File reset failure"));
        return false;
    }
    // A line is read whole, however long, and its first 110 characters kept; a
    // line without its end (the last) counts as long as it is.
    const auto nextLine = [&file]() -> std::optional<QByteArray> {
        if (file.atEnd()) return std::nullopt;
        QByteArray line;
        char c;
        while (file.getChar(&c) && c != '\n') {
            if (line.size() < Grid10Columns + 1) line += c;
        }
        // Keeps the carriage return of a line one cell short from counting as its last cell and
        // passing the length test below.
        if (line.endsWith('\r') && line.size() <= Grid10Columns) line.chop(1);
        return line;
    };
    Grid10 rows;
    bool read = bool(nextLine());
    for (int m = 0; read && m < Grid10Rows; ++m) {
        const auto line = nextLine();
        read = line && line->size() >= Grid10Columns &&
               validCells(line->constData(), Grid10Columns, CategoryMap);
        // The file runs north to south but row numbers grow northwards, so with 170 rows the first
        // data line goes to row 169 and the last to row 0.
        if (read) std::copy_n(line->constData(), Grid10Columns, rows[Grid10Rows - 1 - m].begin());
    }
    file.close();
    if (!read) {
        MapLastError = ReadFailure;
        ReportMapError(QStringLiteral("UK10CAT: File read failure"));
        return false;
    }
    grid = rows;
    return true;
}

// Clips the copy so that both indexes stay inside their grids. With dx = 30, window columns 0 to
// 69 take source columns 30 to 99; with dx = -70, columns 70 to 99 take 0 to 29. A shift of 100 or
// more gives an empty range and copies nothing.
void PlaceSquare(int dx, int dy, const CellGrid& source, CellGrid& window) {
    const int j0 = std::max(0, -dy), j1 = std::min(GridSize - 1, GridSize - 1 - dy);
    const int i0 = std::max(0, -dx), i1 = std::min(GridSize - 1, GridSize - 1 - dx);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            cell(window, i, j) = cell(source, i + dx, j + dy);
}

// Integer division repeats each coarse cell: i = 30 to 39 all read column e * 10 + 3 plus the
// offset. Indexes are not checked here, so the position must lie within the 10 km grid.
CellGrid squareFrom10km(const Grid10& grid10, int e, int n) {
    CellGrid grid;
    for (int j = 0; j < GridSize; ++j)
        for (int i = 0; i < GridSize; ++i)
            cell(grid, i, j) =
                grid10[n * 10 + j / 10 + Grid10RowOffset][e * 10 + i / 10 + Grid10ColumnOffset];
    return grid;
}

bool CentreCKmBytes(CellGrid& grid, int mapType, int square, int x, int y) {
    MapLastError = NoMapError;
    // Cells that no square covers keep this base value. As it is written first, a failing call
    // does not preserve the caller's grid.
    grid.fill(mapType == TopographyMap ? TopographyBase : CategoryBase);
    if (square < 0 || square >= SquareCount) {
        MapLastError = ReadFailure;
        ReportMapError(QStringLiteral("CentreCKmBytes: GBCkmBytes failed on ") + squareName(square));
        return false;
    }
    // This refusal leaves MapLastError at NoMapError, so callers must test the return value, not
    // the code.
    if (x < 0 || x >= GridSize || y < 0 || y >= GridSize) {
        ReportMapError(QStringLiteral("CentreCKmBytes: position ") + QString::number(x) +
                       QStringLiteral(", ") + QString::number(y) +
                       QStringLiteral(" km lies outside square ") + squareName(square));
        return false;
    }
    const int E = SquareIndex[square].e, N = SquareIndex[square].n;
    CellGrid part;
    if (!GBCkmBytes(part, mapType, square)) {
        ReportMapError(QStringLiteral("CentreCKmBytes: GBCkmBytes failed on ") + squareName(square));
        return false;
    }
    PlaceSquare(x - 50, y - 50, part, grid);

    // The window reaches over the side nearer the point: x = 80, y = 20 needs the squares south,
    // south-east and east. At exactly 50 the neighbour on that axis adds no cells, yet is still
    // read and can fail the call.
    const int hx = x > 50 ? 1 : -1, hy = y > 50 ? 1 : -1;
    const std::pair<int, int> neighbours[] = {{E, N + hy}, {E + hx, N + hy}, {E + hx, N}};
    std::optional<Grid10> grid10;
    for (const auto& [e, n] : neighbours) {
        const int code = squareAt(e, n);
        // For x = 80 the eastern neighbour gets dx = -100 + 30 = -70 and fills window columns 70
        // to 99, just where the point's own square stops.
        const int dx = (E - e) * 100 + x - 50, dy = (N - n) * 100 + y - 50;
        if (code != NoSquare) {
            if (!GBCkmBytes(part, mapType, code)) {
                ReportMapError(QStringLiteral("CentreCKmBytes: GBCkmBytes failed on ") + squareName(code));
                return false;
            }
            PlaceSquare(dx, dy, part, grid);
        } else if (mapType == CategoryMap && e >= -20 && e <= 8 && n >= -40 && n <= 12) {
            // Loaded at most once per call and only when a position needs it, so other windows
            // work without the 10 km file.
            if (!grid10) {
                grid10.emplace();
                if (!UK10Cat(*grid10)) {
                    ReportMapError(QStringLiteral("CentreCKmBytes: UK10Cat failed"));
                    return false;
                }
            }
            PlaceSquare(dx, dy, squareFrom10km(*grid10, e, n), grid);
        }
    }
    return true;
}

void ReportMapError(const QString& text) {
    const QString full = text + QStringLiteral(" (") + QString::number(MapLastError) + QLatin1Char(')');
    if (MapErrorMode == 1) {
        if (g_sink) g_sink->showLog(full);
    } else if (MapErrorMode == 2) {
        // Ignore changes the mode for later reports too: when CentreCKmBytes adds its own report
        // to one from GBCkmBytes, the second then only beeps.
        if (Prompts::current().msgBox(full, vb::vbOKIgnore | vb::vbCritical, QStringLiteral("ZORorIdi")) ==
            vb::vbIgnore)
            MapErrorMode = 0;
    } else if (g_sink) {
        g_sink->beep();
    }
}

} // namespace maplib
