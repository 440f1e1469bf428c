// The whole-bar hole check: holes too close on one face.
#include "detailing/selvac/SelvacValidator.h"

#include "platform/catalogue/CatalogueError.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {
// Fills only the values these tests vary; the other fields keep the validator hole's own defaults.
SelvacValidatorHole hole(qint32 position, qint16 datum, qint16 side, qint32 dimension,
                         const char* code = "14") {
    SelvacValidatorHole h;
    h.Position = position;
    h.Datum = datum;
    h.LeftOrRight = side;
    h.Dimension = dimension;
    h.HQFCode = QString::fromLatin1(code);
    return h;
}
} // namespace

TEST(SelvacValidator, JudgesTheHoleAgainstTheOthersOfItsFace) {
    SelvacValidatorBar bar;
    bar.Datum_LOH = 500;
    bar.Datum_1t2 = 4000;
    const SelvacValidator validator;
    struct Case {
        SelvacValidatorHole other;
        bool ok;
        const char* message;
    };
    const SelvacValidatorHole under = hole(0, 2, 1, 100); // 600 mm from the left end
    // The hole judged lies at 500 + 100 = 600 mm. A dimension of 129 puts the other at 629, which
    // is 29 mm off and refused; 130 puts it at 630, and exactly 30 mm passes. A distance of 0
    // passes too.
    const Case cases[] = {
        {hole(0, 2, 1, 100), true, ""},       // repeated exactly: the entry window asks about it
        {hole(0, 2, 1, 100, "18"), true, ""}, // same place, another group
        {hole(0, 2, 1, 129), false,
         "Holes on one face must be at least 30 mm apart along the bar (hole 1 is 29 mm away)"},
        {hole(0, 2, 1, 130), true, ""},
        {hole(0, 1, 1, 620), false,
         "Holes on one face must be at least 30 mm apart along the bar (hole 1 is 20 mm away)"}, // from the
                                                                                                 // left end
        {hole(0, 3, 0, 3910), false,
         "Holes on one face must be at least 30 mm apart along the bar (hole 1 is 10 mm away)"}, // 4500 -
                                                                                                 // 3910
        {hole(3, 2, 1, 110), true, ""}, // another face
        {hole(9, 2, 1, 110), true, ""}, // both flanges, not the web
        {hole(1, 0, 1, 590), true, ""}, // formed end, measured from its end
    };
    for (const Case& c : cases) {
        SelvacValidatorHoleList list;
        // The other hole goes in first, so it is hole 1 in the messages, and the hole judged is
        // number 2, counted from 1.
        list.Add(c.other);
        list.Add(under);
        // Starts with text in it, so a passing case also shows that the validator empties the
        // message.
        QString message = "old";
        EXPECT_EQ(validator.ValidateHole(bar, list, 2, message), c.ok) << c.message;
        EXPECT_EQ(message, QString::fromLatin1(c.message));
    }
}

// Positions 9 and 4 share a face, so two holes 10 mm apart are refused. Both are measured from the
// same datum and side, so the distance does not depend on the bar's sizes.
TEST(SelvacValidator, FlangeFacesOverlapThroughBothFlanges) {
    const SelvacValidator validator;
    SelvacValidatorBar bar;
    SelvacValidatorHoleList list;
    list.Add(hole(9, 2, 1, 100));
    list.Add(hole(4, 2, 1, 110));
    QString message;
    EXPECT_FALSE(validator.ValidateHole(bar, list, 2, message));
    // The list holds two holes, so number 3 is past its end and must throw rather than return a
    // verdict.
    EXPECT_THROW(validator.ValidateHole(bar, list, 3, message), CatalogueError);
}

TEST(SelvacValidator, ARunTakesTheHolesOneByOneWouldUpToTheFirstTooClose) {
    // Runs along the bar with steps back, repeats and near misses, on one face,
    // on several faces and in a formed end, into a sequence already holding holes.
    SelvacValidatorBar bar;
    bar.Datum_LOH = 500;
    bar.Datum_1t2 = 4000;
    const SelvacValidator validator;
    // A fixed seed, so a round that fails comes up again on the next run.
    std::mt19937 random(7);
    const qint32 positions[] = {0, 3, 4, 9, 10, 1, 2, 5};
    int taken = 0, stopped = 0;
    for (int round = 0; round < 400; ++round) {
        SelvacValidator::Sequence one(validator, bar);
        for (int h = 0, n = int(random() % 4); h < n; ++h)
            one.Accept(hole(qint32(positions[random() % 8]), 2, 1, qint32(random() % 800)));
        // Copied once the 0 to 3 starting holes are in, so both ways begin from the same state.
        SelvacValidator::Sequence run = one;
        const qint32 position = positions[random() % 8];
        const qint16 datum = qint16(2 + random() % 3), side = qint16(random() % 3);
        std::vector<qint32> dimensions;
        qint32 d = qint32(random() % 600);
        for (int h = 0, n = 1 + int(random() % 12); h < n; ++h) {
            const int step = int(random() % 10);
            // Of ten equally likely steps, six go 30 to 69 mm forward, two go 29 mm, just short of
            // the 30 mm limit, one repeats the last place and one goes back 40 mm.
            d += step < 6 ? 30 + int(random() % 40) : step < 8 ? 29 : step < 9 ? 0 : -40;
            dimensions.push_back(d);
        }
        int expected = 0;
        // The slow way sets the standard: holes are offered singly until one is refused. The size
        // is tested first, so the index never runs past the end.
        while (expected < int(dimensions.size()) &&
               one.AcceptIfBeyond(position, datum, side, dimensions[size_t(expected)]))
            ++expected;
        const int got =
            run.AcceptRunIfBeyond(position, datum, side, dimensions.data(), int(dimensions.size()));
        ASSERT_EQ(got, expected) << "round " << round;
        // Equal counts show that the run added as many holes as the single calls did, and not the
        // refused one as well.
        ASSERT_EQ(run.Count(), one.Count()) << "round " << round;
        // Both now judge any later hole alike.
        for (qint32 probe = 0; probe < 1400; probe += 7) {
            // Equal counts could still hide different places, so 200 probes from 0 to 1393 mm
            // compare both the verdict and the message.
            QString a, b;
            ASSERT_EQ(run.ValidateNext(hole(position, datum, side, probe), a),
                      one.ValidateNext(hole(position, datum, side, probe), b))
                << "round " << round << ", probe " << probe;
            ASSERT_EQ(a, b) << "round " << round << ", probe " << probe;
        }
        taken += got;
        // Adds 1 for a round whose run was cut short.
        stopped += got < int(dimensions.size());
    }
    // Guards the test itself: if the random runs were nearly all refused at once, or nearly all
    // taken whole, the comparisons above would prove little.
    EXPECT_GT(taken, 400);
    EXPECT_GT(stopped, 100);
}
