// A bar's holes: IDs, lookups, default codes, connections.
#include "detailing/selvac/clsSVHoles.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/CatalogueError.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>

using namespace selvactest;

// Holes find default codes and connections without being handed a catalogue, so the catalogues and
// a project are set up before each test.
class SelvacHoles : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

TEST_F(SelvacHoles, IdsCountOnAndStepOverKeysInUse) {
    clsSVHoles holes;
    EXPECT_EQ(holes.Add().ID(), "H0");
    EXPECT_EQ(holes.Add().ID(), "H1");
    // An ID of the caller's does not move the counter, which stands at 2 here: the next hole is
    // H2, and only the one after that meets h3 and steps over it to H4.
    holes.Add(clsSVHoles::NewHole{.ID = QString("h3")});
    EXPECT_EQ(holes.Add().ID(), "H2");
    EXPECT_EQ(holes.Add().ID(), "H4"); // h3 is taken, whatever its case
    // Clear drops the holes but not the counter, so H0 is free again and still not handed out.
    holes.Clear();
    EXPECT_EQ(holes.Add().ID(), "H5");
    holes.setNextID("H", "H12");
    EXPECT_EQ(holes.Add().ID(), "H12");
    // A clash is found whatever the letter case and leaves the list as it was, with H5 and H12 in
    // it.
    EXPECT_THROW(holes.Add(clsSVHoles::NewHole{.ID = QString("h12")}), CollectionError);
    EXPECT_EQ(holes.Count(), 2);
}

TEST_F(SelvacHoles, CounterSetByNumberActsAsSetByText) {
    // Lists whose IDs the counter handed out, one with a gap, one with an ID of its own.
    const std::vector<std::vector<QString>> lists = {
        {}, {"", "", ""}, {"", "H5", ""}, {"", "h1", "", "X"}, {"H0", "H1", "H2", "H3", "H4", "H5"}};
    // Numbers below, among and past the IDs held. 1023 and 1024 lie on either side of the end of
    // the counter's shared texts.
    const qint32 numbers[] = {-3, 0, 1, 2, 3, 5, 6, 1023, 1024, 99999};
    for (size_t l = 0; l < lists.size(); ++l) {
        for (const qint32 n : numbers) {
            clsSVHoles byText, byNumber;
            // Both lists are built by the same calls, so they differ only in how the counter is
            // set afterwards. A blank text asks for the counter's ID: the fourth list becomes H0,
            // h1, H2, X, as H1 is taken by h1.
            for (clsSVHoles* holes : {&byText, &byNumber})
                for (const QString& id : lists[l])
                    id.isEmpty() ? holes->Add() : holes->Add(clsSVHoles::NewHole{.ID = id});
            byText.setNextID("H", "H" + QString::number(n));
            byNumber.setNextIDCounter(n);
            // Compared before anything is added, since the number stored must agree and not just
            // the IDs it leads to. With 5 set on the list that holds H5, the first hole added is
            // H6 on both sides.
            EXPECT_EQ(byNumber.NextIDCounter(), byText.NextIDCounter()) << l << " " << n;
            for (int i = 0; i < 4; ++i) {
                ASSERT_EQ(byNumber.Add().ID(), byText.Add().ID()) << l << " " << n << " " << i;
                // NextID is asked on both lists alike, so they stay comparable whatever the call
                // does to the counter.
                ASSERT_EQ(byNumber.NextID("H"), byText.NextID("H")) << l << " " << n << " " << i;
            }
        }
    }
}

TEST_F(SelvacHoles, KeysIgnoreCaseWhileIndexByKeyComparesExactly) {
    clsSVHoles holes;
    holes.Add();
    EXPECT_TRUE(holes.ItemAlreadyExists("h0"));
    // A key that is not found gives one more than the count and no exception, here 2 for a list of
    // one. Callers have to compare the result with Count() before using it as a position.
    EXPECT_EQ(holes.IndexByKey("h0"), 2);
    EXPECT_EQ(holes.IndexByKey("H0"), 1);
    // Positions run from 1 to Count(), so with one hole both 0 and 2 are outside.
    EXPECT_FALSE(holes.ItemAlreadyExists(0));
    EXPECT_FALSE(holes.ItemAlreadyExists(2));
    EXPECT_FALSE(holes.ItemAlreadyExists("H7"));
    // Addresses are compared, so key and position must lead to the same object and not to equal
    // copies.
    EXPECT_EQ(&holes.Item("h0"), &holes.Item(1));
    EXPECT_THROW(holes.Item(2), CollectionError);
    EXPECT_THROW(holes.Remove("H7"), CollectionError);
}

TEST_F(SelvacHoles, IndexByItemFindsOnlyThatVeryHole) {
    clsSVHoles holes;
    holes.Add();
    const clsSVHole& second = holes.Add();
    const clsSVHoles copy = holes.Clone();
    EXPECT_EQ(holes.IndexByItem(&second), 2);
    // The copy's second hole has the same ID and values, but holes are matched by address, so the
    // answer is the not-found value, count plus one.
    EXPECT_EQ(holes.IndexByItem(&copy.Item(2)), 3);
    EXPECT_EQ(copy.Item(2).ID(), "H1");
    clsSVHoles cloned = holes.Clone();
    EXPECT_EQ(cloned.Add().ID(), "H2"); // the counter came along
}

TEST_F(SelvacHoles, NewHoleTakesTheDefaultCodeUnlessOneIsGiven) {
    clsSVHoles holes;
    // With no section named there is no default to look up: the code stays blank and the datum and
    // side keep their starting values.
    const clsSVHole& plain = holes.Add();
    EXPECT_EQ(plain.HQFCode(), "");
    EXPECT_EQ(plain.Datum(), 2);
    EXPECT_EQ(plain.LeftOrRight(), 1);
    EXPECT_EQ(holes.Add(QString("T145")).HQFCode(), "14");
    // A code that is given wins over the section's default, which would be 14.
    EXPECT_EQ(holes.Add(QString("T145"), clsSVHoles::NewHole{.HQFCode = QString("18")}).HQFCode(), "18");
    // The default is looked up for the web, before the position given is set.
    EXPECT_EQ(holes.Add(QString("T145"), clsSVHoles::NewHole{.Position = 3}).HQFCode(), "14");
    EXPECT_THROW(holes.Add(QString("NOPE")), CatalogueError);

    // Here the position is set before the default is asked for, the other way round from Add, and
    // the code is 14 all the same.
    clsSVHole hole;
    hole.setPosition(1);
    hole.Class_New("T145");
    EXPECT_EQ(hole.HQFCode(), "14");
}

TEST_F(SelvacHoles, DimShiftFollowsTheSide) {
    clsSVHole hole;
    // The dimension stays 300 throughout; the side alone gives the shift its sign, and 2 makes it
    // zero.
    hole.setDimension(300);
    hole.setLeftOrRight(0);
    EXPECT_EQ(hole.DimShift(), -300);
    hole.setLeftOrRight(1);
    EXPECT_EQ(hole.DimShift(), 300);
    hole.setLeftOrRight(2);
    EXPECT_EQ(hole.DimShift(), 0);
}

TEST_F(SelvacHoles, ConnectionCountWeighsByPosition) {
    clsSVHoles holes;
    holes.Add(clsSVHoles::NewHole{.Position = 10, .HQFCode = QString("14")});
    holes.Add(clsSVHoles::NewHole{.Position = 9, .HQFCode = QString("18")});
    holes.Add(clsSVHoles::NewHole{.Position = 0, .HQFCode = QString("8I")});
    holes.Add(clsSVHoles::NewHole{.Position = 10, .HQFCode = QString("WB")});
    // Four holes give 7, so the result is a sum of weights and not a number of holes. The last one
    // shares position 10 with the first but has the code WB, which the hole-type list's test
    // expects not to be a connection.
    EXPECT_EQ(holes.ConnectionCount(), 7);
}

TEST_F(SelvacHoles, OlderHoleNumbersNameTheirCodes) {
    const struct {
        qint32 holeDiam;
        const char* code;
    } cases[] = {{0, "14"}, {1, "18"}, {2, "4I"}, {3, "4O"}, {4, "OB"}, {5, "S2"},
                 {6, "14"}, {7, "S3"}, {8, "12"}, {-1, ""},  {9, ""}};
    // Numbers 0 and 6 both give 14, so a code cannot be turned back into its number. Numbers
    // outside 0 to 8 give a blank code and do not throw.
    for (const auto& c : cases)
        EXPECT_EQ(clsSVHole::CodeFromHoleDiam(c.holeDiam), QString::fromLatin1(c.code)) << c.holeDiam;
}

namespace {
// The list as it behaved when every hole was an item of a keyed collection:
// the yardstick for the list's own storage.
struct KeyedHoles {
    KeyedCollection<clsSVHole> items;

    // Without an ID the collection picks the key and passes it back through the callback, so that
    // the hole's own ID and its key agree. With one, the ID is set first, because the hole is
    // moved away by the call to Add.
    void add(const std::optional<QString>& id, qint32 dimension) {
        auto hole = std::make_unique<clsSVHole>();
        hole->setDimension(dimension);
        if (!id) {
            items.AddUnderNextID(QStringLiteral("H"), std::move(hole),
                                 [](clsSVHole& h, const QString& given) { h.setID(given); });
            return;
        }
        hole->setID(*id);
        items.Add(*id, std::move(hole));
    }
};

// What a step did: its result, or that it failed.
template <class F> QString outcome(F step) {
    // Turns a step into text so that both lists can be compared by result or by kind of failure.
    // The "ok " keeps a step that succeeds with a blank result apart from one that fails; an
    // exception of another type goes through and fails the test.
    try {
        return QStringLiteral("ok ") + step();
    } catch (const CollectionError&) {
        return QStringLiteral("collection error");
    } catch (const std::invalid_argument&) {
        return QStringLiteral("type mismatch");
    }
}
} // namespace

TEST_F(SelvacHoles, RandomAddsRemovesAndLookupsBehaveAsTheKeyedCollectionDid) {
    // Keys the counter meets, in other cases and spellings, other prefixes and
    // non-ASCII letters whose case folds; lists pass the length that indexes them.
    const QStringList keys = {"H0",  "h1", "H2",  "H3",  "h7",  "H9",  "H12", "H05", "H-1",  "CH_1", "ch_1",
                              "X1",  "x2", "H",   " H4", "H4 ", "Ä1",  "ä1",  "H20", "h25",  "H30",  "H31",
                              "H33", "Z",  "H40", "H41", "h42", "H44", "H47", "ß",   "Hello"};
    const QStringList prefixes = {"H", "h", "X", "CH_"};
    for (unsigned seed = 1; seed <= 24; ++seed) {
        std::mt19937 random(seed);
        // Some lists take only IDs the counter gives, as an import does, and
        // see the counter set back among them.
        const int given = seed % 3 == 0 ? 0 : seed % 3 == 1 ? 2 : 25;
        // The remainder is taken directly from the generator, whose sequence the standard fixes,
        // so a seed named in a failure repeats the same steps anywhere.
        const auto pick = [&](qsizetype n) { return qsizetype(random() % quint32(n)); };
        clsSVHoles holes;
        KeyedHoles expected;
        // Each hole's address when added, by its dimension: it must not move.
        std::map<qint32, const clsSVHole*> addresses;
        qint32 made = 0;
        for (int step = 0; step < 600; ++step) {
            int what = int(random() % 100);
            // Kinds 30 to 54 add an ID of the caller's, and given says how many of these 25 stay
            // so. With 2, kinds 30 and 31 are kept and 32 to 54 are drawn again as counter adds;
            // with 0, none is kept.
            if (what >= 30 && what < 55) what = what - 30 < given ? what : int(random() % 30);
            QString got, want;
            if (what < 30) {
                // The dimension serves as the hole's serial number. It is used up even by an add
                // that fails and never given twice, so it tells holes apart when an ID comes back
                // after a removal.
                const qint32 d = ++made;
                got = outcome([&] {
                    // As an import adds, or as the windows do.
                    if (what < 15) {
                        clsSVHole& hole = holes.Add();
                        hole.setDimension(d);
                        addresses[d] = &hole;
                    } else {
                        addresses[d] = &holes.Add(clsSVHoles::NewHole{.Dimension = d});
                    }
                    return QString();
                });
                want = outcome([&] {
                    expected.add(std::nullopt, d);
                    return QString();
                });
            } else if (what < 55) {
                const QString key = keys[pick(keys.size())];
                const qint32 d = ++made;
                got = outcome([&] {
                    // The right side is evaluated first, so an add that throws leaves no entry in
                    // the map.
                    addresses[d] = &holes.Add(clsSVHoles::NewHole{.ID = key, .Dimension = d});
                    return QString();
                });
                want = outcome([&] {
                    expected.add(key, d);
                    return QString();
                });
            } else if (what < 65) {
                // Draws 0 to Count() + 1, so both positions just outside the list come up; on an
                // empty list every draw fails. A removed hole's address may stay in the map, since
                // its dimension is never looked up again.
                const int position = int(pick(holes.Count() + 2));
                got = outcome([&] {
                    holes.Remove(position);
                    return QString();
                });
                want = outcome([&] {
                    expected.items.Remove(position);
                    return QString();
                });
            } else if (what < 70) {
                const QString key = keys[pick(keys.size())];
                got = outcome([&] {
                    holes.Remove(key);
                    return QString();
                });
                want = outcome([&] {
                    expected.items.Remove(key);
                    return QString();
                });
            } else if (what < 85) {
                const QString key = keys[pick(keys.size())];
                got = outcome([&] { return QString::number(holes.Item(key).Dimension()); });
                want = outcome([&] { return QString::number(expected.items.Item(key).Dimension()); });
                // Asked apart from Item, because it has to answer false where Item throws.
                EXPECT_EQ(holes.ItemAlreadyExists(key), expected.items.ItemAlreadyExists(key))
                    << key.toStdString();
            } else if (what < 90) {
                const QString prefix = prefixes[pick(prefixes.size())];
                got = holes.NextID(prefix);
                want = expected.items.NextID(prefix);
            } else if (what < 94) {
                // Runs from -2 to 47, which takes in IDs from the key list such as H-1 and H47.
                // The yardstick is set by text each time, so odd steps also check that number and
                // text act alike.
                const qint32 n = qint32(pick(50) - 2);
                const QString id = QStringLiteral("H%1").arg(n);
                got = outcome([&] {
                    // The counter set by its number, as a reader does, or by its text.
                    if (step % 2)
                        holes.setNextIDCounter(n);
                    else
                        holes.setNextID("H", id);
                    return QString();
                });
                want = outcome([&] {
                    expected.items.SetNextID("H", id);
                    return QString();
                });
            } else if (what < 96) {
                holes.Clear();
                expected.items.Clear();
                addresses.clear();
            } else {
                // A copy goes on as the list would.
                holes = holes.Clone();
                addresses.clear();
                for (const clsSVHole& h : holes)
                    addresses[h.Dimension()] = &h;
            }
            // The first difference ends the test, as later steps would only compare lists that
            // have already parted.
            ASSERT_EQ(got, want) << "seed " << seed << ", step " << step << ", kind " << what;
            ASSERT_EQ(holes.Count(), expected.items.Count()) << "seed " << seed << ", step " << step;
            ASSERT_EQ(holes.NextIDCounter(), expected.items.NextIDCounter())
                << "seed " << seed << ", step " << step;
            qint32 n = 0;
            // The whole list is walked after each step, so damage to a hole the step did not touch
            // shows at once. A dimension not in the map reads as a null address there and fails
            // too.
            for (const clsSVHole& h : holes) {
                ++n;
                const clsSVHole& e = expected.items.Item(n);
                ASSERT_EQ(h.ID(), e.ID()) << "seed " << seed << ", step " << step << ", hole " << n;
                ASSERT_EQ(h.Dimension(), e.Dimension())
                    << "seed " << seed << ", step " << step << ", hole " << n;
                ASSERT_EQ(&h, addresses[h.Dimension()])
                    << "seed " << seed << ", step " << step << ", hole " << n;
                ASSERT_EQ(&holes.Item(n), &h);
            }
        }
    }
}
