#pragma once
// "Eaves Beam Entry": the MDI child in which the user enters, checks, edits,
// copies and deletes the eaves beams of the open project. The window lays out
// the controls and mirrors the entry core (EBEntry), which holds the edited
// beam and every rule; what the user does is forwarded to the core, and what
// the core changes comes back through its signals, written with the controls'
// signals blocked. Only one window exists at a time (Entry opens or shows it).
#include "detailing/forms/EBEntry.h"
#include "detailing/forms/EntryCopyOwner.h"
#include "detailing/forms/EntryFormParts.h"
#include "detailing/forms/EntryQtyOwner.h"

#include <memory>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class EBEntryGrids;
class MSGrid;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class RQ2CheckBox;
class RQ2Label;
class RQComboBox;
class RQForm;
class RQResize;
class RQTextBox;
class clsRQGrid;

class frmEBEntry : public QWidget,
                   private entryform::CoreHolder<EBEntry>,
                   public EntryGridWindow,
                   public EntryCopyOwner,
                   public EntryQtyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load. In in-house mode the order
    // line's beams are taken from the order selection first.
    static frmEBEntry* Entry();
    // The open window, or null.
    static frmEBEntry* instance();

    explicit frmEBEntry(QWidget* parent = nullptr);
    ~frmEBEntry() override;

    EBEntry& core() const { return *CoreHolder::core; }
    const QImage& SectionPicture() const { return m_picture; }

    // ---- controls, by the names the window gives them
    QTabBar* tabArray0 = nullptr;
    QList<QWidget*>
        picArray; // 0 Details, 1 Selected, 2 commands, 3 hole caption, 4 drawing, 5 Selected caption
    QList<QFrame*> fraArray; // 0 hole grid, 1 Selected grid, 4 standard holes
    QList<MSGrid*> grdArray; // 0 Selected, 1 holes
    QList<QPushButton*>
        cmdArray; // 0 New, 1 Accept, 2 Delete, 4 Copy, 5 phase quantities, 6 Add Hole, 7 Delete Hole
    QList<RQComboBox*> cboArray;  // 0 flange angle, 1 mark, 4 section, 5 strut position
    QList<RQTextBox*> txtArray;   // 0 span, 1 revised, 6 quantity, 7 revision
    QList<RQ2CheckBox*> chkArray; // 0 cleat holes, 1 strut holes
    QList<RQ2Label*> lblArray;
    RQ2Label* lblNotes = nullptr;
    RQTextBox* txtNotes_2 = nullptr;
    RQTextBox* txtNotes_3 = nullptr;
    QWidget* picGadget0 = nullptr;
    QLabel* lblMemberMessage = nullptr;
    RQForm* rqfrm = nullptr;
    RQResize* rqResize = nullptr;

    // ---- EntryWindow
    bool CommandHasFocus() override;
    bool ShowQtyEntry() override;
    void ShowCopyMark() override;
    void Activate() override;

    EBEntryGrids& grids() const { return *m_grids; }

protected:
    void showEvent(QShowEvent* event) override;
    clsRQGrid& rqGrid(Grid grid) const override;
    // The copy dialog's questions go to the core.
    QStringList CopyMarks() const override;
    QString CopyMarkInHand() const override;
    bool CopyMarkOK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void followWindowSize();
    void Form_Load();
    void InHouse_Layout();
    void setFieldTabOrder();
    void connectCore();
    void connectControls();
    void showField(EBEntry::Field field);
    void showAll();
    void showMarks();
    void showEnabled();
    void showTab(qint32 tab);
    void focusControl(EBEntry::Control control);
    void Caption_Update();
    void drawPreview();
    // Runs what the user started; an error is told, never passed on.
    void guarded(const char* procedure, const std::function<void()>& action);

    std::unique_ptr<EBEntryGrids> m_grids;
    QWidget* m_mdiChild = nullptr;
    QImage m_picture;
    bool m_loaded = false;
    bool m_counted = false;
};
