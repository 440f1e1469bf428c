/*
 * Translates between Qt's layout direction and the alignment number; every number other than 1
 * gives left to right.
 */
#include "platform/controls/RQ2Button.h"

namespace rq2button {

int alignmentOf(Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? 1 : 0;
}

Qt::LayoutDirection directionFor(int alignment) {
    return alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace rq2button
