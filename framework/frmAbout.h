#pragma once
// The program's About box: its title and version, its legal notice and its icon.
#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const QString& applicationTitle, const QString& version, const QString& legalNotice,
             const QIcon& icon, QWidget* parent = nullptr);

    QLabel* lblIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblNotice = nullptr;
    QPushButton* cmdOK = nullptr;
};
