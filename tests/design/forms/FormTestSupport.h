#pragma once
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "tests/design/engine/DesignFixture.h"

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

// Columns of two depths: three shallow (150 deep) then three deep ones, each
// for every use, ascending mass.
struct FormTables {
    QTemporaryDir dir;
    FormTables() {
        QList<FixtureSection> sections;
        const char* refs[] = {"H150066200", "H150075250", "H150090300",
                              "H200075200", "H250090250", "H300090300"};
        const float masses[] = {4.0f, 5.0f, 6.0f, 7.0f, 9.0f, 11.0f};
        for (int i = 0; i < 6; ++i) {
            FixtureSection s = fixtureSection(refs[i], "MSC", masses[i]);
            s.D = QByteArray(refs[i]).mid(1, 3).toFloat();
            s.t = QByteArray(refs[i]).mid(7, 3).toFloat() / 100;
            const float k = masses[i] / 6.0f;
            s.area *= k;
            s.Ix *= k * k;
            s.Iy *= k * k;
            s.Zx *= k * k;
            s.Zy *= k;
            s.IxC *= k * k;
            s.IyC *= k * k;
            s.Zc *= k * k;
            s.Zy1 *= k;
            s.Zy2 *= k;
            sections.append(s);
        }
        for (const char* base : {"Chanprem", "Channorm", "Chanfull"})
            writeTable(dir.path(), base, sections);
    }
    QString path() const { return dir.path(); }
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
