// The file text: reading and writing single values by section and key.
#include "framework/clsSaveFile.h"
#include "framework/SameBytes.h"
#include "framework/SaveFileKeys.h"
#include "tests/framework/savefile/LiteralText.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <QMap>
#include <QRandomGenerator>
#include <stdexcept>

namespace {

QByteArray textAfter(const QByteArray& initial, const std::function<void(clsSaveFile&)>& edit) {
    clsSaveFile store;
    store.setFileText(initial);
    edit(store);
    return store.FileText();
}

TEST(SaveFileText, ReadsGiveTheValueOrTheDefault) {
    clsSaveFile store;
    EXPECT_EQ(store.Data("S", "A", "dflt"), "dflt"); // empty text

    store.setFileText(
        "[S]\r\nFileName=x.hqn\r\nA=1 \r\nA=2\r\nE=\r\n[T]\r\nB=3\r\n[s]\r\nA=lower\r\n[S]\r\nC=4\r\n");
    EXPECT_EQ(store.Data("S", "Name", "none"), "none"); // only FileName holds "Name="
    EXPECT_EQ(store.Data("S", "A", "none"), "1 ");      // first line of a key, blanks kept
    EXPECT_EQ(store.Data("S", "E", "none"), "");        // empty value
    EXPECT_EQ(store.Data("S", "B", "none"), "none");    // key of a later section
    EXPECT_EQ(store.Data("s", "A", "none"), "lower");   // letter case makes another section
    EXPECT_EQ(store.Data("S", "C", "none"), "none");    // a second header of a name does not count
    EXPECT_EQ(store.Data("Missing", "A", QString()), QString());

    store.setFileText("[S]\r\nA=1\r\nLast=whole value");
    EXPECT_EQ(store.Data("S", "Last", ""), "whole value"); // no final line end
}

TEST(SaveFileText, WritesBuildTheLayoutFromEmpty) {
    EXPECT_EQ(textAfter("", [](clsSaveFile& s) { s.setData("S", "A", "1"); }), "[S]\r\nA=1\r\n");
    EXPECT_EQ(textAfter("",
                        [](clsSaveFile& s) {
                            s.setData("S", "A", "1");
                            s.setData("T", "B", "2");
                            s.setData("S", "C", "3"); // lands in S, before the empty line
                            s.setData("T", "B", "22");
                        }),
              "[S]\r\nA=1\r\nC=3\r\n\r\n[T]\r\nB=22\r\n");
}

TEST(SaveFileText, WritesIntoExistingText) {
    struct Case {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    };
    const Case cases[] = {
        {"replace", "[S]\r\nA=abc\r\n", "S", "A", "x", "[S]\r\nA=x\r\n"},
        // The old value's trailing blanks do not survive: the value read back is the value written.
        {"replace blanks", "[S]\r\nA=ab  \r\nB=1\r\n", "S", "A", "x", "[S]\r\nA=x\r\nB=1\r\n"},
        {"replace blank-only", "[S]\r\nA=   \r\n", "S", "A", "x", "[S]\r\nA=x\r\n"},
        {"empty value", "[S]\r\nA=1\r\n", "S", "A", "", "[S]\r\nA=\r\n"},
        {"key in a later section", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "B", "9",
         "[S]\r\nA=1\r\nB=9\r\n\r\n[T]\r\nB=2\r\n"},
        {"blank lines kept below", "[S]\r\nA=1\r\n   \r\n\r\n[T]\r\n", "S", "B", "2",
         "[S]\r\nA=1\r\nB=2\r\n   \r\n\r\n[T]\r\n"},
        {"no final line end", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        {"header alone", "[S]", "S", "A", "1", "[S]\r\nA=1\r\n"},
        {"new section after unended text", "[S]\r\nA=1", "T", "B", "2", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n"},
        {"LF and CR line ends", "[S]\nA=1\rB=2\n", "S", "B", "3", "[S]\r\nA=1\r\nB=3\r\n"},
        // A line break in a value would split the line: it is written as a blank.
        {"line breaks", "", "S", "A", "one\r\ntwo", "[S]\r\nA=one  two\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textAfter(c.before, [&](clsSaveFile& s) { s.setData(c.section, c.key, c.value); }), c.after)
            << c.name;
}

TEST(SaveFileText, SquareBracketsInValuesAreJustCharacters) {
    clsSaveFile store;
    store.setData("Project", "ProjectName", "[Selvacs]");
    store.setData("Project", "ContractNo", "a[b");
    store.setData("Selvacs", "Count", "3");
    store.setData("Project", "IsPhased", "True");
    EXPECT_EQ(store.FileText(), "[Project]\r\nProjectName=[Selvacs]\r\nContractNo=a[b\r\nIsPhased="
                                "True\r\n\r\n[Selvacs]\r\nCount=3\r\n");
    clsSaveFile reread;
    reread.setFileText(store.FileText());
    EXPECT_EQ(reread.Data("Project", "ProjectName", ""), "[Selvacs]");
    EXPECT_EQ(reread.Data("Project", "IsPhased", ""), "True");
    EXPECT_EQ(reread.Data("Selvacs", "Count", ""), "3");
}

TEST(SaveFileText, ASectionNameHoldingAClosingBracketIsRefusedWhereTheSectionIsMade) {
    // Its header would end at the "]" and read back as section "A", taking A's place.
    const QByteArray before = "[A]\r\nK=1\r\n";
    const std::function<void(clsSaveFile&)> writes[] = {
        [](clsSaveFile& s) { s.setData("A]x", "K", "2"); },
        [](clsSaveFile& s) {
            s.setData("A]x", clsSaveFile::KeyParts{u"1_", "K"}, QStringLiteral("2"));
        },
        [](clsSaveFile& s) {
            s.setData("A]x", clsSaveFile::KeyParts{u"1_", "K"}, qint64(2));
        },
        [](clsSaveFile& s) { clsSaveFile::KeyWriter(s, "A]x").set("K", QStringLiteral("2")); },
    };
    for (const auto& write : writes) {
        clsSaveFile store;
        store.setFileText(before);
        EXPECT_THROW(write(store), std::invalid_argument);
        EXPECT_EQ(store.FileText(), before);
        EXPECT_EQ(store.Data("A", "K", "none"), "1");
        store.setData("B", "K", "3"); // the store goes on as before
        EXPECT_EQ(store.FileText(), "[A]\r\nK=1\r\n\r\n[B]\r\nK=3\r\n");
    }
    // Brackets elsewhere in a name, and a "]" in a section already there, are no new header.
    clsSaveFile store;
    store.setFileText("[A]x]\r\nK=1\r\n");
    store.setData("[A", "K", "2");
    EXPECT_EQ(store.Data("[A", "K", ""), "2");
    EXPECT_EQ(store.Data("A", "K", ""), "1");
}

TEST(SaveFileText, TextKeepsItsBytesThroughReading) {
    const QByteArray text = "junk before\r\n[S]\r\nA=1\r\n\r\n[T]\r\nB=\xE9\x80\r\n  \r\n[U]";
    clsSaveFile store;
    store.setFileText(text);
    EXPECT_EQ(store.FileText(), text);
    EXPECT_EQ(store.Data("T", "B", ""), QString::fromUtf8("\u00e9\u20ac")); // Windows-1252
    store.setData("T", "B", QString::fromUtf8("\u00a3"));
    EXPECT_EQ(store.FileText(), QByteArray("junk before\r\n[S]\r\nA=1\r\n\r\n[T]\r\nB=\xA3\r\n  \r\n[U]"));
}

// Texts of short lines of few letters, "=" and "[" among them, ended by CR LF,
// LF or CR at every place within the words the reading looks at together:
// every key of every section reads as a plain split of the text finds it, the
// first line of a key and the first section of a name counting, and the text
// is written back with CR LF.
TEST(SaveFileText, KeysAndValuesAreThoseOfTheTextSplitIntoLines) {
    QRandomGenerator random(42);
    const char letters[] = "ab=1_[]";
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    for (int round = 0; round < 40; ++round) {
        QByteArray text;
        for (int n = random.bounded(1, 200); n > 0; --n) {
            if (random.bounded(6) == 0) text += "[" + QByteArray::number(random.bounded(4)) + "]";
            for (int length = random.bounded(0, 20); length > 0; --length)
                text += letters[random.bounded(int(sizeof letters - 1))];
            if (n > 1 || random.bounded(2)) text += breaks[random.bounded(3)];
        }
        // The text split plainly.
        QList<QByteArray> lines;
        for (qsizetype at = 0; at < text.size();) {
            qsizetype end = at;
            while (end < text.size() && text[end] != '\r' && text[end] != '\n')
                ++end;
            lines << text.mid(at, end - at);
            at = end + (text.mid(end, 2) == "\r\n" ? 2 : 1);
        }
        QMap<QByteArray, QMap<QByteArray, QByteArray>> sections;
        QByteArray written;
        bool counted = false; // the lines go to the first section of their name
        QMap<QByteArray, QByteArray>* into = nullptr;
        for (const QByteArray& line : std::as_const(lines)) {
            written += line + "\r\n";
            if (line.startsWith('[')) {
                const qsizetype close = line.indexOf(']', 1);
                counted = close > 0 && !sections.contains(line.mid(1, close - 1));
                if (counted) into = &sections[line.mid(1, close - 1)];
                continue;
            }
            const qsizetype eq = line.indexOf('=');
            if (counted && eq >= 0 && !into->contains(line.left(eq)))
                into->insert(line.left(eq), line.mid(eq + 1));
        }
        if (!text.endsWith('\r') && !text.endsWith('\n')) written.chop(2);

        clsSaveFile store;
        store.setFileText(text);
        ASSERT_EQ(store.FileText(), written) << text.toPercentEncoding().constData();
        // Keys asked for in an order of their own, and some no section has.
        QList<std::pair<QByteArray, QByteArray>> asked;
        for (auto s = sections.cbegin(); s != sections.cend(); ++s)
            for (auto k = s->cbegin(); k != s->cend(); ++k)
                asked.append({s.key(), k.key()});
        for (int i = 0; i < 20; ++i)
            asked.append(
                {QByteArray::number(random.bounded(4)), QByteArray("ab1_]").mid(random.bounded(4), 2)});
        std::shuffle(asked.begin(), asked.end(), random);
        for (const auto& [section, key] : std::as_const(asked))
            ASSERT_EQ(store.Data(section, key, "<none>").toLatin1(),
                      sections.value(section).value(key, "<none>"))
                << "[" << section.constData() << "] " << key.constData() << " in "
                << text.toPercentEncoding().constData();
    }
}

// Keys asked for far from the last one found: a name the section's keys end
// in leads to the key wherever it stands, a name none has to the default, a
// key written after the section's counts were taken is found as well, and a
// later line of a key is never the one read, however near it stands.
TEST(SaveFileText, KeysFarFromTheLastFoundAreFoundWhereverTheyStand) {
    QByteArray text = "[L]\r\nCount=3000\r\n";
    for (int n = 1; n <= 3000; ++n) {
        text += QByteArray::number(n) + "_Mark=M" + QByteArray::number(n) + "\r\n" + QByteArray::number(n) +
                "_Qty=" + QByteArray::number(n % 7) + "\r\n";
        if (n == 2500) text += "2500_Extra=far\r\n";
        if (n == 10)
            text += "10_Q7_B=1\r\n10_QB=only\r\n"; // named "QB" after an item "Q7_" of the key before
        if (n == 2999) text += "7_Qty=later\r\n";
    }
    clsSaveFile store;
    store.setFileText(text);
    EXPECT_EQ(store.CountPresent("L", "", 5000), 3000);
    store.setData("L", "1_Other", "written");
    const struct {
        const char* key;
        const char* value;
    } reads[] = {{"2500_Extra", "far"},  {"1_Missing", "<none>"},  {"2999_Mark", "M2999"},
                 {"7_Qty", "0"},         {"2999_Qty", "3"},        {"7_Qty", "0"},
                 {"1_Other", "written"}, {"3000_Extra", "<none>"}, {"1500_Mark", "M1500"},
                 {"Count", "3000"},      {"10_QB", "only"}};
    for (const auto& read : reads)
        EXPECT_EQ(store.Data("L", read.key, "<none>"), read.value) << read.key;
    store.setData("L", "7_Qty", "rewritten");
    EXPECT_EQ(store.Data("L", "2999_Mark"), "M2999");
    EXPECT_EQ(store.Data("L", "7_Qty"), "rewritten");
    EXPECT_TRUE(store.FileText().contains("\r\n7_Qty=rewritten\r\n8_Mark=M8\r\n"));
    EXPECT_TRUE(store.FileText().contains("\r\n7_Qty=later\r\n"));
}

TEST(SaveFileText, CountsAreBoundByTheItemsPresent) {
    clsSaveFile store;
    store.setFileText(
        "[L]\r\nCount=2000000000\r\n1_Ref=a\r\n3_Ref=c\r\n2_Q1_X=1\r\n2_Q7_X=1\r\n2_QCount=99\r\n");
    EXPECT_EQ(store.CountPresent("L", "", 2000000000), 3);
    EXPECT_EQ(store.CountPresent("L", "", 2), 2);
    EXPECT_EQ(store.CountPresent("L", "2_Q", 99), 7);
    EXPECT_EQ(store.CountPresent("L", "1_Q", 5), 0);
    EXPECT_EQ(store.CountPresent("Missing", "", 5), 0);
    EXPECT_EQ(store.CountPresent("L", "", -1), 0);
    store.setData("L", "12_Ref", "l"); // keys written later count as well
    EXPECT_EQ(store.CountPresent("L", "", 100), 12);
}

// Items of a list need not stand together or in order, and lists nest to any depth.
TEST(SaveFileText, CountsFindTheHighestItemWhereverItStands) {
    clsSaveFile store;
    store.setFileText("[L]\r\n1_Q5_X=a\r\n2_Q1_X=b\r\n1_Q3_X=c\r\n1_2_3_4_5_6_X=d\r\n"
                      "1_2_3_4_5_2_Y=e\r\n1234567890_X=f\r\n0012_Z=g\r\nA_7=h\r\n9_Q=\r\n");
    const struct {
        const char* prefix;
        qint32 present;
    } lists[] = {{"", 12},        {"1_Q", 5},        {"2_Q", 1}, {"1_", 2}, {"1_2_", 3}, {"1_2_3_", 4},
                 {"1_2_3_4_", 5}, {"1_2_3_4_5_", 6}, {"2_", 0},  {"A_", 0}, {"9_Q", 0},  {"1_Q5_", 0}};
    for (const auto& list : lists)
        EXPECT_EQ(store.CountPresent("L", list.prefix, 100), list.present) << list.prefix;
}

// Counts over keys that share their starts the way an item's keys do, with
// digit runs that grow, shrink and run past nine digits across the start two
// keys share ("1_Q9_X" then "1_Q10_X", "7_Q123456789_" then "7_Q1234567890_"):
// each list's highest item is the one a reading of every key on its own finds,
// and every key, asked for in an order of its own, reads as its first line.
TEST(SaveFileText, CountsOverKeysSharingTheirStartsAreThoseOfEveryKeyReadAlone) {
    QRandomGenerator random(1217);
    const char alphabet[] = "0123456789__QX";
    QMap<QByteArray, qint32> highest; // every list's highest item, key by key
    const auto note = [&highest](const QByteArray& key) {
        for (qsizetype i = 0; i < key.size(); ++i) {
            if (key[i] != '_') continue;
            qsizetype j = i;
            while (j > 0 && key[j - 1] >= '0' && key[j - 1] <= '9')
                --j;
            if (i - j < 1 || i - j > 9) continue;
            qint32& known = highest[key.first(j)];
            known = std::max(known, key.sliced(j, i - j).toInt());
        }
    };
    QByteArray text = "[L]\r\n";
    QByteArray key = "1_Q1_X";
    QMap<QByteArray, QByteArray> firstValues;
    for (int n = 0; n < 4000; ++n) {
        // The next key keeps a start of this one and gets a new end.
        key.truncate(random.bounded(qsizetype(0), key.size() + 1));
        for (int tail = random.bounded(1, 8); tail > 0; --tail)
            key += alphabet[random.bounded(int(sizeof alphabet - 1))];
        if (n % 500 == 0) text += "no key on this line\r\n";
        text += key + "=" + QByteArray::number(n) + "\r\n";
        if (!firstValues.contains(key)) firstValues.insert(key, QByteArray::number(n));
        note(key);
    }
    clsSaveFile store;
    store.setFileText(text);
    // Each key, asked for away from the one before, reads as its first line.
    QList<QByteArray> keys = firstValues.keys();
    std::shuffle(keys.begin(), keys.end(), random);
    for (const QByteArray& k : std::as_const(keys))
        ASSERT_EQ(store.Data("L", k, "<none>").toLatin1(), firstValues.value(k)) << k.constData();
    ASSERT_GT(highest.size(), 100);
    for (auto it = highest.cbegin(); it != highest.cend(); ++it)
        ASSERT_EQ(store.CountPresent("L", QString::fromLatin1(it.key()), 2000000000), it.value())
            << it.key().constData();
    for (const char* absent : {"X_", "QQQ", "_X_Q"}) {
        if (!highest.contains(absent)) {
            EXPECT_EQ(store.CountPresent("L", absent, 100), 0) << absent;
        }
    }
}

// Removing what an item left: only keys under the prefixes given, only in the
// first section of the name (the one read), "1_" never taking "11_" along.
TEST(SaveFileText, KeysUnderPrefixesAreRemovedFromTheSectionRead) {
    clsSaveFile store;
    store.setFileText("[L]\r\nCount=2\r\n1_Ref=a\r\n1_Q2_X=b\r\n11_Ref=k\r\n2_Q2_X=c\r\n2_Q1_X=d\r\n\r\n"
                      "[M]\r\n1_Ref=m\r\n[L]\r\n1_Ref=later\r\n");
    store.RemoveKeysUnder("L", {"1_", "2_Q2_"});
    EXPECT_EQ(store.FileText(), "[L]\r\nCount=2\r\n11_Ref=k\r\n2_Q1_X=d\r\n\r\n"
                                "[M]\r\n1_Ref=m\r\n[L]\r\n1_Ref=later\r\n");
    EXPECT_EQ(store.Data("L", "1_Ref", "<none>"), "<none>");
    EXPECT_EQ(store.CountPresent("L", "", 20), 11);
    store.setData("L", "1_Ref", "new");
    EXPECT_EQ(store.Data("L", "1_Ref"), "new");
    store.RemoveKeysUnder("Missing", {"1_"});
    store.RemoveKeysUnder("L", {});
    EXPECT_EQ(store.Data("L", "11_Ref"), "k");
}

// Many keys, values longer than a page and values rewritten shorter and longer:
// every value reads back as last written and the text is the one expected.
TEST(SaveFileText, ManyAndLongValuesReadBackAsWritten) {
    clsSaveFile store;
    store.setFileText("[S]\r\nRead=from the file\r\n");
    const QString huge(100000, QLatin1Char('h'));
    QMap<int, QString> written;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 5000; ++i) {
            const QString v = i == 77 ? huge : QString(((i * 7 + round * 13) % 40), QLatin1Char('a' + round));
            store.setData("S", "K" + QString::number(i), v);
            written[i] = v;
        }
    store.setData("S", "Read", "rewritten");
    QByteArray expected = "[S]\r\nRead=rewritten\r\n";
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        ASSERT_EQ(store.Data("S", "K" + QString::number(it.key()), "<none>"), it.value()) << it.key();
        expected += "K" + QByteArray::number(it.key()) + "=" + it.value().toLatin1() + "\r\n";
    }
    EXPECT_EQ(store.FileText(), expected);
    clsSaveFile reread;
    reread.setFileText(store.FileText());
    EXPECT_EQ(reread.Data("S", "K77", ""), huge);
    EXPECT_EQ(reread.CountPresent("S", "K", 10), 0); // "K123" is no list item: no "_" follows
    store.ClearFileText();
    EXPECT_EQ(store.Data("S", "K1", "<none>"), "<none>");
    EXPECT_TRUE(store.FileText().isEmpty());
}

TEST(SaveFileText, ShortValuesReadRightWhenManyAreAlikeOrChanged) {
    // Short values read often are handed out shared; each read must still give
    // the value the line holds now, among thousands of different ones.
    clsSaveFile store;
    QByteArray text = "[S]\r\n";
    for (int i = 0; i < 3000; ++i)
        text += "K" + QByteArray::number(i) + "=" + QByteArray::number(i % 7 == 0 ? 5 : i * 31) +
                (i % 5 == 0 ? "\x80" : "") + "\r\n";
    store.setFileText(text);
    const auto expected = [](int i) {
        return QString::number(i % 7 == 0 ? 5 : i * 31) + (i % 5 == 0 ? QStringLiteral("\u20AC") : QString());
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 0; n < 3000; ++n) {
            const int i = pass == 0 ? n : (n * 1777) % 3000;
            ASSERT_EQ(store.Data("S", "K" + QString::number(i)), expected(i)) << i;
        }
    EXPECT_EQ(store.Data("S", "K1"), "31");
    store.setData("S", "K1", "32"); // written over the old bytes
    EXPECT_EQ(store.Data("S", "K1"), "32");
    EXPECT_EQ(store.Data("S", "K2"), "62");
}

TEST(SaveFileText, KeysReadInFileOrderGiveTheFirstLineOfEachKey) {
    // Reading on from the line last found must not give a later line of a key
    // written twice, nor lose a key added meanwhile.
    clsSaveFile store;
    store.setFileText("[S]\r\nA=1\r\nB=2\r\nA=3\r\nC=4\r\nB=5\r\nD=6\r\n[T]\r\nA=7\r\n");
    const char* order[][2] = {{"A", "1"}, {"B", "2"}, {"A", "1"}, {"C", "4"}, {"B", "2"},
                              {"D", "6"}, {"A", "1"}, {"E", ""},  {"C", "4"}};
    for (const auto& [key, value] : order)
        EXPECT_EQ(store.Data("S", key), value) << key;
    EXPECT_EQ(store.Data("T", "A"), "7");
    EXPECT_EQ(store.Data("S", "B"), "2");
    store.setData("S", "E", "8");
    EXPECT_EQ(store.Data("S", "D"), "6");
    EXPECT_EQ(store.Data("S", "E"), "8");
    store.setData("S", "A", "9");
    EXPECT_EQ(store.Data("S", "A"), "9");
    EXPECT_EQ(store.Data("S", "B"), "2");
    EXPECT_EQ(store.Data("S", "A"), "9");
}

TEST(SaveFileText, ALargeTextReadInAnyOrderAgreesWithTheLiteralSearchRules) {
    // Far more keys than the lines tried around the last one found, keys
    // written twice, a section name used twice and keys asked for that are
    // missing; read before anything is written and again after.
    QRandomGenerator random(20261217);
    const QList<QByteArray> sections = {"A", "B", "AB", "A", "a"};
    const auto key = [&]() {
        return QByteArray::number(random.bounded(1, 300)) + (random.bounded(2) ? "_Mark" : "_Qty");
    };
    LiteralText literal;
    for (const QByteArray& s : sections) {
        literal.t += "[" + s + "]\r\n";
        for (int i = 0; i < 400; ++i)
            literal.t += key() + "=" + QByteArray::number(random.bounded(1000)) + "\r\n";
        literal.t += "\r\n";
    }
    clsSaveFile store;
    store.setFileText(literal.t);
    const auto readAll = [&](int reads) {
        for (int i = 0; i < reads; ++i) {
            const QByteArray s = sections[random.bounded(int(sections.size()))], k = key();
            ASSERT_EQ(store.Data(s, k, "<none>").toLatin1(), literal.get(s, k, "<none>"))
                << "[" << s.constData() << "] " << k.constData();
        }
    };
    readAll(3000);
    for (int i = 0; i < 50; ++i) {
        const QByteArray s = sections[random.bounded(int(sections.size()))], k = key();
        const QByteArray v = QByteArray::number(random.bounded(1000));
        literal.set(s, k, v);
        store.setData(s, k, v);
    }
    ASSERT_EQ(store.FileText(), literal.t);
    readAll(3000);
}

TEST(SaveFileText, ALargeTextWrittenAsItIsReadAgreesWithTheLiteralSearchRules) {
    // A file read, then saved over as a project does: its keys written again
    // in file order, some with new values, new keys into every section (the
    // first ones read included), a new section, and reads between the writes;
    // each new key written twice must stay one line.
    QRandomGenerator random(20261218);
    const QList<QByteArray> sections = {"A", "B", "AB", "A", "a"};
    LiteralText literal;
    QList<std::pair<QByteArray, QByteArray>> written;
    for (const QByteArray& s : sections) {
        literal.t += "[" + s + "]\r\n";
        for (int i = 1; i <= 300; ++i) {
            const QByteArray k = QByteArray::number(i) + (i % 2 ? "_Mark" : "_Qty");
            literal.t += k + "=" + QByteArray::number(random.bounded(1000)) + "\r\n";
            written.append({s, k});
        }
        literal.t += "\r\n";
    }
    clsSaveFile store;
    store.setFileText(literal.t);
    const QList<QByteArray> targets = {"A", "B", "AB", "a", "New"};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [s, k] : written) {
            const QByteArray v =
                random.bounded(4) ? literal.get(s, k, "") : QByteArray::number(random.bounded(1000));
            literal.set(s, k, v);
            store.setData(s, k, v);
            if (random.bounded(20) == 0) {
                const QByteArray ns = targets[random.bounded(int(targets.size()))];
                const QByteArray nk = "Added" + QByteArray::number(random.bounded(40));
                literal.set(ns, nk, v);
                store.setData(ns, nk, v);
            }
            if (random.bounded(10) == 0) {
                const QByteArray rs = targets[random.bounded(int(targets.size()))];
                const QByteArray rk = random.bounded(2) ? "Added" + QByteArray::number(random.bounded(40))
                                                        : QByteArray::number(random.bounded(1, 310)) + "_Qty";
                ASSERT_EQ(store.Data(rs, rk, "<none>").toLatin1(), literal.get(rs, rk, "<none>"))
                    << "[" << rs.constData() << "] " << rk.constData();
            }
        }
        ASSERT_EQ(store.FileText(), literal.t);
    }
}

TEST(SaveFileText, AgreesWithTheLiteralSearchRules) {
    QRandomGenerator random(20240305);
    const QList<QByteArray> sections = {"A", "B", "AB", "a"};
    const QList<QByteArray> keys = {"K", "KEY", "Key", "K2", "Name", "FileName", "1_Ref"};
    const auto pick = [&](const QList<QByteArray>& list) { return list[random.bounded(int(list.size()))]; };
    const auto randomValue = [&]() {
        static const QByteArray alphabet = "xy z1=";
        QByteArray v;
        const int n = random.bounded(5);
        for (int i = 0; i < n; ++i)
            v += alphabet[random.bounded(int(alphabet.size()))];
        while (v.endsWith(' '))
            v.chop(1);
        return v;
    };

    for (int round = 0; round < 400; ++round) {
        LiteralText literal;
        const int lines = random.bounded(12);
        for (int i = 0; i < lines; ++i) {
            switch (random.bounded(5)) {
            case 0:
                literal.t += "[" + pick(sections) + "]";
                break;
            case 1:
                literal.t += random.bounded(2) ? QByteArray() : QByteArray("   ");
                break;
            default:
                literal.t += pick(keys) + "=" + randomValue();
                break;
            }
            if (i + 1 < lines || random.bounded(3)) literal.t += "\r\n";
        }
        clsSaveFile store;
        store.setFileText(literal.t);
        ASSERT_EQ(store.FileText(), literal.t);
        for (int op = 0; op < 12; ++op) {
            const QByteArray s = pick(sections), k = pick(keys);
            if (random.bounded(2)) {
                ASSERT_EQ(store.Data(s, k, "<none>").toLatin1(), literal.get(s, k, "<none>"))
                    << literal.t.constData() << " [" << s.constData() << "] " << k.constData();
            } else {
                const QByteArray v = randomValue();
                const QByteArray before = literal.t;
                literal.set(s, k, v);
                store.setData(s, k, v);
                ASSERT_EQ(store.FileText(), literal.t)
                    << "from: " << before.constData() << " set [" << s.constData() << "] " << k.constData()
                    << "=" << v.constData();
            }
        }
    }
}

} // namespace

TEST(SaveFileText, KeysGivenByTheirPartsAreTheKeysTheyJoinTo) {
    clsSaveFile store;
    store.setFileText("[S]\r\nHoles_1_ID=7\r\nHoles_1_Dimension=100\r\n");
    const QString prefix = QStringLiteral("Holes_1_");
    EXPECT_EQ(store.Data("S", {prefix, "ID"}), "7");
    EXPECT_EQ(store.Data("S", {prefix, "DimA"}, "none"), "none");
    EXPECT_TRUE(store.KeyExists("S", {prefix, "Dimension"}));
    EXPECT_FALSE(store.KeyExists("S", {QStringView(), "Dimension"}));
    // Whole numbers are written as their decimal text.
    const struct {
        const char* name;
        qint64 value;
        const char* text;
    } numbers[] = {{"Dimension", 250, "250"},
                   {"Zero", 0, "0"},
                   {"Negative", -32768, "-32768"},
                   {"Long", 2147483647, "2147483647"},
                   {"Least", std::numeric_limits<qint64>::min(), "-9223372036854775808"}};
    for (const auto& n : numbers) {
        store.setData("S", {prefix, n.name}, n.value);
        EXPECT_EQ(store.Data("S", prefix + QLatin1String(n.name)), QLatin1String(n.text)) << n.name;
    }
    store.setData("S", {prefix, "HQFCode"}, QStringLiteral("14"));
    // A line break in a prefix is a blank, as in a key given whole.
    store.setData("T", {QStringLiteral("A\rB_"), "X"}, 1);
    EXPECT_EQ(store.Data("T", "A B_X"), "1");
    // And in a name, wherever it stands in it.
    for (const char* name : {"Long\nName\rWith\nBreaks", "EightCh\r", "\n"}) {
        store.setData("U", {QStringView(), name}, 2);
        QString whole = QString::fromLatin1(name);
        whole.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_EQ(store.Data("U", whole), "2") << name;
        EXPECT_EQ(store.Data("U", {QStringView(), name}), "2") << name;
    }
    EXPECT_EQ(store.FileText(),
              "[S]\r\nHoles_1_ID=7\r\nHoles_1_Dimension=250\r\nHoles_1_Zero=0\r\n"
              "Holes_1_Negative=-32768\r\nHoles_1_Long=2147483647\r\n"
              "Holes_1_Least=-9223372036854775808\r\nHoles_1_HQFCode=14\r\n\r\n[T]\r\nA B_X=1\r\n\r\n"
              "[U]\r\nLong Name With Breaks=2\r\nEightCh =2\r\n =2\r\n");
}

// A run takes a section's lines one after another while each holds the key
// asked for and is the line that key is read from; otherwise it stays put.
TEST(SaveFileText, KeyRunsTakeTheLinesInOrderWhileTheyHoldTheKeysAsked) {
    clsSaveFile store;
    store.setFileText("[S]\r\n1_ID=a\r\n1_ID=again\r\n1_I=short\r\n1_IDX=long\r\nno key\r\n1_Pos=5\r\n"
                      "[T]\r\n1_Next=n\r\n");
    clsSaveFile::KeyRun run = store.RunFrom("S", {u"1_", "ID"});
    EXPECT_EQ(run.next("1_", "ID"), QByteArrayView("a"));
    EXPECT_FALSE(run.next("1_", "ID")); // a later line of a key is never read
    EXPECT_FALSE(run.next("1_", "I"));  // and the run did not move past it
    run = store.RunFrom("S", {u"1_", "I"});
    EXPECT_EQ(run.next("1_", "I"), QByteArrayView("short"));
    EXPECT_FALSE(run.next("1_", "ID")); // "1_IDX" is another key
    EXPECT_EQ(run.next("1_", "IDX"), QByteArrayView("long"));
    EXPECT_FALSE(run.next("", "no key"));
    run = store.RunFrom("S", {u"1_", "Pos"});
    EXPECT_EQ(run.next("1", "_Pos"), QByteArrayView("5")); // prefix and name are only joined
    EXPECT_TRUE(run.atEnd());
    EXPECT_FALSE(run.next("1_", "Next")); // the section's end
    for (const auto& [section, name] : {std::pair{"S", "Missing"}, {"T", "ID"}, {"Missing", "ID"}})
        EXPECT_TRUE(store.RunFrom(section, {u"1_", name}).atEnd()) << section << name;
    EXPECT_TRUE(clsSaveFile::KeyRun().atEnd());

    // Values written since the read are read as they now stand.
    store.setData("S", "1_I", "rewritten");
    run = store.RunFrom("S", {u"1_", "I"});
    EXPECT_EQ(run.next("1_", "I"), QByteArrayView("rewritten"));
    store.setData("U", "1_A", "x");
    store.setData("U", "1_B", "y");
    run = store.RunFrom("U", {u"1_", "A"});
    EXPECT_EQ(run.next("1_", "A"), QByteArrayView("x"));
    EXPECT_EQ(run.next("1_", "B"), QByteArrayView("y"));
    // The same through names worked out beforehand, long and short ones.
    store.setData("U", "1_LongerThanSixteen", "z");
    static constexpr auto kNames = clsSaveFile::KeyName::list("A", "B", "LongerThanSixteen");
    QByteArrayView values[3];
    run = store.RunFrom("U", {u"1_", "A"});
    EXPECT_EQ(run.take("1_", kNames.data(), 3, values), 3);
    EXPECT_EQ(values[2], QByteArrayView("z"));
    run = store.RunFrom("S", {u"1_", "I"});
    EXPECT_EQ(run.next("1_", clsSaveFile::KeyName("I")), QByteArrayView("rewritten"));
    EXPECT_FALSE(run.next("1_", clsSaveFile::KeyName("IDXY")));
    EXPECT_EQ(run.next("1_", clsSaveFile::KeyName("IDX")), QByteArrayView("long"));

    // Runs switched off start at their end; keys read by themselves are unchanged.
    store.setKeyRuns(false);
    EXPECT_TRUE(store.RunFrom("S", {u"1_", "ID"}).atEnd());
    EXPECT_EQ(store.Data("S", "1_ID"), "a");
}

// After a run, the keys that follow are found from where it stopped, however
// far that is from the last key looked up.
TEST(SaveFileText, KeysAfterARunAreFoundFromWhereItStopped) {
    QByteArray text = "[L]\r\n";
    for (int n = 1; n <= 2000; ++n)
        text += "1_H" + QByteArray::number(n) + "_X=" + QByteArray::number(n) + "\r\n";
    text += "1_After=end\r\n1_H7_X=repeat\r\n";
    clsSaveFile store;
    store.setFileText(text);
    clsSaveFile::KeyRun run = store.RunFrom("L", {u"1_H1_", "X"});
    for (int n = 1; n <= 2000; ++n)
        ASSERT_EQ(run.next("1_H" + QByteArray::number(n) + "_", "X"), QByteArrayView(QByteArray::number(n)))
            << n;
    EXPECT_EQ(store.Data("L", "1_After"), "end");
    EXPECT_EQ(store.Data("L", "1_H7_X"), "7");
    EXPECT_EQ(store.Data("L", "1_H1999_Missing", "<none>"), "<none>");
}

// A count the lines near the last key found or at the section's end show to
// be reached is answered from them; the answer is always the one every key
// read on its own gives: the count, bound by the highest item present.
TEST(SaveFileText, CountsAnsweredFromNearbyLinesAreThoseOfEveryKeyRead) {
    QRandomGenerator random(4021);
    const char* const prefixes[] = {"", "1_", "1_Q", "12_Q", "A", "A1", "7_Q1", "1="};
    for (int round = 0; round < 60; ++round) {
        QByteArray text = "[L]\r\n";
        QList<QByteArray> keys;
        for (int n = random.bounded(1, 200); n > 0; --n) {
            QByteArray key = prefixes[random.bounded(int(std::size(prefixes)))];
            const int digits = random.bounded(0, 12);
            for (int d = 0; d < digits; ++d)
                key += char('0' + random.bounded(10));
            key += random.bounded(4) == 0 ? "X" : "_X";
            if (random.bounded(6) == 0) key.insert(random.bounded(key.size() + 1), '=');
            keys.append(key);
            text += key + "=" + QByteArray::number(n) + "\r\n";
            if (random.bounded(20) == 0) text += "no key here\r\n";
        }
        text += "[M]\r\nOther=1\r\n";
        for (const char* prefix : prefixes) {
            clsSaveFile whole;
            whole.setFileText(text);
            const qint32 highest = whole.CountPresent("L", prefix, 2000000000);
            for (qint64 count : {qint64(1), qint64(highest) - 1, qint64(highest), qint64(highest) + 1,
                                 qint64(random.bounded(1, 1000000000))}) {
                clsSaveFile store;
                store.setFileText(text);
                // The last key found anywhere in the section, or in another.
                const QByteArray at = keys[random.bounded(int(keys.size()))];
                const qsizetype eq = at.indexOf('=');
                store.Data(random.bounded(5) == 0 ? "M" : "L",
                           QString::fromLatin1(eq < 0 ? at : at.first(eq)));
                ASSERT_EQ(store.CountPresent("L", prefix, count),
                          qMax<qint64>(0, qMin<qint64>(count, highest)))
                    << "round " << round << " prefix " << prefix << " count " << count;
            }
        }
    }
}

// Keys far from the last one found whose ends are alike but for a few bytes:
// each is found, and a key no line holds is not.
TEST(SaveFileText, KeysWhoseEndsAreAlikeAreToldApart) {
    const char* const keys[] = {
        "A",           "AB_",     "_",          "1234567",   "12345678",       "123456789",
        "9_Name",      "9_Name_", "x_Name",     "LongName7", "LongName_",      "Long_ame7",
        "8_\xE9t\xE9", "\xE9_ID", "Holes12_ID", "s12_ID",    "CrimpendLeft_NS"};
    QByteArray text = "[S]\r\n";
    for (const char* key : keys)
        text += QByteArray(key) + "=" + key + "\r\n";
    // Many lines between, so every key is looked for away from the last found.
    for (int n = 0; n < 200; ++n)
        text += "Filler" + QByteArray::number(n) + "=0\r\n";
    clsSaveFile store;
    store.setFileText(text);
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* key : keys) {
            EXPECT_EQ(store.Data("S", QString::fromLatin1(key)), QString::fromLatin1(key)) << key;
            EXPECT_EQ(store.Data("S", "Filler199"), "0");
        }
    }
    for (const char* absent : {"B", "AB", "123456", "0123456789", "8_Name", "9_Nam", "LongName8", "ong_ame7",
                               "12_ID", "8_\xE9t", "CrimpendLeft_N"}) {
        EXPECT_EQ(store.Data("S", QString::fromLatin1(absent), "<none>"), "<none>") << absent;
        EXPECT_EQ(store.Data("S", "Filler199"), "0");
    }
}

// Keys are compared a word at a time, the ends overlapping: a difference in
// any byte of any length is seen, and equal bytes are equal.
TEST(SameBytes, EveryByteOfEveryShortLengthCounts) {
    QByteArray a;
    for (int i = 0; i < 40; ++i)
        a += char('a' + i % 26);
    for (qsizetype n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        QByteArray b = a;
        EXPECT_TRUE(sameBytes(a.constData(), b.constData(), n));
        for (qsizetype at = 0; at < n; ++at) {
            b[at] = char(b[at] ^ 0x20);
            EXPECT_FALSE(sameBytes(a.constData(), b.constData(), n)) << "at " << at;
            b[at] = a[at];
        }
    }
}
