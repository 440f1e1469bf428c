#pragma once
// A picture kept as runs of one colour along its rows. The main window's
// built-in pictures are drawn in a few hundred colours with wide flat areas:
// as runs they take about a tenth of the bytes of their pixels, and a picture
// scaled from them reads only those, where reading raw pixels built into the
// program meant touching megabytes for the first time at every start.
//
// The bytes, all numbers little-endian 32-bit:
//   "RQRUNS1\n", width, height, colour count,
//   the colours (0x00RRGGBB),
//   height + 1 row starts (the index of each row's first run; the last is the
//   number of runs),
//   the runs (length in the low 16 bits, at least 1; colour index in the high 16).
// Each row's runs add up to the width exactly.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtGlobal>

class RunPicture {
public:
    RunPicture() = default;

    // Over bytes that outlive it; null when they are not a whole, sound run
    // picture (every run and row is checked here, once).
    static RunPicture InPlace(const uchar* data, qsizetype size);
    // The bytes of a picture as runs; empty for a null picture or one wider
    // or taller than 65535 pixels, or of more than 65536 colours.
    static QByteArray Encode(const QImage& image);

    bool isNull() const { return m_runs == nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QSize size() const { return {m_width, m_height}; }

    // Row y's pixels as opaque RGB32, width() of them; y in 0 .. height() - 1.
    void readRow(int y, QRgb* to) const;
    // Row y scaled along the row: the picture's column c covers the pixels
    // from starts[c] up to starts[c + 1] of `to` (width() + 1 rising starts),
    // each run filled in one step. drawRowKeyed leaves the pixels under runs
    // of the colour `seeThrough` (opaque RGB32) as they are.
    void drawRow(int y, const int* starts, QRgb* to) const;
    void drawRowKeyed(int y, const int* starts, QRgb* to, QRgb seeThrough) const;
    // The whole picture, 24-bit (as the built-in raw pictures were).
    QImage toImage() const;

private:
    template <bool keyed> void fillRow(int y, const int* starts, QRgb* to, QRgb seeThrough) const;

    int m_width = 0;
    int m_height = 0;
    const uchar* m_colours = nullptr;
    const uchar* m_rowStarts = nullptr;
    const uchar* m_runs = nullptr;
    quint32 m_colourCount = 0;
};
