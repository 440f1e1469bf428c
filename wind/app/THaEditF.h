#pragma once
// The marker edit dialog: the value of one height or diagonal, typed or set with a
// logarithmic scroll bar, and Move, New, Delete or Cancel.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class THaEditF : public QDialog {
    Q_OBJECT
public:
    // The dialog's results, as the buttons give them.
    enum Result { mrCancel = 2, mrOk = 1, mrNo = 7, mrAll = 12 };

    explicit THaEditF(QWidget* parent = nullptr);

    // The value shown: set before showing, changed by the scroll bar.
    double EditValue = 0;
    // Shows value in the edit and places the scroll bar.
    void setValue(double value);

    QLabel* Label1;
    QLineEdit* Edit1;
    QScrollBar* ScrollBar1;
    QPushButton* MoveBtn;
    QPushButton* NewBtn;
    QPushButton* DeleteBtn;
    QPushButton* CancelBtn;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ScrollBar1Scroll(int position);
};
