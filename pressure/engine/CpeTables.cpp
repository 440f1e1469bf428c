#include "pressure/engine/CpeTables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// One table starts with a "table" line:
//   table <name> | <number> | <clause> | <title> | checked or unchecked | <row key> | <zones>
// and each following line is one row: the key, then one cell per zone. A cell
// holds one or more values, each cpe,10 optionally followed by "/" and cpe,1.
// Two values in a cell are the standard's lower and upper rows for that zone.
// Blank lines and lines starting with "#" are ignored.
//
// The rows of every checked table were compared value by value with two
// independent transcriptions of the standard's tables (and, for the duo-pitch
// tables, a third).
static const char* const kSource = R"(
table walls | Table 7.1 | 7.2.2 | Vertical walls of rectangular plan buildings | checked | h/d | A B C D E
0.25 | -1.2/-1.4 | -0.8/-1.1 | -0.5 | +0.7/+1.0 | -0.3
1    | -1.2/-1.4 | -0.8/-1.1 | -0.5 | +0.8/+1.0 | -0.5
5    | -1.2/-1.4 | -0.8/-1.1 | -0.5 | +0.8/+1.0 | -0.7

# Flat roofs: sharp eaves are the first row of each kind of eaves.
table flat-parapets | Table 7.2 | 7.2.3 | Flat roofs, sharp eaves and parapets | checked | hp/h | F G H I
0     | -1.8/-2.5 | -1.2/-2.0 | -0.7/-1.2 | +0.2 -0.2
0.025 | -1.6/-2.2 | -1.1/-1.8 | -0.7/-1.2 | +0.2 -0.2
0.05  | -1.4/-2.0 | -0.9/-1.6 | -0.7/-1.2 | +0.2 -0.2
0.10  | -1.2/-1.8 | -0.8/-1.4 | -0.7/-1.2 | +0.2 -0.2

table flat-curved | Table 7.2 | 7.2.3 | Flat roofs, curved eaves | checked | r/h | F G H I
0    | -1.8/-2.5 | -1.2/-2.0 | -0.7/-1.2 | +0.2 -0.2
0.05 | -1.0/-1.5 | -1.2/-1.8 | -0.4      | +0.2 -0.2
0.10 | -0.7/-1.2 | -0.8/-1.4 | -0.3      | +0.2 -0.2
0.20 | -0.5/-0.8 | -0.5/-0.8 | -0.3      | +0.2 -0.2

table flat-mansard | Table 7.2 | 7.2.3 | Flat roofs, mansard eaves (90 = sharp eaves) | checked | eaves angle | F G H I
30 | -1.0/-1.5 | -1.0/-1.5 | -0.3      | +0.2 -0.2
45 | -1.2/-1.8 | -1.3/-1.9 | -0.4      | +0.2 -0.2
60 | -1.3/-1.9 | -1.3/-1.9 | -0.5      | +0.2 -0.2
90 | -1.8/-2.5 | -1.2/-2.0 | -0.7/-1.2 | +0.2 -0.2

table mono-0 | Table 7.3a | 7.2.4 | Mono-pitch roofs, wind at 0 degrees | checked | pitch | F G H
5  | -1.7/-2.5 +0.0 | -1.2/-2.0 +0.0 | -0.6/-1.2 +0.0
15 | -0.9/-2.0 +0.2 | -0.8/-1.5 +0.2 | -0.3 +0.2
30 | -0.5/-1.5 +0.7 | -0.5/-1.5 +0.7 | -0.2 +0.4
45 | -0.0 +0.7      | -0.0 +0.7      | -0.0 +0.6
60 | +0.7           | +0.7           | +0.7
75 | +0.8           | +0.8           | +0.8

table mono-180 | Table 7.3a | 7.2.4 | Mono-pitch roofs, wind at 180 degrees | checked | pitch | F G H
5  | -2.3/-2.5 | -1.3/-2.0 | -0.8/-1.2
15 | -2.5/-2.8 | -1.3/-2.0 | -0.9/-1.2
30 | -1.1/-2.3 | -0.8/-1.5 | -0.8
45 | -0.6/-1.3 | -0.5      | -0.7
60 | -0.5/-1.0 | -0.5      | -0.5
75 | -0.5/-1.0 | -0.5      | -0.5

# F is Fup and J is Flow of the standard's table.
table mono-90 | Table 7.3b | 7.2.4 | Mono-pitch roofs, wind at 90 degrees | checked | pitch | F J G H I
5  | -2.1/-2.6 | -2.1/-2.4 | -1.8/-2.0 | -0.6/-1.2 | -0.5
15 | -2.4/-2.9 | -1.6/-2.4 | -1.9/-2.5 | -0.8/-1.2 | -0.7/-1.2
30 | -2.1/-2.9 | -1.3/-2.0 | -1.5/-2.0 | -1.0/-1.3 | -0.8/-1.2
45 | -1.5/-2.4 | -1.3/-2.0 | -1.4/-2.0 | -1.0/-1.3 | -0.9/-1.2
60 | -1.2/-2.0 | -1.2/-2.0 | -1.2/-2.0 | -1.0/-1.3 | -0.7/-1.2
75 | -1.2/-2.0 | -1.2/-2.0 | -1.2/-2.0 | -1.0/-1.3 | -0.5

table duo-0 | Table 7.4a | 7.2.5 | Duo-pitch roofs, wind at 0 degrees | checked | pitch | F G H I J
-45 | -0.6           | -0.6           | -0.8       | -0.7       | -1.0/-1.5
-30 | -1.1/-2.0      | -0.8/-1.5      | -0.8       | -0.6       | -0.8/-1.4
-15 | -2.5/-2.8      | -1.3/-2.0      | -0.9/-1.2  | -0.5       | -0.7/-1.2
-5  | -2.3/-2.5      | -1.2/-2.0      | -0.8/-1.2  | +0.2 -0.6  | +0.2 -0.6
5   | -1.7/-2.5 +0.0 | -1.2/-2.0 +0.0 | -0.6/-1.2 +0.0 | -0.6   | +0.2 -0.6
15  | -0.9/-2.0 +0.2 | -0.8/-1.5 +0.2 | -0.3 +0.2  | -0.4 +0.0  | -1.0/-1.5 +0.0
30  | -0.5/-1.5 +0.7 | -0.5/-1.5 +0.7 | -0.2 +0.4  | -0.4 +0.0  | -0.5 +0.0
45  | -0.0 +0.7      | -0.0 +0.7      | -0.0 +0.6  | -0.2 +0.0  | -0.3 +0.0
60  | +0.7           | +0.7           | +0.7       | -0.2       | -0.3
75  | +0.8           | +0.8           | +0.8       | -0.2       | -0.3

table duo-90 | Table 7.4b | 7.2.5 | Duo-pitch roofs, wind at 90 degrees | checked | pitch | F G H I
-45 | -1.4/-2.0 | -1.2/-2.0 | -1.0/-1.3 | -0.9/-1.2
-30 | -1.5/-2.1 | -1.2/-2.0 | -1.0/-1.3 | -0.9/-1.2
-15 | -1.9/-2.5 | -1.2/-2.0 | -0.8/-1.2 | -0.8/-1.2
-5  | -1.8/-2.5 | -1.2/-2.0 | -0.7/-1.2 | -0.6/-1.2
5   | -1.6/-2.2 | -1.3/-2.0 | -0.7/-1.2 | -0.6
15  | -1.3/-2.0 | -1.3/-2.0 | -0.6/-1.2 | -0.5
30  | -1.1/-1.5 | -1.4/-2.0 | -0.8/-1.2 | -0.5
45  | -1.1/-1.5 | -1.4/-2.0 | -0.9/-1.2 | -0.5
60  | -1.1/-1.5 | -1.2/-2.0 | -0.8/-1.0 | -0.5
75  | -1.1/-1.5 | -1.2/-2.0 | -0.8/-1.0 | -0.5

# Not yet compared with the published standard: the upper rows, zone I at
# 30 degrees and every cpe,1 value are unconfirmed.
table hipped | Table 7.5 | 7.2.6 | Hipped roofs | unchecked | pitch | F G H I J K L M N
5  | -1.7 +0.0 | -1.2 +0.0 | -0.6 +0.0 | -0.3 | -0.6 | -0.6 | -1.2 | -0.6 | -0.4
15 | -0.9 +0.2 | -0.8 +0.2 | -0.3 +0.2 | -0.5 | -1.0 | -1.2 | -1.4 | -0.6 | -0.3
30 | -0.5 +0.5 | -0.5 +0.7 | -0.2 +0.4 | -0.5 | -0.7 | -0.5 | -1.4 | -0.8 | -0.2
45 | -0.0 +0.7 | -0.0 +0.7 | -0.0 +0.6 | -0.3 | -0.6 | -0.3 | -1.3 | -0.8 | -0.2
60 | +0.7      | +0.7      | +0.7      | -0.3 | -0.6 | -0.3 | -1.2 | -0.4 | -0.2
75 | +0.8      | +0.8      | +0.8      | -0.3 | -0.6 | -0.3 | -1.2 | -0.4 | -0.2

# Net coefficients; each cell: the highest value (any blockage), the lowest at
# blockage 0 and the lowest at blockage 1. Not yet compared with the standard.
table canopy-mono | Table 7.6 | 7.3 | Mono-pitch canopies | unchecked | pitch | A B C
0  | +0.5 -0.6 -1.5 | +1.8 -1.3 -1.8 | +1.1 -1.4 -2.2
5  | +0.8 -1.1 -1.6 | +2.1 -1.7 -2.2 | +1.3 -1.8 -2.5
10 | +1.2 -1.5 -2.1 | +2.4 -2.0 -2.6 | +1.6 -2.1 -2.7
15 | +1.4 -1.8 -1.6 | +2.7 -2.4 -2.9 | +1.8 -2.5 -3.0
20 | +1.7 -2.2 -1.6 | +2.9 -2.8 -2.9 | +2.1 -2.9 -3.0
25 | +2.0 -2.6 -1.5 | +3.1 -3.2 -2.5 | +2.3 -3.2 -2.8
30 | +2.2 -3.0 -1.5 | +3.2 -3.8 -2.2 | +2.4 -3.6 -2.7

# Not yet transcribed.
table canopy-duo | Table 7.7 | 7.3 | Duo-pitch canopies | unchecked | pitch | A B C D

# Net coefficients of solid walls without return corners, by length over
# height. Not yet compared with the standard.
table freewall | Table 7.9 | 7.4.1 | Free-standing walls | unchecked | l/h | A B C D
3  | 2.3 | 1.4 | 1.2 | 1.2
5  | 2.9 | 1.8 | 1.4 | 1.2
10 | 3.4 | 2.1 | 1.7 | 1.2
)";

CpeValue CpeCell::lowest() const {
    return *std::min_element(values.begin(), values.end(),
                             [](const CpeValue& a, const CpeValue& b) { return a.cpe10 < b.cpe10; });
}

CpeValue CpeCell::highest() const {
    return *std::max_element(values.begin(), values.end(),
                             [](const CpeValue& a, const CpeValue& b) { return a.cpe10 < b.cpe10; });
}

std::optional<CpeValue> CpeCell::extreme(bool negative, bool lowest) const {
    std::optional<CpeValue> found;
    for (const CpeValue& v : values) {
        if (std::signbit(v.cpe10) != negative) continue;
        if (!found || (lowest ? v.cpe10 < found->cpe10 : v.cpe10 > found->cpe10)) found = v;
    }
    return found;
}

CpeTable::Lookup CpeTable::lookup(int column, double key) const {
    Lookup result;
    if (rows.isEmpty() || column < 0 || column >= zones.size()) return result;
    auto take = [&](const CpeRow& row) {
        result.lowest = row.cells[column].lowest();
        result.highest = row.cells[column].highest();
    };
    if (key <= rows.first().key) {
        take(rows.first());
        result.clamped = key < rows.first().key;
        return result;
    }
    if (key >= rows.last().key) {
        take(rows.last());
        result.clamped = key > rows.last().key;
        return result;
    }
    int upper = 1;
    while (rows[upper].key < key)
        ++upper;
    if (rows[upper].key == key) {
        take(rows[upper]);
        return result;
    }
    const CpeCell& a = rows[upper - 1].cells[column];
    const CpeCell& b = rows[upper].cells[column];
    const double t = (key - rows[upper - 1].key) / (rows[upper].key - rows[upper - 1].key);
    auto blend = [t](CpeValue x, CpeValue y) {
        return CpeValue{x.cpe10 + (y.cpe10 - x.cpe10) * t, x.cpe1 + (y.cpe1 - x.cpe1) * t};
    };
    // Values are interpolated only with values of the same sign (-0.0 counts as
    // negative, +0.0 as positive); a sign one row lacks keeps the other row's value over
    // the interval. Of what each sign gives, the case takes its extreme.
    auto between = [&](bool lowest) {
        std::optional<CpeValue> best;
        for (const bool negative : {true, false}) {
            const std::optional<CpeValue> x = a.extreme(negative, lowest), y = b.extreme(negative, lowest);
            std::optional<CpeValue> value = x ? x : y;
            if (x && y) value = blend(*x, *y);
            if (value && (!best || (lowest ? value->cpe10 < best->cpe10 : value->cpe10 > best->cpe10)))
                best = value;
        }
        return best.value_or(CpeValue{});
    };
    result.lowest = between(true);
    result.highest = between(false);
    return result;
}

namespace {

[[noreturn]] void fail(int line, const QString& what) {
    throw std::runtime_error(
        QStringLiteral("coefficient tables, line %1: %2").arg(line).arg(what).toStdString());
}

double number(const QString& text, int line) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) fail(line, QStringLiteral("\"%1\" is no number").arg(text));
    return value;
}

} // namespace

QList<CpeTable> CpeTables::parse(const QString& text) {
    QList<CpeTable> tables;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList parts = line.split(QLatin1Char('|'));
        for (QString& part : parts)
            part = part.trimmed();
        if (line.startsWith(QStringLiteral("table "))) {
            if (parts.size() != 7) fail(lineNo, QStringLiteral("a table line has seven parts"));
            CpeTable table;
            table.name = parts[0].mid(6).trimmed();
            table.number = parts[1];
            table.clause = parts[2];
            table.title = parts[3];
            if (parts[4] != QStringLiteral("checked") && parts[4] != QStringLiteral("unchecked"))
                fail(lineNo, QStringLiteral("\"checked\" or \"unchecked\" expected"));
            table.checked = parts[4] == QStringLiteral("checked");
            table.parameter = parts[5];
            table.zones = parts[6].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (table.name.isEmpty() || table.zones.isEmpty())
                fail(lineNo, QStringLiteral("no name or no zones"));
            tables.append(table);
            continue;
        }
        if (tables.isEmpty()) fail(lineNo, QStringLiteral("a row before any table"));
        CpeTable& table = tables.last();
        if (parts.size() != table.zones.size() + 1)
            fail(lineNo,
                 QStringLiteral("%1 cells for %2 zones").arg(parts.size() - 1).arg(table.zones.size()));
        CpeRow row;
        row.key = number(parts[0], lineNo);
        if (!table.rows.isEmpty() && row.key <= table.rows.last().key)
            fail(lineNo, QStringLiteral("rows out of order"));
        for (int c = 1; c < parts.size(); ++c) {
            CpeCell cell;
            for (const QString& token : parts[c].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList pair = token.split(QLatin1Char('/'));
                if (pair.size() > 2) fail(lineNo, QStringLiteral("\"%1\" is no value").arg(token));
                CpeValue value;
                value.cpe10 = number(pair[0], lineNo);
                value.cpe1 = pair.size() == 2 ? number(pair[1], lineNo) : value.cpe10;
                cell.values.append(value);
            }
            if (cell.values.isEmpty()) fail(lineNo, QStringLiteral("an empty cell"));
            row.cells.append(cell);
        }
        table.rows.append(row);
    }
    return tables;
}

const char* CpeTables::source() {
    return kSource;
}

const QList<CpeTable>& CpeTables::all() {
    static const QList<CpeTable> tables = parse(QString::fromUtf8(kSource));
    return tables;
}

const CpeTable* CpeTables::find(const QString& name) {
    for (const CpeTable& table : all())
        if (table.name == name) return &table;
    return nullptr;
}
