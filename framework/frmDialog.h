#pragma once
// What the framework's small dialogs share: the form loads the first time it
// is shown, and F1 opens the program's help.
#include <QDialog>

class frmDialog : public QDialog {
    Q_OBJECT
public:
    void setVisible(bool visible) override;

protected:
    using QDialog::QDialog;

    // Fills the form from the company object; called once, as it is first shown.
    virtual void Form_Load() = 0;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_loaded = false;
};
