/*
 * Builds the error log window, a read-only text pane above a row with Clear and Hide buttons, and
 * implements the map library's error sink. Lines come in through showLog, which brings the window
 * back if it was hidden. Hiding keeps the collected text, while Clear empties it and leaves the
 * window open.
 */
#include "wind/maplib/TMapLibErrF.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TMapLibErrF::TMapLibErrF(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("MapLibErrF"));
    setWindowTitle(QStringLiteral("ZORorIdi - Errors"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    resize(378, 490);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Clear1 = new QPushButton(QStringLiteral("Clear"), this);
    Clear1->setObjectName(QStringLiteral("Clear1"));
    Hide1 = new QPushButton(QStringLiteral("Hide"), this);
    Hide1->setObjectName(QStringLiteral("Hide1"));
    auto* panel = new QFrame(this);
    auto* buttons = new QHBoxLayout(panel);
    buttons->addStretch();
    buttons->addWidget(Clear1);
    buttons->addWidget(Hide1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo1, 1);
    layout->addWidget(panel);
    connect(Clear1, &QPushButton::clicked, this, &TMapLibErrF::Clear1Click);
    connect(Hide1, &QPushButton::clicked, this, &TMapLibErrF::Hide1Click);
    // rect() starts at (0, 0), so subtracting its centre from the screen's puts the two centres
    // together: at 378 x 490 the top-left corner lands (188, 244) left of and above the screen's
    // centre. Without a screen no position is set.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TMapLibErrF::~TMapLibErrF() = default;

void TMapLibErrF::showLog(const QString& line) {
    show();
    Memo1->appendPlainText(line);
}

void TMapLibErrF::beep() {
    QApplication::beep();
}

void TMapLibErrF::Clear1Click() {
    Memo1->clear();
}

void TMapLibErrF::Hide1Click() {
    hide();
}
