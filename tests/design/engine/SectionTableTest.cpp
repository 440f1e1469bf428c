#include "design/engine/SectionTable.h"

#include "platform/files/WholeRead.h"
#include "SectionTableFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

TEST(SectionTable, LastRecordOfEachUseAndFlangeWidth) {
    const struct {
        QList<const char*> uses;
        QList<const char*> references;
        qint16 lastM, lastS, lastC, last066, last075, last090;
    } cases[] = {
        {{"M", " S", "MSC"}, {"H150066200", "H200075200", "H250090250"}, 3, 3, 3, 1, 2, 3},
        {{"M", " S", "  C"}, {"H150066200", "H200075200", "H250075250"}, 1, 2, 3, 1, 3, 0},
        {{"msc", "SMC", "MS "}, {"H150066200", "H150 66200", "H15066200 "}, 3, 3, 2, 1, 0, 0},
    };
    for (const auto& c : cases) {
        QByteArray bytes;
        for (int i = 0; i < c.uses.size(); ++i)
            bytes += fixtureSection(c.references[i], c.uses[i]).bytes();
        const SectionTable t = SectionTable::fromBytes(QStringLiteral("Chanprem"), bytes);
        EXPECT_TRUE(t.problem().isEmpty());
        EXPECT_EQ(t.count(), c.uses.size());
        EXPECT_EQ(t.LastM, c.lastM);
        EXPECT_EQ(t.LastS, c.lastS);
        EXPECT_EQ(t.LastC, c.lastC);
        EXPECT_EQ(t.Last066, c.last066);
        EXPECT_EQ(t.Last075, c.last075);
        EXPECT_EQ(t.Last090, c.last090);
    }
}

TEST(SectionTable, RecordsAreNumberedFromOneAndNothingOutside) {
    QByteArray bytes =
        fixtureSection("H150066200", "MSC", 4.0f).bytes() + fixtureSection("H200075200", "MSC", 6.0f).bytes();
    const SectionTable t = SectionTable::fromBytes(QStringLiteral("Chanprem"), bytes);
    EXPECT_EQ(t.reference(1), "H150066200");
    EXPECT_EQ(t.reference(2), "H200075200");
    EXPECT_FLOAT_EQ(t.record(2, 1)->Mass, 6.0f);
    for (qint32 n : {0, -1, 3, 32767}) {
        EXPECT_FALSE(t.record(n, 1)) << n;
        EXPECT_EQ(t.reference(n), QString()) << n;
    }
}

// Each fault is said with the file's whole path, so the user can find it.
TEST(SectionTable, AMissingEmptyOrDamagedFileIsReportedByPathAndNeverCreated) {
    QTemporaryDir dir;
    QFile(dir.filePath("Channorm.bin")).open(QIODevice::WriteOnly); // empty
    {
        QFile ragged(dir.filePath("Chanfull.bin"));
        ragged.open(QIODevice::WriteOnly);
        ragged.write(fixtureSection("H150066200", "MSC").bytes() + QByteArray(20, 'x'));
    }
    QDir(dir.path()).mkdir("Chanbad.bin"); // a folder where the file should be
    {
        // A copy cut short that left its length whole: a section, then zeros.
        QFile zeros(dir.filePath("Chanzero.bin"));
        zeros.open(QIODevice::WriteOnly);
        zeros.write(fixtureSection("H150066200", "MSC").bytes() + QByteArray(2 * 132, '\0'));
    }
    const struct {
        const char* base;
        QString problem;
    } cases[] = {
        {"Chanprem", "The section table Chanprem.bin is missing from " + dir.path() + "."},
        {"Channorm", "The section table " + dir.filePath("Channorm.bin") + " is empty."},
        {"Chanfull", "The section table " + dir.filePath("Chanfull.bin") +
                         " is damaged: its length is not a whole number of 132-byte records."},
        {"Chanbad", "The section table " + dir.filePath("Chanbad.bin") + " could not be read: "},
        {"Chanzero", "The section table " + dir.filePath("Chanzero.bin") +
                         " is damaged: its record 2 holds no section reference."},
    };
    for (const auto& c : cases) {
        const SectionTable t = SectionTable::load(dir.path(), QLatin1String(c.base));
        EXPECT_TRUE(t.problem().startsWith(c.problem)) << t.problem().toStdString();
        EXPECT_EQ(t.count(), 0);
        EXPECT_EQ(t.LastC, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Chanprem.bin")));
    EXPECT_EQ(QFileInfo(dir.filePath("Chanfull.bin")).size(), 132 + 20);
    EXPECT_TRUE(QFileInfo(dir.filePath("Chanbad.bin")).isDir());

    // Unreadable (not when running as root, who reads it anyway).
    writeTable(dir.path(), "Chanlock", {fixtureSection("H150066200", "MSC")});
    const QString locked = dir.filePath("Chanlock.bin");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (!QFile(locked).open(QIODevice::ReadOnly)) {
        const SectionTable t = SectionTable::load(dir.path(), "Chanlock");
        EXPECT_TRUE(t.problem().startsWith("The section table " + locked + " could not be read: "))
            << t.problem().toStdString();
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Failing at a record's end, what came before reads as a shorter table whose
// last sections are missing: the failure is the table's problem instead.
TEST(SectionTable, ATableTheDiskFailsPartWayThroughIsNotLoaded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeTable(dir.path(), "Chanprem",
               {fixtureSection("H150066200", "MSC"), fixtureSection("H200075200", "MSC"),
                fixtureSection("H250075200", "MSC")});
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(2 * 132);
    const SectionTable t = SectionTable::load(dir.path(), "Chanprem");
    files::readfailure::failAfter(-1);
    EXPECT_EQ(t.problem(), "The section table " + QDir::toNativeSeparators(dir.filePath("Chanprem.bin")) +
                               " could not be read: Input/output error.");
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(SectionTable::load(dir.path(), "Chanprem").count(), 3);
}

// A damaged copy may hold a property that is no number or nothing: a NaN passes
// every "above the limit fails" check, a zero area gives infinite radii.
TEST(SectionTable, ARecordWhoseNumbersCannotBeASectionsIsRefused) {
    const char* const notANumber = "a section property that is not a number";
    const char* const notAboveZero = "a dimension or section property that is not above zero";
    const struct {
        const char* what;
        void (*damage)(FixtureSection&);
        const char* problem; // null: the table loads
    } cases[] = {
        {"sound", [](FixtureSection&) {}, nullptr},
        {"effective modulus NaN", [](FixtureSection& s) { s.Zc = std::numeric_limits<float>::quiet_NaN(); },
         notANumber},
        {"design strength infinite", [](FixtureSection& s) { s.py = std::numeric_limits<float>::infinity(); },
         notANumber},
        {"shift of centroid -inf", [](FixtureSection& s) { s.es = -std::numeric_limits<float>::infinity(); },
         notANumber},
        {"reserved NaN", [](FixtureSection& s) { s.reserved2 = std::numeric_limits<float>::quiet_NaN(); },
         notANumber},
        {"area 0", [](FixtureSection& s) { s.area = 0; }, notAboveZero},
        {"Iy negative", [](FixtureSection& s) { s.Iy = -57; }, notAboveZero},
        {"compound Iy 0", [](FixtureSection& s) { s.IyC = 0; }, notAboveZero},
        {"flange width 0", [](FixtureSection& s) { s.B = 0; }, notAboveZero},
        {"thickness all allowance", [](FixtureSection& s) { s.t = 0.04f; }, notAboveZero},
        // Values read by no check, or that may be nothing, stay as they are.
        {"reserved 0, further 0, shift 0",
         [](FixtureSection& s) { s.reserved1 = 0, s.further = 0, s.es = 0; }, nullptr},
    };
    for (const auto& c : cases) {
        FixtureSection damaged = fixtureSection("H200075200", "MSC");
        c.damage(damaged);
        QByteArray bytes = fixtureSection("H150066200", "MSC").bytes() + damaged.bytes();
        const SectionTable t = SectionTable::fromBytes("Chanprem", bytes);
        if (!c.problem) {
            EXPECT_TRUE(t.problem().isEmpty()) << c.what << ": " << t.problem().toStdString();
            EXPECT_EQ(t.count(), 2) << c.what;
            continue;
        }
        EXPECT_EQ(t.problem(),
                  QStringLiteral("The section table Chanprem.bin is damaged: its record 2 holds %1.")
                      .arg(QLatin1String(c.problem)))
            << c.what;
        EXPECT_EQ(t.count(), 0) << c.what;
    }
}
