#pragma once
#include <optional>
#include <QSizeF>
#include <QString>

// What the panel measures and looks up outside itself. The widget side gives
// the window's font and the picture search; the defaults serve headless use:
// 15 twips to the pixel, 7 pixels a character, 13-pixel lines, no picture found.
class AccDetailsEnvironment {
public:
    virtual ~AccDetailsEnvironment() = default;
    virtual double twipsPerPixelX() const { return 15.0; }
    virtual double twipsPerPixelY() const { return 15.0; }
    // Width of the text in the window's font, in pixels.
    virtual double textWidthPx(const QString& text) const { return 7.0 * double(text.size()); }
    // Size in pixels of a label sized to its caption; with word wrap its width
    // stays `width` and the text breaks into lines within it. A CR breaks a line.
    virtual QSizeF labelSizePx(const QString& caption, bool wordWrap, double width) const;
    // Height of a text box, in pixels.
    virtual double textBoxHeightPx() const { return 21.0; }
    // The size of the named accessory picture when the search finds it and it
    // loads; nothing otherwise (the panel then keeps the picture it shows).
    virtual std::optional<QSizeF> findPicture(const QString& /*name*/) const { return std::nullopt; }
};
