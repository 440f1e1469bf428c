#pragma once
// The report heights and diagonals: defaults, the stored list texts of the settings
// files, sorting, and the marker dialog's logarithmic scroll bar.
#include <QList>
#include <QString>

namespace windlists {

QList<float> defaultHeights();   // 2, 5, 10, 15, 20, 30, 50, 100 m
QList<float> defaultDiagonals(); // 5, 20, 50 m
QString defaultHeightsText();    // "8,2,5,10,15,20,30,50,100"
QString defaultDiagonalsText();  // "3,5,20,50"

// A value with one decimal and at most 4 significant digits ("31.5", "1000.0"); larger
// values in exponent form.
QString valueText(double value);
// The count, then each value as valueText, joined by commas; cut at 255 characters.
QString listText(const QList<float>& list);

// Reads "N,v1,...,vN" (commas, blanks, tabs and line ends between items) into list.
// False on a read error: after the count the list holds the numbers read so far and
// zeros after them; at the count it is unchanged.
bool ReadList(const QString& text, QList<float>& list);
// Whether a list read is fit for the report: at least one value, every one above 0.
bool usable(const QList<float>& list);
// Whether a value can be kept in a list: its stored text (valueText) reads back as a
// value the report can use. The dialogs refuse what the reader would refuse.
bool keepable(float value);
// The value as its stored text gives it back (12.25 -> 12.3): what a list keeps of a typed
// value, so the report uses, and prints, the height the settings will hold.
float keptValue(float value);
// Whether the list's stored text holds every value (the text is cut at 255 characters).
bool fitsText(const QList<float>& list);

// Exchange sort of entries 0..last: equal values keep their places.
void SortAscending(QList<float>& list, int last);

// The marker dialog's scroll bar: 0..1000 over 1 m to 1000 m on a log scale.
int scrollPosition(double value);
// The value of a position, snapped: whole metres from 100, halves from 30, fifths of a
// metre from 10, tenths below (halves to the even neighbour).
double scrollValue(int position);

} // namespace windlists
