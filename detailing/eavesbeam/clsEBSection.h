#pragma once
// One eaves beam of the project: one of the four eaves-beam sections cut to a
// span under a mark, at a flange angle, with its standard hole options, its
// quantities by phase and its holes.
#include "detailing/model/BarSection.h"

#include <memory>
#include <QString>

class clsSaveFile;
class clsEBHoles;

class clsEBSection : public BarSection<clsEBHoles> {
public:
    // A new beam: section "E185/140", no strut position, no holes, a zero
    // quantity row per project phase when added to a project's collection.
    clsEBSection();
    ~clsEBSection() override;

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

private:
    qint32 m_Span = 0;
    qint16 m_FlangeAngle = 0;
    bool m_CleatHoles = false;
    bool m_StrutHoles = false;
    qint16 m_StrutPos = -1;
};
