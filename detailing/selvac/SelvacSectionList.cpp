/*
 * Keeps the Selvac sections read from the catalogue's XML and answers lookups and filtered queries
 * on them. It registers itself as a side of the section catalogue, and the of functions fetch it
 * back from there through the same handle. load checks the XML, builds the range names, the
 * records and an index of references, and puts them in place together at the end. The list queries
 * share one filter and walk the records in catalogue order, while lookups by reference go through
 * the index. The bar slot is shared with the loaded records, so a bar set on the list is the one
 * their checks judge.
 */
#include "detailing/selvac/SelvacSectionList.h"

#include "detailing/selvac/SelvacBarSlot.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueWidest.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/Sections.h"

using CatalogueXml::quoted;

namespace {
// The local static registers the side on the first call and gives the same handle on later ones.
// Registration therefore happens once, whether the first call comes from the constant below or
// from one of the of functions.
int side() {
    static const int handle =
        Sections::addSide({QStringLiteral("SelvacSections"), true, 1, [] {
                               return std::unique_ptr<CatalogueSide>(std::make_unique<SelvacSectionList>());
                           }});
    return handle;
}
// Registered before main, so that every section catalogue reads the side.
[[maybe_unused]] const int kSide = side();
} // namespace

// The slot is created here, not in load, so every load hands its records the same slot and a bar
// set before a load is still in it afterwards.
SelvacSectionList::SelvacSectionList() : m_bar(std::make_shared<SelvacBarSlot>()) {}

// The cast is unchecked. It holds because the handle belongs to the registration above, whose
// factory makes a SelvacSectionList.
const SelvacSectionList& SelvacSectionList::of(const Sections& sections) {
    return static_cast<const SelvacSectionList&>(sections.side(side()));
}

SelvacSectionList& SelvacSectionList::of(Sections& sections) {
    return static_cast<SelvacSectionList&>(sections.side(side()));
}

// This writes to the slot the records' context also points to, so the records see the new bar
// without being loaded again.
void SelvacSectionList::SelvacBar(const SelvacBarInterface* bar) {
    m_bar->set(bar);
}

const SelvacBarInterface* SelvacSectionList::SelvacBar() const {
    return m_bar->get();
}

// The one filter behind the counts, lists and first-match queries, which keeps them in agreement.
// A section available both single and in assembly passes for either value of assembled, whereas
// compound must be equal, so no single call returns compound and single sections together. A range
// that is given is compared exactly, even when it is empty.
bool SelvacSectionList::matches(const SelvacSectionRecord& r, bool enabledOnly, bool assembled, bool compound,
                                const std::optional<QString>& range) const {
    if (enabledOnly && !r.Enabled()) return false;
    if (assembled ? !r.AvailableInAssembly() : !r.AvailableSingle()) return false;
    if (r.Compound() != compound) return false;
    return !range || r.SecRange() == *range;
}

// Each range is kept if HasSections finds one match in it. The order is that of the range list, so
// the default range comes first only when it has a matching section.
QStringList SelvacSectionList::Ranges(bool enabledOnly, bool assembled, bool compound) const {
    QStringList out;
    for (const QString& range : m_ranges)
        if (HasSections(enabledOnly, assembled, compound, range)) out.append(range);
    return out;
}

qint32 SelvacSectionList::SectionCount(bool enabledOnly, bool assembled, bool compound,
                                       const std::optional<QString>& range) const {
    qint32 n = 0;
    for (const SelvacSectionRecord& r : m_records)
        if (matches(r, enabledOnly, assembled, compound, range)) ++n;
    return n;
}

QStringList SelvacSectionList::SectionReferences(bool enabledOnly, bool assembled, bool compound,
                                                 const std::optional<QString>& range) const {
    QStringList out;
    for (const SelvacSectionRecord& r : m_records)
        if (matches(r, enabledOnly, assembled, compound, range)) out.append(r.Reference());
    return out;
}

bool SelvacSectionList::HasSections(bool enabledOnly, bool assembled, bool compound,
                                    const std::optional<QString>& range) const {
    for (const SelvacSectionRecord& r : m_records)
        if (matches(r, enabledOnly, assembled, compound, range)) return true;
    return false;
}

// Stops at the first match in catalogue order, so the result equals the first entry
// SectionReferences would give for the same arguments.
QString SelvacSectionList::FirstReference(bool enabledOnly, bool assembled, bool compound,
                                          const std::optional<QString>& range) const {
    for (const SelvacSectionRecord& r : m_records)
        if (matches(r, enabledOnly, assembled, compound, range)) return r.Reference();
    return {};
}

// The index holds older names too, so the record found may have a Reference() that differs from
// the text asked for. The pointer leads into m_records and must not be kept across a load, which
// replaces that vector.
const SelvacSectionRecord* SelvacSectionList::find(const QString& reference) const {
    auto it = m_index.constFind(reference);
    return it == m_index.constEnd() ? nullptr : &m_records[size_t(*it)];
}

bool SelvacSectionList::Exists(const QString& reference) const {
    return find(reference) != nullptr;
}

const SelvacSectionRecord& SelvacSectionList::Item(const QString& reference) const {
    if (const SelvacSectionRecord* r = find(reference)) return *r;
    throw CatalogueError(
        QStringLiteral("The section %1 is not in the section catalogue.").arg(quoted(reference)));
}

// With five records, 1 to 5 are valid and 1 reads element 0, while 0 and 6 throw. An empty
// catalogue throws for every index.
const SelvacSectionRecord& SelvacSectionList::ItemAt(qint32 index) const {
    if (index < 1 || index > Count())
        throw CatalogueError(QStringLiteral("There is no section %1 in the section catalogue.").arg(index));
    return m_records[size_t(index - 1)];
}

QString SelvacSectionList::ReferenceFromPartReference(const QString& partReference) const {
    const QString wanted = partReference.trimmed();
    // A section may have an empty part reference, so without this return a blank text would match
    // the first such section.
    if (wanted.isEmpty()) return {};
    // Part references are not checked for duplicates on loading; if two sections share one, the
    // earlier in the catalogue is returned.
    for (const SelvacSectionRecord& r : m_records)
        if (r.PartReference() == wanted) return r.Reference();
    return {};
}

QString SelvacSectionList::WidestRef(const QFontMetrics& metrics, bool enabledOnly, bool assembled,
                                     bool compound, const std::optional<QString>& range) const {
    return catalogueWidest(metrics, SectionReferences(enabledOnly, assembled, compound, range));
}

QString SelvacSectionList::WidestRange(const QFontMetrics& metrics, bool enabledOnly, bool assembled,
                                       bool compound) const {
    return catalogueWidest(metrics, Ranges(enabledOnly, assembled, compound));
}

// Everything is built in local variables and the members are assigned only after the last check,
// so a load that fails part way by an exception leaves the former contents in place.
void SelvacSectionList::load(const CatalogueXmlElement& element) {
    // One context is made for each load and shared by all its records. They own it jointly, so a
    // copied record still has its rules and bar slot after the list has loaded again.
    auto context = std::make_shared<SelvacSectionContext>();
    context->bar = m_bar;

    QStringList ranges;
    for (const CatalogueXmlElement* r : element.childrenNamed(QStringLiteral("Range"))) {
        const QString name = r->text(QStringLiteral("name")).trimmed();
        if (name.isEmpty()) r->fail("a range has no name");
        if (ranges.contains(name)) r->fail("the range " + quoted(name) + " is listed twice");
        ranges.append(name);
    }
    const QString defaultRange = element.text(QStringLiteral("defaultRange")).trimmed();
    // This also rejects a catalogue with no ranges, since no default can then be among them.
    if (!ranges.contains(defaultRange))
        element.fail("the default range " + quoted(defaultRange) + " is not one of its ranges");
    // Moves the default to the front and keeps the order of the rest: ranges A, B, C with default
    // B become B, A, C.
    ranges.removeAll(defaultRange);
    ranges.prepend(defaultRange);

    for (const CatalogueXmlElement* rule : element.childrenNamed(QStringLiteral("HoleTypeCount"))) {
        SelvacHoleTypeCountRule r;
        r.standardCodes = rule->list(QStringLiteral("standardCodes"));
        r.maxOtherCodes = rule->integer(QStringLiteral("maxOtherCodes"));
        // Rules are keyed by section line. A second rule for the same line replaces the first, and
        // a line with no rule has no limit on its hole types.
        context->holeTypeCountRules.insert(rule->integer(QStringLiteral("line")), r);
    }

    std::vector<SelvacSectionRecord> records;
    QHash<QString, qint32> index;
    const QList<qint32> allCounts{0, 1, 2};
    for (const CatalogueXmlElement* s : element.childrenNamed(QStringLiteral("Section"))) {
        SelvacSectionRecord r;
        r.m_context = context;
        r.m_reference = s->text(QStringLiteral("reference"));
        if (r.m_reference.trimmed().isEmpty()) s->fail("a section has an empty reference");
        r.m_partReference = s->text(QStringLiteral("partReference"), QString());
        r.m_enabled = s->boolean(QStringLiteral("enabled"), true);
        r.m_sectionLine = s->integer(QStringLiteral("line"));
        // A section that names no range joins the default one, which is why the ranges are read
        // before the sections.
        r.m_secRange = s->text(QStringLiteral("range"), defaultRange);
        if (!ranges.contains(r.m_secRange)) s->fail("the range " + quoted(r.m_secRange) + " is not listed");
        r.m_compound = s->boolean(QStringLiteral("compound"), false);
        r.m_compoundPartnerRef = s->text(QStringLiteral("compoundPartner"), QString());
        r.m_availableSingle = s->boolean(QStringLiteral("single"), true);
        r.m_availableInAssembly = s->boolean(QStringLiteral("assembly"), true);
        r.m_legacyReferences = s->list(QStringLiteral("legacyReferences"));
        r.m_sleeveRef = s->text(QStringLiteral("sleeveRef"), QString());
        r.m_weightPerMetre = s->number(QStringLiteral("weightPerMetre"));
        r.m_webDepth = s->integer(QStringLiteral("webDepth"));
        r.m_topFlangeDepth = s->integer(QStringLiteral("topFlangeDepth"));
        r.m_bottomFlangeDepth = s->integer(QStringLiteral("bottomFlangeDepth"));
        r.m_lipDepth = s->integer(QStringLiteral("lipDepth"));
        r.m_thickness = s->number(QStringLiteral("thickness"));
        r.m_holeTypeKey = s->text(QStringLiteral("holeKey"), QString());
        if (r.m_weightPerMetre < 0 || r.m_webDepth < 0 || r.m_topFlangeDepth < 0 ||
            r.m_bottomFlangeDepth < 0 || r.m_thickness < 0)
            s->fail(s->describe() + " has a negative dimension");

        // Without this element the options keep their initial false, so none of them is allowed.
        if (const CatalogueXmlElement* o = s->firstChild(QStringLiteral("Options"))) {
            r.m_cleatHolesAllowed = o->boolean(QStringLiteral("cleatHoles"));
            r.m_stayHolesAllowed = o->boolean(QStringLiteral("stayHoles"));
            r.m_fireSlotsAllowed = o->boolean(QStringLiteral("fireSlots"));
            r.m_sleeveHolesAllowed = o->boolean(QStringLiteral("sleeveHoles"));
            r.m_tubeRestraintsAllowed = o->boolean(QStringLiteral("tubeRestraints"));
            r.m_roofStrutsAllowed = o->boolean(QStringLiteral("roofStruts"));
        }
        if (const CatalogueXmlElement* l = s->firstChild(QStringLiteral("Lengths"))) {
            r.m_maxLength = l->integer(QStringLiteral("max"));
            r.m_minLeftOverhang = l->integer(QStringLiteral("minLeftOverhang"));
            r.m_minDatum1t2 = l->integer(QStringLiteral("minDatum1t2"));
            r.m_minDatum2t3 = l->integer(QStringLiteral("minDatum2t3"));
            r.m_minDatum3t4 = l->integer(QStringLiteral("minDatum3t4"));
            r.m_minRightOverhang = l->integer(QStringLiteral("minRightOverhang"));
        }
        // A section without a Crimpends element allows only bars with no formed end:
        // CrimpendEndCountAllowed is true for 0 and false for 1 and 2. Notches below follow the
        // same rule.
        r.m_crimpendEndCounts = {0};
        if (const CatalogueXmlElement* c = s->firstChild(QStringLiteral("Crimpends"))) {
            r.m_crimpendEndCounts = c->integers(QStringLiteral("endCounts"), allCounts);
            r.m_defaultLeftCrimpendDepth = c->integer(QStringLiteral("defaultLeftDepth"));
            r.m_defaultRightCrimpendDepth = c->integer(QStringLiteral("defaultRightDepth"));
            r.m_crimpendDepthMin = c->integer(QStringLiteral("minDepth"));
            r.m_crimpendDepthMax = c->integer(QStringLiteral("maxDepth"));
        }
        r.m_notchEndCounts = {0};
        if (const CatalogueXmlElement* n = s->firstChild(QStringLiteral("Notches"))) {
            r.m_notchEndCounts = n->integers(QStringLiteral("endCounts"), allCounts);
            for (const CatalogueXmlElement* c : n->childrenNamed(QStringLiteral("Corner"))) {
                const qint32 corner = c->integer(QStringLiteral("n"));
                // The number indexes a four-element array just below, so it has to be checked
                // first. Corner 3, the bottom left, is stored in element 2; corners not listed
                // keep zero limits.
                if (corner < 1 || corner > 4) c->fail("a notch corner must be numbered 1 to 4");
                SelvacNotchCorner& k = r.m_corners[size_t(corner - 1)];
                k.NotchLengthMin = c->integer(QStringLiteral("lengthMin"));
                k.NotchLengthMax = c->integer(QStringLiteral("lengthMax"));
                k.CrimpendNotchLengthMin = c->integer(QStringLiteral("crimpendLengthMin"));
                k.CrimpendNotchLengthMax = c->integer(QStringLiteral("crimpendLengthMax"));
                k.CrimpendNotchLengthDefault = c->integer(QStringLiteral("crimpendLengthDefault"));
                k.NotchDepthMin = c->integer(QStringLiteral("depthMin"));
                k.NotchDepthMax = c->integer(QStringLiteral("depthMax"));
                k.NotchDepthDefault = c->integer(QStringLiteral("depthDefault"));
                // A minimum equal to its maximum is accepted and leaves a single permitted value.
                if (k.NotchLengthMin > k.NotchLengthMax ||
                    k.CrimpendNotchLengthMin > k.CrimpendNotchLengthMax || k.NotchDepthMin > k.NotchDepthMax)
                    c->fail("a notch limit of " + s->describe() + " has its minimum above its maximum");
            }
        }

        // Taken before push_back, the size is the position the record is about to get: the third
        // section gets 2, and its reference and older names all map to 2.
        const qint32 place = qint32(records.size());
        // References and older names share one set of keys, so an older name may not repeat
        // another section's reference, nor its own section's.
        for (const QString& name : QStringList{r.m_reference} + r.m_legacyReferences) {
            if (index.contains(name)) s->fail("the section reference " + quoted(name) + " is used twice");
            index.insert(name, place);
        }
        records.push_back(std::move(r));
    }

    // Partners need a second pass because a section may name one that comes later in the
    // catalogue. The index is used for the test, so a partner may also be given by an older name.
    for (const SelvacSectionRecord& r : records) {
        if (!r.m_compoundPartnerRef.trimmed().isEmpty() && !index.contains(r.m_compoundPartnerRef))
            element.fail("the compound partner " + quoted(r.m_compoundPartnerRef) + " of section " +
                         quoted(r.m_reference) + " is not in the catalogue");
    }

    // From here the new contents replace the old, and record pointers and references obtained
    // earlier are no longer valid.
    m_defaultRange = defaultRange;
    m_ranges = ranges;
    m_records = std::move(records);
    m_index = std::move(index);
}
