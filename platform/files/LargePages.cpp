#include "platform/files/LargePages.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace files::largepages {

namespace {
constexpr std::size_t kLargePage = std::size_t(2) << 20;
// Below this a block rounded up to whole large pages would waste too much,
// and the heap's own blocks are cheap enough.
constexpr std::size_t kFrom = std::size_t(1) << 20;
} // namespace

void* allocate(std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (n >= kFrom && n <= std::size_t(-1) - kLargePage) {
        const std::size_t bytes = (n + kLargePage - 1) / kLargePage * kLargePage;
        if (void* p = std::aligned_alloc(kLargePage, bytes)) {
            // Asked before anything is written there; a system without large
            // pages refuses it and the block works in small ones.
            madvise(p, bytes, MADV_HUGEPAGE);
            return p;
        }
    }
#endif
    return std::malloc(n == 0 ? 1 : n);
}

void release(void* p) noexcept {
    std::free(p);
}

} // namespace files::largepages
