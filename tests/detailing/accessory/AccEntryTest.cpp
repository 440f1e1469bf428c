// The accessory entry core: opening, the buffer and its buttons, the whole-mark
// check and accepting.
#include "../entry/OrderDatabaseCheck.h"
#include "AccEntrySession.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace accentry;
using T = AccessoryType;

namespace {
// The revision time that accepting is expected to stamp. It has to equal the time on the fixture's
// fixed clock, or the revision checks fail.
const QDateTime kNow(QDate(2026, 3, 14), QTime(9, 26, 53));
}

// ---- opening

TEST_F(Session, TheTypeListOffersTwentyNineTypesStartingWithAngleCleats) {
    const QList<AccessoryType>& types = AccEntry::TypeList();
    ASSERT_EQ(types.size(), 29);
    EXPECT_EQ(types.first(), T::AngleCleats);
    EXPECT_EQ(types.last(), T::TubularTies);
    // These exist as types and an accessory can carry them, but the user is not offered them in
    // the list.
    for (T never : {T::ValleyBeam, T::HeavyDutyZedSpacer, T::SelvacCleats})
        EXPECT_FALSE(types.contains(never)) << AccessoryTypes::Name(never).toStdString();
    // A set drops duplicates, so a size of 29 again proves that no type is listed twice.
    EXPECT_EQ(QSet<AccessoryType>(types.begin(), types.end()).size(), 29);
    // Holds for a fresh core, before open() has chosen a type.
    EXPECT_EQ(e().Buffer_AccType(), T::AngleCleats);
}

TEST_F(Session, TheWindowOpensOnTheKeptTabOrTheModesOwn) {
    struct Case {
        bool inHouse;
        const char* key; // the INI line, if any
        qint32 tab;
    };
    // Only 1 and 2 are accepted as kept tabs. A missing key or another number falls back to the
    // mode's own tab: 0 and 3 give 1 normally, while 7 gives 2 in-house.
    const Case cases[] = {{false, nullptr, 1},
                          {false, "Accessories_ChosenTab=0\r\n", 1},
                          {false, "Accessories_ChosenTab=3\r\n", 1},
                          {false, "Accessories_ChosenTab=2\r\n", 2},
                          {true, nullptr, 2},
                          {true, "Accessories_ChosenTab=7\r\n", 2},
                          {true, "Accessories_ChosenTab=1\r\n", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inHouse ? "in-house " : "") + (c.key ? c.key : "no key"));
        makeEntry(c.inHouse, c.key ? QByteArray(c.key) : QByteArray());
        e().OpenOnChosenTab();
        EXPECT_EQ(e().ChosenTab(), c.tab);
        // The tab actually opened is also what the options now report, so an unusable stored
        // number does not linger there.
        EXPECT_EQ(AccessoryOptions::ChosenTab(*options), c.tab);
    }
}

TEST_F(Session, OpeningLoadsTheTypesFirstAccessoryAndListsOnlyItsMarks) {
    add(T::EavesStrut, "S1");
    // Quantity 3 differs from the helper's default of 2, so the check below can tell A1 from A2.
    // S1 was added earlier but belongs to another type.
    add(T::AngleCleats, "A1", 3);
    add(T::AngleCleats, "A2");
    open();
    EXPECT_EQ(e().MarkList(), QStringList({"A1", "A2"}));
    EXPECT_EQ(e().Buffer_Mark(), "A1");
    EXPECT_EQ(e().Buffer_Qty(), 3);
    EXPECT_FALSE(e().Buffer_New());
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_TRUE(e().Enabled(AccEntry::enDelete));

    // A type without accessories opens on a new one; Delete has nothing to delete.
    makeEntry(false);
    open(T::G140_150);
    EXPECT_TRUE(e().MarkList().isEmpty());
    EXPECT_TRUE(e().Buffer_New());
    EXPECT_EQ(e().Buffer_Accessory().AccType(), T::G140_150);
    EXPECT_FALSE(e().Enabled(AccEntry::enDelete));
    // An untouched new buffer offers no further New; the next test shows an edit enabling it.
    EXPECT_FALSE(e().NewEnabled());
}

// ---- the buffer

TEST_F(Session, ALoadedAccessoryIsCleanAndAnEditEnablesAcceptAndNew) {
    add(T::EavesStrut, "S1", 2, {{0, 2000}});
    open(T::EavesStrut);
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_FALSE(e().AcceptEnabled());
    EXPECT_EQ(e().Buffer_Field_Integer(0), 2000);
    // Typed through the panel rather than set on the buffer, so the edit takes the same route as a
    // user's and enables the buttons.
    typeField(0, "2500");
    EXPECT_EQ(e().Buffer_Field_Integer(0), 2500);
    EXPECT_TRUE(e().AcceptEnabled());
    EXPECT_TRUE(e().NewEnabled());

    // On the Selected tab the buttons stay as they are.
    e().tabArray_Click(AccEntry::tabSelected);
    prompts.clear();
    // Read after the tab click, so that only the two setters below could make a difference.
    const bool accept = e().AcceptEnabled(), isNew = e().NewEnabled();
    e().setBuffer_Dirty(true);
    e().setBuffer_New(true);
    EXPECT_EQ(e().AcceptEnabled(), accept);
    EXPECT_EQ(e().NewEnabled(), isNew);
}

TEST_F(Session, AMarkIsTrimmedAndAlwaysRebuildsTheCaption) {
    open();
    QSignalSpy caption(entry.get(), &AccEntry::captionChanged);
    e().setBuffer_Mark("  B7 ");
    EXPECT_EQ(e().Buffer_Mark(), "B7");
    e().setBuffer_Mark("B7");
    // Two signals for two writes, although the second one left the mark at B7.
    EXPECT_EQ(caption.count(), 2);
}

TEST_F(Session, TheCaptionNamesTheMarkOnTheSelectedTabAndTheSectionInHouse) {
    add(T::AngleCleats, "A1");
    // Tab 2 is the Selected tab, where the mark is part of the caption; the click on Details takes
    // it out again.
    open(T::AngleCleats, 2);
    EXPECT_EQ(e().Caption(), "Accessory Entry - Mark [A1]");
    e().tabArray_Click(AccEntry::tabDetails);
    EXPECT_EQ(e().Caption(), "Accessory Entry");
    makeEntry(true);
    e().setOrderSection("G140/150 bars");
    // With no kept tab an in-house core opens on Selected, so the caption carries the mark as well
    // as the section.
    e().OpenOnChosenTab();
    e().setBuffer_Mark("A1");
    EXPECT_EQ(e().Caption(), "Accessory Entry - Section [G140/150 bars], Mark [A1]");
}

TEST_F(Session, ApexAndDiagonalTiesLoadWithTheFieldsTheirValuesLeaveOpen) {
    // T1 has an overall length in field 3, which closes fields 0 and 2. T2 has a value in field 2
    // instead, which opens those two and closes field 3.
    add(T::ApexTies, "T1", 2, {{2, 0}, {3, 900}});
    add(T::ApexTies, "T2", 2, {{2, 145}});
    open(T::ApexTies);
    EXPECT_FALSE(e().FieldEnabled(0));
    EXPECT_FALSE(e().FieldEnabled(2));
    EXPECT_TRUE(e().FieldEnabled(3));
    e().cboMark_Click("T2");
    EXPECT_TRUE(e().FieldEnabled(0));
    EXPECT_TRUE(e().FieldEnabled(2));
    EXPECT_FALSE(e().FieldEnabled(3));

    // D1 has only the overall length in field 5, so X and Y (fields 3 and 4) are closed. D2 has X
    // and Y, and there field 5 is hidden rather than disabled.
    add(T::DiagonalTies, "D1", 2, {{5, 4200}});
    add(T::DiagonalTies, "D2", 2, {{3, 3000}, {4, 4000}});
    makeEntry(false);
    open(T::DiagonalTies);
    EXPECT_FALSE(e().FieldEnabled(3));
    EXPECT_FALSE(e().FieldEnabled(4));
    EXPECT_TRUE(e().FieldVisible(5));
    e().cboMark_Click("D2");
    EXPECT_TRUE(e().FieldEnabled(3));
    EXPECT_TRUE(e().FieldEnabled(4));
    EXPECT_FALSE(e().FieldVisible(5));
}

TEST_F(Session, ANeverRevisedAccessoryShowsABlankDate) {
    add(T::AngleCleats, "A1").setRevised(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    add(T::AngleCleats, "A2");
    open();
    // The day comes first: 2 January 2025.
    EXPECT_EQ(e().Buffer_RevisedText(), "02/01/2025 03:04:05");
    e().cboMark_Click("A2");
    EXPECT_EQ(e().Buffer_RevisedText(), "");
}

// ---- the whole-mark check

class AccEntryChecks : public Session {
protected:
    // A new mark B12 of the type, quantity 2, with the fields typed.
    void enter(AccessoryType type, std::initializer_list<std::pair<int, vb::Variant>> fields) {
        // A fresh core for each call keeps edits of one case out of the next. The type must have
        // no accessory in the project, or open() would load that one instead of starting a new
        // mark.
        makeEntry(false);
        open(type);
        typeMark("B12");
        e().setBuffer_Qty(2);
        for (const auto& [n, v] : fields)
            typeField(n, v);
        // Typing can itself raise prompts and focus requests; they go here so that a test sees
        // only those of ValOK.
        prompts.clear();
        focus.clear();
    }
};

TEST_F(AccEntryChecks, EachTypesRulesListTheirLinesAndFocusTheFirstFailingField) {
    struct Case {
        const char* name;
        AccessoryType type;
        std::initializer_list<std::pair<int, vb::Variant>> fields;
        QStringList lines; // empty: passes
        // Read only for failing cases; passing ones leave the loop before it is compared.
        int focusField = -1;
    };
    // Limits are inclusive: an eaves strut passes at 150 and 4000 and fails at 149 and 4001. One
    // value can break two rules: a bracket X of 246 is over 245 and also over its A of 145, which
    // gives two lines. For the angle strut, the text in field 0 chooses the rules: TRSP checks
    // field 6, SWF checks field 4 and ignores a 0 in field 6, and an unknown system is not
    // checked, so its zeros pass.
    const Case cases[] = {
        {"eaves strut 150", T::EavesStrut, {{0, 150}}, {}},
        {"eaves strut 4000", T::EavesStrut, {{0, 4000}}, {}},
        {"eaves strut 149", T::EavesStrut, {{0, 149}}, {"Length must be between 150 and 4000 mm"}, 0},
        {"eaves strut 4001", T::EavesStrut, {{0, 4001}}, {"Length must be between 150 and 4000 mm"}, 0},
        {"apex angle 90", T::ApexTies, {{0, 300}, {1, 90}, {3, 32767}}, {}},
        {"apex angle 91, length 32768",
         T::ApexTies,
         {{0, 300}, {1, 91}, {3, 32768}},
         {"Angle 'A' must be between 0 and 90 degrees", "Overall length must be between 0 and 32767 mm"},
         1},
        {"bracket X equal to A", T::BottomStrutBracket, {{0, 145}, {1, 145}}, {}},
        {"bracket X 246 over A 145",
         T::BottomStrutBracket,
         {{0, 145}, {1, 246}},
         {"Dim 'X' must be between 20 and 245 mm", "Dim 'X' must be less than Dim 'A'"},
         1},
        {"G140/150 of length 0",
         T::G140_150,
         {{2, 0}, {3, 0}, {4, 0}},
         {"Length of bar must be between 100 and 8100 mm"},
         2},
        {"G140/150 X at the bar's end", T::G140_150, {{2, 3000}, {3, 3000}, {4, 0}}, {}},
        {"G140/150 Y past the bar",
         T::G140_150,
         {{2, 3000}, {3, 100}, {4, 3001}},
         {"Dim 'Y' holes must be placed within the bar"},
         4},
        {"cleader angle C past the bar",
         T::RodazavareCleaderAngles,
         {{0, 500}, {3, 600}},
         {"Dim C holes must be placed within the bar"},
         3},
        {"angle strut of another system",
         T::AngleStrutSystemTiled,
         {{0, "Something else"}, {4, 0}, {6, 0}},
         {}},
        {"angle strut TRSP hole to hole",
         T::AngleStrutSystemTiled,
         {{0, "Rod Diagonal (TRSP)"}, {6, 99}},
         {"Hole to Hole dimension must be between 100 and 7500 mm"},
         6},
        {"angle strut SWF centres",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SWF)"}, {4, 4001}, {6, 0}},
         {"Purlin centres must be between 200 and 4000 mm"},
         4},
        {"diagonal tie X and Y",
         T::DiagonalTies,
         {{3, 149}, {4, 10001}},
         {"Dim X must be between 150 and 10000 mm", "Dim Y must be between 150 and 10000 mm"},
         3},
        {"MS 120x Dim X", T::MS120x, {{4, 451}}, {"Dim X must be between 50 and 450 mm"}, 4},
        {"stubs", T::TorvaneSelvacStubs, {{0, 174}}, {"Dim 'A' must be between 175 and 1000 mm"}, 0},
        {"no rules", T::AngleCleats, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.type, c.fields);
        const bool ok = e().ValOK();
        EXPECT_EQ(ok, c.lines.isEmpty());
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(shown().isEmpty());
            continue;
        }
        // The heading ends in a carriage return and each line starts with one, which leaves an
        // empty line between heading and list.
        QString text = "Mark: B12 - Cannot Proceed | Invalid Entry!\r";
        for (const QString& l : c.lines)
            text += "\r- " + l;
        EXPECT_EQ(shown(), QStringList({text}));
        EXPECT_EQ(prompts.messages().value(0).buttons, vb::vbOKOnly | vb::vbCritical);
        // One request even when two fields fail: the diagonal tie reports X and Y but moves the
        // focus only to field 3.
        ASSERT_EQ(focus.size(), 1);
        EXPECT_EQ(focus.first(), std::make_pair(AccEntry::ctlField, c.focusField));
    }
}

TEST_F(AccEntryChecks, ValleyBeamLengthsAreReadWhole) {
    // The limits of 1000 and 12000 are themselves allowed. The type is missing from the type list,
    // but the core still opens and checks it when it is set directly.
    for (auto [length, ok] : {std::pair{999, false}, {1000, true}, {12000, true}, {12001, false}}) {
        SCOPED_TRACE(length);
        makeEntry(false);
        open(T::ValleyBeam);
        typeMark("V1");
        e().setBuffer_Qty(1);
        typeField(3, length);
        prompts.clear();
        EXPECT_EQ(e().ValOK(), ok);
    }
}

TEST_F(AccEntryChecks, MarkQuantityAndTypeFailuresComeInThatOrderWithTheFocusOnTheMark) {
    enter(T::EavesStrut, {{0, 10}});
    // With a blank mark the message loses its "Mark: ..." prefix. Three rules fail here, and the
    // mark wins the focus because it is checked first; -1 means that no field number goes with the
    // control.
    e().setBuffer_Mark("");
    e().setBuffer_Qty(0);
    EXPECT_FALSE(e().ValOK());
    EXPECT_EQ(shown(),
              QStringList({"Cannot Proceed | Invalid Entry!\r" + line("The mark you've entered is blank") +
                           line("You must enter a quantity greater than zero") +
                           line("Length must be between 150 and 4000 mm")}));
    EXPECT_EQ(focus, (QList<std::pair<AccEntry::Control, int>>{{AccEntry::cboArray_1, -1}}));
}

TEST_F(AccEntryChecks, QuantityLimits) {
    struct Case {
        qint16 qty;
        const char* line; // none: passes
    };
    // The quantity is signed, so a negative one can reach the check; it gets the same line as
    // zero.
    const Case cases[] = {{1, nullptr},
                          {99, nullptr},
                          {0, "You must enter a quantity greater than zero"},
                          {-1, "You must enter a quantity greater than zero"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        enter(T::AngleCleats, {});
        e().setBuffer_Qty(c.qty);
        EXPECT_EQ(e().ValOK(), c.line == nullptr);
        if (c.line) {
            EXPECT_EQ(shown(), QStringList({"Mark: B12 - Cannot Proceed | Invalid Entry!\r" + line(c.line)}));
            EXPECT_EQ(focus.value(0).first, AccEntry::txtArray_6);
        }
    }
}

TEST_F(AccEntryChecks, AQuantityAbove99AloneAsksWhetherToGoOn) {
    for (int answer : {vb::vbYes, vb::vbNo}) {
        enter(T::AngleCleats, {});
        e().setBuffer_Qty(150);
        // Queued after enter(), which clears the prompts. ValOK returns what the user answers: Yes
        // passes, No refuses.
        prompts.answer(answer);
        EXPECT_EQ(e().ValOK(), answer == vb::vbYes);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(shown().value(0), "Mark: B12 - Warning | Entered quantity is greater than 99 - Proceed?");
        EXPECT_EQ(prompts.messages().value(0).buttons, vb::vbYesNo | vb::vbQuestion);
        // The focus goes to the quantity whichever answer was given.
        EXPECT_EQ(focus.value(0).first, AccEntry::txtArray_6);
    }
    // With another failure it is only a line of the list.
    enter(T::EavesStrut, {{0, 1}});
    // 100 is the first quantity over the limit. Since the length of 1 mm fails too, no question is
    // asked: the quantity becomes a line in the list and the result is a refusal.
    e().setBuffer_Qty(100);
    EXPECT_FALSE(e().ValOK());
    EXPECT_EQ(shown(), QStringList({"Mark: B12 - Cannot Proceed | Invalid Entry!\r" +
                                    line("You may wish to enter a quantity less than 99") +
                                    line("Length must be between 150 and 4000 mm")}));
}

TEST_F(AccEntryChecks, NoFocusMovesOnTheSelectedTabNorToAPhasedQuantity) {
    enter(T::EavesStrut, {{0, 1}});
    // The buffer holds an unaccepted edit, so an answer is ready in case the tab click asks about
    // it. The assertion below makes sure that the switch really took place.
    prompts.answer(vb::vbNo);
    e().tabArray_Click(AccEntry::tabSelected);
    ASSERT_EQ(e().ChosenTab(), AccEntry::tabSelected);
    prompts.clear();
    focus.clear();
    e().setBuffer_Qty(0);
    EXPECT_FALSE(e().ValOK());
    EXPECT_TRUE(focus.isEmpty());

    // The project is replaced before enter() builds its core, so the new core works on the phased
    // one. The zero quantity is still refused, but the focus stays put.
    newProject(true);
    enter(T::AngleCleats, {});
    e().setBuffer_Qty(0);
    EXPECT_FALSE(e().ValOK());
    EXPECT_TRUE(focus.isEmpty());
}

TEST_F(AccEntryChecks, MarksClashOnlyWithinTheirType) {
    add(T::AngleCleats, "A1");
    add(T::EavesStrut, "S1", 2, {{0, 1000}});
    // Re-accepting a loaded mark unchanged is no duplicate.
    makeEntry(false);
    open();
    // The buffer was loaded from A1 and is not new, so finding its own mark in the project is no
    // clash.
    EXPECT_TRUE(e().ValOK());
    // A new buffer with the mark of one of the type is.
    e().cmdArray_Click(AccEntry::cmdNew);
    typeMark("A1");
    e().setBuffer_Qty(1);
    prompts.clear();
    EXPECT_FALSE(e().ValOK());
    EXPECT_EQ(shown(), QStringList({"Mark: A1 - Cannot Proceed | Invalid Entry!\r" +
                                    line("The mark you've entered already exists")}));
    // The same mark under another type is not.
    typeMark("S1");
    // The buffer is still an angle cleat, and S1 exists only as an eaves strut.
    prompts.clear();
    EXPECT_TRUE(e().ValOK());
}

TEST_F(AccEntryChecks, ATieCarryingOnlyAnOverallLengthCanBeAcceptedAgain) {
    add(T::DiagonalTies, "D1", 2, {{5, 4200}});
    makeEntry(false);
    open(T::DiagonalTies);
    // Ticking field 1 gives the core something to accept without touching the lengths. X and Y are
    // 0, below their minimum of 150, yet no message comes, because the tie is given by its overall
    // length.
    typeField(1, true);
    e().cmdArray_Click(AccEntry::cmdAccept);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(e().Buffer_Dirty());
    // Read from the project's list rather than the buffer, to prove that the tick was stored.
    EXPECT_TRUE(list().Item(1).BooleanField(1));
    // Its overall length is still checked.
    typeField(5, 40000);
    EXPECT_FALSE(e().ValOK());
}

// ---- accepting

TEST_F(Session, ANewMarkIsAddedWithItsRevisionAsShownAndLoadedAgain) {
    newProject(true);
    makeEntry(false);
    open(T::EavesStrut);
    typeMark("S9");
    e().setBuffer_Qty(3);
    e().setBuffer_RevCode("C");
    typeField(0, 1800);
    // In a phased project the quantity is held per phase as well, so phase 1 takes all 3 and is
    // flagged as changed.
    e().Buffer_PhaseQtys().Item(1).setQty(3);
    e().Buffer_PhaseQtys().Item(1).setQtyDirty(true);
    e().cmdArray_Click(AccEntry::cmdAccept);
    ASSERT_EQ(list().Count(), 1);
    const clsAccessory& a = list().Item(1);
    EXPECT_EQ(a.AccType(), T::EavesStrut);
    EXPECT_EQ(a.mark(), "S9");
    EXPECT_EQ(a.Qty(), 3);
    // A new mark keeps the code as typed; it is not stepped on to D.
    EXPECT_EQ(a.RevCode(), "C");
    EXPECT_EQ(a.revised(), kNow);
    EXPECT_EQ(a.IntegerField(0), 1800);
    // Accepting passes code and time on to the changed phase quantity, and the time also to the
    // project's own phase.
    EXPECT_EQ(a.PhaseQtys().Item(1).RevCode(), "C");
    EXPECT_EQ(a.PhaseQtys().Item(1).revised(), kNow);
    EXPECT_EQ(OpenProject::Phases().Item(1).revised(), kNow);
    EXPECT_FALSE(e().Buffer_New());
    EXPECT_FALSE(e().Buffer_Dirty());
    // After the accept the buffer holds the stored accessory, so a further edit changes it instead
    // of adding another.
    EXPECT_EQ(e().Buffer_Accessory().ID(), a.ID());
    EXPECT_EQ(e().MarkList(), QStringList({"S9"}));
    EXPECT_TRUE(e().Enabled(AccEntry::enDelete));
    EXPECT_TRUE(OpenProject::Dirty());
}

TEST_F(Session, AChangedMarkStepsItsRevisionLettersUnlessTheUserTypedThem) {
    struct Case {
        const char* stored;
        const char* typed; // null: left as shown
        const char* kept;
    };
    // A steps to B, no code starts at A, and Z runs over to AA. A code the user typed is stored as
    // it stands, so D does not become E.
    const Case cases[] = {{"A", nullptr, "B"}, {"", nullptr, "A"}, {"Z", nullptr, "AA"}, {"A", "D", "D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new project for each case, so that Item(1) is that case's accessory.
        newProject(false);
        add(T::AngleCleats, "A1").setRevCode(c.stored);
        makeEntry(false);
        open();
        if (c.typed) e().setBuffer_RevCode(c.typed);
        e().setBuffer_Qty(5);
        // Index 6 is the quantity box. Setting the value and then raising its change event stands
        // for the user typing there.
        e().txtArray_Change(6);
        e().cmdArray_Click(AccEntry::cmdAccept);
        EXPECT_EQ(list().Item(1).RevCode(), c.kept);
        EXPECT_EQ(list().Item(1).Qty(), 5);
        EXPECT_EQ(list().Item(1).revised(), kNow);
        EXPECT_EQ(e().Buffer_RevCode(), c.kept);
    }
}

TEST_F(Session, InHouseMarksKeepTheirRevisionAndTakeTheirNotes) {
    makeEntry(true);
    add(T::G140_150, "G1", 2, {{2, 3000}}).setRevCode("A");
    open(T::G140_150, 1);
    e().setBuffer_Notes_2("left hand");
    e().txtNotes_Change();
    e().cmdArray_Click(AccEntry::cmdAccept);
    EXPECT_EQ(list().Item(1).RevCode(), "A");
    // In-house, an accepted change leaves the revision time at the zero day as well as keeping the
    // code.
    EXPECT_TRUE(vb::isZeroDay(list().Item(1).revised()));
    EXPECT_EQ(list().Item(1).Notes_2(), "left hand");

    // A new mark keeps the notes typed for it.
    e().cmdArray_Click(AccEntry::cmdNew);
    typeMark("G2");
    e().setBuffer_Qty(1);
    // No change event is raised here, unlike for the loaded mark above; the notes of a new mark
    // are stored all the same.
    e().setBuffer_Notes_3("site weld");
    typeField(2, 2000);
    e().cmdArray_Click(AccEntry::cmdAccept);
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().Item(2).Notes_3(), "site weld");
}

TEST_F(Session, ARenamedMarkIsFoundByTheAccessoryItWasLoadedFrom) {
    add(T::AngleCleats, "A1");
    add(T::AngleCleats, "A3");
    open();
    // No accessory is called A2 yet, so a search by the typed mark would find nothing. The core
    // goes by the accessory it loaded, which renames A1 in place and keeps the count at 2.
    typeMark("A2");
    e().cmdArray_Click(AccEntry::cmdAccept);
    EXPECT_EQ(list().Item(1).mark(), "A2");
    EXPECT_EQ(list().Count(), 2);
    EXPECT_EQ(e().MarkList(), QStringList({"A2", "A3"}));
}

TEST_F(Session, AChangedAccessoryNoLongerInTheProjectIsRefusedAndNothingChanges) {
    add(T::AngleCleats, "A1");
    add(T::AngleCleats, "A2");
    open();
    e().setBuffer_Qty(7);
    e().txtArray_Change(6);
    // Taken out behind the core's back while its buffer still holds the edited A1. A2 moves up to
    // become Item(1).
    list().Remove(1);
    // Cleared after the setup, so the final check shows whether the refused accept marked the
    // project as changed.
    OpenProject::setDirty(false);
    e().cmdArray_Click(AccEntry::cmdAccept);
    EXPECT_EQ(shown(), QStringList({"Mark: A1 - Cannot Proceed | Invalid Entry!\r" +
                                    line("The mark you've changed is no longer in the project, so the "
                                         "changes cannot be accepted")}));
    EXPECT_EQ(list().Count(), 1);
    // A2 still has its own 2 and not the 7 from the buffer: the edit was not written to whatever
    // now sits in A1's place.
    EXPECT_EQ(list().Item(1).Qty(), 2);
    // The buffer stays dirty, so the refused edit is not taken as accepted.
    EXPECT_TRUE(e().Buffer_Dirty());
    EXPECT_FALSE(OpenProject::Dirty());
}

// The core reads the current order line: its type and section name, and the
// accessories the order system entered.
class AccEntryOrderLine : public Session {
protected:
    void TearDown() override {
        // The current order is global and would otherwise outlive this test. It is let go before
        // the project is.
        OrderSelection::setCurrent(nullptr);
        Session::TearDown();
    }
};

TEST_F(AccEntryOrderLine, TheLinesAccessoriesAreReadAsTheLinesType) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Orders.db");
    // One order line with id 1, which the field and value rows below refer to. Its section name
    // reappears in the caption.
    QStringList sql{
        "INSERT INTO order_lines (id, order_number, order_line, line_type, sec_ref, section_name) "
        "VALUES (1, 'A1', '1', 3, 'G140/150', 'Gable bars')"};
    const char* const fields[] = {"Mark", "Qty", "Field_Integer_2"};
    const int types[] = {200, 3, 3};
    const int sizes[] = {6, 4, 4};
    // Each field gets a position p, and the value rows below use the same p to say which field
    // they fill.
    for (int p = 0; p < 3; ++p)
        sql << QStringLiteral("INSERT INTO mark_fields VALUES (1, 'Accessory', %1, '%2', %3, %4, %5)")
                   .arg(p)
                   .arg(QLatin1String(fields[p]))
                   .arg(types[p])
                   .arg(sizes[p])
                   .arg(p == 0 ? -1 : 64);
    // The marks bring their own SQL quotes because the statement inserts the values bare; the
    // numbers need none.
    const char* const rows[][3] = {{"'G1'", "2", "3000"}, {"'G2'", "4", "2500"}};
    for (int r = 0; r < 2; ++r)
        for (int p = 0; p < 3; ++p)
            sql << QStringLiteral("INSERT INTO mark_values VALUES (1, 'Accessory', %1, %2, %3)")
                       .arg(r)
                       .arg(p)
                       .arg(QLatin1String(rows[r][p]));
    // Stops the test here if the database could not be built, since the steps after it would have
    // nothing to read.
    ASSERT_NO_FATAL_FAILURE(orderdb::create(path, sql));
    OrderSelection::setCurrent(std::make_unique<OrderSelection>(path));
    QString a, b;
    qint32 c = -1, d = 0;
    // Moves the selection to its first line. This has to happen before InHouse_Get, which reads
    // the line that is current.
    ASSERT_TRUE(OrderSelection::current()->NextLine(a, b, c, d));

    makeEntry(true);
    // Must be gone after the read: two accessories remain, G1 and G2, so the line's accessories
    // replace the list instead of joining it.
    add(AccessoryType::AngleCleats, "OLD");
    e().InHouse_Get();
    ASSERT_EQ(list().Count(), 2);
    EXPECT_EQ(list().Item(1).AccType(), AccessoryType::G140_150);
    EXPECT_EQ(list().Item(1).mark(), "G1");
    EXPECT_EQ(list().Item(1).Field_Integer(2), 3000);
    EXPECT_EQ(list().Item(2).Qty(), 4);
    EXPECT_EQ(e().Buffer_AccType(), AccessoryType::G140_150);
    EXPECT_EQ(e().Caption(), "Accessory Entry - Section [Gable bars]");

    // Handed back and read again, the line keeps its accessories.
    list().Item(2).setQty(7);
    EXPECT_EQ(e().InHouse_Put(), "");
    e().InHouse_Get();
    ASSERT_EQ(list().Count(), 2);
    // The database was filled with 4 for G2, so a 7 after the second read proves that InHouse_Put
    // wrote the change back.
    EXPECT_EQ(list().Item(2).Qty(), 7);
}
