// A bar's holes read back from the project file.
#include "detailing/model/SelvacFileValues.h"
#include "detailing/project/ItemLines.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "framework/SameBytes.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <array>
#include <QtEndian>
#include <QVarLengthArray>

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
        error += clsSVHoles::HoleNotRecognised(
            mark, store.Data(section, q + QStringLiteral("Position"), QStringLiteral("0")).trimmed(),
            store.Data(section, q + QStringLiteral("Datum"), QStringLiteral("2")).trimmed(),
            store.Data(section, q + QStringLiteral("LeftOrRight"), QStringLiteral("1")).trimmed() +
                store.Data(section, q + QStringLiteral("Dimension"), QString()).trimmed(),
            code.trimmed());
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

// A plain whole number (an optional "-" and one to nine digits, as
// plainFileNumber takes it) into n; false for anything else.
[[gnu::noinline]] bool signedInt32(QByteArrayView bytes, qint32& n) {
    const std::optional<qint32> v = SelvacFileValues::plainNumber(bytes);
    n = v.value_or(0);
    return v.has_value();
}
// The same for what a value mostly is, up to maxDigits digits with no sign,
// every digit read before the one test; anything else through signedInt32.
template <qsizetype maxDigits> inline bool unsignedInt32(QByteArrayView bytes, qint32& n) {
    const char* const p = bytes.data();
    const qsizetype size = bytes.size();
    if (quint64(size - 1) >= quint64(maxDigits) || *p == '-') [[unlikely]]
        return signedInt32(bytes, n);
    quint32 value = 0; // what other bytes make of it is dropped
    bool digits = true;
    for (qsizetype i = 0; i < size; ++i) {
        const quint32 digit = quint32(quint8(p[i])) - quint32('0');
        digits &= digit <= 9;
        value = value * 10 + digit;
    }
    n = qint32(value);
    return digits;
}
inline bool plainInt32(QByteArrayView bytes, qint32& n) {
    return unsignedInt32<9>(bytes, n);
}
// The same within a qint16: four digits with no sign always are.
inline bool plainInt16(QByteArrayView bytes, qint16& n) {
    const char* const p = bytes.data();
    const qsizetype size = bytes.size();
    if (quint64(size - 1) < 4 && *p != '-') [[likely]] {
        qint32 value = 0;
        const bool plain = unsignedInt32<4>(bytes, value);
        n = qint16(value);
        return plain;
    }
    qint32 value = 0;
    const bool plain = signedInt32(bytes, value);
    n = qint16(value);
    return plain & (quint32(value) + 32768u <= 65535u);
}

// A hole's numbers, when all are plain and in their ranges.
struct PlainValues {
    qint32 position = 0, dimension = 0, dimA = 0, dimB = 0;
    qint16 datum = 0, side = 0, type = 0;
    bool read(const std::array<QByteArrayView, KeyCount>& v) {
        // All read before one test: mostly all are plain.
        return plainInt32(v[Position], position) & plainInt16(v[Datum], datum) &
               plainInt16(v[LeftOrRight], side) & plainInt32(v[Dimension], dimension) &
               plainInt16(v[HoleType], type) & plainInt32(v[DimA], dimA) & plainInt32(v[DimB], dimB);
    }
};

// Whether the bytes are "H" and the counter written in decimal: the ID the
// list's counter hands out next.
inline bool isCounterId(QByteArrayView bytes, qint32 counter) {
    const qsizetype n = bytes.size();
    if (counter < 0 || n < 2 || n > 11 || bytes[0] != 'H' || (bytes[1] == '0' && n > 2)) return false;
    qint64 value = 0;
    for (qsizetype i = 1; i < n; ++i) {
        const unsigned digit = unsigned(quint8(bytes[i])) - unsigned('0');
        if (digit > 9) return false;
        value = value * 10 + digit;
    }
    return value == counter;
}

// A list item's key prefix (the list's, the number, "_") from item 1 on,
// its number stepped on in place for the next item.
class ItemPrefix {
public:
    explicit ItemPrefix(QByteArrayView list) : m_from(list.size()) {
        m_bytes.append(list.data(), list.size());
        m_bytes.append('1');
        m_bytes.append('_');
    }
    QByteArrayView view() const { return QByteArrayView(m_bytes.constData(), m_bytes.size()); }
    void step() {
        qsizetype i = m_bytes.size() - 2;
        while (i >= m_from && m_bytes[i] == '9')
            m_bytes[i--] = '0';
        if (i >= m_from)
            ++m_bytes[i];
        else
            m_bytes.insert(m_bytes.cbegin() + m_from, '1');
    }

private:
    QVarLengthArray<char, 64> m_bytes;
    qsizetype m_from;
};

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
    Q_ALWAYS_INLINE bool take(const std::array<QByteArrayView, KeyCount>& v);

    // A hole the long way: the list no longer holds only its counter's IDs.
    void readEachKey(const QString& section, const QString& q, const QString& mark, QString& error) {
        const qint32 before = m_holes.Count();
        readByKeys(m_holes, m_holeTypes, m_store, section, q, mark, error);
        if (m_holes.Count() != before) m_counterIds = false;
    }

    // The list's counter as reading by ID leaves it: where it stood before.
    ~InOrderReader() {
        if (m_holes.NextIDCounter() != m_counterFrom) m_holes.setNextIDCounter(m_counterFrom);
    }

private:
    // take for a hole whose ID is not the counter's next: kept apart from
    // the hole made under the counter, which is read far more often.
    [[gnu::noinline]] bool takeWithId(const std::array<QByteArrayView, KeyCount>& v);
    // The code of bytes as Data reads it, when the catalogue holds it.
    bool knownCode(QByteArrayView bytes) {
        if (m_codeRead && bytes.size() == m_codeBytes.size() &&
            sameBytes(bytes.data(), m_codeBytes.data(), bytes.size()))
            return m_codeKnown;
        return readCode(bytes);
    }
    bool readCode(QByteArrayView bytes);

    clsSVHoles& m_holes;
    const SelvacHoleTypeList& m_holeTypes;
    const clsSaveFile& m_store;
    const qint32 m_counterFrom;
    // Every hole the list holds has an ID its counter handed out, in order.
    bool m_counterIds;
    // The last code read, as the file holds it, and its text when the
    // catalogue holds it, also as a hole keeps it.
    QByteArrayView m_codeBytes;
    QString m_code;
    HoleText m_codeText;
    bool m_codeKnown = false;
    bool m_codeRead = false;
};

bool InOrderReader::readCode(QByteArrayView bytes) {
    if (bytes == QByteArrayView("NOT_FOUND_IN_INI_FILE")) return false;
    m_codeBytes = bytes;
    m_code = m_store.ValueText(bytes);
    m_codeKnown = m_holeTypes.Exists(m_code);
    if (m_codeKnown) m_codeText = HoleText::shared(m_code);
    m_codeRead = true;
    return m_codeKnown;
}

bool InOrderReader::take(const std::array<QByteArrayView, KeyCount>& v) {
    if (!m_counterIds || !isCounterId(v[ID], m_holes.NextIDCounter())) return takeWithId(v);
    PlainValues n;
    if (!knownCode(v[HQFCode]) || !n.read(v)) return false;
    // The counter's ID is free while the list holds only IDs it handed out
    // before; the hole is the one Add with that ID would make.
    clsSVHole& hole = m_holes.Add();
    hole.setPosition(n.position);
    hole.setDatum(n.datum);
    hole.setLeftOrRight(n.side);
    hole.setDimension(n.dimension);
    hole.setHoleType(n.type);
    hole.setDimA(n.dimA);
    hole.setDimB(n.dimB);
    hole.setHQFCode(m_codeText);
    return true;
}

bool InOrderReader::takeWithId(const std::array<QByteArrayView, KeyCount>& v) {
    const QString id = m_store.ValueText(v[ID]);
    if (id.trimmed().isEmpty()) return true;
    PlainValues n;
    if (!knownCode(v[HQFCode]) || !n.read(v)) return false;
    clsSVHoles::NewHole values;
    values.ID = id;
    values.Position = n.position;
    values.Datum = n.datum;
    values.LeftOrRight = n.side;
    values.Dimension = n.dimension;
    values.HoleType = n.type;
    values.DimA = n.dimA;
    values.DimB = n.dimB;
    values.HQFCode = m_code;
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
    OpenFile(lines, clsSaveFile::KeyBytes(prefix), store, section, ItemLines::PrefixText(prefix, ""), mark,
             error);
}

void clsSVHoles::OpenFile(ItemLines& lines, QByteArrayView prefixBytes, const clsSaveFile& store,
                          const QString& section, const ItemLines::PrefixText& prefix, const QString& mark,
                          QString& error) {
    std::optional<QByteArrayView> countValue = lines.next(prefixBytes, "Count");
    if (!countValue) countValue = store.DataBytes(section, {prefix.text(), "Count"});
    // The count stated is bound by the items present only once a hole's ID
    // is missing: the holes found up to there are present, and a hole beyond
    // the last present has no keys and would be passed over.
    const qint32 stated = SelvacFileValues::statedCount(store, countValue);
    if (stated == 0) return;
    // Room for the holes stated, within what a bar plainly holds: a damaged
    // count asks for no more.
    if (const std::shared_ptr<HoleArena>* arena = ReadingArena::current())
        Reserve(qMin(stated, 256), *arena);
    else
        Reserve(qMin(stated, 256));
    qint32 count = stated;
    bool bound = false;
    const SelvacHoleTypeList& holeTypes = SelvacCatalogues::holeTypes();
    // Holes are read as the writer laid them out, line after line; a hole
    // whose lines stand otherwise, or whose values ask for more than a plain
    // reading, is read key by key.
    ItemPrefix key(prefixBytes);
    InOrderReader reader(*this, holeTypes, store);
    std::array<QByteArrayView, KeyCount> values;
    for (qint32 n = 1; n <= count; ++n) {
        if (n > 1) key.step();
        const auto q = [&] { return prefix.text() + QString::number(n) + QLatin1Char('_'); };
        const ItemLines::Words words(key.view());
        qsizetype taken = lines.take(words, kNames, values);
        if (taken == 0) {
            ItemLines from(store.RunFrom(section, {q(), "ID"}));
            taken = from.take(words, kNames, values);
            if (taken > 0) lines = std::move(from);
        }
        if (taken == 0) {
            if (!bound) {
                count = store.CountPresent(section, prefix.text(), stated);
                bound = true;
                if (n > count) break;
            }
            reader.readEachKey(section, q(), mark, error);
            continue;
        }
        if (taken != KeyCount || !reader.take(values)) reader.readEachKey(section, q(), mark, error);
    }
}

QString clsSVHoles::HoleNotRecognised(const QString& mark, const QString& position, const QString& datum,
                                      const QString& dimension, const QString& code) {
    return QStringLiteral("- Mark: ") + mark + QStringLiteral(", Position: ") + position +
           QStringLiteral(", Datum: ") + datum + QStringLiteral(", Dimension: ") + dimension +
           QStringLiteral(", Hole Type: ") + code + QStringLiteral(" Hole Not Recognised\r");
}
