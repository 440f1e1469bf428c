/*
 * Holds one project phase's reference and its three dates, and moves them to and from a save file
 * under a shared key prefix. A new phase starts with the current time as created and the zero date
 * for the other two.
 */
#include "detailing/project/clsPhase.h"

#include "detailing/project/FileDate.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"

clsPhase::clsPhase() : m_Created(nowToTheSecond()), m_revised(vb::zeroDate()), m_extracted(vb::zeroDate()) {}

// An empty value leaves the ID open, so a later call can still set it; that also lets Clone give
// its fresh copy this ID.
void clsPhase::setID(const QString& value) {
    if (m_ID.isEmpty()) m_ID = value;
}

void clsPhase::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + "Ref", m_Ref);
    store.setData(section, prefix + "Created", fileDateText(m_Created));
    store.setData(section, prefix + "Revised", fileDateText(m_revised));
    store.setData(section, prefix + "Extracted", fileDateText(m_extracted));
}

void clsPhase::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    m_Ref = store.Data(section, prefix + "Ref", QString());
    // A missing created date reads as the moment of opening.
    m_Created = fileDate(store.Data(section, prefix + "Created", fileDateText(nowToTheSecond())));
    m_revised = fileDate(store.Data(section, prefix + "Revised", QStringLiteral("00:00:00")));
    m_extracted = fileDate(store.Data(section, prefix + "Extracted", QStringLiteral("00:00:00")));
}

std::unique_ptr<clsPhase> clsPhase::Clone() const {
    auto copy = std::make_unique<clsPhase>();
    copy->setID(m_ID);
    copy->m_Ref = m_Ref;
    copy->m_Created = m_Created;
    copy->m_revised = m_revised;
    copy->m_extracted = m_extracted;
    return copy;
}
