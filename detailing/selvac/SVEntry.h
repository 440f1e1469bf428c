#pragma once
// The core of the Selvac entry window (frmSVEntry lays its controls over it):
// the mark being edited, held as a clone of a project bar (the buffer), whose
// values the Buffer_ members read and write; the edit state; the formed ends
// and notches with the values each one derives; the members the catalogues
// read back of the bar; the field checks and the whole-mark and hole
// validation with the message boxes the user sees.
//
// A value written with the value it already has changes nothing and signals
// nothing. The window mirrors the buffer on fieldChanged (one field) and
// bufferLoaded (every field).
#include "detailing/entry/EntryCoreContract.h"
#include "detailing/entry/EntryDatumTabs.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntrySpanBuffer.h"
#include "detailing/entry/GridCells.h"
#include "detailing/selvac/SelvacBarInterface.h"
#include "detailing/selvac/SVEndCandidate.h"
#include "detailing/selvac/SVHoleGenerators.h"

#include <array>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class clsDetailing;
class clsPhaseQtys;
class clsSelvacs;
class clsSVHole;
class clsSVHoles;
class clsSVSection;
class SelvacSectionRecord;

class SVEntry : public EntrySpanBuffer<SVEntry, clsSVSection, clsSelvacs>, public SelvacBarInterface {
    Q_OBJECT
    using Base = EntrySpanBuffer<SVEntry, clsSVSection, clsSelvacs>;
    friend EntryBuffer<SVEntry, clsSVSection, clsSelvacs>;

public:
    // The Crimpends button; Accept on either tab enables Delete.
    static constexpr bool HasCrimpends = true;
    static constexpr bool AcceptOnSelectedEnablesDelete = true;

    // The fields of the Details tab, as fieldChanged names them.
    using Field = SpanEntryFields::Field;
    using enum SpanEntryFields::Field;

    // The Details tab's controls that a failed check gives the focus to.
    enum Control {
        ctlNone,
        cboAssembly,
        cboArray_1, // mark
        txtAssemblyQty,
        txtArray_6, // bar quantity
        txtArray_0, // left overhang
        txtArray_2, // span 1-2
        txtArray_3, // span 2-3
        txtArray_4, // span 3-4
        txtArray_5, // right overhang
        cmdArray_3, // the Crimpends button
        txtArray_7, // revision letters
        txtNotes_2
    };
    Q_ENUM(Control)

    // A new, empty mark in the buffer; options gives the chosen tab and the in-house mode.
    explicit SVEntry(clsDetailing& options, QObject* parent = nullptr);
    ~SVEntry() override;

    qint32 ChosenTab() const override;
    bool InHouse() const;

    // ---- the buffer

    // The project's Selvac bars.
    clsSelvacs& Buffer_Selvacs() const;
    // The buffered bar. Its ID names the project's bar it was cloned from.
    clsSVSection& Buffer_SVSection() const { return *m_buffer; }
    // Loads a mark: it becomes the buffer, its end values are set again in the
    // order that lets the stored ones win, and Buffer_Dirty ends False. No
    // standard holes are made, no picture drawn and no button changed meanwhile.
    void setBuffer_SVSection(std::unique_ptr<clsSVSection> mark);
    clsSVHoles& Buffer_SVHoles() const;
    // The mark in hand: the buffer on the Details tab, the project's bar of the
    // Selected grid's current row on the Selected tab, else none.
    clsSVSection* Current_SVSection() const;

    // The assembly mark the buffered mark had when it entered the buffer.
    const QString& LoadedAssembly() const { return m_LoadedAssembly; }
    void setLoadedAssembly(const QString& value) { m_LoadedAssembly = value; }

    // Field values. Texts are trimmed (the section range and reference are
    // kept as given); a list index is -1 while nothing is chosen.
    void setBuffer_Mark(const QString& value);
    QString Buffer_Assembly() const;
    QString NamingAssembly() const override { return Buffer_Assembly(); }
    void setBuffer_Assembly(const QString& value);
    qint16 Buffer_AssemblyQty() const { return m_AssemblyQty; }
    void setBuffer_AssemblyQty(qint16 value);
    bool Buffer_Compound() const;
    void setBuffer_Compound(bool value);
    QString Buffer_SecRange() const;
    void setBuffer_SecRange(const QString& value);
    // Not in in-house mode, where the order line's section stays.
    void setBuffer_SecRef(const QString& value);
    // 0 "None", 1 "Tube restraints", 2 "Tiled roof struts", -1 blank; another
    // code leaves the field as it is.
    qint16 Buffer_Restraints() const;
    void setBuffer_Restraints(qint16 value);
    static qint16 RestraintCode(const QString& text);
    static QString RestraintText(qint16 code);

    // In-house mode: the project's Selvac list becomes the current order
    // line's marks, each with the line's section reference. Marks that cannot
    // be read (RecordSetError, CatalogueError) leave the list empty.
    void InHouse_Get();
    // In-house mode: hands every mark back to the order selection. Empty when
    // handed back; else why not (a value too long for the order's field, the
    // order database failing), nothing being handed back or lost.
    QString InHouse_Put();

    // ---- lengths and datum segments

    // Each segment's length, or while no length at all is entered 1000 mm for
    // each segment the span type and overhang use.
    qint32 Buffer_Datum_LOH_0To1K() const;
    qint32 Buffer_Datum_1t2_0To1K() const;
    qint32 Buffer_Datum_2t3_0To1K() const;
    qint32 Buffer_Datum_3t4_0To1K() const;
    qint32 Buffer_Datum_ROH_0To1K() const;
    qint32 Buffer_Span_0To1K() const;

    // The datum tabs under the section picture: which show and the border
    // picture that joins each to its neighbours. A compound bar shows none and
    // changes no border (empty keys).
    using DatumTabLook = EntryDatumTabs::Look;
    DatumTabLook DatumTabs() const;
    // The same with another tab shown as drawn.
    DatumTabLook DatumTabs(qint16 shown) const;
    // Shows the whole bar when the shown datum's segment is no longer in use;
    // not for a compound bar, whose tabs are all hidden.
    void DatumTabs_Refresh();

    // ---- the hole template: the next hole a standard-hole generator adds

    qint16 Buffer_SVHoles_Position() const { return m_template.Position; }
    void setBuffer_SVHoles_Position(qint16 value) { m_template.Position = value; }
    qint16 Buffer_SVHoles_Datum() const { return m_template.Datum; }
    void setBuffer_SVHoles_Datum(qint16 value) { m_template.Datum = value; }
    qint16 Buffer_SVHoles_LeftOrRight() const { return m_template.LeftOrRight; }
    void setBuffer_SVHoles_LeftOrRight(qint16 value) { m_template.LeftOrRight = value; }
    qint32 Buffer_SVHoles_Dimension() const { return m_template.Dimension; }
    void setBuffer_SVHoles_Dimension(qint32 value) { m_template.Dimension = value; }
    qint16 Buffer_SVHoles_HoleType() const { return m_template.HoleType; }
    void setBuffer_SVHoles_HoleType(qint16 value) { m_template.HoleType = value; }
    qint32 Buffer_SVHoles_DimA() const { return m_template.DimA; }
    void setBuffer_SVHoles_DimA(qint32 value) { m_template.DimA = value; }
    qint32 Buffer_SVHoles_DimB() const { return m_template.DimB; }
    void setBuffer_SVHoles_DimB(qint32 value) { m_template.DimB = value; }
    const QString& Buffer_SVHoles_HQFCode() const { return m_template.HQFCode; }
    void setBuffer_SVHoles_HQFCode(const QString& value) { m_template.HQFCode = value; }
    const QString& Buffer_SVHoles_ID() const { return m_template.ID; }
    void setBuffer_SVHoles_ID(const QString& value) { m_template.ID = value; }

    // ---- the hole grid's current hole

    // The current hole, or none for an index outside the holes.
    clsSVHole* Current_SVHole() const;

    // ---- formed ends and notches (1 top left, 2 top right, 3 bottom left, 4 bottom right)

    // Forming: 0 none, 1 in, 2 out, -1 none chosen. A formed end takes the
    // section's defaults for what it lacks; an unformed one loses its notches.
    qint16 Buffer_CrimpendLeft() const;
    void setBuffer_CrimpendLeft(qint16 value);
    qint16 Buffer_CrimpendRight() const;
    void setBuffer_CrimpendRight(qint16 value);
    // Non-standard formed length: True makes the notches non-standard; False
    // brings back the default formed length and standard notches.
    bool Buffer_CrimpendLeft_NS() const;
    void setBuffer_CrimpendLeft_NS(bool value);
    bool Buffer_CrimpendRight_NS() const;
    void setBuffer_CrimpendRight_NS(bool value);
    qint16 Buffer_CrimpendLeft_Depth() const;
    void setBuffer_CrimpendLeft_Depth(qint16 value);
    qint16 Buffer_CrimpendRight_Depth() const;
    void setBuffer_CrimpendRight_Depth(qint16 value);
    // Notch type: 0 none, 1 standard, 2 non-standard, -1 none chosen. While it
    // is standard, each notch's depth follows its length.
    qint16 Buffer_NotchLeft_Type() const;
    void setBuffer_NotchLeft_Type(qint16 value);
    qint16 Buffer_NotchRight_Type() const;
    void setBuffer_NotchRight_Type(qint16 value);
    qint16 Buffer_Notch_Depth(int n) const;
    void setBuffer_Notch_Depth(int n, qint16 value);
    qint16 Buffer_Notch_Length(int n) const;
    void setBuffer_Notch_Length(int n, qint16 value);
    // The crimpend & notch dialog changed that end (the formed-end hole is then rebuilt).
    bool Buffer_LeftDirty() const { return m_LeftDirty; }
    void setBuffer_LeftDirty(bool value) { m_LeftDirty = value; }
    bool Buffer_RightDirty() const { return m_RightDirty; }
    void setBuffer_RightDirty(bool value) { m_RightDirty = value; }

    // Forces the end values the section's allowed configurations leave no
    // choice about, and enables the Crimpends button when any end may be
    // formed or notched.
    void ApplySectionEndOptions();
    bool CrimpendsEnabled() const { return m_crimpendsEnabled; }

    // ---- what the catalogues read back of the bar

    qint32 OverallSpan() const override;
    qint32 WebDepth() const override;
    // With a current hole on a top (bottom) flange the top (bottom) flange
    // depth; else the larger of the two.
    qint32 FlangeDepth() const override;
    qint32 CrimpendLeftDepth() const override;
    qint32 CrimpendRightDepth() const override;
    // The formed length at the current hole's end (0 elsewhere); without a
    // current hole the larger of the two.
    qint32 CrimpendDepth() const override;
    double Thickness() const override;
    bool LeftCrimpendNone() const override;
    bool LeftCrimpendIn() const override;
    bool LeftCrimpendOut() const override;
    bool RightCrimpendNone() const override;
    bool RightCrimpendIn() const override;
    bool RightCrimpendOut() const override;
    QString WizardReference() const override;
    QString SectionLine() const override;
    SelvacValidatorHoleList BarHoles() const override;
    const SelvacHoleTypeList& SelvacHoleTypes() const override;
    // An assembly quantity must be entered: the mark is in an assembly, or no
    // section with its compound setting may be used outside one.
    bool AssemblyQtyRequired() const;

    // ---- the edited mark in the project

    // 1-based place in Buffer_Selvacs of the bar the buffer was cloned from,
    // found by its ID (several bars may share an assembly mark and mark); 0
    // when it is not there: a new mark, or a bar removed meanwhile.
    qint32 Buffer_ListIndex() const;

    // ---- field checks: true when the value may be accepted; a failed check
    // adds a CR, "- " and its text to the running message

    bool ValOK_Buffer_Mark(QString& message) const;
    bool ValOK_Buffer_Assembly(QString& message) const;
    bool ValOK_Buffer_AssemblyQty(QString& message) const;
    // The lengths against the section's limits; whole-mark validation writes their lines.
    bool ValOK_Buffer_Datum_LOH() const;
    bool ValOK_Buffer_Datum_1t2() const;
    bool ValOK_Buffer_Datum_2t3() const;
    bool ValOK_Buffer_Datum_3t4() const;
    bool ValOK_Buffer_Datum_ROH() const;
    bool ValOK_Buffer_Span() const;
    // Fields without a rule of their own.
    static bool ValOK_Buffer_RevCode() { return true; }
    static bool ValOK_Buffer_Revised() { return true; }
    static bool ValOK_Buffer_Compound() { return true; }
    static bool ValOK_Buffer_SecRange() { return true; }
    static bool ValOK_Buffer_SecRef() { return true; }
    static bool ValOK_Buffer_SpanType() { return true; }
    static bool ValOK_Buffer_Overhang() { return true; }
    static bool ValOK_Buffer_CleatHoles() { return true; }
    static bool ValOK_Buffer_StayHoles() { return true; }
    static bool ValOK_Buffer_FireSlots() { return true; }
    static bool ValOK_Buffer_SleeveHoles() { return true; }
    static bool ValOK_Buffer_Restraints() { return true; }
    static bool ValOK_Buffer_RestraintPos() { return true; }
    static bool ValOK_Buffer_Notes_2() { return true; }
    static bool ValOK_Buffer_Notes_3() { return true; }

    // ---- end checks

    bool ValOK_CrimpendConfiguration(QString& message) const;
    bool ValOK_NotchConfiguration(QString& message) const;
    // Notch n: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    bool ValOK_Buffer_Notch_Length(int n, QString& message) const;
    bool ValOK_Buffer_Notch_Depth(int n, QString& message) const;
    bool ValOK_Buffer_CrimpendLeft_Depth(QString& message) const;
    bool ValOK_Buffer_CrimpendRight_Depth(QString& message) const;
    // Whether the section allows a non-standard formed length at that end for
    // candidate forming and formed lengths of both ends; the buffer is not touched.
    bool LeftCrimpendLengthValid(const SVEndCandidate::Ends& candidate) const;
    bool RightCrimpendLengthValid(const SVEndCandidate::Ends& candidate) const;

    // ---- whole-mark validation

    // Runs every check of the mark in order and gives the focus (Details tab)
    // to the field of the first failure. True when all passed, or only
    // warnings failed and the user chose to go on; otherwise the error box.
    bool Valid_Section() override;
    // The warnings among the checks' lines, in the order their phrases are joined.
    static const QList<EntryMessage::Warning>& Warnings();
    // Whether the assembly-mark field takes the focus (else the mark field).
    bool AssemblyFieldEnabled() const { return Enabled(enAssembly); }
    void setAssemblyFieldEnabled(bool value) { setEnabled(enAssembly, value); }

    // ---- hole validation

    // Checks every hole of the buffer and the bar's hole count; a failure
    // clears ok. Returns ok.
    bool ValOK_HoleGroups(bool& ok, QString& message);
    // Checks hole number index (1-based) and shows its own box; true when it may be kept.
    bool Valid_Hole(qint32 index);
    // The checks of one hole, in the order they run.
    bool ValOK_HoleAvailability(QString& message, const clsSVHole& hole) const;
    bool ValOK_Dimension(QString& message, const clsSVHole& hole) const;
    bool ValOK_DimB(QString& message, const clsSVHole& hole) const;
    bool ValOK_DimAB(QString& message, const clsSVHole& hole) const;
    bool ValOK_HoleCombinations(QString& message, const clsSVHole& hole) const;
    bool ValOK_HQFCode(QString& message, const clsSVHole& hole) const;
    bool ValOK_Duplicate(QString& message, const clsSVHole& hole) const;
    // The most holes a bar may carry, counted as the transfer files count them
    // (clsSVHoles::DetailLimit).
    static const qint32 HoleCountLimit;
    static qint32 HoleCount(const clsSVHole& hole);

    // ==== loading and accepting marks, commands, field events, tabs, keys,
    // closing and copying. Every handler below is what the window calls when
    // the user acts; a value that code writes into a list or check box runs
    // that control's handler here explicitly, in the order the window's
    // controls would raise it.

    // Controls whose enabled state follows the mark (EntryCore::Enabled).
    enum Part {
        enAssembly = 1, // cboAssembly with its label
        enAssemblyQty,  // txtAssemblyQty with its label
        enCompound,     // chkArray(3)
        enCleatHoles,   // chkArray(0)
        enStayHoles,    // chkArray(1)
        enFireSlots,    // chkArray(2)
        enSleeveHoles,  // cboArray(6) with its label
        enRestraints,   // cboArray(7) with "Restraint:"
        enRestraintPos, // cboArray(5)
        enDatum_LOH,    // the length boxes with their labels
        enDatum_2t3,
        enDatum_3t4,
        enDatum_ROH,
        enCrimpends, // cmdArray(3)
        enDelete,    // cmdArray(2)
        enAddHole,   // cmdArray(6)
        enPhaseQtys  // picGadget(0) with cmdArray(5), shown for a phased project
    };
    Q_ENUM(Part)

    // The drop-down lists the core fills (the fixed ones are the window's).
    enum List { lstAssembly, lstMark, lstSecRange, lstSecRef, lstRestraints };
    Q_ENUM(List)
    const QStringList& ListItems(List list) const { return m_lists[list]; }

    // ---- loading and accepting

    // Writes the buffer into the project: a new mark is added and loaded
    // again; a changed mark replaces the values of the project's bar it was
    // cloned from, with the revision letter stepped when the user left it
    // unchanged. Every value is worked out before the bar is written. False,
    // with the project untouched, when that bar is no longer in the project.
    bool AcceptMark();

    // ---- field events

    // Focus on the mark list: it is filled with the marks of the assembly in
    // the assembly field; on the assembly list: with every assembly.
    void cboArray_GotFocus(qint16 Index);
    void cboAssembly_GotFocus();
    // The quantity field of a phased project opens the phase quantities; the
    // focus moves on past it first (back to the marks with Shift+Tab).
    void txtArray_GotFocus(qint16 Index, bool backwards = false);
    // A choice in a list, after the window wrote the value.
    void cboArray_Click(qint16 Index);
    // A mark or an assembly chosen from its list, before the field takes it:
    // a stored mark of that pair is loaded, asking first whether the edited
    // mark is to be accepted.
    void cboMark_Click(const QString& chosen);
    void cboAssembly_Click(const QString& chosen);
    // Typing in a list, a box or a notes field.
    void cboArray_Change(qint16 Index);
    void cboAssembly_Change();
    void txtArray_Change(qint16 Index);
    // A length box left: after a typed length the end options follow the
    // section and the restraint holes the spans, before whatever the user
    // turns to next (Accept included); then the bar is drawn.
    void txtArray_LostFocus(qint16 Index);
    void txtAssemblyQty_Change();
    void txtNotes_Change();
    // A tick changed.
    void chkArray_Click(qint16 Index);
    // A datum tab or its picture clicked.
    void picDatumTab_Click(qint16 Index);

    // ---- copying a mark (the copy dialog's owner)

    // The copy dialog's list: every mark of the project in order; and the mark in hand.
    QStringList CopyMark_Marks() const override;
    // The copy dialog's OK: copies mark from (of the buffered mark's assembly)
    // to the new mark to, plain or opposite hand, when to passes the mark
    // rules and the copy passes the end and hole checks; the copy is then a
    // mark of the project and in the buffer. False when refused: the message
    // was shown and focusTo names the dialog field to correct (0 the copy-from
    // list, 1 the new mark, -1 none).
    bool CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;

protected:
    clsSelvacs& SectionList() const override { return Buffer_Selvacs(); }
    void RedrawPicture() override;
    void CrimpendsCommand() override;

public:
    // ---- guard flags of the window (see ScopedFlag)

    bool SkipPreview = false;     // the section picture is not drawn
    bool SkipHoleRefresh = false; // the standard-hole generators do nothing
    bool SkipFieldClick = false;  // list and check-box clicks are not handled
    bool SkipFieldChange = false; // list changes are not handled

    // Redraws the section picture (previewRequested), unless SkipPreview is
    // set or the Selected tab is chosen.
    void sDisplayPreview();

    // ---- standard hole groups

    // Each rebuilds one group of the buffered mark from its options: the new
    // group is worked out first, so a failed section look-up leaves the old
    // one; then the old holes go and the new ones follow every other hole, the
    // hole grid is filled again and the picture drawn. Nothing happens while a
    // mark is loaded.
    void sRefreshHoles_Cleat();
    void sRefreshHoles_Stay();
    void sRefreshHoles_Sleeve();
    void sRefreshHoles_Restraints();
    // Cleat, stay and sleeve holes, with one drawing: the fire-slot option changed.
    void sRefreshHoles_FireSlots();
    // All four groups, with one drawing: the span type, overhang or section changed.
    void sRefreshHoles_Options();
    // The formed-end hole of each end the crimpend & notch dialog changed
    // (Buffer_LeftDirty, Buffer_RightDirty), whose flag it then clears; a new
    // hole becomes the hole grid's current one.
    void sRefreshHoles_Crimpend();
    // The crimpend & notch dialog closed with OK: formed-end holes, then the picture.
    void Crimpends_Accepted();
    // The options the groups follow, as the buffer holds them (no web depth).
    SVHoleOptions HoleOptions() const;

    // ---- hole distances

    // The hole grid shows and takes distances absolute (the "Absolute Dist"
    // option) or chained; the window starts with the program's setting.
    bool AbsoluteDimensionEntry() const { return m_absoluteDimensionEntry; }
    // The options' clicks: the setting is kept and the hole grid filled again.
    void AbsoluteDimensionOptionButton_Click();
    void ChainedDimensionOptionButton_Click();
    // Hole HoleIndex's stored distance as the grid shows it, and a distance
    // typed into its row as it is stored.
    qint32 Dist_StoredToShown(qint32 HoleIndex, qint32 Dist) const;
    qint32 Dist_EnteredToStored(qint32 HoleIndex, qint32 Dist) const;

    // ---- adding and deleting rows of the two grids

    // A new mark at the end of the project's list: with the buffer's assembly,
    // compound setting, range and section when a section is chosen, else all
    // defaults. The buffer ends unchanged.
    void SelSections_AddNew();
    // A new hole at the end of the buffered mark: under the template's key
    // when it has one (AllocateNewID blanks it first), else a default hole when
    // there is no current hole or it is a generated one, else a copy of the
    // current hole (distance 0 in chained entry).
    void HoleGroups_AddNew(bool AllocateNewID) override;
    // Deletes mark index (1-based) of the project's list, emptying the holes
    // and quantities held for it; false (cancel) outside the list.
    bool SelSections_Delete(qint32 index);
    // Deletes hole index (1-based) of the buffered mark; nothing outside the holes.
    void HoleGroups_Delete(qint32 index) override;

    // ==== the hole grid and the Selected grid (the list of the project's marks)

    // The Selected grid's fields: the field number of each column of the
    // normal layout; the in-house layout shows Notes 2 and Notes 3 instead of
    // fields 3 to 8 (GridColumn_FromField, Field_FromGridColumn).
    enum GridField : qint16 {
        gfAssembly,
        gfAssemblyQty,
        gfMark,
        gfQty,
        gfCompound,
        gfSecRange,
        gfSecRef,
        gfRevCode,
        gfRevised,
        gfSpanType,
        gfOverhang,
        gfDatum_LOH,
        gfDatum_1t2,
        gfDatum_2t3,
        gfDatum_3t4,
        gfDatum_ROH,
        gfCleatHoles,
        gfStayHoles,
        gfFireSlots,
        gfSleeveHoles,
        gfRestraints,
        gfRestraintPos,
        gfCrimpendLeft,
        gfCrimpendLeft_NS,
        gfCrimpendLeft_Depth,
        gfNotchLeft_Type,
        gfNotch_Depth_1,
        gfNotch_Length_1,
        gfNotch_Depth_3,
        gfNotch_Length_3,
        gfCrimpendRight,
        gfCrimpendRight_NS,
        gfCrimpendRight_Depth,
        gfNotchRight_Type,
        gfNotch_Depth_2,
        gfNotch_Length_2,
        gfNotch_Depth_4,
        gfNotch_Length_4,
        gfColumnCount, // stands for the number of columns
        gfNotes_2 = 101,
        gfNotes_3 = 102
    };
    // The hole grid's columns.
    enum HoleColumn : qint16 {
        hcPosition,
        hcDatum,
        hcLeftOrRight,
        hcDist,
        hcHoleType,
        hcDimA,
        hcDimB,
        hcShape,
        hcSize,
        hcColumnCount
    };

    // The grids' vocabularies (code to text and back).
    static const GridCells::Vocabulary& HolePositionTexts();
    static const GridCells::Vocabulary& HoleDatumTexts(); // 7: no datum (blank)
    static const GridCells::Vocabulary& HoleSideTexts();
    static const GridCells::Vocabulary& HoleGroupTexts();
    static const GridCells::Vocabulary& SpanTypeTexts();
    static const GridCells::Vocabulary& OverhangTexts(); // also the sleeve holes'
    static const GridCells::Vocabulary& RestraintTypeTexts();
    static const GridCells::Vocabulary& RestraintPosTexts(); // -1 blank
    static const GridCells::Vocabulary& CrimpendTexts();
    static const GridCells::Vocabulary& NotchTypeTexts();

    // The Selected grid's fields: each one's column, row text, editor and
    // commits. GridColumn_FromField: in the normal layout the number itself;
    // in-house -1 for fields 3 to 8, 34 for the column count, 0 for a number
    // outside 0 to 38. Field_FromGridColumn, in-house: 3 gives Notes 2 (101),
    // 4 Notes 3 (102), 5 to 33 the column plus 4.
    static const EntryFieldTable<SVEntry, clsSVSection>& SelFields();

    // Captions, editors, alignment and width samples, column by column.
    static const std::vector<GridCells::Column>& HoleGroups_Columns();

    // The texts of hole index's row (1-based), column by column; a code
    // without a text shows blank (a mark's row: SelSections_RowTexts).
    QStringList HoleGroups_RowTexts(qint32 index) const;
    // A revision date as the grid shows it: "dd/mm/yy hh:mm:ss", blank for the zero date.
    static QString RevisedText(const QDateTime& when);

    // The editor of a cell: hole index (1-based) and column; mark index and
    // column. Outside the rows the editor is of kind None (nothing to set up).
    GridCells::Editor HoleGroups_Editor(qint32 index, qint16 column, const QString& shapeText) const;
    GridCells::Editor SelSections_Editor(qint32 index, qint16 column) const;

    // Which columns of a row may be edited: per column enabled, disabled, or
    // kept as it was (none). Hole rows: from hole index; deleteHole tells
    // whether "Dele&te Hole (F12)" may be used.
    struct HoleRowEnables {
        bool deleteHole = false;
        std::array<std::optional<bool>, hcColumnCount> columns{};
    };
    HoleRowEnables HoleGroups_RowEnables(qint32 index) const;
    // What the hole's group enables (Dim A, Dim B, shape, size), and its
    // position (Position to Hole/Slot Group); none: kept.
    static std::array<std::optional<bool>, 4> HoleGroupEnables(qint16 holeType);
    std::array<std::optional<bool>, 5> HolePositionEnables(qint32 position) const;
    // Selected rows, from the buffered mark (which holds the row's mark) by
    // column of the layout. rowEntry: every rule, as when the row takes the
    // focus; else only those a changed cell updates (ends, options, assembly).
    std::vector<std::optional<bool>> SelSections_Enables(bool rowEntry) const;

    // ---- grid commits. A cell commit takes the editor's text for the cell
    // of index (1-based) and column; it returns true when the text differed
    // and was taken, when the window flags both grids' rows as changed. It
    // never refuses an entry.
    bool HoleGroups_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row);
    // A shape or size picked from the hole grid's list: the hole takes the
    // pair's code at once and is drawn again. A shape keeps the row's size
    // when it comes in that size, else takes its first size for the hole.
    void HoleGroups_ShapeOrSizePicked(qint32 index, qint16 column, const QString& text, GridCells::Row& row);
    bool SelSections_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row);
    // The Selected row's cells that follow its ends, options and section.
    void SelSections_RefreshDependentCells(GridCells::Row& row);
    // A Selected row took the focus: its mark is loaded into the buffer.
    void SelSections_RowEntered(qint32 index);
    // In a phased project the Qty cell is locked and the phase quantities are
    // entered instead, when the current cell passes between the Assembly Mark
    // and Mark cells (over Assembly Qty). True when the dialog was accepted:
    // the mark, the buffer and the Qty cell hold the new total, and the window
    // flags the row as changed.
    bool SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn, GridCells::Row& row);
    // A mouse-down on a row's Qty cell in a phased project: the row's phase
    // quantities asked for, as on passing the column; true when accepted.
    bool SelSections_MouseDown(qint32 index, qint16 column, GridCells::Row& row);

    // A row is left (GridCells::RowCommit).
    using RowCommit = GridCells::RowCommit;
    // The hole is written (also on a skip) into the buffered hole.
    RowCommit HoleGroups_RowCommit(qint32 index, bool dirty, bool skip, const GridCells::Row& row);
    // The mark of the row is validated and written into the project's mark:
    // every value is read first, so a failure leaves the mark as it was; a
    // skip writes nothing. refill: the assembly's quantity changed, which
    // other rows show.
    RowCommit SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row, bool& refill);

Q_SIGNALS:
    void fieldChanged(SVEntry::Field field);
    void displayDatumChanged(qint16 previous, qint16 shown);
    // A failed check names the control to take the focus.
    void focusRequested(SVEntry::Control control);
    void listChanged(SVEntry::List list);

public:
    // Commands the shared entry code calls (EntryCoreContract).
    void Details_New();
    void Details_Delete();
    void Selected_Delete();

protected:
    QString ExitTitle() const override;
    // The tab switch: the assembly the loaded bar had is remembered with it.
    void setBuffer_Section(std::unique_ptr<clsSVSection> mark) override;
    void TabsOpening() override;
    void FocusFirstField() override;
    void LoadNewBar() override;
    void LoadStoredBar(const clsSVSection& bar) override;
    void ShowRowBar(const clsSVSection& bar) override;
    // Its own box, without the invalid-entry heading.
    void RowValueRefused() const override;

private:
    // ---- field events
    void setList(List list, QStringList items);
    void remember(List list);
    // Range and reference lists, section options: the assembly field changed.
    void rebuildRanges();
    void rebuildSecRefs();
    // The reference's options: lists and enabled states; with apply, the
    // values the section does not allow are cleared and the holes rebuilt.
    void sectionOptions(bool apply);
    // After a mark is loaded: the lists and enabled states follow it; its values stay.
    void fieldStatesAfterLoad();
    void markOrAssemblyChosen(List list, const QString& chosen);
    // Loads the project's bar at index as the edited mark.
    void loadStored(qint32 index);
    void deleteAssemblyIfUnused(const QString& assembly);
    void setChosenTab(qint32 tab);
    static void writeBarValues(clsSVSection& to, const clsSVSection& from, bool notes);
    std::unique_ptr<clsSVSection> copyOf(const clsSVSection& src, const QString& to, bool oppositeHand) const;

    QStringList m_lists[5];
    QString m_remembered[5];
    // The record of the buffered section; none for a blank reference or one
    // the catalogue does not hold.
    const SelvacSectionRecord* sectionRecord() const;
    static std::vector<SelField> endFields(qint16 first, bool left);
    // What an end's formed-end hole is made from: its forming and the depths
    // of its top and bottom notches.
    struct EndShape {
        qint16 forming = 0, top = 0, bottom = 0;
    };
    EndShape endShape(bool left) const;
    // A Selected-grid cell changed an end from before: its formed-end hole is
    // rebuilt, as after the crimpend & notch dialog, when the end was formed
    // or unformed, or stayed formed with other notch depths.
    void EndCellCommitted(bool left, const EndShape& before);
    static std::vector<qint16> inHouseLayout();
    // The Compound cell changed: the section and the cells a compound bar
    // locks or a single bar offers follow.
    void CompoundCellCommit(bool compound, GridCells::Row& row);
    // The Restraint Type cell changed: the position cell follows.
    void RestraintsCellCommit(const QString& text, GridCells::Row& row);
    // The record; a reference the catalogue does not hold is its error.
    const SelvacSectionRecord& requiredSection() const;
    QString ShapeSize(const QString& shape, const QString& size, qint32 position) const;
    void changed(Field field);
    void Caption_Update();
    bool validateWithValidator(QString& message, const SelvacValidatorHoleList& holes, qint32 n) const;
    // Puts a worked-out group in place of the old one; true when a hole went or came.
    bool replaceHoleGroup(const SVHoleGroup& group);
    // One option group: worked out, with the web depth looked up only when it has holes.
    void refreshHoleGroup(SVHoleGroup (*make)(const SVHoleOptions&), bool usesWebDepth);

    qint16 forming(bool left) const;
    void setForming(bool left, qint16 value);
    void setNS(bool left, bool value);
    void setNotchType(bool left, qint16 value);
    void storeEnd(bool left, qint16 formedLength);
    void setNotchLength(int n, qint16 value);
    void notchDepthFromLength(int n);
    qint16 stdNotchDepth(int n) const;
    qint16 formedNotchLength(int n) const;
    qint16 defaultFormedLength(bool left) const;
    // The hole grid's group rule for a group text.
    void HoleGroups_ApplyGroup(qint32 index, const QString& group, GridCells::Row& row);

    clsDetailing& m_options;
    qint16 m_AssemblyQty = 0;
    QString m_LoadedAssembly;
    bool m_LeftDirty = false;
    // A length was typed since its box took the focus.
    bool m_lengthTyped = false;
    bool m_RightDirty = false;
    bool m_crimpendsEnabled = true;
    bool m_absoluteDimensionEntry = true;

    struct HoleTemplate {
        qint16 Position = 0, Datum = 0, LeftOrRight = 0, HoleType = 0;
        qint32 Dimension = 0, DimA = 0, DimB = 0;
        QString HQFCode, ID;
    } m_template;

    // The hole the checks are judging; the catalogue's answers about the
    // current hole describe it while it is set.
    const clsSVHole* m_holeUnderCheck = nullptr;
};

static_assert(SpanEntryCoreContract<SVEntry>);
extern template class EntryBuffer<SVEntry, clsSVSection, clsSelvacs>;
extern template class EntrySpanBuffer<SVEntry, clsSVSection, clsSelvacs>;
