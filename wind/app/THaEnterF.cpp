/*
 * Lets the user edit two lists as plain text side by side, one of heights and one of diagonals.
 * The dialog does not read the numbers itself: AcceptCheck, asked before OK closes it, and
 * BitBtn3Click, run by the Set default button, are hooks for code outside it. Cancel closes
 * without asking the check.
 */
#include "wind/app/THaEnterF.h"

#include "framework/ToolbarPictures.h"
#include "wind/app/WindHelp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The Set default button's picture: two rows of markers.
QIcon defaultsIcon() {
    QPixmap pixmap = ToolbarPictures::canvas(QSize(24, 24));
    QPainter p(&pixmap);
    // Each pass draws one column, 8 units further right: for i = 1 both triangles span x 10 to 16
    // with the tip at 13. The lower row is the upper one moved down by 11, from y 3 to 9 to y 14
    // to 20.
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::red);
        p.setBrush(Qt::yellow);
        p.drawPolygon(QPolygon({QPoint(2 + 8 * i, 3), QPoint(8 + 8 * i, 3), QPoint(5 + 8 * i, 9)}));
        p.setPen(Qt::darkGreen);
        p.setBrush(QColor(0, 255, 0));
        p.drawPolygon(QPolygon({QPoint(2 + 8 * i, 14), QPoint(8 + 8 * i, 14), QPoint(5 + 8 * i, 20)}));
    }
    return QIcon(pixmap);
}
} // namespace

THaEnterF::THaEnterF(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("THaEnterF"));
    setWindowTitle(QStringLiteral("Enter heights and diagonals"));
    auto* layout = new QGridLayout(this);
    auto* heightsLabel = new QLabel(QStringLiteral("&Heights above ground (m)"), this);
    auto* diagonalsLabel = new QLabel(QStringLiteral("&Diagonal dimensions (m)"), this);
    HeightMemo = new QPlainTextEdit(this);
    HeightMemo->setObjectName(QStringLiteral("HeightMemo"));
    DiagonalMemo = new QPlainTextEdit(this);
    DiagonalMemo->setObjectName(QStringLiteral("DiagonalMemo"));
    for (QPlainTextEdit* memo : {HeightMemo, DiagonalMemo}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setFixedSize(180, 220);
        // Otherwise Tab would type a tab character into the list instead of moving to the next
        // control.
        memo->setTabChangesFocus(true);
    }
    heightsLabel->setBuddy(HeightMemo);
    diagonalsLabel->setBuddy(DiagonalMemo);
    layout->addWidget(heightsLabel, 0, 0);
    layout->addWidget(diagonalsLabel, 0, 1);
    layout->addWidget(HeightMemo, 1, 0);
    layout->addWidget(DiagonalMemo, 1, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setToolTip(QStringLiteral("Accept changes"));
    BitBtn3 = new QPushButton(defaultsIcon(), QString(), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setToolTip(QStringLiteral("Set default"));
    BitBtn3->setAccessibleName(QStringLiteral("Set default"));
    BitBtn2 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn2->setToolTip(QStringLiteral("Cancel changes"));
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With no default button left, the dialog does not turn Return into OK while a list is being
    // typed.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    BitBtn3->setAutoDefault(false);
    // The call is virtual, so OK runs THaEnterF::accept and its check although QDialog::accept is
    // named here.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        // Tested at each press, so the hook may be set after construction; while it is unset the
        // button does nothing.
        if (BitBtn3Click) BitBtn3Click();
    });
}

void THaEnterF::accept() {
    // A refusal returns before the base class closes the dialog, so it stays open with both texts
    // as typed. With no check set, OK always closes.
    if (AcceptCheck && !AcceptCheck()) return;
    QDialog::accept();
}

// Shown again for each edit: it opens in the heights, wherever the focus was left.
void THaEnterF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    HeightMemo->setFocus();
}

void THaEnterF::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        WindHelp::ShowHelpContext(56);
        return;
    }
    QDialog::keyPressEvent(event);
}
