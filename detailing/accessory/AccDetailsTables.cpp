/*
 * Describes, as constant data, what the details panel shows for each accessory type: its fields
 * with their controls, places and lists, its picture, its label layout, and the rules to call on a
 * change. A field's position in its array is the number by which AccDetailsRules addresses it, so
 * rearranging an array means changing the rules too. The types stand in enum order, checked while
 * compiling, so that a type can be found by index. The functions at the end look up types and
 * fields, supply the items of drop-down lists, and name the pictures the panel may need.
 */
#include "detailing/accessory/AccDetailsTables.h"

#include "detailing/accessory/AccDetailsRules.h"
#include "detailing/accessory/AccessorySleeves.h"

#include <array>

namespace {

using K = AccPanelKind;
using L = AccListId;
using LL = AccLabelLayout;
namespace R = AccDetailsRules;

// These small helpers name a control by its array and index. In the field tables lbl captions go
// with controls numbered from 200, vlbl captions with those numbered from 300.
constexpr AccCtl lbl(int i) {
    return {AccCtlArray::lblArray, qint16(i)};
}
constexpr AccCtl txt(int i) {
    return {AccCtlArray::txtArray, qint16(i)};
}
constexpr AccCtl cbo(int i) {
    return {AccCtlArray::cboArray, qint16(i)};
}
constexpr AccCtl chk(int i) {
    return {AccCtlArray::chkArray, qint16(i)};
}
constexpr AccCtl vlbl(int i) {
    return {AccCtlArray::vblblArray, qint16(i)};
}
// A fixed place. Horizontal positions of the controls from 200 run into the thousands while those
// from 300 stay in the hundreds, so places cannot be carried over from one group to the other.
constexpr AccPlace at(double left, double top) {
    return {AccPlace::Fixed, left, top};
}
// Only the top is chosen here; the left is passed as 0 because the kind of place settles it.
constexpr AccPlace rightAligned(double top) {
    return {AccPlace::RightAligned, 0, top};
}
constexpr AccPlace bottom(double left, double top) {
    return {AccPlace::Bottom, left, top};
}

// A text box field.
constexpr AccPanelField entry(const char* description, K kind, AccCtl control, AccCtl label, const char* help,
                              const char* mask, double width, int labelTab, int controlTab,
                              AccPlace controlAt, AccPlace labelAt, bool shown = true) {
    // The named initialisers have to follow the order in which AccPanelField declares its members,
    // or this does not compile. Label and box carry separate tab numbers, such as 2 and 3, and the
    // first field's label has -1.
    return {.description = description,
            .kind = kind,
            .control = control,
            .label = label,
            .initialised = true,
            .help = help,
            .mask = mask,
            .width = width,
            .labelTab = qint16(labelTab),
            .controlTab = qint16(controlTab),
            .controlAt = controlAt,
            .labelAt = labelAt,
            .shown = shown};
}

// A drop-down list field.
constexpr AccPanelField choice(const char* description, K kind, AccCtl control, AccCtl label,
                               const char* help, AccListId list, std::span<const char* const> items,
                               double width, int labelTab, int controlTab, AccPlace controlAt,
                               AccPlace labelAt, bool shown = true) {
    // The items count only when the list is Items, as ListItems shows; with any other list the
    // callers pass none. No mask is given, unlike for a text box.
    return {.description = description,
            .kind = kind,
            .control = control,
            .label = label,
            .initialised = true,
            .help = help,
            .list = list,
            .items = items,
            .width = width,
            .labelTab = qint16(labelTab),
            .controlTab = qint16(controlTab),
            .controlAt = controlAt,
            .labelAt = labelAt,
            .shown = shown};
}

// A tick box has no separate label control, so neither a label place nor a label tab is given.
constexpr AccPanelField check(const char* description, AccCtl control, const char* help, double width,
                              int controlTab, AccPlace controlAt) {
    return {.description = description,
            .kind = K::Check,
            .control = control,
            .label = {},
            .initialised = true,
            .help = help,
            .width = width,
            .controlTab = qint16(controlTab),
            .controlAt = controlAt,
            .shown = true};
}

// A part reference the rules build; shown on the picture, edited nowhere.
constexpr AccPanelField reference(const char* description = "") {
    // Without control and label there is nothing to type into. It still takes up a field number,
    // which is how the change rules write it. In each table that has one it comes last, so the
    // inputs keep the numbers before it.
    return {.description = description, .kind = K::Reference, .control = {}, .label = {}};
}

// This and the next two take a field by value and hand back an altered copy, so they can be
// wrapped around entry and choice inside a constant table.
constexpr AccPanelField with(AccPanelField f, AccLabelStyle style) {
    f.labelStyle = style;
    return f;
}
// Replaces the field's format and adds a sample text. The field wrapped in it passes a width of 0.
constexpr AccPanelField withoutFormat(AccPanelField f, const char* sample) {
    f.format = "";
    f.widthSample = sample;
    return f;
}
// Adds a sample text only; it too is used on a field whose width is passed as 0.
constexpr AccPanelField sized(AccPanelField f, const char* sample) {
    f.widthSample = sample;
    return f;
}

// The empty item list for fields that take their choices from SharedList.
constexpr std::span<const char* const> none = {};

// ---- item lists of single fields

constexpr const char* kCleaders[] = {"AC 45 mm x 45 mm, 2.0 mm", "AR 70 mm x 70 mm, 2.7 mm"};
// endCleatLabels turns these texts into lengths by their place in its own copy of the list, so a
// new reference has to be added there as well.
constexpr const char* kEndCleats[] = {"SV 2", "SV 3", "SV 4", "SV 5", "SV 6"};
// Offered for both ends of the bar, X and Y.
constexpr const char* kG140Cleats[] = {"None",    "EBC1",    "QL1A",    "QL1B",    "MTC 145", "MTC 175",
                                       "MTC 205", "MTC 220", "MTC 235", "MTC 250", "MTC 265", "MTC 270"};
// tubularTies finds the picture by these exact texts, and tubularTieLabels places its label by
// them. The text also opens the reference.
constexpr const char* kTieTypes[] = {"TSA", "TSB", "TS14"};
// clampPlates compares these texts whole to choose the picture.
constexpr const char* kClampPlateRefs[] = {"CA 145", "CA"};
constexpr const char* kQuellonRefs[] = {"QL1 (Pair)", "QL1A (Single)", "QL1B (Single)"};
// Serves as both the choice and the start of the reference; rafterRestraints lists the picture for
// each.
constexpr const char* kStayTypes[] = {"RNA", "RNB"};
// angleStrut compares these texts exactly to decide which fields are open and which picture is
// shown. A renamed or added system needs the same change there.
constexpr const char* kStrutSystems[] = {"Rod Diagonal (TRSP)", "Angle strut (SW)", "Angle strut (SX)",
                                         "Angle strut (SY)", "Angle strut (SWF)"};
constexpr const char* kBackingPlates[] = {"SWBP1", "SWBP145", "SWBP175"};
// No rule reads the section reference, so entries here need no counterpart elsewhere.
constexpr const char* kValleyBeams[] = {"H175/150", "H175/170", "H175/200",
                                        "H205/165", "H205/190", "H205/200"};
// The last two characters become part of the picture name in valleyBeam, so a new end cleat needs
// pictures with and without "CC".
constexpr const char* kValleyEndCleats[] = {"M 3161", "M 3162"};
// Shared by the diagonal ties and the cleats. CleatFields compares these texts exactly.
constexpr const char* kDoubleSingle[] = {"Double", "Single"};
// Each of these has a picture named "DT_" plus its text: DT_DA is the set-up picture, the other
// four are among the variants.
constexpr const char* kDiagonalRefs[] = {"DA", "DB", "DACF", "DBCF", "TRHD"};
// baseCleats compares these texts to find the prefix, the picture and whether the finish may be
// chosen.
constexpr const char* kBaseCleatTypes[] = {"Cold Rolled", "Hot Rolled"};
// Each text goes straight into a picture name, "SBP_MPA" for instance, and needs its own row of
// label positions in loadBasePlate.
constexpr const char* kBasePlateTypes[] = {"MPA", "MPB", "MPC"};
// Feeds both the depth choice and the SelvacCleatRefs list, so the two cannot drift apart. It is
// shorter than SelvacDepth: 70, 300 and 350 are missing.
constexpr const char* kSelvacCleatDepths[] = {"145", "175", "205", "220", "250", "270"};
// cleatLabels draws its line at 70, so only 50 and 60 show the wider first distance.
constexpr const char* kCentres[] = {"50", "60", "70", "80", "90", "100"};
// Four references for the two yes-or-no inputs of ms120xRef, the fixing and the extended tick.
constexpr const char* kMS120xRefs[] = {"MS 120", "MS 120X", "MS 120B", "MS 120BX"};

// ---- fields, type by type

constexpr AccPanelField kSleevesTorvane[] = {
    choice("Depth:", K::Number, cbo(200), lbl(200), "Select the purlin depth for this sleeve",
           L::TorvaneSleeveDepths, none, 640, -1, 1, at(6490, 45), at(5960, 90)),
    choice("Sleeve Ref.:", K::Text, cbo(201), lbl(201), "Select the sleeve reference", L::TorvaneSleeveRefs,
           none, 1300, 2, 3, at(8130, 45), at(7200, 90)),
};
// Same order and places as the Torvane sleeves, only with other lists. One rule serves both types,
// so depth must remain field 0 and reference field 1.
constexpr AccPanelField kSleevesSelvac[] = {
    choice("Depth:", K::Number, cbo(200), lbl(200), "Select the channel depth for this sleeve",
           L::SelvacSleeveDepths, none, 640, -1, 1, at(6490, 45), at(5960, 90)),
    choice("Sleeve Ref.:", K::Text, cbo(201), lbl(201), "Select the sleeve reference", L::SelvacSleeveRefs,
           none, 1300, 2, 3, at(8130, 45), at(7200, 90)),
};
// Field 2 is the reference that bottomStrutBracket writes from the depth. Dim X appears only in
// its picture label.
constexpr AccPanelField kBottomStrutBracket[] = {
    choice("Dim 'A' Rail Depth:", K::Number, cbo(200), lbl(200), "Select the depth - dimension 'A'",
           L::ShortDepth, none, 640, -1, 1, at(7300, 45), at(5955, 90)),
    entry("Dim 'X' (mm):", K::Number, txt(200), lbl(201), "Enter the dimension 'X' in mm", "###0", 500, 2, 3,
          at(8930, 60), at(8010, 90)),
    reference(),
};
// With a single input before it the reference is field 1, the place angleCleats writes to.
constexpr AccPanelField kAngleCleats[] = {
    choice("Dim 'A' Rail Depth:", K::Number, cbo(200), lbl(200), "Select the depth - dimension 'A'",
           L::ShortDepth, none, 640, -1, 1, at(7300, 45), at(5955, 90)),
    reference(),
};
// No change rule belongs to this type; cleaderLabels reads the chosen text and colours the
// picture's labels by it.
constexpr AccPanelField kStandardCleaderAngles[] = {
    choice("Cleader Ref.:", K::Text, cbo(200), lbl(200), "Select the cleader reference", L::Items, kCleaders,
           2520, -1, 1, at(6900, 45), at(5940, 90)),
};
// Has no change rule either: the length shown on the picture comes from endCleatLabels.
constexpr AccPanelField kSelvacEndCleats[] = {
    choice("Selvac End Cleat Reference:", K::Text, cbo(200), lbl(200),
           "Select the Selvac end cleat reference", L::Items, kEndCleats, 960, -1, 1, at(8480, 45),
           at(5960, 90)),
};
// All six dimensions sit on the picture itself and have neither change nor label rule, so what is
// typed affects no other field. The tab numbers run on from one dimension to the next.
constexpr AccPanelField kRodazavareCleaderAngles[] = {
    entry("Length:", K::Number, txt(300), vlbl(300), "Enter the length in mm", "###0", 32, -1, 1, at(324, 0),
          rightAligned(3)),
    // Beside its box as the others: above it, the hole's line ran through it.
    entry("Dim A:", K::Number, txt(301), vlbl(301), "Enter dimension A in mm", "###0", 32, 2, 3, at(122, 135),
          rightAligned(139)),
    entry("Dim B:", K::Number, txt(302), vlbl(302), "Enter dimension B in mm", "###0", 32, 4, 5, at(170, 164),
          rightAligned(167)),
    entry("Dim C:", K::Number, txt(303), vlbl(303), "Enter dimension C in mm", "###0", 32, 6, 7, at(208, 193),
          rightAligned(197)),
    entry("Dim D:", K::Number, txt(304), vlbl(304), "Enter dimension D in mm", "###0", 32, 8, 9, at(248, 221),
          rightAligned(225)),
    entry("Dim E:", K::Number, txt(305), vlbl(305), "Enter dimension E in mm", "###0", 32, 10, 11,
          at(288, 251), rightAligned(254)),
};
// The two cleat choices stand below the picture, the three lengths on it. No rule links them, so
// the dimensions are not checked against each other here.
constexpr AccPanelField kG140_150[] = {
    choice("X Cleat Ref.:", K::Text, cbo(200), lbl(200),
           "Select the cleat reference required at the end marked X", L::Items, kG140Cleats, 1040, -1, 1,
           at(2170, 382), at(1230, 420)),
    choice("Y Cleat Ref.:", K::Text, cbo(201), lbl(201),
           "Select the cleat reference required at the end marked Y", L::Items, kG140Cleats, 1040, 2, 3,
           at(4840, 382), at(3900, 420)),
    entry("Length of Bar:", K::Number, txt(300), vlbl(300), "Enter the overall length of the bar in mm",
          "###0", 32, 4, 5, at(364, 47), rightAligned(49)),
    entry("Dim 'X':", K::Number, txt(301), vlbl(301), "Enter dimension X in mm", "###0", 32, 6, 7,
          at(208, 77), at(160, 80)),
    entry("Dim 'Y':", K::Number, txt(302), vlbl(302), "Enter dimension Y in mm", "###0", 32, 8, 9,
          at(498, 77), at(450, 80)),
};
// eavesBeamCleats relies on these numbers: fixing 0, finish 1, beam 2, length 3 and reference 4.
// Unlike the other built references, this one has a caption of its own.
constexpr AccPanelField kEavesBeamCleats[] = {
    choice("Type:", K::Text, cbo(200), lbl(200), "Select whether this cleat is weld on or bolt on", L::Fixing,
           none, 1000, -1, 1, at(480, 382), at(30, 420)),
    choice("Finish:", K::Text, cbo(201), lbl(201), "Select the finish of this cleat", L::Finish, none, 1240,
           2, 3, at(2170, 382), at(1680, 420)),
    choice("Eaves Beam Ref.:", K::Text, cbo(202), lbl(202), "Select the Eaves Beam reference", L::EavesBeam,
           none, 780, 4, 5, at(5060, 382), at(3720, 420)),
    entry("Length:", K::Number, txt(300), vlbl(300), "Enter the length in mm", "##0", 28, 6, 7, at(330, 48),
          rightAligned(49)),
    reference("Cleat Reference:"),
};
// Type, length, reference: the order typedLengthRef expects. The rafter restraints below must keep
// to the same three places.
constexpr AccPanelField kTubularTies[] = {
    choice("Tie Type:", K::Text, cbo(200), lbl(200), "Select the tie type", L::Items, kTieTypes, 780, -1, 1,
           at(6670, 45), at(5965, 90)),
    entry("Centres (mm):", K::Number, txt(200), lbl(201), "Enter the bar centres in mm", "###0", 900, 2, 3,
          at(8520, 60), at(7530, 90)),
    reference(),
};
// One length and the reference made from it. The screwed rod ties and the stubs have the same
// shape, so their rules all read the changed text and write field 1.
constexpr AccPanelField kGrapnelTies[] = {
    entry("Centres (mm):", K::Number, txt(200), lbl(200), "Enter the bar centres in mm", "###0", 900, -1, 1,
          at(6960, 60), at(5960, 90)),
    reference(),
};
// The single choice selects the picture, and there is no set-up picture, so none is named until
// clampPlates runs.
constexpr AccPanelField kClampPlates[] = {
    choice("Clamp Plate Reference:", K::Text, cbo(200), lbl(200), "Select the clamp plate reference",
           L::Items, kClampPlateRefs, 920, -1, 1, at(7680, 45), at(5960, 90)),
};
// Without rules of any kind; the choice leaves the picture alone.
constexpr AccPanelField kQuellons[] = {
    choice("Quellon Reference:", K::Text, cbo(200), lbl(200),
           "Select the quellon reference (press F4 to view the options)", L::Items, kQuellonRefs, 1520, -1, 1,
           at(7920, 45), at(6160, 90)),
};
// Because the stay type comes first, Dim A is field 1 here, which restraintLabels takes into
// account.
constexpr AccPanelField kRafterStanchionRestraints[] = {
    choice("Stay Type:", K::Text, cbo(200), lbl(200), "Select the stay type", L::Items, kStayTypes, 720, -1,
           1, at(6670, 45), at(5865, 90)),
    entry("Dim 'A' length (mm):", K::Number, txt(200), lbl(201),
          "Enter the distance between hole centres in mm", "###0", 460, 2, 3, at(8960, 60), at(7530, 90)),
    reference(),
};
// Dim A is field 0 here, the other case in restraintLabels.
constexpr AccPanelField kScrewedRodTies[] = {
    entry("Dim 'A' (mm):", K::Number, txt(200), lbl(200), "Enter the dimension 'A' in mm", "###0", 460, -1, 1,
          at(6920, 60), at(5960, 90)),
    reference(),
};
// Shows Dim A on the picture through stubLabels; the reference in field 1 comes from stubs.
constexpr AccPanelField kTorvaneSelvacStubs[] = {
    entry("Dim 'A' (mm):", K::Number, txt(200), lbl(200), "Enter the distance dimension 'A' in mm", "###0",
          460, -1, 1, at(6920, 60), at(5960, 90)),
    reference(),
};
// Uses the same beam list as the eaves beam cleats. flangeFixLabels needs a row for each beam in
// that list to show its two sizes.
constexpr AccPanelField kEavesStrutCleatFlangeFix[] = {
    choice("Eaves Beam Reference:", K::Text, cbo(200), lbl(200), "Select the Eaves Beam reference",
           L::EavesBeam, none, 780, -1, 1, at(7740, 60), at(5940, 90)),
};
// apexTies works with these numbers: Dim B 0, angle 1, depth 2, overall length 3, reference 4. The
// length is both an input and a result, as a change in the first three may overwrite it.
constexpr AccPanelField kApexTies[] = {
    entry("Dim 'B':", K::Number, txt(200), lbl(200), "Enter the dimension 'B' in mm", "###0", 500, -1, 1,
          at(6445, 60), at(5890, 90)),
    entry("Angle 'A':", K::Number, txt(201), lbl(201), "Enter the angle 'A' in degrees", "#0", 500, 2, 3,
          at(7700, 60), at(7000, 90)),
    choice("Depth:", K::Number, cbo(200), lbl(202), "Select the purlin depth", L::Depth, none, 640, 4, 5,
           at(8790, 45), at(8280, 90)),
    // Under the overall length's dimension line, the caption ending before
    // its box: above it, the line from the tie's end down to it crossed the caption.
    entry("Overall Length (mm):", K::LongNumber, txt(300), vlbl(300),
          "Enter the overall imported length in mm", "###0", 34, 6, 7, bottom(338, 246), rightAligned(229)),
    reference(),
};
// Field numbers follow angleStrut, not the sequence used for the type, which kAngleStrutOrder
// gives. The hole-to-hole dimension starts hidden and appears only for a rod diagonal. Mark and
// backing plate type pass a width of 0 and carry a sample text.
constexpr AccPanelField kAngleStrutSystemTiled[] = {
    choice("System Type:", K::Text, cbo(200), lbl(200), "Select the type of tiled roof strut", L::Items,
           kStrutSystems, 2440, -1, 1, at(6970, 45), at(5965, 90)),
    entry("Backing Plate - Qty:", K::Number, txt(200), lbl(201),
          "Enter the required qty of backing plates (where no eaves strut or SW provided)", "###0", 500, 2, 3,
          at(1480, 390), at(30, 420)),
    withoutFormat(entry("Mark:", K::Text, txt(202), lbl(204), "Enter the backing plate mark", ">&&&&&&", 0, 4,
                        5, at(2540, 390), at(2090, 420)),
                  "WWWWWW"),
    sized(choice("Type:", K::Text, cbo(202), lbl(205), "Select the backing plate type", L::Items,
                 kBackingPlates, 0, 6, 7, at(4190, 390), at(3715, 420)),
          "SWBP175[tttt]"),
    entry("Section Centres:", K::Number, txt(201), lbl(203), "Enter the section centres in mm", "###0", 500,
          8, 9, at(6970, 390), at(5745, 420)),
    choice("Section Size:", K::Number, cbo(201), lbl(202), "Select the section size", L::Depth, none, 640, -1,
           10, at(8780, 390), at(7785, 420)),
    with(entry("Hole to Hole:", K::Number, txt(300), vlbl(300), "Enter the Hole to Hole dimension in mm",
               "###0", 56, 11, 12, at(359, 14), rightAligned(16), false),
         AccLabelStyle::Opaque),
};
// Fields 1 and 2 make up the picture name and field 3 supplies the length label. The length is a
// LongNumber with a five-digit mask, so it can exceed 16 bits.
constexpr AccPanelField kValleyBeam[] = {
    choice("Section Reference:", K::Text, cbo(200), lbl(200), "Select the valley beam reference", L::Items,
           kValleyBeams, 1120, -1, 1, at(1440, 382), at(30, 457)),
    choice("End Cleat Reference:", K::Text, cbo(201), lbl(201), "Select the end cleat reference", L::Items,
           kValleyEndCleats, 940, -1, 2, at(4180, 382), at(2620, 457)),
    check("Centre Cleat?", chk(200),
          "Click or press the space bar to select whether this valley beam has a centre cleat", 1280, 3,
          at(5200, 410)),
    entry("Overall length (mm):", K::LongNumber, txt(300), vlbl(300), "Enter the overall length in mm",
          "####0", 36, 4, 5, at(388, 3), rightAligned(4)),
};
// Type and counterformed tick (0 and 1) and the reference (2) set each other in diagonalTies. The
// three lengths stand apart from that, and the last of them starts hidden.
constexpr AccPanelField kDiagonalTies[] = {
    choice("Type:", K::Text, cbo(200), lbl(200), "Select the type of diagonal tie", L::Items, kDoubleSingle,
           900, -1, 1, at(6400, 45), at(5960, 90)),
    check("C/F?", chk(200),
          "Click or press the space bar to select whether this diagonal tie has a counterformed hole - "
          "Selvac rails "
          "only",
          700, 2, at(7480, 80)),
    // Inside the window's width: at 8640 the list ran 3 pixels past it.
    choice("Ref.:", K::Text, cbo(201), lbl(201), "Select the diagonal tie reference", L::Items, kDiagonalRefs,
           845, 3, 4, at(8580, 45), at(8195, 90)),
    // The caption ends before the dimension line beside it.
    entry("Dim X (mm):", K::LongNumber, txt(300), vlbl(300), "Enter the dimension X in mm", "####0", 56, 5, 6,
          at(2, 130), at(0, 114)),
    // Beyond the end of its dimension line: under it the box ran out of the frame.
    entry("Dim Y (mm):", K::LongNumber, txt(301), vlbl(301),
          "Enter the dimension Y in mm (increase by 50 mm if using single cleats)", "####0", 56, 7, 8,
          at(372, 290), rightAligned(292)),
    entry("Overall Imported Length (mm):", K::LongNumber, txt(302), vlbl(302),
          "Enter the overall imported length in mm", "####0", 56, 9, 10, at(428, 142), at(284, 144), false),
};
// The reference in field 3 can be chosen as well as built. Its list is made from the same depths
// as field 1, so each type and depth on offer has its reference in the list.
constexpr AccPanelField kSelvacBaseCleats[] = {
    choice("Type:", K::Text, cbo(200), lbl(200), "Select the method used to form this cleat", L::Items,
           kBaseCleatTypes, 1200, -1, 1, at(6415, 45), at(5970, 90)),
    choice("Section Depth:", K::Number, cbo(201), lbl(201), "Select the Selvac section depth", L::SelvacDepth,
           none, 640, 2, 3, at(8780, 45), at(7680, 90)),
    choice("Selvac Base Cleat Finish:", K::Text, cbo(202), lbl(202), "Select the finish of this cleat",
           L::Finish, none, 1240, 4, 5, at(3760, 382), at(1510, 457)),
    choice("Selvac Base Cleat Reference:", K::Text, cbo(203), lbl(203), "Select the cleat reference",
           L::BaseCleatRefs, none, 1090, 6, 7, at(8330, 382), at(5730, 457)),
};
// Type and depth build the reference and the reference sets them in turn. As with the base cleats,
// the reference list comes from the depths offered in field 1.
constexpr AccPanelField kSelvacBasePlates[] = {
    choice("Type:", K::Text, cbo(200), lbl(200), "Select the type of base plate", L::Items, kBasePlateTypes,
           720, -1, 1, at(480, 382), at(30, 457)),
    choice("Depth:", K::Number, cbo(201), lbl(201), "Select the Selvac section depth", L::SelvacDepth, none,
           640, 2, 3, at(2175, 382), at(1645, 457)),
    choice("Reference:", K::Text, cbo(202), lbl(202),
           "Select the base plate reference (press F4 to view the options)", L::BasePlateRefs, none, 1040, 4,
           5, at(3770, 382), at(2920, 457)),
};

// Selvac Cleats and Purlin/Rail Cleats differ in their depths and references.
constexpr AccPanelField cleatField(int n, bool purlin) {
    // Builds one field by its number in CleatFields, so that three tables can share the
    // definitions. The number chooses the definition only; the field number used by the rules is
    // the position in the table.
    constexpr const char* fixingHelp = "Select whether this cleat is weld on or bolt on";
    switch (n) {
    case 0:
        // The two texts in the Fixing list are the ones the rules compare to lock the finish and
        // to pick the picture.
        return choice("Cleat Type - Weld On/Bolt On:", K::Text, cbo(200), lbl(200), fixingHelp, L::Fixing,
                      none, 1000, -1, 1, at(8420, 45), at(6170, 90));
    case 1:
        return choice("Double/Single:", K::Text, cbo(201), lbl(201),
                      "Select whether this cleat is a double or single cleat", L::Items, kDoubleSingle, 900,
                      2, 3, at(1140, 382), at(30, 420));
    case 2:
        // Ticking this opens Dim X and changes the reference.
        return check("Extended?", chk(200),
                     "Click or press the space bar to select whether this cleat is extended", 1080, 4,
                     at(2100, 410));
    case 3:
        // Purlin cleats take the shared depth list, Selvac cleats their own shorter one. Apart
        // from the reference list this is the only difference between the two types.
        return choice("Depth:", K::Number, cbo(202), lbl(202),
                      "Select the section depth for this cleat (press F4 to view the options)",
                      purlin ? L::Depth : L::Items,
                      purlin ? none : std::span<const char* const>(kSelvacCleatDepths), 640, 5, 6,
                      at(3770, 382), at(3240, 420));
    case 4:
        // Each list is built from the depths offered just above for the same type, so a reference
        // picked here always decodes to a depth that can be chosen.
        return choice("Reference:", K::Text, cbo(203), lbl(203), "Select the cleat reference",
                      purlin ? L::PurlinCleatRefs : L::SelvacCleatRefs, none, 1150, 7, 8, at(5360, 382),
                      at(4530, 420));
    case 5:
        // Locked and set by the stiffening rules, depending on the form and on Dim X.
        return check("Stiffened?", chk(201),
                     "Click or press the space bar to select whether this cleat is stiffened", 1030, 9,
                     at(6570, 410));
    case 6:
        // Locked at "Uncoated" while the cleat is weld on.
        return choice("Finish:", K::Text, cbo(204), lbl(204), "Select the finish of this cleat", L::Finish,
                      none, 1240, 10, 11, at(8180, 382), at(7680, 420));
    case 7:
        // Filled from the depth, and open for typing only while the cleat is extended.
        return entry("Dim X", K::Number, txt(300), vlbl(300), "Enter dimension X in mm", "##0", 28, 12, 13,
                     at(426, 98), at(426, 80));
    // Meant for number 8, though any other number would end up here too. The field starts hidden,
    // and the cleat rules show it for a bolted double cleat.
    default:
        // Beside its caption under the centres' dimension line: under the
        // caption the list ran out of the frame.
        return choice("C/CRS*", K::Number, cbo(300), vlbl(301), "Select the c/crs in mm", L::Items, kCentres,
                      44, 14, 15, at(120, 270), rightAligned(274), false);
    }
}
// Position and number agree throughout, as CleatFields requires; a field left out would shift all
// those after it.
constexpr AccPanelField kSelvacCleats[] = {cleatField(0, false), cleatField(1, false), cleatField(2, false),
                                           cleatField(3, false), cleatField(4, false), cleatField(5, false),
                                           cleatField(6, false), cleatField(7, false), cleatField(8, false)};
// The same nine fields with the purlin depth and reference lists.
constexpr AccPanelField kPurlinRailCleats[] = {cleatField(0, true), cleatField(1, true), cleatField(2, true),
                                               cleatField(3, true), cleatField(4, true), cleatField(5, true),
                                               cleatField(6, true), cleatField(7, true), cleatField(8, true)};
// Takes over four of the cleat fields but closes the gaps: extended becomes 1, the reference 2,
// the finish 3 and Dim X 4. Those are the numbers ms120x uses. The tab numbers stay those of the
// full cleat, with gaps but still rising.
constexpr AccPanelField kMS120x[] = {
    cleatField(0, false),
    cleatField(2, false),
    choice("Reference:", K::Text, cbo(203), lbl(203), "Select the cleat reference", L::Items, kMS120xRefs,
           1150, 7, 8, at(5360, 382), at(4530, 420)),
    cleatField(6, false),
    cleatField(7, false),
};
// A lone length on the picture, without rules.
constexpr AccPanelField kEavesStrut[] = {
    entry("Length:", K::Number, txt(300), vlbl(300), "Enter the length in mm", "###0", 32, -1, 1,
          at(166, 100), at(122, 101)),
};

// The sequence Order hands out for the angle strut: section size and centres follow the plate
// quantity, while plate mark and type come last. Each of the seven field numbers has to appear
// once, or that field would be missing from the result.
constexpr qint8 kAngleStrutOrder[] = {0, 1, 5, 4, 6, 2, 3};

// ---- picture label layouts at set-up

constexpr double X = LL::kLeave;
// The layouts store a colour as a small integer, so the enum values are converted once here.
constexpr qint8 black = qint8(AccColour::Black);
constexpr qint8 red = qint8(AccColour::Red);

// The label numbers are those apexLabels writes to. That rule sets left 0 and width 45 again for
// label 3, so a change here alone would not last.
constexpr LL kApexLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 74, .top = 1, .width = 100},
    {.label = 3, .autoSize = 1, .alignment = 0, .colour = black, .left = 0, .top = 104, .width = 45},
    // Above the tie, right of the centre line: across the apex, its lines crossed it.
    {.label = 4, .autoSize = 1, .colour = black, .left = 178, .top = 126, .topAboveOwnHeight = true},
};
// Wide, because torvaneSleeveLabels may list many sections in this one caption.
constexpr LL kTorvaneSleeveLayout[] = {
    {.label = 0, .autoSize = 1, .alignment = 0, .colour = black, .left = 0, .top = 238, .width = 530}};
// selvacSleeveLabels wraps its caption at this narrow width.
constexpr LL kSelvacSleeveLayout[] = {
    {.label = 0, .autoSize = 1, .alignment = 2, .colour = black, .left = 45, .top = 198, .width = 48}};
// Label 2 shows Dim A and label 3 Dim X, as bottomStrutBracketLabels fills them.
constexpr LL kBottomStrutBracketLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 259, .top = 9, .width = 317},
    {.label = 3, .autoSize = 0, .alignment = 2, .colour = black, .left = 462, .top = 146, .width = 115},
};
// Only label 2 is filled by angleCleatLabels, so only that one is placed.
constexpr LL kAngleCleatLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 180, .top = 6, .width = 319}};
// No colours are given, since cleaderLabels sets the colour of all eight labels whichever angle is
// chosen.
constexpr LL kCleaderLayout[] = {
    {.label = 0, .autoSize = 1, .left = 5, .top = 94},
    {.label = 1, .autoSize = 1, .left = 274, .top = 226},
    {.label = 2, .autoSize = 0, .alignment = 2, .left = 6, .top = 25, .width = 149},
    {.label = 3, .autoSize = 0, .alignment = 2, .left = 201, .top = 95, .width = 100},
    {.label = 4, .autoSize = 0, .alignment = 0, .left = 185, .top = 146, .width = 149, .wordWrap = 0},
    {.label = 5, .autoSize = 1, .alignment = 0, .left = 324, .top = 146, .width = 100, .wordWrap = 0},
    {.label = 6, .autoSize = 0, .alignment = 1, .left = 21, .top = 169, .width = 100},
    {.label = 7, .autoSize = 1, .alignment = 1, .left = 178, .top = 199, .width = 100}, // right of Dim B
};
// endCleatLabels sets the width of 54 again and turns wrapping on, so the value here has to agree
// with it.
constexpr LL kEndCleatLayout[] = {{.label = 0,
                                   .autoSize = 1,
                                   .alignment = 0,
                                   .colour = black,
                                   .left = 237,
                                   .top = 88,
                                   .width = 54,
                                   .wordWrap = 0}};
// Tubular ties' and base plates' labels move with the picture their choice
// loads; until then they sit where the first of those pictures has them, not
// where the type shown before left them.
constexpr LL kTubularTieLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 110, .top = 260, .width = 318}};
// Label 2 shows the bar centres that grapnelTieLabels reads from field 0.
constexpr LL kGrapnelTieLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 165, .top = 138, .width = 242}};
// Label 2 shows Dim A and label 3 Dim L, which restraintLabels makes 50 longer.
constexpr LL kRestraintLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 45, .top = 206, .width = 516},
    {.label = 3, .autoSize = 0, .alignment = 2, .colour = black, .left = 45, .top = 187, .width = 516},
};
// Filled by the same rule as the restraints, so the label numbers must match theirs; only the
// places differ.
constexpr LL kScrewedRodLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 8, .top = 158, .width = 412},
    {.label = 3, .autoSize = 0, .alignment = 2, .colour = black, .left = 8, .top = 130, .width = 412},
};
constexpr LL kStubLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 112, .top = 150, .width = 330}};
// Places the two size labels. flangeFixLabels writes label 1 as well, which has no entry here.
constexpr LL kFlangeFixLayout[] = {
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 221, .top = 138, .width = 319},
    {.label = 3, .autoSize = 0, .alignment = 2, .colour = black, .left = 244, .top = 123, .width = 319},
};
// The caption shows the overall length less 10 mm, worked out by valleyBeamLabels.
constexpr LL kValleyBeamLayout[] = {
    {.label = 0, .autoSize = 0, .alignment = 2, .colour = black, .left = 107, .top = 38, .width = 506}};
// Shares its label rule with the base plates, which is why both use label 0.
constexpr LL kBaseCleatLayout[] = {
    {.label = 0, .autoSize = 0, .alignment = 2, .colour = black, .left = 129, .top = 129, .width = 196}};
// The place of the MPA picture, repeated in loadBasePlate; the two should be changed together.
// loadBasePlate moves the label once a plate is chosen.
constexpr LL kBasePlateLayout[] = {{.label = 0,
                                    .autoSize = 0,
                                    .alignment = 2,
                                    .colour = black,
                                    .left = 30,
                                    .top = 138,
                                    .width = 177,
                                    .emptyCaption = true}};
// kTypes names labels 1 to 4 for the cleats; 0, 5 and 6 are shown or hidden by cleatDistances
// according to fixing and warning. Label 6 has no width here because the rule sets 300 along with
// the text.
constexpr LL kCleatLayout[] = {
    {.label = 0, .autoSize = 0, .alignment = 1, .colour = black, .left = 32, .top = 195, .width = 30},
    {.label = 1, .autoSize = 0, .alignment = 1, .colour = black, .left = 32, .top = 95, .width = 30},
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 373, .top = 94, .width = 30},
    {.label = 3, .autoSize = 0, .alignment = 1, .colour = black, .left = 32, .top = 152, .width = 30},
    {.label = 4, .autoSize = 0, .alignment = 2, .colour = black, .left = 373, .top = 188, .width = 30},
    {.label = 5, .autoSize = 0, .alignment = 2, .colour = black, .left = 249, .top = 188, .width = 30},
    {.label = 6, .autoSize = 1, .alignment = 2, .colour = red, .left = 300, .top = 242}, // under the line
};
// Differs from the cleat layout only in label 5, which stands at 199 instead of 249.
// cleatDistances fills both, so the label numbers must stay alike.
constexpr LL kMS120xLayout[] = {
    {.label = 0, .autoSize = 0, .alignment = 1, .colour = black, .left = 32, .top = 195, .width = 30},
    {.label = 1, .autoSize = 0, .alignment = 1, .colour = black, .left = 32, .top = 95, .width = 30},
    {.label = 2, .autoSize = 0, .alignment = 2, .colour = black, .left = 373, .top = 94, .width = 30},
    {.label = 3, .autoSize = 0, .alignment = 1, .colour = black, .left = 32, .top = 152, .width = 30},
    {.label = 4, .autoSize = 0, .alignment = 2, .colour = black, .left = 373, .top = 188, .width = 30},
    {.label = 5, .autoSize = 0, .alignment = 2, .colour = black, .left = 199, .top = 188, .width = 30},
    {.label = 6, .autoSize = 1, .alignment = 2, .colour = red, .left = 300, .top = 242}, // under the line
};

// A set of label numbers as bits, both ends included: labels(1, 4) sets bits 1 to 4, which is 30,
// and labels(0, 0) is 1. Sixteen bits leave room for labels 0 to 15.
constexpr quint16 labels(int first, int last) {
    quint16 bits = 0;
    for (int i = first; i <= last; ++i)
        bits |= quint16(1u << i);
    return bits;
}

// Types with a row of fields at 382 or further down take high; those whose fields from 200 on all
// stand in the top row take low. A type that gains a lower row has to switch.
constexpr double low = 420;
constexpr double high = 720;

using T = AccessoryType;

// In the order of AccessoryType.
constexpr AccPanelType kTypes[] = {
    {T::SleevesTorvane,
     kSleevesTorvane,
     {},
     labels(0, 0),
     false,
     0,
     0,
     kTorvaneSleeveLayout,
     low,
     "TVSleeve",
     R::sleeves,
     R::torvaneSleeveLabels,
     false},
    {T::SleevesSelvac,
     kSleevesSelvac,
     {},
     labels(0, 0),
     false,
     0,
     0,
     kSelvacSleeveLayout,
     low,
     "CHSleeve",
     R::sleeves,
     R::selvacSleeveLabels,
     false},
    {T::BottomStrutBracket,
     kBottomStrutBracket,
     {},
     labels(0, 3),
     true,
     2,
     140,
     kBottomStrutBracketLayout,
     low,
     "BSBrack",
     R::bottomStrutBracket,
     R::bottomStrutBracketLabels,
     false},
    {T::AngleCleats,
     kAngleCleats,
     {},
     labels(0, 2),
     true,
     2,
     140,
     kAngleCleatLayout,
     low,
     "AngCleat",
     R::angleCleats,
     R::angleCleatLabels,
     true},
    {T::StandardCleaderAngles,
     kStandardCleaderAngles,
     {},
     labels(0, 7),
     false,
     0,
     0,
     kCleaderLayout,
     low,
     "Cleader",
     nullptr,
     R::cleaderLabels,
     true},
    {T::SelvacEndCleats,
     kSelvacEndCleats,
     {},
     labels(0, 0),
     false,
     0,
     0,
     kEndCleatLayout,
     low,
     "SECleat",
     nullptr,
     R::endCleatLabels,
     true},
    {T::RodazavareCleaderAngles,
     kRodazavareCleaderAngles,
     {},
     0,
     false,
     0,
     0,
     {},
     low,
     "SCAngle",
     nullptr,
     nullptr,
     false},
    {T::G140_150, kG140_150, {}, 0, false, 0, 0, {}, high, "G140150", nullptr, nullptr, false},
    {T::EavesBeamCleats,
     kEavesBeamCleats,
     {},
     labels(0, 1),
     true,
     27,
     20,
     {},
     high,
     "EBC_Bolt",
     R::eavesBeamCleats,
     nullptr,
     false},
    {T::TubularTies,
     kTubularTies,
     {},
     labels(0, 2),
     true,
     5,
     5,
     kTubularTieLayout,
     low,
     nullptr,
     R::tubularTies,
     R::tubularTieLabels,
     false},
    {T::GrapnelTies,
     kGrapnelTies,
     {},
     labels(0, 2),
     true,
     55,
     35,
     kGrapnelTieLayout,
     low,
     "GR_Ties",
     R::grapnelTies,
     R::grapnelTieLabels,
     true},
    {T::ClampPlates, kClampPlates, {}, 0, false, 0, 0, {}, low, nullptr, R::clampPlates, nullptr, true},
    {T::Quellons, kQuellons, {}, 0, false, 0, 0, {}, low, "Q_Brack", nullptr, nullptr, true},
    {T::RafterStanchionRestraints,
     kRafterStanchionRestraints,
     {},
     labels(0, 3),
     true,
     252,
     282,
     kRestraintLayout,
     low,
     nullptr,
     R::rafterRestraints,
     R::restraintLabels,
     false},
    {T::ScrewedRodTies,
     kScrewedRodTies,
     {},
     labels(0, 3),
     true,
     5,
     5,
     kScrewedRodLayout,
     low,
     "SRodTies",
     R::screwedRodTies,
     R::restraintLabels,
     true},
    {T::TorvaneSelvacStubs,
     kTorvaneSelvacStubs,
     {},
     labels(0, 2),
     true,
     0,
     0,
     kStubLayout,
     low,
     "Stubs",
     R::stubs,
     R::stubLabels,
     true},
    {T::HeavyDutyZedSpacer, {}, {}, 0, false, 0, 0, {}, low, "HD_Zed_S", nullptr, nullptr, false},
    {T::RidgeSplicePlate, {}, {}, 0, false, 0, 0, {}, low, "RSPlate", nullptr, nullptr, false},
    {T::EavesBeamCleatEBC1, {}, {}, 0, false, 0, 0, {}, low, "EBC1", nullptr, nullptr, false},
    {T::EavesStrutCleatWebFix, {}, {}, 0, false, 0, 0, {}, low, "NB1", nullptr, nullptr, false},
    {T::EavesStrutCleatFlangeFix,
     kEavesStrutCleatFlangeFix,
     {},
     labels(0, 3),
     true,
     380,
     6,
     kFlangeFixLayout,
     low,
     "NB2",
     nullptr,
     R::flangeFixLabels,
     false},
    {T::EavesStrutBracket, {}, {}, 0, false, 0, 0, {}, low, "NB3", nullptr, nullptr, false},
    {T::ApexTies,
     kApexTies,
     {},
     labels(0, 4),
     true,
     245,
     285,
     kApexLayout,
     low,
     nullptr,
     R::apexTies,
     R::apexLabels,
     false},
    {T::AngleStrutSystemTiled,
     kAngleStrutSystemTiled,
     kAngleStrutOrder,
     0,
     false,
     0,
     0,
     {},
     high,
     nullptr,
     R::angleStrut,
     nullptr,
     false},
    {T::ValleyBeam,
     kValleyBeam,
     {},
     labels(0, 0),
     false,
     0,
     0,
     kValleyBeamLayout,
     high,
     "VB_61",
     R::valleyBeam,
     R::valleyBeamLabels,
     false},
    {T::DiagonalTies, kDiagonalTies, {}, 0, false, 0, 0, {}, low, "DT_DA", R::diagonalTies, nullptr, false},
    {T::SelvacBaseCleats,
     kSelvacBaseCleats,
     {},
     labels(0, 0),
     false,
     0,
     0,
     kBaseCleatLayout,
     high,
     "SBC_Cold",
     R::baseCleats,
     R::baseDepthLabels,
     false},
    {T::SelvacBasePlates,
     kSelvacBasePlates,
     {},
     labels(0, 0),
     false,
     0,
     0,
     kBasePlateLayout,
     high,
     nullptr,
     R::basePlates,
     R::baseDepthLabels,
     false},
    {T::SelvacCleats,
     kSelvacCleats,
     {},
     labels(1, 4),
     false,
     0,
     0,
     kCleatLayout,
     high,
     "SQ_DWeld",
     R::cleats,
     R::cleatLabels,
     false},
    {T::PurlinRailCleats,
     kPurlinRailCleats,
     {},
     labels(1, 4),
     false,
     0,
     0,
     kCleatLayout,
     high,
     "CP_DWeld",
     R::cleats,
     R::cleatLabels,
     false},
    {T::MS120x,
     kMS120x,
     {},
     labels(1, 4),
     false,
     0,
     0,
     kMS120xLayout,
     high,
     "MS_SWeld",
     R::ms120x,
     R::ms120xLabels,
     false},
    {T::EavesStrut, kEavesStrut, {}, 0, false, 0, 0, {}, low, "NS", nullptr, nullptr, false},
};
// Every type except None needs its entry. A type added to the enum without one stops the build
// here.
static_assert(std::size(kTypes) == AccessoryTypes::Count);

// None has the value 0 and no entry, so entry 0 must hold type 1, entry 1 type 2 and so on.
constexpr bool typesInOrder() {
    for (std::size_t i = 0; i < std::size(kTypes); ++i)
        if (kTypes[i].type != AccessoryType(i + 1)) return false;
    return true;
}
// Type relies on this: it indexes with the enum value less one and does not compare the entry's
// own type, so a swapped pair would hand out the wrong fields and rules.
static_assert(typesInOrder());

// Variants the change and label rules load beside the set-up pictures.
constexpr const char* kVariantPictures[] = {
    "EBC_Weld", "TT_TSA",   "TT_TSB",   "TT_TS14",   "RS_RSA",    "RS_RSB",    "CP_CA145",
    "CP_CA",    "TRS_TRSP", "TRS_SW",   "TRS_SX",    "TRS_SY",    "TRS_SWF",   "VB_61CC",
    "VB_62",    "VB_62CC",  "DT_DACF",  "DT_DB",     "DT_DBCF",   "DT_TRHD",   "SBC_Hot",
    "SBP_MPA",  "SBP_MPB",  "SBP_MPC",  "CP_DBolt",  "CP_SWeld",  "CP_SBolt",  "SQ_DBolt",
    "SQ_SWeld", "SQ_SBolt", "MS_SBolt", "A_AP_TIES", "B_AP_TIES", "C_AP_TIES",
};

// All values of the first prefix come before those of the second. Prefixes bring their own blank,
// so "SVH " and "145" give "SVH 145".
QStringList prefixed(const QStringList& prefixes, const QStringList& values) {
    QStringList out;
    for (const QString& prefix : prefixes)
        for (const QString& value : values)
            out << prefix + value;
    return out;
}

// Goes through the depths innermost: "MS 145", "MS 175" and so on, then the same depths with X, B
// and BX, and then all of it again for "MD ". Six depths make 2 x 4 x 6 = 48 references, seven
// make 56.
QStringList cleatRefs(const QStringList& depths) {
    QStringList out;
    for (const char* prefix : {"MS ", "MD "})
        for (const char* suffix : {"", "X", "B", "BX"})
            for (const QString& depth : depths)
                out << QString::fromLatin1(prefix) + depth + QString::fromLatin1(suffix);
    return out;
}

// Reads the items as Latin-1, so a character outside that set would come out wrong.
QStringList texts(std::span<const char* const> items) {
    QStringList out;
    out.reserve(qsizetype(items.size()));
    for (const char* item : items)
        out << QString::fromLatin1(item);
    return out;
}

} // namespace

namespace AccDetailsTables {

// The pointer leads into the constant table, so it stays valid and nobody has to free it. None is
// the only value without an entry and gives null.
const AccPanelType* Type(AccessoryType type) {
    if (type == AccessoryType::None) return nullptr;
    return &kTypes[std::size_t(type) - 1];
}

// Null for a name that is not an accessory type, so callers must test the result.
const AccPanelType* Type(const QString& name) {
    const std::optional<AccessoryType> type = AccessoryTypes::FromName(name);
    return type ? Type(*type) : nullptr;
}

const AccPanelField* Field(const QString& name, int n) {
    const AccPanelType* t = Type(name);
    // Covers unknown names, negative numbers and numbers past the end. Types without fields, such
    // as the ridge splice plate, give null for every number. The negative test comes before the
    // conversion, which would turn -1 into a huge index.
    if (!t || n < 0 || std::size_t(n) >= t->fields.size()) return nullptr;
    return &t->fields[std::size_t(n)];
}

QList<int> Order(const AccPanelType& type) {
    QList<int> out;
    // Only the angle strut brings its own order; for the others the fields come as they stand in
    // their table.
    if (!type.order.empty()) {
        for (qint8 n : type.order)
            out << n;
    } else {
        for (int n = 0; n < int(type.fields.size()); ++n)
            out << n;
    }
    return out;
}

QStringList SharedList(AccListId id) {
    // Built at the first call and kept. The short list ends at 265, leaving out 300 and 350, and
    // must agree with isShortDepth in the rules.
    static const QStringList depth = {"145", "175", "205", "235", "265", "300", "350"};
    static const QStringList shortDepth = {"145", "175", "205", "235", "265"};
    static const QStringList selvacDepth = {"70", "145", "175", "205", "220", "250", "270", "300", "350"};
    switch (id) {
    case AccListId::Depth:
        return depth;
    case AccListId::ShortDepth:
        return shortDepth;
    case AccListId::SelvacDepth:
        return selvacDepth;
    case AccListId::Finish:
        // The rules write "Uncoated" into finish fields as a literal, so that text has to stay
        // among these.
        return {QStringLiteral("Uncoated"), QStringLiteral("Primer Paint"), QStringLiteral("Galvanised")};
    case AccListId::Fixing:
        // Both texts are compared literally throughout the cleat rules.
        return {QStringLiteral("Weld On"), QStringLiteral("Bolt On")};
    case AccListId::EavesBeam:
        // Each beam also needs a row in flangeFixLabels.
        return {QStringLiteral("E185"), QStringLiteral("E215"), QStringLiteral("E265")};
    case AccListId::SelvacCleatRefs: {
        // Composed once, from the depths the Selvac cleats offer, so a new depth brings its eight
        // references with it.
        static const QStringList refs = cleatRefs(texts(kSelvacCleatDepths));
        return refs;
    }
    case AccListId::PurlinCleatRefs: {
        // Uses the depths of the purlin cleat's own depth field, 56 references in all.
        static const QStringList refs = cleatRefs(depth);
        return refs;
    }
    case AccListId::BasePlateRefs: {
        // Three plates by nine depths, 27 references, in the form that basePlates builds and takes
        // apart again.
        static const QStringList refs = prefixed({"MPA ", "MPB ", "MPC "}, selvacDepth);
        return refs;
    }
    case AccListId::BaseCleatRefs: {
        // Two prefixes by nine depths, 18 references, matching what baseCleats writes.
        static const QStringList refs = prefixed({"SV ", "SVH "}, selvacDepth);
        return refs;
    }
    case AccListId::TorvaneSleeveDepths:
        // Nothing is kept here for the sleeve lists: AccessorySleeves is asked anew at each call.
        return AccessorySleeves::SleeveDepths(AccessorySleeveList::Torvane);
    case AccListId::TorvaneSleeveRefs:
        return AccessorySleeves::SleeveRefs(AccessorySleeveList::Torvane);
    case AccListId::SelvacSleeveDepths:
        return AccessorySleeves::SleeveDepths(AccessorySleeveList::Selvac);
    case AccListId::SelvacSleeveRefs:
        return AccessorySleeves::SleeveRefs(AccessorySleeveList::Selvac);
    // An Items list belongs to a single field and cannot be found from the id alone, so both of
    // these end in an empty list.
    case AccListId::None:
    case AccListId::Items:
        break;
    }
    return {};
}

QStringList ListItems(const AccPanelField& field) {
    // The one place where the two sources of choices meet. Callers should come through here rather
    // than use SharedList, which knows nothing of a field's own items.
    return field.list == AccListId::Items ? texts(field.items) : SharedList(field.list);
}

QStringList SetUpPictureNames() {
    QStringList out;
    // Types that wait for a choice before showing a picture, such as the tubular ties, have no
    // name here and are skipped.
    for (const AccPanelType& t : kTypes)
        if (t.setUpPicture) out << QString::fromLatin1(t.setUpPicture);
    return out;
}

QStringList VariantPictureNames() {
    // Together with the set-up names these cover the pictures the rules can load. A rule that
    // builds a new name needs that name added to kVariantPictures.
    return texts(kVariantPictures);
}

} // namespace AccDetailsTables
