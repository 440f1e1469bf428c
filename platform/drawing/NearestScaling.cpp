#include "platform/drawing/NearestScaling.h"

#include "platform/drawing/RunPicture.h"

#include <algorithm>
#include <cstring>
#include <QtEndian>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// Canvases of this many pixels and more are drawn by two threads.
constexpr qint64 kSplitFrom = 256 * 1024;

// A 24-bit picture's pixels under the centres of a rectangle's pixels.
class Nearest {
public:
    // The part of `rect` inside `canvas` is drawn; columns count from its left.
    Nearest(const QImage& picture, const QRect& rect, const QRect& canvas)
        : m_bits(picture.constBits()), m_stride(picture.bytesPerLine()), m_rows(picture.height()),
          m_rect(rect), m_shown(rect & canvas) {
        const qint64 sw = picture.width();
        const qint64 dw = rect.width();
        m_columns.resize(size_t(std::max(0, m_shown.width())));
        for (int x = 0; x < m_shown.width(); ++x)
            m_columns[size_t(x)] =
                quint32((2 * qint64(x + m_shown.left() - rect.left()) + 1) * sw / (2 * dw) * 3);
        // A pixel is read as four bytes and the fourth dropped; the picture's
        // last row is read from a copy with a byte to spare, so its last pixel
        // reads nothing beyond the picture.
        if (m_rows > 0) {
            const uchar* last = m_bits + (m_rows - 1) * m_stride;
            m_lastRow.assign(last, last + sw * 3);
            m_lastRow.push_back(0);
        }
    }
    const QRect& shown() const { return m_shown; }
    // The picture's row under the canvas's row y.
    int row(int y) const { return int((2 * qint64(y - m_rect.top()) + 1) * m_rows / (2 * m_rect.height())); }

    // One picture row's pixels under the shown columns.
    class Line {
    public:
        // The pixel under shown column i.
        QRgb operator[](int i) const {
            quint32 four;
            std::memcpy(&four, m_from + m_columns[i], sizeof four);
            return 0xFF000000u | (qFromBigEndian(four) >> 8);
        }

    private:
        friend class Nearest;
        Line(const uchar* from, const quint32* columns) : m_from(from), m_columns(columns) {}
        const uchar* m_from;
        const quint32* m_columns;
    };
    Line line(int row) const {
        return Line(row == m_rows - 1 ? m_lastRow.data() : m_bits + row * m_stride, m_columns.data());
    }

private:
    const uchar* m_bits;
    qsizetype m_stride;
    qint64 m_rows;
    QRect m_rect;
    QRect m_shown;
    std::vector<quint32> m_columns;
    std::vector<uchar> m_lastRow;
};

QRgb* canvasRow(QImage& canvas, int y) {
    return reinterpret_cast<QRgb*>(canvas.bits() + y * canvas.bytesPerLine());
}

// Where each column of a picture `pictureWidth` wide starts among `count`
// pixels of a row, the first of which is pixel `offset` of a scaling onto
// `span` pixels: a pixel shows the picture's column under its centre.
std::vector<int> columnStarts(int pictureWidth, int offset, int span, int count) {
    std::vector<int> starts(size_t(pictureWidth) + 1);
    int x = 0;
    for (int column = 0; column <= pictureWidth; ++column) {
        while (x < count && (2 * qint64(x + offset) + 1) * pictureWidth / (2 * qint64(span)) < column)
            ++x;
        starts[size_t(column)] = x;
    }
    return starts;
}

} // namespace

void NearestScaling::Draw(QImage& canvas, const QImage& picture) {
    const Nearest back(picture, canvas.rect(), canvas.rect());
    const int width = canvas.width();
    int previous = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const int row = back.row(y);
        QRgb* to = canvasRow(canvas, y);
        // An enlarged picture repeats rows: copy the row above.
        if (row == previous) {
            std::memcpy(to, canvasRow(canvas, y - 1), size_t(width) * sizeof(QRgb));
            continue;
        }
        previous = row;
        const Nearest::Line from = back.line(row);
        for (int x = 0; x < width; ++x)
            to[x] = from[x];
    }
}

void NearestScaling::DrawKeyed(QImage& canvas, const QImage& picture, const QRect& rect) {
    const Nearest fore(picture, rect, canvas.rect());
    const QRect& covered = fore.shown();
    const QRgb red = qRgb(255, 0, 0);
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const Nearest::Line over = fore.line(fore.row(y));
        QRgb* onto = canvasRow(canvas, y) + covered.left();
        for (int i = 0; i < covered.width(); ++i) {
            const QRgb rgb = over[i];
            if (rgb != red) onto[i] = rgb;
        }
    }
}

void NearestScaling::Draw(QImage& canvas, const QImage& backPicture, const QImage& forePicture,
                          const QRect& rect) {
    const Nearest fore(forePicture, rect, canvas.rect());
    const QRect& covered = fore.shown();
    if (covered.isEmpty()) return Draw(canvas, backPicture);
    const Nearest back(backPicture, canvas.rect(), canvas.rect());
    const QRgb red = qRgb(255, 0, 0);
    const int width = canvas.width();
    int previous = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const int row = back.row(y);
        QRgb* to = canvasRow(canvas, y);
        const Nearest::Line under = back.line(row);
        if (y < covered.top() || y > covered.bottom()) {
            // Above or below the fore picture a repeated back row is copied.
            if (row == previous && y - 1 != covered.bottom()) {
                std::memcpy(to, canvasRow(canvas, y - 1), size_t(width) * sizeof(QRgb));
            } else {
                for (int x = 0; x < width; ++x)
                    to[x] = under[x];
            }
            previous = row;
            continue;
        }
        previous = row;
        for (int x = 0; x < covered.left(); ++x)
            to[x] = under[x];
        const Nearest::Line over = fore.line(fore.row(y));
        QRgb* onto = to + covered.left();
        for (int i = 0; i < covered.width(); ++i) {
            const QRgb rgb = over[i];
            onto[i] = rgb != red ? rgb : under[covered.left() + i];
        }
        for (int x = covered.right() + 1; x < width; ++x)
            to[x] = under[x];
    }
}

void NearestScaling::Draw(QImage& canvas, const RunPicture& back, const RunPicture* fore, const QRect& rect) {
    const int width = canvas.width();
    const int height = canvas.height();
    const QRect covered = fore ? rect & canvas.rect() : QRect();
    const std::vector<int> backStarts = columnStarts(back.width(), 0, width, width);
    const std::vector<int> foreStarts =
        covered.isEmpty()
            ? std::vector<int>()
            : columnStarts(fore->width(), covered.left() - rect.left(), rect.width(), covered.width());
    const QRgb red = qRgb(255, 0, 0);
    // Rows are written through one pointer taken here: bits() may detach the
    // canvas, which only this thread may do.
    uchar* const bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    const auto drawRows = [&](int from, int to) {
        int previous = -1; // the back row of the canvas row above, when that shows the back alone
        for (int y = from; y < to; ++y) {
            const int row = int((2 * qint64(y) + 1) * back.height() / (2 * qint64(height)));
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            if (row == previous)
                std::memcpy(line, bits + (y - 1) * stride, size_t(width) * sizeof(QRgb));
            else
                back.drawRow(row, backStarts.data(), line);
            previous = row;
            if (covered.isEmpty() || y < covered.top() || y > covered.bottom()) continue;
            previous = -1;
            const int foreRow =
                int((2 * qint64(y - rect.top()) + 1) * fore->height() / (2 * qint64(rect.height())));
            fore->drawRowKeyed(foreRow, foreStarts.data(), line + covered.left(), red);
        }
    };
    // A canvas the size of a window is written in two halves at once, the
    // lower one on a thread of its own: the rows are independent, and filling
    // them is what its first paint waits for.
    const int half = qint64(width) * height >= kSplitFrom ? height / 2 : height;
    std::thread lower;
    if (half < height) {
        try {
            lower = std::thread(drawRows, half, height);
        } catch (const std::system_error&) {
            drawRows(half, height);
        }
    }
    drawRows(0, half);
    if (lower.joinable()) lower.join();
}
