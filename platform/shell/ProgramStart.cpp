#include "platform/shell/ProgramStart.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <QCoreApplication>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

const char* g_program = "";
QtMessageHandler g_previousHandler = nullptr;

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The application being made ends a start its window system cannot make with a
// fatal message about the platform plugin, then an abort. Any other message
// (an assertion's among them) goes where it went.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg || !QCoreApplication::startingUp() ||
        !message.contains(QLatin1String("platform plugin"))) {
        g_previousHandler(type, context, message);
        return;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        std::fprintf(stderr,
                     "%s: its window cannot be shown: the window system \"%s\" named by QT_QPA_PLATFORM "
                     "cannot be started; start it from the desktop without QT_QPA_PLATFORM.\n",
                     g_program, platform);
    else if (display && *display)
        std::fprintf(stderr,
                     "%s: its window cannot be shown: the display \"%s\" cannot be reached (its X server is "
                     "not running, or does not let this user in); start it from the desktop.\n",
                     g_program, display);
    else
        std::fprintf(stderr,
                     "%s: its window cannot be shown: DISPLAY is not set, and the program needs an X "
                     "display; start it from the desktop.\n",
                     g_program);
    std::fflush(stderr);
    // Nothing is made yet that could need putting away.
    std::_Exit(1);
}

// The per-user folders of the base directory rules, which take a relative one
// for none at all.
constexpr const char* kUserFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                        "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};

// Without HOME every per-user folder is taken below the root folder, and with
// a relative one below the current folder.
void settleUserFolders(const char* program) {
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir == '/') {
            if (home && *home)
                std::fprintf(stderr, "%s: HOME (%s) is not a full path; your home folder %s is used.\n",
                             program, home, user->pw_dir);
            else
                std::fprintf(stderr, "%s: HOME is not set; your home folder %s is used.\n", program,
                             user->pw_dir);
            ::setenv("HOME", user->pw_dir, 1);
        }
    }
    for (const char* name : kUserFolders) {
        const char* value = std::getenv(name);
        if (!value || !*value || *value == '/') continue;
        std::fprintf(stderr, "%s: %s (%s) is not a full path and is not used.\n", program, name, value);
        ::unsetenv(name);
    }
}

// Started from a desktop menu or a service, a program may find its standard
// input, output or error closed. The next file or pipe it opens then takes that
// number, and every warning goes into it: into the pipe its stop signals come
// through (and it stopped itself), a lock file or a file being saved.
void openStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

// A handler, not SIG_IGN, so that the programs it starts get the usual signal.
void onBrokenPipe(int) {}

bool isWritableFolder(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) && ::access(path, W_OK | X_OK) == 0;
}

} // namespace

bool prepareRun(int argc, char** argv, const char* program) {
    g_program = program;
    openStandardStreams();
    // Standard error can be a pipe whose reader has gone (the desktop's menu
    // that started the program was restarted): a warning written there raised
    // SIGPIPE and ended the program with its work. The write fails instead.
    struct sigaction brokenPipe {};
    brokenPipe.sa_handler = onBrokenPipe;
    sigemptyset(&brokenPipe.sa_mask);
    brokenPipe.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &brokenPipe, nullptr);
    bool named = isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
    for (int i = 1; i < argc && !named; ++i)
        named = std::strcmp(argv[i], "-platform") == 0;
    if (!named) {
        std::fprintf(stderr,
                     "%s: there is no desktop to show its window on (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set); start it from the desktop.\n",
                     program);
        return false;
    }
    if (!g_previousHandler) g_previousHandler = qInstallMessageHandler(onMessage);
    settleUserFolders(program);
    // Qt takes a TMPDIR that does not exist for the root folder.
    if (const char* temp = std::getenv("TMPDIR"); temp && *temp && !isWritableFolder(temp)) {
        std::fprintf(stderr,
                     "%s: TMPDIR (%s) is not a folder you can write; its temporary files go to /tmp.\n",
                     program, temp);
        ::unsetenv("TMPDIR");
    }
    return true;
}

} // namespace shell
