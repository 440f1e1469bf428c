// The families' parts of the catalogues as the platform holds them: the sides
// of a catalogue file, read in their order with a missing required one told,
// and the catalogues a family keeps of its own under its name.
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const CatalogueError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// A side that keeps the names of its element's children; a child named
// "Bad" is a fault on its line.
class NamesSide : public CatalogueSide {
public:
    QStringList names;

private:
    void load(const CatalogueXmlElement& element) override {
        for (const CatalogueXmlElement& child : element.children) {
            if (child.name == QLatin1String("Bad")) child.fail(element.name + " has a bad child");
            names << child.name;
        }
    }
};

std::unique_ptr<CatalogueSide> makeNames() {
    return std::make_unique<NamesSide>();
}

// Registered as a family would: the optional side first, read second.
int later() {
    static const int handle = Sections::addSide({QStringLiteral("Later"), false, 2, &makeNames});
    return handle;
}
int first() {
    static const int handle = Sections::addSide({QStringLiteral("First"), true, 1, &makeNames});
    return handle;
}
const bool kRegistered = later() >= 0 && first() >= 0;

const NamesSide& sideOf(const Sections& s, int handle) {
    return static_cast<const NamesSide&>(s.side(handle));
}
} // namespace

TEST(CatalogueSides, EachSideReadsItsOwnElement) {
    ASSERT_TRUE(kRegistered);
    const auto s =
        Sections::fromXml("<Sections><Later><C/></Later><First><A/><B/></First></Sections>", "T.XML");
    EXPECT_EQ(sideOf(*s, first()).names, (QStringList{"A", "B"}));
    EXPECT_EQ(sideOf(*s, later()).names, (QStringList{"C"}));
    EXPECT_EQ(s->source(), "T.XML");
    // Another kind of file has sides of its own.
    EXPECT_EQ(errorOf([] { HoleTypes::fromXml("<HoleTypes/>", "H.XML"); }), "(no error)");
}

TEST(CatalogueSides, AMissingOptionalSideIsEmptyAndAMissingRequiredOneIsTold) {
    const auto s = Sections::fromXml("<Sections><First><A/></First></Sections>", "T.XML");
    EXPECT_TRUE(sideOf(*s, later()).names.isEmpty());
    EXPECT_TRUE(sideOf(Sections(), first()).names.isEmpty());
    EXPECT_EQ(errorOf([] { Sections::fromXml("<Sections><Later/></Sections>", "T.XML"); }),
              "The section catalogue file \"T.XML\" is damaged (line 1): it has no First.");
}

TEST(CatalogueSides, SidesAreReadInTheirOrderSoTheFirstFaultIsTold) {
    // Both sides are damaged; the side read first is the one told, whatever
    // the order of the file or of the registering.
    EXPECT_EQ(errorOf([] {
                  Sections::fromXml("<Sections>\n<Later><Bad/></Later>\n<First>\n<Bad/></First></Sections>",
                                    "T.XML");
              }),
              "The section catalogue file \"T.XML\" is damaged (line 4): First has a bad child.");
}

TEST(CatalogueSides, AHandleNotRegisteredIsAnError) {
    const Sections s;
    EXPECT_EQ(errorOf([&] { s.side(99); }), "The catalogue \"\" has no side 99.");
}

namespace {
int loads = 0;
// A family's own catalogue: its file's first line, or a fault when there is none.
std::shared_ptr<void> loadNote(const QString& folder) {
    ++loads;
    QFile file(folder + QStringLiteral("/Note.TXT"));
    if (!file.open(QIODevice::ReadOnly)) throw CatalogueError(QStringLiteral("The note is missing."));
    return std::make_shared<QString>(QString::fromUtf8(file.readLine()).trimmed());
}
int note() {
    static const int handle =
        Catalogues::add({QStringLiteral("Note"), QStringLiteral("The note is not loaded."), &loadNote});
    return handle;
}
// Registered before main, as a family registers its own.
[[maybe_unused]] const int kNote = note();
const QString& noteText() {
    return *static_cast<const QString*>(Catalogues::held(note()));
}
} // namespace

TEST(Catalogues, AFamilysCatalogueIsHeldUnderItsName) {
    Catalogues::clear();
    EXPECT_TRUE(Catalogues::familyCatalogues().contains("Note"));
    EXPECT_FALSE(Catalogues::has(note()));
    EXPECT_EQ(errorOf([] { noteText(); }), "The note is not loaded.");

    // A failed load is told in its own words from then on.
    const QString folder = testsupport::freshFolder();
    EXPECT_THROW(Catalogues::load(note(), folder), CatalogueError);
    EXPECT_EQ(errorOf([] { noteText(); }), "The note is missing.");

    // Start-up loads it by its name.
    QFile file(folder + "/Note.TXT");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first line\nsecond\n");
    file.close();
    const int before = loads;
    Catalogues::load(QStringLiteral("Note"), folder);
    EXPECT_EQ(loads, before + 1);
    EXPECT_EQ(noteText(), "first line");
    EXPECT_EQ(errorOf([&] { Catalogues::load(QStringLiteral("Unknown"), folder); }),
              "No catalogue is registered as \"Unknown\".");

    Catalogues::set(note(), std::make_shared<QString>("set"));
    EXPECT_EQ(noteText(), "set");
    Catalogues::clear();
    EXPECT_EQ(errorOf([] { noteText(); }), "The note is not loaded.");
}

// Start-up makes the section and hole-type catalogues ahead while the fonts
// load; the load at their turn gives what the files hold then, as if nothing
// had been made ahead: the catalogue unchanged, changed, damaged, mended or
// gone since.
TEST(Catalogues, CataloguesMadeAheadAreTakenOnlyWhileTheirFilesAreUnchanged) {
    ASSERT_TRUE(kRegistered);
    const QString folder = testsupport::freshFolder();
    const QString sections = folder + "/Sections.XML";
    const QString holeTypes = folder + "/HoleTypes.XML";
    const QByteArray a = "<Sections><First><A/></First></Sections>";
    const QByteArray b = "<Sections><First><B/><C/></First></Sections>";
    const QByteArray damaged = "<Sections>\n<First><Bad/></First></Sections>";
    const QString damage =
        "The section catalogue file \"" + sections + "\" is damaged (line 2): First has a bad child.";
    const auto loaded = [] { return sideOf(Catalogues::sections(), first()).names; };
    const struct {
        const char* what;
        QByteArray ahead, atLoad; // the file's bytes when made ahead and when loaded
        QStringList names;        // what the load gives, or
        QString error;            // the load's fault
    } cases[] = {
        {"unchanged", a, a, {"A"}, {}},
        {"changed since", a, b, {"B", "C"}, {}},
        // Edited in the same instant to as many bytes: its size and time tell nothing.
        {"changed to as many bytes", a, "<Sections><First><Z/></First></Sections>", {"Z"}, {}},
        {"damaged since", a, damaged, {}, damage},
        {"mended since", damaged, b, {"B", "C"}, {}},
        {"gone since", a, {}, {}, "was not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogues::clear();
        testsupport::writeAll(sections, c.ahead);
        testsupport::writeAll(holeTypes, "<HoleTypes/>");
        Catalogues::readAhead(folder);
        if (c.atLoad.isEmpty())
            QFile::remove(sections);
        else
            testsupport::writeAll(sections, c.atLoad);
        const QString error = errorOf([&] { Catalogues::loadSections(folder); });
        if (c.error.isEmpty()) {
            EXPECT_EQ(error, "(no error)");
            ASSERT_TRUE(Catalogues::hasSections());
            EXPECT_EQ(loaded(), c.names);
            EXPECT_EQ(Catalogues::sections().source(), sections);
        } else {
            EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
            EXPECT_FALSE(Catalogues::hasSections());
        }
    }

    // The hole types likewise, the one made ahead no longer the file's.
    Catalogues::clear();
    testsupport::writeAll(holeTypes, "<HoleTypes/>");
    Catalogues::readAhead(folder);
    testsupport::writeAll(holeTypes, "<Sections/>");
    EXPECT_TRUE(errorOf([&] { Catalogues::loadHoleTypes(folder); }).contains("not \"HoleTypes\""));
    EXPECT_FALSE(Catalogues::hasHoleTypes());
    // Each made-ahead catalogue is taken once: a second load reads the file.
    testsupport::writeAll(holeTypes, "<HoleTypes/>");
    Catalogues::readAhead(folder);
    Catalogues::loadHoleTypes(folder);
    testsupport::writeAll(holeTypes, "<Sections/>");
    EXPECT_THROW(Catalogues::loadHoleTypes(folder), CatalogueError);
    Catalogues::clear();
}
