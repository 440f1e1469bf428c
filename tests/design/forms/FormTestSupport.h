#pragma once
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "tests/design/engine/DesignFixture.h"
#include "tests/design/forms/FormTables.h"

#include <functional>
#include <set>

// The main window, as the design windows see it.
struct FakeHost : DesignShell {
    // Never dirty, so every counted edit marks it again and is counted.
    bool Dirty() const override { return false; }
    void setDirty(bool dirty) override {
        if (dirty) ++changedMarks;
    }
    void setAllowPrint(bool allow) override { allowPrint = allow; }
    void setResetEntryEnabled(bool enabled) override { resetEntry = enabled; }
    bool ShowForm(const QString& name, const QString& = {}) override {
        shown.append(name);
        visible.insert(name);
        return true;
    }
    void CloseForm(const QString& name) override {
        if (visible.erase(name)) closed.append(name);
    }
    bool FormVisible(const QString& name) const override { return visible.count(name) != 0; }

    int changedMarks = 0;
    bool allowPrint = false;
    bool resetEntry = false;
    std::set<QString> visible;
    QStringList closed, shown;
};

// The program's design object on the fixture tables, with its settings in
// memory, and the main window faked; both put back when the world ends.
struct FormWorld {
    FormTables tables;
    MemorySettings settings;
    FakeHost host;
    ScriptedPrompts prompts;
    DesignShell* previousShell;
    clsSVDesign& design;

    FormWorld() : previousShell(DesignShell::install(&host)), design(install(tables.path(), &settings)) {}
    ~FormWorld() {
        SetSVDesign(nullptr);
        DesignShell::install(previousShell);
    }
    static clsSVDesign& install(const QString& folder, MemorySettings* settings) {
        SetSVDesign(std::make_unique<clsSVDesign>(folder, settings));
        return SVDesign();
    }

    QStringList messages() const {
        QStringList texts;
        for (const auto& r : prompts.messages())
            texts.append(r.text);
        return texts;
    }
};
