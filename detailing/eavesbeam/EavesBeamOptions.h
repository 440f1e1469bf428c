#pragma once
// The eaves beam window's options in the program's INI file: the keys are the
// family's, the reading and writing the options object's.
#include "detailing/project/clsDetailing.h"

namespace EavesBeamOptions {
// The tab the window opens on.
inline qint32 ChosenTab(const clsDetailing& options) {
    return options.ChosenTab(QStringLiteral("EavesBeam_ChosenTab"));
}
inline void setChosenTab(clsDetailing& options, qint32 tab) {
    options.setChosenTab(QStringLiteral("EavesBeam_ChosenTab"), tab);
}
} // namespace EavesBeamOptions
