#pragma once
// The Torvane side of the section catalogue: the sections in catalogue order
// and their ranges. In the filtered members enabledOnly leaves out sections
// that are not offered for new bars. Lookups of a reference the catalogue does
// not hold answer "not there" (Exists, RefFromPartRef) or raise a
// CatalogueError (Record).
#include "detailing/torvane/TorvaneSectionRecord.h"
#include "platform/catalogue/CatalogueFile.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <vector>

class CatalogueXmlElement;
class Sections;

class TorvaneSectionList : public CatalogueSide {
public:
    // The Torvane side of a section catalogue (its <TorvaneSections> element).
    static const TorvaneSectionList& of(const Sections& sections);

    // The range of a new bar; it heads every range list.
    const QString& DefaultRange() const { return m_defaultRange; }
    // The ranges with at least one matching section, the default range first.
    QStringList Ranges(bool enabledOnly) const;
    bool RangeExists(bool enabledOnly, const QString& range) const;
    // The references of the range's matching sections in catalogue order; the
    // first is the range's first section.
    QStringList RefsInRange(bool enabledOnly, const QString& range) const;

    // Width samples: the reference and the range that the font draws widest.
    QString WidestRef(const QFontMetrics& metrics, bool enabledOnly) const;
    QString WidestRange(const QFontMetrics& metrics, bool enabledOnly) const;

    // References are compared exactly.
    bool Exists(const QString& reference) const { return m_index.contains(reference); }
    const TorvaneSectionRecord& Record(const QString& reference) const;
    // The reference whose part reference equals the trimmed field; empty when none.
    QString RefFromPartRef(const QString& partReference) const;

    qint32 Count() const { return qint32(m_records.size()); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    // Reads the <TorvaneSections> element; throws CatalogueXmlFault.
    void load(const CatalogueXmlElement& element) override;

    QString m_defaultRange;
    QStringList m_ranges;
    std::vector<TorvaneSectionRecord> m_records;
    QHash<QString, qint32> m_index;
    QHash<QString, qint32> m_byPartReference;
};
