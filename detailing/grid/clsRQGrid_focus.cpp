// The grid controller: which control holds the focus, and the grid and cell focus events.
#include "detailing/grid/basGrid.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGrid_shared.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/grid/GridEditor.h"
#include "detailing/grid/IGridOwner.h"
#include "platform/grid/MSGrid.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>

using namespace gridcontroller;

// ---------------------------------------------------------------- focus helpers

QWidget* clsRQGrid::activeControl() const {
    if (!m_grid) return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == m_grid->window()) return focus;
    return m_grid->window()->focusWidget();
}

bool clsRQGrid::isEditor(const QWidget* w, const QWidget* editor) const {
    return w && editor && (w == editor || editor->isAncestorOf(w));
}

bool clsRQGrid::isGridControl(const QWidget* w) const {
    return w && m_grid && (w == m_grid || w == m_grid->viewport());
}

QMdiSubWindow* clsRQGrid::childFrame() const {
    for (QWidget* p = m_grid ? m_grid->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
    return nullptr;
}

bool clsRQGrid::ownerWindowActive() const {
    if (!m_grid || QApplication::activeWindow() != m_grid->window()) return false;
    for (QWidget* p = m_grid->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
    return true;
}

bool clsRQGrid::userEntered() const {
    return m_cause != Cause::Program || (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void clsRQGrid::ensureCurrentVisible() {
    if (!m_grid) return;
    basGrid::EnsureGridRowVisible(*m_grid, m_currentRow);
    basGrid::EnsureGridColVisible(*m_grid, m_currentCol);
}

// Focus moves the controller makes itself are not taken for the user's.
void clsRQGrid::focusEditor(QWidget* editor) {
    if (!editor) return;
    Quiet quiet(m_quietFocus);
    editor->setFocus(Qt::OtherFocusReason);
}

void clsRQGrid::focusGrid() {
    if (!m_grid) return;
    Quiet quiet(m_quietFocus);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void clsRQGrid::showEditor(QWidget* editor) {
    if (!editor) return;
    editor->show();
    editor->raise();
}

void clsRQGrid::hideEditor(QWidget* editor) {
    if (!editor || editor->isHidden()) return;
    Quiet quiet(m_quietFocus);
    // Hiding the focused editor would throw the focus at the next control; the grid keeps it.
    QWidget* focus = QApplication::focusWidget();
    if (m_hasFocus && isEditor(focus, editor) && m_grid && m_grid->isVisible() && m_grid->isEnabled())
        m_grid->setFocus(Qt::OtherFocusReason);
    editor->hide();
}

bool clsRQGrid::GridCell_HasFocus() const {
    QWidget* editor = Control_Current();
    return editor && !editor->isHidden();
}

void clsRQGrid::requestTick() {
    if (m_tickPending) return;
    m_tickPending = true;
    QMetaObject::invokeMethod(
        m_hub.get(),
        [this] {
            m_tickPending = false;
            Event_Timer();
        },
        Qt::QueuedConnection);
}

// A child window of the main window brought back gives the focus to the
// control it left. When that was the grid's editor, hidden since the grid was
// left, the child's frame keeps the focus and the keys that follow go nowhere:
// the grid is entered again, as the user enters it, and its editor takes them.
void clsRQGrid::frameFocused(QWidget* now) {
    auto* frame = qobject_cast<QMdiSubWindow*>(now);
    // Another control of the grid's window in hand: that is the one it left.
    if (m_leftWithWindow && now && !frame && m_grid && now->window() == m_grid->window()) {
        QMdiSubWindow* own = childFrame();
        if (own && own->isAncestorOf(now)) m_leftWithWindow = false;
    }
    if (!frame || !m_grid || m_hasFocus || !frame->isAncestorOf(m_grid)) return;
    QWidget* left = frame->widget() ? frame->widget()->focusWidget() : nullptr;
    // The window system may take the focus from the editor before it gives it
    // to the other window; the window then remembers no control at all.
    const bool fromHere = isGridControl(left) ||
                          std::any_of(m_watchedEditors.begin(), m_watchedEditors.end(),
                                      [left](const QPointer<QWidget>& e) { return e && e == left; }) ||
                          (!left && m_leftWithWindow);
    if (!fromHere) return;
    // Once the area has done with the activation that gave the frame the focus.
    QPointer<QMdiSubWindow> target = frame;
    QMetaObject::invokeMethod(
        m_hub.get(),
        [this, target] {
            if (!target || QApplication::focusWidget() != target || !m_grid || m_hasFocus || !Enabled() ||
                !m_grid->isVisible())
                return;
            focusGrid();
            const Cause before = m_cause;
            m_cause = Cause::Window;
            Event_GotFocus_Grid();
            m_cause = before;
        },
        Qt::QueuedConnection);
}

void clsRQGrid::Event_GotFocus_Grid() {
    MSGrid* grid = m_grid;
    if (!grid) return;
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    if (!Enabled()) return;
    if (isEditor(activeControl(), Control_Current())) {
        if (!basGrid::IsGridRowVisible(*grid, m_currentRow))
            basGrid::EnsureGridRowVisible(*grid, m_currentRow);
        if (!basGrid::IsGridColVisible(*grid, m_currentCol))
            basGrid::EnsureGridColVisible(*grid, m_currentCol);
    }
    if (m_hasFocus) return;
    // A program that focuses the grid while its cursor stands on a heading
    // enters it as the user would: the editor never opens over a heading.
    const bool outsideData =
        m_currentRow < GridRowFromIndex(1) || m_currentRow > GridRowFromIndex(m_dataRows);
    if (userEntered() || outsideData) {
        m_hasFocus = true;
        if (m_currentRow < GridRowFromIndex(1)) m_currentRow = GridRowFromIndex(1);
        if (m_currentRow > GridRowFromIndex(m_dataRows)) m_currentRow = GridRowFromIndex(m_dataRows);
        callGridGot();
        SetRowCol(m_currentRow, m_currentCol, std::nullopt, true);
    } else {
        // Focus set by the program: the editor follows on the next tick.
        m_hasFocus = true;
        requestTick();
    }
}

void clsRQGrid::Event_GotFocus_Cell() {
    Event_GotFocus_Grid();
}

void clsRQGrid::Event_LostFocus_Grid() {
    MSGrid* grid = m_grid;
    if (!grid) return;
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    if (!Enabled() || !m_hasFocus) return;
    const bool tab = m_cause == Cause::Tab || m_cause == Cause::Backtab;
    const bool alt = m_cause == Cause::Alt;
    const bool mouse = m_cause == Cause::Mouse || (QGuiApplication::mouseButtons() & Qt::LeftButton);
    m_destination = activeControl();
    QWidget* destination = m_destination;
    QMdiSubWindow* own = childFrame();
    m_leftWithWindow = own && !(destination && own->isAncestorOf(destination));
    QWidget* editor = Control_Current();
    clsRQGridCell* cell = Cell_Current();

    if (tab || alt || mouse) {
        if (editor && isEditor(destination, editor)) {
            // From the grid control to its own editor.
        } else if (isGridControl(destination)) {
            if (alt) {
                if (editor && cell && cell->Enabled()) focusEditor(editor);
            } else if (editor && cell && cell->Enabled()) {
                // Tabbed onto the grid control from its editor: the focus moves on past
                // the grid. A click stays; the editor comes back over the clicked cell.
                if (tab) {
                    const bool forward = m_cause == Cause::Tab;
                    QPointer<MSGrid> target = grid;
                    QMetaObject::invokeMethod(
                        m_hub.get(),
                        [this, target, forward] {
                            // The grid's own window, though another may have become active meanwhile.
                            if (!target || target->window()->focusWidget() != target) return;
                            target->moveFocusOn(forward);
                            // An inactive window moves its focus without focus events: leave here.
                            if (target == m_grid && !target->window()->isActiveWindow() &&
                                target->window()->focusWidget() != target) {
                                m_cause = forward ? Cause::Tab : Cause::Backtab;
                                Event_LostFocus_Grid();
                                m_cause = Cause::Program;
                            }
                        },
                        Qt::QueuedConnection);
                }
                if (GridCell_HasFocus()) {
                    callCellLost(nullptr);
                    hideEditor(editor);
                }
            }
        } else {
            Grid_LostFocus();
        }
    } else if (!(editor && isEditor(destination, editor)) && !isGridControl(destination)) {
        Grid_LostFocus();
    }
    requestTick();
}

void clsRQGrid::Event_LostFocus_Cell() {
    Event_LostFocus_Grid();
}

bool clsRQGrid::Grid_LostFocus() {
    if (!m_hasFocus) return true;
    bool cancel = false;
    if (GridCell_HasFocus()) callCellLost(&cancel);
    if (!cancel) {
        callRowLost(&cancel);
        if (!cancel) {
            callGridLost(&cancel);
            if (!cancel) setHasFocus(false);
        }
    }
    if (cancel) {
        clsRQGridCell* cell = Cell_Current();
        if (cell && cell->Enabled() && cell->Control()) {
            if (cell->Control()->isHidden()) showEditor(cell->Control());
            focusEditor(cell->Control());
        }
    }
    requestTick();
    return !cancel;
}

bool clsRQGrid::Row_Commit() {
    if (!m_hasFocus) return true;
    bool cancel = false;
    if (GridCell_HasFocus()) callCellLost(&cancel);
    if (!cancel) callRowLost(&cancel);
    if (cancel) {
        requestTick();
        return false;
    }
    // The row is entered again, as the window sees a row it comes back to.
    callRowGot();
    if (GridCell_HasFocus()) callCellGot();
    requestTick();
    return true;
}

void clsRQGrid::setHasFocus(bool focus) {
    if (focus) {
        m_hasFocus = true;
        requestTick();
        return;
    }
    SetRowCol(0, 0, true);
    if (GridCell_HasFocus()) {
        Quiet quiet(m_quietFocus);
        Control_Current()->hide();
    }
    m_hasFocus = false;
}

bool clsRQGrid::Cell_LostFocus() {
    if (!GridCell_HasFocus()) return false;
    bool cancel = false;
    callCellLost(&cancel);
    if (cancel) return false;
    hideEditor(Control_Current());
    return true;
}
