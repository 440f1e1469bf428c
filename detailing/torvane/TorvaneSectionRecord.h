#pragma once
// One Torvane section of the section catalogue: its reference (stored in
// project files), the reference of the transfer files, the range (family) it
// belongs to, its depth and its mass per metre.
#include <QString>

class TorvaneSectionRecord {
public:
    const QString& Reference() const { return m_reference; }
    const QString& PartReference() const { return m_partReference; }
    // The range name; the hole-type lookups take it as the family.
    const QString& Family() const { return m_family; }
    qint32 Depth() const { return m_depth; }
    double KgPerMetre() const { return m_kgPerMetre; }
    bool Enabled() const { return m_enabled; }
    // The sleeve that joins two bars of the section; empty when it takes none.
    const QString& SleeveRef() const { return m_sleeveRef; }

private:
    friend class TorvaneSectionList;
    QString m_reference;
    QString m_partReference;
    QString m_family;
    qint32 m_depth = 0;
    double m_kgPerMetre = 0.0;
    bool m_enabled = true;
    QString m_sleeveRef;
};
