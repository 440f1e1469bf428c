#include "platform/files/ParallelRead.h"

#include <atomic>
#include <cerrno>
#include <new>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace files {

namespace {

// Reads [from, to) of the file; false when it fails or ends sooner.
bool readRange(int fd, char* into, std::size_t from, std::size_t to) {
    while (from < to) {
        const ssize_t got = ::pread(fd, into + from, to - from, off_t(from));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        from += std::size_t(got);
    }
    return true;
}

} // namespace

void runInParts(std::size_t parts, const std::function<void(std::size_t)>& work) {
    std::vector<std::thread> threads;
    std::vector<std::size_t> here;
    try {
        threads.reserve(parts);
        here.reserve(parts);
    } catch (...) {
        for (std::size_t k = 0; k < parts; ++k)
            work(k);
        return;
    }
    here.push_back(0);
    for (std::size_t k = 1; k < parts; ++k) {
        // A thread refused by the system, or one whose copy of the work finds
        // no memory: the part runs here. Nothing may leave this loop while
        // threads run, or their ends would never be waited for.
        try {
            threads.emplace_back(work, k);
        } catch (...) {
            here.push_back(k);
        }
    }
    for (std::size_t k : here)
        work(k);
    for (std::thread& t : threads)
        t.join();
}

bool readInParts(int fd, char* into, std::size_t size, std::size_t parts) {
    if (parts < 2) return readRange(fd, into, 0, size);
    std::atomic<bool> ok{true};
    runInParts(parts, [&](std::size_t k) {
        if (!readRange(fd, into, size / parts * k, k + 1 == parts ? size : size / parts * (k + 1)))
            ok = false;
    });
    return ok;
}

} // namespace files
