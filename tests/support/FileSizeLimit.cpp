#include "FileSizeLimit.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace testsupport {

namespace {
// A thread holding a lock as the process forks leaves it held in the child for
// good, and the sanitizers' allocator takes no care of that: the short-lived
// threads that close files and look at disks are let end first.
void waitUntilSingleThreaded() {
    const QDeadlineTimer deadline(2000);
    while (QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1 &&
           !deadline.hasExpired())
        QThread::msleep(1);
}

// Runs work in a child process after setup (false: the child fails).
ChildResult runInChild(const std::function<bool()>& setup, const std::function<QString()>& work) {
    ChildResult result;
    waitUntilSingleThreaded();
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
        if (!setup()) _exit(1);
        // Nothing may leave the child's work: the test that forked it would go
        // on in the child as well.
        QByteArray text;
        try {
            text = work().toUtf8();
        } catch (...) {
            _exit(1);
        }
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
} // namespace

ChildResult runWithFileSizeLimit(long long limitBytes, const std::function<QString()>& work) {
    return runInChild(
        [limitBytes] {
            // A write past the limit then fails with an error instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
            setrlimit(RLIMIT_FSIZE, &limit);
            return true;
        },
        work);
}

ChildResult runInChildProcess(const std::function<QString()>& work) {
    return runInChild([] { return true; }, work);
}

ChildResult runWithMemoryLimit(long long roomBytes, const std::function<QString()>& work) {
    return runInChild(
        [roomBytes] {
            // The address space in use now, from the "VmSize:" line (kB).
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly)) return false;
            long long used = -1;
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    used = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
            if (used <= 0) return false;
            const rlim_t limit = static_cast<rlim_t>(used + roomBytes);
            rlimit as{limit, limit};
            return setrlimit(RLIMIT_AS, &as) == 0;
        },
        work);
}

ChildResult runWithFailingSync(const std::function<QString()>& work) {
    return runInChild(
        [] {
#ifdef __linux__
            sock_filter filter[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 2, 0),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 1, 0),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
            };
            sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
            return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                   prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
            return false;
#endif
        },
        work);
}

} // namespace testsupport
