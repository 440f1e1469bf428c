/*
 * Builds the whole About dialog in its constructor, with the icon on the left, the title and
 * notice beside it and OK below. The layout sets the size, and OK simply accepts the dialog.
 */
#include "framework/frmAbout.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(const QString& applicationTitle, const QString& version, const QString& legalNotice,
                   const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + applicationTitle);
    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);
    layout->setContentsMargins(16, 16, 16, 12);
    lblIcon = new QLabel(this);
    lblIcon->setPixmap(icon.pixmap(32, 32));
    lblTitle = new QLabel(applicationTitle + QStringLiteral(" ") + version, this);
    // The title must be bold before its size hint is read below, as bold text is wider and the
    // notice's minimum width depends on it.
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblNotice = new QLabel(legalNotice, this);
    lblNotice->setWordWrap(true);
    // Wide enough that the notice wraps into a few readable lines, never a tall column.
    lblNotice->setMinimumWidth(qMax(320, lblTitle->sizeHint().width()));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The icon spans the title and notice rows and stays at the top when the notice is tall.
    layout->addWidget(lblIcon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(lblTitle, 0, 1);
    layout->addWidget(lblNotice, 1, 1);
    layout->addWidget(cmdOK, 2, 1, Qt::AlignRight);
    // Ties the dialog to the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
