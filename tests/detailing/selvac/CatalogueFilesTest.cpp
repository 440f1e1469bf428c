// The shipped catalogues load, hold what the programs rely on, and a missing
// or damaged file is refused with a message that names the file and the fault.
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {
// Points into the source tree, so these tests read the very files that are shipped and not copies
// made for testing.
QString shipped(const char* name) {
    return QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/") + name;
}

// Turns a refusal into text that can be compared. If nothing is thrown, the marker text comes back
// and the comparison fails readably; an exception of another type is not caught here and fails the
// test.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CatalogueError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}
} // namespace

TEST(ShippedCatalogues, SectionsLoadWithTheirRangesAndLegacyNames) {
    const Sections sections(shipped("Sections.XML"));
    // The list is reached through the catalogue and held by reference, so the catalogue object is
    // kept in a local that lives as long as the list is used.
    const SelvacSectionList& list = SelvacSectionList::of(sections);
    EXPECT_GE(list.Count(), 20);
    EXPECT_EQ(list.DefaultRange(), "Standard");
    EXPECT_EQ(list.RangeNames(), (QStringList{"Standard", "Dedezar", "Extended"}));

    const SelvacSectionRecord& r = list.Item("L145/65/16");
    // The part reference is the letter followed by the three numbers as three digits each: 145, 65
    // as 065, and 16 as 160. In the same way L70/50/12 becomes L070050120 below.
    EXPECT_EQ(r.PartReference(), "L145065160");
    EXPECT_EQ(r.WebDepth(), 145);
    EXPECT_EQ(r.SectionLine(), 1);
    EXPECT_DOUBLE_EQ(r.Thickness(), 1.6);
    // A legacy name is found like a current one but leads to the same record, whose Reference()
    // gives the current name.
    EXPECT_TRUE(list.Exists("M145/65/16"));
    EXPECT_EQ(list.Item("M145/65/16").Reference(), "L145/65/16");
    // The trailing space is deliberate: the lookup must ignore padding after the part reference.
    EXPECT_EQ(list.ReferenceFromPartReference("L145065160 "), "L145/65/16");
    EXPECT_EQ(list.ReferenceFromPartReference("L070050120"), "L70/50/12");
    EXPECT_GT(list.SectionCount(true, false, false, list.DefaultRange()), 0);
}

TEST(ShippedCatalogues, EverySectionIsConsistent) {
    const Sections sections(shipped("Sections.XML"));
    const HoleTypes holeTypes(shipped("HoleTypes.XML"));
    const SelvacSectionList& list = SelvacSectionList::of(sections);
    const SelvacHoleTypeList& holes = SelvacHoleTypeList::of(holeTypes);
    QSet<QString> partReferences;
    // Items are counted from 1, so the loop includes Count() itself.
    for (qint32 i = 1; i <= list.Count(); ++i) {
        const SelvacSectionRecord& r = list.ItemAt(i);
        SCOPED_TRACE(r.Reference().toStdString());
        EXPECT_EQ(r.PartReference().size(), 10);
        // Part references have to be unique, because a section is looked up by them; a duplicate
        // would make that lookup ambiguous.
        EXPECT_FALSE(partReferences.contains(r.PartReference()));
        partReferences.insert(r.PartReference());
        EXPECT_GT(r.WeightPerMetre(), 0.0);
        // Partners must name each other, and exactly one of the two is the compound section. A
        // link in one direction, or two sections of the same kind, would break the change from one
        // to the other.
        if (!r.CompoundPartnerRef().isEmpty()) {
            const SelvacSectionRecord& partner = list.Item(r.CompoundPartnerRef());
            EXPECT_EQ(partner.CompoundPartnerRef(), r.Reference());
            EXPECT_NE(partner.Compound(), r.Compound());
        }
        for (qint32 n = 1; n <= 4; ++n) {
            const SelvacNotchCorner& c = r.NotchCorner(n);
            // With the default between the two limits, a notch filled in from the catalogue passes
            // the range check without being edited.
            EXPECT_LE(c.NotchDepthMin, c.NotchDepthDefault);
            EXPECT_LE(c.NotchDepthDefault, c.NotchDepthMax);
        }
        // A new hole on any face gets a default type, and the generators' codes fit the web.
        for (qint32 position = 0; position <= 10; ++position) {
            const QStringList shapes = holes.Shapes(true, r.SectionLine(), r.HoleTypeKey(), position);
            // This has to stop the test, since the next check takes the first shape, which an
            // empty list does not have.
            ASSERT_FALSE(shapes.isEmpty()) << "position " << position;
            EXPECT_FALSE(
                holes.Sizes(shapes.first(), true, r.SectionLine(), r.HoleTypeKey(), position).isEmpty());
        }
        // The first shape offered is the one a new hole starts with, so the order of the catalogue
        // matters here and not just its contents.
        EXPECT_EQ(holes.Shapes(true, r.SectionLine(), r.HoleTypeKey(), 0).first(), "Round");
        EXPECT_TRUE(holes.Item("S3").AvailableInPosition(0));
    }
}

TEST(ShippedCatalogues, PublishedHoleTypeNumbersKeepTheirCodes) {
    // Project files store these codes: a change here breaks every saved project.
    const HoleTypes holeTypes(shipped("HoleTypes.XML"));
    const QList<std::pair<int, QString>> published{{1, "14"}, {2, "18"},  {3, "12"},  {4, "22"},
                                                   {5, "4I"}, {6, "4O"},  {7, "8I"},  {8, "8O"},
                                                   {9, "OB"}, {10, "S2"}, {11, "S3"}, {12, "S5"}};
    for (const auto& [number, code] : published) {
        // The number is checked before the record is fetched by it, so a number missing from the
        // file is reported as such.
        ASSERT_TRUE(SelvacHoleTypeList::of(holeTypes).ExistsNumber(number)) << number;
        EXPECT_EQ(SelvacHoleTypeList::of(holeTypes).ItemByNumber(number).Code(), code);
    }
    const SelvacHoleTypeList& list = SelvacHoleTypeList::of(holeTypes);
    // The way back from what the user picks: shape and size together give the stored code, so
    // "Slot" with "18 x 50" must lead to S3, number 11 above.
    EXPECT_EQ(list.Code("Round", "14 mm"), "14");
    EXPECT_EQ(list.Code("Slot", "18 x 50"), "S3");
}

TEST(ShippedCatalogues, ValidatorReadsItsPitchFromTheProgramFolder) {
    // The validator is given the folder and not a file name, unlike the two catalogues above.
    const SelvacValidator v(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources"));
    EXPECT_EQ(v.MinimumPitch(), 30);
}

TEST(CatalogueFiles, MissingFileIsNamed) {
    // The folder is new and empty, so the path is well formed but leads to no file. Both
    // catalogues get the same path: the kind named in the message comes from the class, not from
    // the file name.
    const QString path = testsupport::freshFolder() + "/Sections.XML";
    EXPECT_EQ(errorOf([&] { Sections s(path); }),
              "The section catalogue file \"" + path + "\" was not found.");
    EXPECT_EQ(errorOf([&] { HoleTypes h(path); }),
              "The hole-type catalogue file \"" + path + "\" was not found.");
}

TEST(CatalogueFiles, DamagedSectionFilesAreRefusedWithTheFault) {
    struct Case {
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"", "The section catalogue file \"T.XML\" is damaged: the file is empty."},
        {"<Sections><SelvacSections defaultRange='A'><Range name='A'/>",
         "The section catalogue file \"T.XML\" is damaged (line 1): Premature end of document."},
        {"<HoleTypes/>",
         "The section catalogue file \"T.XML\" is damaged (line 1): its root element is \"HoleTypes\", not "
         "\"Sections\"."},
        {"<Sections/>",
         "The section catalogue file \"T.XML\" is damaged (line 1): it has no SelvacSections."},
        {"<Sections><SelvacSections defaultRange='B'><Range name='A'/></SelvacSections></Sections>",
         "The section catalogue file \"T.XML\" is damaged (line 1): the default range \"B\" is not one of "
         "its "
         "ranges."},
        {"<Sections><SelvacSections defaultRange='A'><Range name='A'/>\n<Section reference='X' "
         "webDepth='1a5'/></SelvacSections></Sections>",
         "The section catalogue file \"T.XML\" is damaged (line 2): attribute \"webDepth\" of Section \"X\" "
         "is "
         "not a whole number: \"1a5\"."},
        {"<Sections><SelvacSections defaultRange='A'><Range name='A'/><Section reference='X'/>"
         "<Section reference='X'/></SelvacSections></Sections>",
         "The section catalogue file \"T.XML\" is damaged (line 1): the section reference \"X\" is used "
         "twice."},
        {"<Sections><SelvacSections defaultRange='A'><Range name='A'/><Section/></SelvacSections></Sections>",
         "The section catalogue file \"T.XML\" is damaged (line 1): Section has no \"reference\" attribute."},
        {"<Sections><SelvacSections defaultRange='A'><Range name='A'/><Section reference='X'><Notches>"
         "<Corner n='1' depthMin='30' depthMax='20'/></Notches></Section></SelvacSections></Sections>",
         "The section catalogue file \"T.XML\" is damaged (line 1): a notch limit of Section \"X\" has its "
         "minimum above its maximum."},
        {"<!DOCTYPE x [<!ENTITY a 'aaaa'>]><Sections/>",
         "The section catalogue file \"T.XML\" is damaged (line 1): document type declarations are not "
         "allowed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        // The second argument is the name to use in messages; the content comes from the bytes, so
        // no file is needed.
        EXPECT_EQ(errorOf([&] { Sections::fromXml(QByteArray(c.xml), "T.XML"); }),
                  QString::fromUtf8(c.message));
    }
}

TEST(CatalogueFiles, DamagedHoleTypeFilesAreRefusedWithTheFault) {
    struct Case {
        const char* xml;
        const char* message;
    };
    // Number and code must each be unique on their own: the second text repeats number 1 under
    // different codes, and the third repeats code 14 under different numbers. The messages here
    // are endings, as the beginning is common to all of them.
    const Case cases[] = {
        {"<HoleTypes><SelvacHoleTypes><HoleType code='14' shape='R' size='1'/></SelvacHoleTypes></HoleTypes>",
         "HoleType \"14\" has no published number above 0."},
        {"<HoleTypes><SelvacHoleTypes><HoleType number='1' code='14' shape='R' size='1'/><HoleType "
         "number='1' "
         "code='18' shape='R' size='2'/></SelvacHoleTypes></HoleTypes>",
         "the hole-type number 1 is used twice."},
        {"<HoleTypes><SelvacHoleTypes><HoleType number='1' code='14' shape='R' size='1'/><HoleType "
         "number='2' "
         "code='14' shape='R' size='2'/></SelvacHoleTypes></HoleTypes>",
         "the hole code \"14\" is used twice."},
        {"<HoleTypes><SelvacHoleTypes><HoleType number='1' code='14' shape='R' size='1' lines='Heavy, "
         "Medium'/>"
         "</SelvacHoleTypes></HoleTypes>",
         "\"Medium\" is not a section line."},
        {"<HoleTypes><SelvacHoleTypes><HoleType number='1' code='14' shape='R' size='1' positions='0-x'/>"
         "</SelvacHoleTypes></HoleTypes>",
         "attribute \"positions\" of HoleType \"14\" is not a list of whole numbers: \"0-x\"."},
        {"<HoleTypes><SelvacHoleTypes><HoleType number='1' code='14' shape='R' size='1'><Clearance "
         "start='-1'/>"
         "</HoleType></SelvacHoleTypes></HoleTypes>",
         "a clearance of HoleType \"14\" is negative."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const QString message = errorOf([&] { HoleTypes::fromXml(QByteArray(c.xml), "H.XML"); });
        EXPECT_TRUE(message.startsWith("The hole-type catalogue file \"H.XML\" is damaged (line 1): "))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

TEST(CatalogueFiles, TruncatedShippedFileIsRefusedNotCrashed) {
    QByteArray bytes = testsupport::readAll(shipped("Sections.XML"));
    // An empty read would make the cuts below meaningless, so the test stops here in that case.
    ASSERT_FALSE(bytes.isEmpty());
    // The cuts fall in the first bytes, at a third, at half and just before the end, where nearly
    // all sections have been read but the closing tags are incomplete.
    for (int cut : {10, int(bytes.size() / 3), int(bytes.size() / 2), int(bytes.size() - 20)}) {
        const QString message = errorOf([&] { Sections::fromXml(bytes.left(cut), "Sections.XML"); });
        // Just the start is compared, because the line and the fault depend on where the cut
        // happens to fall in the shipped file.
        EXPECT_TRUE(message.startsWith("The section catalogue file \"Sections.XML\" is damaged")) << cut;
    }
}

TEST(Catalogues, UnloadedObjectsAndFailedLoadsAreClearErrors) {
    // The loaded catalogues are shared by the whole program, so anything an earlier test loaded is
    // dropped before the "not loaded" messages are checked.
    Catalogues::clear();
    EXPECT_EQ(errorOf([] { Catalogues::sections(); }), "The section catalogue is not loaded.");
    EXPECT_EQ(errorOf([] { Catalogues::holeTypes(); }), "The hole-type catalogue is not loaded.");
    EXPECT_EQ(errorOf([] { SelvacCatalogues::validator(); }), "The Selvac validator is not loaded.");

    const QString folder = testsupport::freshFolder();
    // The hole types are the one file in this folder. They and the validator load from it, while
    // the sections must fail for want of their file.
    QFile::copy(shipped("HoleTypes.XML"), folder + "/HoleTypes.XML");
    Catalogues::loadHoleTypes(folder);
    SelvacCatalogues::loadValidator(folder);
    EXPECT_TRUE(Catalogues::hasHoleTypes());
    EXPECT_TRUE(SelvacCatalogues::hasValidator());
    EXPECT_THROW(Catalogues::loadSections(folder), CatalogueError);
    // A failed load leaves the sections unloaded, so later callers get the clear "not loaded"
    // error and not a half-read catalogue.
    EXPECT_FALSE(Catalogues::hasSections());
    // Leaves nothing loaded for the tests that run after this one in the same process.
    Catalogues::clear();
}
