#include "platform/files/LargePages.h"

#include <atomic>
#include <cstdint>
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
constexpr std::size_t kPage = 4096;

// Every block is preceded by what it takes to give it back. A large block is
// mapped by itself, not taken from the heap: the heap keeps a block freed on
// another thread, or once its threshold for mapping has grown past the
// block's size, so blocks read and dropped on several threads would stay in
// memory.
struct Header {
    void* mapped; // null for a block of the heap
    std::size_t length;
};
constexpr std::size_t kHeader = 16;
static_assert(sizeof(Header) <= kHeader && kHeader % alignof(std::max_align_t) == 0);

std::atomic<long long> g_granted{-1}; // blocks still granted; negative: all

Header* headerOf(void* block) {
    return reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader);
}
} // namespace

void refuseAfter(long long granted) {
    g_granted.store(granted < 0 ? -1 : granted);
}

void* allocate(std::size_t n) {
    for (long long left = g_granted.load(std::memory_order_relaxed); left >= 0;) {
        if (left == 0) return nullptr;
        if (g_granted.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) break;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (n >= kFrom && n <= std::size_t(-1) / 2) {
        const std::size_t bytes = (n + kLargePage - 1) / kLargePage * kLargePage;
        // Room to start the block at a large page, with a page before it for its header.
        const std::size_t length = bytes + kLargePage + kPage;
        void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(mapped);
            const std::uintptr_t block = (base + kPage + kLargePage - 1) / kLargePage * kLargePage;
            // What lies before the header's page and after the block is given back.
            const std::uintptr_t from = block - kPage;
            if (from > base) munmap(mapped, from - base);
            const std::uintptr_t end = base + length;
            if (end > block + bytes) munmap(reinterpret_cast<void*>(block + bytes), end - (block + bytes));
            // Asked before anything is written there; a system without large
            // pages refuses it and the block works in small ones.
            madvise(reinterpret_cast<void*>(block), bytes, MADV_HUGEPAGE);
            void* p = reinterpret_cast<void*>(block);
            *headerOf(p) = Header{reinterpret_cast<void*>(from), bytes + kPage};
            return p;
        }
    }
#endif
    // A size the header cannot be added to would wrap round to a small block.
    if (n > std::size_t(-1) - kHeader) return nullptr;
    void* heap = std::malloc(kHeader + n);
    if (!heap) return nullptr;
    void* p = static_cast<char*>(heap) + kHeader;
    *headerOf(p) = Header{nullptr, 0};
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    const Header header = *headerOf(p);
#ifdef __linux__
    if (header.mapped) {
        munmap(header.mapped, header.length);
        return;
    }
#endif
    std::free(headerOf(p));
}

} // namespace files::largepages
