#pragma once
// "Select site location to nearest 100m": shows a square's 1 km map and picks a point
// in it. The position follows the mouse until a click locks it under a marker; the
// spin buttons then move it by 100 m, and another click unlocks it.
#include "wind/maplib/MapGrids.h"

#include <memory>
#include <QDialog>
#include <QImage>

class MapImage;
class QLabel;
class QPushButton;
class SpinButton;

class TCkmEN_dialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxPosition = 999;

    explicit TCkmEN_dialog(QWidget* parent = nullptr);
    ~TCkmEN_dialog() override;

    // Inputs: the square to show and the map type (0 categories, 1 topography, 2 land,
    // sea and town).
    quint8 SiteSquare = 0;
    quint8 SiteMapType = 0;
    // Outputs: the adopted point in 100 m east and north of the square's south-west corner.
    qint16 SiteEasting = 0;
    qint16 SiteNorthing = 0;

    qint16 CursorEasting = 0;
    qint16 CursorNorthing = 0;
    bool MarkerLocked = false;
    qint16 MarkerEasting = 0;
    qint16 MarkerNorthing = 0;
    // Whether the square's map could be read and drawn on this showing.
    bool mapShown() const { return m_mapShown; }

    MapImage* Image1;
    QLabel* sqlbl;
    QLabel* EastLbl;
    SpinButton* EWspin;
    QLabel* NorthLbl;
    SpinButton* NSspin;
    QPushButton* Accept;
    QPushButton* Cancel;

    void FormShow();
    void Image1MouseMove(QPoint position);
    void Image1Click();
    void EWspinDownClick();
    void EWspinUpClick();
    void NSspinDownClick();
    void NSspinUpClick();
    void AcceptClick();
    void CancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QRect markerBox(int easting, int northing) const;
    void drawMarker(int easting, int northing);
    void eraseMarker();
    void moveCursor(int dEast, int dNorth);
    void showPosition();

    std::unique_ptr<maplib::CellGrid> m_grid;
    QImage MarkerBackground;
    bool m_mapShown = false;
};
