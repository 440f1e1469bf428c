#pragma once
// Memory for large buffers (a whole file read, the index of its lines) in
// large pages where the system has them. Memory written for the first time
// costs a page fault for every 4 KB, but one for every 2 MB in large pages:
// reading an 80 MB file into a fresh buffer otherwise spends more time in
// faults than in the read itself. A large block is mapped by itself, so it
// goes back to the system when released, whichever thread took it; smaller
// blocks come from the heap as usual.
#include <cstddef>
#include <new>

namespace files {

namespace largepages {
// n bytes, suitably aligned for any type; null when there is no memory.
void* allocate(std::size_t n);
// Gives back a block from allocate().
void release(void* p) noexcept;
// For tests, the machine running short: after the next `granted` blocks every
// allocate() gives null, until called again with a negative count (the default).
void refuseAfter(long long granted);
} // namespace largepages

// A standard allocator over largepages, for containers that grow large.
template <class T> struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() noexcept = default;
    template <class U> LargePageAllocator(const LargePageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* p = largepages::allocate(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { largepages::release(p); }
    template <class U> bool operator==(const LargePageAllocator<U>&) const noexcept { return true; }
};

} // namespace files
