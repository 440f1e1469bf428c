#pragma once
// The pictures of the crimpend & notch dialog, shipped beside the program
// (ProgramPictures) and named by their keys:
// the forming buttons ("LEI_3D": lip L/U, flanges E equal, B top deeper,
// T bottom deeper, forming N/I/O), the end profiles ("SLERI_Profile": single
// S or compound C, lip, flanges, end L/R or B for both, forming) and the notch
// picture ("L_Web"). Keys are looked up without regard to case; what lies
// outside the drawing is transparent.
#include <QImage>
#include <QString>
#include <QStringList>

namespace CEPictures {

// Every key the dialog can ask for, in upper case.
const QStringList& Keys();
bool Exists(const QString& key);
// The picture of a key; a null image for a key not in Keys() or one whose
// picture is not shipped.
QImage Picture(const QString& key);

} // namespace CEPictures
