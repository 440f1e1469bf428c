#pragma once
// What a Selvac and a Torvane bar keep alike about their length and standard
// holes: the span type and overhangs, the five stored segment lengths, the
// cleat, stay and sleeve holes, fire slots and restraints; how they are saved
// and read back; and the end allowances fire slots ask for.
#include <QtGlobal>
#include <utility>

class BarKeyReader;
class BarKeyWriter;

class BarSpan {
public:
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

    // What is cut off the left and right end of a bar whose ends take the
    // allowance: 5 mm each; with fire slots 20 at an end without overhang and
    // 5 at an overhanging one, 0 and 0 for an overhang code outside 0-3.
    static std::pair<qint32, qint32> StandardAllowances(bool fireSlots, qint32 overhang);

protected:
    BarSpan() = default;
    ~BarSpan() = default;
    BarSpan(const BarSpan&) = default;
    BarSpan& operator=(const BarSpan&) = default;

    void copySpanInto(BarSpan& copy) const { copy = *this; }
    // From SpanType to RestraintPos, in the order both families store them.
    void saveSpan(const BarKeyWriter& w) const;
    void openSpan(const BarKeyReader& r);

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
