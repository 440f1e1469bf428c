// Taking an item's keys from a window over a section's lines: a key is taken
// only from the line the store reads it from.
#include "detailing/project/ItemLines.h"

#include "framework/clsSaveFile.h"

#include <gtest/gtest.h>
#include <map>
#include <QByteArrayList>
#include <QRandomGenerator>

// The names below are short literals: inlined into these calls, the word-at-a-
// time comparison's branches for longer names read past them as GCC sees it,
// though they run only for names of that length.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif

namespace {

// The key of a line as the store tells it: the bytes before the first "=";
// none for a line without one.
std::optional<QByteArray> keyOf(const QByteArray& line) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return std::nullopt;
    return line.first(eq);
}

// The lines of one section as the text holds them.
QByteArrayList sectionLines(const QByteArray& text, const QByteArray& header) {
    QByteArrayList out;
    bool in = false;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if (l.startsWith('[')) {
            in = l == header;
            continue;
        }
        if (in) out << l;
    }
    while (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out;
}

// Random texts of two sections: keys of any length (so prefixes and lines
// shorter and longer than a word), keys written twice, lines without "=",
// blank lines; then some keys written after the read, in place and new. A
// walk over the first section asks each line for its own key split at any
// place, and for near misses, and must give exactly what the store's lines
// say: the value of a key whose line is the first of that key, else nothing.
TEST(ItemLines, KeysAreTakenOnlyFromTheLineTheStoreReadsThemFrom) {
    QRandomGenerator random(4602);
    // Keys hold no "=", near misses neither (a key is what stands before the first one).
    const QByteArray alphabet = "ab_1H9x";
    int taken = 0;
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArrayList lines;
        const int count = random.bounded(1, 120);
        for (int i = 0; i < count; ++i) {
            const int kind = random.bounded(20);
            if (kind == 0) {
                lines << QByteArray();
            } else if (kind == 1) {
                lines << "no key here";
            } else if (kind < 5 && !lines.isEmpty()) {
                // A key written before, again.
                const QByteArray before = lines[random.bounded(int(lines.size()))];
                if (const auto key = keyOf(before)) lines << *key + "=again";
            } else {
                QByteArray key = QByteArray::number(random.bounded(1, 13)) + "_";
                for (int n = random.bounded(0, 24); n > 0; --n)
                    key += alphabet[random.bounded(int(alphabet.size()) - 1)];
                lines << key + "=" + QByteArray::number(random.bounded(1000));
            }
        }
        const QByteArray text = "[Items]\r\n" + lines.join("\r\n") + "\r\n[Next]\r\n1_a=1\r\n";
        clsSaveFile store;
        store.setFileText(text);
        // Keys written after the read: in place, and new at the section's end.
        for (int w = random.bounded(0, 4); w > 0; --w) {
            const QByteArray line = lines[random.bounded(int(lines.size()))];
            const auto key = keyOf(line);
            if (key && !key->isEmpty())
                store.setData("Items", QString::fromLatin1(*key), random.bounded(2) ? "written" : "");
            else
                store.setData("Items", QStringLiteral("9_new%1").arg(w), "new");
        }
        const QByteArrayList now = sectionLines(store.FileText(), "[Items]");
        // Whether each line is the first of its key.
        std::vector<bool> first;
        std::map<QByteArray, int> seen;
        for (const QByteArray& line : now) {
            const auto key = keyOf(line);
            first.push_back(key && seen.emplace(*key, 1).second);
        }
        // The walk starts at the first line holding a key the store finds there.
        int start = 0;
        while (start < now.size() && !first[size_t(start)])
            ++start;
        if (start == now.size()) continue;
        const QByteArray startKey = *keyOf(now[start]);
        ItemLines walk(store.RunFrom("Items", {QString(), startKey.constData()}));
        for (int i = start; i < now.size(); ++i) {
            const QByteArray line = now[i];
            const QByteArray key = keyOf(line).value_or(line);
            // Asked for its own key split anywhere, or a near miss.
            QByteArray asked = key;
            switch (random.bounded(5)) {
            case 0:
                asked += alphabet[random.bounded(int(alphabet.size()))];
                break;
            case 1:
                if (!asked.isEmpty()) asked.chop(1);
                break;
            case 2:
                if (!asked.isEmpty()) asked[random.bounded(int(asked.size()))] ^= 1;
                break;
            default:
                break;
            }
            const qsizetype split = random.bounded(int(asked.size()) + 1);
            const QByteArray prefix = asked.first(split);
            const QByteArray name = asked.sliced(split);
            const bool holds = first[size_t(i)] && asked == key;
            const QByteArray value = line.sliced(std::min(line.size(), key.size() + 1));

            // Looking ahead finds the first line within reach holding the key.
            const qsizetype reach = random.bounded(4);
            std::optional<QByteArray> expectedAhead;
            for (qsizetype j = i; j < now.size() && j <= i + reach && !expectedAhead; ++j)
                if (first[size_t(j)] && keyOf(now[j]) == asked)
                    expectedAhead = now[j].sliced(asked.size() + 1);
            const ItemLines::Words words(prefix);
            const auto ahead = walk.ahead(words, name, reach);
            ASSERT_EQ(ahead.has_value(), expectedAhead.has_value())
                << line.constData() << " " << asked.constData() << " split " << split << " reach " << reach
                << " got " << (ahead ? ahead->toByteArray().constData() : "") << "\n"
                << now.mid(i, 5).join("\n").constData();
            if (ahead) {
                EXPECT_EQ(ahead->toByteArray(), *expectedAhead);
            }

            const auto v = random.bounded(2) ? walk.next(words, name) : walk.next(prefix, name);
            ASSERT_EQ(v.has_value(), holds) << line.constData() << " asked " << asked.constData();
            if (v) {
                EXPECT_EQ(v->toByteArray(), value);
                // The store gives the same.
                EXPECT_EQ(store.Data("Items", QString::fromLatin1(asked)), store.ValueText(*v));
                ++taken;
                continue;
            }
            ++refused;
            // Not taken: the walk goes on from the next line.
            clsSaveFile::KeyRun run = walk.run();
            run.skip(1);
            walk = ItemLines(run);
        }
        // The walk ends with the section.
        EXPECT_FALSE(walk.next(QByteArrayView("1_"), "a"));
    }
    EXPECT_GT(taken, 3000);
    EXPECT_GT(refused, 1000);
}

// Runs of keys as the writer lays out an item, taken as far as they stand so;
// with runs off nothing is taken, so every key is looked up.
TEST(ItemLines, RunsOfKeysAreTakenAsFarAsTheyStandInOrder) {
    clsSaveFile store;
    store.setFileText("[S]\r\nCount=2\r\n1_Holes1_ID=H0\r\n1_Holes1_Position=4\r\n1_Holes1_DimA=7\r\n"
                      "1_Holes2_ID=H1\r\n1_Holes2_DimA=8\r\n1_Holes2_Position=5\r\n1_Holes1_ID=again\r\n");
    constexpr std::array<QByteArrayView, 3> names{"ID", "Position", "DimA"};
    std::array<QByteArrayView, 3> values;
    ItemLines walk(store.RunFrom("S", {QStringLiteral("1_Holes1_"), "ID"}));
    ASSERT_EQ(walk.take(ItemLines::Words("1_Holes1_"), names, values), 3);
    EXPECT_EQ(values[0], "H0");
    EXPECT_EQ(values[1], "4");
    EXPECT_EQ(values[2], "7");
    // Out of the writer's order: taken up to the first key that differs.
    EXPECT_EQ(walk.take(ItemLines::Words("1_Holes2_"), names, values), 1);
    EXPECT_EQ(values[0], "H1");
    EXPECT_FALSE(walk.next(QByteArrayView("1_Holes2_"), "Position"));
    EXPECT_EQ(walk.next(QByteArrayView("1_Holes2_"), "DimA"), QByteArrayView("8"));
    EXPECT_EQ(walk.next(QByteArrayView("1_Holes2_"), "Position"), QByteArrayView("5"));
    // A key written twice is read from its first line only.
    EXPECT_FALSE(walk.next(QByteArrayView("1_Holes1_"), "ID"));
    EXPECT_FALSE(walk.ahead(ItemLines::Words("1_Holes1_"), "ID", 3));

    store.setKeyRuns(false);
    ItemLines off(store.RunFrom("S", {QString(), "Count"}));
    EXPECT_FALSE(off.next(QByteArrayView(""), "Count"));
    EXPECT_FALSE(off.ahead(ItemLines::Words(""), "Count", 5));
}

// The lines are looked at where the store keeps them: keys added to the
// section while a reader is in it (its lines then made again elsewhere)
// leave the reader going on from the line it was at, new keys and all.
TEST(ItemLines, AReaderGoesOnWhereItWasAfterKeysAreAddedToItsSection) {
    QByteArray text = "[S]\r\n";
    for (int n = 1; n <= 30; ++n)
        text += "1_K" + QByteArray::number(n) + "=" + QByteArray::number(n * 3) + "\r\n";
    clsSaveFile store;
    store.setFileText(text + "[T]\r\nX=1\r\n");
    ItemLines lines(store.RunFrom("S", {QStringLiteral("1_"), "K1"}));
    const ItemLines::Words prefix("1_");
    ASSERT_EQ(lines.next(prefix, "K1"), QByteArrayView("3"));
    ASSERT_EQ(lines.ahead(prefix, "K3", 1), QByteArrayView("9"));
    for (int w = 0; w < 4000; ++w)
        store.setData("S", QStringLiteral("2_N%1").arg(w), QString::number(w));
    store.setData("S", QStringLiteral("1_K4"), QStringLiteral("written"));
    EXPECT_EQ(lines.ahead(prefix, "K3", 1), QByteArrayView("9"));
    for (int n = 2; n <= 30; ++n) {
        const QByteArray name = "K" + QByteArray::number(n);
        const QByteArray value = n == 4 ? QByteArray("written") : QByteArray::number(n * 3);
        EXPECT_EQ(lines.next(prefix, name), QByteArrayView(value)) << n;
    }
    constexpr std::array<QByteArrayView, 2> added{"N0", "N1"};
    std::array<QByteArrayView, 2> values;
    ASSERT_EQ(lines.take(ItemLines::Words("2_"), added, values), 2);
    EXPECT_EQ(values[0], "0");
    EXPECT_EQ(values[1], "1");
}

} // namespace
