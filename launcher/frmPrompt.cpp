#include "launcher/frmPrompt.h"

#include "framework/clsCommon.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>

frmPrompt::frmPrompt(QString& promptResult, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_promptResult(promptResult) {
    setObjectName(QStringLiteral("frmPrompt"));
    setFont(rqfonts::msSansSerif());
    setWindowTitle(QStringLiteral("Orlesk Toolkit"));
    const QIcon disc = style()->standardIcon(QStyle::SP_DriveCDIcon);
    setWindowIcon(disc);
    setFixedSize(rqunits::toPixels(4920), rqunits::toPixels(1695));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(disc.pixmap(32, 32));
    rqunits::place(Image1, 270, 390, 480, 480);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rqunits::place(lblMessage, 1260, 150, 3225, 885);

    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    rqunits::place(cmdBrowse, 60, 1230, 1305, 405);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    rqunits::place(cmdCancel, 2190, 1230, 1305, 405);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    rqunits::place(cmdOK, 3570, 1230, 1305, 405);
    for (QPushButton* button : {cmdBrowse, cmdCancel, cmdOK})
        button->setDefault(false);
    setTabOrder(cmdCancel, cmdBrowse);
    setTabOrder(cmdBrowse, cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, &frmPrompt::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrompt::cmdCancel_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmPrompt::cmdBrowse_Click);
}

void frmPrompt::BrowseForm(const QString& strPassedMessage) {
    m_message = strPassedMessage;
}

void frmPrompt::Load() {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    lblMessage->setText(m_message);
    lblMessage->setFont(rqfonts::condensedToFit(font(), m_message, lblMessage->size()));
    cmdCancel->setFocus();
    QApplication::beep();
}

int frmPrompt::exec() {
    Load();
    return QDialog::exec();
}

void frmPrompt::cmdOK_Click() {
    m_promptResult = QStringLiteral("OK");
    Unload();
}

void frmPrompt::cmdCancel_Click() {
    m_promptResult = QStringLiteral("Cancel");
    Unload();
}

void frmPrompt::cmdBrowse_Click() {
    // The browser opens at the desktop folder where the user has one, else at home.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(start).isDir()) start = QDir::homePath();
    if (const auto folder = Prompts::current().browseForFolder(browseTitle(), start);
        folder && !folder->isEmpty())
        m_promptResult = Common().EndWithSlash(*folder);
    Unload();
}

void frmPrompt::Unload() {
    m_unloading = true;
    done(QDialog::Accepted);
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

void frmPrompt::closeEvent(QCloseEvent* event) {
    if (!m_unloading) event->ignore();
}
