/*
 * Gives tests of the design windows' frame a world of their own, in which a real design object
 * runs on an empty table folder. The fixture installs its shell and a maker for design objects,
 * then makes the first design through that maker, so a design the code under test asks for later
 * gets the same settings and menus. Tests set or read the public fields of these objects directly.
 * TearDown removes the design and the maker before the objects they point to are destroyed.
 */
#pragma once
// A design object with settings in memory and menus that record their state,
// and a shell that records what the frame asks of the main window.
#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignMenus.h"
#include "design/engine/DesignSettings.h"
#include "design/forms/DesignFormFrame.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"

#include <gtest/gtest.h>
#include <map>
#include <QTemporaryDir>

// Lets googletest print a QString as text when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

namespace frametest {

class Settings : public DesignSettings {
public:
    std::optional<QString> read(const QString& key) const override {
        const auto it = values.find(key);
        // A key never written gives nullopt, which differs from a key written with an empty text.
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void write(const QString& key, const QString& value) override { values[key] = value; }
    std::map<QString, QString> values;
};

// File, Design, Connections, Options, Window, Help.
class Menus : public DesignMenus {
public:
    int menuCount() const override { return 6; }
    // The index is not checked; it must lie between 0 and menuCount() - 1.
    bool isMenuVisible(int i) const override { return visible[size_t(i)]; }
    void setMenuVisible(int i, bool v) override { visible[size_t(i)] = v; }
    void setMenuEnabled(int, bool) override {}
    void setToolbarEnabled(bool) override {}
    std::array<bool, 6> visible{true, true, true, true, false, true};
};

class Shell : public DesignShell {
public:
    bool Dirty() const override { return dirty; }
    void setDirty(bool d) override {
        dirty = d;
        // Counts calls, not changes: setting the same state twice adds two.
        ++dirtySets;
    }
    void setAllowPrint(bool a) override { allowPrint = a; }
    void setResetEntryEnabled(bool e) override { resetEntry = e; }
    void CloseForm(const QString& name) override { closed << name; }
    bool dirty = false;
    int dirtySets = 0;
    // Starts true, so that a test can see printing being shut off.
    bool allowPrint = true;
    bool resetEntry = false;
    QStringList closed;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = DesignShell::install(&shell);
        // The maker captures this fixture, so it must not outlive the test; TearDown replaces it
        // with an empty one.
        SetSVDesignMaker(
            [this] { return std::make_unique<clsSVDesign>(m_tables.path(), &settings, nullptr, &menus); });
        SetSVDesign(NewSVDesign());
    }
    void TearDown() override {
        SetSVDesign(nullptr);
        SetSVDesignMaker({});
        DesignShell::install(m_previous);
    }

    QTemporaryDir m_tables;
    Settings settings;
    Menus menus;
    Shell shell;
    DesignShell* m_previous = nullptr;
};

} // namespace frametest
