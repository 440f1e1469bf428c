/*
 * Creates, copies, saves and reads back a single hole group of a bar. The placement comes from
 * HolePlacement, while the hole type is held here and starts from the catalogue's default. The
 * owning list assigns the ID before OpenFile fills in the rest.
 */
#include "detailing/torvane/clsTVHole.h"

#include "detailing/model/SelvacFileValues.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "framework/clsSaveFile.h"

clsTVHole::clsTVHole() : HolePlacement(datumPoint1), m_HoleType(DefaultHoleType()) {}

qint16 clsTVHole::DefaultHoleType() {
    if (!TorvaneCatalogues::hasHoleTypes()) return 0;
    const qint32 number = TorvaneCatalogues::holeTypes().DefaultTypeNumber();
    // A negative number means there is no default type and becomes 0, the same as without a
    // catalogue.
    return number < 0 ? qint16(0) : qint16(number);
}

std::unique_ptr<clsTVHole> clsTVHole::Clone() const {
    auto copy = std::make_unique<clsTVHole>();
    copyPlacementTo(*copy);
    copy->m_HoleType = m_HoleType;
    return copy;
}

void clsTVHole::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + QStringLiteral("ID"), ID());
    store.setData(section, prefix + QStringLiteral("Datum"), QString::number(m_Datum));
    store.setData(section, prefix + QStringLiteral("LeftOrRight"), QString::number(m_LeftOrRight));
    store.setData(section, prefix + QStringLiteral("Dimension"), QString::number(m_Dimension));
    store.setData(section, prefix + QStringLiteral("HoleType"), QString::number(m_HoleType));
}

// Missing keys fall back to datum 2 (datum point 1) and side 1. The members are set one by one, so
// an error at HoleType leaves the first three already changed.
void clsTVHole::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    using namespace SelvacFileValues;
    m_Datum = int16(store, section, prefix + QStringLiteral("Datum"), QStringLiteral("2"));
    m_LeftOrRight = int16(store, section, prefix + QStringLiteral("LeftOrRight"), QStringLiteral("1"));
    m_Dimension = int32(store, section, prefix + QStringLiteral("Dimension"));
    m_HoleType = int16(store, section, prefix + QStringLiteral("HoleType"));
}
