#pragma once
// The eaves-beam side of the hole-type catalogue: types by index (0 to Count
// - 1, published and never renumbered), grouped into "Additional Hole" (what
// the user picks), "Cleat Holes" and "Strut Holes".
#include "detailing/eavesbeam/EavesBeamHoleType.h"
#include "platform/catalogue/CatalogueFile.h"

#include <QFontMetrics>
#include <QStringList>
#include <vector>

class CatalogueXmlElement;
class HoleTypes;

class EavesBeamHoleTypeList : public CatalogueSide {
public:
    // The eaves-beam side of a hole-type catalogue (its <EavesBeamHoleTypes> element).
    static const EavesBeamHoleTypeList& of(const HoleTypes& holeTypes);

    qint32 Count() const { return qint32(m_types.size()); }
    bool Exists(qint32 index) const { return index >= 0 && index < Count(); }
    // CatalogueError for an index without a type.
    const EavesBeamHoleType& Item(qint32 index) const;

    // The type names of the group in list order (enabledOnly: withdrawn types
    // left out); the first is a new hole's type.
    QStringList TypeList(const QString& group, bool enabledOnly) const;
    // The index of the first type of that name, or of that group; -1 when none.
    qint32 FindType(const QString& typeName) const;
    qint32 FindGroup(const QString& group) const;

    // A new hole's type: the first enabled "Additional Hole" type; -1 when none.
    qint32 DefaultIndex() const { return m_defaultIndex; }

    // Width samples for the grid's columns.
    QString GroupNames(const QFontMetrics& metrics, bool enabledOnly) const;
    QString TypeNames(const QFontMetrics& metrics, bool enabledOnly) const;

    auto begin() const { return m_types.begin(); }
    auto end() const { return m_types.end(); }

private:
    void load(const CatalogueXmlElement& element) override;

    std::vector<EavesBeamHoleType> m_types;
    qint32 m_defaultIndex = -1;
};
