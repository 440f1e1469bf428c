#pragma once
// Pictures scaled onto a canvas by dropping or repeating pixels: each pixel
// of the target rectangle takes the picture's pixel under its centre. No
// intermediate pictures, no blending, so a see-through red stays exactly
// that. The canvas is opaque RGB32; the pictures are 24-bit (RGB888) or runs.
#include <QImage>
#include <QRect>

class RunPicture;

class NearestScaling {
public:
    // A picture stretched over the whole canvas.
    static void Draw(QImage& canvas, const QImage& picture);
    // A picture scaled onto `rect`, its pure red see-through.
    static void DrawKeyed(QImage& canvas, const QImage& picture, const QRect& rect);
    // Two pictures in one pass: the back one stretched over the whole canvas,
    // the fore one scaled onto `rect` with its pure red see-through. Each
    // canvas pixel is written once, and the back picture read only where the
    // fore one does not cover it.
    static void Draw(QImage& canvas, const QImage& back, const QImage& fore, const QRect& rect);
    // The same for run pictures, the fore one optional: each run fills the
    // canvas pixels it covers in one step, and a canvas row that repeats the
    // one above is copied.
    static void Draw(QImage& canvas, const RunPicture& back, const RunPicture* fore, const QRect& rect);
};
