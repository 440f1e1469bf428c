#pragma once
// A module of the program's own: a shared library beside the program, loaded
// the first time one of its services is needed rather than when the program
// starts, so that a library only some commands use is not loaded by every start.
// The module exports one C function that hands out its service for the
// interface version the program was built with, or null for another.
#include <QString>

class ProgramModule {
public:
    // The file of the module `name` beside the program ("lib<name>.so").
    static QString file(const QString& name);
    // Loads the module in `file` (it stays loaded) and returns what its entry
    // function hands out for `version`. Null when the file cannot be loaded,
    // lacks the entry or refuses the version; `error` then says why, calling
    // the module by `what` ("print support").
    static void* load(const QString& file, const char* entry, int version, const QString& what,
                      QString* error = nullptr);
};
