#pragma once
// Whether n bytes are alike. Keys and their prefixes are short, so they are
// compared a word at a time inline rather than through a call to memcmp.
#include <cstring>
#include <QtGlobal>

// A word read from unaligned bytes. Callers read only words their sizes hold;
// inlined with a short constant, GCC's bounds check still follows the loads
// into branches the size rules out, so it is quietened here alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
template <typename T>
Q_ALWAYS_INLINE T loadWord(const char* p) {
    T word;
    std::memcpy(&word, p, sizeof word);
    return word;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

Q_ALWAYS_INLINE bool sameBytes(const char* a, const char* b, qsizetype n) {
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 < n; i += 8)
            if (loadWord<quint64>(a + i) != loadWord<quint64>(b + i)) return false;
        return loadWord<quint64>(a + n - 8) == loadWord<quint64>(b + n - 8);
    }
    if (n >= 4)
        return loadWord<quint32>(a) == loadWord<quint32>(b) &&
               loadWord<quint32>(a + n - 4) == loadWord<quint32>(b + n - 4);
    if (n >= 2)
        return loadWord<quint16>(a) == loadWord<quint16>(b) &&
               loadWord<quint16>(a + n - 2) == loadWord<quint16>(b + n - 2);
    return n == 0 || *a == *b;
}
