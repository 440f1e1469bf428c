#pragma once
// Memory for the holes of a whole import: many lists' blocks carved one after
// another from a few large blocks in large pages, given back all at once when
// the last list that took from it goes. Hundreds of thousands of holes written
// into fresh memory otherwise cost a page fault every 4 KB, more time than
// making them. A list given a block keeps the arena alive; the block itself is
// not given back on its own.
#include <cstddef>
#include <vector>

class HoleArena {
public:
    HoleArena() = default;
    HoleArena(const HoleArena&) = delete;
    HoleArena& operator=(const HoleArena&) = delete;
    ~HoleArena();

    // bytes aligned for align (a power of two up to alignof(max_align_t)).
    void* take(std::size_t bytes, std::size_t align) {
        const std::size_t skip = (align - reinterpret_cast<std::size_t>(m_at) % align) % align;
        if (std::size_t(m_end - m_at) < skip + bytes) return takeFromNewBlock(bytes);
        void* p = m_at + skip;
        m_at += skip + bytes;
        return p;
    }

    // Makes the block p of oldBytes, the last one taken, newBytes long where
    // there is room after it; false (nothing changed) otherwise.
    bool extend(void* p, std::size_t oldBytes, std::size_t newBytes) {
        if (static_cast<char*>(p) + oldBytes != m_at || std::size_t(m_end - m_at) < newBytes - oldBytes)
            return false;
        m_at += newBytes - oldBytes;
        return true;
    }

private:
    void* takeFromNewBlock(std::size_t bytes);

    // Several large pages: a block of a list is at most a few KB.
    static constexpr std::size_t kBlock = std::size_t(4) << 20;
    std::vector<void*> m_blocks;
    char* m_at = nullptr;
    char* m_end = nullptr;
};
