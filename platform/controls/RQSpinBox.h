#pragma once
#include <QSpinBox>

// A spin box of whole numbers: digits after an optional sign, nothing else.
// Qt's own takes the locale's thousands mark between digits and drops it, so
// "12,5" (or "12.5" in Germany) showed as typed and meant 125; here a mark is
// refused as it is typed, with a beep, and pasted or dropped text that holds
// one is refused whole.
class RQSpinBox : public QSpinBox {
public:
    explicit RQSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

    QValidator::State validate(QString& text, int& pos) const override;

protected:
    // A negative value with a plain "-": the minus of an Arabic, Persian or
    // Hebrew locale carries direction marks that the box then refused to read.
    QString textFromValue(int value) const override;
    void keyPressEvent(QKeyEvent* event) override;
};
