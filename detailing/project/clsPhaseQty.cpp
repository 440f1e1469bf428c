/*
 * Reads, writes and copies the quantity one mark has in one phase, with its revision and export
 * stamps. The public ways of reading narrow down to one: the prefix form finds the reference, the
 * keys form collects the raw values, and the last form converts them. Writing ends in the key
 * writer form in the same way. Quantities go through setQty, so the dirty flag follows each real
 * change.
 */
#include "detailing/project/clsPhaseQty.h"

#include "detailing/project/FileDate.h"
#include "detailing/project/FileNumbers.h"
#include "framework/clsCommon.h"
#include "framework/SaveFileKeys.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"

namespace {
const QDateTime& zeroDate() {
    // Built once and handed out by reference, since most rows keep at least one unset stamp.
    static const QDateTime zero = vb::zeroDate();
    return zero;
}
} // namespace

clsPhaseQty::clsPhaseQty() : m_revised(zeroDate()), m_extracted(zeroDate()) {}

void clsPhaseQty::setID(const QString& value) {
    if (m_ID.isEmpty()) m_ID = value;
}

void clsPhaseQty::setQty(qint16 value) {
    // Setting the same quantity again leaves the dirty flag as it was.
    if (value == m_Qty) return;
    m_Qty = value;
    m_QtyDirty = true;
}

void clsPhaseQty::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    clsSaveFile::KeyWriter w(store, section);
    w.setPrefix(prefix);
    SaveFile(w);
}

void clsPhaseQty::SaveFile(clsSaveFile::KeyWriter& w) const {
    w.set("PhaseRef", m_PhaseRef);
    w.set("Qty", qint64(m_Qty));
    w.set("RevCode", m_RevCode);
    w.set("Revised", fileDateText(m_revised));
    w.set("ExtCode", m_ExtCode);
    w.set("Extracted", fileDateText(m_extracted));
}

namespace {

// Qty as MakeNumeric reads it to 16 bits (0 for no number, a vb::Error beyond).
qint16 qtyOf(const clsSaveFile& store, std::optional<QByteArrayView> value) {
    // A plain number within 16 bits skips the slower conversion. A text such as 40000 is a number
    // but fails the range test, so it goes on to MakeNumeric, which decides instead of the cast
    // cutting it short.
    if (const auto n = plainFileNumber(value); n && *n >= -32768 && *n <= 32767) return qint16(*n);
    if (!value || value->isEmpty()) return 0;
    return Common().MakeNumeric(store.ValueText(*value), qint16(0)).toInt16();
}

// A stamp; most were never set and need no text.
QDateTime stampOf(const clsSaveFile& store, std::optional<QByteArrayView> value) {
    // A missing key and the text 00:00:00 both give the zero date without parsing. An empty text
    // that is present still goes to fileDate.
    if (!value || *value == QByteArrayView("00:00:00")) return zeroDate();
    return fileDate(store.ValueText(*value));
}

} // namespace

void clsPhaseQty::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    clsSaveFile::ItemKeys keys(store, section, prefix);
    const QString phaseRef = keys.text("PhaseRef");
    OpenFile(keys, phaseRef);
}

void clsPhaseQty::OpenFile(clsSaveFile::ItemKeys& keys, const QString& phaseRef) {
    FileValues values;
    values.Qty = keys.value("Qty");
    values.RevCode = keys.value("RevCode");
    values.Revised = keys.value("Revised");
    values.ExtCode = keys.value("ExtCode");
    values.Extracted = keys.value("Extracted");
    OpenFile(keys.store(), phaseRef, values);
}

void clsPhaseQty::OpenFile(const clsSaveFile& store, const QString& phaseRef, const FileValues& values) {
    const auto text = [&store](std::optional<QByteArrayView> value) {
        return value ? store.ValueText(*value) : QString();
    };
    m_PhaseRef = phaseRef;
    setQty(qtyOf(store, values.Qty));
    m_RevCode = text(values.RevCode);
    m_revised = stampOf(store, values.Revised);
    m_ExtCode = text(values.ExtCode);
    m_extracted = stampOf(store, values.Extracted);
}

std::unique_ptr<clsPhaseQty> clsPhaseQty::Clone() const {
    auto copy = std::make_unique<clsPhaseQty>();
    copy->setID(m_ID);
    copy->m_PhaseRef = m_PhaseRef;
    copy->setQty(m_Qty);
    // Must follow setQty, which sets the flag on the copy for a nonzero quantity even when this
    // row's flag is clear.
    copy->m_QtyDirty = m_QtyDirty;
    copy->m_RevCode = m_RevCode;
    copy->m_revised = m_revised;
    copy->m_ExtCode = m_ExtCode;
    copy->m_extracted = m_extracted;
    return copy;
}
