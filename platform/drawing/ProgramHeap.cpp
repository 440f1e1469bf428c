#include "platform/drawing/ProgramHeap.h"

#include <cstdint>
#include <cstdlib> // before the test below: it is what names the C library

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ProgramHeap {

namespace {
bool s_inLargePages = false;
void* s_held = nullptr; // for the program's life

} // namespace

bool InLargePages() {
    return s_inLargePages;
}

bool UseLargePages() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    constexpr int step = 16 << 20;
    constexpr int mappedFrom = 128 << 10; // the library's first limit
    if (s_inLargePages) return true;
    // The step is also what the heap keeps when it gives memory back, so the
    // part asked for large pages stays mapped.
    if (mallopt(M_TOP_PAD, step) != 1) return false;
    // A block larger than what the heap has free makes it grow now, from the
    // heap rather than a mapping of its own.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (mallopt(M_MMAP_THRESHOLD, 2 * int(largePage)) != 1) return false;
    void* block = std::malloc(largePage);
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    if (!block) return false;
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    // The library marks the end of the block as it takes it, so the large
    // page that end falls in is already written: the range starts after it.
    constexpr std::uintptr_t endMark = 8 * sizeof(std::size_t);
    const std::uintptr_t from = (at + largePage + endMark + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t to = after & ~(largePage - 1);
    if (before == std::uintptr_t(-1) || after == std::uintptr_t(-1) || after <= before || to <= from) {
        std::free(block);
        return false;
    }
    // Asked before anything there is written: a range with a page written
    // in small pages stays in them.
    s_inLargePages = madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
    // Made to end on the first large page's boundary, the block is held,
    // unwritten, so that what the program allocates next starts in large
    // pages rather than in the small ones below it.
    if (void* held = std::realloc(block, from - at + sizeof(std::size_t))) block = held;
    s_held = block;
    return s_inLargePages;
#else
    return false;
#endif
}

} // namespace ProgramHeap
