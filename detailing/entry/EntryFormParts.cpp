#include "detailing/entry/EntryFormParts.h"

#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/entry/EntryCore.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/QtyEntryOwner.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/drawing/SectionDrawing.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/Prompts.h"
#include "platform/recordset/RecordSet.h"
#include "platform/vb/VbConstants.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>

namespace entryform {

namespace {
constexpr int kFieldHeight = 285;
}

RQ2Label* label(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* l = new RQ2Label(caption, parent);
    l->setBackStyle(0);
    rqunits::place(l, left, top + 30, width, 225);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    rqunits::place(b, left, top, width, 360);
    return b;
}

RQComboBox* combo(QWidget* parent, const char* name, int style, int left, int top, int width) {
    auto* c = new RQComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setComboStyle(style);
    rqunits::place(c, left, top, width, kFieldHeight + 30);
    return c;
}

RQTextBox* box(QWidget* parent, const char* name, int left, int top, int width) {
    auto* t = new RQTextBox(parent);
    t->setObjectName(QLatin1String(name));
    rqunits::place(t, left, top, width, kFieldHeight);
    return t;
}

namespace {
void setFontIfNew(QWidget* w, const QFont& font) {
    if (font != w->font()) w->setFont(font);
}

// A disabled box's font condensed as far as its text needs to show whole.
void fitBoxFont(QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // The box keeps two pixels each side of its text for the cursor.
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
    setFontIfNew(box, rqfonts::condensedToFit(box->font(), box->text(), room));
}

const char* const kKeepTextWhole = "keepTextWhole";

// Fits a note's or a box's font again whenever the control is resized.
class FitOnResize : public QObject {
public:
    explicit FitOnResize(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize) return false;
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            fitBoxFont(box);
        } else if (auto* note = qobject_cast<QLabel*>(watched)) {
            setFontIfNew(note,
                         rqfonts::condensedToFit(note->font(), note->text(), note->contentsRect().size()));
        }
        return false;
    }
};
} // namespace

void captionOnFrame(QWidget* holder) {
    holder->setAutoFillBackground(true);
    if (auto* caption = holder->findChild<QLabel*>()) {
        const int width =
            caption->fontMetrics().horizontalAdvance(rqfonts::shownCaption(caption->text())) + 4;
        if (width < holder->width()) holder->resize(width, holder->height());
    }
    holder->raise();
}

void keepNoteWhole(QLabel* note) {
    new FitOnResize(note);
}

void keepTextWhole(QLineEdit* box) {
    box->setProperty(kKeepTextWhole, true);
    new FitOnResize(box);
}

bool paintBarPicture(QImage& picture, const QSize& size, qreal ratio,
                     const std::function<void(SectionDrawing&)>& fill) {
    if (size.width() < 140 || size.height() < 40) return false;
    if (!(ratio > 0)) ratio = 1;
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (picture.size() != pixels || picture.devicePixelRatio() != ratio) {
        picture = QImage(pixels, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
    }
    picture.fill(Qt::white);
    SectionDrawing drawing;
    fill(drawing);
    if (!drawing.holeTypes && Catalogues::hasHoleTypes()) drawing.holeTypes = &Catalogues::holeTypes();
    if (!drawing.sections && Catalogues::hasSections()) drawing.sections = &Catalogues::sections();
    // Inside the limits the windows always gave: 66 from the left, 67 short
    // of the right edge, 16 from the top.
    drawing.Left = 66;
    drawing.Right = size.width() - 67;
    drawing.Top = 16;
    drawing.Bottom = size.height() - 8;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.draw(painter);
    return true;
}

QMdiArea* mainArea() {
    QWidget* main = Haldor().MainWindow();
    return main ? main->findChild<QMdiArea*>() : nullptr;
}

namespace {
// The area hides a maximised child for a moment when it brings another
// forward. Qt then passes the focus on to the child's next field, which the
// child would give the focus on its return (one field further each time; in a
// phased project the quantity, which opens its dialog). The focus leaves the
// child instead, and its return finds the field it left.
class KeepFocusWhileHidden : public QObject {
public:
    explicit KeepFocusWhileHidden(QMdiSubWindow* child) : QObject(child) { child->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            auto* child = static_cast<QMdiSubWindow*>(watched);
            QWidget* focus = QApplication::focusWidget();
            if (focus && child->isAncestorOf(focus))
                if (QMdiArea* area = child->mdiArea()) area->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
};
} // namespace

void closeOnCtrlF4(QMdiSubWindow* child, const QList<QKeySequence>& desktop) {
    QMenu* menu = child->systemMenu();
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    if (!menu || desktop.isEmpty() || desktop.contains(ctrlF4)) return;
    for (QAction* action : menu->actions())
        if (action->shortcuts() == desktop) action->setShortcuts(QList<QKeySequence>{ctrlF4} + desktop);
}

QWidget* showInMain(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = mainArea()) {
        // Shown in its normal state: the window's position memory gives it
        // its remembered place and size as it first shows, and maximises it
        // when it was left maximised (or has no remembered state yet).
        QMdiSubWindow* child = area->addSubWindow(window);
        child->setAttribute(Qt::WA_DeleteOnClose);
        closeOnCtrlF4(child, QKeySequence::keyBindings(QKeySequence::Close));
        new KeepFocusWhileHidden(child);
        child->show();
        area->setActiveSubWindow(child);
        return child;
    }
    window->show();
    return nullptr;
}

void bringForward(QWidget* window, QWidget* mdiChild) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(mdiChild)) {
        // Back from an icon; otherwise as the user left it, maximised or not.
        if (child->isMinimized()) child->showNormal();
        if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
    } else {
        window->show();
    }
    window->activateWindow();
}

void activate(QWidget* window, QWidget* mdiChild) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(mdiChild)) {
        // Asked about its mark, the window shows it: back from an icon first.
        if (child->isMinimized()) child->showNormal();
        if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
    }
    window->activateWindow();
}

namespace {
// The button a function key stands for, when the window has one.
QPushButton* buttonOfKey(int key, const QList<QPushButton*>& cmdArray) {
    static const QHash<int, int> buttons{
        {Qt::Key_F7, 0}, {Qt::Key_F8, 1}, {Qt::Key_F9, 2}, {Qt::Key_F11, 6}, {Qt::Key_F12, 7}};
    const auto b = buttons.constFind(key);
    return b == buttons.constEnd() ? nullptr : cmdArray.value(*b);
}
} // namespace

bool focusCommandForKey(int key, const QList<QPushButton*>& cmdArray) {
    QPushButton* button = buttonOfKey(key, cmdArray);
    if (!button || !button->isEnabled() || !button->isVisible()) return true;
    button->setFocus(Qt::ShortcutFocusReason);
    // A grid whose row failed its check keeps the focus, and has said why.
    return button->window()->focusWidget() == button;
}

void focusSelected(QWidget* w) {
    if (!w || !w->isEnabled() || !w->isVisible()) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(w))
        box->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(w); list && list->lineEdit())
        list->lineEdit()->selectAll();
}

bool commandHasFocus(const QWidget* window, const QList<QPushButton*>& cmdArray) {
    QWidget* f = QApplication::focusWidget();
    return !f || !window->isAncestorOf(f) || cmdArray.contains(qobject_cast<QPushButton*>(f));
}

void dropRowEdit(clsRQGrid& rq) {
    rq.setRow_Dirty(false);
    if (rq.HasFocus()) rq.setHasFocus(false);
}

void mirrorText(RQTextBox* box, const QString& value) {
    const QSignalBlocker b(box);
    if (box->text() == value) return;
    box->setStoredText(value);
    if (box->property(kKeepTextWhole).toBool()) fitBoxFont(box);
}

void mirrorNumber(RQTextBox* box, qint32 value) {
    const QSignalBlocker b(box);
    if (box->hasFocus() && box->NumericValue() == float(value)) return;
    box->setNumericValue(value);
}

void mirrorComboText(RQComboBox* combo, const QString& value) {
    const QSignalBlocker b(combo);
    if (combo->Text() != value) combo->setText(value);
}

void mirrorIndex(RQComboBox* combo, int index) {
    const QSignalBlocker b(combo);
    combo->setListIndex(index < combo->ListCount() ? index : -1);
}

void mirrorTick(RQ2CheckBox* box, bool value) {
    const QSignalBlocker b(box);
    box->setValue(value);
}

void mirrorList(RQComboBox* combo, const QStringList& items) {
    const QSignalBlocker b(combo);
    const QString typed = combo->Text();
    combo->setItems(items);
    if (combo->ComboStyle() == RQComboBox::DropdownCombo) combo->setText(typed);
}

void mirrorTab(QTabBar* strip, qint32 tab, qint32 chosenTab, QWidget* details, QWidget* selected) {
    {
        const QSignalBlocker b(strip);
        strip->setCurrentIndex(tab == EntryCore::tabSelected ? 1 : 0);
    }
    strip->setTabText(0, EntryCore::TabCaption(1, chosenTab));
    strip->setTabText(1, EntryCore::TabCaption(2, chosenTab));
    details->setVisible(tab != EntryCore::tabSelected);
    selected->setVisible(tab == EntryCore::tabSelected);
}

void setUpWindow(QWidget* window, EntryWindow* answers, EntryCore& core, const QString& name,
                 const QString& caption, int widthTwips, int heightTwips) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(rqfonts::msSansSerif());
    window->resize(rqunits::twipsRect(0, 0, widthTwips, heightTwips).size());
    core.setWindow(answers);
}

void windowGone(QObject* window, EntryCore& core, int family) {
    EntryWindows& open = EntryWindows::instance();
    if (open.Shown(family) == &core) open.setShown(family, nullptr);
    core.disconnect(window);
    core.setWindow(nullptr);
}

EntryGridOwner::Controls gridControls(MSGrid* selGrid, QFrame* selFrame, MSGrid* holeGrid, QFrame* holeFrame,
                                      const QStringList& names) {
    EntryGridOwner::Controls c;
    c.selGrid = selGrid;
    c.txtSel = new RQTextBox(selFrame);
    c.cboSel = new RQComboBox(selFrame);
    c.holeGrid = holeGrid;
    c.txtHole = new RQTextBox(holeFrame);
    c.cboHole = new RQComboBox(holeFrame);
    // Each cell's help shows on the main window's help line while its editor has the focus.
    for (RQTextBox* t : {c.txtSel, c.txtHole})
        t->setHelpLine(Haldor().HelpLine());
    for (RQComboBox* l : {c.cboSel, c.cboHole})
        l->setHelpLine(Haldor().HelpLine());
    const QList<QWidget*> editors{c.txtSel, c.cboSel, c.txtHole, c.cboHole};
    // One height for all, the tallest they need: the grids' data rows take it,
    // so that every row is as high as the editor that opens on it.
    int height = 0;
    for (QWidget* e : editors)
        height = std::max(height, e->sizeHint().height());
    for (int i = 0; i < editors.size(); ++i) {
        editors[i]->setObjectName(names.value(i));
        editors[i]->resize(editors[i]->width(), height);
        editors[i]->hide();
    }
    return c;
}

bool windowKeyDown(EntryCore& core, QKeyEvent* key, const QList<QPushButton*>& cmdArray, bool fromControl) {
    // The key stands for its button's access key, which a disabled or hidden
    // button does not answer: its command is not run from wherever the focus
    // is (another command button, the window itself), and the key goes no further.
    if (const QPushButton* button = buttonOfKey(key->key(), cmdArray);
        button && (!button->isEnabled() || !button->isVisibleTo(button->window()))) {
        key->accept();
        return true;
    }
    if (fromControl && !focusCommandForKey(key->key(), cmdArray)) {
        // The key's command is not run: the grid refused to let go.
        key->accept();
        return true;
    }
    int code = key->key();
    core.Form_KeyDown(code, key->modifiers());
    if (code != 0) return false;
    key->accept();
    return true;
}

bool readOrderLine(const std::function<void()>& get, const QString& caption,
                   const std::function<QString()>& notInCatalogue) {
    QString why;
    try {
        get();
    } catch (const RecordSetError& e) {
        why = e.message();
    } catch (const CatalogueError& e) {
        why = e.message();
    }
    const OrderSelection* order = OrderSelection::current();
    const QString line =
        order ? "Order Number [" + order->OrderNumber() + "], Order Line [" + order->OrderLine() + "]: "
              : QString();
    if (why.isEmpty()) {
        if (order && order->RowsWithoutMark() > 0)
            Common().MsgBox(line +
                                QStringLiteral("%1 of its rows have no mark. They are not detailed and are "
                                               "left in the order database as they are.")
                                    .arg(order->RowsWithoutMark()),
                            vb::vbInformation | vb::vbOKOnly, caption);
        // As a project file's marks are: kept as read, handed back so, and told of.
        if (const QString lacking = notInCatalogue ? notInCatalogue() : QString(); !lacking.isEmpty())
            Common().MsgBox(line +
                                QStringLiteral("the catalogue does not hold the following. The marks are kept "
                                               "as the order gives them and handed back so: -\r\r") +
                                lacking,
                            vb::vbInformation | vb::vbOKOnly, caption);
        return true;
    }
    Common().MsgBox(line + why +
                        QStringLiteral("\r\rThe marks of this order line cannot be read, so they cannot be "
                                       "detailed. The line is left as it is, and the next order line "
                                       "follows."),
                    vb::vbExclamation | vb::vbOKOnly, caption);
    return false;
}

bool handBackOrderLine(const std::function<QString()>& put, const QString& title) {
    // A database another program holds for a moment takes the marks on a
    // second try; one that never will (read only, the line taken over) must
    // not keep the user from closing the window, or the program, for good.
    for (;;) {
        const QString why = put();
        if (why.isEmpty()) return true;
        const int answer = Common().MsgBox(
            why + QStringLiteral("\r\rThe marks of this order line have not been handed back. Try again?\r\r"
                                 "Yes tries again. No closes the window without handing them back: what was "
                                 "entered in this order line since it opened is lost, and the line is left "
                                 "for another time. Cancel keeps the window open with everything in it."),
            vb::vbExclamation | vb::vbYesNoCancel, title);
        if (answer == vb::vbYes) continue;
        if (answer != vb::vbNo) return false;
        // Not handed back, so not done: the line comes back as the database holds it.
        if (OrderSelection* order = OrderSelection::current()) order->LeaveLine();
        return true;
    }
}

void closeWindow(QCloseEvent* event, bool mayClose, bool inHouse, const std::function<QString()>& put,
                 const QString& exitTitle, int family, bool& counted) {
    if (!mayClose || (inHouse && !handBackOrderLine(put, exitTitle))) {
        event->ignore();
        return;
    }
    EntryWindows::instance().setShown(family, nullptr);
    if (counted) DetailingWindows::current().ChildCountBy(-1);
    counted = false;
    event->accept();
    if (inHouse) DetailingWindows::current().StartOrderTimer();
}

bool showQtyEntry(QWidget* window, QtyEntryOwner& owner) {
    // The dialog finds the window as its owner and sets QtyEntry_Accept.
    owner.setQtyEntry_Accept(false);
    frmQtyEntry dialog(window);
    dialog.exec();
    return owner.QtyEntry_Accept();
}

} // namespace entryform

bool EntryGridWindow::GridHasFocus(Grid grid) {
    return rqGrid(grid).HasFocus();
}

bool EntryGridWindow::Grid_LostFocus(Grid grid) {
    return rqGrid(grid).Grid_LostFocus();
}

bool EntryGridWindow::Row_Dirty(Grid grid) {
    return rqGrid(grid).Row_Dirty();
}

void EntryGridWindow::DropRowEdit(Grid grid) {
    entryform::dropRowEdit(rqGrid(grid));
}

void EntryGridWindow::EnterNewRow(Grid grid, qint32 index) {
    clsRQGrid& rq = rqGrid(grid);
    MSGrid* g = rq.Grid();
    if (!g || !g->isVisible() || index < 1) return;
    if (rq.DataRows() < index) rq.setDataRows(index);
    const int row = rq.GridRowFromIndex(index);
    // The row is announced first: its callbacks decide which of its cells can be edited.
    rq.SetRowCol(row, 0, true, true);
    int col = 0;
    for (int c = 0; c < g->Cols(); ++c) {
        const clsRQGridCell* cell = rq.Cell_ByPosition(std::nullopt, c);
        if (cell && cell->Enabled() && cell->Control()) {
            col = c;
            break;
        }
    }
    rq.SetRowCol(row, col, false);
    // A new mark is left only once it passes the whole-mark check (or by Delete).
    if (grid == grdSelected) rq.setRow_Dirty(true);
}
