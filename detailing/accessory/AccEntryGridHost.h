#pragma once
// The accessory entry core as the window its Selected grid sits in: the
// grid's requests answered by the buffer, the details fields, the whole-mark
// check and the window of AccEntry.
#include "detailing/accessory/AccessoryGridHost.h"

class AccEntry;

class AccEntryGridHost : public AccessoryGridHost {
public:
    explicit AccEntryGridHost(AccEntry& entry) : m_entry(entry) {}

    clsAccessories& Buffer_Accessories() override;
    AccessoryType Buffer_AccType() const override;
    bool InHouse() const override;
    bool SelectedTabChosen() const override;

    void setBuffer_Accessory(std::unique_ptr<clsAccessory> accessory, qint32 position) override;
    void setBuffer_Mark(const QString& value) override;
    void setBuffer_Qty(qint16 value) override;
    void setBuffer_RevCode(const QString& value) override;
    void setBuffer_Revised(const QDateTime& value) override;
    void setBuffer_Notes_2(const QString& value) override;
    void setBuffer_Notes_3(const QString& value) override;
    void setBuffer_Field_Boolean(int n, bool value) override;
    void setBuffer_Field_Integer(int n, qint16 value) override;
    void setBuffer_Field_String(int n, const QString& value) override;
    clsPhaseQtys& Buffer_PhaseQtys() const override;
    void setBuffer_Dirty(bool value) override;

    vb::Variant FieldValue_Dets(int n) const override;
    void setFieldValue_Dets(int n, const vb::Variant& value) override;

    bool ValOK() override;
    void MarkRenamed(const QString& from, const QString& to) override;
    bool ShowQtyEntry() override;
    void setDeleteEnabled(bool value) override;

private:
    AccEntry& m_entry;
};
