#pragma once
// Paints the main window's client background: a back image stretched over the
// whole area and, centred on it, the better fitting of two fore images scaled
// to the largest size that fits with its proportions kept. Pure red pixels of
// the fore image are transparent.
#include "platform/drawing/RunPicture.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

class QMdiArea;
class QWidget;
class QWindow;

class RQMdiBackground : public QObject {
    Q_OBJECT
public:
    explicit RQMdiBackground(QObject* parent = nullptr);
    ~RQMdiBackground() override;

    // The window whose background is painted: an MDI area, or a main window holding one.
    QWidget* Client() const { return m_client; }
    void setClient(QWidget* client);
    // Repaint after every property change and every resize.
    bool AutoRefresh() const { return m_autoRefresh; }
    void setAutoRefresh(bool on);
    QImage BackImage() const { return backImage(); }
    void setBackImage(const QImage& image);
    // The same from a picture file (or built-in picture), read when first
    // painted or asked for; a built-in run picture is painted from its runs.
    void setBackImageFile(const QString& fileName);
    // index 1 (the smaller) or 2.
    QImage ForeImage(int index) const;
    void setForeImage(int index, const QImage& image);
    // The same from a picture file (or built-in picture): only its size is read
    // now, the picture itself when it is first painted or asked for, so of the
    // two fore images only the one shown is ever decoded (a built-in run
    // picture is painted from its runs, not decoded at all).
    void setForeImageFile(int index, const QString& fileName);
    // Stored only.
    qint32 BackStyle() const { return m_backStyle; }
    void setBackStyle(qint32 value);
    qint32 BackImagePosition() const { return m_backImagePosition; }
    void setBackImagePosition(qint32 value);
    qint32 ForeImagePosition() const { return m_foreImagePosition; }
    void setForeImagePosition(qint32 value);
    // index 0 or 1; another index reads as 0 and is ignored when assigned.
    qint64 Color(int index) const;
    void setColor(int index, qint64 colour);

    // Paints at once.
    void Refresh();

    // The fore image chosen for an area of cw x ch pixels and where it goes.
    struct Placement {
        int index; // 1 or 2
        QRect rect;
    };
    static Placement placeForeImage(int cw, int ch, QSize image1, QSize image2);

    // The main window's own pictures: the back image and the product pictures
    // in their two sizes (1 small, 2 large), and the programs' window icon.
    static QImage StandardBackImage();
    static QString StandardBackImageFile();
    static QImage StandardForeImage(int index);
    static QString StandardForeImageFile(int index);
    static QImage ProgramIcon();

    // The background last composed (the canvas picture).
    QPixmap canvas() const { return m_canvas; }
    int paintCount() const { return m_paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AttachPicture();
    void DetachPicture();
    void SizePicture();
    void Paint();
    void autoPaint();
    void prefaultWindow();
    void watchExposure(QWindow* window);
    void changed();
    QSize areaSize() const;

    QPointer<QWidget> m_client;
    QPointer<QMdiArea> m_area;
    bool m_autoRefresh = false;
    mutable QImage m_back;
    // A back image still to be read from its file, and its size.
    mutable QString m_backFile;
    QSize m_backSize;
    const QImage& backImage() const;
    bool hasBackImage() const { return !m_back.isNull() || !m_backSize.isEmpty(); }
    // The pictures given as built-in run pictures, painted from their runs.
    RunPicture m_backRuns;
    RunPicture m_foreRuns[2];
    mutable QImage m_fore[2];
    // A fore image still to be read from its file, and its size.
    mutable QString m_foreFile[2];
    QSize m_foreSize[2];
    const QImage& foreImage(int index) const;
    QSize foreSize(int index) const;
    qint32 m_backStyle = 0;
    qint32 m_backImagePosition = 0;
    qint32 m_foreImagePosition = 0;
    qint64 m_colors[2];
    QPixmap m_canvas;
    int m_paints = 0;
    // A repaint asked for while the window was not yet on the screen.
    bool m_paintWhenShown = false;
    // The window whose exposure is awaited for it.
    QPointer<QWindow> m_window;

    // Painting repeats only what changed: the last scaled fore image, with its
    // red made see-through, and the whole canvas while neither its size nor a
    // property changed since it was painted.
    QImage m_scaled;
    int m_scaledIndex = 0;
    quint64 m_generation = 1;
    quint64 m_paintedGeneration = 0;
    // The window buffer whose pages were last taken.
    quint64 m_prefaulted = 0;
};
