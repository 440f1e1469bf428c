// A bar's holes read back from the project file.
#include "detailing/model/SelvacFileValues.h"
#include "detailing/project/ItemLines.h"
#include "detailing/selvac/clsSVHoles.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/vb/VbError.h"

#include <array>

namespace {

const QString kNotFound = QStringLiteral("NOT_FOUND_IN_INI_FILE");

// Reads the hole whose keys are under q the long way, each key looked up by
// itself, with every default, older form and message.
void readByKeys(clsSVHoles& holes, const SelvacHoleTypeList& holeTypes, const clsSaveFile& store,
                const QString& section, const QString& q, const QString& mark, QString& error) {
    const QString id = store.Data(section, {q, "ID"}, QString());
    if (id.trimmed().isEmpty()) return;
    QString code = store.Data(section, {q, "HQFCode"}, kNotFound);
    // Older files name the type by a number only; the hole reads that number
    // itself, so it must not be turned away for the missing code first.
    if (code == kNotFound && store.KeyExists(section, q + QStringLiteral("HoleDiam"))) {
        const QString legacy = clsSVHole::CodeFromHoleDiam(
            Common().MakeNumeric(store.Data(section, q + QStringLiteral("HoleDiam")), qint32(-1)).toInt32());
        if (!legacy.isEmpty()) code = legacy;
    }
    if (!holeTypes.Exists(code)) {
        error += QStringLiteral("- Mark: ") + mark + QStringLiteral(", Position: ") +
                 store.Data(section, q + QStringLiteral("Position"), QStringLiteral("0")).trimmed() +
                 QStringLiteral(", Datum: ") +
                 store.Data(section, q + QStringLiteral("Datum"), QStringLiteral("2")).trimmed() +
                 QStringLiteral(", Dimension: ") +
                 store.Data(section, q + QStringLiteral("LeftOrRight"), QStringLiteral("1")).trimmed() +
                 store.Data(section, q + QStringLiteral("Dimension"), QString()).trimmed() +
                 QStringLiteral(", Hole Type: ") + code.trimmed() + QStringLiteral(" Hole Not Recognised\r");
        return;
    }
    const auto lineStart = [&] {
        return QStringLiteral("- Mark: ") + mark + QStringLiteral(", Hole: ") + id.trimmed();
    };
    if (holes.ItemAlreadyExists(id)) {
        error += lineStart() + QStringLiteral(" - Hole Repeated\r");
        return;
    }
    clsSVHole read;
    try {
        read.OpenFile(store, section, q);
    } catch (const vb::Error& e) {
        error +=
            lineStart() + QStringLiteral(" - Hole Not Readable (") + e.description() + QStringLiteral(")\r");
        return;
    }
    clsSVHoles::NewHole values;
    values.ID = id;
    values.Position = read.Position();
    values.Datum = read.Datum();
    values.LeftOrRight = read.LeftOrRight();
    values.Dimension = read.Dimension();
    values.HoleType = read.HoleType();
    values.DimA = read.DimA();
    values.DimB = read.DimB();
    values.HQFCode = read.HQFCode();
    holes.Add(values);
}

// A hole's keys in the order the writer puts them: the ID, then the hole's own.
enum Key { ID, Position, Datum, LeftOrRight, Dimension, HoleType, DimA, DimB, HQFCode, KeyCount };
constexpr std::array<QByteArrayView, KeyCount> kNames{
    "ID", "Position", "Datum", "LeftOrRight", "Dimension", "HoleType", "DimA", "DimB", "HQFCode"};

inline std::optional<qint16> plainInt16(QByteArrayView bytes) {
    const std::optional<qint32> n = SelvacFileValues::plainNumber(bytes);
    if (!n || *n < -32768 || *n > 32767) return std::nullopt;
    return qint16(*n);
}

// Whether the bytes are "H" and the number written in decimal: the ID the
// list's counter hands out next.
bool isCounterId(QByteArrayView bytes, qint32 counter) {
    if (counter < 0 || bytes.size() < 2 || bytes.size() > 11 || bytes[0] != 'H') return false;
    char digits[10];
    qsizetype d = 0;
    do {
        digits[d++] = char('0' + counter % 10);
        counter /= 10;
    } while (counter > 0);
    if (bytes.size() != d + 1) return false;
    for (qsizetype i = 1; i < bytes.size(); ++i)
        if (bytes[i] != digits[--d]) return false;
    return true;
}

// One bar's holes read line after line. A bar's holes mostly share a code,
// and a list read into from empty mostly holds the IDs its own counter would
// hand out, "H0", "H1" ... in order: those are taken without making their
// text again or looking them up.
class InOrderReader {
public:
    InOrderReader(clsSVHoles& holes, const SelvacHoleTypeList& holeTypes, const clsSaveFile& store)
        : m_holes(holes), m_holeTypes(holeTypes), m_store(store), m_counterFrom(holes.NextIDCounter()),
          m_counterIds(holes.Count() == 0) {}

    // Takes a hole whose keys stood in the writer's order, when its values
    // are the plain ones the key-by-key reading takes without a question: an
    // ID not held yet, a code the catalogue holds, plain numbers in their
    // ranges. Done when the hole was taken or, with no ID, passed over as the
    // long way passes it over.
    bool take(const std::array<QByteArrayView, KeyCount>& v);

    // A hole the long way: the list no longer holds only its counter's IDs.
    void readEachKey(const QString& section, const QString& q, const QString& mark, QString& error) {
        const qint32 before = m_holes.Count();
        readByKeys(m_holes, m_holeTypes, m_store, section, q, mark, error);
        if (m_holes.Count() != before) m_counterIds = false;
    }

    // The list's counter as reading by ID leaves it: where it stood before.
    ~InOrderReader() {
        if (m_holes.NextIDCounter() != m_counterFrom)
            m_holes.setNextID(QStringLiteral("H"), QStringLiteral("H") + QString::number(m_counterFrom));
    }

private:
    const QString* knownCode(QByteArrayView bytes);

    clsSVHoles& m_holes;
    const SelvacHoleTypeList& m_holeTypes;
    const clsSaveFile& m_store;
    const qint32 m_counterFrom;
    // Every hole the list holds has an ID its counter handed out, in order.
    bool m_counterIds;
    // The last code read, as the file holds it, and its text when the catalogue holds it.
    QByteArrayView m_codeBytes;
    QString m_code;
    bool m_codeKnown = false;
    bool m_codeRead = false;
};

const QString* InOrderReader::knownCode(QByteArrayView bytes) {
    if (!m_codeRead || bytes != m_codeBytes) {
        if (bytes == QByteArrayView("NOT_FOUND_IN_INI_FILE")) return nullptr;
        m_codeBytes = bytes;
        m_code = m_store.ValueText(bytes);
        m_codeKnown = m_holeTypes.Exists(m_code);
        m_codeRead = true;
    }
    return m_codeKnown ? &m_code : nullptr;
}

bool InOrderReader::take(const std::array<QByteArrayView, KeyCount>& v) {
    const bool counterId = m_counterIds && isCounterId(v[ID], m_holes.NextIDCounter());
    QString id;
    if (!counterId) {
        id = m_store.ValueText(v[ID]);
        if (id.trimmed().isEmpty()) return true;
    }
    const QString* code = knownCode(v[HQFCode]);
    if (!code) return false;
    const auto position = SelvacFileValues::plainNumber(v[Position]);
    const auto datum = plainInt16(v[Datum]);
    const auto side = plainInt16(v[LeftOrRight]);
    const auto dimension = SelvacFileValues::plainNumber(v[Dimension]);
    const auto type = plainInt16(v[HoleType]);
    const auto dimA = SelvacFileValues::plainNumber(v[DimA]);
    const auto dimB = SelvacFileValues::plainNumber(v[DimB]);
    if (!position || !datum || !side || !dimension || !type || !dimA || !dimB) return false;
    if (counterId) {
        // The counter's ID is free while the list holds only IDs it handed
        // out before; the hole is the one Add with that ID would make.
        clsSVHole& hole = m_holes.Add();
        hole.setPosition(*position);
        hole.setDatum(*datum);
        hole.setLeftOrRight(*side);
        hole.setDimension(*dimension);
        hole.setHoleType(*type);
        hole.setDimA(*dimA);
        hole.setDimB(*dimB);
        hole.setHQFCode(*code);
        return true;
    }
    clsSVHoles::NewHole values;
    values.ID = id;
    values.Position = *position;
    values.Datum = *datum;
    values.LeftOrRight = *side;
    values.Dimension = *dimension;
    values.HoleType = *type;
    values.DimA = *dimA;
    values.DimB = *dimB;
    values.HQFCode = *code;
    try {
        m_holes.Add(values);
    } catch (const CollectionError&) {
        // An ID already held: the long way says so.
        return false;
    }
    m_counterIds = false;
    return true;
}

} // namespace

void clsSVHoles::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                          const QString& mark, QString& error) {
    ItemLines lines(store.RunFrom(section, {prefix, "Count"}));
    OpenFile(lines, clsSaveFile::KeyBytes(prefix), store, section, prefix, mark, error);
}

void clsSVHoles::OpenFile(ItemLines& lines, QByteArrayView prefixBytes, const clsSaveFile& store,
                          const QString& section, const QString& prefix, const QString& mark,
                          QString& error) {
    std::optional<QByteArrayView> countValue = lines.next(prefixBytes, "Count");
    if (!countValue) countValue = store.DataBytes(section, {prefix, "Count"});
    // The count stated is bound by the items present only once a hole's ID
    // is missing: the holes found up to there are present, and a hole beyond
    // the last present has no keys and would be passed over.
    const qint32 stated = SelvacFileValues::statedCount(store, countValue);
    if (stated == 0) return;
    // Room for the holes stated, within what a bar plainly holds: a damaged
    // count asks for no more.
    Reserve(qMin(stated, 256));
    qint32 count = stated;
    bool bound = false;
    const SelvacHoleTypeList& holeTypes = Catalogues::holeTypes().SelvacHoleTypes();
    // Holes are read as the writer laid them out, line after line; a hole
    // whose lines stand otherwise, or whose values ask for more than a plain
    // reading, is read key by key.
    ItemLines::Prefix key(prefixBytes);
    const qsizetype prefixSize = key.size();
    InOrderReader reader(*this, holeTypes, store);
    std::array<QByteArrayView, KeyCount> values;
    for (qint32 n = 1; n <= count; ++n) {
        key.resize(prefixSize);
        key.add(n).add('_');
        const auto q = [&] { return prefix + QString::number(n) + QLatin1Char('_'); };
        const ItemLines::Words words(key.view());
        qsizetype taken = lines.take(words, kNames, values);
        if (taken == 0) {
            ItemLines from(store.RunFrom(section, {q(), "ID"}));
            taken = from.take(words, kNames, values);
            if (taken > 0) lines = std::move(from);
        }
        if (taken == 0) {
            if (!bound) {
                count = store.CountPresent(section, prefix, stated);
                bound = true;
                if (n > count) break;
            }
            reader.readEachKey(section, q(), mark, error);
            continue;
        }
        if (taken != KeyCount || !reader.take(values)) reader.readEachKey(section, q(), mark, error);
    }
}
