#pragma once
// "Enter heights and diagonals": both lists as text, one value per line, with OK,
// Set default (a toggle between the defaults and the lists the dialog opened with)
// and Cancel.
#include <functional>
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class THaEnterF : public QDialog {
    Q_OBJECT
public:
    explicit THaEnterF(QWidget* parent = nullptr);

    // The main window's answer to the Set default button.
    std::function<void()> BitBtn3Click;
    // The main window's check of both lists before OK closes the dialog: false keeps it open.
    std::function<bool()> AcceptCheck;

    void accept() override;

    QPlainTextEdit* HeightMemo;
    QPlainTextEdit* DiagonalMemo;
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn3; // Set default
    QPushButton* BitBtn2; // Cancel

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
