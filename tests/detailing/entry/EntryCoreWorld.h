#pragma once
// What the entry cores' test worlds share: a fixed clock, the program options
// read from a private INI file, a fresh project, scripted prompts and the core
// under test.
#include "detailing/entry/GridCells.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>

namespace entrycore {

// A line of a message that lists what is wrong.
inline QString line(const char* text) {
    return QStringLiteral("\r- ") + QString::fromUtf8(text);
}

// A bar of the family's NewBar on range/section: a single span without
// overhangs.
template <typename NewBar>
NewBar singleSpanBar(const QString& mark, const char* range, const QString& section, int qty = 2,
                     int span = 4000) {
    NewBar v;
    v.mark = mark;
    v.Qty = qty;
    v.SecRange = QString::fromLatin1(range);
    v.SecRef = section;
    v.SpanType = 0;
    v.Overhang = 0;
    v.Datum_1t2 = span;
    return v;
}

inline const QByteArray kInHouseSettings("[Detailing Software]\r\nInHouseDataServices=True\r\n");

// A grid row held in memory, as the controller's cells would be: its texts
// and the enabled state each column was given.
struct MemoryRow : GridCells::Row {
    explicit MemoryRow(QStringList texts) : texts(std::move(texts)) {}
    QString text(int column) const override { return texts.value(column); }
    void setText(int column, const QString& text) override { texts[column] = text; }
    void setEnabled(int column, bool on) override { enabled[column] = on; }
    // The state the column was given, if it was given one.
    std::optional<bool> state(int column) const {
        return enabled.contains(column) ? std::optional<bool>(enabled.value(column)) : std::nullopt;
    }
    QStringList texts;
    QHash<int, bool> enabled;
};

template <typename Core> class World : public ::testing::Test {
protected:
    // The clock fixed, and the INI file in a fresh folder.
    void startWorld(const QString& folder) {
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        m_ini = QDir(testsupport::freshFolder(folder)).filePath(QStringLiteral("App.INI"));
    }
    void TearDown() override {
        entry.reset();
        Clock::clearFixed();
    }

    // The options read afresh from the INI file written with settings; the
    // core that held the old ones goes first.
    clsDetailing& readOptions(const QByteArray& settings) {
        entry.reset();
        testsupport::writeAll(m_ini, settings);
        options = std::make_unique<clsDetailing>(m_ini);
        return *options;
    }

    // A fresh project with the families registered, unphased or with the
    // phases "P1" and "P2".
    clsProject& newProject(bool phased, void (*registerFamilies)()) {
        entry.reset();
        registerFamilies();
        SetNewProject();
        if (phased) {
            clsPhases phases;
            phases.Add({.Ref = QStringLiteral("P1")});
            phases.Add({.Ref = QStringLiteral("P2")});
            OpenProject::setPhases(std::move(phases));
            OpenProject::setIsPhased(true);
        }
        return Project();
    }

    // The quantity typed into its field.
    void typeQty(qint16 qty) {
        entry->setBuffer_Qty(qty);
        entry->txtArray_Change(6);
    }

    // "title | text" of each message box shown.
    QStringList shown() const {
        QStringList out;
        for (const auto& m : prompts.messages())
            out << m.title + QStringLiteral(" | ") + m.text;
        return out;
    }

    ScriptedPrompts prompts;
    std::unique_ptr<clsDetailing> options;
    std::unique_ptr<Core> entry;

private:
    QString m_ini;
};

} // namespace entrycore
