#pragma once
// The widget every entry window is: an MDI child over its entry core that
// lays out the controls, mirrors the core (signals blocked while mirroring)
// and forwards what the user does. What the windows do alike is here: opening
// in the main window, the load's frame, keys, the picture, closing, the
// grids' owner, and the answers to the core; each window gives its
// differences as the overrides below. EntryFormOf adds what is typed by the
// window's core and grid owner, BarEntryForm what the windows of a bar on
// supports share beside (the lengths, hole options and datum tabs).
#include "detailing/entry/DatumTabStrip.h"
#include "detailing/entry/EntryFormParts.h"
#include "detailing/entry/EntryQtyOwner.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/DetailingWindows.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/grid/MSGrid.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

class EntryCore;
class EntryGridOwner;
class clsDetailing;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class RQ2Label;
class RQForm;
class QColor;
class RQHelpLine;
class RQResize;

class EntryForm : public QWidget,
                  private entryform::CoreHolder<EntryCore>,
                  public EntryGridWindow,
                  public EntryQtyOwner {
public:
    // What a window is made with: its name, caption and design size (twips),
    // its family among the entry windows, and the size its place memory
    // starts from.
    struct Design {
        QString name;
        QString caption;
        int widthTwips = 0;
        int heightTwips = 0;
        int family = -1; // the family index
        int formWidth = 0;
        int formHeight = 0;
    };

    ~EntryForm() override;

    // The picture of the bar as last drawn (picArray(4)'s image).
    const QImage& SectionPicture() const { return m_picture; }
    // Whether the mark in hand holds changes not yet accepted.
    bool HoldsChangedMark() const;
    // A save takes what the grids show: the cell and row open in either grid
    // are committed where they stand (a row the window refuses says why and
    // stays as typed, the project keeping what it had).
    void commitGridEdits();

    // ---- the controls every entry window has, by the names it gives them
    QTabBar* tabArray0 = nullptr;
    // 0 Details, 1 Selected, 2 commands, 3 hole caption, 4 picture, 5 Selected caption
    QList<QWidget*> picArray;
    QList<QFrame*> fraArray;      // 0 hole grid frame, 1 Selected grid frame
    QList<MSGrid*> grdArray;      // 0 Selected, 1 holes
    QList<QPushButton*> cmdArray; // 0 New, 1 Accept, 2 Delete, 4 Copy, 5 phase quantities, 6-7 holes
    QList<RQComboBox*> cboArray;  // 1 mark, 4 section
    QList<RQTextBox*> txtArray;   // 1 revised, 6 quantity, 7 revision
    QList<RQ2CheckBox*> chkArray;
    QList<RQ2Label*> lblArray;
    // The order line's notes, shown in in-house mode only.
    RQ2Label* lblNotes = nullptr;
    RQTextBox* txtNotes_2 = nullptr;
    RQTextBox* txtNotes_3 = nullptr;
    QWidget* picGadget0 = nullptr; // holds the phase quantities button
    QLabel* lblMemberMessage = nullptr;
    RQForm* rqfrm = nullptr;

    // ---- EntryWindow
    bool CommandHasFocus() override;
    bool ShowQtyEntry() override;
    void ShowCopyMark() override;
    void Activate() override;

protected:
    EntryForm(std::unique_ptr<EntryCore> core, const Design& design, QWidget* parent);

    // The window already open is brought to the front; else a new one is
    // opened inside the main window (null when it may not be opened).
    template <class Form> static Form* openOrBringForward(QPointer<Form>& open) {
        if (Form* shown = open.data()) {
            shown->bringToFront();
            return shown;
        }
        auto* w = new Form;
        if (!w->openInMain()) {
            delete w;
            return nullptr;
        }
        return w;
    }

    EntryCore& entryCore() const { return *CoreHolder::core; }
    const Design& design() const { return m_design; }
    RQHelpLine* helpLine() const;
    // The field's help on the main window's help line (none: only the line).
    template <class Field> void helpFor(Field* field, const char* text) const {
        field->setHelpLine(helpLine());
        if (text) field->setHelpText(QString::fromUtf8(text));
    }

    // The first showing loads the window: the place memory set up, the load
    // proper (Form_Load), every key led through the window, the tab order set.
    // It runs once, whichever comes first.
    void load();

    // Runs what the user started. A window that reports errors under the
    // procedure's name overrides it; the others let it run.
    virtual void guarded(const char* procedure, const std::function<void()>& action);

    // ---- what each window gives
    virtual bool inHouse() const = 0;
    // In in-house mode, before the window opens: the order line's marks read
    // into the project (throws when they cannot be).
    virtual void readOrderLine() = 0;
    // In in-house mode, on closing: the marks handed back; why not, or empty.
    virtual QString handBackOrderLine() = 0;
    // Before and after the window is shown in the main window for the first time.
    virtual void beforeFirstShow() {}
    virtual void afterFirstShow() = 0;
    virtual void Form_Load() = 0;
    virtual void setFieldTabOrder() = 0;
    virtual void Caption_Update() = 0;
    virtual void showAll() = 0;
    virtual void showEnabled() = 0;
    // The tab shown: the strip and panels, the window's own part, the caption.
    void showTab(qint32 tab);
    virtual void tabShown(bool details) { (void)details; }
    // The bar drawn afresh into picArray(4) (fill gives its bar), then shown.
    void drawPreview();
    virtual void fillDrawing(SectionDrawing& drawing) = 0;
    virtual void pictureDrawn() {}
    // The picture was resized: the bar is drawn again.
    virtual void pictureResized() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The field being typed in (not a grid's, not a button) left as a click elsewhere
    // leaves it, its LostFocus work done; that field, or none.
    QWidget* leaveTypedField();
    // The focus back in field when nothing else has taken it since.
    void backToField(QWidget* field);
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    clsRQGrid& rqGrid(Grid grid) const override;

    // ---- laying the shared controls out (twips)
    // The strip of the Details and Selected tabs at the window's top.
    void makeTabStrip(int widthTwips, int heightTwips);
    // picArray(0-5), on the window until each is given its place.
    void makePanels();
    // picArray(4) white, painted and followed through the window.
    void makePictureWhite();
    // A transparent caption filling its holder (picArray(5) or (3)).
    static RQ2Label* makeCaption(QWidget* holder, const QString& text, int widthTwips, int heightTwips);
    // A grid's frame under its name.
    static void nameGridFrame(QFrame* frame, int index);
    // The member message in the given colour, wrapped.
    void makeMemberMessage(const QString& text, QWidget* parent, const QColor& colour);
    // Each command button under its name, cmdArray_<index>.
    void nameCommands();
    // The controls every window keeps in step with its size, registered at the
    // design size so that distances to the edges are the designed ones: the
    // hole frame ends holeFrameBottom above the foot, each grid gridMargin
    // inside its frame. A resize redraws the picture.
    void followCommonControls(RQResize* resize, int widthTwips, int heightTwips, int holeFrameBottomTwips,
                              int gridMarginTwips);
    // The command strip (picArray(2)) along the foot, its message as wide as it.
    void followCommandStrip(RQResize* resize);

    // The order line's notes shown (in-house mode) or hidden.
    void showNotes(bool shown);
    // In-house mode: the notes shown in the place of the given controls.
    void showOrderLayout(const QList<QWidget*>& replaced);
    // The controls in the order Tab takes them.
    static void chainTabOrder(const QList<QWidget*>& order);
    // The program's options and whether the open project has phases, reached
    // here so that the window templates leave the program's globals to the .cpp.
    static clsDetailing& programOptions();
    static bool projectIsPhased();

    // Common steps of the load and the wiring.
    void setCommonLoadSettings(bool inHouse);
    void connectCommonCore();
    void connectCommonControls();

    std::unique_ptr<EntryGridOwner> m_grids;
    QWidget* m_mdiChild = nullptr;
    QImage m_picture;
    bool m_loaded = false;
    bool m_counted = false;

private:
    bool openInMain();
    void bringToFront();

    Design m_design;
};

// The entry window over its core and grid owner.
template <class Core, class Grids> class EntryFormOf : public EntryForm {
public:
    Core& core() const { return static_cast<Core&>(entryCore()); }
    // The owner that fills and commits the Selected and hole grids.
    Grids& grids() const { return static_cast<Grids&>(*m_grids); }

protected:
    EntryFormOf(const Design& design, QWidget* parent)
        : EntryForm(std::make_unique<Core>(programOptions()), design, parent) {}

    bool inHouse() const override { return core().InHouse(); }
    void readOrderLine() override { core().InHouse_Get(); }
    QString handBackOrderLine() override { return core().InHouse_Put(); }

    // The grids' owner, with each grid's editors made beside it in its frame
    // under the given names (text box and list of the Selected grid, then of
    // the hole grid).
    void makeGrids(const QStringList& editorNames) {
        m_grids = std::make_unique<Grids>(
            core(), entryform::gridControls(grdArray[0], fraArray[1], grdArray[1], fraArray[0], editorNames));
    }

    // ---- mirroring the core
    virtual void showField(typename Core::Field field) = 0;
    virtual void focusControl(typename Core::Control control) = 0;

    // The fields every window has; false for another.
    bool showCommonField(typename Core::Field field) {
        const Core& e = core();
        switch (field) {
        case Core::fMark:
            entryform::mirrorComboText(cboArray[1], e.Buffer_Mark());
            return true;
        case Core::fQty:
            entryform::mirrorNumber(txtArray[6], e.Buffer_Qty());
            return true;
        case Core::fRevCode:
            entryform::mirrorText(txtArray[7], e.Buffer_RevCode());
            return true;
        case Core::fRevised:
            entryform::mirrorText(txtArray[1], e.Buffer_RevisedText());
            return true;
        case Core::fSecRef:
            entryform::mirrorComboText(cboArray[4], e.Buffer_SecRef());
            return true;
        case Core::fNotes_2:
            entryform::mirrorText(txtNotes_2, e.Buffer_Notes_2());
            return true;
        case Core::fNotes_3:
            entryform::mirrorText(txtNotes_3, e.Buffer_Notes_3());
            return true;
        default:
            return false;
        }
    }

    // New, Accept and the phase quantities as the core has them.
    void showCommonEnabled() {
        const Core& e = core();
        cmdArray[0]->setEnabled(e.NewEnabled());
        cmdArray[1]->setEnabled(e.AcceptEnabled());
        picGadget0->setVisible(e.Enabled(Core::enPhaseQtys) && projectIsPhased());
    }

    // A control the core names takes the focus when it can (with its text selected).
    static void focusOn(QWidget* w) { entryform::focusSelected(w); }
    // The mark and quantity boxes every window has; null for another control.
    QWidget* commonControl(typename Core::Control control) const {
        switch (control) {
        case Core::cboArray_1:
            return cboArray[1];
        case Core::txtArray_6:
            return txtArray[6];
        default:
            return nullptr;
        }
    }

    // The core's changes every window shows alike.
    void connectCore() {
        Core& e = core();
        connectCommonCore();
        this->connect(&e, &Core::fieldChanged, this, [this](typename Core::Field f) { showField(f); });
        this->connect(&e, &Core::bufferLoaded, this, [this] { showAll(); });
        this->connect(&e, &Core::captionChanged, this, [this] { Caption_Update(); });
        this->connect(&e, &Core::previewRequested, this, [this] { drawPreview(); });
        this->connect(&e, &Core::tabChanged, this, [this](qint32 tab) { showTab(tab); });
        this->connect(&e, &Core::focusRequested, this, [this](typename Core::Control c) { focusControl(c); });
        // The grid takes the focus, and its editor opens on its current cell
        // at once (also when the grid itself already had the focus).
        this->connect(&e, &Core::gridFocusRequested, this, [this](typename Core::GridFocus grid) {
            const Grid which = grid == Core::focusSelSections ? grdSelected : grdHoles;
            MSGrid* g = grdArray[which];
            if (!g || !g->isVisible()) return;
            clsRQGrid& rq = rqGrid(which);
            QWidget* editor = rq.Control_Current();
            if (editor && editor->isVisible() && editor->isAncestorOf(QApplication::focusWidget())) return;
            g->setFocus(Qt::ShortcutFocusReason);
            rq.Event_Timer();
        });
        // The row is announced, so that the controller stands on the row the
        // user sees, and its editor opens there.
        this->connect(&e, &Core::selGridGotoIndex, this, [this](qint32 index) {
            clsRQGrid& rq = rqGrid(grdSelected);
            rq.SetRowCol(rq.GridRowFromIndex(index), std::max(rq.CurrentCol(), 0), std::nullopt, true);
        });
    }

    // What the user does in the fields every window has, forwarded.
    void connectControls() {
        connectCommonControls();
        this->connect(cboArray[1], &RQComboBox::Change, this, [this] {
            guarded("cboArray_Change", [&] {
                const typename Core::NamingFieldWrite naming(core(), core().Buffer_Mark());
                core().setBuffer_Mark(cboArray[1]->Text());
                core().cboArray_Change(1);
            });
        });
        this->connect(cboArray[1], &RQComboBox::Click, this, [this] {
            const QString chosen = cboArray[1]->Text();
            guarded("cboArray_Click", [&] { core().cboMark_Click(chosen); });
            showField(Core::fMark);
        });
        this->connect(txtArray[6], &RQTextBox::Change, this, [this] {
            guarded("txtArray_Change", [&] {
                core().setBuffer_Qty(qint16(txtArray[6]->NumericValue()));
                core().txtArray_Change(6);
            });
        });
        this->connect(txtArray[7], &RQTextBox::Change, this, [this] {
            guarded("txtArray_Change", [&] {
                core().setBuffer_RevCode(txtArray[7]->Text());
                core().txtArray_Change(7);
            });
        });
        this->connect(txtNotes_2, &RQTextBox::Change, this, [this] {
            core().setBuffer_Notes_2(txtNotes_2->Text());
            core().txtNotes_Change();
        });
        this->connect(txtNotes_3, &RQTextBox::Change, this, [this] {
            core().setBuffer_Notes_3(txtNotes_3->Text());
            core().txtNotes_Change();
        });
        this->connect(cboArray[4], &RQComboBox::Click, this, [this] {
            guarded("cboArray_Click", [&] {
                core().setBuffer_SecRef(cboArray[4]->Text());
                core().cboArray_Click(4);
            });
        });
    }
};

// The windows of a bar on supports: a bar with overhangs and three datum
// lengths, hole options, sleeves and restraints, and the datum tabs under
// its picture.
template <class Core, class Grids> class BarEntryForm : public EntryFormOf<Core, Grids> {
    using Base = EntryFormOf<Core, Grids>;

public:
    using Base::cboArray;
    using Base::chkArray;
    using Base::core;
    using Base::picArray;
    using Base::txtArray;
    DatumTabStrip* datumTabs = nullptr; // picDatumTab(0-5) with imgDatumTab(0-5)

    // The caption: the window's own, in in-house mode with the order line's
    // section, on the Selected tab with the mark in hand.
    void Caption_Update() override {
        QString caption = this->design().caption;
        const Core& e = core();
        if (e.InHouse())
            caption += QStringLiteral(" - Section [") + e.OrderSectionName() + QStringLiteral("]");
        if (e.ChosenTab() == Core::tabSelected && !e.Buffer_Mark().isEmpty())
            caption += (e.InHouse() ? QStringLiteral(", ") : QStringLiteral(" - ")) +
                       QStringLiteral("Mark [") + e.Buffer_Mark() + QStringLiteral("]");
        this->setWindowTitle(caption);
    }

protected:
    using Base::Base;

    // The list's entries, then its field.
    virtual void showList(typename Core::List list) = 0;
    // The tabs as the core's look has them; where they are shown.
    virtual EntryDatumTabs::Look datumLook(qint16 shown) const = 0;

    // The tab of what the picture shows: the chosen one, or the whole bar's
    // when the chosen segment has no length to draw.
    qint16 drawnDatum() {
        SectionDrawing drawing;
        this->fillDrawing(drawing);
        return qint16(drawing.DrawnDatum());
    }
    void showDatumTabs() {
        // Only over the Details tab's picture; before the window first shows,
        // the Details panel counts as shown unless the Selected tab hid it.
        if (picArray[0]->isHidden()) return;
        const qint16 shown = drawnDatum();
        datumTabs->showLook(datumLook(shown), shown);
        placeDatumTabs();
    }
    void placeDatumTabs() {
        const int right = picArray[0]->x() + picArray[4]->x() + picArray[4]->width();
        datumTabs->place(datumLook(drawnDatum()), right, picArray[0]->y() + picArray[0]->height() - 2);
    }

    void tabShown(bool details) override {
        if (details)
            showDatumTabs();
        else
            datumTabs->hideAll();
    }
    void pictureDrawn() override { showDatumTabs(); }
    void pictureResized() override {
        // The picture spans the Details panel; the bar is drawn again to its new width.
        core().sDisplayPreview();
        if (picArray[0]->isVisible()) placeDatumTabs();
    }

    // The revision letters and the lengths of a bar, then the controls every
    // window has; null for another control.
    QWidget* barControl(typename Core::Control control) const {
        switch (control) {
        case Core::txtArray_7:
            return txtArray[7];
        case Core::txtArray_0:
            return txtArray[0];
        case Core::txtArray_2:
            return txtArray[2];
        case Core::txtArray_3:
            return txtArray[3];
        case Core::txtArray_4:
            return txtArray[4];
        case Core::txtArray_5:
            return txtArray[5];
        default:
            return this->commonControl(control);
        }
    }

    // The fields of the bar's lengths and hole options; false for another.
    bool showBarField(typename Core::Field field) {
        using namespace entryform;
        const Core& e = core();
        switch (field) {
        case Core::fSpanType:
            mirrorIndex(cboArray[2], e.Buffer_SpanType());
            return true;
        case Core::fOverhang:
            mirrorIndex(cboArray[3], e.Buffer_Overhang());
            return true;
        case Core::fDatum_LOH:
            mirrorNumber(txtArray[0], e.Buffer_Datum_LOH());
            return true;
        case Core::fDatum_1t2:
            mirrorNumber(txtArray[2], e.Buffer_Datum_1t2());
            return true;
        case Core::fDatum_2t3:
            mirrorNumber(txtArray[3], e.Buffer_Datum_2t3());
            return true;
        case Core::fDatum_3t4:
            mirrorNumber(txtArray[4], e.Buffer_Datum_3t4());
            return true;
        case Core::fDatum_ROH:
            mirrorNumber(txtArray[5], e.Buffer_Datum_ROH());
            return true;
        case Core::fCleatHoles:
            mirrorTick(chkArray[0], e.Buffer_CleatHoles());
            return true;
        case Core::fStayHoles:
            mirrorTick(chkArray[1], e.Buffer_StayHoles());
            return true;
        case Core::fFireSlots:
            mirrorTick(chkArray[2], e.Buffer_FireSlots());
            return true;
        case Core::fSleeveHoles:
            mirrorIndex(cboArray[6], e.Buffer_SleeveHoles());
            return true;
        case Core::fRestraintPos:
            mirrorIndex(cboArray[5], e.Buffer_RestraintPos());
            return true;
        default:
            return false;
        }
    }

    void connectCore() {
        Base::connectCore();
        this->connect(&core(), &Core::displayDatumChanged, this, [this] { showDatumTabs(); });
        this->connect(&core(), &Core::listChanged, this,
                      [this](typename Core::List list) { showList(list); });
    }

    // The lengths, the lists chosen by position and the hole options:
    // the value into the buffer, then the field's change handling.
    void connectControls() {
        Base::connectControls();
        this->connect(datumTabs, &DatumTabStrip::clicked, &core(), &Core::picDatumTab_Click);
        const auto length = [this](int i, void (Core::*set)(qint32)) {
            this->connect(txtArray[i], &RQTextBox::Change, this, [this, i, set] {
                (core().*set)(qint32(txtArray[i]->NumericValue()));
                core().txtArray_Change(qint16(i));
            });
        };
        length(0, &Core::setBuffer_Datum_LOH);
        length(2, &Core::setBuffer_Datum_1t2);
        length(3, &Core::setBuffer_Datum_2t3);
        length(4, &Core::setBuffer_Datum_3t4);
        length(5, &Core::setBuffer_Datum_ROH);
        const auto indexList = [this](int i, void (Core::*set)(qint16)) {
            this->connect(cboArray[i], &RQComboBox::Click, this, [this, i, set] {
                (core().*set)(qint16(cboArray[i]->ListIndex()));
                core().cboArray_Click(qint16(i));
            });
        };
        indexList(2, &Core::setBuffer_SpanType);
        indexList(3, &Core::setBuffer_Overhang);
        indexList(5, &Core::setBuffer_RestraintPos);
        indexList(6, &Core::setBuffer_SleeveHoles);
        const auto ticks = [this](int i, void (Core::*set)(bool)) {
            this->connect(chkArray[i], &RQ2CheckBox::Click, this, [this, i, set] {
                (core().*set)(chkArray[i]->isChecked());
                core().chkArray_Click(qint16(i));
            });
        };
        ticks(0, &Core::setBuffer_CleatHoles);
        ticks(1, &Core::setBuffer_StayHoles);
        ticks(2, &Core::setBuffer_FireSlots);
    }

    // The help texts of the bar's fields; the 1-2 length's own text, if any.
    void setBarHelp(const char* datum1t2Help) {
        this->helpFor(cboArray[2], "Select the type of span");
        this->helpFor(cboArray[3], "Select the type of overhang");
        this->helpFor(txtArray[0], "Enter the left overhang dimension in mm");
        this->helpFor(txtArray[2], datum1t2Help);
        this->helpFor(txtArray[3], "Enter the datum dimension 2-3 in mm");
        this->helpFor(txtArray[4], "Enter the datum dimension 3-4 in mm");
        this->helpFor(txtArray[5], "Enter the right overhang dimension in mm");
        this->helpFor(chkArray[0], "Click or press the space bar to select cleat holes");
        this->helpFor(chkArray[1], "Click or press the space bar to select stay holes");
        this->helpFor(chkArray[2], "Click or press the space bar to select fire wall slots");
        this->helpFor(cboArray[6], "Select the type of sleeve holes");
        this->helpFor(cboArray[7], "Select the type of restraint");
        this->helpFor(cboArray[5], "Select the restraint position");
    }
};
