#pragma once
// What the wind engine's dialogs share: a help line along the bottom that shows the
// focused field's help, the window position kept in the program's WindowPositions.INI,
// OK and Cancel, and refusals said through the prompts seam with the dialog's title.
#include <optional>
#include <QDialog>

class QBoxLayout;
class QDialogButtonBox;
class RQHelpLine;

class WindDialog : public QDialog {
    Q_OBJECT
public:
    // The program's help context of the engine's windows: F1 in one opens the
    // page of the wind engine.
    static constexpr int kHelpContext = 72;

    // The file the engine's dialogs keep their positions in.
    static QString windowPositionsPath();
    // A number as typed: point decimal, or the locale's own decimal mark, blanks around
    // allowed; nothing for anything else.
    static std::optional<double> number(const QString& text);
    // The text number reads: trimmed, the locale's decimal mark as a point.
    static QString pointDecimal(const QString& text);
    // A number as the dialogs show it: the shortest text that reads back the same.
    static QString numberText(double value);

    // A help line for a window of the engine, and the window's position kept in the file above.
    static RQHelpLine* newHelpLine(QWidget* parent);
    static void keepPosition(QWidget* window, RQHelpLine* helpLine);
    // A table cell still being typed in within window is taken, as leaving it for
    // `to` takes it (OK or Finish pressed by its Alt key leaves the focus where it was).
    static void leaveCellEditor(QWidget* window, QWidget* to);

    RQHelpLine* helpLine() const { return m_helpLine; }
    QDialogButtonBox* buttons() const { return m_buttons; }

protected:
    WindDialog(const QString& objectName, const QString& title, QWidget* parent);
    // The layout above the help line and the buttons, for the dialog's own fields.
    QBoxLayout* body() const { return m_body; }
    // The size the dialog opens at the first time (within the screen); a size kept from
    // an earlier run takes its place, never below what the layout needs.
    void setDefaultSize(QSize size);
    // Says why a value was refused; always false, for "return refuse(...)".
    bool refuse(const QString& message);

    // OK: accept only when this gives true.
    virtual bool commit() = 0;

    void showEvent(QShowEvent* event) override;

private:
    QBoxLayout* m_body;
    RQHelpLine* m_helpLine;
    QDialogButtonBox* m_buttons;
    bool m_fieldsFirst = false;
    int m_refusals = 0;
};
