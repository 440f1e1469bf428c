#pragma once
#include <QSpinBox>

// A spin box of whole numbers: digits after an optional sign, nothing else.
// Qt's own takes the locale's thousands mark between digits and drops it, so
// "12,5" (or "12.5" in Germany) showed as typed and meant 125; here a mark is
// refused as it is typed, with a beep, and pasted text that holds one is
// refused whole, said beside the box as a refused paste is in a field. (The
// box takes no drops at all: the drag shows it.)
class RQSpinBox : public QSpinBox {
public:
    explicit RQSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;

protected:
    // A negative value with a plain "-": the minus of an Arabic, Persian or
    // Hebrew locale carries direction marks that the box then refused to read.
    QString textFromValue(int value) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Left for other work, the box forgets its edits, as the in-house fields do.
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a paste; a refusal of it is said.
    template <class Edit> void pasting(Edit&& edit);
    bool m_pasting = false;
};
