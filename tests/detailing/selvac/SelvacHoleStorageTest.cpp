// How a bar's holes are kept: every value a hole is given reads back as given,
// whatever its texts, wherever its room was taken, and through the list's
// copies, moves and removals.
#include "detailing/model/HoleArena.h"
#include "detailing/model/HoleText.h"
#include "detailing/selvac/clsSVHoles.h"
#include "framework/KeyedCollection.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

// A hole as plain values: the yardstick.
struct PlainHole {
    QString id;
    qint32 position = 0;
    qint16 datum = 2;
    qint16 leftOrRight = 1;
    qint32 dimension = 0;
    qint16 holeType = 0;
    qint32 dimA = 0;
    qint32 dimB = 0;
    QString code;
};

// The list as plain values, with the counter's rule: "H" and the first number
// from the counter on that no hole holds (letter case aside).
struct PlainList {
    std::vector<PlainHole> holes;
    qint32 counter = 0;

    bool holds(const QString& id) const {
        for (const PlainHole& h : holes)
            if (h.id.toCaseFolded() == id.toCaseFolded()) return true;
        return false;
    }
    QString nextId() {
        while (holds(QStringLiteral("H%1").arg(counter)))
            ++counter;
        return QStringLiteral("H%1").arg(counter++);
    }
};

// Codes of every kind: catalogue codes, blank and null, long, non-ASCII.
const QStringList& codes() {
    static const QStringList list = {"14",
                                     "18",
                                     "4I",
                                     "OB",
                                     "S2",
                                     "S3",
                                     "12",
                                     "",
                                     QString(),
                                     "Ø14",
                                     "ß",
                                     QString(40, QLatin1Char('L')),
                                     QString(33, QChar(0x00E9)) + "x",
                                     " 14 "};
    return list;
}

void expectSame(const clsSVHoles& holes, const PlainList& plain, const std::string& where) {
    ASSERT_EQ(holes.Count(), qint32(plain.holes.size())) << where;
    ASSERT_EQ(holes.NextIDCounter(), plain.counter) << where;
    size_t i = 0;
    for (const clsSVHole& h : holes) {
        const PlainHole& p = plain.holes[i++];
        const std::string at = where + ", hole " + std::to_string(i);
        ASSERT_EQ(h.ID(), p.id) << at;
        ASSERT_EQ(h.ID().isNull(), p.id.isNull()) << at;
        ASSERT_EQ(h.Position(), p.position) << at;
        ASSERT_EQ(h.Datum(), p.datum) << at;
        ASSERT_EQ(h.LeftOrRight(), p.leftOrRight) << at;
        ASSERT_EQ(h.Dimension(), p.dimension) << at;
        ASSERT_EQ(h.HoleType(), p.holeType) << at;
        ASSERT_EQ(h.DimA(), p.dimA) << at;
        ASSERT_EQ(h.DimB(), p.dimB) << at;
        ASSERT_EQ(h.HQFCode(), p.code) << at;
        ASSERT_EQ(h.HQFCode().isNull(), p.code.isNull()) << at;
    }
}

} // namespace

TEST(SelvacHoleStorage, RandomStepsKeepEveryValueAsAPlainListDoes) {
    // Numbers at the edges of their types, IDs beyond the counter's shared
    // texts (1024 on) and in spellings that only look like the counter's.
    const qint32 numbers[] = {0, 1, -1, 2, 10, 99999, -2147483647 - 1, 2147483647, 32767, -32768};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&](size_t n) { return size_t(random() % quint32(n)); };
        const auto number = [&] { return numbers[pick(std::size(numbers))]; };
        const auto code = [&] { return codes()[qsizetype(pick(size_t(codes().size())))]; };
        auto arena = std::make_shared<HoleArena>();
        // Two lists: one taking room from the arena, one from the heap; a list
        // may also be replaced by its copy or moved into another.
        clsSVHoles lists[2];
        PlainList plains[2];
        std::map<const clsSVHole*, int> live[2]; // each hole's address stays while it lives
        int explicitIds = 0;
        for (int step = 0; step < 900; ++step) {
            const int l = int(pick(2));
            clsSVHoles& holes = lists[l];
            PlainList& plain = plains[l];
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            const int what = int(pick(100));
            if (what < 8) {
                // Several at once, as an import makes a run of holes.
                const qint32 count = qint32(pick(6));
                std::vector<PlainHole> made(static_cast<size_t>(count));
                for (PlainHole& p : made) {
                    p.id = plain.nextId();
                    p.dimension = number();
                    p.code = code();
                }
                std::vector<const clsSVHole*> at;
                at.reserve(made.size());
                holes.AddEach(count, [&](clsSVHole& hole, size_t i) noexcept {
                    hole.setDimension(made[i].dimension);
                    hole.setHQFCode(made[i].code);
                    at.push_back(&hole);
                });
                ASSERT_EQ(at.size(), made.size()) << where;
                for (const clsSVHole* hole : at)
                    ASSERT_TRUE(live[l].emplace(hole, 0).second) << where;
                plain.holes.insert(plain.holes.end(), made.begin(), made.end());
            } else if (what < 35) {
                clsSVHole& hole = holes.Add();
                PlainHole p;
                p.id = plain.nextId();
                // Values set at once, as an import does, or some of them later.
                if (pick(2)) {
                    hole.setPosition(p.position = number());
                    hole.setDimension(p.dimension = number());
                    hole.setDimA(p.dimA = number());
                    hole.setHQFCode(p.code = code());
                    hole.setID(QStringLiteral("ignored")); // the first ID sticks
                }
                ASSERT_TRUE(live[l].emplace(&hole, 0).second) << where;
                plain.holes.push_back(p);
            } else if (what < 50) {
                // An ID of the caller's: counter-like, beyond the shared texts,
                // with a leading zero, of another prefix, non-ASCII.
                const int k = ++explicitIds;
                const QString forms[] = {QStringLiteral("H%1").arg(1024 + k), QStringLiteral("H0%1").arg(k),
                                         QStringLiteral("X%1").arg(k), QStringLiteral("Ä%1").arg(k),
                                         QStringLiteral("H%1").arg(2000 + k)};
                PlainHole p;
                p.id = forms[pick(std::size(forms))];
                p.datum = qint16(number());
                p.leftOrRight = qint16(number());
                p.holeType = qint16(number());
                p.dimB = number();
                p.code = code();
                if (plain.holds(p.id)) {
                    // The counter handed it out already.
                    EXPECT_THROW(holes.Add(clsSVHoles::NewHole{.ID = p.id}), CollectionError) << where;
                    continue;
                }
                clsSVHole& hole = holes.Add(clsSVHoles::NewHole{.ID = p.id,
                                                                .Datum = p.datum,
                                                                .LeftOrRight = p.leftOrRight,
                                                                .HoleType = p.holeType,
                                                                .DimB = p.dimB,
                                                                .HQFCode = p.code});
                ASSERT_TRUE(live[l].emplace(&hole, 0).second) << where;
                plain.holes.push_back(p);
            } else if (what < 62 && !plain.holes.empty()) {
                const size_t i = pick(plain.holes.size());
                live[l].erase(&holes.Item(int(i) + 1));
                if (pick(2))
                    holes.Remove(int(i) + 1);
                else
                    holes.Remove(plain.holes[i].id);
                plain.holes.erase(plain.holes.begin() + std::ptrdiff_t(i));
            } else if (what < 75 && !plain.holes.empty()) {
                // New values on a hole held.
                const size_t i = pick(plain.holes.size());
                clsSVHole& hole = holes.Item(int(i) + 1);
                PlainHole& p = plain.holes[i];
                hole.setHQFCode(p.code = code());
                hole.setDimension(p.dimension = number());
                hole.setLeftOrRight(p.leftOrRight = qint16(number()));
                hole.setHoleType(p.holeType = qint16(number()));
                hole.setID(QStringLiteral("H1"));
            } else if (what < 82) {
                // The counter set back among the IDs held, or on past the shared texts.
                const qint32 n = pick(3) ? qint32(pick(40)) : qint32(1015 + pick(20));
                holes.setNextID(QStringLiteral("H"), QStringLiteral("H%1").arg(n));
                plain.counter = n;
            } else if (what < 90) {
                const qint32 count = qint32(pick(300));
                if (l == 0)
                    holes.Reserve(count, arena);
                else
                    holes.Reserve(count);
            } else if (what < 94) {
                holes = holes.Clone();
                live[l].clear();
                for (const clsSVHole& h : holes)
                    live[l].emplace(&h, 0);
            } else if (what < 96) {
                // The lists trade places, holes and all.
                clsSVHoles moved(std::move(lists[0]));
                lists[0] = std::move(lists[1]);
                lists[1] = std::move(moved);
                std::swap(plains[0], plains[1]);
                std::swap(live[0], live[1]);
            } else if (what < 98) {
                holes.Clear();
                plain.holes.clear();
                live[l].clear();
            } else {
                // Lists go on with their room after the import's own hold on it ends.
                arena = std::make_shared<HoleArena>();
            }
            for (int k = 0; k < 2; ++k) {
                expectSame(lists[k], plains[k], where + ", list " + std::to_string(k));
                for (const clsSVHole& h : lists[k])
                    ASSERT_EQ(live[k].count(&h), 1u) << where << ": a hole moved";
            }
            if (testing::Test::HasFatalFailure()) return;
            if (!plain.holes.empty()) {
                const size_t i = pick(plain.holes.size());
                EXPECT_EQ(holes.IndexByKey(plain.holes[i].id), qint32(i) + 1) << where;
                EXPECT_EQ(holes.Item(plain.holes[i].id.toLower()).ID(), plain.holes[i].id) << where;
            }
        }
    }
}

TEST(SelvacHoleStorage, CodesAndIdsReadAsGivenWhateverTheirForm) {
    // Counter-like IDs share the list's texts; anything else is the hole's own,
    // and a null text stays null apart from a blank one.
    const QString ids[] = {"H0", "H1023", "H1024", "H05", "h5", "H", "H-1", "H99999", "", QString(), "Ä"};
    for (const QString& id : ids) {
        clsSVHole hole;
        hole.setID(id);
        EXPECT_EQ(hole.ID(), id) << id.toStdString();
        EXPECT_EQ(hole.ID().isNull(), id.isNull()) << id.toStdString();
        const auto copy = hole.Clone();
        EXPECT_EQ(copy->ID(), id) << id.toStdString();
    }
    clsSVHoles list;
    EXPECT_EQ(list.Add().ID(), "H0");
    clsSVHole given;
    given.setID(QStringLiteral("H0"));
    EXPECT_EQ(given.ID().constData(), list.Item(1).ID().constData()) << "H0 is the counter's text";

    // One text per code, so a run of holes is told by its code's data.
    clsSVHole a, b;
    a.setHQFCode(QStringLiteral("4I"));
    b.setHQFCode(QString::fromLatin1("4I"));
    EXPECT_EQ(a.HQFCode().constData(), b.HQFCode().constData());
    b.setHQFCode(QString());
    EXPECT_TRUE(b.HQFCode().isNull());
    b.setHQFCode(QLatin1String(""));
    EXPECT_FALSE(b.HQFCode().isNull());
    EXPECT_TRUE(b.HQFCode().isEmpty());
}

TEST(SelvacHoleStorage, AKeptCodeIsACopyNotAViewOfTheCallersBytes) {
    // A code given as a view of bytes the caller goes on to change: every
    // other hole given the same code keeps it.
    char16_t bytes[] = u"Q7";
    clsSVHole viewed, other;
    viewed.setHQFCode(QString::fromRawData(reinterpret_cast<const QChar*>(bytes), 2));
    other.setHQFCode(QStringLiteral("Q7"));
    bytes[1] = u'8';
    EXPECT_EQ(other.HQFCode(), "Q7");
    EXPECT_EQ(viewed.HQFCode(), "Q7");

    // The same for a code too long to be kept for the program and an ID not
    // the counter's, which the hole owns.
    char16_t code[] = u"A-CODE-LONGER-THAN-ANY-KEPT-FOR-THE-PROGRAM";
    char16_t id[] = u"X17";
    const qsizetype codeSize = qsizetype(std::size(code)) - 1;
    ASSERT_GT(codeSize, HoleText::kSharedLength);
    clsSVHole owned;
    owned.setHQFCode(QString::fromRawData(reinterpret_cast<const QChar*>(code), codeSize));
    owned.setID(QString::fromRawData(reinterpret_cast<const QChar*>(id), 3));
    const auto copy = owned.Clone();
    code[0] = u'B';
    id[1] = u'8';
    const QString codeGiven = QStringLiteral("A-CODE-LONGER-THAN-ANY-KEPT-FOR-THE-PROGRAM");
    EXPECT_EQ(owned.HQFCode(), codeGiven);
    EXPECT_EQ(owned.ID(), "X17");
    EXPECT_EQ(copy->HQFCode(), codeGiven);
    EXPECT_EQ(copy->ID(), "X17");
}

TEST(SelvacHoleStorage, CodesKeptFromSeveralThreadsAreOneTextEach) {
    // Holes may be made on any thread; each code is still kept once.
    constexpr int kThreads = 4, kCodes = 300;
    std::vector<std::vector<const QChar*>> seen(kThreads, std::vector<const QChar*>(kCodes));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < kCodes; ++i) {
                clsSVHole hole;
                hole.setHQFCode(QStringLiteral("T%1").arg((i * 7 + t * 13) % kCodes));
                seen[size_t(t)][size_t((i * 7 + t * 13) % kCodes)] = hole.HQFCode().constData();
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kCodes; ++i)
        for (int t = 1; t < kThreads; ++t)
            ASSERT_EQ(seen[size_t(t)][size_t(i)], seen[0][size_t(i)]) << "code " << i << ", thread " << t;
}

TEST(SelvacHoleStorage, ListsReadInAReadingArenaKeepTheirRoomAfterIt) {
    EXPECT_EQ(clsSVHoles::ReadingArena::current(), nullptr);
    clsSVHoles kept;
    {
        const clsSVHoles::ReadingArena outer;
        const std::shared_ptr<HoleArena>* arena = clsSVHoles::ReadingArena::current();
        ASSERT_NE(arena, nullptr);
        {
            const clsSVHoles::ReadingArena inner;
            EXPECT_NE(clsSVHoles::ReadingArena::current(), arena);
            // Another thread reads into its own lists.
            std::thread([] { EXPECT_EQ(clsSVHoles::ReadingArena::current(), nullptr); }).join();
        }
        EXPECT_EQ(clsSVHoles::ReadingArena::current(), arena);
        clsSVHoles read;
        read.Reserve(3, *arena);
        for (qint32 i = 0; i < 3; ++i)
            read.Add().setDimension(i);
        kept = std::move(read);
    }
    EXPECT_EQ(clsSVHoles::ReadingArena::current(), nullptr);
    // The list alone holds its arena now, and goes on in it past its room
    // whatever arena it is offered.
    kept.Reserve(100, std::make_shared<HoleArena>());
    for (qint32 i = 3; i < 300; ++i)
        kept.Add().setDimension(i);
    ASSERT_EQ(kept.Count(), 300);
    for (qint32 i = 0; i < 300; ++i)
        ASSERT_EQ(kept.Item(i + 1).Dimension(), i);
    const clsSVHoles copy = kept.Clone();
    kept.Clear();
    EXPECT_EQ(copy.Item(300).Dimension(), 299);
}
