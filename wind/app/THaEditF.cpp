/*
 * Shows one value for editing, both as text and as a place on a scroll bar, and ends with a result
 * code that says which button was pressed. setValue fills both controls before the dialog is
 * shown; from then on a scroll movement sets EditValue and rewrites the text from it. Typing
 * changes only the text, so EditValue keeps the last value set or scrolled to.
 */
#include "wind/app/THaEditF.h"

#include "platform/controls/RQKeys.h"
#include "wind/app/WindHelp.h"
#include "wind/app/WindLists.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

THaEditF::THaEditF(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("THaEditF"));
    setWindowTitle(QStringLiteral("Edit height above ground"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Height above ground (m) :"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    rqkeys::typeDecimalFromKeypad(Edit1);
    Label1->setBuddy(Edit1);
    row->addWidget(Label1);
    row->addWidget(Edit1);
    layout->addLayout(row);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // Positions are steps on the windlists scale, not metres, so the range has to agree with
    // scrollPosition and scrollValue. A page step of 50 crosses it in 20 presses.
    ScrollBar1->setRange(0, 1000);
    ScrollBar1->setPageStep(50);
    ScrollBar1->setMinimumWidth(320);
    layout->addWidget(ScrollBar1);
    auto* buttons = new QHBoxLayout;
    MoveBtn = new QPushButton(QStringLiteral("&Move"), this);
    NewBtn = new QPushButton(QStringLiteral("&New"), this);
    DeleteBtn = new QPushButton(QStringLiteral("&Delete"), this);
    CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
    for (QPushButton* b : {MoveBtn, NewBtn, DeleteBtn, CancelBtn})
        buttons->addWidget(b);
    // Return moves the marker wherever the focus is; Delete and New take their own press.
    for (QPushButton* b : {NewBtn, DeleteBtn, CancelBtn})
        b->setAutoDefault(false);
    MoveBtn->setDefault(true);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(MoveBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(NewBtn, &QPushButton::clicked, this, [this] { done(mrAll); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { done(mrNo); });
    // Escape and the window's close button go through reject instead and give 0, not mrCancel's 2.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // This signal comes before value() changes, so the new place is read from sliderPosition();
    // value() would still give the old one.
    connect(ScrollBar1, &QScrollBar::actionTriggered, this,
            [this] { ScrollBar1Scroll(ScrollBar1->sliderPosition()); });
    connect(ScrollBar1, &QScrollBar::sliderMoved, this, &THaEditF::ScrollBar1Scroll);
}

void THaEditF::setValue(double value) {
    EditValue = value;
    // Placing the bar must not signal back into ScrollBar1Scroll, which would replace the value
    // given with the one for a whole step.
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setValue(windlists::scrollPosition(value));
    Edit1->setText(windlists::valueText(value));
}

void THaEditF::ScrollBar1Scroll(int position) {
    EditValue = windlists::scrollValue(position);
    Edit1->setText(windlists::valueText(EditValue));
}

// The dialog is shown again for each marker: it opens in the value, ready to be typed over,
// not on the button pressed last time.
void THaEditF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Edit1->setFocus();
    // Focus set from code does not select the text as tabbing into the field does.
    Edit1->selectAll();
}

void THaEditF::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        WindHelp::ShowHelpContext(23);
        return;
    }
    QDialog::keyPressEvent(event);
}
