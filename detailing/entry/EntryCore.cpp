/*
 * Runs the edit cycle of one mark held in a buffer: it tracks whether the mark is changed or new,
 * sets the Accept and New buttons from that, and turns keys into commands, tab switches and focus
 * moves. Derived classes supply the buffer and the project's storage through virtual methods,
 * while signals and Window() reach the window. Leaving a changed mark, switching to the Selected
 * tab and closing put the same question and settle it in AcceptAnswered. BufferedMark records the
 * quantity that FollowPhases later compares with.
 */
#include "detailing/entry/EntryCore.h"

#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/model/MarkStamps.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/PhaseFollowerOf.h"
#include "framework/clsCommon.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEntry, "orlesk.entry")
}

EntryWindow& EntryWindow::none() {
    static EntryWindow window;
    return window;
}

EntryCore::EntryCore(QObject* parent) : QObject(parent) {}

EntryCore::~EntryCore() {
    // A window's core that goes is no longer asked about its mark.
    EntryWindows::instance().forget(this);
}

PhaseFollower* EntryCore::BufferedMark() {
    m_qtyShown = Buffer_Qty();
    MarkStamps* mark = BufferedStamps();
    if (!mark) return nullptr;
    // An existing follower is pointed at the new mark instead of being replaced, so a pointer
    // returned earlier stays valid as long as this core lives.
    if (m_follower)
        m_follower->follow(*mark);
    else
        m_follower = std::make_unique<PhaseFollowerOf<MarkStamps>>(*mark);
    return m_follower.get();
}

void EntryCore::setBufferedPhaseQtys(clsPhaseQtys rows) {
    Buffer_PhaseQtys().Clear();
    setBuffer_PhaseQtys(std::move(rows));
}

void EntryCore::FollowPhases() {
    const qint16 qty = qint16(Buffer_PhaseQtys().Qty());
    setBuffer_Qty(qty);
    // The buffer is already updated, so the hook sees the new total. With 4 shown and rows now
    // adding up to 6, it runs once; a second call still finding 6 skips it.
    if (qty != m_qtyShown) {
        m_qtyShown = qty;
        QtyFollowedPhases();
    }
    if (SelectedTabChosen()) RefreshSelectedGrid();
}

void EntryCore::ChangedOnSelectedTab() {
    if (SelectedTabChosen()) OpenProject::setDirty(true);
}

void EntryCore::AddHole() {
    if (!Window().CommitRow(EntryWindow::grdHoles)) return;
    HoleGroups_AddNew(true);
    // The new hole is the last, so the count doubles as its 1-based index: added to three holes,
    // it is number 4.
    HoleGroups_GotoIndex(HoleGroups_Count());
    Window().EnterNewRow(EntryWindow::grdHoles, HoleGroups_Count());
    holeButtonsTail();
}

void EntryCore::DeleteHole() {
    Window().DropRowEdit(EntryWindow::grdHoles);
    HoleGroups_Delete(HoleGroups_CurrentIndex());
    RedrawPicture();
    holeButtonsTail();
}

EntryCore::NamingFieldWrite::NamingFieldWrite(EntryCore& core, const QString& mark) : m_core(core) {
    // Must run before the buffer takes the new text, since the assembly and edit state are read
    // here. If clean mark B1 is retyped as B2 and then B23, the second write finds a value kept
    // and leaves it, so LeftMark still answers B1, unedited.
    if (!core.m_markLeft) core.m_markLeft = MarkLeft{mark, core.NamingAssembly(), core.m_Buffer_Dirty};
    core.m_namingFieldChanging = true;
}

EntryCore::MarkLeft EntryCore::LeftMark(const QString& mark) const {
    return m_markLeft ? *m_markLeft : MarkLeft{mark, NamingAssembly(), m_Buffer_Dirty};
}

void EntryCore::setBuffer_Dirty(bool value) {
    // Any other edit, a load or an accept ends what the naming fields keep.
    if (!m_namingFieldChanging) m_markLeft.reset();
    m_Buffer_Dirty = value;
    // The flag itself is stored even while loading or on the Selected tab; just the buttons are
    // held back.
    if (m_LoadingMark || SelectedTabChosen()) return;
    if (value) {
        setAcceptEnabled(true);
        setNewEnabled(true);
    } else {
        // New is left alone here, because a clean mark may be either stored or new; setBuffer_New
        // decides that button.
        setAcceptEnabled(false);
    }
}

void EntryCore::setBuffer_New(bool value) {
    m_Buffer_New = value;
    if (SelectedTabChosen()) return;
    setNewEnabled(!value);
}

void EntryCore::setAcceptEnabled(bool value) {
    if (m_acceptEnabled == value) return;
    m_acceptEnabled = value;
    Q_EMIT buttonsChanged();
}

void EntryCore::setNewEnabled(bool value) {
    if (m_newEnabled == value) return;
    m_newEnabled = value;
    Q_EMIT buttonsChanged();
}

void EntryCore::setEnabled(int control, bool value) {
    // A control not yet in the hash counts as enabled, so enabling it for the first time stores
    // nothing and emits nothing.
    if (Enabled(control) == value) return;
    m_enabled.insert(control, value);
    Q_EMIT enabledChanged(control);
}

QString EntryCore::AcceptQuestion(bool isNew) {
    return isNew ? QStringLiteral("Do you want to accept this mark?")
                 : QStringLiteral("Do you want to accept the changes you've made to this mark?");
}

qint32 EntryCore::AskToAccept(const QString& title) const {
    return Common().MsgBox(AcceptQuestion(Buffer_New()), vb::vbYesNoCancel + vb::vbExclamation, title);
}

bool EntryCore::AcceptAnswered(qint32 answer) {
    switch (answer) {
    case vb::vbYes:
        return AcceptEdited();
    case vb::vbNo:
        return true;
    default:
        return false;
    }
}

bool EntryCore::LeaveMark(const QString& title) {
    if (!DetailsTabChosen() || !Buffer_Dirty()) return true;
    return AcceptAnswered(AskToAccept(title));
}

QString EntryCore::TabCaption(qint32 tab, qint32 chosenTab) {
    const QString name = tab == tabDetails ? QStringLiteral("Details") : QStringLiteral("Selected");
    return tab == chosenTab ? name : name + QStringLiteral(" (F3)");
}

namespace {
// Each function key with its action and, for a command, its button.
struct FunctionKey {
    int key;
    EntryCore::KeyAction action;
    // The index given to cmdArray_Click; -1 marks an action that RunKeyAction handles in its
    // switch.
    qint16 command;
};
constexpr FunctionKey kFunctionKeys[] = {
    {Qt::Key_F3, EntryCore::keyOtherTab, -1}, {Qt::Key_F5, EntryCore::keyMarkOrList, -1},
    {Qt::Key_F6, EntryCore::keyHoles, -1},    {Qt::Key_F7, EntryCore::keyNew, 0},
    {Qt::Key_F8, EntryCore::keyAccept, 1},    {Qt::Key_F9, EntryCore::keyDelete, 2},
    {Qt::Key_F11, EntryCore::keyAddHole, 6},  {Qt::Key_F12, EntryCore::keyDeleteHole, 7},
};
} // namespace

EntryCore::KeyAction EntryCore::FunctionKeyAction(int key) {
    for (const FunctionKey& k : kFunctionKeys)
        if (k.key == key) return k.action;
    return keyNone;
}

void EntryCore::RunKeyAction(KeyAction action) {
    switch (action) {
    case keyOtherTab:
        if (DetailsTabChosen())
            tabArray_Click(tabSelected);
        else if (SelectedTabChosen())
            tabArray_Click(tabDetails);
        return;
    case keyMarkOrList:
        if (DetailsTabChosen())
            FocusMarkField();
        else if (SelectedTabChosen())
            FocusSelectedGrid();
        return;
    case keyHoles:
        FocusHoleGrid();
        return;
    default:
        break;
    }
    for (const FunctionKey& k : kFunctionKeys)
        if (k.action == action && k.command >= 0) cmdArray_Click(k.command);
}

bool EntryCore::LeaveForSelected() {
    if (!Buffer_Dirty()) return true;
    const qint32 answer = AskToAccept(QStringLiteral("Moving to display all selected marks"));
    // AcceptAnswered lets the caller go on after No but discards nothing itself, so the edits are
    // dropped here first. Cancel leaves the buffer as it was.
    if (answer == vb::vbNo) DropEdits();
    return AcceptAnswered(answer);
}

bool EntryCore::SelectedGridsGiveUp() {
    EntryWindow& w = Window();
    if (w.GridHasFocus(EntryWindow::grdHoles) && !w.Grid_LostFocus(EntryWindow::grdHoles)) return false;
    if (w.GridHasFocus(EntryWindow::grdSelected)) return w.Grid_LostFocus(EntryWindow::grdSelected);
    // Reached when the Selected grid lacks the focus: its row may still hold unchecked changes,
    // and no focus loss will check them now, so the whole mark is validated instead.
    if (w.Row_Dirty(EntryWindow::grdSelected)) return Valid_Section();
    return true;
}

bool EntryCore::QueryUnload() {
    EntryWindow& w = Window();
    // Both grids are asked, whichever tab is shown.
    const bool selectedGave = w.Grid_LostFocus(EntryWindow::grdSelected);
    const bool holesGave = w.Grid_LostFocus(EntryWindow::grdHoles);
    // The two answers are held in variables because joining the calls with && would skip the hole
    // grid once the Selected grid had refused.
    if (!selectedGave || !holesGave) return false;
    if (!DetailsTabChosen() || !Buffer_Dirty()) return true;
    w.Activate();
    return AcceptAnswered(AskToAccept(ExitTitle()));
}

void EntryCore::Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers Shift) {
    const KeyAction action = FunctionKeyAction(KeyCode);
    if (action != keyNone && OffersKey(action)) {
        // Cleared before the action runs, so the key stays swallowed even if the action throws.
        // Modifiers are not looked at for mapped keys: Alt+F3 switches tabs just as F3 does.
        KeyCode = 0;
        RunKeyAction(action);
        return;
    }
    if ((Shift & Qt::AltModifier) && AltKeyDown(KeyCode)) KeyCode = 0;
}

bool EntryCore::Guarded(const QString& procedure, const std::function<void()>& action) const {
    // Inside another guarded handler the outer one reports, once.
    if (m_guardDepth > 0) {
        action();
        return true;
    }
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    };
    QString reason;
    try {
        // Lives inside the try block, so unwinding brings the depth back to 0 before a catch body
        // runs. Without that, later calls would count as nested and their errors would pass
        // through unreported.
        const Depth depth(m_guardDepth);
        action();
        return true;
    } catch (const std::exception& e) {
        reason = FailureReason(e);
    } catch (...) {
        reason = QStringLiteral("An unexpected error occurred.");
    }
    qCWarning(lcEntry).noquote() << procedure + QStringLiteral(": ") + reason;
    Common().MsgBox(QStringLiteral("The command could not be completed.\r\r") + reason,
                    vb::vbExclamation | vb::vbOKOnly, FormTitle());
    return false;
}

bool EntryCore::ConfirmDelete(const QString& mark) {
    const QString m = mark.trimmed();
    if (m.isEmpty()) return true;
    return Common().MsgBox(QStringLiteral("Delete mark ") + m + QStringLiteral("?"),
                           vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                           QStringLiteral("Delete Mark")) == vb::vbYes;
}

qint32 EntryCore::CopyMarkSource(const QString& from, const QString& mark,
                                 const std::function<qint32(const QString&)>& indexOf, qint16& focusTo) {
    QString fault = CopyMarkFault(mark);
    // The lookup is skipped once the text itself is at fault, so one refusal shows one message.
    // The new mark is checked before the source: if both are wrong, the user first hears about the
    // new mark.
    if (fault.isEmpty() && indexOf(mark) != 0)
        fault = QStringLiteral("The mark you've entered already exists");
    if (!fault.isEmpty()) {
        EntryMessage::Refuse(fault);
        focusTo = 1;
        return 0;
    }
    const qint32 src = indexOf(from);
    if (src == 0) {
        EntryMessage::Refuse(QStringLiteral("You must select an existing mark to copy from"));
        focusTo = 0;
    }
    return src;
}

bool EntryCore::ValOK_Qty(qint16 qty, QString& message) {
    if (qty <= 0) {
        EntryMessage::Append(message, QStringLiteral("You must enter a quantity greater than zero"));
        return false;
    }
    if (qty >= 100) {
        EntryMessage::Append(message, QStringLiteral("You may wish to enter a quantity less than 99"));
        return false;
    }
    return true;
}

void EntryCore::txtArray_KeyPress(qint16 Index, qint16& KeyAscii) {
    if (Index != 7) return;
    // Code 8 is backspace. Lower-case letters are swallowed, not converted: 'a' is 97, above 'Z'
    // at 90, and becomes 0.
    if (KeyAscii != 8 && (KeyAscii < 'A' || KeyAscii > 'Z')) KeyAscii = 0;
}

QString EntryCore::CopyMarkFault(const QString& mark) {
    if (mark.trimmed().isEmpty()) return QStringLiteral("The mark you've entered is blank");
    for (const QChar c : mark)
        if (CopyMarkRefusedCharacters().contains(c))
            return QStringLiteral("The mark you've entered contains a character that is not allowed");
    // Length is measured without outer blanks, whereas the character scan above covers the text as
    // typed. Six letters followed by a blank therefore pass this test, and seven letters fail it.
    if (mark.trimmed().size() > 6)
        return QStringLiteral("The mark you've entered is longer than 6 characters");
    return QString();
}
