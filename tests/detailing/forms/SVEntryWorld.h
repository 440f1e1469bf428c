#pragma once
// The world the Selvac entry core is tested in: the entry catalogues, a fresh
// project (unphased, or phased), the program options in a private INI file,
// scripted prompts and a fixed clock.
#include "detailing/forms/SVEntry.h"
#include "detailing/model/Assemblies.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/catalogue/SelvacValidator.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QString>

namespace sventry {

inline QString line(const char* text) {
    return QStringLiteral("\r- ") + QString::fromUtf8(text);
}

class World : public ::testing::Test {
protected:
    void SetUp() override {
        Catalogues::setSections(std::make_shared<Sections>(testsupport::dataPath("svEntry/Sections.XML")));
        Catalogues::setHoleTypes(std::make_shared<HoleTypes>(testsupport::dataPath("svEntry/HoleTypes.XML")));
        Catalogues::setSelvacValidator(std::make_shared<SelvacValidator>());
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        m_ini = QDir(testsupport::freshFolder(QStringLiteral("sventry"))).filePath(QStringLiteral("App.INI"));
        newProject(false);
        makeEntry(false);
    }
    void TearDown() override {
        entry.reset();
        Clock::clearFixed();
    }

    // A fresh project, unphased or with the phases "P1" and "P2".
    clsProject& newProject(bool phased) {
        entry.reset();
        SelvacProject::RegisterFamily();
        SetProject(std::make_unique<clsProject>());
        clsProject& p = Project();
        if (phased) {
            clsPhases phases;
            phases.Add({.Ref = QStringLiteral("P1")});
            phases.Add({.Ref = QStringLiteral("P2")});
            p.setPhases(std::move(phases));
            p.setIsPhased(true);
        }
        return p;
    }

    // A new entry core on the Details tab; in in-house mode when asked.
    SVEntry& makeEntry(bool inHouse) {
        entry.reset();
        testsupport::writeAll(m_ini, inHouse
                                         ? QByteArray("[Detailing Software]\r\nInHouseDataServices=True\r\n")
                                         : QByteArray());
        options = std::make_unique<clsDetailing>(m_ini);
        options->setSelvac_ChosenTab(1);
        entry = std::make_unique<SVEntry>(*options);
        return *entry;
    }

    void chooseTab(qint32 tab) { options->setSelvac_ChosenTab(tab); }

    clsSelvacs& bars() { return SelvacProject::selvacs(); }
    Assemblies& assemblies() { return SelvacProject::assemblies(); }

    // A project bar on S100, a single span of 4000 with holes as given later.
    clsSVSection& addBar(const QString& mark, const QString& assembly = QString()) {
        clsSelvacs::NewBar v;
        v.mark = mark;
        v.assembly = assembly;
        v.Qty = 2;
        v.SecRange = QStringLiteral("Main");
        v.SecRef = QStringLiteral("S100");
        v.SpanType = 0;
        v.Overhang = 0;
        v.Datum_1t2 = 4000;
        return bars().Add(std::move(v));
    }

    // A clone of the project's bar at that place, loaded into the buffer.
    void load(int index) {
        entry->setBuffer_SVSection(bars().Item(index).Clone());
        entry->setLoadedAssembly(bars().Item(index).assembly());
    }

    ScriptedPrompts prompts;
    std::unique_ptr<clsDetailing> options;
    std::unique_ptr<SVEntry> entry;

private:
    QString m_ini;
};

} // namespace sventry
