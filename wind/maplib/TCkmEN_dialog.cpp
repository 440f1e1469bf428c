/*
 * Lets the user pick a point in a 100 km square, drawn at 4 pixels a kilometre, so that one 100 m
 * step is 0.4 pixel. The mouse sets the cursor position until a click locks it; the spin handlers
 * then shift it through moveCursor(), and AcceptClick() copies it to the outputs. The cross is
 * painted straight into the map picture, so drawMarker() keeps the pixels beneath it and
 * eraseMarker() must put them back before the next cross is drawn. FormShow() prepares each
 * showing and needs the square and map type set beforehand; done() frees the map data.
 */
#include "wind/maplib/TCkmEN_dialog.h"

#include "wind/maplib/MapDrawing.h"
#include "wind/maplib/MapImage.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/MapWindows.h"
#include "wind/maplib/SpinButton.h"
#include "wind/maplib/ZORorIdi.h"

#include <algorithm>
#include <cmath>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace maplib;
using MapWindows::arial;

namespace {
constexpr int Scale = 4; // pixels a km

// x / 0.4 to the nearest whole number, halves to the even one, within 0..999.
qint16 position(int pixels) {
    // Pixel 1 gives 2.5 and so 2, pixel 3 gives 7.5 and so 8; pixel 400 would give 1000 and is
    // held at 999.
    return qint16(std::clamp(int(std::nearbyint(pixels * 2.5)), 0, TCkmEN_dialog::MaxPosition));
}
} // namespace

TCkmEN_dialog::TCkmEN_dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("CkmEN_dialog"));
    setWindowTitle(QStringLiteral("Select site location to nearest 100m"));
    setFont(arial(13));
    // The 401 by 400 picture with a margin of 1 pixel all round takes 403 by 402, which leaves 53
    // pixels of height for the button row.
    setFixedSize(403, 455);
    setAutoFillBackground(true);
    QPalette highlight = palette();
    highlight.setColor(QPalette::Window, highlight.color(QPalette::Highlight));
    setPalette(highlight);

    auto* mapPanel = new QFrame(this);
    mapPanel->setObjectName(QStringLiteral("MapPnl"));
    mapPanel->setFixedHeight(402);
    Image1 = new MapImage(QSize(401, 400), mapPanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::ArrowCursor);
    auto* mapLayout = new QVBoxLayout(mapPanel);
    mapLayout->setContentsMargins(1, 1, 1, 1);
    mapLayout->addWidget(Image1);

    QFrame* buttons = MapWindows::highlightPanel(this);
    buttons->setObjectName(QStringLiteral("ButnPnl"));
    const auto label = [&](const char* name, const QString& text, const QString& hint, bool bold, int width) {
        auto* l = new QLabel(text, buttons);
        l->setObjectName(QLatin1String(name));
        l->setFont(arial(27, bold));
        l->setAlignment(Qt::AlignCenter);
        l->setToolTip(hint);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Button);
        l->setFixedWidth(width);
        return l;
    };
    sqlbl = label("sqlbl", QStringLiteral("??"), {}, true, 48);
    sqlbl->setStyleSheet(QStringLiteral("color: red"));
    EastLbl = label("EastLbl", QStringLiteral("???"), QStringLiteral("Easting"), false, 60);
    NorthLbl = label("NorthLbl", QStringLiteral("???"), QStringLiteral("Northing"), false, 60);
    EWspin = new SpinButton(Qt::Horizontal, buttons);
    EWspin->setObjectName(QStringLiteral("EWspin"));
    NSspin = new SpinButton(Qt::Vertical, buttons);
    NSspin->setObjectName(QStringLiteral("NSspin"));
    Accept = new QPushButton(QStringLiteral("&Adopt"), buttons);
    Accept->setObjectName(QStringLiteral("Accept"));
    Cancel = new QPushButton(QStringLiteral("&Cancel"), buttons);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    for (QPushButton* b : {Accept, Cancel}) {
        b->setFont(arial(13, true));
        b->setFixedWidth(60);
        // Keeps QDialog from choosing one of these as the button that Enter presses.
        b->setAutoDefault(false);
    }
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    row->addWidget(sqlbl);
    row->addWidget(EastLbl);
    row->addWidget(EWspin);
    row->addWidget(NorthLbl);
    row->addWidget(NSspin);
    row->addStretch();
    row->addWidget(Accept);
    row->addWidget(Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mapPanel);
    layout->addWidget(buttons, 1);

    connect(Image1, &MapImage::mouseMove, this, &TCkmEN_dialog::Image1MouseMove);
    connect(Image1, &MapImage::clicked, this, &TCkmEN_dialog::Image1Click);
    connect(EWspin, &SpinButton::downClicked, this, &TCkmEN_dialog::EWspinDownClick);
    connect(EWspin, &SpinButton::upClicked, this, &TCkmEN_dialog::EWspinUpClick);
    connect(NSspin, &SpinButton::downClicked, this, &TCkmEN_dialog::NSspinDownClick);
    connect(NSspin, &SpinButton::upClicked, this, &TCkmEN_dialog::NSspinUpClick);
    connect(Accept, &QPushButton::clicked, this, &TCkmEN_dialog::AcceptClick);
    connect(Cancel, &QPushButton::clicked, this, &TCkmEN_dialog::CancelClick);
    MapLibHelp::install(this, MapLibHelp::LocationContext);
    MapWindows::centreOnScreen(this);
}

TCkmEN_dialog::~TCkmEN_dialog() = default;

void TCkmEN_dialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// Runs from showEvent() before the window appears, so a dialog object used again reads its map
// afresh and starts unlocked, with Adopt and the spin buttons off until a click fixes a point.
void TCkmEN_dialog::FormShow() {
    m_grid = std::make_unique<CellGrid>();
    MarkerBackground = QImage(40, 40, QImage::Format_RGB32);
    // A square that cannot be read leaves the picture as it was (the library has said why).
    m_mapShown = GBCkmBytes(*m_grid, SiteMapType, SiteSquare);
    if (m_mapShown) {
        QPainter painter(&Image1->picture());
        PaintMap(painter, Scale, *m_grid, SiteMapType);
        painter.setPen(QPen(QColor(128, 128, 255), 1));
        DrawKmGrid(painter, Scale, QPoint(50, 50));
        Image1->update();
    }
    MarkerLocked = false;
    Accept->setEnabled(false);
    EWspin->setEnabled(false);
    NSspin->setEnabled(false);
    Image1->setCursor(Qt::ArrowCursor);
    sqlbl->setText(squareName(SiteSquare));
}

void TCkmEN_dialog::Image1MouseMove(QPoint p) {
    // While locked, the cursor must stay where the cross is, since that is the point AcceptClick()
    // adopts.
    if (MarkerLocked) return;
    CursorEasting = position(p.x());
    // Pixel rows count down from the north edge and northings up from the south, hence the
    // subtraction: row 0 gives 999, row 100 gives 749, and row 400 would give -1 and is held at 0.
    CursorNorthing = qint16(std::clamp(MaxPosition - int(std::nearbyint(p.y() * 2.5)), 0, int(MaxPosition)));
    showPosition();
}

void TCkmEN_dialog::Image1Click() {
    MarkerLocked = !MarkerLocked;
    Accept->setEnabled(MarkerLocked);
    EWspin->setEnabled(MarkerLocked);
    NSspin->setEnabled(MarkerLocked);
    Image1->setCursor(Qt::ArrowCursor);
    if (MarkerLocked) {
        drawMarker(CursorEasting, CursorNorthing);
        // Comes after the enabling above, because a disabled button cannot take the focus.
        Accept->setFocus();
    } else {
        eraseMarker();
        Cancel->setFocus();
    }
}

// The 40 by 40 pixel box centred on a position, with y turned to run downwards. Easting 500 and
// northing 250 give px 200 and py 100, so the box starts at (180, 280) and its centre is (200,
// 300).
QRect TCkmEN_dialog::markerBox(int easting, int northing) const {
    const int px = int(std::nearbyint(easting * 0.4)), py = int(std::nearbyint(northing * 0.4));
    return QRect(px - 20, 380 - py, 40, 40);
}

void TCkmEN_dialog::drawMarker(int easting, int northing) {
    const QRect box = markerBox(easting, northing);
    // Must be copied before the lines are drawn, or erasing would paint the cross back. Near an
    // edge the box reaches outside the picture; QImage::copy() accepts that, and those pixels are
    // clipped when painted back.
    MarkerBackground = Image1->picture().copy(box);
    const int px = box.x() + 20, py = 400 - box.y() - 20;
    QPainter painter(&Image1->picture());
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
    // The arms reach 15 pixels from the centre, so even with a pen 3 wide the whole cross stays
    // inside the saved box.
    painter.drawLine(px + 15, 400 - py, px - 15, 400 - py);
    painter.drawLine(px, 385 - py, px, 415 - py);
    MarkerEasting = qint16(easting);
    MarkerNorthing = qint16(northing);
    Image1->update();
}

void TCkmEN_dialog::eraseMarker() {
    QPainter painter(&Image1->picture());
    // Source mode replaces the pixels outright instead of blending them with the cross.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(markerBox(MarkerEasting, MarkerNorthing).topLeft(), MarkerBackground);
    Image1->update();
}

// Erases first, so that the new background is not saved with the old cross in it. The position is
// not clamped here: the callers check the range. A step may leave the cross on the same pixel, as
// positions 0 and 1 both round to pixel 0, so the labels are what show it.
void TCkmEN_dialog::moveCursor(int dEast, int dNorth) {
    eraseMarker();
    CursorEasting = qint16(CursorEasting + dEast);
    CursorNorthing = qint16(CursorNorthing + dNorth);
    drawMarker(CursorEasting, CursorNorthing);
    showPosition();
}

void TCkmEN_dialog::EWspinDownClick() {
    // The lock test matters as well as the limit: without a drawn cross there is no saved
    // background for moveCursor() to restore.
    if (MarkerLocked && CursorEasting > 0) moveCursor(-1, 0);
}
void TCkmEN_dialog::EWspinUpClick() {
    if (MarkerLocked && CursorEasting < MaxPosition) moveCursor(1, 0);
}
void TCkmEN_dialog::NSspinDownClick() {
    if (MarkerLocked && CursorNorthing > 0) moveCursor(0, -1);
}
void TCkmEN_dialog::NSspinUpClick() {
    if (MarkerLocked && CursorNorthing < MaxPosition) moveCursor(0, 1);
}

void TCkmEN_dialog::showPosition() {
    EastLbl->setText(PadTo3(QString::number(CursorEasting)));
    NorthLbl->setText(PadTo3(QString::number(CursorNorthing)));
}

void TCkmEN_dialog::AcceptClick() {
    // The outputs change only here, so after a cancel they still hold their earlier values.
    SiteEasting = CursorEasting;
    SiteNorthing = CursorNorthing;
    accept();
}

void TCkmEN_dialog::CancelClick() {
    reject();
}

// Both accept() and reject() end here, Escape included, so the map data is released however the
// dialog closes; the next FormShow() builds it again.
void TCkmEN_dialog::done(int result) {
    m_grid.reset();
    MarkerBackground = QImage();
    QDialog::done(result);
}
