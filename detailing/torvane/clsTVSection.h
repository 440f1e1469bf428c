#pragma once
// One Torvane bar of the project: a purlin or rail section cut to length under
// a bar mark, with up to four supports and two overhangs, its standard hole
// options, its quantities by phase and its holes.
#include "detailing/model/BarSection.h"
#include "detailing/model/BarSpan.h"

#include <memory>
#include <QString>

class clsSaveFile;
class clsTVHoles;
class TorvaneSectionRecord;

class clsTVSection : public BarSection<clsTVHoles>, public BarSpan {
public:
    // A new bar: the catalogue's default range and its first section, single
    // span, no overhang, no restraint position, no holes, a zero quantity row
    // per project phase when added to a project's collection.
    clsTVSection();
    ~clsTVSection() override;

    const QString& SecRange() const { return m_SecRange; }
    void setSecRange(const QString& value) { m_SecRange = value; }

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

    // A new independent bar equal to this one, with the same ID.
    std::unique_ptr<clsTVSection> Clone() const;

    // The bar's 21 keys under prefix, then its quantity rows (prefix &
    // "PhaseQtys") and holes (prefix & "Holes").
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads them back; holes left out add their lines to error. A value that
    // cannot be read is a vb::Error.
    bool OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix, QString& error);

private:
    // The record of SecRef; nullptr when there is none (or no catalogue).
    const TorvaneSectionRecord* sectionRecord() const;

    QString m_SecRange;
};
