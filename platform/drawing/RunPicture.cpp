/*
 * Packs an image into rows of colour runs and draws straight from the packed bytes. Encode writes
 * the layout; InPlace checks such bytes and keeps pointers into them, copying nothing. The row
 * readers then follow the row starts to the runs and the runs to the colours without checks of
 * their own, relying on what InPlace has proved.
 */
#include "platform/drawing/RunPicture.h"

#include <algorithm>
#include <cstring>
#include <QHash>
#include <QtEndian>
#include <vector>

namespace {

constexpr char kMagic[] = "RQRUNS1\n";
constexpr qsizetype kMagicSize = 8;
constexpr qsizetype kHeaderSize = kMagicSize + 3 * 4;

// Reads through Qt's unaligned load, so the bytes may start at any address.
quint32 le32(const uchar* p) {
    return qFromLittleEndian<quint32>(p);
}

void put32(QByteArray& bytes, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

} // namespace

RunPicture RunPicture::InPlace(const uchar* data, qsizetype size) {
    if (!data || size < kHeaderSize || std::memcmp(data, kMagic, kMagicSize) != 0) return {};
    const quint32 width = le32(data + kMagicSize);
    const quint32 height = le32(data + kMagicSize + 4);
    const quint32 colours = le32(data + kMagicSize + 8);
    if (width < 1 || width > 0xFFFF || height < 1 || height > 0xFFFF || colours < 1 || colours > 0x10000)
        return {};
    // Where the runs begin: with 3 colours and 2 rows, 20 + 12 + 12 = 44 bytes. What follows must
    // be whole 4-byte runs.
    const qsizetype tables = kHeaderSize + 4 * qsizetype(colours) + 4 * (qsizetype(height) + 1);
    if (size < tables || (size - tables) % 4 != 0) return {};
    const uchar* rowStarts = data + kHeaderSize + 4 * qsizetype(colours);
    const uchar* runs = data + tables;
    const qsizetype runCount = (size - tables) / 4;
    if (le32(rowStarts) != 0 || le32(rowStarts + 4 * qsizetype(height)) != quint64(runCount)) return {};
    for (quint32 y = 0; y < height; ++y) {
        const quint32 first = le32(rowStarts + 4 * qsizetype(y));
        const quint32 last = le32(rowStarts + 4 * (qsizetype(y) + 1));
        // Tested before any run of the row is read, which keeps the reads below within the bytes.
        if (last < first || last > runCount) return {};
        quint64 covered = 0;
        for (quint32 r = first; r < last; ++r) {
            const quint32 run = le32(runs + 4 * qsizetype(r));
            if ((run & 0xFFFF) == 0 || (run >> 16) >= colours) return {};
            covered += run & 0xFFFF;
        }
        // Exact cover is what keeps readRow inside its buffer and fillRow inside its starts.
        if (covered != width) return {};
    }
    RunPicture picture;
    picture.m_width = int(width);
    picture.m_height = int(height);
    picture.m_colourCount = colours;
    picture.m_colours = data + kHeaderSize;
    picture.m_rowStarts = rowStarts;
    picture.m_runs = runs;
    return picture;
}

// Runs end with their row, and colours are numbered in the order they are first met, row by row
// from the top.
QByteArray RunPicture::Encode(const QImage& image) {
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, quint32> index;
    QByteArray colours;
    std::vector<quint32> rowStarts{0};
    std::vector<quint32> runs;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width();) {
            // The unused top byte is dropped, so it cannot split a run or add a colour.
            const QRgb colour = line[x] & 0xFFFFFFu;
            int end = x + 1;
            while (end < rgb.width() && (line[end] & 0xFFFFFFu) == colour)
                ++end;
            auto found = index.constFind(colour);
            if (found == index.constEnd()) {
                // Checked only for a new colour: indexes up to 65535 fit the high 16 bits of a
                // run.
                if (index.size() == 0x10000) return {};
                found = index.insert(colour, quint32(index.size()));
                put32(colours, colour);
            }
            // Colour 2 over 5 pixels gives 0x00020005. The width limit above keeps the length
            // within 16 bits.
            runs.push_back(*found << 16 | quint32(end - x));
            x = end;
        }
        rowStarts.push_back(quint32(runs.size()));
    }
    QByteArray bytes(kMagic, kMagicSize);
    put32(bytes, quint32(rgb.width()));
    put32(bytes, quint32(rgb.height()));
    put32(bytes, quint32(index.size()));
    bytes.append(colours);
    for (const quint32 start : rowStarts)
        put32(bytes, start);
    for (const quint32 run : runs)
        put32(bytes, run);
    return bytes;
}

void RunPicture::readRow(int y, QRgb* to) const {
    const quint32 first = le32(m_rowStarts + 4 * qsizetype(y));
    const quint32 last = le32(m_rowStarts + 4 * (qsizetype(y) + 1));
    for (quint32 r = first; r < last; ++r) {
        const quint32 run = le32(m_runs + 4 * qsizetype(r));
        const quint32 length = run & 0xFFFF;
        std::fill_n(to, length, 0xFF000000u | le32(m_colours + 4 * qsizetype(run >> 16)));
        to += length;
    }
}

// Turns each run's columns into target pixels through `starts`. With starts 0, 2, 4, 6, 8 and runs
// of 3 and 1, the first fills pixels 0 to 5 and the second 6 and 7. Where scaling down makes both
// starts equal, nothing is written.
template <bool keyed> void RunPicture::fillRow(int y, const int* starts, QRgb* to, QRgb seeThrough) const {
    const quint32 first = le32(m_rowStarts + 4 * qsizetype(y));
    const quint32 last = le32(m_rowStarts + 4 * (qsizetype(y) + 1));
    quint32 column = 0;
    for (quint32 r = first; r < last; ++r) {
        const quint32 run = le32(m_runs + 4 * qsizetype(r));
        const quint32 end = column + (run & 0xFFFF);
        const QRgb colour = 0xFF000000u | le32(m_colours + 4 * qsizetype(run >> 16));
        // The colour is already opaque here, so a `seeThrough` with any other alpha would never
        // match.
        if (!keyed || colour != seeThrough) std::fill(to + starts[column], to + starts[end], colour);
        column = end;
    }
}

void RunPicture::drawRow(int y, const int* starts, QRgb* to) const {
    fillRow<false>(y, starts, to, 0);
}

void RunPicture::drawRowKeyed(int y, const int* starts, QRgb* to, QRgb seeThrough) const {
    fillRow<true>(y, starts, to, seeThrough);
}

QImage RunPicture::toImage() const {
    if (isNull()) return {};
    QImage image(m_width, m_height, QImage::Format_RGB888);
    if (image.isNull()) return {};
    std::vector<QRgb> row(static_cast<size_t>(m_width));
    for (int y = 0; y < m_height; ++y) {
        readRow(y, row.data());
        // Each row is fetched anew because QImage pads rows to 4 bytes: 5 pixels use 15 bytes of
        // 16.
        uchar* to = image.scanLine(y);
        for (const QRgb pixel : row) {
            *to++ = uchar(qRed(pixel));
            *to++ = uchar(qGreen(pixel));
            *to++ = uchar(qBlue(pixel));
        }
    }
    return image;
}
