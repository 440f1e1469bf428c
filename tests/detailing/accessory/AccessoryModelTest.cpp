// The accessory types, one accessory and the collection: the type table held
// against the details panel's view of the same fields, defaults written when
// a type is set, sleeves from the section catalogue, keys, lookups by type,
// phases, copies, and the field engine's answers.
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/AccessorySleeves.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QStringList>

using namespace accessorytest;
using T = AccessoryType;

namespace {

// The fields of each type as the details panel lists them, kind and slot
// (B: check, I: number, S: text or reference), field by field; and the slot
// counts B/I/S. Written down apart from the type table, so a slip in either fails.
struct PanelView {
    const char* type;
    const char* slots;
    const char* fields;
};
// The order counts: the test walks this list and the type table side by side, row by row.
const PanelView kPanel[] = {
    {"Sleeves (Torvane)", "0/1/1", "I0 S0"},
    {"Sleeves (Selvac)", "0/1/1", "I0 S0"},
    {"Bottom Strut Bracket", "0/2/1", "I0 I1 S0"},
    {"Angle Cleats", "0/1/1", "I0 S0"},
    {"Standard Cleader Angles", "0/0/1", "S0"},
    {"Selvac End Cleats", "0/0/1", "S0"},
    {"Rodazavare Cleader Angles", "0/6/0", "I0 I1 I2 I3 I4 I5"},
    {"G140/150", "0/3/2", "S0 S1 I0 I1 I2"},
    {"Eaves Beam Cleats", "0/1/4", "S0 S1 S2 I0 S3"},
    {"Tubular Ties", "0/1/2", "S0 I0 S1"},
    {"Grapnel Ties", "0/1/1", "I0 S0"},
    {"Clamp Plates", "0/0/1", "S0"},
    {"Quellons", "0/0/1", "S0"},
    {"Rafter/Stanchion Restraints", "0/1/2", "S0 I0 S1"},
    {"Screwed Rod Ties", "0/1/1", "I0 S0"},
    {"Torvane/Selvac Stubs", "0/1/1", "I0 S0"},
    {"Heavy Duty Zed Spacer", "0/0/0", ""},
    {"Ridge Splice Plate", "0/0/0", ""},
    {"Eaves Beam Cleat - EBC1", "0/0/0", ""},
    {"Eaves Strut Cleat Web Fix", "0/0/0", ""},
    {"Eaves Strut Cleat Flange Fix", "0/0/1", "S0"},
    {"Eaves Strut Bracket", "0/0/0", ""},
    {"Apex Ties", "0/4/1", "I0 I1 I2 I3 S0"},
    {"Angle Strut System (Tiled)", "0/4/3", "S0 I0 S1 S2 I2 I1 I3"},
    {"Valley Beam", "1/1/2", "S0 S1 B0 I0"},
    {"Diagonal Ties", "1/3/2", "S0 B0 S1 I0 I1 I2"},
    {"Selvac Base Cleats", "0/1/3", "S0 I0 S1 S2"},
    {"Selvac Base Plates", "0/1/2", "S0 I0 S1"},
    {"Selvac Cleats", "2/3/4", "S0 S1 B0 I0 S2 B1 S3 I1 I2"},
    {"Purlin/Rail Cleats", "2/3/4", "S0 S1 B0 I0 S2 B1 S3 I1 I2"},
    {"MS 120x", "2/3/4", "S0 B0 S2 S3 I1"},
    {"Eaves Strut", "0/1/0", "I0"},
};

// A field of kind None falls out of the switch and yields "?", which no entry of the panel list
// contains, so such a field in the table shows up as a mismatch.
QString letter(AccessoryFieldKind kind) {
    switch (kind) {
    case AccessoryFieldKind::Boolean:
        return QStringLiteral("B");
    case AccessoryFieldKind::Integer:
        return QStringLiteral("I");
    case AccessoryFieldKind::String:
        return QStringLiteral("S");
    case AccessoryFieldKind::None:
        break;
    }
    return QStringLiteral("?");
}

// The sections are held by Catalogues for the whole process, not by a test, so a test that calls
// this has to clear them again before it ends.
void useSleeveCatalogue() {
    Catalogues::setSections(
        std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
}

// The loop runs to the accessory's own slot count, so comparing the whole list checks the number
// of slots as well as their values.
QStringList integers(const clsAccessory& a) {
    QStringList out;
    for (int i = 0; i < a.FieldCount_Integer(); ++i)
        out << QString::number(a.Field_Integer(i));
    return out;
}
QStringList strings(const clsAccessory& a) {
    QStringList out;
    for (int i = 0; i < a.FieldCount_String(); ++i)
        out << a.Field_String(i);
    return out;
}
QList<bool> booleans(const clsAccessory& a) {
    QList<bool> out;
    for (int i = 0; i < a.FieldCount_Boolean(); ++i)
        out << a.Field_Boolean(i);
    return out;
}

} // namespace

TEST(AccessoryTypes, TheTableHoldsTheSameKindsAndSlotsAsThePanel) {
    // This has to be an ASSERT: the loop below indexes kPanel by row and would run past its end if
    // the type table were longer.
    ASSERT_EQ(AccessoryTypes::All().size(), std::size(kPanel));
    int row = 0;
    for (const AccessoryTypeInfo& t : AccessoryTypes::All()) {
        const PanelView& panel = kPanel[row++];
        SCOPED_TRACE(panel.type);
        EXPECT_EQ(QString::fromLatin1(t.name), QString::fromLatin1(panel.type)); // names and their order
        EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(t.booleans).arg(t.integers).arg(t.strings),
                  QString::fromLatin1(panel.slots));
        QStringList fields;
        // Two fields in one slot would overwrite each other's value, so every kind and slot pair
        // may occur once per type.
        QSet<QString> used;
        for (const AccessoryField& f : t.fields) {
            const QString slot = letter(f.kind) + QString::number(f.slot);
            fields << slot;
            EXPECT_FALSE(used.contains(slot)) << "two fields in " << slot.toStdString();
            used.insert(slot);
            // Each kind is held against the count of its own array. Slots count from 0, so a type
            // with one integer allows I0 and nothing higher.
            const qint16 count = f.kind == AccessoryFieldKind::Boolean   ? t.booleans
                                 : f.kind == AccessoryFieldKind::Integer ? t.integers
                                                                         : t.strings;
            EXPECT_LT(f.slot, count) << "slot beyond the type's count";
        }
        // Fields may be fewer than slots: MS 120x has 2/3/4 slots, nine in all, but lists only
        // five fields.
        EXPECT_EQ(fields.join(QLatin1Char(' ')), QString::fromLatin1(panel.fields));
        // The name has to lead back to the same type, which also fails if two types share a name.
        EXPECT_EQ(AccessoryTypes::FromName(QString::fromLatin1(t.name)), t.type);
    }
}

TEST(AccessoryTypes, NamesAreExact) {
    // A difference in case, a trailing space or an empty text finds no type. The empty text does
    // not stand for None either, although None's own name is empty.
    EXPECT_FALSE(AccessoryTypes::FromName("sleeves (torvane)"));
    EXPECT_FALSE(AccessoryTypes::FromName("Eaves Strut "));
    EXPECT_FALSE(AccessoryTypes::FromName(""));
    EXPECT_TRUE(clsAccessories::Valid_AccType("MS 120x"));
    EXPECT_FALSE(clsAccessories::Valid_AccType("MS 120X"));
    EXPECT_EQ(AccessoryTypes::Name(T::None), "");
}

TEST(AccessoryModel, SettingATypeSizesTheSlotsAndWritesItsDefaults) {
    clsAccessory a;
    EXPECT_EQ(a.FieldCount_Integer(), 0); // no type, no slots
    // The type has 2/3/4 slots, and each of the nine belongs to a field with a default.
    a.setAccType(T::SelvacCleats);
    EXPECT_EQ(booleans(a), (QList<bool>{false, false}));
    EXPECT_EQ(integers(a), (QStringList{"145", "151", "70"}));
    EXPECT_EQ(strings(a), (QStringList{"Bolt On", "Double", "MD 145B", "Uncoated"}));

    // MS 120x keeps the slots no field of its owns.
    a.setField_Boolean(1, true);
    a.setField_Integer(0, 205);
    a.setField_String(0, "Weld On");
    // Both types have 2/3/4 slots, so the arrays keep their size. MS 120x owns S0, B0, S2, S3 and
    // I1, and just these are rewritten: "Weld On" goes back to "Bolt On" and 151 becomes 126. The
    // 205 in I0, the 70 in I2, the true in B1 and the "Double" in S1 stay.
    a.setAccType(T::MS120x);
    EXPECT_EQ(booleans(a), (QList<bool>{false, true}));
    EXPECT_EQ(integers(a), (QStringList{"205", "126", "70"}));
    EXPECT_EQ(strings(a), (QStringList{"Bolt On", "Double", "MS 120B", "Uncoated"}));

    // With 0/1/1 slots the arrays shrink: the Booleans and the extra integers and texts are gone,
    // and the 205 in I0 gives way to the default 145.
    a.setAccType(T::AngleCleats);
    EXPECT_EQ(a.FieldCount_Boolean(), 0);
    EXPECT_EQ(integers(a), QStringList{"145"});
    EXPECT_EQ(strings(a), QStringList{"MTC 145"});

    // The same type again puts its defaults back; a field without a default keeps its value.
    a.setAccType(T::GrapnelTies);
    a.setField_Integer(0, 1500);
    a.setField_String(0, "TM 1500");
    // I0 has a default of 0, which replaces the 1500. S0 has none, so the reference set above
    // survives even though the type was set anew.
    a.setAccType(T::GrapnelTies);
    EXPECT_EQ(integers(a), QStringList{"0"});
    EXPECT_EQ(strings(a), QStringList{"TM 1500"});

    // Changing to a type without fields empties all three arrays, so nothing of the Grapnel Ties
    // can be read through it.
    a.setAccType(T::HeavyDutyZedSpacer);
    EXPECT_EQ(a.FieldCount_Boolean() + a.FieldCount_Integer() + a.FieldCount_String(), 0);
}

TEST(AccessoryModel, SlotsOutsideTheArraysAreAnErrorAndChangeNothing) {
    // A Valley Beam has 1/1/2 slots, so the first slot past the end is 1 for Booleans and integers
    // and 2 for texts. The loop also tries -1, the slot just before the start.
    auto a = make(T::ValleyBeam);
    for (int slot : {-1, 1}) {
        EXPECT_THROW(a->Field_Boolean(slot), vb::Error);
        EXPECT_THROW(a->setField_Boolean(slot, true), vb::Error);
    }
    EXPECT_THROW(a->setField_Integer(1, 5), vb::Error);
    EXPECT_THROW(a->setField_String(2, "x"), vb::Error);
    // The refused write of 5 must not have grown the array: there is still one integer, at its
    // default.
    EXPECT_EQ(integers(*a), QStringList{"0"});
    // Without a type there are no slots, so even slot 0 is out of range.
    clsAccessory none;
    EXPECT_THROW(none.Field_String(0), vb::Error);
}

TEST(AccessoryModel, SleevesTakeTheFirstEnabledSectionWithASleeve) {
    useSleeveCatalogue();
    // The catalogue has to be in place before this line: the sleeve is picked while the type is
    // being set, not when the slot is read.
    auto torvane = make(T::SleevesTorvane);
    EXPECT_EQ(torvane->Field_Integer(0), 175); // the disabled 145 is passed over
    EXPECT_EQ(torvane->Field_String(0), "M SL 175 60");
    auto selvac = make(T::SleevesSelvac);
    EXPECT_EQ(selvac->Field_Integer(0), 175); // the 145 has no sleeve
    EXPECT_EQ(selvac->Field_String(0), "CSL 175/65");

    const auto list = AccessorySleeveList::Torvane;
    // References and depths come in the same order, so equal positions belong together: "M SL 175
    // 60" with 175, "M SL 265 70" with 265. The disabled 145 is in neither list.
    EXPECT_EQ(AccessorySleeves::SleeveRefs(list), (QStringList{"M SL 175 60", "M SL 265 70"}));
    EXPECT_EQ(AccessorySleeves::SleeveDepths(list), (QStringList{"175", "265"}));
    EXPECT_EQ(AccessorySleeves::RefForDepth(list, 265), "M SL 265 70");
    // The two lookups answer a miss differently: a depth without a sleeve gives an empty text,
    // while an unknown reference gives no value at all, which cannot be mistaken for a depth of 0.
    EXPECT_EQ(AccessorySleeves::RefForDepth(list, 145), "");
    EXPECT_EQ(AccessorySleeves::DepthForRef(AccessorySleeveList::Selvac, "CSL 250/60"), 250);
    EXPECT_FALSE(AccessorySleeves::DepthForRef(list, "M SL 145 50"));
    // Field 1 is the sleeve reference. Its width text holds a reference from the loaded catalogue,
    // so this line belongs before the catalogue is cleared.
    EXPECT_EQ(AccessoryFieldEngine::FieldWidth(T::SleevesSelvac, 1), "CSL 175/65[tttt]");

    // No section qualifies: the slots keep what they held.
    Catalogues::clear();
    // This accessory never had a sleeve, so its slots show the bare 0 and empty text.
    auto bare = make(T::SleevesTorvane);
    EXPECT_EQ(bare->Field_Integer(0), 0);
    EXPECT_EQ(bare->Field_String(0), "");
    // Setting the type again with no sections loaded must not wipe the sleeve chosen earlier.
    torvane->setAccType(T::SleevesTorvane);
    EXPECT_EQ(torvane->Field_String(0), "M SL 175 60");
}

TEST(AccessoryModel, TheShippedCatalogueGivesEachSleeveTypeADefault) {
    // This reads the program's own resources, not the test data, so a change to the shipped
    // sections can fail here. Exact depths are left open for that reason, and the checks ask only
    // for a value.
    Catalogues::loadSections(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/"));
    for (AccessoryType type : {T::SleevesTorvane, T::SleevesSelvac}) {
        auto a = make(type);
        EXPECT_GT(a->Field_Integer(0), 0);
        EXPECT_FALSE(a->Field_String(0).isEmpty());
        EXPECT_GT(a->Weight(), 0) << "a sleeve of the catalogue has a weight";
    }
    // Later tests must not find these sections still loaded.
    Catalogues::clear();
}

class AccessoryCollection : public AccessoryProjectTest {
protected:
    // A new accessory gets one quantity row for each phase the project has at that moment, so
    // tests call this before they add the accessories whose rows they check.
    void addPhase(const char* ref) {
        Project().Phases().Add(clsPhases::NewPhase{std::nullopt, QString::fromLatin1(ref)});
    }
};

TEST_F(AccessoryCollection, KeysCountOnAndAClearKeepsTheCounter) {
    EXPECT_EQ(list().Add().ID(), "AC0");
    EXPECT_EQ(list().Add().ID(), "AC1");
    list().Add();
    list().Add();
    list().Add();
    // Five accessories have used AC0 to AC4 by now. Clear empties the list but not the counter, so
    // the next key is AC5 and a key that was once given out does not return.
    list().Clear();
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(list().Add().ID(), "AC5");
    // A key already in the list is refused, and the count below shows that nothing was added on
    // the way.
    EXPECT_THROW(list().Add({.ID = QStringLiteral("AC5")}), CollectionError);
    EXPECT_EQ(list().Count(), 1);
    clsAccessory& a = list().Item(1);
    a.setID("AC99"); // only the first ID sticks
    EXPECT_EQ(a.ID(), "AC5");
}

TEST_F(AccessoryCollection, AnEmptyCollectionAnswersNothing) {
    EXPECT_EQ(list().Count(), 0);
    EXPECT_EQ(list().AccType_Count(T::Quellons), 0);
    // Positions count from 1, which leaves 0 free to mean "not found" in each of these lookups.
    EXPECT_EQ(list().AccType_Item(1, T::Quellons), 0);
    EXPECT_EQ(list().IndexByMark("A1", T::Quellons), 0);
    EXPECT_EQ(list().Weight(), 0);
    EXPECT_EQ(list().WeightByPhase("P1"), 0);
    // The check takes a position or a key. In an empty list 0 and 1 are both outside, and asking
    // is no error.
    EXPECT_FALSE(list().ItemAlreadyExists(0));
    EXPECT_FALSE(list().ItemAlreadyExists(1));
    EXPECT_FALSE(list().ItemAlreadyExists("AC0"));
}

TEST_F(AccessoryCollection, LookupsTakeTheType) {
    // Quellons stand at 1, 3, 5 and 9 and Eaves Struts at 2, 4, 6, 7 and 8. The uneven pattern
    // makes a lookup that mixes up the place within a type and the place in the list give a wrong
    // number.
    const T types[] = {T::Quellons,   T::EavesStrut, T::Quellons,   T::EavesStrut, T::Quellons,
                       T::EavesStrut, T::EavesStrut, T::EavesStrut, T::Quellons};
    int n = 0;
    // The marks run from M1 to M9 along with the positions, while the keys start at AC0, so a key
    // is one behind its position: AC2 is item 3.
    for (T type : types)
        list().Add({.AccType = type, .Mark = QStringLiteral("M%1").arg(++n)});
    list().Add({.AccType = T::EavesStrut, .Mark = QStringLiteral("M1")});
    EXPECT_EQ(list().IndexByMark("M1", T::Quellons), 1);
    EXPECT_EQ(list().IndexByMark("M1", T::EavesStrut), 10); // the same mark under another type
    EXPECT_EQ(list().IndexByMark("m1", T::Quellons), 0);    // marks compare exactly
    // M2 exists, but it is an Eaves Strut. A mark is found only together with its own type.
    EXPECT_EQ(list().IndexByMark("M2", T::Quellons), 0);
    EXPECT_EQ(list().IndexByID("AC2", T::Quellons), 3);
    EXPECT_EQ(list().IndexByID("AC2", T::EavesStrut), 0);
    // The first argument counts within the type and the answer is the place in the whole list: the
    // second of the Quellons is item 3, the fourth item 9. Asking for number 5 of four, or for
    // number 0, gives 0.
    EXPECT_EQ(list().AccType_Item(2, T::Quellons), 3);
    EXPECT_EQ(list().AccType_Item(4, T::Quellons), 9);
    EXPECT_EQ(list().AccType_Item(5, T::Quellons), 0);
    EXPECT_EQ(list().AccType_Item(0, T::Quellons), 0);
    // Five from the loop and the second M1 make six.
    EXPECT_EQ(list().AccType_Count(T::EavesStrut), 6);
    // There are two kinds of miss. An accessory that is found but lacks the slot gives an empty
    // text, as slot 1 does on the next line. A mark and type that match no accessory give no value
    // at all.
    ASSERT_EQ(list().ItemField_String("M3", "Quellons", 0), "QL1 (Pair)");
    EXPECT_EQ(list().ItemField_String("M3", "Quellons", 1), "");
    EXPECT_FALSE(list().ItemField_String("M3", "Eaves Strut", 0));
    EXPECT_FALSE(list().ItemField_String("M3", "quellons", 0));
}

// The price list reads a finish through the project, which asks each family in turn.
TEST_F(AccessoryCollection, TheProjectFindsAnAccessorysFieldForThePriceList) {
    // The Eaves Strut with the same mark comes first and has no text slot, so the lookup must
    // match the type as well and not stop at the first M3.
    list().Add({.AccType = T::EavesStrut, .Mark = QStringLiteral("M3")});
    list().Add({.AccType = T::Quellons, .Mark = QStringLiteral("M3")});
    EXPECT_EQ(Project().ItemField_String("M3", "Quellons", 0), list().ItemField_String("M3", "Quellons", 0));
    EXPECT_EQ(Project().ItemField_String("M3", "Quellons", 0), "QL1 (Pair)");
    // No value, rather than an empty text, tells the caller that the mark was not found.
    EXPECT_FALSE(Project().ItemField_String("M4", "Quellons", 0));
}

TEST_F(AccessoryCollection, AddTakesWhatItIsGiven) {
    clsAccessory& a = list().Add({.AccType = T::Quellons,
                                  .Mark = QStringLiteral("Q1"),
                                  .Qty = QStringLiteral("many"),
                                  .RevCode = QStringLiteral("B"),
                                  .Revised = QStringLiteral("12/03/2024 10:15:30"),
                                  .Notes_3 = QStringLiteral("note")});
    EXPECT_EQ(a.Qty(), 0); // no number
    EXPECT_EQ(a.mark(), "Q1");
    // The date is read day first, so 12/03 is the 12th of March.
    EXPECT_EQ(a.revised(), QDateTime(QDate(2024, 3, 12), QTime(10, 15, 30)));
    EXPECT_EQ(a.Notes_3(), "note");
    // Add sets the type's defaults too, so no later call is needed to fill the slots.
    EXPECT_EQ(a.Field_String(0), "QL1 (Pair)");
    // Spaces around a number given as text do not matter.
    EXPECT_EQ(list().Add({.Qty = QStringLiteral(" 12 ")}).Qty(), 12);
}

TEST_F(AccessoryCollection, WeightsAndPhasesFollowEveryAccessory) {
    Project().setIsPhased(true);
    addPhase("P1");
    addPhase("P2");
    // The quantity of 3 is split over the phases below as 1 and 2, so the total and the sum of the
    // rows agree.
    clsAccessory& a = list().Add({.AccType = T::EavesStrut, .Qty = qint32(3)});
    ASSERT_EQ(a.PhaseQtys().Count(), 2); // a zero row per phase of the project
    a.setField_Integer(0, 1000);
    a.PhaseQtys().Item(1).setQty(1);
    a.PhaseQtys().Item(2).setQty(2);
    // The reference taken above is used again after this Add, so the collection must not move its
    // items when it grows.
    list().Add({.AccType = T::HeavyDutyZedSpacer, .Qty = qint32(2)}).PhaseQtys().Item(2).setQty(2);
    // A strut of length 1000 weighs 2.03 and a spacer 7.64, so the whole is 6.09 + 15.28 = 21.37.
    EXPECT_NEAR(list().Weight(), 3 * 2.03 + 2 * 7.64, 1e-9);
    // Only the rows of P2 count here: two struts and two spacers, 4.06 + 15.28 = 19.34. The one
    // strut in P1 is left out.
    EXPECT_NEAR(list().WeightByPhase("P2"), 2 * 2.03 + 2 * 7.64, 1e-9);
    EXPECT_EQ(a.PhaseQtys().Item(2).ExtCode(), ""); // weighing never stamps an extraction

    // The row of P1 goes with its quantity of 1, so the accessory drops from 3 to 2.
    list().PhaseDelete("P1");
    EXPECT_EQ(a.Qty(), 2); // the remaining phase
    a.setQty(5);
    a.setRevCode("C");
    // The new quantity and revision are set before the renaming, so the checks below show both
    // that the single row took them and that the renaming kept them.
    list().PhaseUpdate("P2", "Q2");
    ASSERT_EQ(a.PhaseQtys().Count(), 1);
    EXPECT_EQ(a.PhaseQtys().Item(1).PhaseRef(), "Q2");
    EXPECT_EQ(a.PhaseQtys().Item(1).Qty(), 5); // its one row takes the quantity and stamps
    EXPECT_EQ(a.PhaseQtys().Item(1).RevCode(), "C");
    list().PhaseAdd("Q3");
    EXPECT_EQ(a.PhaseQtys().Count(), 2);
    list().ClearPhaseQtys();
    EXPECT_EQ(a.PhaseQtys().Count(), 0);
    // Clearing the rows does not touch the accessory's own quantity: it keeps the 5 instead of
    // becoming a sum over no rows.
    EXPECT_EQ(a.Qty(), 5);
}

TEST_F(AccessoryCollection, ACloneSharesNothing) {
    addPhase("P1");
    clsAccessory& a = list().Add({.AccType = T::DiagonalTies, .Mark = QStringLiteral("D1")});
    // The flag, the integer, the note and the phase quantity get values that are easy to
    // recognise, so one that the copy leaves out shows up below.
    a.setField_Boolean(0, true);
    a.setField_Integer(2, 5000);
    a.setNotes_2("n2");
    a.PhaseQtys().Item(1).setQty(4);
    list().Add({.AccType = T::RidgeSplicePlate, .Mark = QStringLiteral("R1")});
    const std::unique_ptr<clsAccessories> copy = list().Clone();
    ASSERT_EQ(copy->Count(), 2);
    const clsAccessory& c = copy->Item(1);
    EXPECT_NE(&c, &a);
    // The copies keep their keys and are not given new ones.
    EXPECT_EQ(c.ID(), "AC0");
    EXPECT_EQ(c.mark(), "D1");
    EXPECT_TRUE(c.Field_Boolean(0));
    EXPECT_EQ(c.Field_Integer(2), 5000);
    EXPECT_EQ(c.Notes_2(), "n2");
    EXPECT_EQ(c.PhaseQtys().Item(1).Qty(), 4);
    EXPECT_EQ(copy->Item(2).FieldCount_String(), 0);
    // The original is changed after the copy was made. If the slots or the phase rows were shared,
    // the 5000 and the 4 below would turn into 1.
    a.setField_Integer(2, 1);
    a.PhaseQtys().Item(1).setQty(1);
    EXPECT_EQ(c.Field_Integer(2), 5000);
    EXPECT_EQ(c.PhaseQtys().Item(1).Qty(), 4);
    // The key counter is copied too, so both collections would hand out the same next key.
    EXPECT_EQ(copy->NextID("AC"), list().NextID("AC"));
}

TEST_F(AccessoryCollection, TheFieldEngineAnswersFromTheTable) {
    // FieldCount counts the fields on the panel, not the slots, which is why MS 120x answers 5
    // although it has as many slots as the Selvac Cleats with their 9.
    EXPECT_EQ(AccessoryFieldEngine::FieldCount(T::HeavyDutyZedSpacer), 0);
    EXPECT_EQ(AccessoryFieldEngine::FieldCount(T::None), 0);
    EXPECT_EQ(AccessoryFieldEngine::FieldCount(T::MS120x), 5);
    EXPECT_EQ(AccessoryFieldEngine::FieldCount(T::SelvacCleats), 9);
    // Angle Cleats have fields 0 and 1. A field index past the last gives 0 or an empty text,
    // unlike a slot past the end, which is an error.
    EXPECT_EQ(AccessoryFieldEngine::FieldType(T::AngleCleats, 2), 0);
    EXPECT_EQ(AccessoryFieldEngine::FieldElement(T::AngleCleats, 2), 0);
    EXPECT_EQ(AccessoryFieldEngine::FieldDescription_Grid(T::AngleCleats, 2), "");
    EXPECT_EQ(AccessoryFieldEngine::FieldWidth(T::AngleCleats, 2), "");
    // Fields are numbered in panel order, here S0 S1 B0 I0. Field 2 is therefore the check, field
    // 3 the number and field 0 a text, each with its own type code.
    EXPECT_EQ(AccessoryFieldEngine::FieldType(T::ValleyBeam, 2), 11);
    EXPECT_EQ(AccessoryFieldEngine::FieldType(T::ValleyBeam, 3), 2);
    EXPECT_EQ(AccessoryFieldEngine::FieldType(T::ValleyBeam, 0), 8);
    // The panel order of this type is S0 I0 S1 S2 I2 I1 I3, so field 5 sits in integer slot 1. A
    // field's number and its slot must not be taken for each other.
    EXPECT_EQ(AccessoryFieldEngine::FieldElement(T::AngleStrutSystemTiled, 5), 1);
    EXPECT_EQ(AccessoryFieldEngine::FieldDescription_Grid(T::AngleStrutSystemTiled, 6), "Hole to Hole");
    EXPECT_EQ(AccessoryFieldEngine::FieldWidth(T::StandardCleaderAngles, 0),
              "AC 45 mm x 45 mm, 2.0 mm[tttt]");

    using E = AccessoryFieldEngine;
    using Kind = vb::Variant::Kind;
    list().Add({.AccType = T::ValleyBeam});
    E::setFieldValue(list(), T::ValleyBeam, 2, 1, true);
    E::setFieldValue(list(), T::ValleyBeam, 3, 1, QStringLiteral("6010 mm"));
    // The write above passed the text "6010 mm", but the value comes back as a number with the
    // unit dropped.
    EXPECT_EQ(E::FieldValue(list(), T::ValleyBeam, 2, 1).kind(), Kind::Boolean);
    EXPECT_TRUE(E::FieldValue(list(), T::ValleyBeam, 2, 1).toBool());
    EXPECT_EQ(E::FieldValue(list(), T::ValleyBeam, 3, 1).kind(), Kind::Long);
    EXPECT_EQ(E::FieldValue(list(), T::ValleyBeam, 3, 1).toInt32(), 6010);
    EXPECT_EQ(E::FieldValue(list(), T::ValleyBeam, 0, 1).toString(), "H175/150");
    // The fields of a Valley Beam end at 3, so field 4 gives an empty value and no error.
    EXPECT_TRUE(E::FieldValue(list(), T::ValleyBeam, 4, 1).isEmpty());

    E::setFieldValue(list(), T::ValleyBeam, 3, 1, QStringLiteral("none"));
    EXPECT_EQ(list().Item(1).Field_Integer(0), 0); // no number
    // With one accessory in the list, 0 and 2 are the positions on either side of it. A write to
    // them does nothing and raises no error.
    for (qint32 position : {0, 2}) {
        E::setFieldValue(list(), T::ValleyBeam, 0, position, QStringLiteral("H205/200"));
        EXPECT_EQ(list().Item(1).Field_String(0), "H175/150");
    }
    // A number too large for the slot is an error, and so is a text that is neither true nor
    // false, whereas a text without a number was simply written as 0 above.
    EXPECT_THROW(E::setFieldValue(list(), T::ValleyBeam, 3, 1, qint32(40000)), vb::Error);
    EXPECT_THROW(E::setFieldValue(list(), T::ValleyBeam, 2, 1, QStringLiteral("maybe")), vb::Error);
    EXPECT_TRUE(list().Item(1).Field_Boolean(0)); // left as it was
    // Reading is stricter than writing: position 2 was passed over in silence above, but asking
    // for its value raises an error.
    EXPECT_THROW(E::FieldValue(list(), T::ValleyBeam, 0, 2), CollectionError);
}

TEST_F(AccessoryCollection, TheProjectsPhaseChangesAndWeightsReachTheAccessories) {
    Project().setIsPhased(true);
    addPhase("P1");
    addPhase("P2");
    clsAccessory& strut = list().Add({.AccType = T::EavesStrut, .Qty = qint32(3)});
    strut.setField_Integer(0, 2000);
    strut.PhaseQtys().PhaseByRef("P1")->setQty(1);
    strut.PhaseQtys().PhaseByRef("P2")->setQty(2);
    // At length 2000 a strut weighs 4.06, and P2 holds two of them, so 8.12.
    EXPECT_NEAR(Project().WeightByPhase("P2"), 2 * 4.06, 1e-9);

    // P1 renamed, P2 dropped, P3 added: every accessory's rows follow.
    clsPhases next = Project().Phases().Clone();
    // The first phase is renamed in place, not removed and added again. That is how its row can
    // keep its quantity of 1 under the new name.
    next.Item(1).setRef("First");
    next.Remove(2);
    next.Add(clsPhases::NewPhase{std::nullopt, QStringLiteral("P3")});
    // The edited copy is handed over here and must not be used afterwards. This one call has to
    // carry the renaming, the removal and the new phase to the accessories.
    Project().setPhases(std::move(next));
    ASSERT_EQ(strut.PhaseQtys().Count(), 2);
    EXPECT_EQ(strut.PhaseQtys().Item(1).PhaseRef(), "First");
    EXPECT_EQ(strut.PhaseQtys().Item(2).PhaseRef(), "P3");
    EXPECT_EQ(strut.Qty(), 1); // what the remaining rows hold
    // A new accessory starts with a zero row per phase of the project.
    EXPECT_EQ(list().Add().PhaseQtys().Count(), 2);

    // One strut of 4.06 is left. The accessory just added has no type and adds nothing to the
    // weight.
    Project().setIsPhased(false);
    EXPECT_NEAR(Project().Weight(), 4.06, 1e-9);
}
