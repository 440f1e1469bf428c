#pragma once
#include <QString>
#include <QVariant>

// A length handed to the print control: a number of twips, or a text with a unit
// ("1.5cm", "1.5 cm", "12mm", "1in", "10pt", "720tw") or a percentage ("25%") that the
// receiving operation resolves against its own reference (a picture's natural size).
class PrintLength {
public:
    PrintLength(double twips) : m_value(twips) {}
    PrintLength(int twips) : m_value(twips) {}
    PrintLength(const QString& text);
    PrintLength(const char* text) : PrintLength(QString::fromUtf8(text)) {}
    // Numbers are twips, texts are parsed; anything else fails.
    static PrintLength fromVariant(const QVariant& value);

    bool isPercent() const { return m_percent; }
    double value() const { return m_value; }
    // Twips; a percentage is taken of reference.
    double twips(double reference = 0) const { return m_percent ? reference * m_value / 100.0 : m_value; }

    // Parses text; false when it is not a length.
    static bool parse(const QString& text, double* value, bool* percent);

private:
    double m_value = 0;
    bool m_percent = false;
};

namespace twips {
constexpr double perInch = 1440.0;
constexpr double perCm = 1440.0 / 2.54;
constexpr double perPoint = 20.0;
} // namespace twips
