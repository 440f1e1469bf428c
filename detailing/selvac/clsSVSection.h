#pragma once
// One Selvac bar of the project: a channel section cut to length under a bar
// mark, with its supports and overhangs, the forming of its two ends, its hole
// options, its quantities by phase and its holes. It is also a bar the
// section and hole-type catalogues can judge.
#include "detailing/model/BarSection.h"
#include "detailing/model/BarSpan.h"
#include "detailing/selvac/SelvacBarInterface.h"
#include "detailing/selvac/SelvacValidator.h"

#include <memory>
#include <QString>

class clsSaveFile;
class clsSVHoles;
class ItemLines;
class SelvacSectionRecord;

class clsSVSection : public SelvacBarInterface, public BarSection<clsSVHoles>, public BarSpan {
public:
    // A new bar: the catalogue's default range and its first section, no
    // restraint position, no holes, no quantity rows (a bar added to a
    // project gets a zero row per phase from it: clsSelvacs::Add).
    clsSVSection();
    // A bar whose section range and reference are left empty, for a caller
    // that sets them: the catalogue's defaults are not looked up.
    struct Unfilled {};
    explicit clsSVSection(Unfilled);
    ~clsSVSection() override;

    clsSVHoles& Buffer_SVHoles() { return *m_Holes; }
    void setBuffer_SVHoles(clsSVHoles holes);

    // Assembly mark, as typed; blank for a bar outside any assembly.
    const QString& assembly() const { return m_assembly; }
    void setAssembly(const QString& value) { m_assembly = value; }
    bool Compound() const { return m_Compound; }
    void setCompound(bool value) { m_Compound = value; }
    const QString& SecRange() const { return m_SecRange; }
    void setSecRange(const QString& value) { m_SecRange = value; }
    qint16 CrimpendLeft() const { return m_CrimpendLeft; }
    void setCrimpendLeft(qint16 value) { m_CrimpendLeft = value; }
    bool CrimpendLeft_NS() const { return m_CrimpendLeft_NS; }
    void setCrimpendLeft_NS(bool value) { m_CrimpendLeft_NS = value; }
    qint16 CrimpendLeft_Depth() const { return m_CrimpendLeft_Depth; }
    void setCrimpendLeft_Depth(qint16 value) { m_CrimpendLeft_Depth = value; }
    qint16 NotchLeft_Type() const { return m_NotchLeft_Type; }
    void setNotchLeft_Type(qint16 value) { m_NotchLeft_Type = value; }
    qint16 CrimpendRight() const { return m_CrimpendRight; }
    void setCrimpendRight(qint16 value) { m_CrimpendRight = value; }
    bool CrimpendRight_NS() const { return m_CrimpendRight_NS; }
    void setCrimpendRight_NS(bool value) { m_CrimpendRight_NS = value; }
    qint16 CrimpendRight_Depth() const { return m_CrimpendRight_Depth; }
    void setCrimpendRight_Depth(qint16 value) { m_CrimpendRight_Depth = value; }
    qint16 NotchRight_Type() const { return m_NotchRight_Type; }
    void setNotchRight_Type(qint16 value) { m_NotchRight_Type = value; }
    // Notches: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    qint16 Notch_Depth_1() const { return m_NotchDepth[0]; }
    void setNotch_Depth_1(qint16 value) { m_NotchDepth[0] = value; }
    qint16 Notch_Depth_2() const { return m_NotchDepth[1]; }
    void setNotch_Depth_2(qint16 value) { m_NotchDepth[1] = value; }
    qint16 Notch_Depth_3() const { return m_NotchDepth[2]; }
    void setNotch_Depth_3(qint16 value) { m_NotchDepth[2] = value; }
    qint16 Notch_Depth_4() const { return m_NotchDepth[3]; }
    void setNotch_Depth_4(qint16 value) { m_NotchDepth[3] = value; }
    qint16 Notch_Length_1() const { return m_NotchLength[0]; }
    void setNotch_Length_1(qint16 value) { m_NotchLength[0] = value; }
    qint16 Notch_Length_2() const { return m_NotchLength[1]; }
    void setNotch_Length_2(qint16 value) { m_NotchLength[1] = value; }
    qint16 Notch_Length_3() const { return m_NotchLength[2]; }
    void setNotch_Length_3(qint16 value) { m_NotchLength[2] = value; }
    qint16 Notch_Length_4() const { return m_NotchLength[3]; }
    void setNotch_Length_4(qint16 value) { m_NotchLength[3] = value; }
    // The same by notch number 1-4.
    qint16 Notch_Depth(int n) const { return m_NotchDepth[notchIndex(n)]; }
    void setNotch_Depth(int n, qint16 value) { m_NotchDepth[notchIndex(n)] = value; }
    qint16 Notch_Length(int n) const { return m_NotchLength[notchIndex(n)]; }
    void setNotch_Length(int n, qint16 value) { m_NotchLength[notchIndex(n)] = value; }

    // The five stored segment lengths added up.
    qint32 Span() const;
    // The segment lengths holes are placed with: the stored ones, or while the
    // bar has no length, 1000 mm for each segment in use.
    qint32 Datum_LOH_0To1K() const;
    qint32 Datum_1t2_0To1K() const;
    qint32 Datum_2t3_0To1K() const;
    qint32 Datum_3t4_0To1K() const;
    qint32 Datum_ROH_0To1K() const;
    qint32 Span_0To1K() const;

    // What is cut off each end of the nominal length: 0, 5 or 20 mm.
    qint32 LeftAllowance() const;
    qint32 RightAllowance() const;
    // The end allowance rule itself, from the values it reads; the bar, the
    // hole placement rule and the transfer import all use it. None for a
    // compound, formed or notched bar, or one without cleat or sleeve holes;
    // else 5 at each end, or with fire slots 20 at an end without overhang and
    // 5 at an overhanging one (0 and 0 for an overhang code outside 0-3).
    struct EndAllowances {
        qint32 left = 0;
        qint32 right = 0;
    };
    static EndAllowances AllowancesFor(bool compound, qint32 crimpendLeft, qint32 crimpendRight,
                                       qint32 notchLeftType, qint32 notchRightType, bool cleatHoles,
                                       bool sleeveHoles, bool fireSlots, qint32 overhang);
    // Finished length: Span less both allowances.
    qint32 Length_mm() const;
    // Weight of one bar in kg; 0 for a section the catalogue does not hold.
    double Weight() const;

    // The quantity of the bar's assembly (kept by the assembly); 0 without one.
    qint16 AssemblyQty() const;
    void setAssemblyQty(qint16 value);
    // Holes' connection count x Qty x AssemblyQty; a result beyond 32 bits is a vb::Error.
    qint32 ConnectionCount() const;
    // A new independent bar equal to this one, with the same ID.
    std::unique_ptr<clsSVSection> Clone() const;

    // The bar's values as the Selvac validator takes them.
    SelvacValidatorBar ValidatorBar() const;

    // Project file: the bar's keys under prefix, then its quantity rows
    // (prefix & "PhaseQtys") and holes (prefix & "Holes").
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads them back; holes left out add their lines to error. Always true. A
    // value that cannot be held is a vb::Error (the collection drops the bar).
    bool OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix, QString& error);
    // The same going on from the lines of the reader of the bars, which it
    // leaves after the bar's last line read; prefixBytes is the prefix as the
    // file holds it.
    bool OpenFile(ItemLines& lines, QByteArrayView prefixBytes, const clsSaveFile& store,
                  const QString& section, const QString& prefix, QString& error);

    // What the catalogues read of the bar.
    qint32 OverallSpan() const override { return Span(); }
    qint32 WebDepth() const override;
    qint32 FlangeDepth() const override;
    qint32 CrimpendLeftDepth() const override { return m_CrimpendLeft_Depth; }
    qint32 CrimpendRightDepth() const override { return m_CrimpendRight_Depth; }
    qint32 CrimpendDepth() const override;
    double Thickness() const override;
    bool LeftCrimpendNone() const override { return m_CrimpendLeft == 0; }
    bool LeftCrimpendIn() const override { return m_CrimpendLeft == 1; }
    bool LeftCrimpendOut() const override { return m_CrimpendLeft == 2; }
    bool RightCrimpendNone() const override { return m_CrimpendRight == 0; }
    bool RightCrimpendIn() const override { return m_CrimpendRight == 1; }
    bool RightCrimpendOut() const override { return m_CrimpendRight == 2; }
    QString WizardReference() const override { return m_SecRef; }
    QString SectionLine() const override;
    SelvacValidatorHoleList BarHoles() const override;
    const SelvacHoleTypeList& SelvacHoleTypes() const override;

    // The name of a section-line code; empty for a code outside 0-3.
    static QString SectionLineName(qint32 code);

private:
    static int notchIndex(int n);
    // The record of SecRef; nullptr for a blank reference. An unknown one is a CatalogueError.
    const SelvacSectionRecord* sectionRecord() const;
    qint32 segment0To1K(qint32 stored, bool inUse) const;
    void readEndDefaults(bool left);
    // The bar's keys before its lists; the assembly quantity it states.
    qint16 openKeys(const BarKeyReader& r);
    // Makes the assembly the bar names when the project has none of that
    // mark: only a bar read whole does.
    void makeAssembly(qint16 storedAssemblyQty) const;

    QString m_assembly;
    bool m_Compound = false;
    QString m_SecRange;
    qint16 m_CrimpendLeft = 0;
    bool m_CrimpendLeft_NS = false;
    qint16 m_CrimpendLeft_Depth = 0;
    qint16 m_NotchLeft_Type = 0;
    qint16 m_CrimpendRight = 0;
    bool m_CrimpendRight_NS = false;
    qint16 m_CrimpendRight_Depth = 0;
    qint16 m_NotchRight_Type = 0;
    qint16 m_NotchDepth[4] = {0, 0, 0, 0};
    qint16 m_NotchLength[4] = {0, 0, 0, 0};
};
