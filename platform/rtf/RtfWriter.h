#pragma once
// Writes a formatted text document as RTF that word processors open with its styles:
// a font table and a colour table of what the text uses, then paragraph by paragraph
// the tab stops and runs with bold, italic, underline, strikeout, colour, face and
// size. Everything written is escaped: backslashes and braces, tabs, characters of
// Windows-1252 as \'hh, any other character as \uN with a "?" for readers without
// Unicode. No text can become a control word or a field.
#include <optional>
#include <QByteArray>

class QTextDocument;

namespace rtf {

// The page a document is laid out for, in twips. Without one a reader lays the text
// out on its own default page, whose size and margins follow the reader's locale.
struct PageSetup {
    int width = 0;
    int height = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
};

QByteArray fromDocument(const QTextDocument& document, const std::optional<PageSetup>& page = std::nullopt);
// One text escaped for RTF.
QByteArray escapeText(const QString& text);
// The text of an RTF document (paragraphs as lines, tabs as tabs), for checking what
// a writer wrote.
QString plainText(const QByteArray& rtf);

} // namespace rtf
