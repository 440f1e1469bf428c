#pragma once
#include "platform/controls/RQHelpLine.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QPointer>
#include <QString>

class QFocusEvent;
class QWidget;

// What every entry control shares: the help text it puts on its help line,
// and the pale-yellow background it takes while it has the focus.
class RQFieldLook {
public:
    explicit RQFieldLook(QWidget* owner);
    ~RQFieldLook();
    RQFieldLook(const RQFieldLook&) = delete;
    RQFieldLook& operator=(const RQFieldLook&) = delete;

    QString helpText;
    QPointer<RQHelpLine> helpLine;
    // A field that shows the focus puts its new text on the help line at once.
    void setHelpText(const QString& text);
    bool highlightOnFocus = true;
    int focusBy = 1; // 3: the partner field of a pair has the focus and this one shows it too

    QColor backColor() const;
    void setBackColor(const QColor& colour);
    QColor foreColor() const;
    void setForeColor(const QColor& colour);

    // The owner's focus events. A window losing or regaining activation (a
    // message box over it) or a popup is no move between fields; a field that
    // gets the focus first lets the previous field go, so exactly one field
    // at a time shows the focus. enter() is true when the owner should raise
    // GotFocus; leaving runs onLost, where the owner raises LostFocus.
    //
    // Before a field lets go, onValidate runs (the owner raises Validate);
    // when it answers true the focus goes back to this field and neither
    // LostFocus nor the other field's GotFocus is raised. A widget whose
    // "CausesValidation" property is false (a Cancel button) takes the focus
    // without validation.
    bool enter();
    // This field is the one that shows the focus (none is on its way back elsewhere).
    bool hasFieldFocus() const;
    void leave(const QFocusEvent* event);
    std::function<void()> onLost;
    std::function<bool()> onValidate;

    // The text selected when the focus left the field is selected again when
    // it comes back with no move between fields: a menu closed (from the
    // keyboard the menu bar takes the focus), another child window left, the
    // window activated again. The line edit drops its selection on most of
    // those, and a value typed then ran on after the old one. keepSelection
    // runs before the widget's own focus-out, restoreSelection after its own
    // focus-in and before GotFocus, whose handler may select as it likes.
    void keepSelection();
    void restoreSelection(const QFocusEvent* event);
    // What Undo would take back is forgotten (rqfield::forgetEdits), unless the
    // field is held by its Validate.
    void forgetEdits();

    // Shows the colours; the text keeps to what reads on the background shown,
    // so the desktop's light text never stands on the pale focus colour.
    // Called again when the desktop's palette changes.
    void refresh();

private:
    void letGo();

    QWidget* m_owner;
    // Unset: the desktop's colour of the moment.
    std::optional<QColor> m_backColor;
    std::optional<QColor> m_foreColor;
    bool m_holding = false;
    bool m_refreshing = false;
    struct KeptSelection {
        QString text;
        int start = -1;
        int length = 0;
        int cursor = 0;
    };
    std::optional<KeptSelection> m_kept;
};
