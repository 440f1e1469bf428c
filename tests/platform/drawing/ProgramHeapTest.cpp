#include "platform/drawing/ProgramHeap.h"

#include "platform/drawing/PictureFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QImage>
#include <QList>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The flags the system keeps for the mapping that holds an address ("hg":
// asked for large pages); empty when no mapping holds it.
QByteArray mappingFlags(const void* address) {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && space > dash) {
            bool ok1 = false, ok2 = false;
            const auto from = line.left(dash).toULongLong(&ok1, 16);
            const auto to = line.mid(dash + 1, space - dash - 1).toULongLong(&ok2, 16);
            if (ok1 && ok2) {
                inside = at >= from && at < to;
                continue;
            }
        }
        if (inside && line.startsWith("VmFlags:")) return line.mid(8).trimmed();
    }
    return {};
}

bool inLargePages(const void* address) {
    return mappingFlags(address).split(' ').contains("hg");
}

// Whether the system gives large pages to memory that asks for them.
bool largePagesOffered() {
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!setting.open(QIODevice::ReadOnly)) return false;
    const QByteArray mode = setting.readAll();
    return mode.contains("[always]") || mode.contains("[madvise]");
}

// Whether the 2 MB around an address are all present, as they are once it
// lies in a large page, which is taken whole at the first byte written.
bool wholeLargePageAround(const void* address) {
#ifdef __linux__
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(address) & ~(largePage - 1);
    std::vector<unsigned char> present(largePage / std::uintptr_t(sysconf(_SC_PAGESIZE)));
    if (mincore(reinterpret_cast<void*>(from), largePage, present.data()) != 0) return false;
    return std::all_of(present.begin(), present.end(), [](unsigned char p) { return (p & 1) != 0; });
#else
    Q_UNUSED(address);
    return false;
#endif
}

} // namespace

// Once asked, the blocks the program takes new memory for lie in memory asked
// for large pages (window-sized ones too, which would otherwise each be a
// mapping of their own) and keep what is written to them; asking again
// changes nothing. Small blocks may still reuse memory freed before.
TEST(ProgramHeap, WhatIsAllocatedNextLiesInLargePages) {
    if (!ProgramHeap::UseLargePages())
        GTEST_SKIP() << "the C library or the system offers no large pages for the heap";
    EXPECT_TRUE(ProgramHeap::InLargePages());
#ifdef __linux__
    const void* end = sbrk(0);
    EXPECT_TRUE(ProgramHeap::UseLargePages());
    EXPECT_EQ(sbrk(0), end);
#endif

    const std::size_t sizes[] = {1000 * 1000, 3 * 1000 * 1000};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::unique_ptr<unsigned char[]> block(new unsigned char[size]);
        EXPECT_TRUE(inLargePages(block.get()));
        // The first block lies in a large page, not in small pages that one
        // written before the heap asked for large pages would have left.
        block[0] = 1;
        if (size == sizes[0] && largePagesOffered()) {
            EXPECT_TRUE(wholeLargePageAround(block.get()));
        }
        EXPECT_TRUE(inLargePages(block.get() + size - 1));
        for (std::size_t i = 0; i < size; ++i)
            block[i] = static_cast<unsigned char>(i * 13 + 5);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < size; ++i)
            if (block[i] != static_cast<unsigned char>(i * 13 + 5)) ++wrong;
        EXPECT_EQ(wrong, 0u);
    }

    // A window-sized picture takes the heap's pages rather than a block of
    // its own rounded up to whole large pages.
    QImage picture = PictureFile::Blank(QSize(796, 722), QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.bytesPerLine(), 796 * 4);
    EXPECT_TRUE(inLargePages(picture.constBits()));
    picture.fill(qRgb(10, 20, 30));
    EXPECT_EQ(picture.pixel(795, 721), qRgb(10, 20, 30));
}
