#pragma once
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignFormHost.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "tests/design/engine/DesignFixture.h"

#include <functional>
#include <set>

// The program around a design window, as the windows see it.
struct FakeHost : DesignFormHost {
    void markDesignChanged() override { ++changedMarks; }
    void setAllowPrint(bool allow) override { allowPrint = allow; }
    bool isFormVisible(const QString& formName) const override { return visible.count(formName) != 0; }
    void closeForm(const QString& formName) override {
        if (visible.erase(formName)) closed.append(formName);
    }
    void showForm(const QString& formName) override {
        shown.append(formName);
        visible.insert(formName);
        if (onShow) onShow(formName);
    }
    void displayResults(const QString& formName) override { displayed.append(formName); }
    QString defaultHelpText() const override { return QStringLiteral("Orlesk Ltd, Bridge Street"); }

    int changedMarks = 0;
    bool allowPrint = false;
    std::set<QString> visible;
    QStringList closed, shown, displayed;
    std::function<void(const QString&)> onShow;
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

// A design object on the fixture tables with its settings in memory.
struct FormWorld {
    FormTables tables;
    MemorySettings settings;
    clsSVDesign design{tables.path(), &settings};
    FakeHost host;
    ScriptedPrompts prompts;

    QStringList messages() const {
        QStringList texts;
        for (const auto& r : prompts.messages())
            texts.append(r.text);
        return texts;
    }
};
