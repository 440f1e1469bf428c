#pragma once
// The Torvane window's options in the program's INI file: the keys are the
// family's, the reading and writing the options object's.
#include "detailing/project/clsDetailing.h"

namespace TorvaneOptions {
// The tab the window opens on.
inline qint32 ChosenTab(const clsDetailing& options) {
    return options.ChosenTab(QStringLiteral("Torvane_ChosenTab"));
}
inline void setChosenTab(clsDetailing& options, qint32 tab) {
    options.setChosenTab(QStringLiteral("Torvane_ChosenTab"), tab);
}
} // namespace TorvaneOptions
