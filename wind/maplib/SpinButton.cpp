#include "wind/maplib/SpinButton.h"

#include <QBoxLayout>
#include <QToolButton>

SpinButton::SpinButton(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    const bool horizontal = orientation == Qt::Horizontal;
    m_down = new QToolButton(this);
    m_up = new QToolButton(this);
    m_down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    m_up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    for (QToolButton* b : {m_down, m_up}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(horizontal ? QSize(18, 30) : QSize(24, 16));
    }
    auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (horizontal) {
        layout->addWidget(m_down);
        layout->addWidget(m_up);
    } else {
        layout->addWidget(m_up);
        layout->addWidget(m_down);
    }
    connect(m_down, &QToolButton::clicked, this, &SpinButton::downClicked);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::upClicked);
}
