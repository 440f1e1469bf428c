#pragma once
#include "platform/controls/RQField.h"

#include <QAbstractButton>

namespace rq2button {
// 0: box or button at the left of the caption, 1: at the right.
int alignmentOf(Qt::LayoutDirection direction);
Qt::LayoutDirection directionFor(int alignment);
} // namespace rq2button

// What the check box and the option button share: a ticked state as a Boolean,
// a caption and the side the box stands on. Click is raised when the user ticks
// it and whenever the program sets Value (Owner::setValue). Neither takes the
// focus colour unless asked.
template <class Base, class Owner> class RQ2Button : public RQField<Base, Owner> {
public:
    RQ2Button(const QString& caption, QWidget* parent) : RQField<Base, Owner>(caption, parent) {
        this->m_look.onLost = [this] { Q_EMIT this->owner()->LostFocus(); };
        this->m_look.highlightOnFocus = false;
        QObject::connect(this, &QAbstractButton::clicked, this,
                         [this](bool) { Q_EMIT this->owner()->Click(); });
    }

    bool Value() const { return this->isChecked(); }
    bool IsChecked() const { return this->isChecked(); }
    void setIsChecked(bool ticked) { this->owner()->setValue(ticked); }
    QString Caption() const { return this->text(); }
    void setCaption(const QString& caption) { this->setText(caption); }
    int Alignment() const { return rq2button::alignmentOf(this->layoutDirection()); }
    void setAlignment(int alignment) { this->setLayoutDirection(rq2button::directionFor(alignment)); }
};
