#pragma once
// What the core classes of the entry windows share: the edit state of the
// mark in the buffer (changed, new) and the Accept and New buttons it
// enables, the guard that holds those buttons while a mark is loaded, and the
// tab the window shows. The windows mirror the button states and report the
// focus target a failed check names.
#include "detailing/entry/EntryWindow.h"
#include "detailing/entry/ScopedFlag.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QObject>
#include <QStringList>

class MarkStamps;
class PhaseFollower;
class clsPhaseQtys;
template <class Target> class PhaseFollowerOf;

class EntryCore : public QObject {
    Q_OBJECT
public:
    // Tabs of an entry window; none only while the window loads.
    enum Tab { tabNone = 0, tabDetails = 1, tabSelected = 2 };
    // The window's grids a function key or a tab switch moves the focus to.
    enum GridFocus { focusSelSections, focusHoleGroups };

    explicit EntryCore(QObject* parent = nullptr);
    ~EntryCore() override;

    // The buffered mark was changed since it was loaded or accepted. Setting it
    // enables Accept and New (true) or disables Accept (false), except while a
    // mark is loaded or the Selected tab is chosen.
    bool Buffer_Dirty() const { return m_Buffer_Dirty; }
    void setBuffer_Dirty(bool value);
    // The buffered mark is not in the project yet. New is disabled while it is
    // (whatever is being loaded), except on the Selected tab.
    bool Buffer_New() const { return m_Buffer_New; }
    void setBuffer_New(bool value);

    // States of the Accept and New buttons.
    bool AcceptEnabled() const { return m_acceptEnabled; }
    bool NewEnabled() const { return m_newEnabled; }

    // True while a mark is loaded into the buffer.
    bool LoadingMark() const { return m_LoadingMark; }

    // The tab the window shows (the option the window keeps).
    virtual qint32 ChosenTab() const = 0;
    bool DetailsTabChosen() const { return ChosenTab() == tabDetails; }
    bool SelectedTabChosen() const { return ChosenTab() == tabSelected; }

    // ---- the window over the core

    // The window laid over the core; without one, EntryWindow::none().
    EntryWindow& Window() const { return m_window ? *m_window : EntryWindow::none(); }
    void setWindow(EntryWindow* window) { m_window = window; }

    // ---- the accept question, asked whenever the user leaves an edited mark

    // "Do you want to accept this mark?" for a new mark, else "Do you want to
    // accept the changes you've made to this mark?".
    static QString AcceptQuestion(bool isNew);
    // Asks it (Yes, No, Cancel) under the title; answers vbYes, vbNo or vbCancel.
    qint32 AskToAccept(const QString& title) const;
    // Before the buffered mark is left on the Details tab: when it was
    // changed, the question under the title; Yes accepts it (AcceptEdited).
    // True when the caller may go on: the mark was clean, accepted, or its
    // edits are to be dropped (No).
    bool LeaveMark(const QString& title);

    // ---- the fields that name the mark (mark, and an assembly where the family has one)

    // What the user leaves by choosing a stored mark: the naming fields as
    // they were before the user retyped or picked in them, and whether the
    // mark had edits then.
    struct MarkLeft {
        QString mark;
        QString assembly;
        bool edited = false;
    };
    // Around the write of a naming field's own text into the buffer (typed,
    // or a pick from its list, whose text arrives before the pick itself):
    // the first such write keeps the fields before it and the edit state,
    // until the mark is edited otherwise, loaded or accepted.
    class NamingFieldWrite {
    public:
        NamingFieldWrite(EntryCore& core, const QString& mark);
        ~NamingFieldWrite() { m_core.m_namingFieldChanging = false; }
        NamingFieldWrite(const NamingFieldWrite&) = delete;
        NamingFieldWrite& operator=(const NamingFieldWrite&) = delete;

    private:
        EntryCore& m_core;
    };
    // The mark a choice from a list leaves: as kept above, else the fields as
    // they are with the buffer's edit state.
    MarkLeft LeftMark(const QString& mark) const;
    // The buffer's assembly, for the families whose marks have one.
    virtual QString NamingAssembly() const { return QString(); }
    // In in-house mode, once the order line's marks are read: one line for
    // each section or hole type of theirs the catalogue lacks (none: empty).
    virtual QString InHouse_NotInCatalogue() const { return QString(); }

    // ---- unexpected errors

    // Runs what the user started; an error it raises is logged and told in a
    // box titled with the window's caption, and never leaves the window.
    // False when it failed. Nested in another guarded call it only runs, and
    // the outermost call reports.
    bool Guarded(const QString& procedure, const std::function<void()>& action) const;
    // The window's caption, which heads those boxes.
    virtual QString FormTitle() const { return QString(); }
    // Delete on the Details tab asks first, naming the mark, No the default;
    // True when the mark may go (a blank mark is not asked about).
    static bool ConfirmDelete(const QString& mark);

    // ---- what the windows share of a mark's rules

    // What keeps a mark typed into the copy dialog from being taken: blank, a
    // refused character, longer than 6 characters; empty when it may be taken.
    static QString CopyMarkFault(const QString& mark);
    // The copy dialog's OK: the new mark (trimmed) must pass those rules and
    // not be in the project (indexOf gives 0), and from must name a mark of
    // it. The place indexOf gives from; 0 when refused: the box was shown and
    // focusTo names the field to correct (1 the new mark, 0 the copy-from list).
    static qint32 CopyMarkSource(const QString& from, const QString& mark,
                                 const std::function<qint32(const QString&)>& indexOf, qint16& focusTo);
    // A mark's quantity: 0 or less is an error, 100 or more the warning "less
    // than 99"; a failure adds its line to the message.
    static bool ValOK_Qty(qint16 qty, QString& message);
    // A character typed into a box of the Details tab; KeyAscii 0 swallows
    // it. The revision letters (box 7) take capitals A to Z and backspace only.
    static void txtArray_KeyPress(qint16 Index, qint16& KeyAscii);
    // A field's text and a value are the same once trimmed.
    static bool SameText(const QString& shown, const QString& value) {
        return shown.trimmed() == value.trimmed();
    }

    // ---- commands, tabs and closing, which every window has

    // A command button clicked (or pressed by its function key).
    virtual void cmdArray_Click(qint16 Index) = 0;
    // A tab clicked (or selected by F3).
    virtual void tabArray_Click(qint32 tab) = 0;
    // Add Hole: the hole grid's row is committed first (or nothing happens);
    // a new hole ends the list and the grid goes to it.
    void AddHole();
    // Delete Hole: the current hole goes with whatever was typed into its row
    // (the edit is dropped, never written unchecked) and the picture is redrawn.
    void DeleteHole();
    // The buffered mark's holes, which those commands work on.
    virtual qint32 HoleGroups_CurrentIndex() const = 0;
    virtual void HoleGroups_GotoIndex(qint32 index) = 0;
    virtual void HoleGroups_AddNew(bool AllocateNewID) = 0;
    virtual void HoleGroups_Delete(qint32 index) = 0;
    // Checks the whole buffered mark and tells the user what failed; true
    // when it may be stored.
    virtual bool Valid_Section() = 0;
    // True when the window may close: both grids gave up the focus and the
    // edited mark on the Details tab was accepted or left (asked under
    // ExitTitle).
    bool QueryUnload();

    // ---- controls whose enabled state follows the mark (numbered by each window)

    // True until set otherwise.
    bool Enabled(int control) const { return m_enabled.value(control, true); }
    void setEnabled(int control, bool value);

    // ---- copying a mark (the copy dialog's owner, EntryCopyOwner)

    // The copy dialog's list: every mark of the project in order.
    virtual QStringList CopyMark_Marks() const = 0;
    // The mark the dialog offers to copy: the mark in hand.
    virtual QString CopyMark_InHand() const = 0;
    // The copy dialog's OK: copies mark from to the new mark to (opposite hand
    // where the family has one). False when refused: the message was shown and
    // focusTo names the dialog field to correct (0 the copy-from list, 1 the
    // new mark, -1 none).
    virtual bool CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) = 0;

    // ---- tabs and keys

    // A tab's caption: the F3 hint on the tab F3 would switch to.
    static QString TabCaption(qint32 tab, qint32 chosenTab);

    // What a window's function keys do: F3 the other tab, F5 the mark field
    // (Details) or the Selected grid, F6 the hole grid, F7 New, F8 Accept, F9
    // Delete, F11 Add Hole, F12 Delete Hole.
    enum KeyAction {
        keyNone,
        keyOtherTab,
        keyMarkOrList,
        keyHoles,
        keyNew,
        keyAccept,
        keyDelete,
        keyAddHole,
        keyDeleteHole
    };
    static KeyAction FunctionKeyAction(int key);
    // Runs a key's action: F3 the other tab, F7 to F12 their command buttons,
    // F5 and F6 the focus.
    void RunKeyAction(KeyAction action);
    // The window sees every key first. A function key of the map runs its
    // action and is swallowed (KeyCode 0); another key with Alt goes to
    // AltKeyDown, which tells whether it is swallowed. Other keys pass on.
    void Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers Shift);

    // ---- what the project asks of the mark in hand while the window is open (EntryWindows)

    // The mark in hand's quantity and its rows by phase.
    virtual qint16 Buffer_Qty() const = 0;
    virtual void setBuffer_Qty(qint16 value) = 0;
    virtual clsPhaseQtys& Buffer_PhaseQtys() const = 0;
    virtual void setBuffer_PhaseQtys(clsPhaseQtys rows) = 0;

    // The working copy of the mark in hand, and its quantity rows. Its rows
    // (and so its total) may then change behind the quantity field, so the
    // total shown is remembered.
    PhaseFollower* BufferedMark();
    clsPhaseQtys* BufferedPhaseQtys() { return &Buffer_PhaseQtys(); }
    // The quantity-by-phase dialog accepted: the mark in hand takes these rows.
    void setBufferedPhaseQtys(clsPhaseQtys rows);
    // The phase list changed: the mark in hand takes its new total, shown
    // (QtyFollowedPhases) when it differs, and the Selected grid is refreshed.
    void FollowPhases();
    // The project became phased or unphased.
    virtual void SwitchPhased(bool isPhased) { (void)isPhased; }

Q_SIGNALS:
    // Accept or New changed state.
    void buttonsChanged();
    // A control's enabled state changed (Enabled).
    void enabledChanged(int control);
    // Every field is to show the buffered mark again (a mark was loaded).
    void bufferLoaded();
    // The window's caption is to be written again.
    void captionChanged();
    // The mark's picture is to be drawn again.
    void previewRequested();
    // The hole grid's current hole changed.
    void currentHoleChanged();
    // The hole grid is to be filled again from the buffered holes; or the row
    // of hole index (1-based) written, the grid grown to hold it.
    void holeGridFill();
    void holeGridFillRow(qint32 index);
    // The Selected grid: every row is to be written again; the row of mark
    // index (1-based) written; or the grid moved to that row.
    void selGridRefresh();
    void selGridFillRow(qint32 index);
    void selGridGotoIndex(qint32 index);
    // The window shows that tab (also to put the strip back after a refused switch).
    void tabChanged(qint32 tab);
    // F5 on the Selected tab and F6 move the focus to a grid.
    void gridFocusRequested(EntryCore::GridFocus grid);

protected:
    // Validates the edited mark and accepts it into the project; false when
    // refused (the checks have shown why).
    virtual bool AcceptEdited() = 0;
    // The title of the question on closing ("Exit ... Entry").
    virtual QString ExitTitle() const = 0;
    // F5 (the mark field on Details, the Selected grid on Selected) and F6.
    virtual void FocusMarkField() = 0;
    void FocusSelectedGrid() { Q_EMIT gridFocusRequested(focusSelSections); }
    void FocusHoleGrid() { Q_EMIT gridFocusRequested(focusHoleGroups); }
    // Leaving Details for Selected: the edits of the buffered mark are
    // dropped (the answer No), the buffer holding a new empty mark.
    virtual void DropEdits() = 0;

    // The accept question's answer: Yes accepts the edited mark
    // (AcceptEdited), No leaves it; true when the caller may go on, false for
    // Cancel or a mark that failed its checks.
    bool AcceptAnswered(qint32 answer);
    // Before the Details tab is left for Selected: a changed mark is asked
    // about under "Moving to display all selected marks"; false when the
    // switch is refused (Cancel, or Yes and the mark failed its checks).
    bool LeaveForSelected();
    // Before the Selected tab is left for Details: the hole grid, then the
    // Selected grid give up the focus, or a changed Selected row passes the
    // checks; false when one refused.
    bool SelectedGridsGiveUp();
    // The buffered mark itself, which follows the project's phases.
    virtual MarkStamps* BufferedStamps() = 0;
    // Its total changed behind the quantity field: the field shows it and
    // runs its change handling.
    virtual void QtyFollowedPhases() = 0;
    // On the Selected tab the grids edit the project's own bars: a change of
    // the bar in hand there changes the project.
    void ChangedOnSelectedTab();
    // The Selected grid shows every mark again.
    void RefreshSelectedGrid() { Q_EMIT selGridRefresh(); }
    // How many holes the buffered mark has.
    virtual qint32 HoleGroups_Count() const = 0;
    // The buffered mark's picture drawn again.
    virtual void RedrawPicture() = 0;
    // After a hole command on the Selected tab the row's own mark takes the
    // buffered holes.
    virtual void holeButtonsTail() = 0;
    virtual bool AltKeyDown(int key) {
        (void)key;
        return false;
    }
    // Whether the window has the key's action; a key it lacks passes on to
    // the focused control untouched.
    virtual bool OffersKey(KeyAction action) const {
        (void)action;
        return true;
    }

    void setAcceptEnabled(bool value);
    void setNewEnabled(bool value);

    bool m_LoadingMark = false;

private:
    bool m_Buffer_Dirty = false;
    bool m_Buffer_New = false;
    std::optional<MarkLeft> m_markLeft;
    bool m_namingFieldChanging = false;
    bool m_acceptEnabled = false;
    bool m_newEnabled = true;
    EntryWindow* m_window = nullptr;
    mutable int m_guardDepth = 0;
    qint16 m_qtyShown = 0;
    QHash<int, bool> m_enabled;
    // The buffered mark as the project's phase list takes it (BufferedMark).
    std::unique_ptr<PhaseFollowerOf<MarkStamps>> m_follower;
};
