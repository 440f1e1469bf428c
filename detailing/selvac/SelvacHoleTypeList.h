#pragma once
// The Selvac side of the hole-type catalogue. In the filtered members,
// enabledOnly leaves out types that are not enabled, line is a section-line
// code (-1 for any line), sectionKey a section's hole-type key (nullopt for
// any section) and position a hole position code (-1 for any position).
// Lists keep catalogue order, so the first shape and size are the defaults.
#include "detailing/selvac/SelvacHoleTypeRecord.h"
#include "platform/catalogue/CatalogueFile.h"

#include <memory>
#include <optional>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <vector>

class CatalogueXmlElement;
class SelvacBarInterface;
class SelvacBarSlot;
class HoleTypes;

class SelvacHoleTypeList : public CatalogueSide {
public:
    // The Selvac side of a hole-type catalogue (its <SelvacHoleTypes> element).
    static const SelvacHoleTypeList& of(const HoleTypes& holeTypes);
    static SelvacHoleTypeList& of(HoleTypes& holeTypes);
    SelvacHoleTypeList();

    // The bar being judged, as the section catalogue's (SelvacSectionList::SelvacBar).
    void SelvacBar(const SelvacBarInterface* bar);
    const SelvacBarInterface* SelvacBar() const;

    qint32 Count() const { return qint32(m_records.size()); }
    const SelvacHoleTypeRecord& ItemAt(qint32 index) const; // 1-based, catalogue order
    // Codes are compared exactly.
    bool Exists(const QString& code) const { return m_byCode.contains(code); }
    const SelvacHoleTypeRecord& Item(const QString& code) const;
    bool ExistsNumber(qint32 number) const { return m_byNumber.contains(number); }
    const SelvacHoleTypeRecord& ItemByNumber(qint32 number) const;

    QStringList Shapes(bool enabledOnly, qint32 line, const std::optional<QString>& sectionKey,
                       qint32 position) const;
    QStringList Sizes(const QString& shape, bool enabledOnly, qint32 line,
                      const std::optional<QString>& sectionKey, qint32 position) const;
    // The number of matching types of that shape (of any shape for nullopt).
    qint32 MatchCount(const std::optional<QString>& shape, bool enabledOnly, qint32 line,
                      const std::optional<QString>& sectionKey, qint32 position) const;
    // The code of a shape and size; empty when there is none.
    QString Code(const QString& shape, const QString& size) const;

    QString WidestShape(const QFontMetrics& metrics, bool enabledOnly, qint32 line,
                        const std::optional<QString>& sectionKey, qint32 position) const;
    QString WidestSize(const QFontMetrics& metrics, const std::optional<QString>& shape, bool enabledOnly,
                       qint32 line, const std::optional<QString>& sectionKey, qint32 position) const;

private:
    void load(const CatalogueXmlElement& element) override;
    bool matches(const SelvacHoleTypeRecord& r, const std::optional<QString>& shape, bool enabledOnly,
                 qint32 line, const std::optional<QString>& sectionKey, qint32 position) const;

    std::vector<SelvacHoleTypeRecord> m_records;
    QHash<QString, qint32> m_byCode;
    QHash<qint32, qint32> m_byNumber;
    std::shared_ptr<SelvacBarSlot> m_bar;
};
