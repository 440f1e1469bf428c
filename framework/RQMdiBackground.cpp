#include "framework/RQMdiBackground.h"

#include "platform/controls/RQColors.h"
#include "platform/drawing/PictureFile.h"
#include "platform/vb/VbNumbers.h"

#include <QBackingStore>
#include <QBrush>
#include <QEvent>
#include <QMdiArea>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

// The pictures are built into the widgets library; registering them here
// makes sure the linker keeps them.
static void registerPictures() {
    Q_INIT_RESOURCE(RQMdiBackground);
}

namespace {
QString pictureFile(const QString& name) {
    static const bool registered = [] {
        registerPictures();
        return true;
    }();
    Q_UNUSED(registered);
    return QStringLiteral(":/framework/") + name;
}

QImage picture(const QString& name) {
    return PictureFile::Read(pictureFile(name));
}
} // namespace

QImage RQMdiBackground::StandardBackImage() {
    return PictureFile::Read(StandardBackImageFile());
}

QString RQMdiBackground::StandardBackImageFile() {
    return pictureFile(QStringLiteral("mdiBack.runs"));
}

QImage RQMdiBackground::StandardForeImage(int index) {
    return PictureFile::Read(StandardForeImageFile(index));
}

QString RQMdiBackground::StandardForeImageFile(int index) {
    return pictureFile(index == 1 ? QStringLiteral("mdiSmall.runs") : QStringLiteral("mdiLarge.runs"));
}

QImage RQMdiBackground::ProgramIcon() {
    return picture(QStringLiteral("orlesk.pam"));
}

RQMdiBackground::RQMdiBackground(QObject* parent) : QObject(parent) {
    m_colors[0] = m_colors[1] = rqcolors::ApplicationWorkspace;
}

RQMdiBackground::~RQMdiBackground() {
    m_back = QImage();
    m_backFile.clear();
    m_fore[0] = m_fore[1] = QImage();
    m_foreFile[0].clear();
    m_foreFile[1].clear();
    m_scaled = QImage();
    DetachPicture();
}

void RQMdiBackground::setClient(QWidget* client) {
    DetachPicture();
    m_client = client;
    AttachPicture();
}

void RQMdiBackground::setAutoRefresh(bool on) {
    m_autoRefresh = on;
    autoPaint();
}

void RQMdiBackground::changed() {
    ++m_generation;
    autoPaint();
}

void RQMdiBackground::autoPaint() {
    if (!m_autoRefresh) return;
    // A window being shown is resized and maximised several times before it
    // reaches the screen; nobody sees those sizes, so the picture is composed
    // once, for the size the window is first drawn at.
    const QWindow* window = m_client ? m_client->window()->windowHandle() : nullptr;
    if (m_client && m_client->isVisible() && !(window && window->isExposed())) {
        m_paintWhenShown = true;
        return;
    }
    Paint();
}

void RQMdiBackground::setBackImage(const QImage& image) {
    m_back = image;
    m_backFile.clear();
    m_backSize = QSize();
    m_backRuns = RunPicture();
    changed();
}

void RQMdiBackground::setBackImageFile(const QString& fileName) {
    m_back = QImage();
    m_backFile = fileName;
    m_backRuns = PictureFile::Runs(fileName);
    m_backSize = m_backRuns.isNull() ? PictureFile::Size(fileName) : m_backRuns.size();
    changed();
}

const QImage& RQMdiBackground::backImage() const {
    if (!m_backFile.isEmpty()) {
        m_back = PictureFile::Read(m_backFile);
        m_backFile.clear();
    }
    return m_back;
}

QImage RQMdiBackground::ForeImage(int index) const {
    return index == 1 || index == 2 ? foreImage(index) : QImage();
}

void RQMdiBackground::setForeImage(int index, const QImage& image) {
    if (index == 1 || index == 2) {
        m_fore[index - 1] = image;
        m_foreFile[index - 1].clear();
        m_foreRuns[index - 1] = RunPicture();
        m_scaled = QImage();
    }
    changed();
}

void RQMdiBackground::setForeImageFile(int index, const QString& fileName) {
    if (index == 1 || index == 2) {
        m_fore[index - 1] = QImage();
        m_foreFile[index - 1] = fileName;
        m_foreRuns[index - 1] = PictureFile::Runs(fileName);
        const RunPicture& runs = m_foreRuns[index - 1];
        m_foreSize[index - 1] = runs.isNull() ? PictureFile::Size(fileName) : runs.size();
        m_scaled = QImage();
    }
    changed();
}

const QImage& RQMdiBackground::foreImage(int index) const {
    QString& file = m_foreFile[index - 1];
    if (!file.isEmpty()) {
        m_fore[index - 1] = PictureFile::Read(file);
        file.clear();
    }
    return m_fore[index - 1];
}

QSize RQMdiBackground::foreSize(int index) const {
    return m_foreFile[index - 1].isEmpty() ? m_fore[index - 1].size() : m_foreSize[index - 1];
}

void RQMdiBackground::setBackStyle(qint32 value) {
    m_backStyle = value;
    changed();
}

void RQMdiBackground::setBackImagePosition(qint32 value) {
    m_backImagePosition = value;
    changed();
}

void RQMdiBackground::setForeImagePosition(qint32 value) {
    m_foreImagePosition = value;
    changed();
}

qint64 RQMdiBackground::Color(int index) const {
    return index == 0 || index == 1 ? m_colors[index] : 0;
}

void RQMdiBackground::setColor(int index, qint64 colour) {
    if (index != 0 && index != 1) return;
    m_colors[index] = colour;
    changed();
}

void RQMdiBackground::Refresh() {
    Paint();
}

RQMdiBackground::Placement RQMdiBackground::placeForeImage(int cw, int ch, QSize image1, QSize image2) {
    Placement placement{2, {}};
    for (int i = 1; i <= 2; ++i) {
        const QSize image = i == 1 ? image1 : image2;
        if (image.isEmpty()) continue;
        const double r = double(image.width()) / image.height();
        double iw = 0;
        double ih = 0;
        if (cw / r - ch >= ch * r - cw) {
            iw = vb::roundHalfEven(ch * r);
            ih = vb::roundHalfEven(iw / r);
        } else {
            ih = vb::roundHalfEven(cw / r);
            iw = vb::roundHalfEven(ih * r);
        }
        const int x = int(vb::roundHalfEven((cw - iw) / 2));
        const int y = int(vb::roundHalfEven((ch - ih) / 2));
        placement = {i, QRect(x, y, int(iw), int(ih))};
        if (iw <= image.width() + 10) break;
    }
    return placement;
}

void RQMdiBackground::AttachPicture() {
    if (!m_client) return;
    m_area = qobject_cast<QMdiArea*>(m_client.data());
    if (!m_area) m_area = m_client->findChild<QMdiArea*>();
    if (m_area) m_area->viewport()->installEventFilter(this);
    m_client->installEventFilter(this);
    SizePicture();
}

void RQMdiBackground::DetachPicture() {
    if (m_area) {
        m_area->viewport()->removeEventFilter(this);
        m_area->setBackground(QBrush(rqcolors::fromVb(rqcolors::ApplicationWorkspace)));
    }
    if (m_client) m_client->removeEventFilter(this);
    m_canvas = QPixmap();
    m_paintedGeneration = 0;
    m_area = nullptr;
    m_client = nullptr;
}

QSize RQMdiBackground::areaSize() const {
    if (!m_area) return m_client ? m_client->size() : QSize();
    QSize size = m_area->viewport()->size();
    // With a scroll bar showing the area still spans the bar's width.
    if (m_area->verticalScrollBar()->isVisible()) size.rwidth() += m_area->verticalScrollBar()->width();
    if (m_area->horizontalScrollBar()->isVisible()) size.rheight() += m_area->horizontalScrollBar()->height();
    return size;
}

void RQMdiBackground::SizePicture() {
    if (!m_client) return;
    const QSize size = areaSize().expandedTo(QSize(0, 0));
    // The canvas is composed at the new size when next painted; a canvas made
    // here would only be thrown away then.
    if (m_canvas.size() != size) m_paintedGeneration = 0;
    autoPaint();
}

namespace {
// The see-through red made transparent, in the painter's own format.
QImage keyRed(QImage image) {
    // An opaque picture goes straight to premultiplied: its pixels stay opaque
    // or become zero, which reads the same either way.
    const bool opaque = !image.hasAlphaChannel();
    image.convertTo(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    const QRgb red = qRgb(255, 0, 0);
    const qsizetype width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qsizetype x = 0; x < width; ++x)
            if ((line[x] | 0xFF000000u) == red) line[x] = 0;
    }
    if (!opaque) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}
// How a 24-bit picture (the built-in ones read as such) is scaled onto a rectangle by
// dropping or repeating pixels: each pixel of the rectangle takes the
// picture's pixel under its centre. No intermediate pictures, no blending, so
// the see-through red stays exactly that.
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
            m_columns[size_t(x)] = quint32((2 * qint64(x + m_shown.left() - rect.left()) + 1) * sw / (2 * dw) * 3);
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

// A 24-bit picture stretched over the whole opaque canvas.
void drawNearest(QImage& canvas, const QImage& picture) {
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

// A 24-bit picture scaled onto `rect`, its pure red see-through.
void drawNearestKeyed(QImage& canvas, const QImage& picture, const QRect& rect) {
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

// Two 24-bit pictures in one pass: the back one stretched over the whole
// opaque canvas, the fore one scaled onto `rect` with its pure red see-through.
// Each canvas pixel is written once, and the back picture read only where the
// fore one does not cover it.
void drawNearest(QImage& canvas, const QImage& backPicture, const QImage& forePicture, const QRect& rect) {
    const Nearest fore(forePicture, rect, canvas.rect());
    const QRect& covered = fore.shown();
    if (covered.isEmpty()) return drawNearest(canvas, backPicture);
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

// Run pictures scaled the same way, in one pass: the back one over the whole
// opaque canvas, the fore one (if any) onto `rect` with its pure red
// see-through. A picture's row is decoded once for the canvas rows under it.
void drawRuns(QImage& canvas, const RunPicture& back, const RunPicture* fore, const QRect& rect) {
    const int width = canvas.width();
    const int height = canvas.height();
    const QRect covered = fore ? rect & canvas.rect() : QRect();
    std::vector<quint32> backColumns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        backColumns[size_t(x)] = quint32((2 * qint64(x) + 1) * back.width() / (2 * qint64(width)));
    std::vector<quint32> foreColumns(size_t(std::max(0, covered.width())));
    for (int i = 0; i < covered.width(); ++i)
        foreColumns[size_t(i)] =
            quint32((2 * qint64(i + covered.left() - rect.left()) + 1) * fore->width() / (2 * qint64(rect.width())));
    std::vector<QRgb> under(size_t(back.width()));
    std::vector<QRgb> over(fore ? size_t(fore->width()) : 0);
    const QRgb red = qRgb(255, 0, 0);
    int underRow = -1;
    int overRow = -1;
    int previous = -1; // the back row of the canvas row above, when that shows the back alone
    for (int y = 0; y < height; ++y) {
        const int row = int((2 * qint64(y) + 1) * back.height() / (2 * qint64(height)));
        QRgb* to = canvasRow(canvas, y);
        const bool overlaid = !covered.isEmpty() && y >= covered.top() && y <= covered.bottom();
        if (!overlaid && row == previous) {
            std::memcpy(to, canvasRow(canvas, y - 1), size_t(width) * sizeof(QRgb));
            continue;
        }
        if (row != underRow) {
            back.readRow(row, under.data());
            underRow = row;
        }
        if (!overlaid) {
            for (int x = 0; x < width; ++x)
                to[x] = under[backColumns[size_t(x)]];
            previous = row;
            continue;
        }
        previous = -1;
        const int foreRow = int((2 * qint64(y - rect.top()) + 1) * fore->height() / (2 * qint64(rect.height())));
        if (foreRow != overRow) {
            fore->readRow(foreRow, over.data());
            overRow = foreRow;
        }
        for (int x = 0; x < covered.left(); ++x)
            to[x] = under[backColumns[size_t(x)]];
        for (int i = 0, x = covered.left(); i < covered.width(); ++i, ++x) {
            const QRgb rgb = over[foreColumns[size_t(i)]];
            to[x] = rgb != red ? rgb : under[backColumns[size_t(x)]];
        }
        for (int x = covered.right() + 1; x < width; ++x)
            to[x] = under[backColumns[size_t(x)]];
    }
}
} // namespace

void RQMdiBackground::Paint() {
    if (!m_client || !m_client->isVisible()) return;
    const QSize area = areaSize();
    if (area.isEmpty() || !hasBackImage()) return;
    // The canvas already shows these pictures at this size.
    if (m_canvas.size() == area && m_paintedGeneration == m_generation) return;
    // Pixels are dropped or repeated, never blended, so the see-through red of
    // the fore image stays see-through and nothing else becomes so. The
    // canvas's pixels are written only while no painter is open on it.
    const Placement place = placeForeImage(area.width(), area.height(), foreSize(1), foreSize(2));
    const RunPicture& foreRuns = m_foreRuns[place.index - 1];
    const bool foreShown = !foreSize(place.index).isEmpty() && !place.rect.isEmpty();
    QImage canvas;
    if (!m_backRuns.isNull() && (!foreShown || !foreRuns.isNull())) {
        canvas = PictureFile::Blank(area, QImage::Format_RGB32);
        drawRuns(canvas, m_backRuns, foreShown ? &foreRuns : nullptr, place.rect);
    } else {
        const QImage& back = backImage();
        if (back.isNull()) return;
        canvas = PictureFile::Blank(area, QImage::Format_RGB32);
        const QImage& fore = foreImage(place.index);
        // Pictures that lie in the program file are unread until the first
        // paint: their pages are taken in one call each rather than a fault each.
        PictureFile::PrefaultForReading(back);
        PictureFile::PrefaultForReading(fore);
        const bool showFore = !fore.isNull() && !place.rect.isEmpty();
        if (back.format() == QImage::Format_RGB888 && showFore && fore.format() == QImage::Format_RGB888) {
            drawNearest(canvas, back, fore, place.rect);
        } else {
            if (back.format() == QImage::Format_RGB888) {
                drawNearest(canvas, back);
            } else {
                QPainter painter(&canvas);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter.drawImage(QRect(QPoint(0, 0), area), back);
            }
            if (showFore) {
                if (fore.format() == QImage::Format_RGB888) {
                    // Over a back picture of another format: the fore one alone,
                    // its red see-through, onto what is there.
                    drawNearestKeyed(canvas, fore, place.rect);
                } else {
                    // Keying the scaled image picks the same pixels as scaling the
                    // keyed one, and has fewer to key.
                    if (m_scaledIndex != place.index || m_scaled.size() != place.rect.size()) {
                        m_scaled =
                            keyRed(fore.scaled(place.rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
                        m_scaledIndex = place.index;
                    }
                    QPainter painter(&canvas);
                    painter.drawImage(place.rect.topLeft(), m_scaled);
                }
            }
        }
    }
    m_canvas = QPixmap::fromImage(std::move(canvas));
    ++m_paints;
    m_paintedGeneration = m_generation;
    if (m_area)
        m_area->setBackground(QBrush(m_canvas));
    else
        m_client->update();
}

// A window's first paint at a new size writes its whole buffer, most of it
// this picture; taking the buffer's pages in one call rather than a fault each
// saves a good part of that paint.
void RQMdiBackground::prefaultWindow() {
    QBackingStore* store = m_client ? m_client->window()->backingStore() : nullptr;
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return;
    const QImage& buffer = *static_cast<const QImage*>(device);
    // The key's high half names the buffer; the low half counts its writes.
    const quint64 id = quint64(buffer.cacheKey()) >> 32;
    if (id == m_prefaulted) return;
    m_prefaulted = id;
    PictureFile::Prefault(buffer);
}

bool RQMdiBackground::eventFilter(QObject* watched, QEvent* event) {
    const bool sized = m_area ? watched == m_area->viewport() : watched == m_client.data();
    if (event->type() == QEvent::Resize && sized) {
        if (!(m_client && m_client->window()->isMinimized())) SizePicture();
    } else if (event->type() == QEvent::Show && watched == m_client) {
        autoPaint();
    } else if (event->type() == QEvent::Paint && watched == m_client && !sized) {
        prefaultWindow();
    } else if (event->type() == QEvent::Paint && sized) {
        prefaultWindow();
        // Composed before the widget draws itself, so it draws the picture.
        if (m_paintWhenShown) {
            m_paintWhenShown = false;
            Paint();
        }
        // The area's own painting fills with the picture as a tiled brush; where
        // the picture covers the viewport, copying it draws the same far faster.
        if (m_area && m_paintedGeneration == m_generation &&
            m_area->background().texture().cacheKey() == m_canvas.cacheKey()) {
            QWidget* viewport = m_area->viewport();
            if (QRect(QPoint(0, 0), m_canvas.size()).contains(viewport->rect())) {
                QPainter painter(viewport);
                for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                    painter.drawPixmap(rect, m_canvas, rect);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
