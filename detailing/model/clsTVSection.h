#pragma once
// One Torvane bar of the project: a purlin or rail section cut to length under
// a bar mark, with up to four supports and two overhangs, its standard hole
// options, its quantities by phase and its holes.
#include "detailing/model/clsTVHoles.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/PhaseFollower.h"

#include <memory>
#include <QDateTime>
#include <QString>

class clsSaveFile;
class TorvaneSectionRecord;

class clsTVSection : public PhaseFollower {
public:
    // A new bar: the catalogue's default range and its first section, single
    // span, no overhang, no restraint position, no holes, a zero quantity row
    // per project phase when added to a project's collection.
    clsTVSection();
    ~clsTVSection() override;
    clsTVSection(const clsTVSection&) = delete;
    clsTVSection& operator=(const clsTVSection&) = delete;

    clsPhaseQtys& PhaseQtys() { return m_PhaseQtys; }
    const clsPhaseQtys& PhaseQtys() const { return m_PhaseQtys; }
    void setPhaseQtys(clsPhaseQtys rows) { m_PhaseQtys = std::move(rows); }
    clsTVHoles& Holes() { return m_Holes; }
    const clsTVHoles& Holes() const { return m_Holes; }
    void setHoles(clsTVHoles holes) { m_Holes = std::move(holes); }

    // Stored values: plain stores, except that only the first ID sticks.
    const QString& ID() const { return m_ID; }
    void setID(const QString& value);
    const QString& mark() const { return m_mark; }
    void setMark(const QString& value) { m_mark = value; }
    const QString& SecRange() const { return m_SecRange; }
    void setSecRange(const QString& value) { m_SecRange = value; }
    const QString& SecRef() const { return m_SecRef; }
    void setSecRef(const QString& value) { m_SecRef = value; }
    qint16 Qty() const { return m_Qty; }
    void setQty(qint16 value) { m_Qty = value; }
    const QString& RevCode() const { return m_RevCode; }
    void setRevCode(const QString& value) { m_RevCode = value; }
    const QDateTime& revised() const { return m_revised; }
    void setRevised(const QDateTime& value) { m_revised = value; }
    const QString& ExtCode() const { return m_ExtCode; }
    void setExtCode(const QString& value) { m_ExtCode = value; }
    const QDateTime& extracted() const { return m_extracted; }
    void setExtracted(const QDateTime& value) { m_extracted = value; }
    const QString& Notes_2() const { return m_Notes_2; }
    void setNotes_2(const QString& value) { m_Notes_2 = value; }
    const QString& Notes_3() const { return m_Notes_3; }
    void setNotes_3(const QString& value) { m_Notes_3 = value; }
    // 0 single, 1 double, 2 triple span.
    qint16 SpanType() const { return m_SpanType; }
    void setSpanType(qint16 value) { m_SpanType = value; }
    // 0 none, 1 left, 2 right, 3 both.
    qint16 Overhang() const { return m_Overhang; }
    void setOverhang(qint16 value) { m_Overhang = value; }
    qint32 Datum_LOH() const { return m_Datum_LOH; }
    void setDatum_LOH(qint32 value) { m_Datum_LOH = value; }
    qint32 Datum_1t2() const { return m_Datum_1t2; }
    void setDatum_1t2(qint32 value) { m_Datum_1t2 = value; }
    qint32 Datum_2t3() const { return m_Datum_2t3; }
    void setDatum_2t3(qint32 value) { m_Datum_2t3 = value; }
    qint32 Datum_3t4() const { return m_Datum_3t4; }
    void setDatum_3t4(qint32 value) { m_Datum_3t4 = value; }
    qint32 Datum_ROH() const { return m_Datum_ROH; }
    void setDatum_ROH(qint32 value) { m_Datum_ROH = value; }
    bool CleatHoles() const { return m_CleatHoles; }
    void setCleatHoles(bool value) { m_CleatHoles = value; }
    bool StayHoles() const { return m_StayHoles; }
    void setStayHoles(bool value) { m_StayHoles = value; }
    bool FireSlots() const { return m_FireSlots; }
    void setFireSlots(bool value) { m_FireSlots = value; }
    // 0 none, 1 left, 2 right, 3 both ends.
    qint16 SleeveHoles() const { return m_SleeveHoles; }
    void setSleeveHoles(qint16 value) { m_SleeveHoles = value; }
    // 0 none, 1 rail tube, 2 purlin tube, 3 tiled roof struts, 4 grapnel tie.
    qint16 Restraints() const { return m_Restraints; }
    void setRestraints(qint16 value) { m_Restraints = value; }
    // -1 none chosen, 0 mid span, 1 third points, 2 quarter points.
    qint16 RestraintPos() const { return m_RestraintPos; }
    void setRestraintPos(qint16 value) { m_RestraintPos = value; }

    // Datum points and overhangs in use for the span type and overhang codes.
    bool DatumLOH() const { return m_Overhang == 1 || m_Overhang == 3; }
    bool Datum1() const { return m_SpanType >= 0 && m_SpanType <= 2; }
    bool Datum2() const { return Datum1(); }
    bool Datum3() const { return m_SpanType == 1 || m_SpanType == 2; }
    bool Datum4() const { return m_SpanType == 2; }
    bool DatumROH() const { return m_Overhang == 2 || m_Overhang == 3; }

    // Section depth in mm; 0 for a section the catalogue does not hold.
    qint16 SecDepth() const;
    // The five segments added up (vb::Error when beyond 32 bits).
    qint32 Span() const;
    // What is cut off each end: 5 mm, with fire slots 20 at an end without
    // overhang, nothing for an unknown overhang code with fire slots.
    qint32 LeftAllowance() const;
    qint32 RightAllowance() const;
    // Finished length: Span less both allowances.
    qint32 Length_mm() const;
    // Weight of one bar in kg; 0 for a section the catalogue does not hold.
    double Weight() const;

    qint32 QtyByPhase(const QString& ref, bool extract) { return m_PhaseQtys.QtyByPhase(ref, extract); }

    // A new independent bar equal to this one, with the same ID.
    std::unique_ptr<clsTVSection> Clone() const;

    // The bar's 21 keys under prefix, then its quantity rows (prefix &
    // "PhaseQtys") and holes (prefix & "Holes").
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads them back; holes left out add their lines to error. A value that
    // cannot be read is a vb::Error.
    bool OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix, QString& error);

    void PhaseDelete(const QString& oldRef) override;
    void PhaseAdd(const QString& newRef) override;
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override;

private:
    // The record of SecRef; nullptr when there is none (or no catalogue).
    const TorvaneSectionRecord* sectionRecord() const;

    clsPhaseQtys m_PhaseQtys;
    clsTVHoles m_Holes;
    QString m_ID;
    bool m_IDSet = false;
    QString m_mark;
    QString m_SecRange;
    QString m_SecRef;
    qint16 m_Qty = 0;
    QString m_RevCode;
    QDateTime m_revised;
    QString m_ExtCode;
    QDateTime m_extracted;
    QString m_Notes_2;
    QString m_Notes_3;
    qint16 m_SpanType = 0;
    qint16 m_Overhang = 0;
    qint32 m_Datum_LOH = 0;
    qint32 m_Datum_1t2 = 0;
    qint32 m_Datum_2t3 = 0;
    qint32 m_Datum_3t4 = 0;
    qint32 m_Datum_ROH = 0;
    bool m_CleatHoles = false;
    bool m_StayHoles = false;
    bool m_FireSlots = false;
    qint16 m_SleeveHoles = 0;
    qint16 m_Restraints = 0;
    qint16 m_RestraintPos = -1;
};
