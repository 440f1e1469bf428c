#pragma once
// The coefficient tables of EN 1991-1-4 section 7, read from one text source
// laid out like the standard's tables. Each table carries its clause and
// whether every value in it has been checked against the published standard;
// an unchecked table gives no numbers.
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

struct CpeValue {
    double cpe10 = 0;
    double cpe1 = 0; // equals cpe10 where the standard gives one number
};

// One zone of one row: one value, or two (a lower and an upper row of the
// standard's cell), or more for tables whose cells mean more (canopies).
struct CpeCell {
    QList<CpeValue> values;
    CpeValue lowest() const;
    CpeValue highest() const;
    // The lowest or highest of the values of one sign ("-0.0" is negative); none when
    // the cell has no value of that sign.
    std::optional<CpeValue> extreme(bool negative, bool lowest) const;
};

struct CpeRow {
    double key = 0;
    QList<CpeCell> cells; // one per zone, in the table's zone order
};

struct CpeTable {
    QString name;   // the engine's handle: "walls", "duo-0" ...
    QString number; // "Table 7.1"
    QString clause; // "7.2.2"
    QString title;  // what it covers
    bool checked = false;
    QString parameter;  // what a row's key is: "h/d", "hp/h", "pitch" ...
    QStringList zones;  // zone letters, one per column
    QList<CpeRow> rows; // in ascending key order

    int zoneColumn(const QString& letter) const { return int(zones.indexOf(letter)); }
    // A zone's lowest and highest value at a key between two rows, interpolated
    // linearly between values of the same sign only; a sign that one of the two rows
    // lacks keeps the other row's value up to (not including) the row that lacks it.
    // A key outside the rows takes the nearest row and sets clamped.
    struct Lookup {
        CpeValue lowest;
        CpeValue highest;
        bool clamped = false;
    };
    Lookup lookup(int column, double key) const;
};

class CpeTables {
public:
    static const QList<CpeTable>& all();
    // nullptr when there is no table of that name.
    static const CpeTable* find(const QString& name);
    // The text every table is read from.
    static const char* source();
    // Parses a source; throws std::runtime_error naming the line it could not read.
    static QList<CpeTable> parse(const QString& text);
};
