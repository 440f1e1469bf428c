/*
 * Shows one page of the control's document in a scrolling view, at a fixed zoom or one fitted to
 * the window. Changes of document, page, zoom mode or window size run through fitZoom, which
 * leaves a fixed zoom alone, and updateScrollBars, which derives the ranges from the zoomed page.
 * Painting then places the page by the scroll values and has the control render it in twips.
 */
#include "platform/print/PrintPreview.h"

#include "platform/print/SystemPrinters.h"

#include <cmath>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace {
constexpr int kGap = 12; // pixels round the page
constexpr int kShadow = 4;
} // namespace

PrintPreview::PrintPreview(QWidget* parent) : QAbstractScrollArea(parent) {
    SystemPrinters::install();
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole background itself.
    viewport()->setAutoFillBackground(false);
    m_control.setChangeListener([this] { onDocumentChanged(); });
    updateScrollBars();
}

PrintPreview::~PrintPreview() {
    // The listener holds this, so it must be gone before the object is.
    m_control.setChangeListener({});
}

// Pages can differ in size, so the shown page's own size counts; without such a page the control's
// current settings stand in.
QSizeF PrintPreview::pageTwips() const {
    if (m_page >= 1 && m_page <= m_control.PageCount()) return m_control.page(m_page).size;
    return QSizeF(m_control.PageWidth(), m_control.PageHeight());
}

// At 100 % and 96 dpi a page 12240 twips wide takes 816 pixels. The vertical scale is separate
// because zmStretch sets the two zooms apart.
double PrintPreview::pixelsPerTwipX() const {
    return m_zoom / 100.0 * logicalDpiX() / twips::perInch;
}
double PrintPreview::pixelsPerTwipY() const {
    return m_zoomY / 100.0 * logicalDpiY() / twips::perInch;
}

void PrintPreview::setZoom(double percent) {
    // NaN would slip through the bounds below and spoil every later size.
    if (!std::isfinite(percent)) return;
    m_zoomMode = zmPercentage;
    m_zoom = m_zoomY = qBound(MinZoom, percent, MaxZoom);
    updateScrollBars();
    viewport()->update();
    Q_EMIT zoomChanged(m_zoom);
}

void PrintPreview::setZoomMode(int mode) {
    if (mode != zmPercentage && mode != zmWholePage && mode != zmPageWidth && mode != zmStretch) return;
    m_zoomMode = mode;
    // After zmStretch the two zooms may differ; the horizontal one is kept.
    if (mode == zmPercentage) m_zoomY = m_zoom;
    fitZoom();
}

void PrintPreview::fitZoom() {
    // Changing the scroll bars can resize the viewport and lead back here through resizeEvent;
    // m_fitting stops that loop.
    if (m_zoomMode == zmPercentage || m_fitting) return;
    m_fitting = true;
    const QSizeF page = pageTwips();
    const double atFullX = page.width() * logicalDpiX() / twips::perInch; // pixels at 100 %
    const double atFullY = page.height() * logicalDpiY() / twips::perInch;
    // The size without scroll bars, so that the result doesn't depend on whether they show at the
    // moment.
    const QSize area = maximumViewportSize();
    const double w = qMax(1, area.width() - 2 * kGap);
    const double h = qMax(1, area.height() - 2 * kGap);
    const double scrollBar = verticalScrollBar()->sizeHint().width();
    switch (m_zoomMode) {
    case zmWholePage:
        // The tighter direction decides: a page of 816 by 1056 pixels in a free area of 816 by 528
        // gets 50 %.
        m_zoom = m_zoomY = qMin(w / atFullX, h / atFullY) * 100;
        break;
    case zmPageWidth: {
        double zoom = w / atFullX * 100;
        // When the page then runs below the window a scroll bar takes part of the width.
        if (atFullY * zoom / 100 > h) zoom = qMax(1.0, w - scrollBar) / atFullX * 100;
        m_zoom = m_zoomY = zoom;
        break;
    }
    case zmStretch:
        m_zoom = w / atFullX * 100;
        m_zoomY = h / atFullY * 100;
        break;
    default:
        break;
    }
    m_zoom = qBound(1.0, m_zoom, MaxZoom);
    m_zoomY = qBound(1.0, m_zoomY, MaxZoom);
    updateScrollBars();
    viewport()->update();
    m_fitting = false;
    Q_EMIT zoomChanged(m_zoom);
}

void PrintPreview::setPreviewPage(int page) {
    const int count = m_control.PageCount();
    // Without pages the number is 1, so m_page never drops below 1.
    const int shown = count == 0 ? 1 : qBound(1, page, count);
    const bool changed = shown != m_page;
    m_page = shown;
    if (changed) {
        fitZoom();
        verticalScrollBar()->setValue(0);
        // Needed besides fitZoom, which returns early at a fixed zoom although the new page may
        // have another size.
        updateScrollBars();
        viewport()->update();
    }
    Q_EMIT pageChanged(m_page);
}

void PrintPreview::onDocumentChanged() {
    // A document being made again keeps the page shown once it is complete.
    if (!m_control.IsDocOpen()) m_page = qBound(1, m_page, qMax(1, m_control.PageCount()));
    fitZoom();
    updateScrollBars();
    viewport()->update();
    Q_EMIT documentChanged();
}

// A page that fits with its gaps is centred: 600 pixels in 1000 start at 200. Otherwise the scroll
// value shifts it: at 50 it starts at 12 - 50 = -38.
QRectF PrintPreview::pageRect() const {
    const QSizeF page = pageTwips();
    const double pw = page.width() * pixelsPerTwipX();
    const double ph = page.height() * pixelsPerTwipY();
    const QSize area = viewport()->size();
    const double x =
        pw + 2 * kGap <= area.width() ? (area.width() - pw) / 2 : kGap - horizontalScrollBar()->value();
    const double y =
        ph + 2 * kGap <= area.height() ? (area.height() - ph) / 2 : kGap - verticalScrollBar()->value();
    // The page starts on a whole pixel of the screen: between two, on a scaled
    // screen above all, every line and letter of it would be smeared over both.
    const double ratio = viewport()->devicePixelRatioF();
    return QRectF(std::round(x * ratio) / ratio, std::round(y * ratio) / ratio, pw, ph);
}

// The gap counts on both sides, so the far edge can be scrolled clear. A page of 1200 pixels in
// 1000 gives a range of 224; at its end the page runs from -212 to 988, leaving 12.
void PrintPreview::updateScrollBars() {
    const QSizeF page = pageTwips();
    const int pw = int(std::ceil(page.width() * pixelsPerTwipX())) + 2 * kGap;
    const int ph = int(std::ceil(page.height() * pixelsPerTwipY())) + 2 * kGap;
    // A page that fits the window without scroll bars needs none, even while
    // the bars of an earlier zoom still take room.
    const QSize most = maximumViewportSize();
    const bool fits = pw <= most.width() && ph <= most.height();
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, fits ? 0 : qMax(0, pw - area.width()));
    verticalScrollBar()->setRange(0, fits ? 0 : qMax(0, ph - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    // At least one pixel, or a small zoom would turn the step into 0.
    horizontalScrollBar()->setSingleStep(qMax(1, int(m_smallH * pixelsPerTwipX())));
    verticalScrollBar()->setSingleStep(qMax(1, int(m_smallV * pixelsPerTwipY())));
}

double PrintPreview::ScrollLeft() const {
    return horizontalScrollBar()->value() / pixelsPerTwipX();
}
// The bar holds whole pixels within its range, so ScrollLeft may give back a slightly different
// value.
void PrintPreview::setScrollLeft(double twips) {
    horizontalScrollBar()->setValue(qRound(twips * pixelsPerTwipX()));
}
double PrintPreview::ScrollTop() const {
    return verticalScrollBar()->value() / pixelsPerTwipY();
}
void PrintPreview::setScrollTop(double twips) {
    verticalScrollBar()->setValue(qRound(twips * pixelsPerTwipY()));
}

void PrintPreview::setSmallChangeHorz(double twips) {
    m_smallH = qMax(1.0, twips);
    // The step is kept in twips and reaches the bar only through this call.
    updateScrollBars();
}
void PrintPreview::setSmallChangeVert(double twips) {
    m_smallV = qMax(1.0, twips);
    updateScrollBars();
}
void PrintPreview::setLargeChangeHorz(double twips) {
    m_largeH = qMax(1.0, twips);
}
void PrintPreview::setLargeChangeVert(double twips) {
    m_largeV = qMax(1.0, twips);
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    fitZoom();
    // Also covers a fixed zoom, where fitZoom does nothing but the ranges still depend on the
    // window.
    updateScrollBars();
}

// The page's position comes from the scroll values on each paint, so a repaint is all that
// scrolling takes.
void PrintPreview::scrollContentsBy(int, int) {
    viewport()->update();
}

void PrintPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    // While a document is being made again, the page shown may not exist yet; only the background
    // appears until it does.
    if (m_page > m_control.PageCount()) return;
    const QRectF page = pageRect();
    painter.fillRect(page.translated(kShadow, kShadow), QColor(64, 64, 64));
    painter.fillRect(page, Qt::white);
    // The clip is in pixels and so must be set before the painter is moved and scaled to twips.
    painter.setClipRect(page.intersected(QRectF(event->rect())));
    painter.translate(page.topLeft());
    painter.scale(pixelsPerTwipX(), pixelsPerTwipY());
    m_control.RenderPage(painter, m_page);
}

QImage PrintPreview::grabViewport() {
    return viewport()->grab().toImage();
}
