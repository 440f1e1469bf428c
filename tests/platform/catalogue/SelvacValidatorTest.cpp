// The whole-bar hole check: holes too close on one face.
#include "platform/catalogue/SelvacValidator.h"

#include "platform/catalogue/CatalogueError.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {
// Position picks the face and datum where dimension is measured from. As the cases below use them,
// datum 1 counts from the left end, 2 from Datum_LOH, and 3 with side 0 back from Datum_LOH +
// Datum_1t2.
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
    // Each other hole is brought to its distance from the left end and compared with under at 600.
    // Dimension 129 gives 629, 29 mm away and refused; 130 gives exactly 30 and passes, so the
    // limit itself is allowed.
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
        // The other hole goes in first, so it is the "hole 1" of the messages and under is number
        // 2, the one judged.
        list.Add(c.other);
        list.Add(under);
        // Starting from a stale text proves that a hole that passes also empties the message.
        QString message = "old";
        EXPECT_EQ(validator.ValidateHole(bar, list, 2, message), c.ok) << c.message;
        EXPECT_EQ(message, QString::fromLatin1(c.message));
    }
}

TEST(SelvacValidator, FlangeFacesOverlapThroughBothFlanges) {
    const SelvacValidator validator;
    SelvacValidatorBar bar;
    SelvacValidatorHoleList list;
    // Position 9 lies on both flanges and 4 on one of them, so these two share a face though their
    // positions differ. Both use datum 2, so the bar's unset lengths cancel out and the gap is 10
    // mm.
    list.Add(hole(9, 2, 1, 100));
    list.Add(hole(4, 2, 1, 110));
    QString message;
    EXPECT_FALSE(validator.ValidateHole(bar, list, 2, message));
    // Holes count from 1: with two in the list, 3 is past the end and throws rather than returning
    // false.
    EXPECT_THROW(validator.ValidateHole(bar, list, 3, message), CatalogueError);
}
