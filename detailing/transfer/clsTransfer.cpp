/*
 * Builds and reads fixed-width records in one reused buffer, through fields given by column, width
 * and, for repeated details, stride. Setting a field pads its text with blanks and notes a value
 * that does not fit. Hole details go to the slot under the cursor m_indexDetail; Selvac details
 * beyond the record's own slots wait in an overflow buffer until they are copied into the record.
 * Appending a record files the noted values under their assembly and mark and adds the bytes to
 * the HQF or PDZ output, which goes to its file in parts as long as no misfit is known.
 */
#include "detailing/transfer/clsTransfer.h"

#include "platform/files/AtomicFile.h"
#include "platform/prompts/Prompts.h"

#include <algorithm>
#include <cstring>
#include <QCursor>
#include <QGuiApplication>
#include <stdexcept>

using namespace transfer;

clsTransfer::clsTransfer() : m_record(RecordLength, ' ') {
    m_record[DataLength] = '\r';
    m_record[DataLength + 1] = '\n';
    m_overflow.fill(' ');
}

clsTransfer::~clsTransfer() {
    if (m_swap) abandonImportProject();
    delete m_ownDialog;
}

clsTransfer::BusyPointer::BusyPointer() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
}

clsTransfer::BusyPointer::~BusyPointer() {
    if (m_shown) QGuiApplication::restoreOverrideCursor();
}

// A longer line is cut and a shorter one filled with blanks, so that the field readers find their
// columns inside the buffer.
void clsTransfer::setRecord(const QByteArray& bytes) {
    m_record = bytes.left(RecordLength);
    if (m_record.size() < RecordLength) m_record.append(RecordLength - m_record.size(), ' ');
}

// ---------------------------------------------------------------------------
// Field access

int clsTransfer::itemOffset(const Field& f) const {
    // The cursor counts details from 1. A field at column 100 with a stride of 12 starts at 100 -
    // 1 + 12 * 2 = 123 for detail 3. A Selvac detail beyond the record's own slots gives -1,
    // meaning the overflow; other positions throw.
    const int i = m_indexDetail;
    const int inRecord = f.view == View::SV ? SVDetailsInRecord : DetailSlots;
    if (i >= 1 && i <= inRecord) return f.column - 1 + f.stride * (i - 1);
    if (f.view == View::SV && i > SVDetailsInRecord && i <= SVDetailsMax) return -1;
    throw std::out_of_range("Subscript out of range");
}

QByteArrayView clsTransfer::detailBytes(const Field& f) const {
    const int offset = itemOffset(f);
    if (offset >= 0) return QByteArrayView(m_record.constData() + offset, f.width);
    // The overflow starts with the first detail the record has no slot for. Its entries are laid
    // out from the Y code on, so the column is taken relative to that field.
    const int entry = m_indexDetail - SVDetailsInRecord - 1;
    return QByteArrayView(m_overflow.data() + entry * SVDetailWidth +
                              (f.column - fields::SW_SV_DIMENSION_Y_CODE.column),
                          f.width);
}

QString clsTransfer::field(const Field& f) const {
    const QByteArrayView bytes = fieldBytes(f);
    return fromCp1252(bytes.data(), int(bytes.size()));
}

QString clsTransfer::sharedField(const Field& f) const {
    return sharedText(fieldBytes(f));
}

namespace {
// The first eight bytes (fewer: padded with NULs) as one number.
quint64 headOf(QByteArrayView bytes) {
    quint64 head = 0;
    std::memcpy(&head, bytes.data(), size_t(std::min<qsizetype>(bytes.size(), 8)));
    return head;
}
} // namespace

// Gives equal bytes the same text, which spares converting a code again for each record. Up to
// eight bytes the number and the size settle equality; longer ones are compared in full.
QString clsTransfer::sharedText(QByteArrayView bytes) const {
    // Codes are a few bytes each: compared as a number first.
    const quint64 head = headOf(bytes);
    for (const SharedText& shared : m_sharedTexts)
        if (shared.head == head && shared.raw.size() == bytes.size() &&
            (bytes.size() <= 8 || shared.raw == bytes))
            return shared.text;
    QString text = fromCp1252(bytes.data(), int(bytes.size()));
    // A few dozen codes at most; anything beyond is read as it comes.
    if (m_sharedTexts.size() < 64) m_sharedTexts.push_back(SharedText{head, bytes.toByteArray(), text});
    return text;
}

void clsTransfer::blankBodyFrom(int column) {
    if (column > 0) std::fill(m_record.begin() + column - 1, m_record.begin() + DataLength, ' ');
}

namespace {
bool fits(const QByteArray& bytes, int width, bool lossless) {
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and be
    // taken for a control character.
    return lossless && bytes.size() <= width &&
           std::none_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20; });
}

void copyPadded(char* at, int width, const QByteArray& bytes) {
    const qsizetype n = std::min<qsizetype>(bytes.size(), width);
    std::copy(bytes.begin(), bytes.begin() + n, at);
    std::fill(at + n, at + width, ' ');
}
} // namespace

// A value that does not fit is still stored, cut to the width, but noted with its full text. It
// waits in m_pending because the mark and assembly it belongs to may be set later in the same
// record.
void clsTransfer::storeAt(char* at, const QString& value, const Field& f) {
    bool lossless = true;
    const QByteArray bytes = toCp1252(value, &lossless);
    if (!fits(bytes, f.width, lossless)) m_pending.append({QString::fromLatin1(f.caption), value});
    copyPadded(at, f.width, bytes);
}

void clsTransfer::setField(const Field& f, const QString& value) {
    if (f.stride != 0) {
        const int offset = itemOffset(f); // throws before anything changes
        if (offset < 0) {
            const int entry = m_indexDetail - SVDetailsInRecord - 1;
            storeAt(m_overflow.data() + entry * SVDetailWidth +
                        (f.column - fields::SW_SV_DIMENSION_Y_CODE.column),
                    value, f);
            return;
        }
        // Blanking comes before storing; the other way round it could wipe the value just written.
        blankBodyFrom(blankFromColumn(f.view));
        storeAt(m_record.data() + offset, value, f);
        return;
    }
    // Fields are told by address, so callers have to pass the objects in fields and not copies.
    // The texts are kept in full, as a mark cut to its columns might not name the bar in the list
    // of misfits.
    if (&f == &fields::SW_ITEM_MARK) m_givenMark = value;
    if (&f == &fields::SW_SV_ASSEMBLY_REF) m_givenAssembly = value;
    if (&f == &fields::SW_AH_ASSEMBLY_REF) m_givenAHRef = value;
    if (&f == &fields::FILLER) m_givenAssembly.clear();
    blankBodyFrom(blankFromColumn(f.view));
    storeAt(m_record.data() + f.column - 1, value, f);
}

#define TRANSFER_DEFINE_PROPERTY(name, ...)                                                                  \
    QString clsTransfer::name() const {                                                                      \
        return field(fields::name);                                                                          \
    }                                                                                                        \
    void clsTransfer::set##name(const QString& value) {                                                      \
        setField(fields::name, value);                                                                       \
    }
TRANSFER_PLAIN_FIELDS(TRANSFER_DEFINE_PROPERTY)
TRANSFER_DETAIL_FIELDS(TRANSFER_DEFINE_PROPERTY)
#undef TRANSFER_DEFINE_PROPERTY

// ---------------------------------------------------------------------------
// Hole details

namespace {
// The bytes a detail would be stored as, when a stored detail can equal it at
// all: every part must fill its field exactly, as the stored fields are
// compared whole with the texts given.
bool candidate(QByteArray& out, std::initializer_list<std::pair<const QString*, int>> parts) {
    for (const auto& [text, width] : parts) {
        bool lossless = true;
        const QByteArray bytes = toCp1252(*text, &lossless);
        // An X length of 123456 needs six characters for five columns, so it can equal no stored
        // detail. The parts before it are already in out by then, which is why the callers clear
        // it.
        if (!lossless || bytes.size() != width) return false;
        out += bytes;
    }
    return true;
}
} // namespace

namespace {
// A detail's bytes (at most 16) as two numbers, zero-padded.
std::pair<quint64, quint64> detailKey(const char* bytes, int size) {
    // The zeros cannot make two different details equal, because one table holds details of a
    // single size.
    char padded[16] = {};
    std::copy(bytes, bytes + std::min(size, 16), padded);
    quint64 head = 0, tail = 0;
    std::memcpy(&head, padded, 8);
    std::memcpy(&tail, padded + 8, 8);
    return {head, tail};
}

size_t detailHash(std::pair<quint64, quint64> key) {
    // Details differ mostly in a few digits in the middle of the bytes: mix
    // every bit into the low ones the table uses.
    quint64 h = key.first * 0x9E3779B97F4A7C15ull + key.second;
    h ^= h >> 32;
    h *= 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return size_t(h);
}
} // namespace

// Tells whether one of the details before the cursor already holds these bytes. A size of 0 stands
// for a detail that cannot equal a stored one: the search is skipped, but the cursor is still
// checked.
bool clsTransfer::detailStored(const char* wanted, int size, int firstColumn, int stride, int slots) const {
    // The Selvac layout is told by its slot count alone, so the count of the other layouts has to
    // stay different from it.
    const bool selvac = slots == SVDetailsMax;
    const int earlier = m_indexDetail - 1;
    if (size > 0) {
        const auto slotBytes = [&](int j) {
            return !selvac || j <= SVDetailsInRecord
                       ? m_record.constData() + firstColumn - 1 + stride * (j - 1)
                       : m_overflow.data() + (j - SVDetailsInRecord - 1) * SVDetailWidth;
        };
        // Details longer than a key, or a cursor that moved back, are compared
        // one by one as before; otherwise the earlier details are kept in a
        // table, each entered once.
        const int upTo = std::min(earlier, slots);
        if (size > 16 || stride > 16) {
            for (int j = 1; j <= upTo; ++j)
                if (std::equal(wanted, wanted + size, slotBytes(j))) return true;
        } else {
            // The size has to be a power of two for the mask, and larger than the number of
            // details, or a search for an absent one would never reach a free entry and end.
            if (m_seen.empty()) m_seen.resize(1024);
            // A new generation empties the table without touching it, since entries of an older
            // one count as free. It is due when the cursor has moved back, as for a new record, or
            // the detail size has changed.
            if (upTo < m_seenUpTo || m_seenGeneration == 0 || m_seenSize != size) {
                m_seenSize = size;
                ++m_seenGeneration;
                m_seenUpTo = 0;
            }
            const size_t mask = m_seen.size() - 1;
            const auto find = [&](std::pair<quint64, quint64> key, bool insert) {
                for (size_t i = detailHash(key) & mask;; i = (i + 1) & mask) {
                    SeenDetail& e = m_seen[i];
                    if (e.generation != m_seenGeneration) {
                        if (insert) e = SeenDetail{key.first, key.second, m_seenGeneration};
                        return false;
                    }
                    if (e.head == key.first && e.tail == key.second) return true;
                }
            };
            // Only the details added since the last call are entered: with m_seenUpTo at 4 and the
            // cursor on 6, that is detail 5.
            for (int j = m_seenUpTo + 1; j <= upTo; ++j)
                find(detailKey(slotBytes(j), size), true);
            m_seenUpTo = upTo;
            if (find(detailKey(wanted, size), false)) {
                // A detail written since was looked at in its old state; check it as it is now.
                for (int j = 1; j <= upTo; ++j)
                    if (std::equal(wanted, wanted + size, slotBytes(j))) return true;
            }
        }
    }
    // Reading a detail past the last one fails, as the field access does.
    if (earlier > slots) throw std::out_of_range("Subscript out of range");
    return false;
}

void clsTransfer::Add_TVHole(const QString& yCode, qint32 xLength, const QString& shape) {
    addLineHole(fields::SW_TV_DIMENSION_Y_CODE, fields::SW_TV_DIMENSION_X_LENGTH, fields::SW_TV_HOLE_SHAPE,
                yCode, xLength, shape);
}

void clsTransfer::Add_EBHole(const QString& yCode, qint32 xLength, const QString& shape) {
    addLineHole(fields::SW_EB_DIMENSION_Y_CODE, fields::SW_EB_DIMENSION_X_LENGTH, fields::SW_EB_HOLE_SHAPE,
                yCode, xLength, shape);
}

void clsTransfer::addLineHole(const transfer::Field& yField, const transfer::Field& xField,
                              const transfer::Field& shapeField, const QString& yCode, qint32 xLength,
                              const QString& shape) {
    const QString x = formatZeros(xLength, 5);
    QByteArray wanted;
    if (!candidate(wanted, {{&yCode, 2}, {&x, 5}, {&shape, 2}})) wanted.clear();
    // The 9 is the length of one line detail, 2 + 5 + 2. A repeated hole is left out and the
    // cursor stays.
    if (detailStored(wanted.constData(), int(wanted.size()), yField.column, 9, DetailSlots)) return;
    setField(yField, yCode);
    setField(xField, x);
    setField(shapeField, shape);
    ++m_indexDetail;
}

namespace {
// Writes value as exactly width digits; false when it needs more or is negative.
bool putDigits(char* at, qint32 value, int width) {
    // Digits are filled in from the right: 42 in five becomes 00042. Of 1234 in three, 234 is
    // written and 1 is left over, so the result is false and the caller does not use the bytes.
    if (value < 0) return false;
    for (int i = width - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
    return value == 0;
}

// Two printable ASCII characters, which are their own bytes in the code page.
bool putCode(char* at, const QString& code) {
    if (code.size() != 2) return false;
    for (int i = 0; i < 2; ++i) {
        const char16_t c = code[i].unicode();
        if (c < 0x20 || c >= 0x7F) return false;
        at[i] = char(c);
    }
    return true;
}
} // namespace

void clsTransfer::Add_SVHole(const QString& yCode, qint32 yLength, qint32 xLength, const QString& shape) {
    // Nearly every detail is two codes and two numbers that fill their fields
    // exactly: its bytes are made in place, without texts between.
    char bytes[SVDetailWidth];
    if (putCode(bytes, yCode) && putDigits(bytes + 2, yLength, 3) && putDigits(bytes + 5, xLength, 5) &&
        putCode(bytes + 10, shape)) {
        if (detailStored(bytes, SVDetailWidth, fields::SW_SV_DIMENSION_Y_CODE.column, SVDetailWidth,
                         SVDetailsMax))
            return;
        // A cursor outside the slots falls through to the slower way below, where the field access
        // throws.
        if (m_indexDetail >= 1 && m_indexDetail <= SVDetailsMax) {
            char* at = m_indexDetail <= SVDetailsInRecord
                           ? m_record.data() + fields::SW_SV_DIMENSION_Y_CODE.column - 1 +
                                 SVDetailWidth * (m_indexDetail - 1)
                           : m_overflow.data() + (m_indexDetail - SVDetailsInRecord - 1) * SVDetailWidth;
            std::copy(bytes, bytes + SVDetailWidth, at);
            ++m_indexDetail;
            return;
        }
    }
    // Reached when a code is not two plain ASCII characters, a number is negative or too wide, or
    // the cursor is out of range.
    const QString y = formatZeros(yLength, 3);
    const QString x = formatZeros(xLength, 5);
    QByteArray wanted;
    if (!candidate(wanted, {{&yCode, 2}, {&y, 3}, {&x, 5}, {&shape, 2}})) wanted.clear();
    if (detailStored(wanted.constData(), int(wanted.size()), fields::SW_SV_DIMENSION_Y_CODE.column,
                     SVDetailWidth, SVDetailsMax))
        return;
    if (fits(wanted, SVDetailWidth, true) && m_indexDetail >= 1 && m_indexDetail <= SVDetailsMax &&
        !wanted.isEmpty()) {
        // A detail whose every field fits goes in as one piece.
        char* at = m_indexDetail <= SVDetailsInRecord
                       ? m_record.data() + fields::SW_SV_DIMENSION_Y_CODE.column - 1 +
                             SVDetailWidth * (m_indexDetail - 1)
                       : m_overflow.data() + (m_indexDetail - SVDetailsInRecord - 1) * SVDetailWidth;
        std::copy(wanted.begin(), wanted.end(), at);
        ++m_indexDetail;
        return;
    }
    // Set one by one, so that a part that does not fit is noted under its own caption.
    setSW_SV_DIMENSION_Y_CODE(yCode);
    setSW_SV_DIMENSION_Y_LENGTH(y);
    setSW_SV_DIMENSION_X_LENGTH(x);
    setSW_SV_HOLE_SHAPE(shape);
    ++m_indexDetail;
}

void clsTransfer::TransferOverflow_SV_HOLE_DETAILS() {
    // Overflow entry m goes into the record's slot m, over the detail there. A cursor still within
    // the record's slots gives 0 or less and nothing is copied; the cursor and the overflow itself
    // stay as they are.
    const int count = std::min<int>(m_indexDetail - SVDetailsInRecord, SVDetailsInRecord);
    for (int m = 1; m <= count; ++m) {
        const char* from = m_overflow.data() + (m - 1) * SVDetailWidth;
        std::copy(from, from + SVDetailWidth,
                  m_record.data() + fields::SW_SV_DIMENSION_Y_CODE.column - 1 + SVDetailWidth * (m - 1));
    }
}

// ---------------------------------------------------------------------------
// Record writers

void clsTransfer::addMisfit(const QString& caption, const QString& value) {
    m_pending.append({caption, value});
}

void clsTransfer::resolvePending(bool projectLevel) {
    // An AH record is listed under its own assembly reference and without a mark, a project value
    // under neither. The names come from the texts as given, not from the record, where they may
    // be cut.
    const bool ah = SW_RECORD_TYPE() == QLatin1String("AH");
    const QString assembly = projectLevel ? QString() : (ah ? m_givenAHRef : m_givenAssembly).trimmed();
    const QString mark = projectLevel || ah ? QString() : m_givenMark.trimmed();
    for (const auto& [caption, value] : std::as_const(m_pending)) {
        const Misfit m{assembly, mark, caption, value};
        const bool known = std::any_of(m_misfits.begin(), m_misfits.end(), [&](const Misfit& o) {
            return o.assembly == m.assembly && o.mark == m.mark && o.caption == m.caption &&
                   o.value == m.value;
        });
        if (!known) m_misfits.append(m);
    }
    // Left in place, they would be listed again under the next record's bar.
    m_pending.clear();
}

void clsTransfer::appendRecord(QByteArray& out) {
    m_record[DataLength] = '\r';
    m_record[DataLength + 1] = '\n';
    // This comes before the bytes go out, so that a misfit in this very record already stops the
    // writing below.
    resolvePending();
    out.append(m_record);
    if (out.size() >= kStreamPart) streamOut(out);
}

void clsTransfer::streamOut(QByteArray& out) {
    // The file is told by which buffer was passed. Without an open file the buffer is left as it
    // is and goes on growing in memory.
    files::AtomicFile* file = &out == &m_hqfOut ? m_hqfFile : &out == &m_pdzOut ? m_pdzFile : nullptr;
    if (!file) return;
    // Once a value did not fit the files are dropped: nothing more goes out.
    // A write that fails is told by the file's next one, that of the rest.
    if (m_misfits.isEmpty()) file->write(out);
    out.resize(0); // the room stays for the next part
}

void clsTransfer::RecordExport() {
    // Only this way heeds m_useHQF; a caller may also name the file itself, as the export of a bar
    // in an assembly does with RecordExport_PDZ.
    if (m_useHQF)
        RecordExport_HQF();
    else
        RecordExport_PDZ();
}

void clsTransfer::RecordExport_HQF() {
    appendRecord(m_hqfOut);
}

void clsTransfer::RecordExport_PDZ() {
    appendRecord(m_pdzOut);
}
