#pragma once
// The core of the eaves-beam entry window (frmEBEntry lays its controls over
// it): the beam being edited, held as a clone of a project beam (the buffer),
// whose values the Buffer_ members read and write; the field checks, the
// whole-mark and hole validation with the boxes the user sees; accepting,
// the commands, the field events, the tabs and closing; the standard cleat
// and strut holes; the texts, editors and commits of the hole grid and of the
// Selected grid; the in-house exchange and the caption.
//
// A value written with the value it already has changes nothing and signals
// nothing. The window mirrors the buffer on fieldChanged (one field) and
// bufferLoaded (every field).
#include "detailing/entry/EntryBuffer.h"
#include "detailing/entry/EntryCoreContract.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/GridCells.h"

#include <array>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class clsDetailing;
class clsEavesBeams;
class clsEBHole;
class clsEBHoles;
class clsEBSection;
class clsPhaseQtys;
class EavesBeamHoleTypeList;
class OrderSelection;
class RecordSet;

class EBEntry : public EntryBuffer<EBEntry, clsEBSection, clsEavesBeams> {
    Q_OBJECT
    using Base = EntryBuffer<EBEntry, clsEBSection, clsEavesBeams>;
    friend Base;

public:
    // No formed ends; Accept on either tab enables Delete.
    static constexpr bool HasCrimpends = false;
    static constexpr bool AcceptOnSelectedEnablesDelete = true;

    // The fields of the Details tab, as fieldChanged names them.
    enum Field {
        fMark,
        fQty,
        fRevCode,
        fRevised,
        fSecRef,
        fFlangeAngle,
        fSpan,
        fCleatHoles,
        fStrutHoles,
        fStrutPos,
        fNotes_2,
        fNotes_3
    };
    Q_ENUM(Field)

    // The Details tab's controls that a failed check gives the focus to.
    enum Control { ctlNone, cboArray_1, txtArray_6, txtArray_0 };
    Q_ENUM(Control)

    // Controls whose enabled state follows the beam (EntryCore::Enabled).
    enum Part {
        enDelete = 1, // cmdArray(2)
        enAddHole,    // cmdArray(6)
        enDeleteHole, // cmdArray(7)
        enStrutPos,   // cboArray(5) with "Position:"
        enPhaseQtys   // picGadget(0) with cmdArray(5), shown for a phased project
    };
    Q_ENUM(Part)

    // A new, empty beam in the buffer; options give the chosen tab (read once
    // and then kept here, written through) and the in-house mode.
    explicit EBEntry(clsDetailing& options, QObject* parent = nullptr);
    ~EBEntry() override;

    qint32 ChosenTab() const override { return m_chosenTab; }
    QString FormTitle() const override { return QStringLiteral("Eaves Beam Entry"); }
    void setChosenTab(qint32 tab);
    bool InHouse() const;

    // ---- the buffer

    // A new, empty beam with a zero quantity row for each phase of the open project.
    static std::unique_ptr<clsEBSection> NewBeam();
    // The project's eaves beams.
    clsEavesBeams& Buffer_EavesBeams() const;
    // The buffered beam. Its ID names the project's beam it was cloned from.
    clsEBSection& Buffer_EBSection() const { return *m_buffer; }
    // Loads a beam: it becomes the buffer, no standard holes are made, no
    // drawing and no button changed meanwhile; the hole grid is filled again,
    // the beam drawn and Buffer_Dirty ends False.
    void setBuffer_EBSection(std::unique_ptr<clsEBSection> beam);
    clsEBHoles& Buffer_EBHoles() const;
    // The beam in hand: the buffer on the Details tab, the project's beam of
    // the Selected grid's current row on the Selected tab, else none.
    clsEBSection* Current_EBSection() const;
    // 1-based place in Buffer_EavesBeams of the beam the buffer was cloned
    // from, found by its ID (marks may repeat); 0 for a new beam or one
    // removed meanwhile.
    qint32 Buffer_ListIndex() const;

    // Field values; texts are trimmed.
    void setBuffer_Mark(const QString& value);
    // A revision date as the window shows it: "dd/mm/yyyy hh:mm:ss", empty for the zero date.
    static QString RevisedText(const QDateTime& when);
    // In in-house mode the order line's section and angle, which the lets leave alone.
    QString Buffer_SecRef() const;
    void setBuffer_SecRef(const QString& value);
    qint16 Buffer_FlangeAngle() const;
    void setBuffer_FlangeAngle(qint16 value);
    // "+00;-00": "+03", "+00", "-09".
    static QString FlangeAngleText(qint32 degrees);
    qint32 Buffer_Span() const;
    void setBuffer_Span(qint32 value);
    // The span, or 1000 while it is 0.
    qint32 Buffer_Span_0To1K() const;
    bool Buffer_CleatHoles() const;
    void setBuffer_CleatHoles(bool value);
    bool Buffer_StrutHoles() const;
    void setBuffer_StrutHoles(bool value);
    // 0 "Mid span", 1 "1/3 pts", 2 "1/4 pts", -1 nothing chosen.
    qint16 Buffer_StrutPos() const;
    void setBuffer_StrutPos(qint16 value);

    // The order line of in-house mode: its section, angle (a whole number) and section name.
    void setOrderLine(const QString& secRef, qint16 flangeAngle, const QString& sectionName);

    // ---- the hole template: the next hole a standard-hole group adds

    struct HoleTemplate {
        QString ID;
        qint16 Datum = 2, LeftOrRight = 1, HoleDiam = 0;
        qint32 Dimension = 0;
    };
    const HoleTemplate& Buffer_EBHoles_Template() const { return m_template; }

    // ---- the hole grid's current hole and the Selected grid's current row

    // The hole grid's current hole, without a signal: the window reads it.
    void HoleGroups_GotoIndex(qint32 index) override;
    clsEBHole* Current_EBHole() const;

    // ---- field checks: true when the value may be accepted; a failed check
    // adds a CR, "- " and its text to the running message

    bool ValOK_Buffer_Mark(QString& message) const;
    bool ValOK_Buffer_Span(QString& message) const;

    // ---- whole-mark and hole validation

    // Mark, quantity, span and holes; the focus (Details tab) to the first
    // failing field. True when all passed, or only warnings failed and the
    // user chose to go on; otherwise the error box.
    bool Valid_Section() override;
    static const QList<EntryMessage::Warning>& Warnings();
    // Every hole's limits and duplicates, and the punched-hole count; a failure clears ok.
    bool ValOK_HoleGroups(bool& ok, QString& message) const;
    // Hole index (1-based) with its own box; true when it may be kept.
    bool Valid_Hole(qint32 index);
    bool ValOK_Dimension(QString& message, const clsEBHole& hole) const;
    bool ValOK_Duplicate(QString& message, const clsEBHole& hole) const;
    // The lowest and highest place (mm from the left end) a hole of the type may take.
    void HoleLimits(const clsEBHole& hole, qint32& lower, qint32& upper) const;
    static constexpr qint32 HoleCountLimit = 150;

    // ---- accepting

    // Writes the buffer into the project: a new beam is added (with its
    // notes) and loaded again; a changed beam is written into the project's
    // beam it was cloned from, with the revision letters stepped when the user
    // left them. False, with the project untouched, when that beam is gone.
    bool AcceptMark();

    // ---- field events (a value the window wrote, or code wrote, then its event)

    // The mark list; the mark chosen from it, before the field takes it.
    const QStringList& MarkList() const { return m_marks; }
    void cboMark_Click(const QString& chosen);
    // Text typed in a list: 1 mark, 4 section, 0 angle.
    void cboArray_Change(qint16 Index);
    // A choice in a list: 4 section, 0 angle, 5 strut position.
    void cboArray_Click(qint16 Index);
    // 0 span, 6 quantity, 7 revision, 1 revised.
    void txtArray_Change(qint16 Index);
    // The quantity field of a phased project opens the phase quantities instead.
    void txtArray_GotFocus(qint16 Index);
    void txtNotes_Change();
    // 0 cleat holes, 1 strut holes.
    void chkArray_Click(qint16 Index);

    // ---- tabs and closing

    // The window's opening: the tab it starts on from the kept choice.
    void OpenOnChosenTab();

    // ---- copying a mark

    QStringList CopyMark_Marks() const override;
    bool CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;

    // ---- standard holes and the drawing

    // Each rebuilds its group from the fields: the old holes of the group go,
    // the new ones follow every other hole, the hole grid is filled again and
    // the beam drawn. Nothing happens while a beam is loaded, or when the
    // catalogue lacks the group.
    void StandardCleatHoles_Apply();
    void StandardStrutHoles_Apply();
    struct StandardHole {
        QString ID;
        qint16 Datum, LeftOrRight;
        qint32 Dimension;
    };
    // The holes of each group, in the order added (50 mm from each end; the
    // strut holes at mid, third or quarter points of the span, 1000 mm while
    // it is 0, rounded half to even).
    static std::vector<StandardHole> CleatHoles(bool on);
    static std::vector<StandardHole> StrutHoles(bool on, qint16 strutPos, qint32 span);
    // Asks the window to draw the beam (previewRequested), unless a drawing
    // is held off or the Selected tab is chosen.
    void Picture_Redraw();

    // ---- the hole grid

    enum HoleColumn : qint16 { hcDatum, hcLeftOrRight, hcDimension, hcHoleGroup, hcHoleType, hcColumnCount };
    static const GridCells::Vocabulary& HoleDatumTexts();
    static const GridCells::Vocabulary& HoleSideTexts();
    static const std::vector<GridCells::Column>& HoleGroups_Columns();
    // Texts of hole index (1-based); a datum or side without a text leaves
    // the cell as it was (none).
    std::vector<std::optional<QString>> HoleGroups_RowTexts(qint32 index) const;
    GridCells::Editor HoleGroups_Editor(qint16 column) const;
    // A generated hole's row (CH, SL, RS, ST) is locked and cannot be deleted.
    static bool IsGeneratedHole(const QString& id);
    struct HoleRowEnables {
        bool deleteHole = false;
        std::optional<bool> columns; // Datum, +/-, Dimension and Hole Type together; none: kept
    };
    HoleRowEnables HoleGroups_RowEnables(qint32 index) const;
    // A cell's text is taken into hole index; true when it differed.
    bool HoleGroups_CellCommit(qint32 index, qint16 column, const QString& text, const QString& shown);
    // A type chosen in the Hole Type list: the hole takes it and is drawn at once.
    void HoleGroups_TypeChosen(qint32 index, const QString& text);
    using RowCommit = GridCells::RowCommit;
    RowCommit HoleGroups_RowCommit(qint32 index, bool dirty, bool skip, const GridCells::Row& row);
    void HoleGroups_AddNew(bool AllocateNewID) override;
    void HoleGroups_Delete(qint32 index) override;

    // ---- the Selected grid

    enum GridField : qint16 {
        gfMark,
        gfQty,
        gfRevCode,
        gfRevised,
        gfSecRef,
        gfFlangeAngle,
        gfSpan,
        gfCleatHoles,
        gfStrutHoles,
        gfStrutPos,
        gfColumnCount,
        gfNotes_2 = 101,
        gfNotes_3 = 102
    };
    static const GridCells::Vocabulary& StrutPosTexts(); // -1 blank
    // The Selected grid's fields. Normal layout: a field in the column of its
    // number. In-house: 2-5 none (-1), the notes at 2 and 3, 6-9 at 4-7, 8 columns.
    static const EntryFieldTable<EBEntry, clsEBSection>& SelFields();
    qint16 Field_FromGridColumn(qint16 column) const;
    // A row's texts, column by column; a strut position without a text leaves its cell (none).
    std::vector<std::optional<QString>> SelSections_RowTexts(const clsEBSection& beam) const;
    GridCells::Editor SelSections_Editor(qint16 column) const;
    // A row took the focus: its beam is loaded; which of Qty and Position may be edited.
    void SelSections_RowEntered(qint32 index, GridCells::Row& row);
    bool SelSections_CellCommit(qint32 index, qint16 column, const QString& text, const QString& shown,
                                GridCells::Row& row);
    // In a phased project, passing between Mark and Rev. opens the phase
    // quantities; true when accepted (the row's Qty cell then shows the total).
    bool SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn, GridCells::Row& row);
    // A mouse-down on the Selected grid: in a phased project the Qty column
    // opens the phase quantities of the row's beam; true when accepted.
    bool SelSections_MouseDown(qint32 index, qint16 column, GridCells::Row& row);
    RowCommit SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row);
    void SelSections_AddNew();
    bool SelSections_Delete(qint32 index);

    // ---- in-house exchange and caption

    // In-house mode: the order line's section, flange angle and beams become
    // the project's. An angle that is no whole number of degrees, or marks that
    // cannot be read, are a RecordSetError saying so.
    void InHouse_Get();
    // In-house mode: hands the beams back to the order line; empty when handed
    // back (or there is no line), else why not.
    QString InHouse_Put();
    // The order line's beams become the project's (emptied first).
    void InHouse_LoadEavesBeams(RecordSet* marks);
    // The project's beams in the handed-back layout.
    RecordSet InHouse_EavesBeams() const;
    // Hands the beams back; empty when stored, else why not (nothing lost).
    QString InHouse_SaveEavesBeams(OrderSelection& selection) const;
    QString Caption() const;

protected:
    clsEavesBeams& SectionList() const override { return Buffer_EavesBeams(); }
    void RedrawPicture() override;
    // The beam takes the dialog's total as it is.
    void PhaseQtysAccepted() override;

public:
    // ---- guard flags of the window (see ScopedFlag)

    bool Skip_Redraw = false;
    bool Skip_StandardHoles = false;
    bool Skip_ClickEvents = false;
    bool Skip_ComboChange = false;

Q_SIGNALS:
    void fieldChanged(EBEntry::Field field);
    void markListChanged();
    void focusRequested(EBEntry::Control control);

public:
    // Commands the shared entry code calls (EntryCoreContract).
    void Details_New();
    void Details_Delete();
    void Selected_Delete();

protected:
    QString ExitTitle() const override;
    void setBuffer_Section(std::unique_ptr<clsEBSection> beam) override;
    // The caption follows the tab shown.
    void TabShown() override;
    // A project beam loaded is the mark shown, clean and no longer new.
    void LoadStoredBar(const clsEBSection& beam) override;

private:
    // The copy dialog's OK once the button has the focus; false when refused.
    bool copyBeam(const QString& from, const QString& to, qint16& focusTo);
    // A beam just added to the project listed; the buffer holds it, no
    // longer new.
    void holdAdded(const clsEBSection& added);
    void changed(Field field);
    void setMarkList(QStringList marks);
    bool leaveQuestion(const QString& to);
    void loadStored(qint32 index);
    void applyStandardGroup(const QString& group, const QStringList& keys,
                            const std::vector<StandardHole>& holes);
    void strutHolesClicked();
    // The Strut Holes cell changed: the position cell follows, then the holes.
    void StrutHolesCellCommit(bool on, GridCells::Row& row);
    static const EavesBeamHoleTypeList* holeTypes();

    clsDetailing& m_options;
    qint32 m_chosenTab = 0;
    QStringList m_marks;
    QString m_markShown;
    QString m_orderSecRef, m_orderSectionName;
    qint16 m_orderAngle = 0;
    HoleTemplate m_template;
};

static_assert(HoleGridEntryCoreContract<EBEntry>);
extern template class EntryBuffer<EBEntry, clsEBSection, clsEavesBeams>;
