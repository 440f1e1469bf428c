// Accessories through the File menu's export and import commands: the
// extraction stamps made only once the files are in place (also for an
// accessory of no quantity, and only for the exported phase's rows), and a
// project of every type exported and imported again.
#include "AccessoryTestSupport.h"
#include "AccessoryTransferTestSupport.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <vector>

using namespace accessorytest;
using T = AccessoryType;
using Fields = std::vector<std::pair<int, FieldValue>>;

namespace {

// The dates run extracted, revised, now. An accessory last extracted on 1 January and revised on 1
// February is therefore due for a new stamp, and that stamp can be told from both older dates.
const QDateTime kRevised(QDate(2025, 2, 1), QTime(9, 0, 0));
const QDateTime kExtractedBefore(QDate(2025, 1, 1), QTime(9, 0, 0));
const QDateTime kNow(QDate(2025, 3, 3), QTime(14, 5, 9));

// Runs the export and import commands as a user would, with scripted answers in place of the
// dialogs. The save file, the current project, the clock and the catalogues are shared by the
// whole program, so the fixture sets them all up and takes them all down.
class AccessoryTransferCommand : public ::testing::Test {
protected:
    void SetUp() override {
        const QString data = testsupport::dataPath(QStringLiteral("transfer"));
        Catalogues::setSections(std::make_shared<Sections>(data + "/Sections.XML"));
        Catalogues::setHoleTypes(std::make_shared<HoleTypes>(data + "/HoleTypes.XML"));
        // The settings file and the exported files go into a fresh folder, so no file of an
        // earlier run can satisfy a check.
        folder = testsupport::freshFolder(QStringLiteral("accessorytransfer"));
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setFileDescription(QStringLiteral("Project"));
        // The program keeps a pointer to this member, which is why TearDown sets it back to null
        // before the fixture is destroyed.
        SetSaveFileObject(&store);
        newProject();
        // With the clock fixed, a new stamp can be compared for equality with kNow.
        Clock::setFixed(kNow);
    }
    void TearDown() override {
        SetSaveFileObject(nullptr);
        SetProject(nullptr);
        Clock::clearFixed();
        Catalogues::clear();
    }

    // Adds an accessory to the current project and fills its fields by number. A quantity of 0 is
    // allowed, and the tests use it for accessories that get no record.
    clsAccessory& add(T type, const QString& mark, qint16 qty, const Fields& fields = {}) {
        clsAccessory& a = accessories().Add({.AccType = type, .Mark = mark});
        a.setQty(qty);
        for (const auto& [n, value] : fields)
            setField(a, n, value);
        return a;
    }

    // Runs the export command into path (answering the phase question with phase).
    bool exportTo(const QString& path, const QString& phase = QString()) {
        // Leftovers of an earlier run are cleared first, because the answers are used in order:
        // the path, then the phase. The phase is scripted only if one is given, as an unphased
        // project does not ask for it.
        prompts.clear();
        prompts.answer(path);
        if (!phase.isEmpty()) prompts.answer(phase);
        clsTransfer t;
        t.setInstance(&t);
        return t.SaveFile();
    }

    bool importFrom(const QString& path) {
        // The project is marked as unchanged so that the path is the only answer the import needs.
        store.setDirty(false);
        prompts.clear();
        prompts.answer(path);
        clsTransfer t;
        t.setInstance(&t);
        // The import's report is caught in log instead of being shown. It is emptied before the
        // run, so an import that reports nothing leaves it empty.
        t.OutputTextViewer = [&](const QString&, const QString& text) { log = text; };
        log.clear();
        return t.OpenFile();
    }

    // The accessory records of an HQF file, its AA record left out.
    static QByteArray accessoryRecords(const QString& path) {
        // Records have a fixed length, so skipping the first one is a plain cut. The records that
        // follow still start at multiples of RecordLength.
        return testsupport::readAll(path).mid(transfer::RecordLength);
    }

    QString folder;
    clsSaveFile store;
    ScriptedPrompts prompts;
    QString log;
};

// A template because accessories and their phase rows carry the same four stamps. Afterwards the
// revision is B while the extraction still says A, so an export has something to bring up to date.
template <class Stamped> void revise(Stamped& a) {
    a.setRevCode(QStringLiteral("B"));
    a.setRevised(kRevised);
    a.setExtCode(QStringLiteral("A"));
    a.setExtracted(kExtractedBefore);
}

} // namespace

// Three accessories cover the cases: one that is written, one without a quantity and one already
// exported since its revision. The first export is refused and the second succeeds, so the stamps
// can be compared after each.
TEST_F(AccessoryTransferCommand, StampsAreMadeOnlyOnceTheFilesAreWritten) {
    clsAccessory& written = add(T::EavesStrut, "A1", 2, {{0, 3000}});
    clsAccessory& none = add(T::RidgeSplicePlate, "A2", 0);
    clsAccessory& current = add(T::RidgeSplicePlate, "A3", 1);
    for (clsAccessory* a : {&written, &none, &current})
        revise(*a);
    // Extracted on 2 February, a day after the revision, so this one must keep its stamp although
    // its record is written.
    current.setExtracted(kRevised.addDays(1)); // exported since it was revised
    // An accessory the export cannot write stops it: nothing is written or stamped.
    add(T::TubularTies, "BAD", 1, {{0, "TS9"}});
    const QString path = folder + "/JOB.HQF";
    // One value that does not fit refuses the whole export: no file appears, a single message
    // names the mark and the value, and the good accessories stay unstamped too.
    EXPECT_FALSE(exportTo(path));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "The transfer files have not been written, because these values do "
                                          "not fit their fields:\r\r- Mark: BAD, Tie Type: TS9");
    for (clsAccessory* a : {&written, &none, &current}) {
        EXPECT_EQ(a->ExtCode(), "A");
        EXPECT_NE(a->extracted(), kNow);
    }

    // The bad accessory was added last and the list counts from 1, so the item at Count() is the
    // one to remove.
    accessories().Remove(accessories().Count());
    ASSERT_TRUE(exportTo(path));
    // A2 is absent from the expected records because its quantity is 0.
    EXPECT_TRUE(
        sameRecords(accessoryRecords(path), accessoryRecord("AN", "NS", "A1", "00002", "03000") +
                                                accessoryRecord("AN", "RSP", "A3", "00001", "00000")));
    // Stamped once written, also without a quantity; the one exported since its revision is left.
    for (clsAccessory* a : {&written, &none}) {
        EXPECT_EQ(a->ExtCode(), "B");
        EXPECT_EQ(a->extracted(), kNow);
    }
    EXPECT_EQ(current.ExtCode(), "A");
    EXPECT_EQ(current.extracted(), kRevised.addDays(1));
}

TEST_F(AccessoryTransferCommand, APhasedExportWritesAndStampsOnlyThatPhase) {
    clsProject& p = Project();
    // The phases are set up before the accessories are added, and each accessory then has a
    // quantity row for each phase, in the same order.
    p.setIsPhased(true);
    p.Phases().Add(clsPhases::NewPhase{.Ref = QStringLiteral("P1")});
    p.Phases().Add(clsPhases::NewPhase{.Ref = QStringLiteral("P2")});
    // The accessories' own quantities stay 0, since in a phased project the quantities come from
    // the rows filled in below.
    clsAccessory& both = add(T::GrapnelTies, "T1", 0, {{0, 900}});
    clsAccessory& first = add(T::RidgeSplicePlate, "R1", 0);
    for (clsAccessory* a : {&both, &first}) {
        revise(*a);
        for (clsPhaseQty& row : a->PhaseQtys())
            revise(row);
    }
    // T1 has 5 in P2 and is written; R1 has a quantity in P1 only and so gives no record for P2.
    // Both P2 rows must still be stamped.
    both.PhaseQtys().Item(1).setQty(2);
    both.PhaseQtys().Item(2).setQty(5);
    first.PhaseQtys().Item(1).setQty(4);

    const QString path = folder + "/PHASE.HQF";
    ASSERT_TRUE(exportTo(path, "P2"));
    QByteArray expected = accessoryRecord("AN", "TM0900", "T1", "00005", "00900");
    // The expected record is built without a phase, so the phase reference is put into its two
    // places at offset 62. Two bytes replace two, which keeps the record's length.
    expected.replace(62, 2, "P2");
    EXPECT_TRUE(sameRecords(accessoryRecords(path), expected));
    for (clsAccessory* a : {&both, &first}) {
        EXPECT_EQ(a->PhaseQtys().Item(2).ExtCode(), "B") << a->mark().toStdString();
        EXPECT_EQ(a->PhaseQtys().Item(2).extracted(), kNow);
        EXPECT_EQ(a->PhaseQtys().Item(1).ExtCode(), "A");
        EXPECT_EQ(a->PhaseQtys().Item(1).extracted(), kExtractedBefore);
        EXPECT_EQ(a->ExtCode(), "A"); // the accessory's own stamps are the unphased ones
    }
}

namespace {

// One accessory to send through a file and back. The expected result is fields with back laid over
// it, so back names only what changes.
struct Trip {
    T type;
    Fields fields;
    Fields back = {}; // fields that come back otherwise
};

// One of every type with values other than the defaults where the record
// carries them.
const std::vector<Trip>& everyType() {
    // The order matters: a trip's place gives its mark and quantity, and the pair must stay last
    // because it comes back as two accessories and would shift the places of those after it.
    static const std::vector<Trip> trips = {
        {T::SleevesTorvane, {{0, 175}, {1, "M SL 175 60"}}},
        {T::SleevesSelvac, {{0, 220}, {1, "CSL 220/70"}}},
        {T::BottomStrutBracket, {{0, 175}, {1, 250}, {2, "CSC 175"}}},
        {T::AngleCleats, {{0, 205}, {1, "MTC 205"}}},
        {T::StandardCleaderAngles, {{0, "AC 45 mm x 45 mm, 2.0 mm"}}},
        {T::SelvacEndCleats, {{0, "SV 4"}}},
        {T::RodazavareCleaderAngles, {{0, 3000}, {1, 150}, {2, 900}, {3, 1200}}},
        {T::G140_150, {{0, "MTC 145"}, {1, "EBC1"}, {2, 3000}, {3, 100}, {4, 200}}},
        {T::EavesBeamCleats, {{0, "Weld On"}, {1, "Galvanised"}, {2, "E265"}, {3, 250}, {4, "NC265x250"}}},
        {T::TubularTies, {{0, "TS14"}, {1, 1500}, {2, "TS14 1500"}}},
        {T::GrapnelTies, {{0, 1500}, {1, "TM 1500"}}},
        {T::ClampPlates, {{0, "CA 145"}}},
        {T::Quellons, {{0, "QL1B (Single)"}}},
        {T::RafterStanchionRestraints, {{0, "RNB"}, {1, 600}, {2, "RNB 0600"}}},
        {T::ScrewedRodTies, {{0, 1000}, {1, "TR 1000"}}},
        {T::TorvaneSelvacStubs, {{0, 500}, {1, "SM 0500"}}},
        {T::HeavyDutyZedSpacer, {}},
        {T::RidgeSplicePlate, {}},
        {T::EavesBeamCleatEBC1, {}},
        {T::EavesStrutCleatWebFix, {}},
        {T::EavesStrutCleatFlangeFix, {{0, "E215"}}},
        {T::EavesStrutBracket, {}},
        {T::ApexTies, {{0, 600}, {1, 45}, {2, 175}, {3, 2400}, {4, "AT 2400/45"}}},
        {T::AngleStrutSystemTiled, {{0, "Angle strut (SX)"}, {4, 1200}, {5, 300}}},
        {T::ValleyBeam, {{0, "H175/150"}, {1, "M 3162"}, {2, true}, {3, 6000}}},
        {T::DiagonalTies, {{0, "Single"}, {2, "TRHD"}, {3, 1000}, {4, 2000}}},
        {T::DiagonalTies, {{0, "Double"}, {1, true}, {2, "DACF"}, {3, 1200}, {4, 1500}}},
        {T::DiagonalTies, {{0, "Single"}, {2, "DB"}, {5, 2500}}},
        {T::SelvacBaseCleats, {{0, "Hot Rolled"}, {1, 150}, {3, "SVH 150"}}},
        {T::SelvacBasePlates, {{0, "MPC"}, {1, 175}, {2, "MPC 175"}}},
        // Cleat references come back padded to the part reference's width.
        {T::SelvacCleats,
         {{0, "Bolt On"},
          {1, "Double"},
          {2, true},
          {3, 175},
          {4, "MD 175BX"},
          {5, true},
          {6, "Primer Paint"},
          {7, 184},
          {8, 80}},
         {{4, "MD 175BX   "}}},
        {T::PurlinRailCleats,
         {{0, "Weld On"}, {1, "Single"}, {3, 235}, {4, "MS 235"}, {6, "Galvanised"}, {7, 240}},
         {{4, "MS 235     "}}},
        {T::MS120x,
         {{0, "Bolt On"}, {1, true}, {2, "MS 120BX"}, {3, "Uncoated"}, {4, 126}},
         {{2, "MS 120BX   "}}},
        {T::EavesStrut, {{0, 3000}}},
        // What the records cannot carry as it was.
        {T::StandardCleaderAngles, {{0, "AR 70 mm x 70 mm, 2.7 mm"}}},
        {T::G140_150, {{2, 3000}, {4, 200}}}, // holes at one end come back at that end alone
        {T::G140_150, {{2, 2500}, {3, 300}}},
        {T::AngleStrutSystemTiled,
         {{0, "Angle strut (SW)"}, {1, 4}, {2, "P1"}, {3, "SWBP9"}, {4, 1000}, {5, 175}},
         {{1, 0}, {2, ""}, {3, "SWBP1"}}},
        {T::Quellons, {{0, "QL1 (Pair)"}}},
    };
    return trips;
}

} // namespace

TEST_F(AccessoryTransferCommand, AProjectOfEveryTypeComesBackAsItsRecordsCarryIt) {
    Project().setProjectName(QStringLiteral("DEPOT"));
    qint16 n = 0;
    for (const Trip& trip : everyType()) {
        // The count serves as both mark and quantity, so the third trip is R3 with a quantity of 3
        // and a mix-up of two records shows. After the loop it holds the number of trips.
        ++n;
        add(trip.type, QStringLiteral("R%1").arg(n), n, trip.fields);
    }
    const QString path = folder + "/EVERY.HQF";
    ASSERT_TRUE(exportTo(path));
    ASSERT_TRUE(importFrom(path));
    // The strut with plates writes an extra record for SWBP9 under the mark P1. The import does
    // not take that record back and must say so, naming this one alone.
    EXPECT_EQ(log, "The following accessory details have been ignored: -\r\r"
                   "- Reference: SWBP9, Mark: P1\r\r");
    EXPECT_EQ(Project().ProjectName(), "DEPOT");

    clsAccessories& back = accessories();
    ASSERT_EQ(back.Count(), n + 1); // the pair comes back as two
    for (qint16 i = 1; i <= n; ++i) {
        const Trip& trip = everyType()[size_t(i - 1)];
        const clsAccessory& a = back.Item(i);
        SCOPED_TRACE(AccessoryTypes::Name(trip.type).toStdString() + " " + a.mark().toStdString());
        EXPECT_EQ(a.mark(), QStringLiteral("R%1").arg(i));
        EXPECT_EQ(a.Qty(), i);
        // Mark and quantity are checked for the last trip as well, but its fields cannot be
        // compared one to one.
        if (i == n) break; // the pair, below
        T type = trip.type;
        // The expected accessory starts from the type's defaults, so a field the trip does not set
        // must come back at its default.
        auto expected = make(type, {});
        for (const auto& [f, value] : trip.fields)
            setField(*expected, f, value);
        // The accessory comes back under another type, whose field numbers mean other things, so
        // the expected one is made anew and the trip's own fields are dropped.
        if (type == T::StandardCleaderAngles && expected->StringField(0).startsWith("AR")) {
            // the same record as a structural cleader angle of 4000 mm
            type = T::RodazavareCleaderAngles;
            expected = make(type, {{0, 4000}});
        }
        // Laid over last, so that these values win over the ones that were sent.
        for (const auto& [f, value] : trip.back)
            setField(*expected, f, value);
        // The loop below runs over this type's fields, so a wrong type ends the test here instead
        // of giving a string of misleading field failures.
        ASSERT_EQ(a.AccType(), type);
        // Each number is read as text, integer and boolean on both sides, which saves looking up
        // the field's own kind.
        for (size_t f = 0; f < AccessoryTypes::Info(type).fields.size(); ++f) {
            EXPECT_EQ(a.StringField(int(f)), expected->StringField(int(f))) << "field " << f;
            EXPECT_EQ(a.IntegerField(int(f)), expected->IntegerField(int(f))) << "field " << f;
            EXPECT_EQ(a.BooleanField(int(f)), expected->BooleanField(int(f))) << "field " << f;
        }
    }
    // "QL1 (Pair)" is split into its A and B halves. Both keep the mark and the full quantity: a
    // pair sent with quantity n returns as n of each, not half of n.
    EXPECT_EQ(back.Item(n).StringField(0), "QL1A (Single)");
    EXPECT_EQ(back.Item(n + 1).StringField(0), "QL1B (Single)");
    EXPECT_EQ(back.Item(n + 1).mark(), back.Item(n).mark());
    EXPECT_EQ(back.Item(n + 1).Qty(), n);

    // Exported again, the project writes the same records: nothing read is lost.
    const QByteArray first = accessoryRecords(path);
    ASSERT_TRUE(exportTo(folder + "/AGAIN.HQF"));
    const QByteArray again = accessoryRecords(folder + "/AGAIN.HQF");
    // The plate record is not read back; every other record is written as it was read.
    ASSERT_EQ(again.size(), first.size() - transfer::RecordLength);
    const qsizetype plate = first.indexOf("SWBP9");
    ASSERT_GE(plate, 0);
    // Goes back from the place of the text to the start of its record: a hit 14 bytes into the
    // third record gives 2 x RecordLength. This works because the leading record was cut off
    // whole.
    const qsizetype plateRecord = plate - plate % transfer::RecordLength;
    // The plate's record is taken out of a copy, since remove changes the array it is called on.
    EXPECT_TRUE(sameRecords(again, QByteArray(first).remove(plateRecord, transfer::RecordLength)));
}

// What a transfer round trip cannot carry as it was, each case exported and
// imported on its own: the fields that come back otherwise (and the type,
// where the record reads as another).
TEST_F(AccessoryTransferCommand, WhatARoundTripChangesIsWhatTheRecordsCannotCarry) {
    // Here back is again laid over the fields sent, and typeBack is the type the record is read
    // as, which differs where two types share a record form.
    const struct {
        const char* what;
        T type;
        Fields fields;
        T typeBack;
        Fields back;
    } cases[] = {
        {"Rodazavare Dim A, C and E: the positions close up to A, B and C",
         T::RodazavareCleaderAngles,
         {{0, 3000}, {1, 150}, {3, 900}, {5, 1200}},
         T::RodazavareCleaderAngles,
         {{1, 150}, {2, 900}, {3, 1200}, {4, 0}, {5, 0}}},
        {"Selvac Base Cleats: the finish",
         T::SelvacBaseCleats,
         {{0, "Hot Rolled"}, {1, 150}, {2, "Galvanised"}, {3, "SVH 150"}},
         T::SelvacBaseCleats,
         {{2, "Uncoated"}}},
        {"Standard Cleader AR: a Rodazavare of 4000",
         T::StandardCleaderAngles,
         {{0, "AR 70 mm x 70 mm, 2.7 mm"}},
         T::RodazavareCleaderAngles,
         {{0, 4000}}},
        {"CSL 175/60: CSL 175/65",
         T::SleevesSelvac,
         {{0, 175}, {1, "CSL 175/60"}},
         T::SleevesSelvac,
         {{1, "CSL 175/65"}}},
        {"a single cleat's C/CRS",
         T::SelvacCleats,
         {{0, "Bolt On"}, {1, "Single"}, {3, 145}, {4, "MS 145B"}, {7, 150}, {8, 95}},
         T::SelvacCleats,
         {{4, "MS 145B    "}, {8, 70}}},
        {"a TRSP strut: its plates",
         T::AngleStrutSystemTiled,
         {{0, "Rod Diagonal (TRSP)"}, {1, 4}, {2, "P1"}, {6, 1500}},
         T::AngleStrutSystemTiled,
         {{1, 0}, {2, ""}}},
        {"Purlin/Rail Cleats 175 deep: Selvac Cleats",
         T::PurlinRailCleats,
         {{0, "Weld On"}, {1, "Single"}, {3, 175}, {4, "MS 175"}, {7, 150}},
         T::SelvacCleats,
         {{4, "MS 175     "}}},
        {"Purlin/Rail Cleats 205 deep: Selvac Cleats",
         T::PurlinRailCleats,
         {{0, "Weld On"}, {1, "Single"}, {3, 205}, {4, "MS 205"}, {7, 150}},
         T::SelvacCleats,
         {{4, "MS 205     "}}},
    };
    // Numbers the files, so each case writes to and reads from a path of its own.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The import of the case before leaves its accessories in the project. They are removed
        // from the front until none is left, so that the export holds this case alone.
        while (accessories().Count() > 0)
            accessories().Remove(1);
        add(c.type, QStringLiteral("R1"), 2, c.fields);
        const QString path = folder + QStringLiteral("/TRIP%1.HQF").arg(++n);
        ASSERT_TRUE(exportTo(path));
        ASSERT_TRUE(importFrom(path));
        clsAccessories& back = accessories();
        // An empty list stops the test here, before an item 0 is asked for in a list that counts
        // from 1.
        ASSERT_GE(back.Count(), 1);
        const clsAccessory& a = back.Item(back.Count());
        EXPECT_EQ(a.mark(), "R1");
        // Comparing the names rather than the types makes a failure show which type came back.
        ASSERT_EQ(AccessoryTypes::Name(a.AccType()), AccessoryTypes::Name(c.typeBack));
        std::unique_ptr<clsAccessory> expected = make(c.typeBack, {});
        // Purlin/Rail and Selvac Cleats share their fields; a cleader angle read
        // as another type keeps none of its own.
        if (c.type != T::StandardCleaderAngles)
            for (const auto& [f, value] : c.fields)
                setField(*expected, f, value);
        // In the first case the fields sent are 150, 900 and 1200 at numbers 1, 3 and 5. The
        // overrides move 900 to number 2 and 1200 to number 3 and set 5 to 0, while the length of
        // 3000 at number 0 stays as sent.
        for (const auto& [f, value] : c.back)
            setField(*expected, f, value);
        // All the fields of the type read back are compared, not just the listed ones, so a change
        // that no case names also fails.
        for (size_t f = 0; f < AccessoryTypes::Info(c.typeBack).fields.size(); ++f) {
            EXPECT_EQ(a.StringField(int(f)), expected->StringField(int(f))) << "field " << f;
            EXPECT_EQ(a.IntegerField(int(f)), expected->IntegerField(int(f))) << "field " << f;
            EXPECT_EQ(a.BooleanField(int(f)), expected->BooleanField(int(f))) << "field " << f;
        }
    }
}
