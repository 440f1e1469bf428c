#pragma once
// The accessory Selected grid under test: a row of cells that remembers which
// columns were switched on or off, and a window that keeps the buffer as its
// details panel, answers the whole-mark check as told and counts what the
// grid asked of it.
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryGrid.h"
#include "detailing/accessory/AccessoryGridHost.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/entry/GridCells.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <functional>
#include <map>
#include <memory>
#include <QStringList>

namespace accessorytest {

class FakeRow : public GridCells::Row {
public:
    explicit FakeRow(QStringList texts = {}) : cells(std::move(texts)) {}
    // Right-trimmed, as the grid reads its cells.
    QString text(int column) const override {
        QString t = cells.value(column);
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    }
    void setText(int column, const QString& text) override {
        while (cells.size() <= column)
            cells << QString();
        cells[column] = text;
    }
    void setEnabled(int column, bool on) override { enabled[column] = on; }
    // Switched on or off by the grid; nothing when never switched.
    std::optional<bool> isEnabled(int column) const {
        const auto it = enabled.find(column);
        return it == enabled.end() ? std::nullopt : std::optional<bool>(it->second);
    }

    QStringList cells;
    std::map<int, bool> enabled;
};

class TestHost : public AccessoryGridHost {
public:
    clsAccessories& Buffer_Accessories() override { return accessories(); }
    AccessoryType Buffer_AccType() const override { return type; }
    bool InHouse() const override { return inHouse; }
    bool SelectedTabChosen() const override { return selectedTab; }
    void setBuffer_Accessory(std::unique_ptr<clsAccessory> a, qint32 position) override {
        buffer = std::move(a);
        bufferPosition = position;
    }
    void setBuffer_Mark(const QString& v) override { buffer->setMark(v); }
    void setBuffer_Qty(qint16 v) override { buffer->setQty(v); }
    void setBuffer_RevCode(const QString& v) override { buffer->setRevCode(v); }
    void setBuffer_Revised(const QDateTime& v) override { buffer->setRevised(v); }
    void setBuffer_Notes_2(const QString& v) override { buffer->setNotes_2(v); }
    void setBuffer_Notes_3(const QString& v) override { buffer->setNotes_3(v); }
    void setBuffer_Field_Boolean(int n, bool v) override { setFieldValue_Dets(n, v); }
    void setBuffer_Field_Integer(int n, qint16 v) override { setFieldValue_Dets(n, v); }
    void setBuffer_Field_String(int n, const QString& v) override { setFieldValue_Dets(n, v); }
    clsPhaseQtys& Buffer_PhaseQtys() const override { return buffer->PhaseQtys(); }
    void setBuffer_Dirty(bool value) override { bufferDirty = value; }
    // The panel is the buffer itself.
    vb::Variant FieldValue_Dets(int n) const override {
        return AccessoryFieldEngine::FieldValue(*buffer, buffer->AccType(), n);
    }
    void setFieldValue_Dets(int n, const vb::Variant& value) override {
        AccessoryFieldEngine::setFieldValue(*buffer, buffer->AccType(), n, value);
    }
    void AllFieldsLUpd_Dets() override { ++labelUpdates; }
    bool ValOK() override {
        ++checks;
        return valOK;
    }
    void MarkRenamed(const QString& from, const QString& to) override { renamed << from + "->" + to; }
    void RowCommitRefused() override { ++refusals; }
    void RowCommitDone() override { ++commitsDone; }
    bool ShowQtyEntry() override {
        ++qtyDialogs;
        return qtyDialog ? qtyDialog(buffer->PhaseQtys()) : false;
    }
    void setDeleteEnabled(bool value) override { deleteEnabled = value; }

    AccessoryType type = AccessoryType::None;
    bool inHouse = false;
    bool selectedTab = true;
    bool valOK = true;
    std::unique_ptr<clsAccessory> buffer = std::make_unique<clsAccessory>();
    qint32 bufferPosition = 0;
    bool bufferDirty = true;
    int labelUpdates = 0, checks = 0, refusals = 0, commitsDone = 0, qtyDialogs = 0;
    std::optional<bool> deleteEnabled;
    QStringList renamed;
    // The quantity dialog over the buffer's rows: true for Accept.
    std::function<bool(clsPhaseQtys&)> qtyDialog;
};

// A project of accessories, the grid over a test window, scripted prompts and
// a fixed clock.
class AccessoryGridTest : public AccessoryProjectTest {
protected:
    void SetUp() override {
        AccessoryProjectTest::SetUp();
        OpenProject::Phases().Add({.Ref = QStringLiteral("1")});
        m_previous = Prompts::install(&prompts.seam());
        Clock::setFixed(now);
    }
    void TearDown() override {
        Clock::clearFixed();
        Prompts::install(m_previous);
        AccessoryProjectTest::TearDown();
    }

    // An accessory of the type added to the project with its mark and fields.
    clsAccessory& add(AccessoryType type, const QString& mark,
                      std::initializer_list<std::pair<int, FieldValue>> fields = {}) {
        clsAccessory& a = list().Add({.AccType = type, .Mark = mark, .Qty = qint16(1)});
        for (const auto& [n, value] : fields)
            setField(a, n, value);
        return a;
    }
    // The row of the accessory, entered: the buffer holds its clone.
    FakeRow enter(const clsAccessory& a) {
        host.type = a.AccType();
        FakeRow row(grid.RowTexts(list().IndexByID(a.ID(), a.AccType())));
        grid.RowEntered(a.ID(), row);
        return row;
    }
    // Field n's cell of the row left with the text typed.
    void edit(const clsAccessory& a, FakeRow& row, int n, const QString& text) {
        grid.CellLeft(a.ID(), qint16(AccessoryGrid::FirstFieldColumn + n), text, row);
    }

    const QDateTime now{QDate(2026, 3, 5), QTime(14, 7, 9)};
    TestHost host;
    AccessoryGrid grid{host};
    ScriptedPrompts prompts;

private:
    Prompts* m_previous = nullptr;
};

} // namespace accessorytest
