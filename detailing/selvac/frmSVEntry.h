#pragma once
// "Selvac Entry": the MDI child in which the user enters, checks, edits and
// deletes the Selvac bars of the open project. The window lays out the
// controls and mirrors the entry core (SVEntry), which holds the edited mark
// and every rule; what the user does is forwarded to the core, and what the
// core changes comes back through its signals, written with the controls'
// signals blocked. Only one window exists at a time (Entry opens or shows it).
#include "detailing/entry/EntryCopyOwner.h"
#include "detailing/entry/EntryForm.h"
#include "detailing/selvac/SVEntry.h"
#include "detailing/selvac/SVEntryGrids.h"

class RQ2OptionButton;
class RQResize;

class frmSVEntry : public BarEntryForm<SVEntry, SVEntryGrids>, public EntryCopyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load.
    static frmSVEntry* Entry();
    // The open window, or null.
    static frmSVEntry* instance();

    explicit frmSVEntry(QWidget* parent = nullptr);

    // ---- the window's own controls and uses of the shared ones
    // cboArray: 0 range, 1 mark, 2 span type, 3 overhang, 4 section, 5 restraint position, 6 sleeves,
    // 7 restraint type; txtArray: 0 left overhang, 1 revised, 2-4 datums, 5 right overhang, 6 qty,
    // 7 revision; chkArray: 0 cleat, 1 stay, 2 fire slots, 3 compound; cmdArray 3: crimpends.
    RQComboBox* cboAssembly = nullptr;
    RQTextBox* txtAssemblyQty = nullptr;
    RQ2Label* lblRevision = nullptr;
    RQ2Label* lblSecRange = nullptr;
    RQ2Label* lblSecRef = nullptr;
    // "Connection/restraint types:", over the hole ticks and restraints.
    RQ2Label* lblConnections = nullptr;
    QFrame* HoleEntryFrame = nullptr;
    RQ2OptionButton* AbsoluteDimensionOptionButton = nullptr;
    RQ2OptionButton* ChainedDimensionOptionButton = nullptr;
    RQResize* rqResize = nullptr;

    // ---- EntryWindow
    bool ShowCEEntry() override;

public Q_SLOTS:
    // The main window's Save asks the window to store what is being typed.
    void SaveFields();

private:
    void buildControls();
    void buildDetails(QWidget* panel);
    void followWindowSize();
    void Form_Load() override;
    // In-house mode: the order line's layout of the Details tab.
    void InHouse_Layout();
    // A compound bar is a single span without overhangs, stays or sleeves:
    // their fields give way and the span's box is captioned "Span:".
    void showCompoundLayout(bool compound);
    void beforeFirstShow() override;
    // Where the focus goes once the window is open, by the chosen tab.
    void afterFirstShow() override;
    void setFieldTabOrder() override;
    void connectCore();
    void connectControls();
    // Mirroring the core.
    void showField(SVEntry::Field field) override;
    void showAll() override;
    void showList(SVEntry::List list) override;
    void showEnabled() override;
    void focusControl(SVEntry::Control control) override;
    // Drawing the bar.
    void fillDrawing(SectionDrawing& drawing) override;
    EntryDatumTabs::Look datumLook(qint16 shown) const override;
};
