#pragma once
// An eight-character National Grid reference: the two letters of a listed
// 100 km square and three digits each of easting and northing in 100 m
// ("SV000000", "TQ301801").
#include <optional>
#include <QString>

namespace maplib {

class GridReference {
public:
    GridReference() = default;
    GridReference(int square, int easting, int northing);

    // Letters in either case; blanks around and between the three groups are allowed.
    // Nothing for anything else, a square that is not listed included.
    static std::optional<GridReference> parse(const QString& text);
    // The square's two letters, in upper case, when the text has a reference's form
    // (whether or not the square is listed); empty otherwise.
    static QString squareLetters(const QString& text);

    int square() const { return m_square; }
    int easting() const { return m_easting; }   // 0..999, hundreds of metres within the square
    int northing() const { return m_northing; } // 0..999
    // Metres from the grid's false origin.
    int eastingMetres() const;
    int northingMetres() const;

    // "SV000000".
    QString text() const;

    bool operator==(const GridReference&) const = default;

private:
    int m_square = 0;
    int m_easting = 0;
    int m_northing = 0;
};

} // namespace maplib
