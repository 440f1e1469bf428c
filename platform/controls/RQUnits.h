#pragma once
#include <QRect>

class QWidget;

// Window layouts and stored positions are given in twips (1/1440 inch), as
// the forms were designed; these turn them into the screen's pixels.
namespace rqunits {

// 1440 / the primary screen's logical DPI (15 at 96 dpi).
double twipsPerPixel();
int toPixels(double twips);
int toTwips(double pixels);
QRect twipsRect(double left, double top, double width, double height);
// Places a child widget at a design position given in twips.
void place(QWidget* widget, double left, double top, double width, double height);
// A widget's geometry in whole twips.
int leftTwips(const QWidget* widget);
int topTwips(const QWidget* widget);
int widthTwips(const QWidget* widget);
int heightTwips(const QWidget* widget);

} // namespace rqunits
