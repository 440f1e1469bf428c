// Accessories in the project file: every type written key for key and read
// back byte for byte, missing keys read as the type's defaults, the old angle
// strut layout, types this program does not know and values it cannot read
// reported while the rest of the project opens, and nothing dropped on save.
#include "../model/ProjectFileText.h"
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/clsPhases.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace accessorytest;
using T = AccessoryType;
using projectfile::saved;
using projectfile::section;

namespace {

// Projects are saved to text and opened from text, and the "Accessories" section is compared with
// what the accessories hold. buildEveryType fills one accessory of each type with values that tell
// the slots apart, and its saved form must equal a stored golden file in both directions. The
// other tests write short sections by hand to reach missing keys, an older layout, unknown types,
// bad values and wrong counts. After opening they look at the collection and at the messages
// caught by the fixture's prompts, and several save again to see that nothing was lost. The
// fixture sets up the catalogue, the clock and the program version that these results rest on.
const QDateTime kRevised(QDate(2024, 3, 12), QTime(10, 15, 30));
// Midnight, beside a kRevised with a time of day: a date at midnight is written without its time,
// so the two cover both forms.
const QDateTime kExtracted(QDate(2024, 3, 14), QTime(0, 0));

void open(const QByteArray& text) {
    projectfile::open(text, [] { newProject(); });
}

// The lines of the section are parted by "|". An empty version leaves the SaveFile section out
// altogether, which is not the same as a version that cannot be read.
QByteArray accessoriesText(const QString& lines, const QString& version = QString()) {
    if (version.isEmpty()) return projectfile::text({{"Accessories", lines}});
    return projectfile::text({{"SaveFile", "Version=" + version}, {"Accessories", lines}});
}

// One accessory of every type, each with values other than its defaults in
// every field, in a phased project.
void buildEveryType() {
    // The golden file holds what is built here, so a change to a value, or to the order of the
    // types, calls for a new golden file.
    clsProject& p = newProject();
    p.setProjectName("Depot");
    p.setIsPhased(true);
    // The phases are there before the first accessory is added; the loop then uses phase
    // quantities 1 and 2 of each accessory without adding them itself.
    p.Phases().Add(clsPhases::NewPhase{std::nullopt, QStringLiteral("P1")});
    p.Phases().Add(clsPhases::NewPhase{std::nullopt, QStringLiteral("P2")});
    qint32 n = 0;
    for (const AccessoryTypeInfo& t : AccessoryTypes::All()) {
        ++n;
        clsAccessory& a = accessories().Add({.AccType = t.type, .Mark = QStringLiteral("A%1").arg(n)});
        a.setQty(qint16(n));
        // The two phases add up to the whole: n - 1 in the first and 1 in the second make n.
        a.PhaseQtys().Item(1).setQty(qint16(n - 1));
        a.PhaseQtys().Item(2).setQty(1);
        // Every third accessory carries revision and extraction data. The others keep the zero
        // dates, so the file has both.
        if (n % 3 == 0) {
            a.setRevCode("B");
            a.setRevised(kRevised);
            a.setExtCode("A");
            a.setExtracted(kExtracted);
            a.PhaseQtys().Item(2).setRevCode("B");
            a.PhaseQtys().Item(2).setRevised(kRevised);
        }
        // True and false alternate from slot to slot and from one accessory to the next: slot 0 is
        // false in the first and true in the second.
        for (int i = 0; i < a.FieldCount_Boolean(); ++i)
            a.setField_Boolean(i, (i + n) % 2 == 0);
        // Number and sign tell the slots apart: the second accessory gets 200, -21, 202. Two slots
        // swapped on the way would show.
        for (int i = 0; i < a.FieldCount_Integer(); ++i)
            a.setField_Integer(i, i % 2 ? -(n * 10 + i) : n * 100 + i);
        // The accented letter makes the encoding of the file part of the comparison.
        for (int i = 0; i < a.FieldCount_String(); ++i)
            a.setField_String(i, QStringLiteral("S%1 %2 é").arg(n).arg(i));
        // Set so that the reading test can see it come back empty.
        a.setNotes_2("not stored");
    }
}

QByteArray golden() {
    return testsupport::readAll(testsupport::dataPath("accessory/AccessoryProject.HQN"));
}

} // namespace

class AccessoryProjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Defaults of some types come from this catalogue, such as the 175 and "M SL 175 60" of a
        // sleeve, so it must be in place before an accessory is added.
        Catalogues::setSections(
            std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
        // Whatever asks Clock for the time gets the same answer on each run.
        Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        // A file that names no writer counts as written by the running program.
        clsCommon::setProgramVersion(1, 0, 181);
    }
    // The clock, the catalogues and the project are shared by the whole program, so they are
    // cleared for the tests that come after.
    void TearDown() override {
        Clock::clearFixed();
        Catalogues::clear();
        SetProject(nullptr);
    }
    // Catches the messages the program would show, so a test can read them. Each test has its own
    // and starts with none.
    ScriptedPrompts prompts;
};

TEST_F(AccessoryProjectFile, EveryTypeMatchesTheGoldenFile) {
    buildEveryType();
    // Compares bytes, so the order of the keys, the line ends and the encoding count as well as
    // the values.
    EXPECT_EQ(saved(), golden());
}

TEST_F(AccessoryProjectFile, TheGoldenFileOpensAndSavesBackByteForByte) {
    open(golden());
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_EQ(accessories().Count(), AccessoryTypes::Count);
    // Item counts from 1, the table of types and the numbers in the IDs from 0: accessory 1 is
    // All()[0] and has the ID "AC0".
    for (qint32 n = 1; n <= accessories().Count(); ++n) {
        const clsAccessory& a = accessories().Item(n);
        SCOPED_TRACE(a.AccTypeName().toStdString());
        EXPECT_EQ(a.AccType(), AccessoryTypes::All()[size_t(n - 1)].type);
        EXPECT_EQ(a.ID(), QStringLiteral("AC%1").arg(n - 1)); // keys are not stored: given afresh
        EXPECT_EQ(a.Qty(), n);
        EXPECT_EQ(a.Notes_2(), "");
        EXPECT_EQ(a.PhaseQtys().Count(), 2);
        // The same formulas as in buildEveryType. Without these checks, a slip made alike in
        // reading and in writing would cancel out and still give the golden bytes.
        for (int i = 0; i < a.FieldCount_Integer(); ++i)
            EXPECT_EQ(a.Field_Integer(i), i % 2 ? -(n * 10 + i) : n * 100 + i);
        for (int i = 0; i < a.FieldCount_String(); ++i)
            EXPECT_EQ(a.Field_String(i), QStringLiteral("S%1 %2 é").arg(n).arg(i));
    }
    // The third is the first one that n % 3 == 0 gives dates to; the first accessory, checked
    // below, has none.
    const clsAccessory& third = accessories().Item(3);
    EXPECT_EQ(third.revised(), kRevised);
    EXPECT_EQ(third.extracted(), kExtracted);
    EXPECT_EQ(third.PhaseQtys().Item(2).revised(), kRevised);
    EXPECT_EQ(accessories().Item(1).revised(), vb::zeroDate());
    // Saved from what was read, not from what was built, so this holds only if reading lost
    // nothing.
    EXPECT_EQ(saved(), golden());
}

TEST_F(AccessoryProjectFile, OneAccessoryIsWrittenKeyForKeyInTheFormatsOrder) {
    newProject();
    clsAccessory& a = accessories().Add({.AccType = T::DiagonalTies, .Mark = QStringLiteral("D1")});
    // A negative quantity is stored as it is.
    a.setQty(-2);
    a.setRevCode("A");
    a.setRevised(QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
    a.setField_Boolean(0, true);
    a.setField_Integer(1, -4000);
    accessories().Add({.AccType = T::HeavyDutyZedSpacer});
    // Slots count from 0 in the program and from 1 in the file, so setField_Integer(1, -4000)
    // becomes "1_FieldInteger2=-4000". Slots that were not set are written with their defaults,
    // such as "Double", and an unset date is written as "00:00:00". A type without slots still
    // writes its three counts.
    EXPECT_EQ(section(saved(), "Accessories"), (QStringList{"Count=2",
                                                            "1_AccType=Diagonal Ties",
                                                            "1_Mark=D1",
                                                            "1_Qty=-2",
                                                            "1_RevCode=A",
                                                            "1_Revised=12/03/2024",
                                                            "1_ExtCode=",
                                                            "1_Extracted=00:00:00",
                                                            "1_FieldCountBoolean=1",
                                                            "1_FieldBoolean1=True",
                                                            "1_FieldCountInteger=3",
                                                            "1_FieldInteger1=0",
                                                            "1_FieldInteger2=-4000",
                                                            "1_FieldInteger3=0",
                                                            "1_FieldCountString=2",
                                                            "1_FieldString1=Double",
                                                            "1_FieldString2=DA",
                                                            "1_PhaseQtysCount=0",
                                                            "2_AccType=Heavy Duty Zed Spacer",
                                                            "2_Mark=",
                                                            "2_Qty=0",
                                                            "2_RevCode=",
                                                            "2_Revised=00:00:00",
                                                            "2_ExtCode=",
                                                            "2_Extracted=00:00:00",
                                                            "2_FieldCountBoolean=0",
                                                            "2_FieldCountInteger=0",
                                                            "2_FieldCountString=0",
                                                            "2_PhaseQtysCount=0"}));
}

TEST_F(AccessoryProjectFile, AnEmptyCollectionWritesOnlyItsCount) {
    newProject();
    EXPECT_EQ(section(saved(), "Accessories"), QStringList{"Count=0"});
    // This file has no Accessories section at all, which reads as an empty collection and not as
    // an error.
    open(projectfile::text({{"Project", "ProjectName=X"}}));
    EXPECT_EQ(accessories().Count(), 0);
}

TEST_F(AccessoryProjectFile, MissingKeysReadAsTheTypesDefaults) {
    // The second accessory counts one integer and has it; the third counts two but has only the
    // first. That parts a slot beyond the count, which keeps its default, from one that is counted
    // but absent.
    open(accessoriesText(
        "Count=3|1_AccType=Sleeves (Torvane)|1_Mark=S1|"
        "2_AccType=Selvac Cleats|2_Revised=12.03.2024 10:15:30|2_FieldCountInteger=1|"
        "2_FieldInteger1=205|2_FieldCountBoolean=2|2_FieldBoolean1=yes|2_FieldBoolean2=perhaps|"
        "2_Qty=lots|"
        "3_AccType=Apex Ties|3_FieldCountInteger=2|3_FieldInteger1=300"));
    // None of the odd values below is worth a message: "lots" and "perhaps" are read as 0 and
    // False.
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_EQ(accessories().Count(), 3);
    const clsAccessory& sleeve = accessories().Item(1);
    EXPECT_EQ(sleeve.Field_Integer(0), 175); // the catalogue's default stays
    EXPECT_EQ(sleeve.Field_String(0), "M SL 175 60");
    EXPECT_EQ(sleeve.revised(), vb::zeroDate());
    const clsAccessory& cleat = accessories().Item(2);
    EXPECT_EQ(cleat.revised(), kRevised); // dots read as slashes
    // Text that is no number gives 0 without a word, while a number too large sets the whole
    // accessory aside, as a later test shows.
    EXPECT_EQ(cleat.Qty(), 0);
    EXPECT_EQ(cleat.Field_Integer(0), 205);
    EXPECT_EQ(cleat.Field_Integer(1), 151); // beyond the stored count: the default
    // "yes" counts as true; "perhaps", in the next slot, does not.
    EXPECT_TRUE(cleat.Field_Boolean(0));
    EXPECT_FALSE(cleat.Field_Boolean(1));
    EXPECT_EQ(cleat.Field_String(2), "MD 145B");
    const clsAccessory& apex = accessories().Item(3);
    EXPECT_EQ(apex.Field_Integer(0), 300);
    EXPECT_EQ(apex.Field_Integer(1), 0); // counted but absent: 0
    EXPECT_EQ(apex.Field_Integer(2), 145);
}

TEST_F(AccessoryProjectFile, FilesOfVersion0_3_33KeepTheAngleStrutsFourthIntegerInItsFifthKey) {
    // Keys 4 and 5 hold different values, 44 and 2000, so the result tells which of them was read.
    // The second accessory is of another type and has six integers, to show that its keys stay
    // where they are.
    const QString strut = "Count=2|1_AccType=Angle Strut System (Tiled)|1_FieldCountInteger=5|"
                          "1_FieldInteger1=1|1_FieldInteger2=175|1_FieldInteger3=1500|1_FieldInteger4=44|"
                          "1_FieldInteger5=2000|"
                          "2_AccType=Rodazavare Cleader Angles|2_FieldCountInteger=6|2_FieldInteger4=4|"
                          "2_FieldInteger5=5|2_FieldInteger6=6";
    struct Case {
        const char* version;
        qint32 fourth;
    };
    // v0.2.99 is older than v0.3.33 though its last number is larger, so the parts are compared
    // from the left. No version and a garbled one are both read in the present layout.
    for (const Case& c : {Case{"v0.3.33", 2000}, Case{"v0.2.99", 2000}, Case{"v0.3.34", 44},
                          Case{"v1.0.0", 44}, Case{"", 44}, Case{"garbled", 44}}) {
        SCOPED_TRACE(std::string("version ") + c.version);
        open(accessoriesText(strut, QString::fromLatin1(c.version)));
        EXPECT_TRUE(prompts.messages().isEmpty());
        const clsAccessory& a = accessories().Item(1);
        // The type has four integer slots, so in an old file, which has five keys, the fourth key
        // is passed over.
        EXPECT_EQ(a.FieldCount_Integer(), 4);
        EXPECT_EQ(a.Field_Integer(2), 1500);
        EXPECT_EQ(a.Field_Integer(3), c.fourth);
        EXPECT_EQ(a.Length(), c.fourth); // a rod diagonal's hole to hole
        // Only the angle strut system moves a key.
        EXPECT_EQ(accessories().Item(2).Field_Integer(3), 4);
        EXPECT_EQ(accessories().Item(2).Field_Integer(5), 6);
    }
}

TEST_F(AccessoryProjectFile, TypesThisProgramDoesNotKnowAreNamedOnceAndKept) {
    // The fourth type differs from "Quellons" in its first letter alone, and that is enough to
    // make it unknown: type names are compared with regard to case.
    const QByteArray text = accessoriesText("Count=5|1_AccType=Roof Hooks|1_Mark=H1|1_Qty=2|"
                                            "2_AccType=Quellons|2_Mark=Q1|"
                                            "3_AccType=Roof Hooks|3_Mark=H2|"
                                            "4_AccType=quellons|4_Mark=Q2|"
                                            "5_AccType=Eaves Strut|5_Mark=E1|5_FieldCountInteger=1|"
                                            "5_FieldInteger1=3000");
    open(text);
    const QList<ScriptedPrompts::Record> messages = prompts.messages();
    // One message for the whole file, with "Roof Hooks" in it once although two accessories are of
    // that type.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, "The following invalid/superseded accessory types contained\r"
                                "within the selected project file have been ignored: -\r\r"
                                "- Roof Hooks\r- quellons\r");
    ASSERT_EQ(accessories().Count(), 2);
    EXPECT_EQ(accessories().Item(1).ID(), "AC0"); // one kept aside takes no key
    EXPECT_EQ(accessories().Item(2).Field_Integer(0), 3000);
    // Saved again, the accessories read come first and the ones kept aside
    // follow with every key they had.
    const QStringList lines = section(saved(), "Accessories");
    // Two read and three kept aside. Quellons and Eaves Strut become 1 and 2, and the old numbers
    // 1, 3 and 4 become 3, 4 and 5.
    EXPECT_EQ(lines.first(), "Count=5");
    EXPECT_TRUE(lines.contains("3_AccType=Roof Hooks"));
    EXPECT_TRUE(lines.contains("3_Qty=2"));
    EXPECT_TRUE(lines.contains("4_Mark=H2"));
    EXPECT_TRUE(lines.contains("5_AccType=quellons"));
    // The second Roof Hooks had no quantity in the file, so none is made up for it.
    EXPECT_FALSE(lines.contains("4_Qty=2"));
}

TEST_F(AccessoryProjectFile, ABadValueInOneAccessoryIsReportedAndTheRestOpens) {
    struct Case {
        const char* what;
        // Keys put into the second of three accessories; the ones around it are sound, and the
        // third shows that reading goes on after the bad one.
        const char* keys;
        const char* reason;
    };
    // A 16-bit integer ends at 32767, so 99999 and 40000 are both too large.
    const Case cases[] = {
        {"an integer beyond 16 bits", "2_FieldCountInteger=1|2_FieldInteger1=99999", "Overflow"},
        {"a quantity beyond 16 bits", "2_Qty=40000", "Overflow"},
        {"a date", "2_Revised=31/02/2024 25:00:00", "a date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages pile up in the fixture, and each case counts on finding just one.
        prompts.clear();
        const QByteArray text = projectfile::text(
            {{"Phases", "Count=0"},
             {"Accessories",
              QStringLiteral("Count=3|1_AccType=Eaves Strut|1_Mark=E1|2_AccType=G140/150|2_Mark=G1|") +
                  QString::fromLatin1(c.keys) + "|3_AccType=Eaves Strut|3_Mark=E3"},
             {"Torvanes", "Count=0"}});
        // The store is kept at hand because the project is saved back into the same one further
        // down.
        clsSaveFile store;
        store.setFileText(text);
        newProject();
        Project().OpenFile(store);
        const QList<ScriptedPrompts::Record> messages = prompts.messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].text.startsWith("The following accessory details have been ignored: -\r\r"
                                                "- Mark: G1, Type: G140/150 - Not Readable ("));
        EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.reason)))
            << messages[0].text.toStdString();
        // The bad value takes its whole accessory out of the collection, not just the one field.
        ASSERT_EQ(accessories().Count(), 2);
        EXPECT_EQ(accessories().Item(2).mark(), "E3");
        // Nothing is lost: the accessory goes back into the file as it was read.
        Project().SaveFile(store);
        const QStringList lines = section(store.FileText(), "Accessories");
        EXPECT_TRUE(lines.contains("3_Mark=G1"));
        // mid(1) drops the old number in front, so "2_Qty=40000" is looked for as "3_Qty=40000":
        // the one kept aside comes after the two that were read, with its value unchanged.
        for (const QString& key : QString::fromLatin1(c.keys).split(QLatin1Char('|')))
            EXPECT_TRUE(lines.contains(QStringLiteral("3") + key.mid(1))) << key.toStdString();
        EXPECT_TRUE(lines.contains("2_Mark=E3"));
    }
}

TEST_F(AccessoryProjectFile, ACountThatIsNoNumberMakesTheFileUnreadable) {
    clsSaveFile store;
    store.setFileText(accessoriesText("Count=many|1_AccType=Eaves Strut"));
    newProject();
    // Opened directly, not through the helper, so that the exception can be caught here. Unlike a
    // quantity that is no number, which reads as 0, a count of this kind stops the opening.
    EXPECT_THROW(Project().OpenFile(store), vb::Error);
}

TEST_F(AccessoryProjectFile, CountsNeverReachBeyondWhatTheFileHolds) {
    // Each count is far larger than the keys behind it, so none of them may decide on its own how
    // much is read or made.
    open(accessoriesText("Count=2000000|1_AccType=Valley Beam|1_FieldCountBoolean=40|1_FieldBoolean1=True|"
                         "1_FieldCountString=99|1_FieldString1=H205/200|1_FieldString3=stray|"
                         "1_PhaseQtysCount=5000"));
    // Two million are claimed, and only the one that has keys is made.
    ASSERT_EQ(accessories().Count(), 1);
    const clsAccessory& a = accessories().Item(1);
    EXPECT_EQ(a.FieldCount_String(), 2); // slots beyond the type's are not read
    EXPECT_EQ(a.Field_String(0), "H205/200");
    // The second slot is counted but has no key, so it is empty; the stray third key does not slip
    // into it.
    EXPECT_EQ(a.Field_String(1), "");
    EXPECT_TRUE(a.Field_Boolean(0));
    // 5000 phase quantities are claimed with no key for any, so none are made.
    EXPECT_EQ(a.PhaseQtys().Count(), 0);
}

// A later version that gave a type more slots wrote counts and keys beyond this
// type's: they are kept with their accessory and written back after its own
// slots, so that version reads them again; a type changed here leaves them.
TEST_F(AccessoryProjectFile, SlotsALaterVersionAddedAreKeptWithTheirAccessory) {
    // Angle Cleats have no boolean slot, one integer and one string, so all keys beyond those are
    // the extra ones. The second accessory also counts three strings but holds only two.
    open(accessoriesText("Count=2|"
                         "1_AccType=Angle Cleats|1_Mark=C1|1_FieldCountBoolean=1|1_FieldBoolean1=True|"
                         "1_FieldCountInteger=3|1_FieldInteger1=175|1_FieldInteger2=40|1_FieldInteger3=-7|"
                         "1_FieldCountString=2|1_FieldString1=SW|1_FieldString2=galvanised|"
                         "2_AccType=Angle Cleats|2_Mark=C2|2_FieldCountBoolean=0|"
                         "2_FieldCountInteger=2|2_FieldInteger1=205|2_FieldInteger2=60|"
                         "2_FieldCountString=3|2_FieldString1=NW|2_FieldString2=painted"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_EQ(accessories().Count(), 2);
    // Reading fills the type's own slots only; the extra ones do not show in the counts an
    // accessory gives.
    const clsAccessory& first = accessories().Item(1);
    ASSERT_EQ(first.FieldCount_Boolean(), 0);
    ASSERT_EQ(first.FieldCount_Integer(), 1);
    ASSERT_EQ(first.FieldCount_String(), 1);
    EXPECT_EQ(first.Field_Integer(0), 175);
    EXPECT_EQ(first.Field_String(0), "SW");

    // The counts written take in the extra slots. For the second accessory the strings come to 2
    // and not the 3 it claimed, because only two keys were there.
    QStringList lines = section(saved(), "Accessories");
    for (const char* line :
         {"1_FieldCountBoolean=1", "1_FieldBoolean1=True", "1_FieldCountInteger=3", "1_FieldInteger1=175",
          "1_FieldInteger2=40", "1_FieldInteger3=-7", "1_FieldCountString=2", "1_FieldString1=SW",
          "1_FieldString2=galvanised",
          // A count beyond the keys held is never trusted.
          "2_FieldCountInteger=2", "2_FieldInteger2=60", "2_FieldCountString=2", "2_FieldString2=painted"})
        EXPECT_TRUE(lines.contains(line)) << line << " in " << lines.join(' ').toStdString();

    // The first goes: the second, written in its place, takes its slots along.
    accessories().Remove(1);
    // The extra slots belong to the accessory and not to its number, so the keys that began with
    // "2_" now begin with "1_".
    lines = section(saved(), "Accessories");
    EXPECT_TRUE(lines.contains("1_Mark=C2"));
    EXPECT_TRUE(lines.contains("1_FieldCountInteger=2"));
    EXPECT_TRUE(lines.contains("1_FieldInteger2=60"));
    EXPECT_TRUE(lines.contains("1_FieldString2=painted"));

    // Another type has slots of its own.
    accessories().Item(1).setAccType(T::ApexTies);
    // Apex Ties have a second integer slot of their own. An extra 60 left over from the cleat
    // would be written under that slot's key and read back as its value.
    lines = section(saved(), "Accessories");
    EXPECT_FALSE(lines.contains("1_FieldInteger2=60")) << lines.join(' ').toStdString();
    EXPECT_FALSE(lines.contains("1_FieldString2=painted"));
}
