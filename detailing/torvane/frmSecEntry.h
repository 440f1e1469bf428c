#pragma once
// "Torvane Entry": the MDI child in which the user enters, checks, edits and
// deletes the Torvane bars of the open project. The window lays out the
// controls and mirrors the entry core (SecEntry), which holds the edited mark
// and every rule; what the user does is forwarded to the core, and what the
// core changes comes back through its signals, written with the controls'
// signals blocked. Only one window exists at a time (Entry opens or shows it).
#include "detailing/entry/EntryCopyOwner.h"
#include "detailing/entry/EntryForm.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/SecEntryGrids.h"

class RQResize;

class frmSecEntry : public BarEntryForm<SecEntry, SecEntryGrids>, public EntryCopyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load. In in-house mode the project's
    // Torvane list becomes the order line's marks first.
    static frmSecEntry* Entry();
    // The open window, or null.
    static frmSecEntry* instance();

    explicit frmSecEntry(QWidget* parent = nullptr);

    // ---- the window's own controls and uses of the shared ones
    // cboArray: 1 mark, 2 span type, 3 overhang, 4 section, 5 restraint position, 6 sleeve holes,
    // 7 restraint; txtArray: 0 left overhang, 1 revised, 2-4 spans, 5 right overhang, 6 quantity,
    // 7 revision; chkArray: 0 cleat, 1 stay holes, 2 fire slots;
    // lblArray: 2 "Position:", 7-12 the lengths, 15 "Revision:".
    RQComboBox* cboSecRange = nullptr;
    RQ2Label* lblSection = nullptr;
    RQResize* RQResize1 = nullptr;

public Q_SLOTS:
    // The main window's Save asks the window to store what is being typed.
    void SaveFields();

private:
    void buildControls();
    void buildDetails(QWidget* panel);
    void followWindowSize();
    void Form_Load() override;
    void beforeFirstShow() override;
    void afterFirstShow() override;
    void setFieldTabOrder() override;
    void connectControls();
    void showInHouseLayout();
    // Mirroring the core.
    void showField(SecEntry::Field field) override;
    void showAll() override;
    void showList(SecEntry::List list) override;
    void showEnabled() override;
    void focusControl(SecEntry::Control control) override;
    // Drawing the bar.
    void fillDrawing(SectionDrawing& drawing) override;
    EntryDatumTabs::Look datumLook(qint16 shown) const override;
};
