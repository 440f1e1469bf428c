/*
 * Picks the text for an exception; the dynamic_cast also catches classes derived from bad_alloc.
 */
#include "platform/prompts/FailureReason.h"

#include <new>

QString FailureReason(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("Out of memory");
    return QString::fromLocal8Bit(e.what());
}
