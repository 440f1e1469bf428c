/*
 * Keeps a non-owned pointer to the installed shell and falls back to a static do-nothing object
 * while it is null.
 */
#include "design/forms/DesignShell.h"

namespace {
DesignShell& fallback() {
    static DesignShell none;
    return none;
}
DesignShell* g_shell = nullptr;
} // namespace

DesignShell& DesignShell::current() {
    return g_shell ? *g_shell : fallback();
}

DesignShell* DesignShell::install(DesignShell* shell) {
    DesignShell* previous = g_shell;
    g_shell = shell;
    return previous;
}
