// Reading a file's text: every answer the store gives about the keys read
// (values, absent keys, sections in order, runs of lines, the text written
// back) is that of the lines read one by one, the first line of a key
// written twice winning, over generated and damaged texts.
#include "framework/clsSaveFile.h"
#include "framework/SaveFileRun.h"
#include "platform/vb/Win1252.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <unistd.h>
#include <vector>

namespace {

// The text as lines grouped by section, read the plain way.
struct Reference {
    struct Section {
        bool named = false;
        QByteArray name;
        QList<QByteArray> lines;
    };
    QList<Section> sections;
    QList<QByteArray> allLines;
    bool finalEnd = false;

    explicit Reference(const QByteArray& text) {
        sections.append(Section{});
        qsizetype start = 0;
        const auto add = [this](const QByteArray& line) {
            allLines.append(line);
            if (!line.startsWith('[')) {
                sections.back().lines.append(line);
                return;
            }
            // A header without its "]" still starts a section, which no name finds.
            Section s;
            const qsizetype close = line.indexOf(']', 1);
            s.named = close > 0;
            if (s.named) s.name = line.mid(1, close - 1);
            sections.append(s);
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != '\r' && text[i] != '\n') continue;
            add(text.mid(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < text.size()) add(text.mid(start));
        finalEnd = !text.isEmpty() && (text.back() == '\r' || text.back() == '\n');
    }
    // The first section of the name; null when none.
    const Section* find(const QByteArray& name) const {
        for (qsizetype i = 1; i < sections.size(); ++i)
            if (sections[i].named && sections[i].name == name) return &sections[i];
        return nullptr;
    }
    static QByteArray keyOf(const QByteArray& line) {
        const qsizetype eq = line.indexOf('=');
        return eq < 0 ? QByteArray() : line.first(eq);
    }
    static bool isKeyLine(const QByteArray& line) { return line.contains('='); }
    // The line a key is read from: the first holding it; -1 when none.
    static qsizetype lineOf(const Section& s, const QByteArray& key) {
        for (qsizetype i = 0; i < s.lines.size(); ++i)
            if (isKeyLine(s.lines[i]) && keyOf(s.lines[i]) == key) return i;
        return -1;
    }
    static QByteArray valueOf(const QByteArray& line) { return line.mid(line.indexOf('=') + 1); }

    QByteArray written() const {
        QByteArray out;
        for (const QByteArray& l : allLines)
            out += l + "\r\n";
        if (!allLines.isEmpty() && !finalEnd) out.chop(2);
        return out;
    }
};

QString text(const QByteArray& bytes) {
    return vb::fromWin1252(bytes);
}

// Texts as this program writes them (items whose keys stand together and
// mostly share their names) and as they come back damaged: keys written
// twice within an item or far apart, items split and come back, keys
// without "_", lines without "=", blank lines, every kind of line end.
QByteArray generated(QRandomGenerator& random) {
    static const QList<QByteArray> fields = {"Mark",      "SecRef",     "Qty",        "Datum_LOH",
                                             "Datum_1t2", "Notch_1",    "Holes1_ID",  "Holes1_Pos",
                                             "Holes2_ID", "Holes2_Pos", "Holes10_ID", "PhaseQtys1_Qty",
                                             "\xE9t\xE9", "",           "A_B_C"};
    const QList<QByteArray> ends = {"\r\n", "\n", "\r"};
    const QByteArray end = ends[random.bounded(3)];
    const bool mixedEnds = random.bounded(4) == 0;
    QByteArray out;
    const auto line = [&](const QByteArray& l) { out += l + (mixedEnds ? ends[random.bounded(3)] : end); };
    if (random.bounded(4) == 0) line("Before=any header");
    const QList<QByteArray> sectionNames = {"[Selvacs]", "[Project]", "[Selvacs]", "[Broken", "[Other]x"};
    for (int s = random.bounded(1, 5); s > 0; --s) {
        line(sectionNames[random.bounded(sectionNames.size())]);
        // The names items share, most of the time in this order.
        QList<QByteArray> names;
        for (const QByteArray& f : fields)
            if (random.bounded(3) != 0) names.append(f);
        QList<QByteArray> groupsUsed;
        for (int item = random.bounded(0, 12); item > 0; --item) {
            QByteArray group;
            const int kind = random.bounded(10);
            if (kind == 0)
                group = ""; // keys without "_"
            else if (kind == 1 && !groupsUsed.isEmpty())
                group = groupsUsed[random.bounded(groupsUsed.size())]; // an item come back
            else
                group = QByteArray::number(random.bounded(1, 30)) + "_";
            groupsUsed.append(group);
            QList<QByteArray> itemNames = names;
            const int damage = random.bounded(8);
            if (damage == 0 && !itemNames.isEmpty()) itemNames.removeAt(random.bounded(itemNames.size()));
            if (damage == 1 && !itemNames.isEmpty())
                itemNames.insert(random.bounded(itemNames.size() + 1),
                                 itemNames[random.bounded(itemNames.size())]);
            if (damage == 2 && itemNames.size() > 1) itemNames.swapItemsAt(0, itemNames.size() - 1);
            if (damage == 3) itemNames.append("Extra" + QByteArray::number(random.bounded(3)));
            if (damage == 4) itemNames = itemNames.mid(0, random.bounded(itemNames.size() + 1));
            for (const QByteArray& name : itemNames) {
                // Keys without "_" have no group to share.
                const QByteArray key = group.isEmpty() ? QByteArray(name).replace('_', "") : group + name;
                line(key + "=" + QByteArray::number(random.bounded(1000)) +
                     (random.bounded(9) == 0 ? "=x" : ""));
                const int extra = random.bounded(40);
                if (extra == 0) line("");
                if (extra == 1) line("no key here");
                if (extra == 2) line("   ");
                if (extra == 3) line("=empty key");
            }
        }
    }
    if (random.bounded(3) == 0) out.chop(random.bounded(1, 3)); // a last line without its end
    return out;
}

// Runs given names worked out beforehand take what runs given the names'
// bytes take: the key split anywhere between prefix and name, one key at a
// time and many at once.
void expectRunsOfNamesWorkedOutBeforehand(const clsSaveFile& store, const QString& section,
                                          const Reference::Section& s, const QByteArray& key,
                                          QRandomGenerator& random, const QString& where) {
    const qsizetype from = Reference::lineOf(s, key);
    // The keys of the lines from there, each split at a place of its own.
    QList<QByteArray> prefixes, names;
    for (qsizetype i = from; i < s.lines.size() && names.size() < 12; ++i) {
        const QByteArray k = Reference::isKeyLine(s.lines[i]) ? Reference::keyOf(s.lines[i]) : s.lines[i];
        const qsizetype cut = random.bounded(int(k.size()) + 1);
        prefixes.append(k.first(cut));
        names.append(k.mid(cut));
    }
    clsSaveFile::KeyRun bytes = store.RunFrom(section, {text(key), ""});
    clsSaveFile::KeyRun worked = store.RunFrom(section, {text(key), ""});
    for (qsizetype i = 0; i < names.size(); ++i) {
        const clsSaveFile::KeyName name(names[i].constData());
        ASSERT_EQ(name.view(), names[i]);
        const std::optional<QByteArrayView> want = bytes.next(prefixes[i], names[i]);
        const std::optional<QByteArrayView> got = worked.next(prefixes[i], name);
        ASSERT_EQ(got.has_value(), want.has_value()) << qPrintable(where) << " " << names[i].constData();
        if (!want) break;
        ASSERT_EQ(got->data(), want->data());
        ASSERT_EQ(got->size(), want->size());
        // A name asked for with a byte more, less or another is not the line's.
        QByteArray changed = names[i];
        if (!changed.isEmpty()) changed[random.bounded(int(changed.size()))] ^= 0x20;
        for (const QByteArray& other :
             {names[i] + "x", names[i].chopped(qMin<qsizetype>(1, names[i].size())), changed}) {
            if (other == names[i]) continue;
            clsSaveFile::KeyRun at = store.RunFrom(section, {text(key), ""});
            for (qsizetype j = 0; j < i; ++j)
                ASSERT_TRUE(at.next(prefixes[j], names[j]));
            ASSERT_FALSE(at.next(prefixes[i], clsSaveFile::KeyName(other.constData())))
                << qPrintable(where) << " " << other.constData();
        }
        // Nor is the name under a prefix with a byte changed.
        if (!prefixes[i].isEmpty()) {
            QByteArray prefix = prefixes[i];
            prefix[random.bounded(int(prefix.size()))] ^= 0x20;
            clsSaveFile::KeyRun at = store.RunFrom(section, {text(key), ""});
            for (qsizetype j = 0; j < i; ++j)
                ASSERT_TRUE(at.next(prefixes[j], names[j]));
            ASSERT_FALSE(at.next(prefix, name)) << qPrintable(where) << " " << prefix.constData();
        }
    }
    // Many at once, under one prefix: the key's group.
    const QByteArray group = key.first(key.indexOf('_') + 1);
    QList<QByteArray> under;
    std::vector<clsSaveFile::KeyName> worked2;
    worked2.reserve(12);
    std::vector<QByteArrayView> plain;
    for (qsizetype i = from; i < s.lines.size() && under.size() < 12; ++i) {
        const QByteArray k = Reference::isKeyLine(s.lines[i]) ? Reference::keyOf(s.lines[i]) : s.lines[i];
        // Now and then a name that is not the line's.
        under.append(k.startsWith(group) && random.bounded(8) != 0 ? k.mid(group.size()) : QByteArray("Q"));
    }
    for (const QByteArray& n : under) {
        worked2.emplace_back(n.constData());
        plain.push_back(n);
    }
    std::vector<QByteArrayView> wantValues(plain.size()), gotValues(plain.size());
    clsSaveFile::KeyRun a = store.RunFrom(section, {text(key), ""});
    clsSaveFile::KeyRun b = store.RunFrom(section, {text(key), ""});
    const qsizetype want = a.take(group, plain.data(), qsizetype(plain.size()), wantValues.data());
    const qsizetype got = b.take(group, worked2.data(), qsizetype(worked2.size()), gotValues.data());
    ASSERT_EQ(got, want) << qPrintable(where) << " take from " << key.constData();
    for (qsizetype i = 0; i < want; ++i)
        ASSERT_EQ(gotValues[size_t(i)].data(), wantValues[size_t(i)].data());
    ASSERT_EQ(a.atEnd(), b.atEnd());
    ASSERT_EQ(a.next("", ""), b.next("", ""));
}

// A large text is read in chunks side by side; here small ones are cut
// where the tests say.
void expectReadAsTheLines(const QByteArray& fileText, QRandomGenerator& random, const QString& where,
                          const QList<qsizetype>& cuts = {}) {
    const Reference ref(fileText);
    clsSaveFile store;
    store.setReadCuts(cuts);
    store.setFileText(fileText);
    ASSERT_EQ(store.FileText(), ref.written()) << qPrintable(where);

    for (const QByteArray& name : {QByteArray("Selvacs"), QByteArray("Project"), QByteArray("Broken"),
                                   QByteArray("Other"), QByteArray("Missing")}) {
        const Reference::Section* s = ref.find(name);
        const QString section = text(name);
        // Every key of the section in file order, a key written twice once.
        QList<std::pair<QString, QString>> expected;
        QSet<QByteArray> seen;
        if (s)
            for (const QByteArray& l : s->lines)
                if (Reference::isKeyLine(l) && !seen.contains(Reference::keyOf(l))) {
                    seen.insert(Reference::keyOf(l));
                    expected.append({text(Reference::keyOf(l)), text(Reference::valueOf(l))});
                }
        ASSERT_EQ(store.SectionData(section), expected) << qPrintable(where) << " " << name.constData();

        // Keys present and absent, asked in an order of their own: some near
        // the last found, some far.
        QList<QByteArray> asked;
        for (const QByteArray& key : seen) {
            asked << key << key + "x" << key.left(key.size() - 1);
            const qsizetype under = key.indexOf('_');
            if (under >= 0) asked << "99_" + key.mid(under + 1) << key.first(under + 1) + "Absent";
        }
        asked << "Mark"
              << "1_Mark"
              << ""
              << "1_";
        for (qsizetype i = asked.size() - 1; i > 0; --i)
            if (random.bounded(3) == 0) asked.swapItemsAt(i, random.bounded(i + 1));
        for (const QByteArray& key : asked) {
            const qsizetype at = s ? Reference::lineOf(*s, key) : -1;
            const QString want = at < 0 ? QStringLiteral("<absent>") : text(Reference::valueOf(s->lines[at]));
            ASSERT_EQ(store.Data(section, text(key), QStringLiteral("<absent>")), want)
                << qPrintable(where) << " [" << name.constData() << "] " << key.constData();
            ASSERT_EQ(store.KeyExists(section, text(key)), at >= 0)
                << qPrintable(where) << " " << key.constData();
        }

        // A name after a key's item ("Mark" of "12_Mark") is used when some
        // key line of the section has it, repeated or not.
        QSet<QByteArray> names;
        if (s)
            for (const QByteArray& l : s->lines)
                if (Reference::isKeyLine(l)) {
                    const QByteArray k = Reference::keyOf(l);
                    names.insert(k.mid(k.indexOf('_') + 1));
                }
        for (const QByteArray& key : asked) {
            const QByteArray name = key.mid(key.indexOf('_') + 1);
            ASSERT_EQ(store.KeyNameUsed(section, name), names.contains(name))
                << qPrintable(where) << " [" << name.constData() << "] " << key.constData();
        }

        // Runs: from a key's line, each next line is taken while it is the
        // line its key is read from.
        if (!s) continue;
        for (const QByteArray& key : seen) {
            if (random.bounded(3) != 0) continue;
            const QString prefix = text(key);
            clsSaveFile::KeyRun run = store.RunFrom(section, {prefix, ""});
            qsizetype i = Reference::lineOf(*s, key);
            for (; i < s->lines.size(); ++i) {
                const QByteArray& l = s->lines[i];
                const bool takes = Reference::isKeyLine(l) && Reference::lineOf(*s, Reference::keyOf(l)) == i;
                const QByteArray k = Reference::isKeyLine(l) ? Reference::keyOf(l) : l;
                const std::optional<QByteArrayView> got = run.next(k, "");
                ASSERT_EQ(got.has_value(), takes)
                    << qPrintable(where) << " run from " << key.constData() << " at " << l.constData();
                if (!takes) break;
                ASSERT_EQ(*got, Reference::valueOf(l));
            }
            if (i == s->lines.size()) {
                EXPECT_TRUE(run.atEnd());
            }
            expectRunsOfNamesWorkedOutBeforehand(store, section, *s, key, random, where);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// Cuts anywhere: within a line, between a CR and its LF, at a header, at
// the text's ends, several at one place.
QList<qsizetype> randomCuts(QRandomGenerator& random, qsizetype size) {
    QList<qsizetype> cuts;
    for (int n = random.bounded(1, 6); n > 0; --n)
        cuts.append(random.bounded(int(size) + 2));
    if (random.bounded(4) == 0 && !cuts.isEmpty()) cuts.append(cuts.front());
    return cuts;
}

TEST(SaveFileReading, GeneratedAndDamagedTextsReadAsTheirLines) {
    QRandomGenerator random(6151);
    for (int round = 0; round < 600; ++round) {
        const QByteArray fileText = generated(random);
        const QString where = "round " + QString::number(round);
        expectReadAsTheLines(fileText, random, where);
        if (HasFatalFailure()) return;
        const QList<qsizetype> cuts = randomCuts(random, fileText.size());
        QString cutText;
        for (qsizetype cut : cuts)
            cutText += " " + QString::number(cut);
        expectReadAsTheLines(fileText, random, where + " cut at" + cutText, cuts);
        if (HasFatalFailure()) return;
    }
}

// Many items of one layout, as a large project holds them, with the few
// that differ: a key written twice inside an item (near and far from its
// first line), an item shorter or longer than the others, one coming back
// after others, one of another layout between.
TEST(SaveFileReading, ItemsLikeTheOnesBeforeAndTheOnesThatDifferAreReadAsTheirLines) {
    const QList<QByteArray> layout = {"Mark",      "Qty",        "Datum_LOH", "Holes1_ID", "Holes1_Pos",
                                      "Holes2_ID", "Holes2_Pos", "Holes3_ID", "Holes3_Pos"};
    const auto item = [&layout](int n, const QList<QByteArray>& names) {
        QByteArray out;
        for (const QByteArray& name : names)
            out += QByteArray::number(n) + "_" + name + "=" + QByteArray::number(n) + name + "\r\n";
        return out;
    };
    QList<QByteArray> repeatedNear = layout, repeatedFar = layout, longer = layout, other = {"X", "Y", "X"};
    repeatedNear.insert(2, "Qty");
    repeatedFar.append("Mark");
    longer << "Holes4_ID"
           << "Holes4_Pos"
           << "Holes1_ID";
    QByteArray fileText = "[Selvacs]\r\nCount=9\r\n";
    fileText += item(1, layout) + item(2, layout) + item(3, repeatedNear) + item(4, layout.mid(0, 5)) +
                item(5, longer) + item(6, layout) + item(7, other) + item(8, repeatedFar) + item(9, layout) +
                item(2, {"Qty", "New", "Mark"}) + item(10, layout) + "Count=again\r\n";
    QRandomGenerator random(77);
    expectReadAsTheLines(fileText, random, "layouts");
    // Cut within items, between an item and its coming back, at each line.
    for (qsizetype at = 0; at < fileText.size(); at += 7) {
        expectReadAsTheLines(fileText, random, "layouts cut at " + QString::number(at), {at});
        if (HasFatalFailure()) return;
    }
    expectReadAsTheLines(fileText, random, "layouts cut often", {0, 40, 41, 300, 301, 302, 900, 2000});

    clsSaveFile store;
    store.setFileText(fileText);
    EXPECT_EQ(store.Data("Selvacs", "3_Qty"), "3Qty");
    EXPECT_EQ(store.Data("Selvacs", "8_Mark"), "8Mark");
    EXPECT_EQ(store.Data("Selvacs", "5_Holes1_ID"), "5Holes1_ID");
    EXPECT_EQ(store.Data("Selvacs", "7_X"), "7X");
    EXPECT_EQ(store.Data("Selvacs", "2_Qty"), "2Qty");
    EXPECT_EQ(store.Data("Selvacs", "2_New"), "2New");
    EXPECT_EQ(store.Data("Selvacs", "Count"), "9");
    EXPECT_EQ(store.Data("Selvacs", "4_Holes2_ID", "<absent>"), "<absent>");
    const QList<std::pair<QString, QString>> keys = store.SectionData("Selvacs");
    EXPECT_EQ(keys.size(), 1 + 9 + 9 + 9 + 5 + 11 + 9 + 2 + 9 + 9 + 1 + 9);
}

// A key's name that no item of a section has is told from the names the
// section was read with; once a key is added to the section, that no longer
// tells, and every name may be used.
TEST(SaveFileReading, KeyNamesNoItemHasAreToldFromTheNamesRead) {
    clsSaveFile store;
    store.setFileText("[Selvacs]\r\nCount=2\r\n1_Mark=B1\r\n1_Assembly=A\r\n2_Mark=B2\r\n2_AssemblyQty=3\r\n"
                      "1_Mark=again\r\n[Other]\r\nAssemblyQty=1\r\n");
    const struct {
        const char* section;
        const char* name;
        bool used;
    } cases[] = {
        {"Selvacs", "Mark", true},      {"Selvacs", "Assembly", true}, {"Selvacs", "AssemblyQty", true},
        {"Selvacs", "Count", true},     {"Selvacs", "Qty", false},     {"Selvacs", "1_Mark", false},
        {"Other", "AssemblyQty", true}, {"Other", "Mark", false},      {"Missing", "Mark", false}};
    for (const auto& c : cases)
        EXPECT_EQ(store.KeyNameUsed(c.section, c.name), c.used) << c.section << " " << c.name;
    // A value written over changes no name.
    store.setData("Selvacs", "1_Mark", "B9");
    EXPECT_FALSE(store.KeyNameUsed("Selvacs", "Qty"));
    store.setData("Selvacs", "3_Qty", "4");
    EXPECT_TRUE(store.KeyNameUsed("Selvacs", "Qty"));
    EXPECT_TRUE(store.KeyNameUsed("Selvacs", "Absent"));
    EXPECT_FALSE(store.KeyNameUsed("Other", "Mark"));
    store.setData("Made", "1_Qty", "1");
    EXPECT_TRUE(store.KeyNameUsed("Made", "Qty"));
}

// A text large enough to be read in chunks side by side reads as one read
// in a single piece: items cut by a chunk's end, a key written again far
// from its first line, a section that spans every chunk.
TEST(SaveFileReading, LargeTextsReadAsInOnePiece) {
    // The second size has lines enough to be joined on threads.
    for (const int items : {20000, 24000}) {
        SCOPED_TRACE(items);
        QByteArray fileText = "[Project]\r\nName=Large\r\n[Selvacs]\r\n";
        for (int n = 1; n <= items; ++n) {
            const QByteArray item = QByteArray::number(n) + "_";
            for (const char* name : {"Mark", "SecRef", "Qty", "Holes1_ID", "Holes1_Position", "Holes2_ID"})
                fileText += item + name + "=" + QByteArray::number(n * 7) + "\r\n";
            if (n == 9000) fileText += "17_Qty=again\r\n5000_Mark=again\r\n";
        }
        fileText += "[UpdateLog]\r\n1.0=today\r\n";
        ASSERT_GT(fileText.size(), 2 << 20);
        clsSaveFile whole;
        whole.setReadCuts({0}); // one chunk after an empty one
        whole.setFileText(fileText);
        clsSaveFile store;
        store.setFileText(fileText);
        EXPECT_EQ(store.FileText(), fileText);
        EXPECT_EQ(store.SectionData("Selvacs"), whole.SectionData("Selvacs"));
        EXPECT_EQ(store.SectionData("Selvacs").size(), items * 6);
        EXPECT_EQ(store.Data("Selvacs", "17_Qty"), "119");
        EXPECT_EQ(store.Data("Selvacs", "5000_Mark"), "35000");
        const QByteArray last = QByteArray::number(items) + "_";
        EXPECT_EQ(store.Data("Selvacs", QString::fromLatin1(last + "Holes2_ID")), QString::number(items * 7));
        EXPECT_EQ(store.Data("Selvacs", QString::fromLatin1(last + "Holes3_ID"), "<absent>"), "<absent>");
        EXPECT_EQ(store.Data("UpdateLog", "1.0"), "today");
        EXPECT_EQ(store.CountPresent("Selvacs", "", 30000), items);
        // The names of the items of every part are the section's.
        EXPECT_TRUE(store.KeyNameUsed("Selvacs", "Holes2_ID"));
        EXPECT_FALSE(store.KeyNameUsed("Selvacs", "Holes3_ID"));

        // The same read from a file, which is read in parts side by side too.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Large.HQN");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(fileText), fileText.size());
        file.close();
        clsSaveFile read;
        read.ReadData(path);
        EXPECT_EQ(read.FileText(), fileText);
        EXPECT_EQ(read.SectionData("Selvacs"), whole.SectionData("Selvacs"));
    }
}

#ifdef __linux__
// The first time a file of a folder is read after this is made, its file
// `grown` gets the bytes `more` at its end: as the system tells of the read,
// before the reader takes the file's size again.
class GrowsWhenRead {
public:
    GrowsWhenRead(const QString& folder, const QString& grown, const QByteArray& more) {
        s_more = more;
        s_done = false;
        s_fd = ::open(QFile::encodeName(grown).constData(), O_WRONLY | O_APPEND);
        m_folder = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        struct sigaction action = {};
        action.sa_handler = &GrowsWhenRead::grow;
        sigemptyset(&action.sa_mask);
        sigaction(kSignal, &action, &m_before);
        m_watching = s_fd >= 0 && m_folder >= 0 && fcntl(m_folder, F_SETSIG, kSignal) == 0 &&
                     fcntl(m_folder, F_NOTIFY, DN_ACCESS | DN_MULTISHOT) == 0;
    }
    ~GrowsWhenRead() {
        if (m_folder >= 0) {
            fcntl(m_folder, F_NOTIFY, 0);
            ::close(m_folder);
        }
        sigaction(kSignal, &m_before, nullptr);
        if (s_fd >= 0) ::close(s_fd);
        s_fd = -1;
    }
    bool watching() const { return m_watching; }
    static bool grown() { return s_done; }

private:
    static void grow(int) {
        if (s_done.exchange(true)) return;
        const ssize_t written = ::write(s_fd, s_more.constData(), size_t(s_more.size()));
        (void)written;
    }
    static inline const int kSignal = SIGRTMIN + 3;
    static inline QByteArray s_more;
    static inline std::atomic<bool> s_done{false};
    static inline int s_fd = -1;
    int m_folder = -1;
    bool m_watching = false;
    struct sigaction m_before = {};
};

// A file that grows while it is read (another program still writing it) is
// read to its new end, small or large enough to be read in parts side by
// side: reading only the bytes it held when opened lost its last items
// without a word.
TEST(SaveFileReading, AFileGrowingWhileReadIsReadToItsEnd) {
    for (const int items : {3, 200000}) {
        SCOPED_TRACE(items);
        QByteArray fileText = "[Selvacs]\r\n";
        for (int n = 1; n <= items; ++n)
            fileText += QByteArray::number(n) + "_Mark=M" + QByteArray::number(n) + "\r\n";
        const QByteArray more = QByteArray::number(items + 1) + "_Mark=Late\r\n[UpdateLog]\r\n1.0=now\r\n";
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Growing.HQN");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(fileText), fileText.size());
        file.close();
        ASSERT_TRUE(items < 100 || fileText.size() > 2 << 20); // large enough to be read in parts
        clsSaveFile read;
        {
            const GrowsWhenRead growing(dir.path(), path, more);
            ASSERT_TRUE(growing.watching());
            read.ReadData(path);
            ASSERT_TRUE(GrowsWhenRead::grown());
        }
        EXPECT_EQ(read.FileText(), fileText + more);
        EXPECT_EQ(read.Data("Selvacs", QString::number(items + 1) + "_Mark"), "Late");
        EXPECT_EQ(read.Data("UpdateLog", "1.0"), "now");
    }
}
#endif

} // namespace
