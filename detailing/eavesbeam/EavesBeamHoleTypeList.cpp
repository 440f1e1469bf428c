/*
 * Reads the eaves-beam hole types from the shared hole-type catalogue and answers lookups by
 * index, name and group. The side is registered with HoleTypes during static initialisation,
 * load() fills the list from the XML, and of() finds that list again through the same handle. A
 * type's index equals its place in the list, so Item() can address the vector directly and accepts
 * what the Find methods return, except -1.
 */
#include "detailing/eavesbeam/EavesBeamHoleTypeList.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueWidest.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"

namespace {
// The local static registers the side once, on whichever call comes first, and later calls return
// the same handle.
int side() {
    static const int handle = HoleTypes::addSide(
        {QStringLiteral("EavesBeamHoleTypes"), false, 3,
         [] { return std::unique_ptr<CatalogueSide>(std::make_unique<EavesBeamHoleTypeList>()); }});
    return handle;
}
// Registered before main, so that every hole-type catalogue reads the side.
[[maybe_unused]] const int kSide = side();
} // namespace

const EavesBeamHoleTypeList& EavesBeamHoleTypeList::of(const HoleTypes& holeTypes) {
    // The cast holds because the factory registered under this handle creates an
    // EavesBeamHoleTypeList.
    return static_cast<const EavesBeamHoleTypeList&>(holeTypes.side(side()));
}

const EavesBeamHoleType& EavesBeamHoleTypeList::Item(qint32 index) const {
    if (!Exists(index))
        throw CatalogueError(
            QStringLiteral("There is no eaves-beam hole type %1 in the hole-type catalogue.").arg(index));
    return m_types[size_t(index)];
}

QStringList EavesBeamHoleTypeList::TypeList(const QString& group, bool enabledOnly) const {
    QStringList out;
    for (const EavesBeamHoleType& t : m_types)
        if (t.GroupName() == group && (!enabledOnly || t.Enabled())) out.append(t.TypeName());
    return out;
}

qint32 EavesBeamHoleTypeList::FindType(const QString& typeName) const {
    for (const EavesBeamHoleType& t : m_types)
        if (t.TypeName() == typeName) return t.Index();
    return -1;
}

qint32 EavesBeamHoleTypeList::FindGroup(const QString& group) const {
    for (const EavesBeamHoleType& t : m_types)
        if (t.GroupName() == group) return t.Index();
    return -1;
}

QString EavesBeamHoleTypeList::GroupNames(const QFontMetrics& metrics, bool enabledOnly) const {
    QStringList names;
    for (const EavesBeamHoleType& t : m_types)
        if (!enabledOnly || t.Enabled()) names.append(t.GroupName());
    return catalogueWidest(metrics, names);
}

QString EavesBeamHoleTypeList::TypeNames(const QFontMetrics& metrics, bool enabledOnly) const {
    QStringList names;
    for (const EavesBeamHoleType& t : m_types)
        if (!enabledOnly || t.Enabled()) names.append(t.TypeName());
    return catalogueWidest(metrics, names);
}

void EavesBeamHoleTypeList::load(const CatalogueXmlElement& element) {
    std::vector<EavesBeamHoleType> types;
    for (const CatalogueXmlElement* h : element.childrenNamed(QStringLiteral("HoleType"))) {
        EavesBeamHoleType t;
        // Holes store the index, so the list is numbered 0, 1, 2 ... without gaps.
        const qint32 index = h->integer(QStringLiteral("index"), -1);
        // With two types read the next must carry index 2; a missing index comes back as -1 and so
        // never matches.
        if (index != qint32(types.size()))
            h->fail(QStringLiteral("eaves-beam hole types must be numbered 0, 1, 2 ... in order; "
                                   "expected index %1")
                        .arg(types.size()));
        t.m_index = qint16(index);
        t.m_groupName = h->text(QStringLiteral("group"));
        t.m_typeName = h->text(QStringLiteral("type"));
        if (t.m_groupName.trimmed().isEmpty() || t.m_typeName.trimmed().isEmpty())
            h->fail(QStringLiteral("eaves-beam hole type %1 needs a group and a type name").arg(index));
        t.m_enabled = h->boolean(QStringLiteral("enabled"), true);
        t.m_minLeftEnd = float(h->number(QStringLiteral("minLeftEnd")));
        t.m_minRightEnd = float(h->number(QStringLiteral("minRightEnd")));
        t.m_holes = PunchedHoleList::read(*h);
        types.push_back(std::move(t));
    }
    // The list is replaced only after the loop has read every type, so an exception on the way
    // leaves the earlier list in place. It must be replaced before the default is worked out,
    // because TypeList() and FindType() search m_types.
    m_types = std::move(types);
    const QStringList names = TypeList(QStringLiteral("Additional Hole"), true);
    m_defaultIndex = names.isEmpty() ? -1 : FindType(names.first());
}
