#pragma once
#include <QFont>

// The fonts the forms were designed with, with the installed fonts that stand
// in for them.
namespace rqfonts {

// "MS Sans Serif" at the given size (8.25 points on every dialog).
QFont msSansSerif(double pointSize = 8.25, bool bold = false);

} // namespace rqfonts
