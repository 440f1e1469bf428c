#include "detailing/transfer/clsTransfer.h"

#include "platform/prompts/Prompts.h"

#include <algorithm>
#include <stdexcept>

using namespace transfer;

clsTransfer::clsTransfer() : m_record(RecordLength, ' ') {
    m_record[DataLength] = '\r';
    m_record[DataLength + 1] = '\n';
    m_overflow.fill(' ');
}

clsTransfer::~clsTransfer() { delete m_ownDialog; }

void clsTransfer::setRecord(const QByteArray& bytes) {
    m_record = bytes.left(RecordLength);
    if (m_record.size() < RecordLength) m_record.append(RecordLength - m_record.size(), ' ');
}

// ---------------------------------------------------------------------------
// Field access

int clsTransfer::itemOffset(const Field& f) const {
    const int i = m_indexDetail;
    const int inRecord = f.view == View::SV ? SVDetailsInRecord : DetailSlots;
    if (i >= 1 && i <= inRecord) return f.column - 1 + f.stride * (i - 1);
    if (f.view == View::SV && i > SVDetailsInRecord && i <= SVDetailsMax) return -1;
    throw std::out_of_range("Subscript out of range");
}

QString clsTransfer::field(const Field& f) const {
    if (f.stride == 0) return fromCp1252(m_record.constData() + f.column - 1, f.width);
    const int offset = itemOffset(f);
    if (offset >= 0) return fromCp1252(m_record.constData() + offset, f.width);
    const int entry = m_indexDetail - SVDetailsInRecord - 1;
    return fromCp1252(m_overflow.data() + entry * SVDetailWidth + (f.column - fields::SW_SV_DIMENSION_Y_CODE.column),
                      f.width);
}

void clsTransfer::blankBodyFrom(int column) {
    if (column > 0) std::fill(m_record.begin() + column - 1, m_record.begin() + DataLength, ' ');
}

void clsTransfer::notePending(const Field& f, const QString& value) {
    bool lossless = true;
    const QByteArray bytes = toCp1252(value, &lossless);
    const bool control = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20; });
    if (bytes.size() > f.width || !lossless || control) m_pending.append({QString::fromLatin1(f.caption), value});
}

void clsTransfer::storeAt(int offset, int width, const QString& value, const Field& f) {
    notePending(f, value);
    const QByteArray bytes = toCp1252(value).left(width);
    char* at = m_record.data() + offset;
    std::copy(bytes.begin(), bytes.end(), at);
    std::fill(at + bytes.size(), at + width, ' ');
}

void clsTransfer::setField(const Field& f, const QString& value) {
    if (f.stride != 0) {
        const int offset = itemOffset(f); // throws before anything changes
        if (offset < 0) {
            notePending(f, value);
            const QByteArray bytes = toCp1252(value).left(f.width);
            const int entry = m_indexDetail - SVDetailsInRecord - 1;
            char* at = m_overflow.data() + entry * SVDetailWidth + (f.column - fields::SW_SV_DIMENSION_Y_CODE.column);
            std::copy(bytes.begin(), bytes.end(), at);
            std::fill(at + bytes.size(), at + f.width, ' ');
            return;
        }
        blankBodyFrom(blankFromColumn(f.view));
        storeAt(offset, f.width, value, f);
        return;
    }
    if (&f == &fields::SW_ITEM_MARK) m_givenMark = value;
    if (&f == &fields::SW_SV_ASSEMBLY_REF) m_givenAssembly = value;
    if (&f == &fields::SW_AH_ASSEMBLY_REF) m_givenAHRef = value;
    if (&f == &fields::FILLER) m_givenAssembly.clear();
    blankBodyFrom(blankFromColumn(f.view));
    storeAt(f.column - 1, f.width, value, f);
}

#define TRANSFER_DEFINE_PROPERTY(name, ...)                                                                  \
    QString clsTransfer::name() const { return field(fields::name); }                                       \
    void clsTransfer::set##name(const QString& value) { setField(fields::name, value); }
TRANSFER_PLAIN_FIELDS(TRANSFER_DEFINE_PROPERTY)
TRANSFER_DETAIL_FIELDS(TRANSFER_DEFINE_PROPERTY)
#undef TRANSFER_DEFINE_PROPERTY

// ---------------------------------------------------------------------------
// Hole details

void clsTransfer::Add_TVHole(const QString& yCode, qint32 xLength, const QString& shape) {
    const QString x = formatZeros(xLength, 5);
    const qint16 current = m_indexDetail;
    const int n = current - 1;
    for (int i = 1; i <= n; ++i) {
        m_indexDetail = qint16(i);
        bool same = false;
        try {
            same = SW_TV_DIMENSION_X_LENGTH() == x && SW_TV_HOLE_SHAPE() == shape &&
                   SW_TV_DIMENSION_Y_CODE() == yCode;
        } catch (...) {
            m_indexDetail = current;
            throw;
        }
        m_indexDetail = current;
        if (same) return;
    }
    setSW_TV_DIMENSION_Y_CODE(yCode);
    setSW_TV_DIMENSION_X_LENGTH(x);
    setSW_TV_HOLE_SHAPE(shape);
    ++m_indexDetail;
}

void clsTransfer::Add_EBHole(const QString& yCode, qint32 xLength, const QString& shape) {
    const QString x = formatZeros(xLength, 5);
    const qint16 current = m_indexDetail;
    const int n = current - 1;
    for (int i = 1; i <= n; ++i) {
        m_indexDetail = qint16(i);
        bool same = false;
        try {
            same = SW_EB_DIMENSION_X_LENGTH() == x && SW_EB_HOLE_SHAPE() == shape &&
                   SW_EB_DIMENSION_Y_CODE() == yCode;
        } catch (...) {
            m_indexDetail = current;
            throw;
        }
        m_indexDetail = current;
        if (same) return;
    }
    setSW_EB_DIMENSION_Y_CODE(yCode);
    setSW_EB_DIMENSION_X_LENGTH(x);
    setSW_EB_HOLE_SHAPE(shape);
    ++m_indexDetail;
}

void clsTransfer::Add_SVHole(const QString& yCode, qint32 yLength, qint32 xLength, const QString& shape) {
    const QString y = formatZeros(yLength, 3);
    const QString x = formatZeros(xLength, 5);
    const qint16 current = m_indexDetail;
    for (int j = 1; j <= current - 1; ++j) {
        m_indexDetail = qint16(j);
        bool same = false;
        try {
            same = SW_SV_DIMENSION_Y_CODE() == yCode && SW_SV_DIMENSION_Y_LENGTH() == y &&
                   SW_SV_DIMENSION_X_LENGTH() == x && SW_SV_HOLE_SHAPE() == shape;
        } catch (...) {
            m_indexDetail = current;
            throw;
        }
        m_indexDetail = current;
        if (same) return;
    }
    setSW_SV_DIMENSION_Y_CODE(yCode);
    setSW_SV_DIMENSION_Y_LENGTH(y);
    setSW_SV_DIMENSION_X_LENGTH(x);
    setSW_SV_HOLE_SHAPE(shape);
    ++m_indexDetail;
}

void clsTransfer::TransferOverflow_SV_HOLE_DETAILS() {
    const int count = std::min<int>(m_indexDetail - SVDetailsInRecord, SVDetailsInRecord);
    for (int m = 1; m <= count; ++m) {
        const char* from = m_overflow.data() + (m - 1) * SVDetailWidth;
        std::copy(from, from + SVDetailWidth,
                  m_record.data() + fields::SW_SV_DIMENSION_Y_CODE.column - 1 + SVDetailWidth * (m - 1));
    }
}

// ---------------------------------------------------------------------------
// Record writers

void clsTransfer::addMisfit(const QString& caption, const QString& value) { m_pending.append({caption, value}); }

void clsTransfer::resolvePending() {
    const bool ah = SW_RECORD_TYPE() == QLatin1String("AH");
    const QString assembly = (ah ? m_givenAHRef : m_givenAssembly).trimmed();
    const QString mark = ah ? QString() : m_givenMark.trimmed();
    for (const auto& [caption, value] : std::as_const(m_pending)) {
        const Misfit m{assembly, mark, caption, value};
        const bool known = std::any_of(m_misfits.begin(), m_misfits.end(), [&](const Misfit& o) {
            return o.assembly == m.assembly && o.mark == m.mark && o.caption == m.caption && o.value == m.value;
        });
        if (!known) m_misfits.append(m);
    }
    m_pending.clear();
}

void clsTransfer::appendRecord(QByteArray& out) {
    m_record[DataLength] = '\r';
    m_record[DataLength + 1] = '\n';
    resolvePending();
    out.append(m_record);
}

void clsTransfer::RecordExport() {
    if (m_useHQF)
        RecordExport_HQF();
    else
        RecordExport_PDZ();
}

void clsTransfer::RecordExport_HQF() { appendRecord(m_hqfOut); }

void clsTransfer::RecordExport_PDZ() { appendRecord(m_pdzOut); }
