#include "FileSizeLimit.h"

#include <csignal>
#include <QByteArray>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

ChildResult runWithFileSizeLimit(long long limitBytes, const std::function<QString()>& work) {
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        // A write past the limit then fails with an error instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray text = work().toUtf8();
        qsizetype done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fds[1], text.constData() + done, text.size() - done);
            if (n <= 0) break;
            done += n;
        }
        close(fds[1]);
        _exit(0); // no destructors or exit handlers of the parent's objects run here
    }
    close(fds[1]);
    QByteArray text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.text = QString::fromUtf8(text);
    return result;
}

} // namespace testsupport
