#pragma once
// "Eaves Beam Entry": the MDI child in which the user enters, checks, edits,
// copies and deletes the eaves beams of the open project. The window lays out
// the controls and mirrors the entry core (EBEntry), which holds the edited
// beam and every rule; what the user does is forwarded to the core, and what
// the core changes comes back through its signals, written with the controls'
// signals blocked. Only one window exists at a time (Entry opens or shows it).
#include "detailing/eavesbeam/EBEntry.h"
#include "detailing/eavesbeam/EBEntryGrids.h"
#include "detailing/entry/EntryCopyOwner.h"
#include "detailing/entry/EntryForm.h"

class RQResize;

class frmEBEntry : public EntryFormOf<EBEntry, EBEntryGrids>, public EntryCopyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load. In in-house mode the order
    // line's beams are taken from the order selection first.
    static frmEBEntry* Entry();
    // The open window, or null.
    static frmEBEntry* instance();

    explicit frmEBEntry(QWidget* parent = nullptr);

    // ---- the window's uses of the shared controls
    // fraArray 4: standard holes; cboArray: 0 flange angle, 1 mark, 4 section, 5 strut position;
    // txtArray: 0 span, 1 revised, 6 quantity, 7 revision; chkArray: 0 cleat holes, 1 strut holes.
    RQResize* rqResize = nullptr;

public Q_SLOTS:
    // The main window's Save asks the window to store what is being typed.
    void SaveFields() { commitGridEdits(); }

protected:
    // Runs what the user started; an error is told, never passed on.
    void guarded(const char* procedure, const std::function<void()>& action) override;

private:
    void buildControls();
    void followWindowSize();
    void Form_Load() override;
    void InHouse_Layout();
    void afterFirstShow() override;
    void setFieldTabOrder() override;
    void connectCore();
    void connectControls();
    void showField(EBEntry::Field field) override;
    void showAll() override;
    void showMarks();
    void showEnabled() override;
    void focusControl(EBEntry::Control control) override;
    void Caption_Update() override;
    void fillDrawing(SectionDrawing& drawing) override;
    void pictureResized() override;
    // The section the reference combo's text stands for: the listed entry it
    // names, whatever its letters, or the text as typed.
    QString shownSecRef() const;
};
