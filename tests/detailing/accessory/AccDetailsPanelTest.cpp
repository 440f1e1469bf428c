// The details panel's field table, set-up, placing, showing and hiding.
#include "AccDetailsTestSupport.h"
#include "detailing/accessory/AccDetailsTables.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/entry/ScopedFlag.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbVariant.h"
#include "TestSupport.h"

#include <QStringList>

using namespace accdetailstest;

namespace {

// Turns a control address into a short token of prefix and index, so lblArray 204 reads "lbl204".
// These tokens are what the expectations compare and the failure messages print. The two
// picture-side label arrays get prefixes of their own, vlbl and pic, so the same index in another
// array can't be mistaken for them. An empty address leaves the switch and gives "none".
QString name(AccCtl c) {
    switch (c.array) {
    case AccCtlArray::lblArray:
        return QStringLiteral("lbl%1").arg(c.index);
    case AccCtlArray::txtArray:
        return QStringLiteral("txt%1").arg(c.index);
    case AccCtlArray::cboArray:
        return QStringLiteral("cbo%1").arg(c.index);
    case AccCtlArray::chkArray:
        return QStringLiteral("chk%1").arg(c.index);
    case AccCtlArray::vblblArray:
        return QStringLiteral("vlbl%1").arg(c.index);
    case AccCtlArray::vblblAccPic:
        return QStringLiteral("pic%1").arg(c.index);
    case AccCtlArray::None:
        break;
    }
    return QStringLiteral("none");
}

// Walks AllControls() and joins the tokens of those whose visible flag is set. Sorting them makes
// the result independent of the panel's own control order, so it can be compared as one string
// with what sorted() returns. With nothing visible the result is an empty string.
QString visibleControls(const AccDetailsPanel& panel) {
    QStringList out;
    for (const AccCtl& c : AccDetailsPanel::AllControls())
        if (panel.control(c).visible) out << name(c);
    out.sort();
    return out.join(QLatin1Char(' '));
}

// Puts a hand-written list of tokens into the order visibleControls() uses, so the tables may list
// controls field by field. SkipEmptyParts matters for types that show nothing: "" must give an
// empty list, not a list holding one empty token.
QString sorted(const char* names) {
    QStringList list = q(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    list.sort();
    return list.join(QLatin1Char(' '));
}

// ---- field table

TEST(AccDetailsFieldTable, LookupsAnswerNothingForUnknownTypesAndFields) {
    // No set-up is needed here, because the lookups take the type name and field number as
    // arguments.
    AccDetailsPanel p;
    // Holds near misses as well as types without fields. The name must match exactly, so lower
    // case or a trailing space finds nothing. MS 120x and Apex Ties have fields 0 to 4, so 5 is
    // the first number past the end, and -1 tests the other side.
    struct Case {
        const char* type;
        int n;
    } none[] = {{"Heavy Duty Zed Spacer", 0},
                {"MS 120x", 5},
                {"apex ties", 0},
                {"Apex Ties ", 0},
                {"Apex Ties", 5},
                {"Apex Ties", -1},
                {"Ridge Splice Plate", 0},
                {"", 0}};
    for (const Case& c : none) {
        EXPECT_EQ(p.FieldDescription_Dets(q(c.type), c.n), QString()) << c.type << c.n;
        EXPECT_TRUE(p.FieldControl_Dets(q(c.type), c.n).isNull()) << c.type << c.n;
        EXPECT_TRUE(p.FieldLabel_Dets(q(c.type), c.n).isNull()) << c.type << c.n;
        EXPECT_TRUE(p.FieldValue_Dets(q(c.type), c.n).isEmpty()) << c.type << c.n;
    }
    // A check box carries its own caption; a reference field has no control.
    EXPECT_TRUE(p.FieldLabel_Dets(q("Valley Beam"), 2).isNull());
    EXPECT_EQ(p.FieldDescription_Dets(q("Valley Beam"), 2), q("Centre Cleat?"));
    EXPECT_EQ(name(p.FieldControl_Dets(q("Valley Beam"), 2)), q("chk200"));
    EXPECT_EQ(p.FieldDescription_Dets(q("Eaves Beam Cleats"), 4), q("Cleat Reference:"));
    EXPECT_TRUE(p.FieldControl_Dets(q("Eaves Beam Cleats"), 4).isNull());
    // Labels that do not follow the control numbers.
    EXPECT_EQ(name(p.FieldLabel_Dets(q("Angle Strut System (Tiled)"), 2)), q("lbl204"));
    EXPECT_EQ(name(p.FieldLabel_Dets(q("Angle Strut System (Tiled)"), 5)), q("lbl202"));
    // A field number is not an offset into the control array either: field 2 of this type sits in
    // cbo203, not cbo202.
    EXPECT_EQ(name(p.FieldControl_Dets(q("MS 120x"), 2)), q("cbo203"));
    EXPECT_EQ(name(p.FieldLabel_Dets(q("Apex Ties"), 2)), q("lbl202"));
}

// The panel's fields agree with the accessory model's: the same count and a
// kind that fits the slot each field is stored in.
TEST(AccDetailsFieldTable, AgreesWithTheModelsFields) {
    AccDetailsPanel p;
    for (const AccessoryTypeInfo& info : AccessoryTypes::All()) {
        const QString type = QString::fromLatin1(info.name);
        const AccPanelType* t = AccDetailsTables::Type(info.type);
        // Has to be an ASSERT, as the lines below dereference the pointer. The same goes for the
        // model's field inside the loop.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(qint32(t->fields.size()), AccessoryFieldEngine::FieldCount(info.type)) << info.name;
        for (std::size_t n = 0; n < t->fields.size(); ++n) {
            const AccessoryField* model = AccessoryTypes::Field(info.type, int(n));
            ASSERT_NE(model, nullptr);
            // String is the starting assumption, and the kinds not named in the switch keep it.
            // Check boxes need a Boolean slot, and both number kinds share the Integer slot
            // whatever width the panel reads them with.
            AccessoryFieldKind expected = AccessoryFieldKind::String;
            switch (t->fields[n].kind) {
            case AccPanelKind::Check:
                expected = AccessoryFieldKind::Boolean;
                break;
            case AccPanelKind::Number:
            case AccPanelKind::LongNumber:
                expected = AccessoryFieldKind::Integer;
                break;
            default:
                break;
            }
            EXPECT_EQ(model->kind, expected) << info.name << " field " << n;
            // Every field with a control has a label unless it is a check box.
            const AccPanelField& f = t->fields[n];
            // Reference fields have no control and are passed over. For the rest the equality
            // works in both directions: a check box must have no separate label, and another kind
            // must have one.
            if (!f.control.isNull()) {
                EXPECT_EQ(f.label.isNull(), f.kind == AccPanelKind::Check) << info.name << " field " << n;
            }
        }
    }
}

TEST(AccDetailsFieldTable, ValuesByKind) {
    AccDetailsPanel p;
    const QString apex = q("Apex Ties"), diagonal = q("Diagonal Ties");
    // A written zero is shown as a blank box, and the blank box reads back as zero. The value goes
    // in with 32 bits and comes back with 16, because the reading width follows the field's kind
    // and not the value that was written.
    p.setFieldValue_Dets(apex, 0, vb::Variant(qint32(0)));
    EXPECT_EQ(p.control(p.FieldControl_Dets(apex, 0)).text, QString());
    EXPECT_EQ(p.FieldValue_Dets(apex, 0), vb::Variant(qint16(0)));
    // Reading takes the number at the start of the text and ignores what follows, so "145 mm"
    // gives 145, while text without a leading number gives 0. Halves go to the even neighbour:
    // 12.5 becomes 12 but 13.5 becomes 14.
    struct Case {
        const char* shown;
        qint16 value;
    } numbers[] = {{"145 mm", 145}, {"12.5", 12}, {"13.5", 14}, {"mm", 0}, {"", 0}, {"-40", -40}};
    for (const Case& c : numbers) {
        // Sets the text directly on the control state, as if it had been typed, so that the
        // reading side is tested without the formatting done by setFieldValue_Dets.
        p.state(p.FieldControl_Dets(apex, 0)).text = q(c.shown);
        EXPECT_EQ(p.FieldValue_Dets(apex, 0), vb::Variant(c.value)) << c.shown;
    }
    // Long number fields read 32 bits, number fields 16.
    p.setFieldValue_Dets(diagonal, 3, vb::Variant(qint32(2500)));
    EXPECT_EQ(p.control(p.FieldControl_Dets(diagonal, 3)).text, q("2500"));
    EXPECT_EQ(p.FieldValue_Dets(diagonal, 3), vb::Variant(qint32(2500)));
    // 70000 is above 32767, the largest 16-bit value, so this round trip fails if the field is
    // read with the narrower width. The 2500 before it would pass either way.
    p.setFieldValue_Dets(diagonal, 3, vb::Variant(qint32(70000)));
    EXPECT_EQ(p.FieldValue_Dets(diagonal, 3), vb::Variant(qint32(70000)));
    // A reference field is the caption of picture label 1, and only that.
    p.setFieldValue_Dets(apex, 4, vb::Variant(q("AT 0652/15")));
    EXPECT_EQ(p.control({AccCtlArray::vblblAccPic, 1}).text, q("AT 0652/15"));
    EXPECT_EQ(p.FieldValue_Dets(apex, 4), vb::Variant(q("AT 0652/15")));
    // Check and text fields.
    p.setFieldValue_Dets(diagonal, 1, vb::Variant(true));
    EXPECT_EQ(p.FieldValue_Dets(diagonal, 1), vb::Variant(true));
    p.setFieldValue_Dets(diagonal, 0, vb::Variant(q("Single")));
    EXPECT_EQ(p.FieldValue_Dets(diagonal, 0), vb::Variant(q("Single")));
    // The window's reads: a trimmed text, a number of 16 bits or 0.
    p.state(p.FieldControl_Dets(apex, 1)).text = q(" 15 ");
    EXPECT_EQ(p.Buffer_Field_String(apex, 1), q("15"));
    EXPECT_EQ(p.Buffer_Field_Integer(apex, 1), 15);
    // 99999 does not fit in 16 bits. The read must give 0, not the wrapped value -31073 and not
    // the limit 32767.
    p.state(p.FieldControl_Dets(apex, 1)).text = q("99999");
    EXPECT_EQ(p.Buffer_Field_Integer(apex, 1), 0);
}

// ---- set-up and show, type by type

TEST_F(PanelTest, EachTypeShowsItsOwnFieldsAndPictureLabels) {
    // Lists what is visible straight after set-up and show, in any order. Fields that wait for a
    // rule are left out, such as field 5 of Diagonal Ties and field 8 of the two cleat types. An
    // empty string stands for a type that shows no fields or picture labels.
    struct Case {
        const char* type;
        const char* visible;
    } cases[] = {
        {"Sleeves (Torvane)", "cbo200 cbo201 lbl200 lbl201 pic0"},
        {"Sleeves (Selvac)", "cbo200 cbo201 lbl200 lbl201 pic0"},
        {"Bottom Strut Bracket", "cbo200 lbl200 txt200 lbl201 pic0 pic1 pic2 pic3"},
        {"Angle Cleats", "cbo200 lbl200 pic0 pic1 pic2"},
        {"Standard Cleader Angles", "cbo200 lbl200 pic0 pic1 pic2 pic3 pic4 pic5 pic6 pic7"},
        {"Selvac End Cleats", "cbo200 lbl200 pic0"},
        {"Rodazavare Cleader Angles",
         "txt300 txt301 txt302 txt303 txt304 txt305 vlbl300 vlbl301 vlbl302 vlbl303 vlbl304 vlbl305"},
        {"G140/150", "cbo200 cbo201 lbl200 lbl201 txt300 txt301 txt302 vlbl300 vlbl301 vlbl302"},
        {"Eaves Beam Cleats", "cbo200 cbo201 cbo202 lbl200 lbl201 lbl202 txt300 vlbl300 pic0 pic1"},
        {"Tubular Ties", "cbo200 lbl200 txt200 lbl201 pic0 pic1 pic2"},
        {"Grapnel Ties", "txt200 lbl200 pic0 pic1 pic2"},
        {"Clamp Plates", "cbo200 lbl200"},
        {"Quellons", "cbo200 lbl200"},
        {"Rafter/Stanchion Restraints", "cbo200 lbl200 txt200 lbl201 pic0 pic1 pic2 pic3"},
        {"Screwed Rod Ties", "txt200 lbl200 pic0 pic1 pic2 pic3"},
        {"Torvane/Selvac Stubs", "txt200 lbl200 pic0 pic1 pic2"},
        {"Heavy Duty Zed Spacer", ""},
        {"Ridge Splice Plate", ""},
        {"Eaves Beam Cleat - EBC1", ""},
        {"Eaves Strut Cleat Web Fix", ""},
        {"Eaves Strut Cleat Flange Fix", "cbo200 lbl200 pic0 pic1 pic2 pic3"},
        {"Eaves Strut Bracket", ""},
        {"Apex Ties", "txt200 lbl200 txt201 lbl201 cbo200 lbl202 txt300 vlbl300 pic0 pic1 pic2 pic3 pic4"},
        {"Angle Strut System (Tiled)",
         "cbo200 lbl200 txt200 lbl201 txt202 lbl204 cbo202 lbl205 txt201 lbl203 cbo201 lbl202"},
        {"Valley Beam", "cbo200 lbl200 cbo201 lbl201 chk200 txt300 vlbl300 pic0"},
        {"Diagonal Ties", "cbo200 lbl200 chk200 cbo201 lbl201 txt300 vlbl300 txt301 vlbl301"},
        {"Selvac Base Cleats", "cbo200 cbo201 cbo202 cbo203 lbl200 lbl201 lbl202 lbl203 pic0"},
        {"Selvac Base Plates", "cbo200 cbo201 cbo202 lbl200 lbl201 lbl202 pic0"},
        {"Selvac Cleats",
         "cbo200 lbl200 cbo201 lbl201 chk200 cbo202 lbl202 cbo203 lbl203 chk201 cbo204 lbl204 txt300 vlbl300 "
         "pic1 pic2 pic3 pic4"},
        {"Purlin/Rail Cleats",
         "cbo200 lbl200 cbo201 lbl201 chk200 cbo202 lbl202 cbo203 lbl203 chk201 cbo204 lbl204 txt300 vlbl300 "
         "pic1 pic2 pic3 pic4"},
        {"MS 120x", "cbo200 lbl200 chk200 cbo203 lbl203 cbo204 lbl204 txt300 vlbl300 pic1 pic2 pic3 pic4"},
        {"Eaves Strut", "txt300 vlbl300"},
    };
    // Ties the table to the model: a type added to AccessoryTypes fails here until it has a row of
    // its own.
    ASSERT_EQ(std::size(cases), std::size_t(AccessoryTypes::Count));
    // Set up one after another, as a user goes through the type box: nothing
    // of the type before stays visible.
    for (const Case& c : cases) {
        setUp(c.type);
        EXPECT_EQ(visibleControls(panel), sorted(c.visible)) << c.type;
        // This is about the picture control, not its content. Tubular Ties have no picture loaded
        // after set-up, yet the control must still be visible.
        EXPECT_TRUE(panel.picture().visible) << c.type;
    }
}

TEST_F(PanelTest, CaptionsListsAndPlaces) {
    // Positions in the field area are in twips and those on the picture in pixels, which is why
    // 7300 and 208 can stand in the same column. The C/CRS* row spells out its right alignment:
    // six characters of 7 pixels and a gap of 5 before the box at 120 put the label at 73.
    struct Case {
        const char* type;
        int n;
        const char* caption;
        double left, top;           // control
        double labelLeft, labelTop; // label; labelLeft < 0: not checked
        int listCount;              // -1: not a list
        const char* first;
        const char* last;
    } cases[] = {
        {"Bottom Strut Bracket", 0, "Dim 'A' Rail Depth:", 7300, 45, 5955, 90, 5, "145", "265"},
        {"Apex Ties", 2, "Depth:", 8790, 45, 8280, 90, 7, "145", "350"},
        {"Standard Cleader Angles", 0, "Cleader Ref.:", 6900, 45, 5940, 90, 2, "AC 45 mm x 45 mm, 2.0 mm",
         "AR 70 mm x 70 mm, 2.7 mm"},
        {"G140/150", 1, "Y Cleat Ref.:", 4840, 382, 3900, 420, 12, "None", "MTC 270"},
        {"G140/150", 3, "Dim 'X':", 208, 77, 160, 80, -1, "", ""},
        {"Eaves Beam Cleats", 1, "Finish:", 2170, 382, 1680, 420, 3, "Uncoated", "Galvanised"},
        {"Angle Strut System (Tiled)", 0, "System Type:", 6970, 45, 5965, 90, 5, "Rod Diagonal (TRSP)",
         "Angle strut (SWF)"},
        {"Angle Strut System (Tiled)", 2, "Mark:", 2540, 390, 2090, 420, -1, "", ""},
        {"Valley Beam", 1, "End Cleat Reference:", 4180, 382, 2620, 457, 2, "M 3161", "M 3162"},
        {"Diagonal Ties", 2, "Ref.:", 8580, 45, 8195, 90, 5, "DA", "TRHD"},
        {"Diagonal Ties", 3, "Dim X (mm):", 2, 130, 0, 114, -1, "", ""},
        {"Selvac Base Cleats", 3, "Selvac Base Cleat Reference:", 8330, 382, 5730, 457, 18, "SV 70",
         "SVH 350"},
        {"Selvac Base Plates", 2, "Reference:", 3770, 382, 2920, 457, 27, "MPA 70", "MPC 350"},
        {"Selvac Cleats", 3, "Depth:", 3770, 382, 3240, 420, 6, "145", "270"},
        {"Selvac Cleats", 4, "Reference:", 5360, 382, 4530, 420, 48, "MS 145", "MD 270BX"},
        {"Purlin/Rail Cleats", 4, "Reference:", 5360, 382, 4530, 420, 56, "MS 145", "MD 350BX"},
        {"Purlin/Rail Cleats", 8, "C/CRS*", 120, 270, 120 - 5 - 6 * 7, 274, 6, "50", "100"},
        {"MS 120x", 2, "Reference:", 5360, 382, 4530, 420, 4, "MS 120", "MS 120BX"},
        {"Selvac End Cleats", 0, "Selvac End Cleat Reference:", 8480, 45, 5960, 90, 5, "SV 2", "SV 6"},
        {"Quellons", 0, "Quellon Reference:", 7920, 45, 6160, 90, 3, "QL1 (Pair)", "QL1B (Single)"},
        {"Eaves Strut", 0, "Length:", 166, 100, 122, 101, -1, "", ""},
    };
    for (const Case& c : cases) {
        setUp(c.type);
        SCOPED_TRACE(std::string(c.type) + " field " + std::to_string(c.n));
        EXPECT_EQ(label(c.n).text, q(c.caption));
        EXPECT_EQ(field(c.n).left, c.left);
        EXPECT_EQ(field(c.n).top, c.top);
        EXPECT_EQ(label(c.n).left, c.labelLeft);
        EXPECT_EQ(label(c.n).top, c.labelTop);
        if (c.listCount >= 0) {
            // Stops the test on a wrong count, because front() and back() below must not be called
            // on an empty list.
            ASSERT_EQ(field(c.n).items.size(), c.listCount);
            EXPECT_EQ(field(c.n).items.front(), q(c.first));
            EXPECT_EQ(field(c.n).items.back(), q(c.last));
            EXPECT_EQ(field(c.n).text, QString()) << "no entry chosen";
        }
    }
    // The list of 25th and 29th places, and the depths a list never holds.
    setUp("Selvac Cleats");
    // The second series starts exactly halfway through the list: place 24 of 48 entries here, and
    // place 28 of 56 for Purlin/Rail Cleats below.
    EXPECT_EQ(field(4).items.at(24), q("MD 145"));
    // The entries are joined into one text so that contains() finds a depth inside a longer
    // reference, such as the 350 in "MD 350BX". Asking the list itself would match whole entries
    // and miss it.
    for (const char* depth : {"235", "265", "300", "350"})
        EXPECT_FALSE(field(4).items.join(QLatin1Char(',')).contains(q(depth))) << depth;
    setUp("Purlin/Rail Cleats");
    EXPECT_EQ(field(4).items.at(28), q("MD 145"));
    for (const char* depth : {"220", "250", "270"})
        EXPECT_FALSE(field(4).items.join(QLatin1Char(',')).contains(q(depth))) << depth;
    // A second set-up does not double a list.
    setUp("Purlin/Rail Cleats");
    // Fills the list again without going through the whole set-up. The old entries must be dropped
    // first, or the 56 would become 112.
    panel.FieldInit_Dets(current, 4);
    EXPECT_EQ(field(4).items.size(), 56);
}

TEST_F(PanelTest, FormatsHelpTextsAndWidths) {
    setUp("Apex Ties");
    EXPECT_EQ(field(3).width, 34) << "on the picture, in pixels";
    EXPECT_EQ(field(0).width, 500) << "in the field area, in twips";
    EXPECT_EQ(field(1).inputMask, q("#0"));
    EXPECT_EQ(field(1).format, q("0"));
    EXPECT_TRUE(field(1).formatZeroAsBlank);
    EXPECT_EQ(field(0).helpText, q("Enter the dimension 'B' in mm"));

    setUp("Diagonal Ties");
    EXPECT_EQ(field(1).text, q("C/F?")) << "the check box carries its caption";
    EXPECT_EQ(field(1).width, 700);

    // The backing plate mark follows the window's font: "WWWWWW" + 100 twips.
    env.charWidth = 10;
    setUp("Angle Strut System (Tiled)");
    // Six characters of 10 pixels make 60 pixels, at 15 twips to the pixel that is 900, and the
    // margin of 100 brings the width to 1000 twips. The character width has to be changed before
    // the set-up, which is when this is measured.
    EXPECT_EQ(field(2).width, 60 * 15 + 100);
    EXPECT_EQ(field(2).format, QString());
    EXPECT_EQ(field(2).inputMask, q(">&&&&&&"));
    // The same sum with a sample of 13 characters: 130 pixels are 1950 twips, and the margin makes
    // 2050.
    EXPECT_EQ(field(3).width, 13 * 10 * 15 + 100);
    EXPECT_TRUE(label(6).opaque) << "the Hole to Hole label hides the picture under it";

    // The C/CRS* label, beside its list, sizes to its caption as the others do.
    setUp("Selvac Cleats");
    EXPECT_TRUE(label(8).autoSize);
    // The character width is still 10 from above, so six characters give 60. Unlike the box widths
    // before it, this one is in pixels and has no margin.
    EXPECT_EQ(label(8).width, 6 * env.charWidth);
    EXPECT_TRUE(label(7).autoSize);
    EXPECT_EQ(label(7).width, 5 * env.charWidth) << "other labels size to their captions";
}

TEST_F(PanelTest, TabOrderFollowsTheFieldsFromTheBase) {
    setUp("Valley Beam");
    // Reference list, end cleat list, centre-cleat box, overall length.
    EXPECT_LT(field(0).tabIndex, field(1).tabIndex);
    EXPECT_LT(field(1).tabIndex, field(2).tabIndex);
    EXPECT_LT(field(2).tabIndex, label(3).tabIndex);
    EXPECT_LT(label(3).tabIndex, field(3).tabIndex);
    // The first field label serves as the base that the other tab positions are counted from.
    // Set-up must leave its index unchanged, as the next type is checked against the same base.
    const qint16 base = panel.control({AccCtlArray::lblArray, 200}).tabIndex;
    EXPECT_EQ(field(0).tabIndex, base + 1);
    // With the strict order above, this fixes the places in between: the end cleat list is at base
    // + 2, the centre-cleat box at base + 3 and the overall length label at base + 4. That leaves
    // no place in the run for the end cleat label.
    EXPECT_EQ(field(3).tabIndex, base + 5);

    setUp("Angle Strut System (Tiled)");
    EXPECT_EQ(field(5).tabIndex, base + 10);
    EXPECT_EQ(label(5).tabIndex, -1) << "the Section Size label keeps its place";
    EXPECT_EQ(label(4).tabIndex, base + 8);
    // The base is read afresh at every set-up.
    panel.state({AccCtlArray::lblArray, 200}).tabIndex = 40;
    setUp("Angle Strut System (Tiled)");
    EXPECT_EQ(field(5).tabIndex, 50);
    EXPECT_EQ(label(1).tabIndex, 42);
}

TEST(AccDetailsSetUp, SleeveListsComeFromTheCatalogue) {
    // The section catalogue is shared by the whole program and is read while the lists are filled,
    // so it has to be in place before AllFieldsInit_Dets.
    Catalogues::setSections(
        std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
    AccDetailsPanel p;
    p.AllFieldsInit_Dets(q("Sleeves (Torvane)"));
    EXPECT_EQ(p.control({AccCtlArray::cboArray, 200}).items, (QStringList{"175", "265"}));
    EXPECT_EQ(p.control({AccCtlArray::cboArray, 201}).items, (QStringList{"M SL 175 60", "M SL 265 70"}));
    // Both sleeve types use the same two list boxes, so this set-up must replace the Torvane
    // entries and not add to them.
    p.AllFieldsInit_Dets(q("Sleeves (Selvac)"));
    EXPECT_EQ(p.control({AccCtlArray::cboArray, 200}).items, (QStringList{"175", "250"}));
    EXPECT_EQ(p.control({AccCtlArray::cboArray, 201}).items, (QStringList{"CSL 175/65", "CSL 250/60"}));
    // Serves two ends: the next set-up must leave an empty list rather than the entries from
    // before, and no catalogue is left behind for the tests that follow.
    Catalogues::clear();
    p.AllFieldsInit_Dets(q("Sleeves (Selvac)"));
    EXPECT_TRUE(p.control({AccCtlArray::cboArray, 201}).items.isEmpty());
}

TEST_F(PanelTest, SetUpMovesTheFrameLoadsThePictureAndLaysOutLabels) {
    // Taken before the first set-up, since the bottom edge is the fixed point. Set-up moves the
    // top and changes the height by the same amount: between 720 and 420 the frame grows by 300
    // twips.
    const double bottom = panel.frameTop() + panel.frameHeight();
    setUp("Ridge Splice Plate");
    EXPECT_EQ(panel.frameTop(), 420);
    EXPECT_EQ(panel.picture().name, q("RSPlate"));
    EXPECT_EQ(visibleControls(panel), QString());

    setUp("G140/150");
    EXPECT_EQ(panel.frameTop(), 720);
    EXPECT_EQ(panel.frameTop() + panel.frameHeight(), bottom) << "the frame's bottom stays put";
    setUp("Tubular Ties");
    EXPECT_EQ(panel.frameTop(), 420);
    EXPECT_EQ(panel.frameTop() + panel.frameHeight(), bottom);

    // A type without a picture of its own shows none, not the one before.
    setUp("Grapnel Ties");
    EXPECT_EQ(panel.picture().name, q("GR_Ties"));
    setUp("Tubular Ties");
    EXPECT_EQ(panel.picture().name, QString());
    choose(0, "TSB");
    EXPECT_EQ(panel.picture().name, q("TT_TSB"));

    // A name in another letter case is no type: no fields, no picture.
    panel.clearPictureRequests();
    panel.AllFieldsInit_Dets(q("apex ties"));
    EXPECT_EQ(panel.frameTop(), 420);
    EXPECT_TRUE(panel.pictureRequests().isEmpty());
    EXPECT_EQ(panel.picture().name, QString());

    // Apex Ties get their picture from the label update, by the angle.
    setUp("Apex Ties");
    EXPECT_EQ(panel.picture().name, q("C_AP_TIES"));

    setUp("Angle Strut System (Tiled)");
    EXPECT_EQ(panel.frameTop(), 720);
    EXPECT_EQ(panel.picture().name, QString());
}

// Going to another type and back gives the same panel: nothing of the other
// type shows or stays in the type's own fields. (Hidden controls of other
// types keep their captions and lists, as the shared controls always did.)
TEST_F(PanelTest, SettingUpATypeAgainGivesTheSamePanel) {
    // Copies the state of the controls that matter for the type now set up: those visible and
    // those belonging to its fields, even while hidden. Other controls are replaced by a default
    // state, so that they compare equal whatever an earlier type left in them. It must run while
    // its type is the current one, because ctl() and lbl() go by that.
    auto snapshot = [&] {
        panel.setLabel(1, QString()); // the reference the window loads next
        std::vector<AccControlState> states;
        for (const AccCtl& c : AccDetailsPanel::AllControls()) {
            bool own = panel.control(c).visible;
            // Nine numbers reach up to field 8, the highest one used in these tests.
            for (int n = 0; n < 9; ++n)
                own = own || c == ctl(n) || c == lbl(n);
            states.push_back(own ? panel.control(c) : AccControlState{});
        }
        return std::pair{states, panel.picture()};
    };
    // The types in between are chosen to disturb a lot: G140/150 moves the frame, the cleats use
    // many of the shared lists and check boxes, and the cleader angles show eight picture labels.
    for (const char* other : {"G140/150", "Purlin/Rail Cleats", "Standard Cleader Angles"}) {
        for (const char* type : {"Tubular Ties", "Apex Ties", "Selvac Base Plates", "Eaves Strut"}) {
            setUp(type);
            const auto first = snapshot();
            setUp(other);
            setUp(type);
            const auto again = snapshot();
            for (qsizetype i = 0; i < AccDetailsPanel::AllControls().size(); ++i)
                EXPECT_TRUE(first.first[size_t(i)] == again.first[size_t(i)])
                    << type << " after " << other << ": "
                    << name(AccDetailsPanel::AllControls()[i]).toStdString();
            EXPECT_TRUE(first.second == again.second) << type << " after " << other;
        }
    }
}

TEST_F(PanelTest, ReferencePairSitsTwoPixelsAfterItsCaption) {
    for (const char* type : {"Apex Ties", "Bottom Strut Bracket", "Angle Cleats", "Eaves Beam Cleats",
                             "Tubular Ties", "Grapnel Ties", "Rafter/Stanchion Restraints",
                             "Screwed Rod Ties", "Torvane/Selvac Stubs", "Eaves Strut Cleat Flange Fix"}) {
        setUp(type);
        EXPECT_EQ(picLabel(0).text, q("Reference:")) << type;
        // The caption has ten characters of 7 pixels, so it is 70 wide and the reference starts 72
        // pixels after the caption's left edge. For Apex Ties that is 245 + 72 = 317.
        EXPECT_EQ(picLabel(0).width, 10 * 7) << type;
        EXPECT_EQ(picLabel(1).left, picLabel(0).left + picLabel(0).width + 2) << type;
        EXPECT_EQ(picLabel(1).top, picLabel(0).top) << type;
        EXPECT_EQ(picLabel(1).foreColor, AccColour::Red) << type;
    }
    setUp("Apex Ties");
    EXPECT_EQ(picLabel(0).left, 245);
    EXPECT_EQ(picLabel(0).top, 285);
    // This label is placed by its bottom edge, so the sum of top and height is fixed, while the
    // top alone depends on the label's height.
    EXPECT_EQ(picLabel(4).top + picLabel(4).height, 126) << "label 4 ends at 126 pixels";
    EXPECT_EQ(picLabel(4).left, 178);
}

TEST_F(PanelTest, CleatsDimXStartsDisabled) {
    for (const char* type : {"Selvac Cleats", "Purlin/Rail Cleats"}) {
        setUp(type);
        EXPECT_FALSE(field(7).enabled) << type;
        EXPECT_FALSE(label(7).enabled) << type;
    }
    // This type has fewer fields than the other two cleat types, so the same dimension is field 4
    // here and not field 7. Box and label must be disabled together.
    setUp("MS 120x");
    EXPECT_FALSE(field(4).enabled);
    EXPECT_FALSE(label(4).enabled);
}

// ---- placing

TEST_F(PanelTest, PictureIsCentredInItsFrame) {
    setUp("Ridge Splice Plate");
    // 9420 x 3795 twips less the 840 twips the frame's top moved down.
    EXPECT_EQ(panel.frameWidth(), 9420);
    // The width is 628 pixels, which leaves 14 on each side of a 600 pixel picture. For the
    // height, 4635 twips are 309 pixels, and a 300 pixel picture gives a top of 4.5: the half
    // pixel is kept, not rounded.
    EXPECT_FLOAT_EQ(panel.picture().left, float((9420.0 / 15 - 600) / 2));
    EXPECT_FLOAT_EQ(panel.picture().top, float(((3795.0 + 840) / 15 - 300) / 2));
    // A picture larger than its frame overhangs it on both sides alike.
    env.pictureSize = {800, 400};
    // Gives a frame of 400 by 200 pixels around a picture of 800 by 400. Half the difference is
    // -200 and -100, so the position must not be held at zero. Frame and picture size are both set
    // before the load, since the centring uses them.
    panel.setFrameSize(6000, 3000);
    panel.AllFieldsPosn_Dets(current);
    panel.AccessoryPicture_Load(q("RSPlate"), true);
    EXPECT_EQ(panel.picture().left, -200);
    EXPECT_EQ(panel.picture().top, -100);
}

TEST_F(PanelTest, RightAlignedAndBottomAlignedLabels) {
    setUp("Rodazavare Cleader Angles");
    // "Dim B:" ends 5 pixels before its box at 170.
    EXPECT_EQ(label(2).left, 170 - 5 - 6 * 7);
    EXPECT_EQ(label(2).top, 167);
    // Widens the font and runs just the placing step, which must measure the captions again. Label
    // 0 moves to 324 - 5 - 280 = 39, and the six characters of label 2 to 170 - 5 - 240 = -75.
    env.charWidth = 40;
    panel.AllFieldsPosn_Dets(current);
    EXPECT_EQ(label(0).left, 324 - 5 - 7 * 40);
    EXPECT_LT(label(2).left, 0) << "a long caption may start left of the picture";

    // The overall length under its dimension line, its caption ending 5
    // pixels before the box.
    setUp("Apex Ties");
    EXPECT_EQ(field(3).top + field(3).height, 246);
    EXPECT_EQ(field(3).left, 338);
    EXPECT_EQ(label(3).top, 229);
    // The character width is still 40 from above, so a caption of 20 characters is 800 pixels wide
    // and starts at -467.
    EXPECT_EQ(label(3).left, 338 - 5 - 20 * env.charWidth);
}

TEST_F(PanelTest, PlacingPutsEveryFieldBackAndLeavesOthersAlone) {
    setUp("Diagonal Ties");
    // Pushes two controls out of place by hand. Calls with a field number outside the type must
    // leave them there, and placing all fields must then bring both back.
    panel.state(ctl(0)).left = 1;
    panel.state(ctl(4)).top = 1;
    panel.FieldPosn_Dets(current, 6);
    panel.FieldPosn_Dets(current, -1);
    EXPECT_EQ(field(0).left, 1) << "no such field moves nothing";
    panel.AllFieldsPosn_Dets(current);
    EXPECT_EQ(field(0).left, 6400);
    EXPECT_EQ(field(4).top, 290);
    // Fields that only the rules show are placed all the same.
    EXPECT_EQ(field(5).left, 428);
    EXPECT_FALSE(field(5).visible);
}

// ---- hiding

TEST_F(PanelTest, HideStepResetsWithoutRunningRules) {
    setUp("Purlin/Rail Cleats");
    choose(1, "Double");
    choose(0, "Weld On"); // disables and colours nothing yet but the finish
    tick(2);
    tick(5);
    // Makes sure there is something to undo. If field 6 were still enabled, the check after hiding
    // would pass without the hide step doing its work. The red label colour set next is there for
    // the same reason.
    EXPECT_FALSE(field(6).enabled);
    panel.state(lbl(3)).foreColor = AccColour::Red;
    // The set-up and the choices have already raised the counter and filled the request log, so
    // hiding is judged by the difference from here and not by fixed numbers.
    const int marks = dirtyMarks;
    const QStringList pictures = panel.pictureRequests();
    const QString reference = text(4);

    panel.AllFieldsHide_Dets();
    EXPECT_FALSE(field(2).checked);
    EXPECT_FALSE(field(5).checked);
    EXPECT_FALSE(panel.SkipEvents()) << "the guard has its value back";
    EXPECT_EQ(dirtyMarks, marks) << "unticking from code marks nothing changed";
    EXPECT_EQ(panel.pictureRequests(), pictures) << "and runs no rule";
    EXPECT_EQ(text(4), reference);
    EXPECT_EQ(text(1), q("Double")) << "a list keeps its choice";
    EXPECT_TRUE(field(6).enabled);
    EXPECT_EQ(label(3).foreColor, AccColour::WindowText);
    EXPECT_EQ(visibleControls(panel), QString());
    EXPECT_FALSE(panel.picture().visible);

    // A text box keeps its text.
    setUp("Grapnel Ties");
    type(0, "600");
    panel.AllFieldsHide_Dets();
    EXPECT_EQ(text(0), q("600"));

    // Called with the guard already held, it leaves it held.
    {
        // Tells restoring the guard from merely clearing it: the hide step must put back the value
        // it found, true in this block. Once the outer flag goes out of scope the guard is false
        // again.
        ScopedFlag outer(panel.SkipEventsFlag());
        panel.AllFieldsHide_Dets();
        EXPECT_TRUE(panel.SkipEvents());
    }
    EXPECT_FALSE(panel.SkipEvents());
}

TEST_F(PanelTest, ShowStepLeavesRuleShownFieldsHidden) {
    // Pairs a type with a field that stays hidden after the show step until a rule calls for it.
    // Control and label are both checked, since a label left showing alone would have no box
    // beside it.
    for (const auto& [type, n] : {std::pair{"Diagonal Ties", 5}, std::pair{"Angle Strut System (Tiled)", 6},
                                  std::pair{"Selvac Cleats", 8}, std::pair{"Purlin/Rail Cleats", 8}}) {
        setUp(type);
        EXPECT_FALSE(field(n).visible) << type;
        EXPECT_FALSE(label(n).visible) << type;
    }
    // A text that is no type shows the picture and nothing else.
    setUp("");
    EXPECT_EQ(visibleControls(panel), QString());
    EXPECT_TRUE(panel.picture().visible);
}

TEST_F(PanelTest, ChangedIsSignalledOncePerOperation) {
    int signals_ = 0;
    // Connected before the set-up, so that its signals are counted too.
    QObject::connect(&panel, &AccDetailsPanel::changed, [&] { ++signals_; });
    setUp("Apex Ties");
    EXPECT_EQ(signals_, 2) << "set-up and show";
    // Typing sets off a rule that writes another field, whose rule then runs inside the first. The
    // count may rise just from 2 to 3, so the nested change must be covered by the outer
    // operation's single signal.
    type(0, "300"); // the overall length written from the rule runs its own rule nested
    EXPECT_EQ(signals_, 3);
}

} // namespace
