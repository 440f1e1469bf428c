#pragma once
// The Torvane entry core as the window and the user drive it: the small test
// catalogues, a fresh project, the program options in a private INI file,
// scripted prompts, a fixed clock and a window stand-in whose grids and
// dialogs answer as the test says.
#include "../model/TorvaneTestProject.h"
#include "detailing/forms/EntryWindow.h"
#include "detailing/forms/SecEntry.h"
#include "detailing/model/clsTVHole.h"
#include "detailing/model/clsTVSection.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QStringList>

namespace secentry {

inline QString line(const char* text) {
    return QStringLiteral("\r- ") + QString::fromUtf8(text);
}

// A window whose grids and dialogs answer as the test says, recording calls.
class ScriptedWindow : public EntryWindow {
public:
    bool commandFocus = true;
    bool gridFocus[2] = {false, false};
    bool gridGivesUp[2] = {true, true};
    bool rowDirty[2] = {false, false};
    std::function<bool()> qtyEntry;
    std::function<void()> copyMark;
    QStringList calls;

    bool CommandHasFocus() override { return commandFocus; }
    bool GridHasFocus(Grid g) override { return gridFocus[g]; }
    bool Grid_LostFocus(Grid g) override {
        calls << QStringLiteral("Grid_LostFocus %1").arg(g);
        if (gridGivesUp[g]) gridFocus[g] = false;
        return gridGivesUp[g];
    }
    bool Row_Dirty(Grid g) override { return rowDirty[g]; }
    void DropRowEdit(Grid g) override { rowDirty[g] = false; }
    bool ShowQtyEntry() override { return qtyEntry && qtyEntry(); }
    void ShowCopyMark() override {
        calls << QStringLiteral("ShowCopyMark");
        if (copyMark) copyMark();
    }
};

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        torvanetest::useTestCatalogues();
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        m_ini =
            QDir(testsupport::freshFolder(QStringLiteral("secentry"))).filePath(QStringLiteral("App.INI"));
        torvanetest::newProject();
        makeEntry(false);
    }
    void TearDown() override {
        entry.reset();
        Clock::clearFixed();
    }

    // A new entry core, the window not yet open; in in-house mode when asked.
    SecEntry& makeEntry(bool inHouse) {
        entry.reset();
        testsupport::writeAll(m_ini, inHouse
                                         ? QByteArray("[Detailing Software]\r\nInHouseDataServices=True\r\n")
                                         : QByteArray("[Detailing Software]\r\nTorvane_ChosenTab=0\r\n"));
        options = std::make_unique<clsDetailing>(m_ini);
        options->setTorvane_ChosenTab(0);
        entry = std::make_unique<SecEntry>(*options);
        entry->setWindow(&window);
        return *entry;
    }

    // The window opens on a tab, as its load selects it.
    void open(qint32 tab = 1) {
        entry->tabArray_Click(tab);
        prompts.clear();
    }

    clsTorvanes& bars() { return torvanetest::torvanes(); }

    // A project bar on Z145/16: a single span of 4000, quantity 2.
    clsTVSection& addBar(const QString& mark) {
        clsTorvanes::NewBar v;
        v.mark = mark;
        v.Qty = 2;
        v.SecRange = QStringLiteral("Zed");
        v.SecRef = QStringLiteral("Z145/16");
        v.SpanType = 0;
        v.Overhang = 0;
        v.Datum_1t2 = 4000;
        return bars().Add(std::move(v));
    }

    // A user's hole (type 2, "User hole (A)") on the buffer.
    clsTVHole& addHole(qint16 datum, qint16 side, qint32 dimension, qint16 type = 2) {
        clsTVHoles::NewHole h;
        h.Datum = datum;
        h.LeftOrRight = side;
        h.Dimension = dimension;
        h.HoleType = type;
        return entry->Buffer_TVHoles().Add(h);
    }

    // A valid new mark typed into the Details tab.
    void typeNewMark(const QString& mark) {
        entry->setBuffer_Mark(mark);
        entry->cboArray_Change(1);
        entry->setBuffer_Qty(3);
        entry->txtArray_Change(6);
        entry->setBuffer_Datum_1t2(5000);
        entry->txtArray_Change(2);
    }

    ScriptedPrompts prompts;
    ScriptedWindow window;
    std::unique_ptr<clsDetailing> options;
    std::unique_ptr<SecEntry> entry;

private:
    QString m_ini;
};

} // namespace secentry
