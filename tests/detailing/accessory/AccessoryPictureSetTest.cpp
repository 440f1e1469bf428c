// The shipped accessory pictures: one for every name the details panel loads,
// each fitting the places where the panel writes its dimensions, with a
// dimension line where each dimension text or box sits.
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryPictures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>

namespace {

// Just the program folder is filled in, and it points into the source tree, so the tests look at
// the pictures as they are kept there.
AccessoryPictures::Folders shipped() {
    AccessoryPictures::Folders f;
    f.program = QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/AccPics/");
    return f;
}

// A picture that cannot be loaded comes back as a null image, so callers check for that before
// they look at its size or pixels.
QImage shippedPicture(const char* name) {
    return AccessoryPictures::load(QString::fromLatin1(name), shipped());
}

// The pictures must draw their dimension lines in exactly this colour. A shade one step off, as
// smoothing or a lossy format would give, is not counted as a line.
const QRgb kDimension = qRgb(0, 64, 192);

bool dimensionIn(const QImage& image, const QRect& area) {
    // Cutting the area to the picture keeps pixel() within bounds. An area wholly outside becomes
    // an empty rectangle, the loops do not run and the answer is false. A QRect's right and bottom
    // are its last pixels, hence the <= in the loops.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & 0xffffffu) == (kDimension & 0xffffffu)) return true;
    return false;
}

// Where a dimension line must pass for a text or box at x, y, w wide (pixels
// on the picture). A label is about 14 pixels high, a box 21.
QRect under(int x, int y, int w) {
    // The strip is 5 pixels wide at the middle of the text. For under(259, 9, 317) it covers x 415
    // to 419 and y 21 to 37, which starts at the label's lower edge.
    return QRect(x + w / 2 - 2, y + 12, 5, 17);
}
QRect above(int x, int y, int w) {
    // The ten rows directly over the control: above(45, 198, 48) covers x 67 to 71 and y 188 to
    // 197.
    return QRect(x + w / 2 - 2, y - 10, 5, 10);
}
QRect underBox(int x, int y, int w) {
    // The offset of 21 is the height of a box, so the strip begins right under it: underBox(388,
    // 3, 36) covers y 24 to 33.
    return QRect(x + w / 2 - 2, y + 21, 5, 10);
}
QRect rightOf(int x, int y, int w) {
    // For a vertical line beside the control: rightOf(21, 169, 100) covers x 121 to 139 and y 173
    // to 178.
    return QRect(x + w, y + 4, 19, 6);
}
QRect leftOf(int x, int y) {
    // No width is needed, as the strip ends at the control's left edge: leftOf(185, 146) covers x
    // 171 to 184.
    return QRect(x - 14, y + 4, 14, 6);
}

TEST(AccessoryPictureSet, HasAReadablePictureForEveryNameThePanelLoads) {
    // The set-up pictures, then the variants the change rules and the label
    // update choose.
    const char* names[] = {
        "DT_DA",    "TVSleeve",  "CHSleeve",  "BSBrack",  "AngCleat", "Cleader",  "SECleat",  "SCAngle",
        "G140150",  "EBC_Bolt",  "GR_Ties",   "Q_Brack",  "SRodTies", "Stubs",    "HD_Zed_S", "RSPlate",
        "EBC1",     "NB1",       "NB2",       "NB3",      "VB_61",    "SBC_Cold", "SQ_DWeld", "CP_DWeld",
        "MS_SWeld", "NS",        "EBC_Weld",  "TT_TSA",   "TT_TSB",   "TT_TS14",  "RS_RSA",   "RS_RSB",
        "CP_CA145", "CP_CA",     "TRS_TRSP",  "TRS_SW",   "TRS_SX",   "TRS_SY",   "TRS_SWF",  "VB_61CC",
        "VB_62",    "VB_62CC",   "DT_DACF",   "DT_DB",    "DT_DBCF",  "DT_TRHD",  "SBC_Hot",  "SBP_MPA",
        "SBP_MPB",  "SBP_MPC",   "CP_DBolt",  "CP_SWeld", "CP_SBolt", "SQ_DBolt", "SQ_SWeld", "SQ_SBolt",
        "MS_SBolt", "A_AP_TIES", "B_AP_TIES", "C_AP_TIES"};
    for (const char* name : names) {
        const QImage image = shippedPicture(name);
        // A missing picture ends the test at once, while a wrong size is only noted and the loop
        // goes on to the next name.
        ASSERT_FALSE(image.isNull()) << name;
        // Within the picture frame's width at the window's design size.
        EXPECT_LE(image.width(), 628) << name;
        EXPECT_GE(image.width(), 300) << name;
        EXPECT_GE(image.height(), 180) << name;
    }
}

TEST(AccessoryPictureSet, HoldsEveryPictureThePanelCanAskForAndNoOther) {
    // These names come from the panel itself and not from a list kept here, so a picture added to
    // the panel is checked without a change to this test.
    const QStringList names = AccDetailsPanel::AllPictureNames();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        EXPECT_TRUE(AccessoryPictures::validName(name)) << name.toStdString();
        EXPECT_FALSE(AccessoryPictures::find(name, shipped()).isEmpty()) << name.toStdString();
    }
    // The other direction: each bitmap in the folder must be a name the panel can ask for. The
    // file name without its suffix is compared, and upper and lower case must agree.
    QStringList files = QDir(shipped().program).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    for (const QString& file : files)
        EXPECT_TRUE(names.contains(QFileInfo(file).completeBaseName()))
            << file.toStdString() << " is never shown";
}

TEST(AccessoryPictureSet, HoldsEveryPlaceThePanelPutsOnIt) {
    // The furthest right and down a text box, list or text reaches on each
    // picture: the panel's controls are children of the picture and are cut
    // off at its edge.
    struct Reach {
        const char* name;
        // Right and bottom are the first pixel beyond the control. On G140150 the box at 498, 77
        // is 32 wide and 21 high, which gives 530 and 98.
        int right;
        int bottom;
    };
    const Reach reaches[] = {
        {"SCAngle", 356, 272},   {"G140150", 530, 98},   {"EBC_Bolt", 358, 69},  {"TT_TSA", 428, 274},
        {"RS_RSA", 561, 296},    {"SRodTies", 420, 172}, {"Stubs", 442, 164},    {"NB2", 563, 152},
        {"A_AP_TIES", 372, 299}, {"TRS_TRSP", 415, 35},  {"VB_61", 613, 52},     {"DT_DA", 312, 323},
        {"SBC_Cold", 325, 143},  {"SBP_MPC", 277, 235},  {"SQ_DWeld", 600, 305}, {"MS_SWeld", 600, 305},
        {"NS", 198, 121},        {"BSBrack", 577, 160},  {"AngCleat", 499, 20},  {"Cleader", 424, 240},
        {"TVSleeve", 530, 252},  {"GR_Ties", 407, 152},
    };
    for (const Reach& r : reaches) {
        const QImage image = shippedPicture(r.name);
        ASSERT_FALSE(image.isNull()) << r.name;
        // Together with the limit of 628 on the width this can leave little room: VB_61 has to be
        // between 613 and 628 pixels wide.
        EXPECT_GE(image.width(), r.right) << r.name;
        EXPECT_GE(image.height(), r.bottom) << r.name;
    }
}

TEST(AccessoryPictureSet, DrawsADimensionLineWhereEachDimensionIsWritten) {
    struct Place {
        const char* name;
        QRect area;
        const char* what;
    };
    // The numbers are the x, y and width of the panel's texts and boxes. If a control is moved on
    // the panel, its entry here and the line in the picture have to move with it.
    const Place places[] = {
        {"BSBrack", under(259, 9, 317), "Dim A"},
        {"BSBrack", under(462, 146, 115), "Dim X"},
        {"AngCleat", under(180, 6, 319), "Dim A"},
        {"Cleader", under(6, 25, 149), "70 mm angle, Dim A"},
        {"Cleader", leftOf(185, 146), "70 mm angle, Dim B"},
        {"Cleader", rightOf(21, 169, 100), "70 mm angle, gauge"},
        {"Cleader", under(201, 95, 100), "45 mm angle, Dim A"},
        {"Cleader", leftOf(324, 146), "45 mm angle, Dim B"},
        {"Cleader", rightOf(169, 199, 100), "45 mm angle, gauge"},
        {"SECleat", leftOf(237, 88), "Dim L"},
        {"CHSleeve", above(45, 198, 48), "Dim X"},
        {"GR_Ties", under(165, 138, 242), "centres"},
        {"SRodTies", above(8, 130, 412), "Dim L"},
        {"SRodTies", under(8, 158, 412), "Dim A"},
        {"Stubs", under(112, 150, 330), "Dim A"},
        {"NB2", above(244, 123, 319), "118 / 148 / 198"},
        {"NB2", under(221, 138, 319), "90.5 / 120.5 / 170.5"},
        {"VB_61", under(107, 38, 506), "overall length - 10 mm"},
        {"VB_61", underBox(388, 3, 36), "overall length box"},
        {"SBC_Cold", under(129, 129, 196), "section depth - 20 mm"},
        {"SBC_Hot", under(129, 129, 196), "section depth - 20 mm"},
        {"SBP_MPA", under(30, 138, 177), "section depth - 20 mm"},
        {"SBP_MPB", under(31, 150, 177), "section depth - 20 mm"},
        {"SBP_MPC", under(37, 221, 240), "section depth - 20 mm"},
        {"SCAngle", underBox(324, 0, 32), "length box"},
        {"SCAngle", underBox(122, 135, 32), "Dim A box"},
        {"SCAngle", underBox(170, 164, 32), "Dim B box"},
        {"SCAngle", underBox(208, 193, 32), "Dim C box"},
        {"SCAngle", underBox(248, 221, 32), "Dim D box"},
        {"SCAngle", underBox(288, 251, 32), "Dim E box"},
        {"G140150", underBox(364, 47, 32), "length of bar box"},
        {"G140150", underBox(208, 77, 32), "Dim X box"},
        {"G140150", underBox(498, 77, 32), "Dim Y box"},
        {"EBC_Bolt", underBox(330, 48, 28), "length box"},
        {"EBC_Weld", underBox(330, 48, 28), "length box"},
        {"NS", underBox(166, 100, 32), "length box"},
        {"TRS_TRSP", underBox(359, 14, 56), "hole to hole box"},
        {"DT_DA", rightOf(2, 130, 56), "Dim X box"},
        {"DT_DA", above(256, 302, 56), "Dim Y line, its box at the line's end"},
    };
    for (const Place& p : places) {
        const QImage image = shippedPicture(p.name);
        // Without this check a missing picture would be reported as a missing dimension line,
        // because a null image has no pixels to find.
        ASSERT_FALSE(image.isNull()) << p.name;
        EXPECT_TRUE(dimensionIn(image, p.area)) << p.name << ": " << p.what;
    }
    // Every variant of a type keeps its dimension lines where the type's
    // texts and boxes are.
    for (const char* tt : {"TT_TSA", "TT_TSB", "TT_TS14"})
        EXPECT_TRUE(dimensionIn(shippedPicture(tt), above(110, 260, 318))) << tt;
    // The two texts lie one below the other, so one line is looked for above the upper text and
    // the other beneath the lower.
    for (const char* rs : {"RS_RSA", "RS_RSB"}) {
        EXPECT_TRUE(dimensionIn(shippedPicture(rs), above(45, 187, 516))) << rs << " Dim L";
        EXPECT_TRUE(dimensionIn(shippedPicture(rs), under(45, 206, 516))) << rs << " Dim A";
    }
    for (const char* ap : {"A_AP_TIES", "B_AP_TIES", "C_AP_TIES"}) {
        EXPECT_TRUE(dimensionIn(shippedPicture(ap), under(74, 1, 100))) << ap << " Dim B";
        EXPECT_TRUE(dimensionIn(shippedPicture(ap), rightOf(0, 104, 45))) << ap << " Dim D";
        EXPECT_TRUE(dimensionIn(shippedPicture(ap), under(214, 186, 120))) << ap << " overall length";
    }
    for (const char* vb : {"VB_61CC", "VB_62", "VB_62CC"})
        EXPECT_TRUE(dimensionIn(shippedPicture(vb), under(107, 38, 506))) << vb;
    for (const char* dt : {"DT_DACF", "DT_DB", "DT_DBCF", "DT_TRHD"}) {
        EXPECT_TRUE(dimensionIn(shippedPicture(dt), rightOf(2, 130, 56))) << dt << " Dim X";
        EXPECT_TRUE(dimensionIn(shippedPicture(dt), above(256, 302, 56))) << dt << " Dim Y";
    }
    // The cleats: hole distances down the left, depth and the rest down the
    // right, Dim X beside its box; the centres of a double cleat under the
    // cleats.
    for (const char* cleat : {"SQ_DWeld", "SQ_DBolt", "SQ_SWeld", "SQ_SBolt", "CP_DWeld", "CP_DBolt",
                              "CP_SWeld", "CP_SBolt", "MS_SWeld", "MS_SBolt"}) {
        const QImage image = shippedPicture(cleat);
        // The heights are the tops of the boxes in each column, three on the left and two on the
        // right. The line is searched just right of each box, for the left column at x 62 to 80.
        for (int top : {95, 152, 195})
            EXPECT_TRUE(dimensionIn(image, rightOf(32, top, 30))) << cleat << " left, at " << top;
        for (int top : {94, 188})
            EXPECT_TRUE(dimensionIn(image, rightOf(373, top, 30))) << cleat << " right, at " << top;
        EXPECT_TRUE(dimensionIn(image, rightOf(426, 98, 28))) << cleat << " Dim X";
        // "_D" in the name marks a double cleat: SQ_DWeld and CP_DBolt match, SQ_SWeld does not.
        const bool isDouble = QByteArray(cleat).contains("_D");
        // The comparison works both ways: a double cleat must have the line for its centres, and a
        // single one must have no dimension line in that place.
        EXPECT_EQ(dimensionIn(image, above(108, 270, 60)), isDouble) << cleat << " c/crs";
    }
}

} // namespace

TEST(AccessoryPictureSet, TheBasePlatesDepthIsWrittenWhereNothingIsDrawn) {
    // The label's place (pixels on the picture), about 14 pixels high; the
    // extension lines stand at its two ends, the centred text inside them.
    const struct {
        const char* name;
        QRect label;
    } places[] = {
        {"SBP_MPA", QRect(30, 138, 177, 14)},
        {"SBP_MPB", QRect(31, 150, 177, 14)},
        {"SBP_MPC", QRect(37, 221, 240, 14)},
    };
    for (const auto& p : places) {
        const QImage image = shippedPicture(p.name);
        ASSERT_FALSE(image.isNull()) << p.name;
        int drawn = 0;
        // Three pixels are taken off at each end to leave out the extension lines. For SBP_MPA the
        // label covers x 30 to 206, and x 33 to 203 is examined.
        const QRect inside = p.label.adjusted(3, 0, -3, 0) & image.rect();
        // Any pixel that is not pure white counts, not just the dimension colour, so the
        // background under the text has to be exactly white. Counting them all, instead of
        // stopping at the first, lets a failure show how much is in the way.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if ((image.pixel(x, y) & 0xffffffu) != 0xffffffu) ++drawn;
        EXPECT_EQ(drawn, 0) << p.name;
    }
}
