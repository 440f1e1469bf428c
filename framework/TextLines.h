#pragma once
// Splitting text into lines in one pass: each line ends at CR LF, LF or CR
// (a CR LF is one end), the text's last line needs none, and each line is
// handed over with its first "=" if it has one. The bytes are looked at 64 at
// a time: a mask of the line ends and one of the "=" among them, with vector
// compares where the processor has them and word arithmetic elsewhere; the
// work per line is then a few bit operations.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace textlines {

// Bit i set where byte i of the 64 is a CR, an LF, an "=".
struct BlockMasks {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    std::uint64_t equals = 0;
};

// The masks by word arithmetic: a byte is zero in word ^ c exactly when it
// equals c, told for all eight bytes at once without a carry between them.
inline std::uint64_t zeroBytes(std::uint64_t x) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((x & low7) + low7) | x | low7); // the high bit of each zero byte
}

inline unsigned packHighBits(std::uint64_t highBits) {
    // Gathers the high bit of each byte into the top byte, lowest byte first.
    return unsigned(((highBits >> 7) * 0x0102040810204080ull) >> 56);
}

inline BlockMasks wordMasks(const char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    BlockMasks m;
    for (int i = 0; i < 8; ++i) {
        std::uint64_t w;
        std::memcpy(&w, p + 8 * i, 8);
        // The first byte in memory is to be bit 0.
        if constexpr (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) w = __builtin_bswap64(w);
        m.cr |= std::uint64_t(packHighBits(zeroBytes(w ^ (ones * '\r')))) << (8 * i);
        m.lf |= std::uint64_t(packHighBits(zeroBytes(w ^ (ones * '\n')))) << (8 * i);
        m.equals |= std::uint64_t(packHighBits(zeroBytes(w ^ (ones * '=')))) << (8 * i);
    }
    return m;
}

#if defined(__SSE2__)
inline std::uint64_t vectorMask(__m128i v0, __m128i v1, __m128i v2, __m128i v3, __m128i c) {
    const std::uint64_t m0 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v0, c)));
    const std::uint64_t m1 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v1, c)));
    const std::uint64_t m2 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v2, c)));
    const std::uint64_t m3 = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v3, c)));
    return m0 | m1 << 16 | m2 << 32 | m3 << 48;
}

inline BlockMasks vectorMasks(const char* p) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    const __m128i v3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
    return {vectorMask(v0, v1, v2, v3, _mm_set1_epi8('\r')), vectorMask(v0, v1, v2, v3, _mm_set1_epi8('\n')),
            vectorMask(v0, v1, v2, v3, _mm_set1_epi8('='))};
}
#endif

// Calls f(start, end, eq) for each line of the n bytes at text, as offsets:
// the line is [start, end), eq the offset of its first "=" or -1.
template <BlockMasks (*masks)(const char*), class F>
void forEachLineWith(const char* text, std::size_t n, F&& f) {
    std::size_t start = 0;
    std::ptrdiff_t eq = -1;     // the current line's "=", when in a block before
    std::uint64_t crBefore = 0; // whether the last byte before the block is a CR
    alignas(16) char last[64];
    for (std::size_t b = 0; b < n; b += 64) {
        const char* block = text + b;
        if (n - b < 64) {
            // The last bytes, padded with bytes that match nothing.
            std::memset(last, 0, sizeof last);
            std::memcpy(last, block, n - b);
            block = last;
        }
        const BlockMasks m = masks(block);
        // An LF right after a CR ends no line of its own; the line after a
        // CR LF starts after both.
        const std::uint64_t joined = m.lf & ((m.cr << 1) | crBefore);
        const bool lfNext = n - b > 64 && text[b + 64] == '\n';
        const std::uint64_t pairs = m.cr & ((m.lf >> 1) | (std::uint64_t(lfNext) << 63));
        crBefore = m.cr >> 63;
        std::uint64_t breaks = (m.cr | m.lf) & ~joined;
        std::uint64_t equals = m.equals;
        while (breaks) {
            const std::uint64_t bit = breaks & (0 - breaks);
            const std::size_t at = std::size_t(__builtin_ctzll(breaks));
            const std::uint64_t found = equals & (bit - 1);
            if (found && eq < 0) eq = std::ptrdiff_t(b + std::size_t(__builtin_ctzll(found)));
            f(start, b + at, eq);
            start = b + at + 1 + std::size_t((pairs >> at) & 1);
            eq = -1;
            equals &= ~((bit - 1) | bit);
            breaks ^= bit;
        }
        if (eq < 0 && equals) eq = std::ptrdiff_t(b + std::size_t(__builtin_ctzll(equals)));
    }
    if (start < n) f(start, n, eq);
}
#if defined(__x86_64__) && defined(__GNUC__)
#define TEXTLINES_WIDE 1
// 32 bytes at a time, on processors that have the instructions.
__attribute__((target("avx2"))) inline std::uint64_t wideMask(__m256i a, __m256i b, char c) {
    const __m256i v = _mm256_set1_epi8(c);
    const std::uint64_t low = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, v)));
    const std::uint64_t high = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, v)));
    return low | high << 32;
}

__attribute__((target("avx2"))) inline BlockMasks wideMasks(const char* p) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return {wideMask(a, b, '\r'), wideMask(a, b, '\n'), wideMask(a, b, '=')};
}

// The whole split built for those processors, the caller's work per line included.
template <class F>
__attribute__((target("avx2"), flatten)) void forEachLineWide(const char* text, std::size_t n, F&& f) {
    forEachLineWith<wideMasks>(text, n, static_cast<F&&>(f));
}

inline bool wideMasksAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
#endif

template <class F> void forEachLine(const char* text, std::size_t n, F&& f) {
#if defined(TEXTLINES_WIDE)
    if (wideMasksAvailable()) {
        forEachLineWide(text, n, static_cast<F&&>(f));
        return;
    }
#endif
#if defined(__SSE2__)
    forEachLineWith<vectorMasks>(text, n, static_cast<F&&>(f));
#else
    forEachLineWith<wordMasks>(text, n, static_cast<F&&>(f));
#endif
}

} // namespace textlines
