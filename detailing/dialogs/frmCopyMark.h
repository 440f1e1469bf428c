#pragma once
// "Copy to New Mark": takes the mark to copy from, the new mark and, for a
// family whose marks copy opposite hand (FamilyDescriptor::CopiesOppositeHand),
// whether to copy it so. The entry window that opened it (a CopyMarkOwner)
// fills it, answers its buttons, makes the copy and closes it with Unload; the
// dialog never closes itself through its buttons.
//
//     frmCopyMark dialog(this);
//     dialog.exec();
#include <QDialog>
#include <QList>
#include <QPointer>

class CopyMarkOwner;
class QPushButton;
class RQ2CheckBox;
class RQ2Label;
class RQComboBox;
class RQForm;
class RQTextBox;

class frmCopyMark : public QDialog {
    Q_OBJECT
public:
    // parentForm: the entry window; left out, the active form.
    explicit frmCopyMark(QWidget* parentForm = nullptr);

    QWidget* Parent() const { return m_Parent; }
    void setParentForm(QWidget* form) { m_Parent = form; }

    // Closes the dialog; for the owner once it has answered a button.
    void Unload() { done(QDialog::Rejected); }

    void setVisible(bool visible) override;

    QList<RQ2Label*> lblArray;
    // The mark to copy from; filled by the owner.
    QList<RQComboBox*> cboArray;
    // The new mark.
    QList<RQTextBox*> txtArray;
    RQ2CheckBox* chkOppositeHand;
    // 0 OK, 1 Cancel.
    QList<QPushButton*> cmdArray;
    RQForm* rqfrm;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void cmdArray_Click(int Index);
    CopyMarkOwner* owner() const;

    QPointer<QWidget> m_Parent;
    bool m_loaded = false;
};
