/*
 * Writes one assembly to a section of a save file and reads it back, under three keys that start
 * with the caller's prefix. Both methods must keep the same key names, or saved values would not
 * be found on opening.
 */
#include "detailing/selvac/assembly.h"

#include "detailing/model/SelvacFileValues.h"
#include "framework/clsSaveFile.h"

void assembly::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + QStringLiteral("Reference"), m_Reference);
    store.setData(section, prefix + QStringLiteral("Quantity"), QString::number(m_Quantity));
    store.setData(section, prefix + QStringLiteral("Connections"), QString::number(m_Connections));
}

void assembly::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    m_Reference = store.Data(section, prefix + QStringLiteral("Reference"), QString());
    m_Quantity = SelvacFileValues::int16(store, section, prefix + QStringLiteral("Quantity"));
    m_Connections = SelvacFileValues::int16(store, section, prefix + QStringLiteral("Connections"));
}
