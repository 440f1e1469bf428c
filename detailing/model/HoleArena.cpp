/*
 * Gets the large blocks that HoleArena carves up and releases them together at destruction.
 */
#include "detailing/model/HoleArena.h"

#include "platform/files/LargePages.h"

#include <algorithm>
#include <new>

HoleArena::~HoleArena() {
    for (void* block : m_blocks)
        files::largepages::release(block);
}

void* HoleArena::takeFromNewBlock(std::size_t bytes) {
    const std::size_t size = std::max(bytes, kBlock);
    // Room for the pointer is made first, so push_back cannot throw and leak the new block.
    m_blocks.reserve(m_blocks.size() + 1);
    void* block = files::largepages::allocate(size);
    if (!block) throw std::bad_alloc();
    m_blocks.push_back(block);
    m_at = static_cast<char*>(block) + bytes;
    m_end = static_cast<char*>(block) + size;
    return block;
}
