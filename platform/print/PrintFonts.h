#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

// One font as a document uses it, drawn in its stand-in (StandInFonts).
// Sizes are points; drawing and measuring happen in twips, with the font's
// pixel size set to its size in twips, so a measured layout is the same on
// the screen, the printer and in a PDF.
struct PrintFontSpec {
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const PrintFontSpec&) const = default;
};
size_t qHash(const PrintFontSpec& f, size_t seed = 0);

class PrintFonts {
public:
    static QFont font(const PrintFontSpec& fontSpec);
    // Shared metrics in twips; valid for the life of the program.
    static const QFontMetricsF& metrics(const PrintFontSpec& fontSpec);
    // The advance of text in twips, remembered: reports repeat most of their texts.
    static double width(const PrintFontSpec& fontSpec, const QString& text);
};
