#include "detailing/project/MarkFamily.h"

#include "framework/clsSaveFile.h"

void VerbatimMarkFamily::SaveFile(clsSaveFile& store, const QString& section) {
    if (m_keys.isEmpty()) {
        store.setData(section, QStringLiteral("Count"), QStringLiteral("0"));
        return;
    }
    for (const auto& [key, value] : std::as_const(m_keys))
        store.setData(section, key, value);
}

void VerbatimMarkFamily::OpenFile(clsSaveFile& store, const QString& section) {
    m_keys = store.SectionData(section);
}
