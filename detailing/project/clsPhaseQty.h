#pragma once
#include <memory>
#include <optional>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

class clsSaveFile;
namespace savefile {
class ItemKeys;
class KeyWriter;
} // namespace savefile

// A mark's quantity in one phase, with the revision code and time of its last
// change and the code and time of its last export to a transfer file.
class clsPhaseQty {
public:
    clsPhaseQty();

    // Writes prefix & "PhaseRef", "Qty", "RevCode", "Revised", "ExtCode", "Extracted".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // The same through a key writer whose prefix is the row's.
    void SaveFile(savefile::KeyWriter& w) const;
    // Reads the same keys. Throws vb::Error for a quantity beyond 16 bits or a
    // date-time text that cannot be read.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);
    // The same from the row's keys, its reference already read from them.
    void OpenFile(savefile::ItemKeys& keys, const QString& phaseRef);
    // The row's values after its reference, as the file holds them (empty for a missing key).
    struct FileValues {
        std::optional<QByteArrayView> Qty, RevCode, Revised, ExtCode, Extracted;
    };
    void OpenFile(const clsSaveFile& store, const QString& phaseRef, const FileValues& values);

    bool QtyDirty() const { return m_QtyDirty; }
    void setQtyDirty(bool value) { m_QtyDirty = value; }
    QString ID() const { return m_ID; }
    void setID(const QString& value); // only the first ID sticks
    QString PhaseRef() const { return m_PhaseRef; }
    void setPhaseRef(const QString& value) { m_PhaseRef = value; }
    qint16 Qty() const { return m_Qty; }
    void setQty(qint16 value); // a changed value sets QtyDirty
    QString RevCode() const { return m_RevCode; }
    void setRevCode(const QString& value) { m_RevCode = value; }
    QDateTime revised() const { return m_revised; }
    void setRevised(const QDateTime& value) { m_revised = value; }
    QString ExtCode() const { return m_ExtCode; }
    void setExtCode(const QString& value) { m_ExtCode = value; }
    QDateTime extracted() const { return m_extracted; }
    void setExtracted(const QDateTime& value) { m_extracted = value; }

    std::unique_ptr<clsPhaseQty> Clone() const;

private:
    bool m_QtyDirty = false;
    QString m_ID;
    QString m_PhaseRef;
    qint16 m_Qty = 0;
    QString m_RevCode;
    QDateTime m_revised;
    QString m_ExtCode;
    QDateTime m_extracted;
};
