// Memory for large buffers: blocks of every size hold what is written to
// them, aligned for any type, and containers grow in them as in the heap.
#include "platform/files/LargePages.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(LargePages, BlocksOfEverySizeHoldWhatIsWritten) {
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(4095), std::size_t(1) << 20,
                          (std::size_t(3) << 20) + 17}) {
        void* p = files::largepages::allocate(n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << n;
        if (n > 0) {
            std::memset(p, 0x5A, n);
            EXPECT_EQ(static_cast<unsigned char*>(p)[n - 1], 0x5A) << n;
        }
        files::largepages::release(p);
    }
}

// A size the block's header cannot be added to is refused, not wrapped round
// to a small block that the caller would write far beyond.
TEST(LargePages, ASizeBeyondWhatCanBeHadIsRefused) {
    for (std::size_t n : {std::size_t(-1), std::size_t(-1) - 8})
        EXPECT_EQ(files::largepages::allocate(n), nullptr) << n;
}

TEST(LargePages, ContainersGrowInThemAsInTheHeap) {
    std::vector<std::uint64_t, files::LargePageAllocator<std::uint64_t>> values;
    for (std::uint64_t i = 0; i < 400000; ++i)
        values.push_back(i * 7);
    values.shrink_to_fit();
    std::uint64_t sum = 0;
    for (std::uint64_t v : values)
        sum += v;
    EXPECT_EQ(sum, 7 * (399999ull * 400000ull / 2));
    EXPECT_EQ(values[123456], 123456u * 7);
}

#ifdef __linux__
// Megabytes of the process in memory.
long residentMb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// A large block released goes back to the system, also one taken and
// released on a thread of its own after another large block came and went.
TEST(LargePages, LargeBlocksGoBackToTheSystemWhicheverThreadTookThem) {
    const std::size_t large = std::size_t(30) << 20;
    void* first = files::largepages::allocate(large);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, large);
    files::largepages::release(first);
    long before = 0, after = 0;
    std::thread([&] {
        const std::size_t size = std::size_t(24) << 20;
        void* p = files::largepages::allocate(size);
        ASSERT_NE(p, nullptr);
        std::memset(p, 1, size);
        before = residentMb();
        files::largepages::release(p);
        after = residentMb();
    }).join();
    EXPECT_LE(after, before - 20);
}
#endif

} // namespace
