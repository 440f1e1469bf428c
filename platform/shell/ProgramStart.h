#pragma once

// The start of a program with windows, before its QApplication is made.
namespace shell {

// Prepares the run; false when the program cannot run here.
//
// False, with a line to standard error that starts with the program's name and
// says what to do, when there is no desktop to show windows on: no display is
// named at all (neither DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM nor a
// -platform argument). A display that is named but cannot be reached (its
// server is gone, or it does not let this user in) is found only as the
// QApplication is made: from this call on, the window system's abort there,
// with its advice to reinstall the program, is turned into such a line and
// the exit code 1.
//
// Without HOME, or with a relative one, the home folder is the user's from the
// password database; a relative XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
// XDG_STATE_HOME or XDG_RUNTIME_DIR is set aside, as the base directory rules
// ask. Taken as they are, they put the settings below the root folder or the
// current folder.
//
// Standard input, output and error that are closed are opened on /dev/null,
// so that no file the program opens takes their place; a write to a standard
// error whose reader has gone fails instead of ending the program (SIGPIPE).
//
// A TMPDIR that names no folder this user can write is set aside (and said on
// standard error), so the temporary files go to /tmp: Qt takes one that does
// not exist for the root folder.
bool prepareRun(int argc, char** argv, const char* program);

} // namespace shell
