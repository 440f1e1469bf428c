#pragma once
// "Select square": picks one of the map's 100 km squares from a picture of them, north
// at the top; a click on sea picks none.
#include <QDialog>
#include <QtGlobal>

class MapImage;
class QLabel;
class QPushButton;

class TGBSQ_dialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int CellPixels = 30;

    explicit TGBSQ_dialog(QWidget* parent = nullptr);

    // The square clicked last (53 none) and whether it is one of the map's squares.
    quint8 SelectedSquare = 53;
    bool SquareSelected = false;

    MapImage* Image1;
    QLabel* SqLbl;
    QPushButton* Acceptbtn;
    QPushButton* Cancelbtn;

    void Image1MouseDown(QPoint position);
    void Accept1Click();
    void Cancel1Click();

    // The picture of the squares, 210 by 392 pixels.
    static QImage squarePicture();

protected:
    void showEvent(QShowEvent* event) override;
};
