/*
 * Gives the system's current time until a fixed one is set; advancing does nothing while none is
 * set.
 */
#include "framework/Clock.h"

#include <optional>

namespace {
std::optional<QDateTime> g_fixed;
}

namespace Clock {
QDateTime now() { return g_fixed ? *g_fixed : QDateTime::currentDateTime(); }
void setFixed(const QDateTime& when) { g_fixed = when; }
void advance(qint64 msecs) {
    if (g_fixed) g_fixed = g_fixed->addMSecs(msecs);
}
void clearFixed() { g_fixed.reset(); }
} // namespace Clock
