#pragma once
#include "platform/print/PrintControl.h"

#include <QAbstractScrollArea>

// The visible print control: owns a PrintControl that reports draw on and shows
// one page of its document at a zoom, drawn by the same code that prints it.
// Zoom is a percentage of the real size; the fitted modes work it out from the
// window and keep it fitted when the window changes size.
class PrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ZoomModeSetting { zmPercentage = 0, zmWholePage = 3, zmPageWidth = 4, zmStretch = 5 };
    static constexpr double MinZoom = 10;
    static constexpr double MaxZoom = 1000;

    explicit PrintPreview(QWidget* parent = nullptr);
    ~PrintPreview() override;

    PrintControl& control() { return m_control; }
    const PrintControl& control() const { return m_control; }

    // The zoom in effect, also in a fitted mode; setting it selects zmPercentage.
    double Zoom() const { return m_zoom; }
    void setZoom(double percent);
    int ZoomMode() const { return m_zoomMode; }
    void setZoomMode(int mode);

    int PageCount() const { return m_control.PageCount(); }
    // The page shown; setting it keeps it within the document.
    int PreviewPage() const { return m_page; }
    void setPreviewPage(int page);

    // Scroll positions and steps in twips.
    double ScrollLeft() const;
    void setScrollLeft(double twips);
    double ScrollTop() const;
    void setScrollTop(double twips);
    double SmallChangeHorz() const { return m_smallH; }
    void setSmallChangeHorz(double twips);
    double SmallChangeVert() const { return m_smallV; }
    void setSmallChangeVert(double twips);
    double LargeChangeHorz() const { return m_largeH; }
    void setLargeChangeHorz(double twips);
    double LargeChangeVert() const { return m_largeV; }
    void setLargeChangeVert(double twips);

    // Where the shown page lies in the viewport, in pixels.
    QRectF pageRect() const;
    // The viewport as the user sees it.
    QImage grabViewport();

Q_SIGNALS:
    void pageChanged(int page);
    void zoomChanged(double zoom);
    void documentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageTwips() const;
    double pixelsPerTwipX() const;
    double pixelsPerTwipY() const;
    void fitZoom();
    void updateScrollBars();
    void onDocumentChanged();

    PrintControl m_control;
    double m_zoom = 100;
    double m_zoomY = 100; // differs from m_zoom only when stretched
    int m_zoomMode = zmPercentage;
    int m_page = 1;
    double m_smallH = 150, m_smallV = 150, m_largeH = 600, m_largeV = 600;
    bool m_fitting = false;
};
