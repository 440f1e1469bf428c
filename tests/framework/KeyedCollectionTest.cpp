// The one key rule of the keyed collections: keys are compared without regard
// to letter case (and, for assembly marks, without leading and trailing
// blanks), and each is kept as it was given.
#include "framework/KeyedCollection.h"

#include <gtest/gtest.h>
#include <memory>
#include <QRandomGenerator>
#include <QStringList>

namespace {

struct Item {
    int value = 0;
    std::unique_ptr<Item> Clone() const { return std::make_unique<Item>(Item{value}); }
};

template <KeyRule Rule> KeyedCollection<Item, Rule> listOf(std::initializer_list<const char*> keys) {
    KeyedCollection<Item, Rule> list;
    int n = 0;
    for (const char* key : keys)
        list.Add(QString::fromLatin1(key), std::make_unique<Item>(Item{++n}));
    return list;
}

TEST(KeyedCollection, EveryLookupIgnoresCase) {
    auto list = listOf<KeyRule::IgnoreCase>({"SV1", "h2", "Ab3"});
    struct Case {
        const char* asked;
        int value; // 0: none
    };
    const Case cases[] = {{"SV1", 1}, {"sv1", 1}, {"H2", 2}, {"aB3", 3}, {"SV1 ", 0}, {"SV", 0}};
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.asked);
        EXPECT_EQ(list.ItemAlreadyExists(key), c.value != 0) << c.asked;
        const Item* found = list.Find(key);
        EXPECT_EQ(found ? found->value : 0, c.value) << c.asked;
        if (c.value) {
            EXPECT_EQ(list.Item(key).value, c.value) << c.asked;
            EXPECT_EQ(list.IndexByKey(key), c.value) << c.asked;
        } else {
            EXPECT_THROW(list.Item(key), CollectionError) << c.asked;
            EXPECT_EQ(list.IndexByKey(key), list.Count() + 1) << c.asked;
        }
    }
    // Keys stay as given.
    EXPECT_EQ(list.KeyAt(2), "h2");
}

TEST(KeyedCollection, KeysBeyondAsciiMatchAsTheirFoldedFormsDo) {
    // Pairs of keys, the first held: found exactly when the folded forms agree,
    // including an ASCII key reached through a non-ASCII letter (Kelvin sign).
    const std::pair<QString, QString> pairs[] = {{QStringLiteral("Ä1"), QStringLiteral("ä1")},
                                                 {QStringLiteral("Ä1"), QStringLiteral("A1")},
                                                 {QStringLiteral("K9"), QStringLiteral("\u212A9")},
                                                 {QStringLiteral("\u212A9"), QStringLiteral("k9")},
                                                 {QStringLiteral("Σ2"), QStringLiteral("ς2")},
                                                 {QStringLiteral("Straße"), QStringLiteral("STRASSE")},
                                                 {QStringLiteral("ab"), QStringLiteral("a\u00C9")}};
    for (const auto& [held, asked] : pairs) {
        KeyedCollection<Item> list;
        list.Add(held, std::make_unique<Item>(Item{1}));
        const bool same = KeyedCollection<Item>::keyOf(held) == KeyedCollection<Item>::keyOf(asked);
        EXPECT_EQ(list.ItemAlreadyExists(asked), same) << qPrintable(held) << " / " << qPrintable(asked);
        EXPECT_EQ(list.Find(asked) != nullptr, same) << qPrintable(held) << " / " << qPrintable(asked);
    }
    KeyedCollection<Item> kelvin;
    kelvin.Add(QStringLiteral("\u212A9"), std::make_unique<Item>());
    EXPECT_THROW(kelvin.Add(QStringLiteral("K9"), std::make_unique<Item>()), CollectionError);
}

TEST(KeyedCollection, LookupsHoldWhileAListGrowsAndShrinks) {
    // Short lists are searched in order, longer ones through an index: every
    // size on the way up and down must find exactly the keys held.
    KeyedCollection<Item> list;
    const auto check = [&](int top) {
        for (int n = 1; n <= 41; ++n) {
            const QString key = QStringLiteral("k%1").arg(n);
            const bool held = n <= top && n % 4 != 0;
            EXPECT_EQ(list.ItemAlreadyExists(key), held) << n << " of " << top;
            if (held) {
                EXPECT_EQ(list.Item(key.toUpper()).value, n) << n << " of " << top;
            }
        }
    };
    for (int n = 1; n <= 40; ++n) {
        list.Add(QStringLiteral("K%1").arg(n), std::make_unique<Item>(Item{n}));
        if (n % 4 == 0) list.Remove(QStringLiteral("k%1").arg(n));
        check(n);
        EXPECT_THROW(list.Add(QStringLiteral("k1"), std::make_unique<Item>()), CollectionError);
    }
    list.SetNextID("K", "K1");
    EXPECT_EQ(list.NextID("K"), "K4");
    for (int n = 40; n >= 1; --n) {
        if (n % 4 == 0) continue;
        list.Remove(QStringLiteral("k%1").arg(n));
        check(n - 1);
    }
    EXPECT_EQ(list.Count(), 0);
}

TEST(KeyedCollection, RandomAddsAndRemovesKeepEveryPosition) {
    // Against a plain list of keys: positions and lookups after each change,
    // through growth of the index and removals anywhere in it.
    QRandomGenerator random(28);
    KeyedCollection<Item> list;
    QStringList model;
    for (int step = 0; step < 3000; ++step) {
        const QString key = QStringLiteral("K%1").arg(random.bounded(400));
        if (random.bounded(3) && !model.contains(key)) {
            list.Add(random.bounded(2) ? key : key.toLower(), std::make_unique<Item>(Item{step}));
            model.append(key);
        } else if (!model.isEmpty()) {
            const int at = random.bounded(int(model.size()));
            list.Remove(at + 1);
            model.removeAt(at);
        }
        ASSERT_EQ(list.Count(), model.size());
        for (int probe = 0; probe < 5; ++probe) {
            const QString asked = QStringLiteral("k%1").arg(random.bounded(400));
            const int expected = int(model.indexOf(asked.toUpper())) + 1;
            ASSERT_EQ(list.IndexByKey(asked), expected ? expected : list.Count() + 1)
                << step << " " << qPrintable(asked);
            ASSERT_EQ(list.Find(asked) != nullptr, expected != 0);
        }
    }
}

TEST(KeyedCollection, AddingUnderTheNextIdIsAddingUnderNextID) {
    // Beside a list that asks NextID and then adds: the same IDs, stepping over
    // keys taken in any case, the same counter and the same lookups, while the
    // index grows and items are removed anywhere.
    QRandomGenerator random(39);
    KeyedCollection<Item> one, two;
    QStringList given;
    for (int step = 0; step < 2000; ++step) {
        const int choice = int(random.bounded(10));
        if (choice < 6) {
            const QString id = one.NextID(QStringLiteral("H"));
            one.Add(id, std::make_unique<Item>(Item{step}));
            QString seen;
            two.AddUnderNextID(QStringLiteral("H"), std::make_unique<Item>(Item{step}),
                               [&](Item& item, const QString& key) {
                                   seen = key;
                                   EXPECT_EQ(item.value, step);
                               });
            ASSERT_EQ(seen, id) << step;
            given << id;
        } else if (choice < 8) {
            // A key the counter will meet, taken first in either case.
            const QString key = (random.bounded(2) ? QStringLiteral("h%1") : QStringLiteral("H%1"))
                                    .arg(one.NextIDCounter() + int(random.bounded(4)));
            if (one.ItemAlreadyExists(key)) continue;
            one.Add(key, std::make_unique<Item>(Item{step}));
            two.Add(key, std::make_unique<Item>(Item{step}));
            given << key;
        } else if (!given.isEmpty()) {
            const int at = int(random.bounded(int(given.size())));
            one.Remove(at + 1);
            two.Remove(at + 1);
            given.removeAt(at);
        }
        ASSERT_EQ(two.Count(), one.Count());
        ASSERT_EQ(two.NextIDCounter(), one.NextIDCounter());
        for (int probe = 0; probe < 4; ++probe) {
            const QString asked = QStringLiteral("h%1").arg(random.bounded(one.NextIDCounter() + 2));
            ASSERT_EQ(two.IndexByKey(asked), one.IndexByKey(asked)) << step << " " << qPrintable(asked);
        }
    }
    for (int i = 1; i <= one.Count(); ++i)
        EXPECT_EQ(two.KeyAt(i), one.KeyAt(i));
}

TEST(KeyedCollection, AKeyDifferingOnlyInCaseIsTaken) {
    auto list = listOf<KeyRule::IgnoreCase>({"SV1"});
    EXPECT_THROW(list.Add("sv1", std::make_unique<Item>()), CollectionError);
    EXPECT_EQ(list.Count(), 1);
    list.Remove("sV1");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.ItemAlreadyExists("SV1"));
    list.Add("sv1", std::make_unique<Item>(Item{7}));
    EXPECT_EQ(list.Item("SV1").value, 7);
}

TEST(KeyedCollection, NewIdsSkipKeysTakenInAnyCase) {
    auto list = listOf<KeyRule::IgnoreCase>({"sv0", "SV1"});
    EXPECT_EQ(list.NextID("SV"), "SV2");
    EXPECT_EQ(list.NextID("sv"), "sv3");
}

TEST(KeyedCollection, TrimmedKeysIgnoreOuterBlanksButNotInnerOnes) {
    auto marks = listOf<KeyRule::TrimmedIgnoreCase>({" Ab1", "C 2"});
    EXPECT_TRUE(marks.ItemAlreadyExists("AB1"));
    EXPECT_TRUE(marks.ItemAlreadyExists("ab1  "));
    EXPECT_TRUE(marks.ItemAlreadyExists(" c 2 "));
    EXPECT_FALSE(marks.ItemAlreadyExists("C2"));
    EXPECT_THROW(marks.Add("ab1 ", std::make_unique<Item>()), CollectionError);
    EXPECT_EQ(marks.KeyAt(1), " Ab1");

    // Plain keys keep their blanks.
    auto ids = listOf<KeyRule::IgnoreCase>({"H1"});
    EXPECT_FALSE(ids.ItemAlreadyExists("H1 "));
}

} // namespace

// Numbered IDs read as the prefix and the number, whether their text is one
// made once and shared (small numbers, the first few prefixes) or made anew.
TEST(KeyedCollection, NumberedIdsAreThePrefixAndTheNumber) {
    const qint32 numbers[] = {0, 1, 9, 10, 4095, 4096, 99999, -1, 2147483647};
    for (int p = 0; p < 12; ++p) {
        const QString prefix = p == 0 ? QString() : QStringLiteral("P%1x").arg(p);
        for (const qint32 n : numbers) {
            EXPECT_EQ(keyed::numberedId(prefix, n), prefix + QString::number(n));
            EXPECT_EQ(keyed::numberedId(prefix, n), prefix + QString::number(n)) << "asked again";
        }
    }
    // A shared text is not changed through a copy.
    QString id = keyed::numberedId(QStringLiteral("H"), 7);
    id.append(QLatin1Char('!'));
    EXPECT_EQ(keyed::numberedId(QStringLiteral("H"), 7), "H7");
}
