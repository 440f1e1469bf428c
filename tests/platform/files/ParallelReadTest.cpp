// Reading a file in parts side by side gives its bytes, whatever the parts,
// and says when the file holds fewer bytes than asked for.
#include "platform/files/ParallelRead.h"

#include <array>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

TEST(ParallelRead, PartsTogetherHoldTheFileAndAShortFileIsTold) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("data.bin");
    QByteArray bytes(100003, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131) ^ (i >> 7));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    for (std::size_t parts : {0, 1, 2, 3, 8, 33}) {
        for (std::size_t size :
             {std::size_t(0), std::size_t(1), std::size_t(31), std::size_t(bytes.size())}) {
            QByteArray into(qsizetype(size) + 1, '#');
            EXPECT_TRUE(files::readInParts(fd, into.data(), size, parts)) << parts << " " << size;
            EXPECT_EQ(into.first(qsizetype(size)), bytes.first(qsizetype(size))) << parts << " " << size;
            EXPECT_EQ(into.back(), '#') << parts << " " << size;
        }
        // More than the file holds: told, in whichever part ends short.
        QByteArray into(bytes.size() + 500, '#');
        EXPECT_FALSE(files::readInParts(fd, into.data(), std::size_t(into.size()), parts)) << parts;
    }
    ::close(fd);
    char byte = 0;
    EXPECT_FALSE(files::readInParts(-1, &byte, 1, 4));
}

// A part whose thread cannot be made for want of memory (the work's copy
// for the thread fails) runs on the calling thread, as one the system has no
// thread for; the parts already started are still waited for.
TEST(ParallelRead, APartWithoutMemoryForItsThreadRunsHere) {
    struct Work {
        std::atomic<int>* copiesLeft;
        std::array<std::atomic<int>, 8>* runs;
        Work(std::atomic<int>* left, std::array<std::atomic<int>, 8>* ran) : copiesLeft(left), runs(ran) {}
        Work(const Work& other) : copiesLeft(other.copiesLeft), runs(other.runs) {
            if (copiesLeft->fetch_sub(1) <= 0) throw std::bad_alloc();
        }
        void operator()(std::size_t k) const { ++(*runs)[k]; }
    };
    for (int copies : {0, 1, 2, 6}) {
        std::atomic<int> copiesLeft{1000};
        std::array<std::atomic<int>, 8> runs{};
        const std::function<void(std::size_t)> work = Work(&copiesLeft, &runs);
        copiesLeft = copies;
        files::runInParts(runs.size(), work);
        for (std::size_t k = 0; k < runs.size(); ++k)
            EXPECT_EQ(runs[k], 1) << copies << " " << k;
    }
}

} // namespace
