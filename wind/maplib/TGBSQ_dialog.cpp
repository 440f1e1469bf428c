/*
 * Shows the map's squares as a grid of 30-pixel cells and lets the user click one. squarePicture()
 * draws the grid and Image1MouseDown() turns a click back into a square, so both must use the same
 * cell size and the same flip between picture rows, counted from the top, and map rows, counted
 * from the south. A click stores its result at once; Adopt and Cancel merely close the dialog with
 * a different result.
 */
#include "wind/maplib/TGBSQ_dialog.h"

#include "wind/maplib/MapImage.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/MapWindows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace maplib;

using MapWindows::arial;

QImage TGBSQ_dialog::squarePicture() {
    QImage picture(SquareColumns * CellPixels, 392, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 160));
    QPainter p(&picture);
    p.setFont(arial(12, true));
    for (int row = 0; row < SquareRows; ++row)
        for (int column = 0; column < SquareColumns; ++column) {
            // Picture row 0 is the northernmost, so it asks for map row SquareRows - 1.
            const int code = squareAt(column, SquareRows - 1 - row);
            const QRect cell(column * CellPixels, row * CellPixels, CellPixels, CellPixels);
            p.fillRect(cell, code == NoSquare ? QColor(0, 0, 255) : QColor(0, 128, 0));
            p.setPen(QColor(128, 128, 255));
            // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so this
            // shrinks it to keep the outline inside its own cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            if (code != NoSquare) {
                p.setPen(Qt::white);
                p.drawText(cell, Qt::AlignCenter, squareName(code));
            }
        }
    return picture;
}

TGBSQ_dialog::TGBSQ_dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("GBSQ_dialog"));
    setWindowTitle(QStringLiteral("Select square"));
    setFont(arial(13));
    // 392 pixels of picture and 41 of button panel make up the 433.
    setFixedSize(210, 433);

    Image1 = new MapImage(QSize(210, 392), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Click on required square code"));
    Image1->picture() = squarePicture();

    QFrame* panel = MapWindows::highlightPanel(this);
    panel->setFixedHeight(41);
    SqLbl = new QLabel(QStringLiteral("??"), panel);
    SqLbl->setObjectName(QStringLiteral("SqLbl"));
    SqLbl->setFont(arial(27, true));
    SqLbl->setAlignment(Qt::AlignCenter);
    SqLbl->setStyleSheet(QStringLiteral("color: red"));
    SqLbl->setFixedWidth(50);
    Acceptbtn = new QPushButton(QStringLiteral("&Adopt"), panel);
    Acceptbtn->setObjectName(QStringLiteral("Acceptbtn"));
    Cancelbtn = new QPushButton(QStringLiteral("&Cancel"), panel);
    Cancelbtn->setObjectName(QStringLiteral("Cancelbtn"));
    for (QPushButton* b : {Acceptbtn, Cancelbtn}) {
        b->setFont(arial(13, true));
        b->setFixedWidth(66);
    }
    // Enter presses Adopt unless Cancel has the focus, and does not adopt while Adopt is disabled.
    Acceptbtn->setDefault(true);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(SqLbl);
    row->addStretch();
    row->addWidget(Acceptbtn);
    row->addWidget(Cancelbtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Image1);
    layout->addWidget(panel);

    connect(Image1, &MapImage::mouseDown, this, &TGBSQ_dialog::Image1MouseDown);
    connect(Acceptbtn, &QPushButton::clicked, this, &TGBSQ_dialog::Accept1Click);
    connect(Cancelbtn, &QPushButton::clicked, this, &TGBSQ_dialog::Cancel1Click);
    MapLibHelp::install(this, MapLibHelp::LocationContext);
    MapWindows::centreOnScreen(this);
}

void TGBSQ_dialog::showEvent(QShowEvent* event) {
    // Each showing needs a new click before Adopt works, though the label and SelectedSquare keep
    // what the last click left.
    SquareSelected = false;
    Acceptbtn->setEnabled(false);
    QDialog::showEvent(event);
}

void TGBSQ_dialog::Image1MouseDown(QPoint position) {
    // A click at (65, 95) gives column 2 and row 3, the fourth from the top. Division rounds
    // towards zero, so -1 would also give 0; that is why the signs of the position are tested
    // below, not those of the quotients.
    const int column = position.x() / CellPixels, row = position.y() / CellPixels;
    // The picture's last pixel rows lie below the thirteenth row: no square.
    const int code = position.x() < 0 || position.y() < 0 || row >= SquareRows
                         ? NoSquare
                         : squareAt(column, SquareRows - 1 - row);
    // Stored for sea as well, so SelectedSquare and SquareSelected agree after each click.
    SelectedSquare = quint8(code);
    if (code == NoSquare) {
        SqLbl->setText(QStringLiteral("??"));
        SquareSelected = false;
        Acceptbtn->setEnabled(false);
        return;
    }
    SqLbl->setText(squareName(code));
    SquareSelected = true;
    Acceptbtn->setEnabled(true);
    Acceptbtn->setFocus();
}

void TGBSQ_dialog::Accept1Click() {
    accept();
}

void TGBSQ_dialog::Cancel1Click() {
    // SelectedSquare is not put back, so a caller has to go by the dialog's result to tell a
    // cancelled choice from an adopted one.
    reject();
}
