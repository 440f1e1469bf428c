#pragma once
// The accessory window's options in the program's INI file: the keys are the
// family's, the reading and writing the options object's.
#include "detailing/project/clsDetailing.h"

namespace AccessoryOptions {
// The tab the window opens on.
inline qint32 ChosenTab(const clsDetailing& options) {
    return options.ChosenTab(QStringLiteral("Accessories_ChosenTab"));
}
inline void setChosenTab(clsDetailing& options, qint32 tab) {
    options.setChosenTab(QStringLiteral("Accessories_ChosenTab"), tab);
}
// The folder of the accessory pictures, as stored; absent: "AccPics/" beside the
// program. Defined with the pictures (AccessoryPictures.cpp).
QString PathToImages(const clsDetailing& options);
inline void setPathToImages(clsDetailing& options, const QString& path) {
    options.setTextOption(QStringLiteral("PathToAccessoryImages"), path);
}
} // namespace AccessoryOptions
