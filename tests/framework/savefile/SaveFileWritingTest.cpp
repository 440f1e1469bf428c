// Writing a file's text: the key writer, which walks the lines of a text
// read, leaves the text exactly as setData key by key leaves it, over
// generated and damaged texts; the text written to disk in parts is the text.
#include "framework/clsSaveFile.h"
#include "framework/SaveFileKeys.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <QFile>
#include <QRandomGenerator>

namespace {

// One key to write: under an item's prefix (listPrefix + item + "_") or a
// plain prefix, a number or a text.
struct Write {
    QString section;
    QString prefix;
    QString list;
    qint64 item = -1;
    const char* name = "";
    bool isNumber = false;
    qint64 number = 0;
    QString text;

    static Write key(const QString& section, const QString& prefix, const QString& list, qint64 item,
                     const char* name) {
        Write w;
        w.section = section;
        w.prefix = prefix;
        w.list = list;
        w.item = item;
        w.name = name;
        return w;
    }
    QString fullPrefix() const { return item < 0 ? prefix : list + QString::number(item) + QLatin1Char('_'); }
    QString value() const { return isNumber ? QString::number(number) : text; }
};

const char* const kNames[] = {"Mark", "Qty", "Position", "Datum", "HQFCode", "ID", "Count", "Revised"};

QString someText(QRandomGenerator& random) {
    static const QString texts[] = {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("B12"),
        QStringLiteral("a longer value than the one before it"),
        QStringLiteral("line\r\nbreaks\rinside\n"),
        QStringLiteral("caf\u00e9 \u20ac5"),
        QStringLiteral("\u65e5\u672c"),
        QStringLiteral("x=y=z"),
        QStringLiteral("[Section]"),
    };
    return texts[random.bounded(int(std::size(texts)))];
}

// A section of items as a program writes it, damaged here and there: keys
// dropped, written twice near or far, swapped, blank lines, an item coming
// back after others, other sections between.
QByteArray generatedText(QRandomGenerator& random, int items) {
    QByteArray text;
    if (random.bounded(4) == 0) text += "stray line before any header\r\n";
    text += "[Bars]\r\nCount=" + QByteArray::number(items) + "\r\n";
    QList<QByteArray> later;
    for (int i = 1; i <= items; ++i) {
        QList<QByteArray> lines;
        const QByteArray prefix = QByteArray::number(i) + "_";
        for (const char* name : {"Mark", "Qty", "Revised"})
            lines << prefix + name + "=" + QByteArray::number(random.bounded(3));
        const int holes = random.bounded(4);
        lines << prefix + "HolesCount=" + QByteArray::number(holes);
        for (int h = 1; h <= holes; ++h)
            for (const char* name : {"ID", "Position", "Datum", "HQFCode"})
                lines << prefix + "Holes" + QByteArray::number(h) + "_" + name + "=" +
                             QByteArray::number(random.bounded(3));
        switch (random.bounded(10)) {
        case 0:
            lines.removeAt(random.bounded(lines.size()));
            break;
        case 1: // written twice, near
            lines.insert(random.bounded(lines.size() + 1), lines[random.bounded(lines.size())] + "9");
            break;
        case 2: // written twice, far
            later << lines[random.bounded(lines.size())] + "8";
            break;
        case 3:
            if (lines.size() > 2) lines.swapItemsAt(0, lines.size() - 1);
            break;
        case 4:
            lines.insert(random.bounded(lines.size() + 1), "   ");
            break;
        case 5: // the item's last keys come back after the next items
            for (int n = random.bounded(1, 3); n > 0 && lines.size() > 1; --n)
                later << lines.takeLast();
            break;
        case 6:
            lines.insert(random.bounded(lines.size() + 1), prefix + "Extra=1");
            break;
        default:
            break;
        }
        for (const QByteArray& l : lines)
            text += l + (random.bounded(30) == 0 ? "\n" : "\r\n");
        if (random.bounded(25) == 0) text += "[Other]\r\nMark=1\r\n[Bars]\r\n1_Mark=second section\r\n";
    }
    for (const QByteArray& l : later)
        text += l + "\r\n";
    text += "[Tail]\r\nKey=1";
    if (random.bounded(2) == 0) text += "\r\n";
    return text;
}

// The keys a save writes: every item's in order, with values mostly those
// read, some changed, items beyond those read, a few keys of another section
// and of a section the text lacks.
QList<Write> generatedWrites(QRandomGenerator& random, int items) {
    QList<Write> writes;
    const QString bars = QStringLiteral("Bars");
    Write count = Write::key(bars, QString(), QString(), -1, "Count");
    count.isNumber = true;
    count.number = items + random.bounded(3);
    writes << count;
    for (int i = 1; i <= items + random.bounded(3); ++i) {
        const auto value = [&random](Write w) {
            const int kind = random.bounded(10);
            if (kind < 6) {
                w.isNumber = true;
                w.number = random.bounded(3);
            } else if (kind < 8) {
                w.isNumber = true;
                w.number = std::numeric_limits<qint64>::min() + random.bounded(2) * 3;
            } else {
                w.text = someText(random);
            }
            return w;
        };
        for (const char* name : {"Mark", "Qty", "Revised"})
            writes << value(Write::key(bars, QString(), QString(), i, name));
        const int holes = random.bounded(4);
        const QString list = QString::number(i) + QStringLiteral("_Holes");
        writes << value(Write::key(bars, list, QString(), -1, "Count"));
        for (int h = 1; h <= holes; ++h)
            for (const char* name : {"ID", "Position", "Datum", "HQFCode"})
                writes << value(Write::key(bars, QString(), list, h, name));
        if (random.bounded(20) == 0)
            writes << value(Write::key(QStringLiteral("Other"), QString(), QString(), -1,
                                       kNames[random.bounded(int(std::size(kNames)))]));
        if (random.bounded(40) == 0)
            writes << value(Write::key(QStringLiteral("New"), QStringLiteral("A\r_"), QString(), -1, "Key"));
    }
    return writes;
}

// Writes through key writers, one for each run of writes to a section, a
// new one now and then as the models make one for each list.
void writeByWriters(clsSaveFile& store, const QList<Write>& writes, QRandomGenerator& random) {
    std::optional<clsSaveFile::KeyWriter> w;
    QString section;
    for (const Write& k : writes) {
        const bool fresh = random.bounded(8) == 0;
        const bool between = random.bounded(50) == 0;
        if (!w || k.section != section || fresh) {
            w.emplace(store, k.section);
            section = k.section;
        }
        if (k.item >= 0)
            w->setItem(k.list, k.item);
        else
            w->setPrefix(k.prefix);
        if (k.isNumber)
            w->set(k.name, k.number);
        else
            w->set(k.name, k.text);
        // Other writes of the program between the writer's.
        if (between) store.setData(QStringLiteral("Tail"), QStringLiteral("Key"), k.value());
    }
}

TEST(SaveFileWriting, KeyWritersLeaveTheTextThatKeyByKeyWritesLeave) {
    QRandomGenerator random(3907);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const int items = random.bounded(1, 40);
        const QByteArray text = round % 10 == 9 ? QByteArray() : generatedText(random, items);
        const QList<Write> writes = generatedWrites(random, items);
        const quint32 seed = random.generate();

        clsSaveFile byKey;
        byKey.setFileText(text);
        QRandomGenerator same(seed);
        for (const Write& k : writes) {
            byKey.setData(k.section, k.fullPrefix() + QLatin1String(k.name), k.value());
            same.bounded(8); // the writers' draws, kept in step
            if (same.bounded(50) == 0)
                byKey.setData(QStringLiteral("Tail"), QStringLiteral("Key"), k.value());
        }

        clsSaveFile walked;
        walked.setFileText(text);
        QRandomGenerator again(seed);
        writeByWriters(walked, writes, again);
        ASSERT_TRUE(walked.FileText() == byKey.FileText()) << text.left(2000).constData();

        // Runs off: every key the general way.
        clsSaveFile general;
        general.setKeyRuns(false);
        general.setFileText(text);
        QRandomGenerator third(seed);
        writeByWriters(general, writes, third);
        ASSERT_TRUE(general.FileText() == byKey.FileText()) << text.left(2000).constData();

        // Written again, every value now as it stands: nothing changes.
        QRandomGenerator fourth(seed);
        writeByWriters(walked, writes, fourth);
        ASSERT_TRUE(walked.FileText() == byKey.FileText()) << text.left(2000).constData();
    }
}

// A value changed in place keeps the key's line where it stands, a longer
// one too, and a key the section lacks goes after its last key.
TEST(SaveFileWriting, ChangedAndNewKeysStandWhereSetDataPutsThem) {
    clsSaveFile store;
    store.setFileText("[S]\r\n1_A=10\r\n1_B=x\r\n1_B=repeat\r\n2_A=5\r\n\r\n[T]\r\nK=1\r\n");
    clsSaveFile::KeyWriter w(store, QStringLiteral("S"));
    w.setItem(u"", 1);
    w.set("A", qint64(7));
    w.set("B", QStringLiteral("longer\r\nvalue"));
    w.set("C", QStringLiteral("new"));
    w.setItem(u"", 2);
    w.set("A", qint64(-5));
    EXPECT_EQ(store.FileText(),
              "[S]\r\n1_A=7\r\n1_B=longer  value\r\n1_B=repeat\r\n2_A=-5\r\n1_C=new\r\n\r\n[T]\r\nK=1\r\n");
    // A section the text lacks is made.
    clsSaveFile::KeyWriter(store, QStringLiteral("U")).set("Z", qint64(1));
    EXPECT_TRUE(store.FileText().endsWith("K=1\r\n\r\n[U]\r\nZ=1\r\n")) << store.FileText().constData();
}

// The highest item of a section read is that of its keys, also once a key
// has been added to it, and a key added is counted before any count is asked.
TEST(SaveFileWriting, CountsOfASectionReadFollowTheKeysAdded) {
    clsSaveFile store;
    store.setFileText("[L]\r\n2_A=1\r\n10_A=1\r\n12x_A=1\r\n0007_B=1\r\n1234567890_C=1\r\nA_1=1\r\n_3=1\r\n");
    EXPECT_EQ(store.CountPresent("L", "", 2000000000), 10);
    clsSaveFile added;
    added.setFileText("[L]\r\n2_A=1\r\n10_A=1\r\n");
    added.setData("L", "15_A", "1");
    EXPECT_EQ(added.CountPresent("L", "", 2000000000), 15);
}

// Numbers of every length and sign, as a key writer replaces a value read
// and as setData writes one.
TEST(SaveFileWriting, NumbersAreWrittenInDecimal) {
    for (const qint64 n : {qint64(0),
                           qint64(5),
                           qint64(9),
                           qint64(10),
                           qint64(42),
                           qint64(99),
                           qint64(100),
                           qint64(101),
                           qint64(999),
                           qint64(1000),
                           qint64(65535),
                           qint64(1234567),
                           qint64(1000000000000),
                           std::numeric_limits<qint64>::max(),
                           qint64(-1),
                           qint64(-9),
                           qint64(-10),
                           qint64(-99),
                           qint64(-100),
                           qint64(-32768),
                           std::numeric_limits<qint64>::min()}) {
        SCOPED_TRACE(n);
        const QByteArray expected =
            "[S]\r\nN=" + QByteArray::number(n) + "\r\nM=" + QByteArray::number(n) + "\r\n";
        clsSaveFile store;
        store.setFileText("[S]\r\nN=7\r\nM=7\r\n");
        clsSaveFile::KeyWriter w(store, QStringLiteral("S"));
        w.setPrefix(u"");
        w.set("N", n);
        store.setData(QStringLiteral("S"), {u"", "M"}, n);
        EXPECT_EQ(store.FileText(), expected);
    }
}

// The text goes to disk in parts: lines across the parts' ends, a line
// longer than a part, with and without a last line break.
TEST(SaveFileWriting, TheFileWrittenInPartsIsTheText) {
    const QString folder = testsupport::freshFolder("savefile-parts");
    const qsizetype part = qsizetype(clsSaveFile::kWritePart);
    QRandomGenerator random(77);
    for (const bool lastBreak : {true, false}) {
        for (const qsizetype longLine : {qsizetype(0), part - 7, part + 3, 2 * part + 1}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(lastBreak).arg(longLine).toStdString());
            QByteArray text = "[A]\r\n";
            while (text.size() < 2 * part + 1000)
                text += "K" + QByteArray::number(text.size()) + "=" +
                        QByteArray(random.bounded(0, 300), 'v') + "\r\n";
            if (longLine > 0) text += "Long=" + QByteArray(longLine, 'L') + "\r\n";
            text += "[B]\r\nLast=1";
            if (lastBreak) text += "\r\n";
            clsSaveFile store;
            store.setFileText(text);
            const QString path = folder + "/p.txt";
            store.WriteData(path);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray written = file.readAll();
            EXPECT_TRUE(written == store.FileText());
            EXPECT_GT(written.size(), text.size());
        }
    }
}

// A text read and then partly written again goes to disk as it stands:
// runs of lines as they were read, across the parts, between lines changed
// or added, lines ended by a LF alone, with and without a last line break.
TEST(SaveFileWriting, ATextSavedAgainGoesToDiskAsItStands) {
    const QString folder = testsupport::freshFolder("savefile-again");
    QRandomGenerator random(4211);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const int items = 20000;
        const QByteArray text = generatedText(random, items);
        ASSERT_GT(text.size(), qsizetype(clsSaveFile::kWritePart));
        clsSaveFile store;
        store.setFileText(text);
        if (round > 0) writeByWriters(store, generatedWrites(random, items), random);
        const QString path = folder + "/again.txt";
        store.WriteData(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == store.FileText());
    }
}

// Whatever ends the lines read (CR LF, LF or CR alone, a mix, LF CR, a break
// first, none last), the file written ends each with CR LF, as the lines
// read are written again in runs: small, and large enough to go in parts,
// as read and with a key changed and a section added.
TEST(SaveFileWriting, EveryLineReadIsWrittenEndedByCrLf) {
    const QString folder = testsupport::freshFolder("savefile-breaks");
    // Many more keys in the middle where the file is large.
    const auto linesOf = [](int keys) {
        QList<QByteArray> lines = {"[A]", "K1=1", "K2=old", "", "  "};
        for (int k = 0; k < keys; ++k)
            lines << "N" + QByteArray::number(k) + "=" + QByteArray(k % 50, 'v') + " ";
        return lines << "[B]"
                     << "\xEF\xBB\xBFX=\x1a";
    };
    struct Case {
        const char* name;
        QList<QByteArray> breaks; // taken in turn
        bool first = false;       // a break before the first line
        bool last = true;         // one after the last
    };
    const Case cases[] = {
        {"CR LF", {"\r\n"}},
        {"LF", {"\n"}},
        {"CR", {"\r"}},
        {"mixed", {"\r\n", "\n", "\r", "\r\n", "\r\n"}},
        {"LF CR", {"\n\r", "\r\n"}},
        {"CR LF, none last", {"\r\n"}, false, false},
        {"LF, none last", {"\n"}, false, false},
        {"a break first", {"\r\n", "\n"}, true},
        {"CR first, none last", {"\r"}, true, false},
    };
    // Each break written as CR LF: LF CR is two of them.
    const auto crlf = [](QByteArray text) {
        text.replace("\r\n", "\n").replace('\r', '\n');
        return text.replace("\n", "\r\n");
    };
    for (const Case& c : cases) {
        for (const int keys : {1, 160000}) {
            for (const bool edited : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 keys%3")
                                 .arg(QLatin1String(c.name))
                                 .arg(keys)
                                 .arg(edited ? QStringLiteral(", edited") : QString())
                                 .toStdString());
                QByteArray text;
                int n = 0;
                if (c.first) text += c.breaks[n++ % c.breaks.size()];
                for (const QByteArray& line : linesOf(keys))
                    text += line + c.breaks[n++ % c.breaks.size()];
                if (!c.last) text.chop(c.breaks[(n - 1) % c.breaks.size()].size());
                if (keys > 1) {
                    ASSERT_GT(text.size(), 2 * qsizetype(clsSaveFile::kWritePart));
                }
                clsSaveFile store;
                store.setFileText(text);
                QByteArray expected = crlf(text);
                if (edited) {
                    store.setData(QStringLiteral("A"), QStringLiteral("K2"),
                                  QStringLiteral("a longer value"));
                    store.setData(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("1"));
                    expected.replace(expected.indexOf("K2=old"), 6, "K2=a longer value");
                }
                const QString path = folder + "/p.txt";
                store.WriteData(path);
                const QByteArray written = testsupport::readAll(path);
                // The section of the update log and any other added go after the text read.
                EXPECT_TRUE(written.startsWith(expected));
                EXPECT_TRUE(written == store.FileText());
                EXPECT_EQ(written.contains("[New]\r\nKey=1\r\n"), edited);
            }
        }
    }
}

} // namespace
