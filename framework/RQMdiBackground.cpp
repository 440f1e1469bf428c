#include "framework/RQMdiBackground.h"

#include "platform/controls/RQColors.h"
#include "platform/drawing/NearestScaling.h"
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
    QWindow* window = m_client ? m_client->window()->windowHandle() : nullptr;
    if (m_client && m_client->isVisible() && !(window && window->isExposed())) {
        m_paintWhenShown = true;
        watchExposure(window);
        return;
    }
    Paint();
}

// The picture waiting for the window's first exposure is composed as the
// window is exposed, before its widgets are drawn: composed while the area
// itself is being drawn, the new background would have it drawn a second time.
void RQMdiBackground::watchExposure(QWindow* window) {
    if (window == m_window) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    if (m_window) m_window->installEventFilter(this);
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
    watchExposure(nullptr);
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
        NearestScaling::Draw(canvas, m_backRuns, foreShown ? &foreRuns : nullptr, place.rect);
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
            NearestScaling::Draw(canvas, back, fore, place.rect);
        } else {
            if (back.format() == QImage::Format_RGB888) {
                NearestScaling::Draw(canvas, back);
            } else {
                QPainter painter(&canvas);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter.drawImage(QRect(QPoint(0, 0), area), back);
            }
            if (showFore) {
                if (fore.format() == QImage::Format_RGB888) {
                    // Over a back picture of another format: the fore one alone,
                    // its red see-through, onto what is there.
                    NearestScaling::DrawKeyed(canvas, fore, place.rect);
                } else {
                    // Keying the scaled image picks the same pixels as scaling the
                    // keyed one, and has fewer to key.
                    if (m_scaledIndex != place.index || m_scaled.size() != place.rect.size()) {
                        m_scaled = keyRed(
                            fore.scaled(place.rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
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
    if (watched == m_window) {
        if (event->type() == QEvent::Expose && m_window->isExposed()) {
            watchExposure(nullptr);
            if (m_paintWhenShown && m_client && m_client->isVisible()) {
                m_paintWhenShown = false;
                Paint();
            }
        }
        return false;
    }
    const bool sized = m_area ? watched == m_area->viewport() : watched == m_client.data();
    if (event->type() == QEvent::Resize && sized) {
        if (!(m_client && m_client->window()->isMinimized())) SizePicture();
    } else if (event->type() == QEvent::Show && watched == m_client) {
        autoPaint();
    } else if (event->type() == QEvent::Paint && watched == m_client && !sized) {
        prefaultWindow();
    } else if (event->type() == QEvent::Paint && sized) {
        prefaultWindow();
        // A picture whose window's exposure went unseen is composed before the
        // widget draws itself, so it draws the picture.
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
