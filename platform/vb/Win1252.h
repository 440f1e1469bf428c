#pragma once
// The system's files are Windows-1252 bytes with CR LF line ends. Readers
// accept CR LF, LF alone and CR alone; writers end every line with CR LF.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vb {

// Characters Windows-1252 cannot hold become "?".
QByteArray toWin1252(const QString& text);
QString fromWin1252(QByteArrayView bytes);
// A text file a business may have edited on another desktop: a UTF-8 byte
// order mark is dropped, and bytes that are valid UTF-8 and hold a character
// outside ASCII are UTF-8 (no Windows-1252 text of accented words is);
// anything else is Windows-1252, as the system writes it.
QString fromEditedText(QByteArrayView bytes);
// True when the bytes start with a UTF-8 byte order mark.
bool startsWithUtf8Bom(QByteArrayView bytes);
// Encodes into out, which has room for text.size() bytes; returns the bytes written.
qsizetype toWin1252(QStringView text, char* out);
// True when every character of the text has a Windows-1252 byte.
bool isWin1252(const QString& text);
// The characters of the text that have no Windows-1252 byte, each once, in the order met.
QString outsideWin1252(const QString& text);

// Lines of a text ended by CR LF, LF or CR. A final line end does not start
// another (empty) line: "a\r\nb\r\n" and "a\nb" both give {"a", "b"}.
QStringList splitLines(const QString& text);
// The bytes of a text file up to what DOS tools and old editors left after
// its end: end-of-file marks (Ctrl+Z) and NUL padding to a block's size.
// Neither is text: read as a last line, it made a file look cut short, and
// a program adding lines after it put it in the middle of the file.
QByteArrayView withoutEndPadding(QByteArrayView bytes);
// Decodes and splits in one step, without the end padding.
QStringList readWin1252Lines(const QByteArray& bytes);

// Every line followed by CR LF.
QString joinLines(const QStringList& lines);
// Encodes joinLines(lines).
QByteArray win1252Lines(const QStringList& lines);
// One line with its CR LF, encoded.
QByteArray win1252Line(const QString& line);

} // namespace vb
