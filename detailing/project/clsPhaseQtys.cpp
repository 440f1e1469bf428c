/*
 * Keeps a mark's rows of quantity per phase in step with the project's phases, and saves, loads
 * and totals them. The row list is made on first write, and until then reads see one shared empty
 * list. Loading prefers the lines in the order the writer puts them and falls back to looking up
 * keys, merging rows that repeat a reference. Phase changes rename, merge or remove rows, and
 * PhaseChangesFit plays the same changes on a plain copy first to tell whether the sums fit.
 * Searches by reference take the first match, so list order matters.
 */
#include "detailing/project/clsPhaseQtys.h"

#include "detailing/project/FileDate.h"
#include "detailing/project/FileNumbers.h"
#include "detailing/project/ItemLines.h"
#include "detailing/project/PhaseChange.h"
#include "framework/clsCommon.h"
#include "framework/KeyedListFile.h"
#include "framework/SaveFileKeys.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <algorithm>
#include <array>
#include <vector>

// These four are defined here, where the list type is complete: the header only declares it, and
// the owning pointer needs the full type to destroy it.
clsPhaseQtys::clsPhaseQtys() = default;
clsPhaseQtys::clsPhaseQtys(clsPhaseQtys&&) noexcept = default;
clsPhaseQtys& clsPhaseQtys::operator=(clsPhaseQtys&&) noexcept = default;
clsPhaseQtys::~clsPhaseQtys() = default;

clsPhaseQtys::Rows& clsPhaseQtys::rows() {
    if (!m_rows) m_rows = std::make_unique<Rows>();
    return *m_rows;
}
// Reading does not create a list, so a mark without rows stays without one.
const clsPhaseQtys::Rows& clsPhaseQtys::rows() const {
    static const Rows none;
    return m_rows ? *m_rows : none;
}

KeyedCollection<clsPhaseQty>& clsPhaseQtys::PhaseQtys() {
    return rows().collection();
}
const KeyedCollection<clsPhaseQty>& clsPhaseQtys::PhaseQtys() const {
    return rows().collection();
}
bool clsPhaseQtys::ItemAlreadyExists(int position) const {
    return rows().ItemAlreadyExists(position);
}
bool clsPhaseQtys::ItemAlreadyExists(const QString& key) const {
    return rows().ItemAlreadyExists(key);
}
qint32 clsPhaseQtys::Count() const {
    return m_rows ? m_rows->Count() : 0;
}
QString clsPhaseQtys::NextID(const QString& prefix) {
    return rows().NextID(prefix);
}
void clsPhaseQtys::setNextID(const QString& prefix, const QString& id) {
    rows().setNextID(prefix, id);
}
void clsPhaseQtys::Remove(int position) {
    rows().Remove(position);
}
void clsPhaseQtys::Remove(const QString& key) {
    rows().Remove(key);
}
void clsPhaseQtys::Clear() {
    if (m_rows) m_rows->Clear();
}
clsPhaseQty& clsPhaseQtys::Item(int position) const {
    return rows().Item(position);
}
clsPhaseQty& clsPhaseQtys::Item(const QString& key) const {
    return rows().Item(key);
}

// Generates the list's code for this row type in this one place.
template class KeyedList<clsPhaseQty>;

void clsPhaseQtys::setPhaseQtys(KeyedCollection<clsPhaseQty> rows) {
    this->rows().collection() = std::move(rows);
}

qint32 clsPhaseQtys::IndexByKey(const QString& id) const {
    return rows().collection().IndexByKey(id);
}

void clsPhaseQtys::SaveFile(clsSaveFile& store, const QString& section, const QString& listPrefix) const {
    clsSaveFile::KeyWriter w(store, section);
    w.setPrefix(listPrefix);
    w.set("Count", qint64(Count()));
    qint64 m = 0;
    // Rows are numbered from 1 by position, not by ID: with prefix P the first row's quantity goes
    // under P1_Qty. List order thus survives saving, while IDs are not written.
    for (const clsPhaseQty& row : rows()) {
        w.setItem(listPrefix, ++m);
        row.SaveFile(w);
    }
}

void clsPhaseQtys::OpenFile(const clsSaveFile& store, const QString& section, const QString& listPrefix) {
    ItemLines lines(store.RunFrom(section, {listPrefix, "Count"}));
    OpenFile(lines, clsSaveFile::KeyBytes(listPrefix), store, section, ItemLines::PrefixText(listPrefix, ""));
}

namespace {
// A row's keys in the order the writer puts them.
constexpr std::array<QByteArrayView, 6> kRowNames{"PhaseRef", "Qty",     "RevCode",
                                                  "Revised",  "ExtCode", "Extracted"};
} // namespace

void clsPhaseQtys::OpenFile(ItemLines& lines, QByteArrayView listPrefixBytes, const clsSaveFile& store,
                            const QString& section, const ItemLines::PrefixText& listPrefix) {
    std::optional<QByteArrayView> countValue = lines.next(listPrefixBytes, "Count");
    // The count is looked up by key when it is not the next line. A missing count means no rows,
    // and a text that is not a plain number goes through MakeNumeric.
    if (!countValue) countValue = store.DataBytes(section, {listPrefix.text(), "Count"});
    const std::optional<qint32> plainCount = plainFileNumber(countValue);
    const qint32 stated = plainCount ? *plainCount
                          : !countValue
                              ? 0
                              : Common().MakeNumeric(store.ValueText(*countValue), qint32(0)).toInt32();
    // The count stated is bound by the rows present only once a row's
    // reference is missing: the rows found up to there are present.
    qint32 count = stated;
    bool bound = false;
    // Positions of the rows filled from the file: a second row of one
    // reference is merged into the first, not read over it.
    std::vector<bool> filled;
    // Chooses where a file row is read to. A row held before loading is overwritten the first time
    // its reference turns up, and an unknown reference gets a new row. If the file names A twice,
    // the second A finds its position already filled and goes to scratch, for the caller to merge.
    const auto rowFor = [&](const QString& phaseRef, clsPhaseQty& scratch) -> clsPhaseQty& {
        const qint32 at = IndexByRef(phaseRef);
        if (at != 0 && at <= qint32(filled.size()) && filled[size_t(at - 1)]) return scratch;
        clsPhaseQty& row = at != 0 ? Item(at) : Add();
        const qint32 position = at != 0 ? at : Count();
        // The list may already hold rows when loading starts, so the flags grow to the position
        // reached; those skipped stay false.
        if (qint32(filled.size()) < position) filled.resize(size_t(position), false);
        filled[size_t(position - 1)] = true;
        return row;
    };
    ItemLines::Prefix key(listPrefixBytes);
    const qsizetype prefixSize = key.size();
    std::array<QByteArrayView, 6> v;
    for (qint32 m = 1; m <= count; ++m) {
        // Cuts the buffer back to the list prefix, so each pass adds its own row number to it.
        key.resize(prefixSize);
        key.add(m).add('_');
        // A row as the writer laid it out is taken from its lines.
        if (lines.take(ItemLines::Words(key.view()), kRowNames, v) == qsizetype(kRowNames.size())) {
            const QString phaseRef = store.ValueText(v[0]);
            clsPhaseQty scratch;
            clsPhaseQty& row = rowFor(phaseRef, scratch);
            row.OpenFile(store, phaseRef, {v[1], v[2], v[3], v[4], v[5]});
            // The search cannot come back empty here: rowFor returns scratch only after finding a
            // row of this reference.
            if (&row == &scratch) mergeRow(*PhaseByRef(phaseRef), scratch);
            continue;
        }
        const QString prefix = listPrefix.text() + QString::number(m) + QLatin1Char('_');
        clsSaveFile::ItemKeys keys(store, section, prefix);
        const std::optional<QByteArrayView> ref = keys.value("PhaseRef");
        // Done at most once, at the first row without a reference. With a stated count of 5 and
        // rows 1 and 2 in the file, row 3 has no reference; if CountPresent then gives 2, the loop
        // ends. A row that is present but lacks its reference is still read, under an empty one.
        if (!ref && !bound) {
            count = store.CountPresent(section, listPrefix.text(), stated);
            bound = true;
            if (m > count) break;
        }
        const QString phaseRef = ref ? store.ValueText(*ref) : QString();
        clsPhaseQty scratch;
        clsPhaseQty& row = rowFor(phaseRef, scratch);
        row.OpenFile(keys, phaseRef);
        if (&row == &scratch) mergeRow(*PhaseByRef(phaseRef), scratch);
    }
}

namespace {
// The reference is left out of the test: a row is blank when it has no quantity, codes or stamps,
// as a row just added for a phase.
bool blank(const clsPhaseQty& row) {
    static const QDateTime zero = vb::zeroDate();
    return row.Qty() == 0 && row.RevCode().isEmpty() && row.ExtCode().isEmpty() && row.revised() == zero &&
           row.extracted() == zero;
}
// Whether the next export of the row's phase stamps it (see QtyByPhase).
bool awaitsExport(const clsPhaseQty& row) {
    // Equal times count as awaiting, so a row with both stamps at zero does too. Keep this the
    // same test as in QtyByPhase, or merged rows could miss an export.
    return row.extracted() <= row.revised();
}
} // namespace

void clsPhaseQtys::mergeRow(clsPhaseQty& into, const clsPhaseQty& more) {
    if (blank(more)) return;
    // Added in 32 bits and checked before anything is changed: 20000 and 20000 give 40000, which
    // throws and leaves the first row as it was.
    const qint32 total = qint32(into.Qty()) + more.Qty();
    if (total > 32767 || total < -32768) throw vb::Error::overflow();
    // A blank row has nothing worth keeping, so it takes the other row's values whole.
    if (blank(into)) {
        into.setQty(more.Qty());
        into.setRevCode(more.RevCode());
        into.setRevised(more.revised());
        into.setExtCode(more.ExtCode());
        into.setExtracted(more.extracted());
        return;
    }
    // The quantities add up, as QtyByPhase counted both rows. The later
    // revision stands; the merged row awaits export when either did.
    const bool intoAwaits = awaitsExport(into), moreAwaits = awaitsExport(more);
    // If one row awaits export, its export stamp is taken; if both do, the earlier; if neither,
    // the later. Say the first was revised at 10:00 and exported at 15:00, the second revised at
    // 12:00 and exported at 9:00. The merged row gets 12:00 and 9:00 and still awaits export;
    // keeping 15:00 would hide the second row's change.
    const bool takeMoreExport = intoAwaits || moreAwaits
                                    ? moreAwaits && (!intoAwaits || more.extracted() < into.extracted())
                                    : more.extracted() > into.extracted();
    into.setQty(qint16(total));
    // On equal times the first row's code and time stand.
    if (more.revised() > into.revised()) {
        into.setRevCode(more.RevCode());
        into.setRevised(more.revised());
    }
    if (takeMoreExport) {
        into.setExtCode(more.ExtCode());
        into.setExtracted(more.extracted());
    }
}

void clsPhaseQtys::PhaseDelete(const QString& oldRef) {
    const qint32 i = IndexByRef(oldRef);
    if (i) rows().Remove(i);
}

void clsPhaseQtys::PhaseAdd(const QString& newRef) {
    Add(newRef);
}

void clsPhaseQtys::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    clsPhaseQty* row = PhaseByRef(oldRef);
    if (!row) {
        Add(newRef);
        return;
    }
    // Renaming to the same reference has no target, or the row would be merged with itself and
    // removed.
    clsPhaseQty* target = oldRef == newRef ? nullptr : PhaseByRef(newRef);
    // Two rows of 20000 stay separate under the new reference, as 40000 would not fit 16 bits.
    if (target && qint32(target->Qty()) + row->Qty() <= MaxTotalQty) {
        // Two rows of one phase would not survive saving and opening: merge them.
        target->setQty(qint16(target->Qty() + row->Qty()));
        if (row->revised() > target->revised()) {
            target->setRevCode(row->RevCode());
            target->setRevised(row->revised());
        }
        // Comes last because it destroys the row that was read just above.
        rows().Remove(rows().collection().IndexByKey(row->ID()));
        return;
    }
    row->setPhaseRef(newRef);
}

void clsPhaseQtys::MarkPhaseDelete(const QString& oldRef, qint16& markQty) {
    PhaseDelete(oldRef);
    // Rows that were too large to merge can total more than 32767, so the total is capped before
    // it is narrowed to 16 bits.
    markQty = qint16(std::min(Qty(), MaxTotalQty));
}

void clsPhaseQtys::MarkPhaseUpdate(const QString& oldRef, const QString& newRef, qint16 markQty,
                                   const QString& markRevCode, const QDateTime& markRevised,
                                   const QString& markExtCode, const QDateTime& markExtracted) {
    PhaseUpdate(oldRef, newRef);
    // A mark with quantity 5 and no rows gets a zero row from PhaseUpdate; the totals 0 and 5
    // differ, so that single row takes the 5 and the mark's stamps. With several rows nothing
    // tells which one should take the difference, so they are left alone.
    if (Qty() != markQty && Count() == 1) {
        clsPhaseQty& row = Item(1);
        row.setQty(markQty);
        row.setRevCode(markRevCode);
        row.setRevised(markRevised);
        row.setExtCode(markExtCode);
        row.setExtracted(markExtracted);
    }
}

qint32 clsPhaseQtys::QtyByPhase(const QString& ref, bool extract) {
    qint32 total = 0;
    for (clsPhaseQty& row : rows()) {
        if (row.PhaseRef() != ref) continue;
        total += row.Qty();
        // Stamps hold whole seconds, so a revision in the same second as the export counts as not
        // yet exported. The total is the same with or without stamping.
        if (extract && row.extracted() <= row.revised()) {
            row.setExtCode(row.RevCode());
            row.setExtracted(nowToTheSecond());
        }
    }
    return total;
}

qint32 clsPhaseQtys::Qty() const {
    qint32 total = 0;
    for (const clsPhaseQty& row : rows())
        total += row.Qty();
    return total;
}

QString clsPhaseQtys::TotalQtyMessage(qint64 total) {
    // The total comes in as 64 bits, so a large sum is judged before any narrowing: 32767 passes,
    // 32768 gives the message.
    if (total <= MaxTotalQty) return QString();
    return QStringLiteral("The total quantity cannot be more than %1").arg(MaxTotalQty);
}

// Gives a position from 1, or 0 when there is none. References are compared exactly, with case,
// unlike the list's own keys.
qint32 clsPhaseQtys::IndexByRef(const QString& ref) const {
    return rows().collection().IndexWhere([&](const clsPhaseQty& row) { return row.PhaseRef() == ref; });
}

clsPhaseQty* clsPhaseQtys::PhaseByRef(const QString& ref) const {
    return rows().collection().FirstWhere([&](const clsPhaseQty& row) { return row.PhaseRef() == ref; });
}

clsPhaseQty& clsPhaseQtys::Add(const NewRow& args) {
    auto row = std::make_unique<clsPhaseQty>();
    row->setID(args.ID ? *args.ID : rows().NextID(QStringLiteral("PQ")));
    if (args.PhaseRef) row->setPhaseRef(*args.PhaseRef);
    if (args.Qty) row->setQty(*args.Qty);
    if (args.RevCode) row->setRevCode(*args.RevCode);
    if (args.revised) row->setRevised(*args.revised);
    if (args.ExtCode) row->setExtCode(*args.ExtCode);
    if (args.extracted) row->setExtracted(*args.extracted);
    // Copied before the row is handed over, since the move could empty the pointer before its ID
    // is read.
    const QString key = row->ID();
    return rows().Add(key, std::move(row));
}

clsPhaseQty& clsPhaseQtys::Add(const QString& phaseRef) {
    // Every mark made gets one for each phase: its ID is looked up once, as
    // the counter's is found free.
    auto row = std::make_unique<clsPhaseQty>();
    row->setPhaseRef(phaseRef);
    // The row's ID must equal its key in the list, because PhaseUpdate finds the row to remove by
    // that ID.
    return rows().collection().AddUnderNextID(QStringLiteral("PQ"), std::move(row),
                                              [](clsPhaseQty& r, const QString& id) { r.setID(id); });
}

clsPhaseQtys clsPhaseQtys::Clone() const {
    clsPhaseQtys copy;
    copy.rows().collection() = rows().collection().CloneItems();
    return copy;
}

qint32 clsPhaseQtys::MarksWithQuantityIn(const std::optional<QStringList>& refs) const {
    for (const clsPhaseQty& row : rows())
        if (row.Qty() != 0 && (!refs || refs->contains(row.PhaseRef()))) return 1;
    return 0;
}

bool clsPhaseQtys::PhaseChangesFit(const QList<PhaseChange>& changes) const {
    const bool renames = std::any_of(changes.begin(), changes.end(),
                                     [](const PhaseChange& c) { return c.newRef && *c.newRef != c.oldRef; });
    // Only a merge can make a sum too large, and that takes two rows with quantities. Rows added
    // by the changes start at zero, so fewer than two rows always fit.
    if (!renames || rows().Count() < 2) return true;
    struct Row {
        QString ref;
        qint32 qty;
    };
    std::vector<Row> rows;
    rows.reserve(size_t(Count()));
    // The changes are played on this copy in the order given, leaving the real rows untouched.
    // With A and B at 20000 each, renaming A to B fails, but it fits if an earlier change removed
    // B.
    for (const clsPhaseQty& row : *this)
        rows.push_back({row.PhaseRef(), row.Qty()});
    const auto first = [&rows](const QString& ref) {
        return std::find_if(rows.begin(), rows.end(), [&ref](const Row& r) { return r.ref == ref; });
    };
    for (const PhaseChange& change : changes) {
        const auto row = first(change.oldRef);
        if (row == rows.end()) {
            // As in PhaseUpdate, a new reference whose old one has no row appends a zero row.
            if (change.newRef) rows.push_back({*change.newRef, 0});
            continue;
        }
        if (change.newRef && *change.newRef == change.oldRef) continue;
        if (!change.newRef) {
            rows.erase(row);
            continue;
        }
        const auto target = first(*change.newRef);
        if (target == rows.end()) {
            // Renamed in place: later changes search for the first match, so its position must
            // stay.
            row->ref = *change.newRef;
            continue;
        }
        if (target->qty + row->qty > MaxTotalQty) return false;
        // Added before the erase, which may shift the target and make its iterator invalid.
        target->qty += row->qty;
        rows.erase(row);
    }
    return true;
}
