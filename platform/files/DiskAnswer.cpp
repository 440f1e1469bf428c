#include "platform/files/DiskAnswer.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <QFile>
#include <QSet>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace files {

namespace {
// Never destroyed: a look that comes back as the program ends still finds them.
struct Looks {
    std::mutex mutex;
    std::condition_variable answered;
    QSet<QString> out; // paths whose look has not come back
    std::function<void(const QString&)> hook;
};

Looks& looks() {
    static Looks* const state = new Looks;
    return *state;
}

// One round of looks: what each of its paths was told, shared with threads
// that may outlive the round.
struct Round {
    std::vector<char> done;
};
} // namespace

void setLookForTests(std::function<void(const QString& path)> hook) {
    const std::lock_guard lock(looks().mutex);
    looks().hook = std::move(hook);
}

QList<bool> answering(const QStringList& paths, std::chrono::milliseconds wait) {
    // A folder is one look however it is spelt ("/share/jobs/", "/share/jobs").
    QStringList keys;
    keys.reserve(paths.size());
    for (QString key : paths) {
        while (key.size() > 1 && key.endsWith(u'/'))
            key.chop(1);
        keys << key;
    }
    auto round = std::make_shared<Round>();
    round->done.assign(size_t(paths.size()), 0);
    std::vector<qsizetype> started;
    {
        Looks& l = looks();
        const std::lock_guard lock(l.mutex);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (l.out.contains(keys[i])) continue;
            std::function<void(const QString&)> hook = l.hook;
            l.out.insert(keys[i]);
            try {
                std::thread([round, i, path = keys[i], hook = std::move(hook)] {
                    if (hook) hook(path);
                    struct stat st {};
                    (void)::stat(QFile::encodeName(path).constData(), &st);
                    Looks& l = looks();
                    {
                        const std::lock_guard lock(l.mutex);
                        l.out.remove(path);
                        round->done[size_t(i)] = 1;
                    }
                    l.answered.notify_all();
                }).detach();
                started.push_back(i);
            } catch (...) {
                l.out.remove(keys[i]); // no thread to be had: taken as answering
                round->done[size_t(i)] = 1;
            }
        }
    }
    Looks& l = looks();
    std::unique_lock lock(l.mutex);
    l.answered.wait_for(lock, wait, [&] {
        for (const qsizetype i : started)
            if (!round->done[size_t(i)]) return false;
        return true;
    });
    QList<bool> answered;
    answered.reserve(paths.size());
    for (const char done : round->done)
        answered << bool(done);
    return answered;
}

} // namespace files
