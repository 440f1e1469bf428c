#pragma once
// What the entry windows' editable grids share: the vocabularies that turn a
// stored code into the text a cell shows and back, the description of each
// column, and the description of the in-cell editor for one cell.
#include <initializer_list>
#include <optional>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QFontMetrics;

namespace GridCells {

// Codes and their texts, in list order. Text comparisons are exact.
class Vocabulary {
public:
    Vocabulary(std::initializer_list<std::pair<int, const char*>> entries);
    // The code's text; none for a code the vocabulary does not hold.
    std::optional<QString> text(int code) const;
    // The text's code; none for a text it does not hold.
    std::optional<int> code(const QString& text) const;
    // The code's text, or an empty text for a code it does not hold.
    QString textOrBlank(int code) const { return text(code).value_or(QString()); }
    int codeOr(const QString& text, int fallback) const { return code(text).value_or(fallback); }
    QStringList texts() const;

private:
    std::vector<std::pair<int, QString>> m_entries;
};

// A number with the display format "#": digits only, 0 shown as an empty text.
QString blankZero(qint64 value);
// "Yes" or "No".
QString yesNo(bool value);
// A cell text read as a whole number: MakeNumeric with 0 for anything that is
// no number, rounded to the nearest whole number with halves to even. A number
// beyond the width is a vb::Error (overflow).
qint32 number32(const QString& text);
qint16 number16(const QString& text);

enum class Align { Left, Right, Centre };
enum class EditorKind { None, Text, List };
// Where the text that sets a column's width comes from: the sample itself, or
// the widest entry of a catalogue list (with "[tttt]" after it), or the time now.
// WidestTVGroup and WidestTVType: the Torvane hole-type list's group and type
// names; WidestEBGroup and WidestEBType: the eaves-beam list's; WidestTVRange
// and WidestTVRef: the Torvane section list's ranges and references.
enum class Sample {
    Text,
    WidestShape,
    WidestSize,
    WidestRange,
    WidestRef,
    Now,
    WidestTVGroup,
    WidestTVType,
    WidestEBGroup,
    WidestEBType,
    WidestTVRange,
    WidestTVRef
};

// The widest entry of a catalogue list, as the font draws it: the family whose
// catalogue holds the list registers where each of its samples comes from.
using SampleSource = QString (*)(const QFontMetrics& metrics);
void setSampleSource(Sample sample, SampleSource source);
// The source registered for the sample; nullptr when none is.
SampleSource sampleSource(Sample sample);

struct Column {
    QString caption;
    EditorKind editor = EditorKind::None;
    Align align = Align::Left;
    QString sample;
    Sample sampleFrom = Sample::Text;
};

// The cells of the grid row being committed, as the window's grid holds them:
// a commit reads and writes their texts and enables or locks their columns.
class Row {
public:
    virtual ~Row() = default;
    virtual QString text(int column) const = 0;
    virtual void setText(int column, const QString& text) = 0;
    virtual void setEnabled(int column, bool enabled) = 0;
};

// A grid row is left. Nothing: no such row or no change. Refused: the checks
// failed (their box was shown); the row stays. Skipped: left for a Delete, so
// not checked, and it stays changed. Written: committed.
enum class RowCommit { Nothing, Refused, Skipped, Written };

// The editor of one cell. Every property is given for every cell, so nothing
// that one cell's set-up wrote stays on the shared editor for the next cell.
struct Editor {
    EditorKind kind = EditorKind::None;
    QString helpText;
    QStringList items; // list cells, in order
    bool limitToList = true;
    QString format;
    bool formatZeroAsBlank = true;
    QString inputMask;
    int maxLength = 0; // 0: no limit
    QString disabledKeys;
    bool operator==(const Editor&) const = default;
};

// Editors of the kinds every window's grids use: a list, and a text box with
// its number format, mask and length.
Editor listEditor(const char* help, QStringList items, bool limitToList = true);
Editor textEditor(const char* help, const QString& format, bool zeroAsBlank, const QString& mask,
                  int maxLength);
// "Yes", "No".
const QStringList& yesNoItems();

// The bar fields whose Selected-grid editors the Selvac and Torvane windows
// share, and their editors.
enum class BarField {
    Mark,
    Qty,
    RevCode,
    SpanType,
    Overhang,
    Datum_LOH,
    Datum_1t2,
    Datum_2t3,
    Datum_3t4,
    Datum_ROH,
    CleatHoles,
    StayHoles,
    FireSlots,
    SleeveHoles,
    RestraintPos,
    Notes_2,
    Notes_3
};
Editor barFieldEditor(BarField field);

// The bar vocabularies the Selvac and Torvane grids share.
const Vocabulary& SpanTypes();          // 0 "Single span" .. 2 "Triple span"
const Vocabulary& Sides();              // 0 "None", 1 "Left", 2 "Right", 3 "Both"
const Vocabulary& RestraintPositions(); // -1 "", 0 "Mid span", 1 "1/3 pts", 2 "1/4 pts"

} // namespace GridCells
