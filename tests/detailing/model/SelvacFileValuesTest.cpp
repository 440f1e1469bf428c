// Numbers and flags read by a key's parts come out as the same key read whole
// gives them, whatever the value holds: plain whole numbers are taken straight
// from the file's bytes, everything else the long way.
#include "detailing/model/SelvacFileValues.h"

#include "framework/clsSaveFile.h"
#include "platform/vb/VbError.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The value read, or the error's number.
template <class T> std::pair<std::optional<T>, int> outcome(const std::function<T()>& read) {
    // A successful read pairs its value with 0, and a vb::Error pairs no value with its number.
    // Two reads therefore compare equal only when both give the same value or both fail with the
    // same error.
    try {
        return {read(), 0};
    } catch (const vb::Error& e) {
        return {std::nullopt, e.number()};
    }
}

} // namespace

TEST(SelvacFileValues, KeysByTheirPartsReadAsKeysGivenWhole) {
    // A value's position is its key: the one at index i is written as "B<i>_V". The checks after
    // the loop name indexes 3, 6, 7 and 23, so new values belong at the end.
    const char* const values[] = {
        "0",          "7",          "-12", "007",  "-0",    "32767", "32768", "-32768", "-32769", "123456789",
        "1234567890", "2147483648", " 5",  "5 ",   "+5",    "1.5",   "2.5",   "1e3",    "&H10",   "12abc",
        "abc",        "",           "-",   "True", "False", "true",  "1",     "-1",     "Yes",    "--5"};
    clsSaveFile store;
    QByteArray text = "[S]\r\n";
    for (size_t i = 0; i < std::size(values); ++i)
        text += "B" + QByteArray::number(qulonglong(i)) + "_V=" + values[i] + "\r\n";
    store.setFileText(text);
    const QString section = QStringLiteral("S");
    // Missing keys take the fallback the long way.
    for (size_t i = 0; i <= std::size(values); ++i) {
        // The loop runs one past the last value, so its final round asks for B30_V, a key the text
        // does not hold.
        const QString prefix = "B" + QString::number(i) + "_";
        const QString whole = prefix + "V";
        const clsSaveFile::KeyParts parts{prefix, "V"};
        SCOPED_TRACE(i < std::size(values) ? values[i] : "(missing)");
        using namespace SelvacFileValues;
        EXPECT_EQ(outcome<qint16>([&] { return int16(store, section, parts, "3"); }),
                  outcome<qint16>([&] { return int16(store, section, whole, "3"); }));
        EXPECT_EQ(outcome<qint32>([&] { return int32(store, section, parts); }),
                  outcome<qint32>([&] { return int32(store, section, whole); }));
        EXPECT_EQ(boolean(store, section, parts), boolean(store, section, whole));
    }
    using namespace SelvacFileValues;
    // The loop only shows that the two ways agree, so these lines pin actual results: "007" is 7,
    // -32768 still fits 16 bits, 32768 raises an error, and "True" is true.
    EXPECT_EQ(int32(store, section, {QStringLiteral("B3_"), "V"}), 7);
    EXPECT_EQ(int16(store, section, {QStringLiteral("B7_"), "V"}), -32768);
    EXPECT_THROW(int16(store, section, {QStringLiteral("B6_"), "V"}), vb::Error);
    EXPECT_TRUE(boolean(store, section, {QStringLiteral("B23_"), "V"}));
}

TEST(SelvacFileValues, PlainNumbersAreDigitsWithAtMostASign) {
    const struct {
        const char* bytes;
        std::optional<qint32> number;
    } cases[] = {{"0", 0},
                 {"42", 42},
                 {"-42", -42},
                 {"000123", 123},
                 {"999999999", 999999999},
                 {"1000000000", std::nullopt},
                 {"", std::nullopt},
                 {"-", std::nullopt},
                 {" 1", std::nullopt},
                 {"1 ", std::nullopt},
                 {"+1", std::nullopt},
                 {"1.0", std::nullopt},
                 {"--1", std::nullopt}};
    // Nine digits are the most taken. 999999999 comes back as a number, while 1000000000 gives
    // none although it would fit a qint32. Leading zeros are allowed, but blanks, "+" and a lone
    // "-" are not.
    for (const auto& c : cases)
        EXPECT_EQ(SelvacFileValues::plainNumber(QByteArrayView(c.bytes)), c.number) << c.bytes;
    // A value that is absent altogether gives no number, just like one that is not plain.
    EXPECT_EQ(SelvacFileValues::plainNumber(std::nullopt), std::nullopt);
}
