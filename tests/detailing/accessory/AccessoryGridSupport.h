#pragma once
// The accessory Selected grid under test: a row of cells that remembers which
// columns were switched on or off, and a window that keeps the buffer as its
// details panel, answers the whole-mark check as told and counts what the
// grid asked of it.
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccessoryGrid.h"
#include "detailing/accessory/AccessoryGridHost.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/GridCells.h"
#include "platform/vb/VbVariantFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>

class ScriptedPrompts;
class Prompts;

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
    void setBuffer_Field_Boolean(int n, bool v) override;
    void setBuffer_Field_Integer(int n, qint16 v) override;
    void setBuffer_Field_String(int n, const QString& v) override;
    clsPhaseQtys& Buffer_PhaseQtys() const override { return buffer->PhaseQtys(); }
    void setBuffer_Dirty(bool value) override { bufferDirty = value; }
    // The panel is the buffer itself.
    vb::Variant FieldValue_Dets(int n) const override;
    void setFieldValue_Dets(int n, const vb::Variant& value) override;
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
    AccessoryGridTest();
    ~AccessoryGridTest() override;
    void SetUp() override;
    void TearDown() override;

    // An accessory of the type added to the project with its mark and fields.
    clsAccessory& add(AccessoryType type, const QString& mark,
                      std::initializer_list<std::pair<int, FieldValue>> fields = {});
    // The row of the accessory, entered: the buffer holds its clone.
    FakeRow enter(const clsAccessory& a);
    // Field n's cell of the row left with the text typed.
    void edit(const clsAccessory& a, FakeRow& row, int n, const QString& text);

    const QDateTime now{QDate(2026, 3, 5), QTime(14, 7, 9)};
    TestHost host;
    AccessoryGrid grid{host};

private:
    std::unique_ptr<ScriptedPrompts> m_scripted;

protected:
    ScriptedPrompts& prompts;

private:
    Prompts* m_previous = nullptr;
};

} // namespace accessorytest
