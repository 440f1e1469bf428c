#pragma once
// The eaves-beam entry core as the window and the user drive it: the test
// catalogues, a fresh project (unphased or phased), the options in a private
// INI file, scripted prompts, a fixed clock and a window stand-in.
#include "detailing/forms/EBEntry.h"
#include "detailing/model/clsEavesBeams.h"
#include "detailing/model/clsEBSection.h"
#include "detailing/model/TorvaneProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsProject.h"
#include "framework/Clock.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "ScriptedEntryWindow.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>

namespace ebentry {

// Hole types of the test catalogue.
enum : qint16 { tHole14 = 0, tPair = 1, tThree = 2, tCleat = 3, tStrut = 4, tBlank = 5 };

// A grid row held in memory.
class MemoryRow : public GridCells::Row {
public:
    explicit MemoryRow(QStringList cells) : cells(std::move(cells)) {}
    QString text(int column) const override { return cells.value(column); }
    void setText(int column, const QString& text) override { cells[column] = text; }
    void setEnabled(int column, bool enabled) override { this->enabled[column] = enabled; }
    QStringList cells;
    QHash<int, bool> enabled;
};

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        Catalogues::setHoleTypes(
            std::make_shared<HoleTypes>(testsupport::dataPath("torvane/TestHoleTypes.XML")));
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        m_ini = QDir(testsupport::freshFolder(QStringLiteral("ebentry"))).filePath(QStringLiteral("App.INI"));
        newProject(false);
        makeEntry(false);
    }
    void TearDown() override {
        entry.reset();
        Clock::clearFixed();
    }

    clsProject& newProject(bool phased) {
        entry.reset();
        TorvaneProject::RegisterFamilies();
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

    EBEntry& makeEntry(bool inHouse, const QByteArray& extra = QByteArray()) {
        entry.reset();
        testsupport::writeAll(m_ini,
                              (inHouse ? QByteArray("[Detailing Software]\r\nInHouseDataServices=True\r\n")
                                       : QByteArray("[Detailing Software]\r\n")) +
                                  extra);
        options = std::make_unique<clsDetailing>(m_ini);
        entry = std::make_unique<EBEntry>(*options);
        entry->setWindow(&window);
        return *entry;
    }

    EBEntry& e() { return *entry; }
    clsEavesBeams& beams() { return TorvaneProject::eavesBeams(Project()); }

    // A project beam: 6000 mm on E215/170 at -6 degrees, quantity 2.
    clsEBSection& addBeam(const QString& mark, qint32 span = 6000) {
        clsEavesBeams::NewBeam v;
        v.Mark = mark;
        v.Qty = qint16(2);
        v.SecRef = QStringLiteral("E215/170");
        v.FlangeAngle = qint16(-6);
        v.Span = span;
        return beams().Add(std::move(v));
    }

    // The window opens on its kept tab.
    void open(qint32 tab = 1) {
        options->setEavesBeam_ChosenTab(tab);
        entry->OpenOnChosenTab();
        prompts.clear();
    }

    // A hole of the buffer at datum (2 left, 3 right), side (0 -, 1 +), distance and type.
    void hole(qint16 datum, qint16 side, qint32 dim, qint16 type = tHole14) {
        e().Buffer_EBHoles().Add({.Datum = datum, .LeftOrRight = side, .Dimension = dim, .HoleDiam = type});
    }

    QStringList shown() const {
        QStringList out;
        for (const auto& m : prompts.messages())
            out << m.title + QStringLiteral(" | ") + m.text;
        return out;
    }

    ScriptedPrompts prompts;
    ScriptedEntryWindow window;
    std::unique_ptr<clsDetailing> options;
    std::unique_ptr<EBEntry> entry;

private:
    QString m_ini;
};

inline QString line(const char* text) {
    return QStringLiteral("\r- ") + QString::fromUtf8(text);
}

} // namespace ebentry
