/*
 * Holds the Selvac hole types read from their catalogue element and answers lookups and filtered
 * queries on them. load() fills one vector in reading order and two hashes that map a code or a
 * published number to a zero-based place in it, so the three must change together. Lookups of a
 * single type throw CatalogueError when nothing fits, while the filtered queries put each record
 * through matches(). The list registers itself as a side of HoleTypes, and of() finds it again by
 * the handle from that registration.
 */
#include "detailing/selvac/SelvacHoleTypeList.h"

#include "detailing/selvac/SelvacBarSlot.h"
#include "detailing/selvac/SelvacSectionRecord.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueWidest.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"

namespace {
// The local static runs addSide once, on the first call, whether that comes from kSide below or
// from an of() in another static initialiser, so the handle is set before it is used.
int side() {
    static const int handle =
        HoleTypes::addSide({QStringLiteral("SelvacHoleTypes"), true, 1, [] {
                                return std::unique_ptr<CatalogueSide>(std::make_unique<SelvacHoleTypeList>());
                            }});
    return handle;
}
// Registered before main, so that every hole-type catalogue reads the side.
[[maybe_unused]] const int kSide = side();
} // namespace

const SelvacHoleTypeList& SelvacHoleTypeList::of(const HoleTypes& holeTypes) {
    // The cast is unchecked and rests on the factory in side() making a SelvacHoleTypeList; the
    // same holds for the other overload.
    return static_cast<const SelvacHoleTypeList&>(holeTypes.side(side()));
}

SelvacHoleTypeList& SelvacHoleTypeList::of(HoleTypes& holeTypes) {
    return static_cast<SelvacHoleTypeList&>(holeTypes.side(side()));
}

SelvacHoleTypeList::SelvacHoleTypeList() : m_bar(std::make_shared<SelvacBarSlot>()) {}

void SelvacHoleTypeList::SelvacBar(const SelvacBarInterface* bar) {
    m_bar->set(bar);
}

const SelvacBarInterface* SelvacHoleTypeList::SelvacBar() const {
    return m_bar->get();
}

using CatalogueXml::quoted;

const SelvacHoleTypeRecord& SelvacHoleTypeList::ItemAt(qint32 index) const {
    // With three types, indexes 1 to 3 are accepted and 3 reads m_records[2]; an empty catalogue
    // refuses every index.
    if (index < 1 || index > Count())
        throw CatalogueError(
            QStringLiteral("There is no hole type %1 in the hole-type catalogue.").arg(index));
    return m_records[size_t(index - 1)];
}

// The reference points into m_records, so it must not be kept across a load(), which replaces that
// vector.
const SelvacHoleTypeRecord& SelvacHoleTypeList::Item(const QString& code) const {
    auto it = m_byCode.constFind(code);
    if (it == m_byCode.constEnd())
        throw CatalogueError(
            QStringLiteral("The hole type %1 is not in the hole-type catalogue.").arg(quoted(code)));
    return m_records[size_t(*it)];
}

const SelvacHoleTypeRecord& SelvacHoleTypeList::ItemByNumber(qint32 number) const {
    auto it = m_byNumber.constFind(number);
    if (it == m_byNumber.constEnd())
        throw CatalogueError(
            QStringLiteral("There is no hole type numbered %1 in the hole-type catalogue.").arg(number));
    return m_records[size_t(*it)];
}

bool SelvacHoleTypeList::matches(const SelvacHoleTypeRecord& r, const std::optional<QString>& shape,
                                 bool enabledOnly, qint32 line, const std::optional<QString>& sectionKey,
                                 qint32 position) const {
    if (enabledOnly && !r.Enabled()) return false;
    if (shape && r.Shape() != *shape) return false;
    if (!r.AvailableOnLine(line)) return false;
    if (sectionKey && !r.AvailableToSection(*sectionKey)) return false;
    // The -1 test must stand here because AvailableInPosition looks the code up literally, while
    // AvailableOnLine deals with -1 itself.
    return position == -1 || r.AvailableInPosition(position);
}

QStringList SelvacHoleTypeList::Shapes(bool enabledOnly, qint32 line,
                                       const std::optional<QString>& sectionKey, qint32 position) const {
    QStringList out;
    // Types shaped Round, Slot, Round give Round, Slot: the first occurrence fixes the place and
    // later ones are dropped.
    for (const SelvacHoleTypeRecord& r : m_records)
        if (matches(r, std::nullopt, enabledOnly, line, sectionKey, position) && !out.contains(r.Shape()))
            out.append(r.Shape());
    return out;
}

QStringList SelvacHoleTypeList::Sizes(const QString& shape, bool enabledOnly, qint32 line,
                                      const std::optional<QString>& sectionKey, qint32 position) const {
    QStringList out;
    for (const SelvacHoleTypeRecord& r : m_records)
        if (matches(r, shape, enabledOnly, line, sectionKey, position) && !out.contains(r.Size()))
            out.append(r.Size());
    return out;
}

qint32 SelvacHoleTypeList::MatchCount(const std::optional<QString>& shape, bool enabledOnly, qint32 line,
                                      const std::optional<QString>& sectionKey, qint32 position) const {
    qint32 n = 0;
    for (const SelvacHoleTypeRecord& r : m_records)
        if (matches(r, shape, enabledOnly, line, sectionKey, position)) ++n;
    return n;
}

QString SelvacHoleTypeList::Code(const QString& shape, const QString& size) const {
    // Neither the enabled state nor availability is looked at. load() lets two types share a shape
    // and size, and then the first in catalogue order gives the code.
    for (const SelvacHoleTypeRecord& r : m_records)
        if (r.Shape() == shape && r.Size() == size) return r.Code();
    return {};
}

QString SelvacHoleTypeList::WidestShape(const QFontMetrics& metrics, bool enabledOnly, qint32 line,
                                        const std::optional<QString>& sectionKey, qint32 position) const {
    return catalogueWidest(metrics, Shapes(enabledOnly, line, sectionKey, position));
}

QString SelvacHoleTypeList::WidestSize(const QFontMetrics& metrics, const std::optional<QString>& shape,
                                       bool enabledOnly, qint32 line,
                                       const std::optional<QString>& sectionKey, qint32 position) const {
    QStringList sizes;
    for (const SelvacHoleTypeRecord& r : m_records)
        if (matches(r, shape, enabledOnly, line, sectionKey, position)) sizes.append(r.Size());
    return catalogueWidest(metrics, sizes);
}

// Everything is built in locals and moved into the members at the end, so an exception on a bad
// element leaves the former contents whole.
void SelvacHoleTypeList::load(const CatalogueXmlElement& element) {
    std::vector<SelvacHoleTypeRecord> records;
    QHash<QString, qint32> byCode;
    QHash<qint32, qint32> byNumber;
    // The order fixes the index in Clearance::values, which the four public clearance methods of
    // the record read as 0, 1, 2 and 3.
    static const char* const kValueNames[4] = {"start", "end", "edgeStart", "edgeEnd"};

    for (const CatalogueXmlElement* h : element.childrenNamed(QStringLiteral("HoleType"))) {
        SelvacHoleTypeRecord r;
        r.m_code = h->text(QStringLiteral("code"));
        if (r.m_code.isEmpty()) h->fail("a hole type has an empty code");
        r.m_number = h->integer(QStringLiteral("number"), -1);
        if (r.m_number <= 0) h->fail(h->describe() + " has no published number above 0");
        r.m_shape = h->text(QStringLiteral("shape"));
        r.m_size = h->text(QStringLiteral("size"));
        r.m_enabled = h->boolean(QStringLiteral("enabled"), true);
        r.m_lineNames = h->list(QStringLiteral("lines"));
        for (const QString& name : r.m_lineNames)
            if (!SelvacSectionRecord::LineNames().contains(name))
                h->fail(quoted(name) + " is not a section line");
        r.m_sectionLines = r.m_lineNames.join(QStringLiteral(", "));
        r.m_isConnection = h->boolean(QStringLiteral("connection"), false);
        r.m_sectionKeys = h->list(QStringLiteral("sectionKeys"));
        // An empty position list admits no position, unlike empty lines or section keys, which
        // admit all; the default therefore spells out every code from 0 to 10.
        r.m_positions = h->integers(QStringLiteral("positions"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        for (const CatalogueXmlElement* c : h->childrenNamed(QStringLiteral("Clearance"))) {
            SelvacHoleTypeRecord::Clearance k;
            k.lines = c->integers(QStringLiteral("lines"));
            k.positions = c->integers(QStringLiteral("positions"));
            for (int i = 0; i < 4; ++i) {
                const QString name = QString::fromLatin1(kValueNames[i]);
                // A value that is not given stays unset, which differs from 0: clearance() passes
                // over an unset value and falls back to a less specific entry, whereas a 0 takes
                // part and can win.
                if (c->has(name)) {
                    const double v = c->number(name);
                    if (v < 0) c->fail("a clearance of " + h->describe() + " is negative");
                    k.values[i] = v;
                }
            }
            r.m_clearances.push_back(std::move(k));
        }
        // Both duplicates must be caught before the inserts, because QHash::insert replaces the
        // value of an existing key and the earlier type could no longer be found by it.
        if (byCode.contains(r.m_code)) h->fail("the hole code " + quoted(r.m_code) + " is used twice");
        if (byNumber.contains(r.m_number))
            h->fail(QStringLiteral("the hole-type number %1 is used twice").arg(r.m_number));
        // The size before push_back is the place the record is about to take, 0 for the first, so
        // both inserts must come before it.
        byCode.insert(r.m_code, qint32(records.size()));
        byNumber.insert(r.m_number, qint32(records.size()));
        records.push_back(std::move(r));
    }
    m_records = std::move(records);
    m_byCode = std::move(byCode);
    m_byNumber = std::move(byNumber);
}
