#pragma once
// What the entry cores' test worlds share: a fixed clock, the program options
// read from a private INI file, a fresh project, scripted prompts and the core
// under test.
#include "detailing/entry/GridCells.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class clsDetailing;
class clsProject;
class ScriptedPrompts;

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

// The part of the world that does not depend on the core (EntryFixtures.cpp).
class WorldBase : public ::testing::Test {
protected:
    WorldBase();
    ~WorldBase() override;

    // The clock fixed, and the INI file in a fresh folder.
    void startWorld(const QString& folder);
    void TearDown() override;

    // The options read afresh from the INI file written with settings; the
    // core that held the old ones must have gone.
    clsDetailing& readFreshOptions(const QByteArray& settings);
    // A fresh project with the families registered, unphased or with the
    // phases "P1" and "P2".
    static clsProject& freshProject(bool phased, void (*registerFamilies)());

    // "title | text" of each message box shown.
    QStringList shown() const;
    // The messages shown so far and the answers not yet given, dropped.
    void clearPrompts();

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;

protected:
    ScriptedPrompts& prompts;
    std::unique_ptr<clsDetailing> options;

private:
    QString m_ini;
};

template <typename Core> class World : public WorldBase {
protected:
    void TearDown() override {
        entry.reset();
        WorldBase::TearDown();
    }

    // The options read afresh from the INI file written with settings; the
    // core that held the old ones goes first.
    clsDetailing& readOptions(const QByteArray& settings) {
        entry.reset();
        return readFreshOptions(settings);
    }

    // A fresh project with the families registered, unphased or with the
    // phases "P1" and "P2".
    clsProject& newProject(bool phased, void (*registerFamilies)()) {
        entry.reset();
        return freshProject(phased, registerFamilies);
    }

    // The quantity typed into its field.
    void typeQty(qint16 qty) {
        entry->setBuffer_Qty(qty);
        entry->txtArray_Change(6);
    }

    std::unique_ptr<Core> entry;
};

} // namespace entrycore
