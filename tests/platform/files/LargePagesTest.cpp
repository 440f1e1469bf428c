// Memory for large buffers: blocks of every size hold what is written to
// them, aligned for any type, and containers grow in them as in the heap.
#include "platform/files/LargePages.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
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

} // namespace
