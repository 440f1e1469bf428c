#pragma once
// Whole numbers in project files as the program writes them: an optional "-"
// and one to nine digits. Every reader takes such a value as just that number
// (through MakeNumeric or not), so readers take it from the file's bytes and
// leave anything else to their long way.
#include <optional>
#include <QByteArrayView>

inline std::optional<qint32> plainFileNumber(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    const bool negative = n > 0 && *p == '-';
    if (negative) {
        ++p;
        --n;
    }
    if (n < 1 || n > 9) return std::nullopt;
    qint32 value = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned digit = unsigned(quint8(p[i])) - unsigned('0');
        if (digit > 9) return std::nullopt;
        value = value * 10 + qint32(digit);
    }
    return negative ? -value : value;
}

inline std::optional<qint32> plainFileNumber(std::optional<QByteArrayView> bytes) {
    return bytes ? plainFileNumber(*bytes) : std::nullopt;
}
