#pragma once
// Whether n bytes are alike. Keys and their prefixes are short, so they are
// compared a word at a time inline rather than through a call to memcmp.
#include <QtEndian>

Q_ALWAYS_INLINE bool sameBytes(const char* a, const char* b, qsizetype n) {
    if (n >= 8) {
        for (qsizetype i = 0; i + 8 < n; i += 8)
            if (qFromUnaligned<quint64>(a + i) != qFromUnaligned<quint64>(b + i)) return false;
        return qFromUnaligned<quint64>(a + n - 8) == qFromUnaligned<quint64>(b + n - 8);
    }
    if (n >= 4)
        return qFromUnaligned<quint32>(a) == qFromUnaligned<quint32>(b) &&
               qFromUnaligned<quint32>(a + n - 4) == qFromUnaligned<quint32>(b + n - 4);
    if (n >= 2)
        return qFromUnaligned<quint16>(a) == qFromUnaligned<quint16>(b) &&
               qFromUnaligned<quint16>(a + n - 2) == qFromUnaligned<quint16>(b + n - 2);
    return n == 0 || *a == *b;
}
