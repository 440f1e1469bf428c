#include "detailing/eavesbeam/clsEBHole.h"

#include "detailing/eavesbeam/EavesBeamCatalogues.h"
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"
#include "detailing/model/SelvacFileValues.h"
#include "framework/clsSaveFile.h"

clsEBHole::clsEBHole() : HolePlacement(datumLeftEnd), m_HoleDiam(DefaultHoleDiam()) {}

qint16 clsEBHole::DefaultHoleDiam() {
    if (!EavesBeamCatalogues::hasHoleTypes()) return 0;
    const qint32 index = EavesBeamCatalogues::holeTypes().DefaultIndex();
    return index < 0 ? qint16(0) : qint16(index);
}

std::unique_ptr<clsEBHole> clsEBHole::Clone() const {
    auto copy = std::make_unique<clsEBHole>();
    copyPlacementTo(*copy);
    copy->m_HoleDiam = m_HoleDiam;
    return copy;
}

void clsEBHole::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + QStringLiteral("ID"), ID());
    // Every hole writes its datum: a key left out would let a stale one of an
    // earlier save at the same place be read as this hole's. Any code but the
    // right end is read back as, and placed as, the left end.
    store.setData(section, prefix + QStringLiteral("Datum"),
                  m_Datum == datumRightEnd ? QStringLiteral("2") : QStringLiteral("1"));
    store.setData(section, prefix + QStringLiteral("LeftOrRight"), QString::number(m_LeftOrRight));
    store.setData(section, prefix + QStringLiteral("Dimension"), QString::number(m_Dimension));
    store.setData(section, prefix + QStringLiteral("HoleDiam"), QString::number(m_HoleDiam));
}

void clsEBHole::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    using namespace SelvacFileValues;
    const qint16 datum = int16(store, section, prefix + QStringLiteral("Datum"), QStringLiteral("1"));
    if (datum == 1) m_Datum = datumLeftEnd;
    if (datum == 2) m_Datum = datumRightEnd;
    m_LeftOrRight = int16(store, section, prefix + QStringLiteral("LeftOrRight"), QStringLiteral("1"));
    m_Dimension = int32(store, section, prefix + QStringLiteral("Dimension"));
    m_HoleDiam = int16(store, section, prefix + QStringLiteral("HoleDiam"));
}
