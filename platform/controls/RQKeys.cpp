/*
 * Translates between Qt keys and the key codes of VbKeyCodes.h, and makes a keypad's decimal key
 * type the mark that number fields use. Letters, digits and function keys are computed, while the
 * rest go through one table read in both directions. For the keypad, a filter on the field catches
 * a press carrying the other mark and sends the field a replacement event in its place; in a
 * table, a delegate puts the same filter on the editors it creates.
 */
#include "platform/controls/RQKeys.h"

#include "platform/vb/VbNumbers.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QWidget>

namespace rqkeys {

namespace {
struct Pair {
    int qt;
    int code;
};
// Order matters where two Qt keys share a code: qtKey returns the first match, so vbKeyTab gives
// Key_Tab rather than Key_Backtab, and vbKeyReturn gives Key_Return rather than Key_Enter.
constexpr Pair kPairs[] = {
    {Qt::Key_Backspace, vbKeyBack},  {Qt::Key_Tab, vbKeyTab},       {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},   {Qt::Key_Enter, vbKeyReturn},  {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl}, {Qt::Key_Alt, vbKeyMenu},      {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},     {Qt::Key_PageUp, vbKeyPageUp}, {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},         {Qt::Key_Home, vbKeyHome},     {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},           {Qt::Key_Right, vbKeyRight},   {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},   {Qt::Key_Delete, vbKeyDelete},
};
} // namespace

int keyCode(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key; // same codes as the capital letters
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    for (const Pair& p : kPairs)
        if (p.qt == key) return p.code;
    return 0;
}

int qtKey(int code) {
    if (code >= 'A' && code <= 'Z') return code;
    if (code >= '0' && code <= '9') return code;
    // Mirrors the F-key branch of keyCode: vbKeyF1 + 4 gives Key_F1 + 4, which is F5. The upper
    // bound is exclusive, so F24 (vbKeyF1 + 23) is the last one.
    if (code >= vbKeyF1 && code < vbKeyF1 + 24) return Qt::Key_F1 + (code - vbKeyF1);
    for (const Pair& p : kPairs)
        if (p.code == code) return p.qt;
    return Qt::Key_unknown;
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= vbShiftMask;
    if (modifiers & Qt::ControlModifier) state |= vbCtrlMask;
    if (modifiers & Qt::AltModifier) state |= vbAltMask;
    return state;
}

QChar decimalMark() {
    return vb::decimalSeparator().front();
}

bool isKeypadDecimal(const QKeyEvent* event) {
    if (!(event->modifiers() & Qt::KeypadModifier)) return false;
    const QString text = event->text();
    return text == QStringLiteral(",") || text == QStringLiteral(".");
}

QKeyEvent decimalKeyEvent(const QKeyEvent* event) {
    const QChar mark = decimalMark();
    const int key = mark == u',' ? Qt::Key_Comma : mark == u'.' ? Qt::Key_Period : int(mark.unicode());
    return QKeyEvent(event->type(), key, event->modifiers(), QString(mark), event->isAutoRepeat(),
                     ushort(event->count()));
}

namespace {
class KeypadDecimal : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The second test also ends the recursion: the event sent below comes back through this
        // filter, already carries decimalMark(), and passes on to the field.
        if (!isKeypadDecimal(key) || key->text() == QString(decimalMark())) return false;
        QKeyEvent typed = decimalKeyEvent(key);
        QCoreApplication::sendEvent(watched, &typed);
        // Qt reads the original event's accept flag to decide whether the key goes on to the
        // parent, so it must report what the replacement met with.
        event->setAccepted(typed.isAccepted());
        return true;
    }
};

class KeypadDecimalCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) typeDecimalFromKeypad(editor);
        return editor;
    }
};
} // namespace

void typeDecimalFromKeypad(QWidget* field) {
    // The field owns its filter, so both go together.
    field->installEventFilter(new KeypadDecimal(field));
}

void typeDecimalFromKeypadInCells(QAbstractItemView* table) {
    // A view does not take ownership of its delegate; the table as parent is what deletes it.
    table->setItemDelegate(new KeypadDecimalCells(table));
}

} // namespace rqkeys
