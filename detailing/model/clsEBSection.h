#pragma once
// One eaves beam of the project: one of the four eaves-beam sections cut to a
// span under a mark, at a flange angle, with its standard hole options, its
// quantities by phase and its holes.
#include "detailing/model/clsEBHoles.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/PhaseFollower.h"

#include <memory>
#include <QDateTime>
#include <QString>

class clsSaveFile;

class clsEBSection : public PhaseFollower {
public:
    // A new beam: section "E185/140", no strut position, no holes, a zero
    // quantity row per project phase when added to a project's collection.
    clsEBSection();
    ~clsEBSection() override;
    clsEBSection(const clsEBSection&) = delete;
    clsEBSection& operator=(const clsEBSection&) = delete;

    clsPhaseQtys& PhaseQtys() { return m_PhaseQtys; }
    const clsPhaseQtys& PhaseQtys() const { return m_PhaseQtys; }
    void setPhaseQtys(clsPhaseQtys rows) { m_PhaseQtys = std::move(rows); }
    clsEBHoles& Holes() { return m_Holes; }
    const clsEBHoles& Holes() const { return m_Holes; }
    void setHoles(clsEBHoles holes) { m_Holes = std::move(holes); }

    const QString& ID() const { return m_ID; }
    void setID(const QString& value);
    const QString& mark() const { return m_mark; }
    void setMark(const QString& value) { m_mark = value; }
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
    // Overall length in mm.
    qint32 Span() const { return m_Span; }
    void setSpan(qint32 value) { m_Span = value; }
    // Degrees from the horizontal.
    qint16 FlangeAngle() const { return m_FlangeAngle; }
    void setFlangeAngle(qint16 value) { m_FlangeAngle = value; }
    bool CleatHoles() const { return m_CleatHoles; }
    void setCleatHoles(bool value) { m_CleatHoles = value; }
    bool StrutHoles() const { return m_StrutHoles; }
    void setStrutHoles(bool value) { m_StrutHoles = value; }
    // -1 none, 0 mid span, 1 third points, 2 quarter points. Any value is
    // stored; the entry window tells the user about one it does not offer.
    qint16 StrutPos() const { return m_StrutPos; }
    void setStrutPos(qint16 value) { m_StrutPos = value; }

    // Span less 5 mm at each end.
    qint32 Length_mm() const { return qint32(qint64(m_Span) - 10); }
    // Weight of one beam in kg; 0 for a section other than the four.
    double Weight() const;
    // The rows' total for the reference (with extract, rows revised since
    // their last export are stamped); the beam's quantity becomes the total
    // of all its rows.
    qint32 QtyByPhase(const QString& ref, bool extract);

    std::unique_ptr<clsEBSection> Clone() const;

    // The beam's 12 keys under prefix, then its quantity rows and holes.
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    bool OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

    void PhaseDelete(const QString& oldRef) override;
    void PhaseAdd(const QString& newRef) override;
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override;

private:
    clsPhaseQtys m_PhaseQtys;
    clsEBHoles m_Holes;
    QString m_ID;
    bool m_IDSet = false;
    QString m_mark;
    QString m_SecRef;
    qint16 m_Qty = 0;
    QString m_RevCode;
    QDateTime m_revised;
    QString m_ExtCode;
    QDateTime m_extracted;
    QString m_Notes_2;
    QString m_Notes_3;
    qint32 m_Span = 0;
    qint16 m_FlangeAngle = 0;
    bool m_CleatHoles = false;
    bool m_StrutHoles = false;
    qint16 m_StrutPos = -1;
};
