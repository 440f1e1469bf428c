/*
 * Reads the Torvane sections and their ranges from the catalogue XML and answers lookups over
 * them. Loading checks the ranges first, then the sections that name them, and keeps the records
 * in one vector in catalogue order. Two hashes, by reference and by part reference, hold positions
 * in that vector, so the three must be replaced together. The range and width members walk the
 * lists instead, and of() finds this side of a catalogue by the handle it was registered under.
 */
#include "detailing/torvane/TorvaneSectionList.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueWidest.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/Sections.h"

namespace {
// The first call registers the side and later ones return the stored handle, so of() and kSide may
// come in either order without registering it twice.
int side() {
    static const int handle =
        Sections::addSide({QStringLiteral("TorvaneSections"), false, 2, [] {
                               return std::unique_ptr<CatalogueSide>(std::make_unique<TorvaneSectionList>());
                           }});
    return handle;
}
// Registered before main, so that every section catalogue reads the side.
[[maybe_unused]] const int kSide = side();
} // namespace

// The cast is unchecked and relies on the factory above making a TorvaneSectionList for this
// handle.
const TorvaneSectionList& TorvaneSectionList::of(const Sections& sections) {
    return static_cast<const TorvaneSectionList&>(sections.side(side()));
}

using CatalogueXml::quoted;

// Follows the order of m_ranges, where load puts the default first. A range whose sections are all
// disabled is dropped when enabledOnly is set, and that can be the default range too.
QStringList TorvaneSectionList::Ranges(bool enabledOnly) const {
    QStringList out;
    for (const QString& range : m_ranges)
        if (RangeExists(enabledOnly, range)) out.append(range);
    return out;
}

// One matching section is enough. An unknown range simply has none and gives false, not an error.
bool TorvaneSectionList::RangeExists(bool enabledOnly, const QString& range) const {
    for (const TorvaneSectionRecord& r : m_records)
        if (r.Family() == range && (!enabledOnly || r.Enabled())) return true;
    return false;
}

QStringList TorvaneSectionList::RefsInRange(bool enabledOnly, const QString& range) const {
    QStringList out;
    for (const TorvaneSectionRecord& r : m_records)
        if (r.Family() == range && (!enabledOnly || r.Enabled())) out.append(r.Reference());
    return out;
}

QString TorvaneSectionList::WidestRef(const QFontMetrics& metrics, bool enabledOnly) const {
    QStringList refs;
    for (const TorvaneSectionRecord& r : m_records)
        if (!enabledOnly || r.Enabled()) refs.append(r.Reference());
    return catalogueWidest(metrics, refs);
}

QString TorvaneSectionList::WidestRange(const QFontMetrics& metrics, bool enabledOnly) const {
    return catalogueWidest(metrics, Ranges(enabledOnly));
}

const TorvaneSectionRecord& TorvaneSectionList::Record(const QString& reference) const {
    auto it = m_index.constFind(reference);
    if (it == m_index.constEnd())
        throw CatalogueError(
            QStringLiteral("The Torvane section %1 is not in the section catalogue.").arg(quoted(reference)));
    // Refers into m_records, so it must not be kept across a load.
    return m_records[size_t(*it)];
}

QString TorvaneSectionList::RefFromPartRef(const QString& partReference) const {
    // Trimming the argument alone is enough, because load refuses part references with blanks
    // round them: a padded field "AB12      " finds "AB12".
    auto it = m_byPartReference.constFind(partReference.trimmed());
    return it == m_byPartReference.constEnd() ? QString() : m_records[size_t(*it)].Reference();
}

// Works on local containers throughout, so a fault in any range or section leaves the former
// contents untouched.
void TorvaneSectionList::load(const CatalogueXmlElement& element) {
    QString defaultRange = element.text(QStringLiteral("defaultRange"));
    QStringList ranges;
    for (const CatalogueXmlElement* r : element.childrenNamed(QStringLiteral("Range"))) {
        const QString name = r->text(QStringLiteral("name"));
        if (name.trimmed().isEmpty()) r->fail("a Torvane range has no name");
        if (ranges.contains(name)) r->fail("the Torvane range " + quoted(name) + " is listed twice");
        ranges.append(name);
    }
    // Checked once all ranges are read, since the default may be any of them.
    if (!ranges.contains(defaultRange))
        element.fail("the default Torvane range " + quoted(defaultRange) + " is not a listed range");
    // Moves the default to the front and keeps the others in order: A, B, C with default C becomes
    // C, A, B. One removal is enough, as repeated names were refused above.
    ranges.removeOne(defaultRange);
    ranges.prepend(defaultRange);

    std::vector<TorvaneSectionRecord> records;
    QHash<QString, qint32> index, byPart;
    for (const CatalogueXmlElement* s : element.childrenNamed(QStringLiteral("Section"))) {
        TorvaneSectionRecord r;
        r.m_reference = s->text(QStringLiteral("reference"));
        if (r.m_reference.trimmed().isEmpty()) s->fail("a Torvane section has no reference");
        r.m_partReference = s->text(QStringLiteral("partReference"));
        // The transfer files hold ten characters; a longer one could never be found again.
        if (r.m_partReference.trimmed().isEmpty() || r.m_partReference.size() > 10 ||
            r.m_partReference != r.m_partReference.trimmed())
            s->fail(s->describe() + " needs a part reference of 1 to 10 characters without blanks round it");
        // A section without a range goes into the default one, which is why the ranges have to be
        // complete before this loop starts.
        r.m_family = s->text(QStringLiteral("range"), defaultRange);
        if (!ranges.contains(r.m_family)) s->fail(s->describe() + " names an unlisted range");
        r.m_depth = s->integer(QStringLiteral("depth"));
        r.m_kgPerMetre = s->number(QStringLiteral("weightPerMetre"));
        // A missing weight cannot be told from 0 here, and 0 is accepted; a depth of 0 is not, as
        // the drawing takes the web from it.
        if (r.m_depth <= 0 || r.m_kgPerMetre < 0)
            s->fail(s->describe() + " needs a depth above 0 and a weight that is not negative");
        r.m_enabled = s->boolean(QStringLiteral("enabled"), true);
        r.m_sleeveRef = s->text(QStringLiteral("sleeveRef"), QString());
        // Both keys must be unique: a second insert under the same key would replace the first
        // position in the hash, and the earlier section could no longer be looked up by it.
        if (index.contains(r.m_reference))
            s->fail("the Torvane section " + quoted(r.m_reference) + " is listed twice");
        if (byPart.contains(r.m_partReference))
            s->fail("the part reference " + quoted(r.m_partReference) + " is used twice");
        // Taken before push_back, the size is the position this record will have: 0 for the first
        // section, 1 for the second.
        index.insert(r.m_reference, qint32(records.size()));
        byPart.insert(r.m_partReference, qint32(records.size()));
        records.push_back(std::move(r));
    }
    // No check follows from here on, so the members change together. The default range is moved
    // only now because the loop above still needed it.
    m_defaultRange = std::move(defaultRange);
    m_ranges = std::move(ranges);
    m_records = std::move(records);
    m_index = std::move(index);
    m_byPartReference = std::move(byPart);
}
