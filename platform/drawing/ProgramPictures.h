#pragma once
// The pictures shipped beside the program in its "Pictures" folder (drawn by
// tools/pictures/make_dialog_pictures): looked up by key without regard to
// case, with pure red (255, 0, 0) made transparent.
#include <QImage>
#include <QString>

namespace ProgramPictures {

// The folder looked in: "Pictures" beside the running program unless set.
QString Folder();
void setFolder(const QString& folder);

bool Exists(const QString& key);
// The picture of a key; a null image when the folder holds none.
QImage Picture(const QString& key);

} // namespace ProgramPictures
