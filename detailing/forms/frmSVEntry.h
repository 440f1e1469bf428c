#pragma once
// "Selvac Entry": the MDI child in which the user enters, checks, edits and
// deletes the Selvac bars of the open project. The window lays out the
// controls and mirrors the entry core (SVEntry), which holds the edited mark
// and every rule; what the user does is forwarded to the core, and what the
// core changes comes back through its signals, written with the controls'
// signals blocked. Only one window exists at a time (Entry opens or shows it).
#include "detailing/forms/EntryFormParts.h"
#include "detailing/forms/EntryQtyOwner.h"
#include "detailing/forms/SVEntry.h"
#include "detailing/forms/SVEntryCopyOwner.h"

#include <memory>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class MSGrid;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class RQ2CheckBox;
class clsRQGrid;
class DatumTabStrip;
class RQ2Label;
class RQ2OptionButton;
class RQComboBox;
class RQForm;
class RQResize;
class RQTextBox;
class SVEntryGrids;

class frmSVEntry : public QWidget,
                   private entryform::CoreHolder<SVEntry>,
                   public EntryGridWindow,
                   public SVEntryCopyOwner,
                   public EntryQtyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load.
    static frmSVEntry* Entry();
    // The open window, or null.
    static frmSVEntry* instance();

    explicit frmSVEntry(QWidget* parent = nullptr);
    ~frmSVEntry() override;

    SVEntry& core() const { return *CoreHolder::core; }

    // The caption as the window shows it now.
    void Caption_Update();

    // The picture of the bar as last drawn (picArray(4)'s image).
    const QImage& SectionPicture() const { return m_picture; }

    // ---- controls, by the names the window gives them
    QTabBar* tabArray0 = nullptr;
    QList<QWidget*>
        picArray; // 0 Details, 1 Selected, 2 commands, 3 hole caption, 4 picture, 5 Selected caption
    QList<QFrame*> fraArray;      // 0 hole grid frame, 1 Selected grid frame
    QList<MSGrid*> grdArray;      // 0 Selected, 1 holes
    QList<QPushButton*> cmdArray; // 0 New ... 7 Delete Hole
    QList<RQComboBox*> cboArray; // 0 range, 1 mark, 2 span type, 3 overhang, 4 section, 5 restraint position,
                                 // 6 sleeves, 7 restraint type
    QList<RQTextBox*> txtArray; // 0 left overhang, 1 revised, 2-4 datums, 5 right overhang, 6 qty, 7 revision
    QList<RQ2CheckBox*> chkArray; // 0 cleat, 1 stay, 2 fire slots, 3 compound
    QList<RQ2Label*> lblArray;
    DatumTabStrip* datumTabs = nullptr; // picDatumTab(0-5) with imgDatumTab(0-5)
    RQComboBox* cboAssembly = nullptr;
    RQTextBox* txtAssemblyQty = nullptr;
    RQ2Label* lblRevision = nullptr;
    RQ2Label* lblSecRange = nullptr;
    RQ2Label* lblSecRef = nullptr;
    RQ2Label* lblNotes = nullptr;
    RQTextBox* txtNotes_2 = nullptr;
    RQTextBox* txtNotes_3 = nullptr;
    QWidget* picGadget0 = nullptr;
    QFrame* HoleEntryFrame = nullptr;
    RQ2OptionButton* AbsoluteDimensionOptionButton = nullptr;
    RQ2OptionButton* ChainedDimensionOptionButton = nullptr;
    QLabel* lblMemberMessage = nullptr;
    RQForm* rqfrm = nullptr;
    RQResize* rqResize = nullptr;

    // ---- EntryWindow
    bool CommandHasFocus() override;
    bool ShowQtyEntry() override;
    bool ShowCEEntry() override;
    void ShowCopyMark() override;
    void Activate() override;

    // The owner that fills and commits the Selected and hole grids.
    SVEntryGrids& grids() const { return *m_grids; }

public Q_SLOTS:
    // The main window's Save asks the window to store what is being typed.
    void SaveFields();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildDetails(QWidget* panel);
    void followWindowSize();
    void Form_Load();
    // In-house mode: the order line's layout of the Details tab.
    void InHouse_Layout();
    // Where the focus goes once the window is open, by the chosen tab.
    void focusOnEntry();
    void setFieldTabOrder();
    void connectCore();
    void connectControls();
    // Mirroring the core.
    void showField(SVEntry::Field field);
    void showAll();
    void showList(SVEntry::List list);
    void showEnabled();
    void showDatumTabs();
    void showTab(qint32 tab);
    void focusControl(SVEntry::Control control);
    // Drawing the bar.
    void drawPreview();
    void placeDatumTabs();
    void Form_Resize();

    clsRQGrid& rqGrid(Grid grid) const override;

    std::unique_ptr<SVEntryGrids> m_grids;
    QWidget* m_mdiChild = nullptr;
    QImage m_picture;
    bool m_loaded = false;
    bool m_counted = false;
    // The widget that last held the focus before a command click.
    QPointer<QWidget> m_focusBeforeClick;
};
