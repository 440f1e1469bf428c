#pragma once
// "Accessory Entry": the MDI child in which the user enters, checks, edits,
// copies and deletes the project's accessories, one type at a time. The
// window lays out the controls and mirrors the entry core (AccEntry), which
// holds the edited accessory and every rule; what the user does is forwarded
// to the core, and what the core changes comes back through its signals,
// written with the controls' signals blocked. Only one window exists at a
// time (Entry opens or shows it).
#include "detailing/accessory/AccEntry.h"
#include "detailing/entry/EntryCopyOwner.h"
#include "detailing/entry/EntryForm.h"

#include <memory>
#include <QList>

class AccDetailsWidget;
class AccEntryGrids;
class QLabel;
class RQResize;

class frmAccEntry : public EntryForm, public EntryCopyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load. In in-house mode the order
    // line's accessories are taken from the order selection first.
    static frmAccEntry* Entry();
    // The open window, or null.
    static frmAccEntry* instance();

    explicit frmAccEntry(QWidget* parent = nullptr);
    ~frmAccEntry() override;

    AccEntry& core() const { return static_cast<AccEntry&>(entryCore()); }
    AccEntryGrids& grids() const;

    // ---- the window's uses of the shared controls
    // cboArray: 0 type, 1 mark; txtArray: 1 revised, 6 quantity, 7 revision;
    // cmdArray: 0 New, 1 Accept, 2 Delete, 4 Copy, 5 phase quantities.
    RQ2Label* lblType = nullptr;
    RQResize* rqResize = nullptr;
    // The details of the chosen type around and over the accessory's picture.
    AccDetailsWidget* details = nullptr;
    // The widget that edits field n of the chosen type; null for none (a
    // reference the panel builds).
    QWidget* fieldControl(int n) const;
    // The caption of field n; empty for none.
    QString fieldCaption(int n) const;

public Q_SLOTS:
    // The main window's Save asks the window to store what is being typed.
    void SaveFields() { commitGridEdits(); }

protected:
    void guarded(const char* procedure, const std::function<void()>& action) override;
    bool inHouse() const override { return core().InHouse(); }
    void readOrderLine() override { core().InHouse_Get(); }
    QString handBackOrderLine() override { return core().InHouse_Put(); }
    void afterFirstShow() override;
    void Form_Load() override;
    void setFieldTabOrder() override;
    void Caption_Update() override;
    void showAll() override;
    void showEnabled() override;
    void tabShown(bool details) override;
    void fillDrawing(SectionDrawing&) override {}
    void pictureResized() override;
    clsRQGrid& rqGrid(Grid grid) const override;
    void EnterNewRow(Grid grid, qint32 index) override;

private:
    void buildControls();
    void followWindowSize();
    void InHouse_Layout();
    void connectCore();
    void connectControls();
    void showField(AccEntry::Field field);
    void showMarks();
    void focusControl(AccEntry::Control control, int fieldNo);

    // The window has no hole grid; its controller stands for it unbound.
    std::unique_ptr<clsRQGrid> m_noHoles;
    std::unique_ptr<AccEntryGrids> m_accGrids;
};
