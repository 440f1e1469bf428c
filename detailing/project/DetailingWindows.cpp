/*
 * Keeps the installed implementation in one global pointer it does not own, so an installer must
 * put the previous one back before its own object dies.
 */
#include "detailing/project/DetailingWindows.h"

namespace {
DetailingWindows* g_installed = nullptr;
}

DetailingWindows& DetailingWindows::current() {
    static DetailingWindows none;
    return g_installed ? *g_installed : none;
}

DetailingWindows* DetailingWindows::install(DetailingWindows* w) {
    DetailingWindows* previous = g_installed;
    g_installed = w;
    return previous;
}
