#pragma once
// The Selvac window's options in the program's INI file: the keys are the
// family's, the reading and writing the options object's.
#include "detailing/project/clsDetailing.h"

namespace SelvacOptions {
// The tab the window opens on.
inline qint32 ChosenTab(const clsDetailing& options) {
    return options.ChosenTab(QStringLiteral("Selvac_ChosenTab"));
}
inline void setChosenTab(clsDetailing& options, qint32 tab) {
    options.setChosenTab(QStringLiteral("Selvac_ChosenTab"), tab);
}
// Hole dimensions are entered from the datum (true) rather than from the hole before.
inline bool AbsoluteDimensionEntry(const clsDetailing& options) {
    return options.Option(QStringLiteral("Selvac_AbsoluteDimensionEntry"), QStringLiteral("True"));
}
inline void setAbsoluteDimensionEntry(clsDetailing& options, bool value) {
    options.setOption(QStringLiteral("Selvac_AbsoluteDimensionEntry"), value);
}
} // namespace SelvacOptions
