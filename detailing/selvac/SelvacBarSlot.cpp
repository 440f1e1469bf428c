#include "detailing/selvac/SelvacBarSlot.h"

#include "platform/catalogue/CatalogueError.h"
#include "detailing/selvac/SelvacBarInterface.h"

#include <QSet>

namespace {
// Everything runs on the user-interface thread. Never destroyed: bars and
// catalogues held by other static objects may go away after it would have.
QSet<SelvacBarSlot*>& allSlots() {
    static auto* registry = new QSet<SelvacBarSlot*>;
    return *registry;
}
} // namespace

SelvacBarSlot::SelvacBarSlot() {
    allSlots().insert(this);
}
SelvacBarSlot::~SelvacBarSlot() {
    allSlots().remove(this);
}

const SelvacBarInterface& SelvacBarSlot::require(const char* catalogue) const {
    if (!m_bar)
        throw CatalogueError(
            QStringLiteral("No Selvac bar has been handed to the %1.").arg(QLatin1String(catalogue)));
    return *m_bar;
}

void SelvacBarSlot::released(const SelvacBarInterface* bar) {
    for (SelvacBarSlot* slot : std::as_const(allSlots()))
        if (slot->m_bar == bar) slot->m_bar = nullptr;
}

SelvacBarInterface::~SelvacBarInterface() {
    SelvacBarSlot::released(this);
}
