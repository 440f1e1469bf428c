#pragma once
// The Selvac side of the section catalogue: every Selvac section in
// catalogue order, its ranges, and the filtered lists the entry window and
// the bar model ask for. In the filtered members, enabledOnly leaves out
// sections that are not enabled, assembled picks the sections for bars in
// (true) or outside (false) an assembly, compound picks compound or single
// sections, and a range of nullopt means every range.
#include "detailing/selvac/SelvacSectionRecord.h"
#include "platform/catalogue/CatalogueFile.h"

#include <memory>
#include <optional>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class CatalogueXmlElement;
class Sections;

class SelvacSectionList : public CatalogueSide {
public:
    SelvacSectionList();

    // The Selvac side of a section catalogue (its <SelvacSections> element).
    static const SelvacSectionList& of(const Sections& sections);
    static SelvacSectionList& of(Sections& sections);

    // The bar being judged (the entry window's, or a bar being imported);
    // nullptr forgets it.
    void SelvacBar(const SelvacBarInterface* bar);
    const SelvacBarInterface* SelvacBar() const;

    // The range of new bars; it heads the range list.
    const QString& DefaultRange() const { return m_defaultRange; }
    // Every range of the catalogue, the default range first.
    const QStringList& RangeNames() const { return m_ranges; }
    // The ranges holding at least one matching section, in range order.
    QStringList Ranges(bool enabledOnly, bool assembled, bool compound) const;

    qint32 SectionCount(bool enabledOnly, bool assembled, bool compound,
                        const std::optional<QString>& range) const;
    // The references of the matching sections in catalogue order; the first is
    // the range's first section.
    QStringList SectionReferences(bool enabledOnly, bool assembled, bool compound,
                                  const std::optional<QString>& range) const;
    bool HasSections(bool enabledOnly, bool assembled, bool compound,
                     const std::optional<QString>& range = std::nullopt) const;
    // The first of SectionReferences, without the list; empty when there is none.
    QString FirstReference(bool enabledOnly, bool assembled, bool compound,
                           const std::optional<QString>& range) const;

    // A reference is compared exactly; an older name a section still answers to
    // (such as "M145/65/16" for "L145/65/16") finds that section.
    bool Exists(const QString& reference) const;
    // The record; a reference the catalogue does not hold is a CatalogueError.
    const SelvacSectionRecord& Item(const QString& reference) const;
    qint32 Count() const { return qint32(m_records.size()); }
    // The record at a 1-based place in catalogue order.
    const SelvacSectionRecord& ItemAt(qint32 index) const;

    // The section whose part reference equals the trimmed text; blank when none.
    QString ReferenceFromPartReference(const QString& partReference) const;

    // The longest matching reference and range name as the font draws them,
    // for column widths.
    QString WidestRef(const QFontMetrics& metrics, bool enabledOnly, bool assembled, bool compound,
                      const std::optional<QString>& range) const;
    QString WidestRange(const QFontMetrics& metrics, bool enabledOnly, bool assembled, bool compound) const;

private:
    void load(const CatalogueXmlElement& element) override;
    bool matches(const SelvacSectionRecord& r, bool enabledOnly, bool assembled, bool compound,
                 const std::optional<QString>& range) const;
    const SelvacSectionRecord* find(const QString& reference) const;

    QString m_defaultRange;
    QStringList m_ranges;
    std::vector<SelvacSectionRecord> m_records;
    QHash<QString, qint32> m_index; // reference or older name -> place in m_records
    std::shared_ptr<SelvacBarSlot> m_bar;
};
