/*
 * Puts the global state that import and export work on into a known condition before each test,
 * and takes it down afterwards. Tests fill the open project through the bar, hole and assembly
 * helpers or buildJob, run a clsTransfer on files under folder, and check the bytes against the
 * golden files with sameRecords. Catalogues, clock, client name and save-file object are reached
 * through globals, so a derived fixture with its own SetUp or TearDown has to call these too.
 */
#pragma once
// A project with the transfer tests' catalogues, a design-file object, a
// fixed clock and scripted prompts; helpers to make Selvac bars and to compare
// transfer files record by record.
#include "../selvac/SelvacTestBars.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const QString data = testsupport::dataPath(QStringLiteral("transfer"));
        Catalogues::setSections(std::make_shared<Sections>(data + "/Sections.XML"));
        Catalogues::setHoleTypes(std::make_shared<HoleTypes>(data + "/HoleTypes.XML"));
        SelvacCatalogues::setValidator(std::make_shared<SelvacValidator>(data));
        folder = testsupport::freshFolder(QStringLiteral("transfer"));
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setFileDescription(QStringLiteral("Project"));
        // Hands out a plain pointer to a member of the fixture; TearDown has to withdraw it before
        // the fixture is destroyed.
        SetSaveFileObject(&store);
        newProject();
        // A standing clock lets tests compare export stamps with Clock::now() for equality. Day,
        // month, minute and second are all below ten, so a lost leading zero would show.
        Clock::setFixed(QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)));
        Haldor().setClientName(QStringLiteral("CLIENT LTD"));
    }

    void TearDown() override {
        SetSaveFileObject(nullptr);
        CloseProject();
        Clock::clearFixed();
        Haldor().setClientName(QString());
        Catalogues::clear();
    }

    // Registers the bar family before making the project. Tests may call it again for a fresh
    // project, as the memory test does in each round, so it has to bear repeating.
    static void newProject() {
        SelvacProject::RegisterFamily();
        SetNewProject();
    }

    using Bar = selvacbars::Bar;
    static selvacbars::Bars bars() { return selvacbars::bars(); }
    static selvacbars::AssemblyList assemblies() { return selvacbars::assemblies(); }

    // Without an assembly mark the bar is a loose one.
    static Bar addBar(const QString& mark, const QString& secRef, qint16 qty, qint32 span,
                      const QString& assemblyMark = QString()) {
        return selvacbars::addBar(mark, secRef, qty, span, assemblyMark);
    }

    static void addAssembly(const QString& mark, qint16 quantity) { selvacbars::addAssembly(mark, quantity); }

    // A hole group: position, datum, side, dimension, group, DimA, DimB, code.
    static void addHole(Bar bar, qint32 position, qint16 datum, qint16 side, qint32 dimension, qint16 group,
                        qint32 dimA, qint32 dimB, const QString& code) {
        // The bar comes in by value, yet callers expect the hole on the project's bar, so a Bar
        // has to act as a handle. The named fields must stay in the order in which the hole type
        // declares them.
        bar.addHole({.Position = position,
                     .Datum = datum,
                     .LeftOrRight = side,
                     .Dimension = dimension,
                     .HoleType = group,
                     .DimA = dimA,
                     .DimB = dimB,
                     .HQFCode = code});
    }

    // The golden project: loose bars B1-B3, assemblies A1 (C1, C2) and A2 (D1,
    // whose 115 details need a continuation record).
    static void buildJob() {
        OpenProject::setProjectName(QStringLiteral("PROJ 1"));
        OpenProject::setContractNo(QStringLiteral("C-100"));
        Bar b1 = addBar("B1", "L145/65/16", 2, 6000);
        b1.setCleatHoles(true);
        addHole(b1, 0, 2, 1, 300, 3, 0, 60, "14");

        Bar b2 = addBar("B2", "L145/65/16", 1, 4500);
        // Left and right get different end values (1 and 2), so an exchange of the two sides would
        // show after the import.
        b2.setCrimpendLeft(1);
        b2.setCrimpendLeft_Depth(150);
        b2.setCrimpendRight(2);
        b2.setCrimpendRight_Depth(150);
        b2.setNotchLeft_Type(1);
        b2.setNotchRight_Type(1);
        for (int n = 1; n <= 4; ++n) {
            b2.setNotch_Depth(n, 35);
            b2.setNotch_Length(n, 100);
        }
        addHole(b2, 1, 7, 1, 40, 0, 60, 0, "14");
        addHole(b2, 2, 7, 0, 60, 0, 80, 0, "14");
        addHole(b2, 0, 3, 0, 500, 1, 0, 0, "14");

        Bar b3 = addBar("B3", "L145/65/16x2", 3, 3000);
        b3.setCompound(true);
        addHole(b3, 10, 2, 1, 1000, 0, 25, 0, "14");

        addAssembly("A1", 2);
        addAssembly("A2", 1);
        Bar c1 = addBar("C1", "L175/65/16", 1, 2000, "A1");
        addHole(c1, 0, 2, 1, 100, 0, 72, 0, "14");
        Bar c2 = addBar("C2", "L175/65/16", 2, 2500, "A1");
        addHole(c2, 0, 2, 1, 100, 0, 72, 0, "14");
        addHole(c2, 0, 2, 1, 2400, 0, 72, 0, "14");
        Bar d1 = addBar("D1", "L145/65/16", 1, 8000, "A2");
        // The last hole lies at 100 + 60 * 114 = 6940, within the span of 8000.
        for (int i = 0; i < 115; ++i)
            addHole(d1, 0, 2, 1, 100 + 60 * i, 0, 72, 0, "12");
    }

    // Record-by-record comparison that names the first differing column.
    static ::testing::AssertionResult sameRecords(const QByteArray& actual, const QByteArray& expected) {
        if (actual == expected) return ::testing::AssertionSuccess();
        // Checked first so that the loop can index both texts with one counter. A file that is a
        // record short is reported by its sizes only.
        if (actual.size() != expected.size())
            return ::testing::AssertionFailure()
                   << "size " << actual.size() << " instead of " << expected.size();
        // Turns the byte offset into counts from one: offset RecordLength + 4 is record 2, column
        // 5. Twelve bytes from there are quoted, fewer at the end of the file.
        for (qsizetype i = 0; i < actual.size(); ++i)
            if (actual[i] != expected[i])
                return ::testing::AssertionFailure()
                       << "record " << i / transfer::RecordLength + 1 << " column "
                       << i % transfer::RecordLength + 1 << ": '" << actual.mid(i, 12).toStdString()
                       << "' instead of '" << expected.mid(i, 12).toStdString() << "'";
        return ::testing::AssertionFailure();
    }

    static QByteArray golden(const QString& name) {
        return testsupport::readAll(testsupport::dataPath(QStringLiteral("transfer/") + name));
    }

    void copyGolden(const QString& name, const QString& as = QString()) const {
        // QFile::copy does not overwrite, so the target name must not yet exist in folder.
        QFile::copy(testsupport::dataPath(QStringLiteral("transfer/") + name),
                    folder + "/" + (as.isEmpty() ? name : as));
    }

    // Made anew by SetUp for each test.
    QString folder;
    clsSaveFile store;
};
