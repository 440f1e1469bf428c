#pragma once
// "Torvane Entry": the MDI child in which the user enters, checks, edits and
// deletes the Torvane bars of the open project. The window lays out the
// controls and mirrors the entry core (SecEntry), which holds the edited mark
// and every rule; what the user does is forwarded to the core, and what the
// core changes comes back through its signals, written with the controls'
// signals blocked. Only one window exists at a time (Entry opens or shows it).
#include "detailing/forms/EntryCopyOwner.h"
#include "detailing/forms/EntryFormParts.h"
#include "detailing/forms/EntryQtyOwner.h"
#include "detailing/forms/SecEntry.h"

#include <memory>
#include <QImage>
#include <QList>
#include <QWidget>

class DatumTabStrip;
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
class SecEntryGrids;
class clsRQGrid;

class frmSecEntry : public QWidget,
                    private entryform::CoreHolder<SecEntry>,
                    public EntryGridWindow,
                    public EntryCopyOwner,
                    public EntryQtyOwner {
    Q_OBJECT
public:
    // Opens the window inside the main window (or brings the open one to the
    // front); the first opening runs the load. In in-house mode the project's
    // Torvane list becomes the order line's marks first.
    static frmSecEntry* Entry();
    // The open window, or null.
    static frmSecEntry* instance();

    explicit frmSecEntry(QWidget* parent = nullptr);
    ~frmSecEntry() override;

    SecEntry& core() const { return *CoreHolder::core; }

    // The caption: "Torvane Entry", in in-house mode with the order line's
    // section, on the Selected tab with the mark in hand.
    void Caption_Update();

    // The picture of the bar as last drawn (picArray(4)'s image).
    const QImage& SectionPicture() const { return m_picture; }

    // ---- controls, by the names the window gives them
    QTabBar* tabArray0 = nullptr;
    // 0 Details, 1 Selected, 2 commands, 3 hole caption, 4 preview, 5 Selected caption
    QList<QWidget*> picArray;
    QList<QFrame*> fraArray;      // 0 hole grid frame, 1 Selected grid frame
    QList<MSGrid*> grdArray;      // 0 Selected, 1 holes
    QList<QPushButton*> cmdArray; // 0 New, 1 Accept, 2 Delete, 4 Copy, 5 phase quantities, 6-7 holes
    // 1 mark, 2 span type, 3 overhang, 4 section, 5 restraint position, 6 sleeve holes, 7 restraint
    QList<RQComboBox*> cboArray;
    RQComboBox* cboSecRange = nullptr;
    // 0 left overhang, 1 revised, 2-4 spans, 5 right overhang, 6 quantity, 7 revision
    QList<RQTextBox*> txtArray;
    QList<RQ2CheckBox*> chkArray; // 0 cleat, 1 stay holes, 2 fire slots
    QList<RQ2Label*> lblArray;    // 2 "Position:", 7-12 the lengths, 15 "Revision:"
    RQ2Label* lblSection = nullptr;
    RQ2Label* lblNotes = nullptr;
    RQTextBox* txtNotes_2 = nullptr;
    RQTextBox* txtNotes_3 = nullptr;
    QWidget* picGadget0 = nullptr;
    QLabel* lblMemberMessage = nullptr;
    DatumTabStrip* datumTabs = nullptr; // picDatumTab(0-5) with imgDatumTab(0-5)
    RQForm* rqfrm = nullptr;
    RQResize* RQResize1 = nullptr;

    // The owner that fills and commits the Selected and hole grids.
    SecEntryGrids& grids() const { return *m_grids; }

    // ---- EntryWindow
    bool CommandHasFocus() override;
    bool ShowQtyEntry() override;
    void ShowCopyMark() override;
    void Activate() override;

public Q_SLOTS:
    // The main window's Save asks the window to store what is being typed.
    void SaveFields();

protected:
    // The copy dialog's answers, through the core.
    QStringList CopyMarks() const override;
    QString CopyMarkInHand() const override;
    bool CopyMarkOK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildDetails(QWidget* panel);
    void followWindowSize();
    void Form_Load();
    void setFieldTabOrder();
    void connectCore();
    void connectControls();
    void showInHouseLayout();
    // Mirroring the core.
    void showField(SecEntry::Field field);
    void showAll();
    void showList(SecEntry::List list);
    void showEnabled();
    void showDatumTabs();
    void showTab(qint32 tab);
    void focusControl(SecEntry::Control control);
    // Drawing the bar.
    void sDisplayPreview();
    void placeDatumTabs();
    void RQResize1_Resize();

    clsRQGrid& rqGrid(Grid grid) const override;

    std::unique_ptr<SecEntryGrids> m_grids;
    QWidget* m_mdiChild = nullptr;
    QImage m_picture;
    bool m_loaded = false;
    bool m_counted = false;
};
