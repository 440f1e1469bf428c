#pragma once
// The core of the Torvane entry window (frmSecEntry lays its controls over
// it): the mark being edited, held as a clone of a project bar (the buffer),
// whose values the Buffer_ members read and write; the edit state; the field
// checks and the whole-mark and hole validation with the boxes the user sees;
// loading and accepting marks, the commands, the field events with their
// standard-hole regeneration, the two tabs and the copy to a new mark.
//
// A value written with the value it already has changes nothing and signals
// nothing. The window mirrors the buffer on fieldChanged (one field) and
// bufferLoaded (every field). A value that code writes into a list or check
// box runs that control's handler here explicitly, in the order the window's
// controls would raise it.
#include "detailing/entry/EntryCoreContract.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/EntrySpanBuffer.h"
#include "detailing/entry/GridCells.h"
#include "detailing/torvane/TVHoleRefresh.h"

#include <array>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class clsDetailing;
class clsPhaseQtys;
class clsTorvanes;
class clsTVHole;
class clsTVHoles;
class clsTVSection;
class TorvaneSectionRecord;

class SecEntry : public EntrySpanBuffer<SecEntry, clsTVSection, clsTorvanes>, public TVHoleRefreshOwner {
    Q_OBJECT
    using Base = EntrySpanBuffer<SecEntry, clsTVSection, clsTorvanes>;
    friend EntryBuffer<SecEntry, clsTVSection, clsTorvanes>;

public:
    // No formed ends; Accept on the Selected tab leaves Delete as it is.
    static constexpr bool HasCrimpends = false;
    static constexpr bool AcceptOnSelectedEnablesDelete = false;

    // The fields of the Details tab, as fieldChanged names them (a Torvane bar
    // has no assembly, compound or formed-end field).
    using Field = SpanEntryFields::Field;
    using enum SpanEntryFields::Field;

    // The Details tab's controls the core gives the focus to.
    enum Control {
        ctlNone,
        cboArray_1, // mark
        txtArray_6, // quantity
        txtArray_7, // revision letter
        txtArray_0, // left overhang
        txtArray_2, // span 1-2
        txtArray_3, // span 2-3
        txtArray_4, // span 3-4
        txtArray_5  // right overhang
    };
    Q_ENUM(Control)

    // Controls whose enabled state follows the mark (EntryCore::Enabled).
    enum Part {
        enDatum_LOH = 1, // txtArray(0) with "Left overhang:"
        enDatum_2t3,     // txtArray(3) with "2-3:"
        enDatum_3t4,     // txtArray(4) with "3-4:"
        enDatum_ROH,     // txtArray(5) with "Right overhang:"
        enRestraintPos,  // cboArray(5) with "Position:"
        enDelete,        // cmdArray(2)
        enAddHole,       // cmdArray(6)
        enDeleteHole,    // cmdArray(7)
        enPhaseQtys      // the phase-quantity button, shown for a phased project
    };
    Q_ENUM(Part)

    // The lists the core fills (the fixed ones are the window's).
    enum List { lstMark, lstSecRange, lstSecRef };
    Q_ENUM(List)
    const QStringList& ListItems(List list) const { return m_lists[list]; }

    // A new, empty mark in the buffer; options gives the chosen tab (read
    // once, then kept here and written through) and the in-house mode.
    explicit SecEntry(clsDetailing& options, QObject* parent = nullptr);
    ~SecEntry() override;

    qint32 ChosenTab() const override { return m_chosenTab; }
    bool InHouse() const;

    // The window's caption, which heads the boxes of unexpected errors.
    QString FormTitle() const override { return QStringLiteral("Torvane Entry"); }

    // ---- the buffer

    // The project's Torvane bars.
    clsTorvanes& Buffer_Torvanes() const;
    // The buffered bar. Its ID names the project's bar it was cloned from.
    clsTVSection& Buffer_TVSection() const { return *m_buffer; }
    // Loads a bar into every field: no standard holes are made, no picture
    // drawn and no button changed meanwhile; Buffer_Dirty ends False.
    void setBuffer_TVSection(std::unique_ptr<clsTVSection> mark);
    clsTVHoles& Buffer_TVHoles() const;
    clsTVHoles& Buffer_TVHoles() override;
    // The bar the window shows: the buffer on the Details tab, the project's bar
    // of the Selected grid's current row on the Selected tab, else none.
    clsTVSection* Current_TVSection() const;
    // 1-based place in Buffer_Torvanes of the bar the buffer was cloned from,
    // found by its ID; 0 when it is not there (a new mark, or a bar removed).
    qint32 Buffer_ListIndex() const;

    // Field values. Texts are trimmed (the range and reference are kept as
    // given); a list index is -1 while nothing is chosen.
    void setBuffer_Mark(const QString& value);
    // A revision date as the revised box and the grid show it: "dd/mm/yyyy
    // hh:mm:ss", blank for the zero date.
    static QString RevisedText(const QDateTime& when);
    QString Buffer_SecRange() const;
    void setBuffer_SecRange(const QString& value);
    // Not in in-house mode, where the order line's section stays.
    void setBuffer_SecRef(const QString& value);
    // In-house mode: the project's Torvane list becomes the current order
    // line's marks, each with the line's section reference. Marks that cannot
    // be read (RecordSetError, CatalogueError) leave the list empty.
    void InHouse_Get();
    // In-house mode: hands every mark back to the order selection. Empty when
    // handed back; else why not (a value too long for the order's field, the
    // order database failing), nothing being handed back or lost.
    QString InHouse_Put();
    // Depth of the buffered section in mm; 0 for a reference the catalogue lacks.
    qint16 Buffer_SecDepth() const;

    // The fixed lists of the Details tab, in list order.
    static const QStringList& SpanTypeTexts();
    static const QStringList& OverhangTexts(); // also the sleeve holes'
    static const QStringList& RestraintTexts();
    static const QStringList& RestraintPosTexts();

    // ---- the hole template: the next hole a generator adds

    const QString& Buffer_TVHoles_ID() const { return m_template.ID; }
    void setBuffer_TVHoles_ID(const QString& value) { m_template.ID = value; }
    qint16 Buffer_TVHoles_Datum() const { return m_template.Datum; }
    void setBuffer_TVHoles_Datum(qint16 value) { m_template.Datum = value; }
    qint16 Buffer_TVHoles_LeftOrRight() const { return m_template.LeftOrRight; }
    void setBuffer_TVHoles_LeftOrRight(qint16 value) { m_template.LeftOrRight = value; }
    qint32 Buffer_TVHoles_Dimension() const { return m_template.Dimension; }
    void setBuffer_TVHoles_Dimension(qint32 value) { m_template.Dimension = value; }
    qint16 Buffer_TVHoles_HoleType() const { return m_template.HoleType; }
    void setBuffer_TVHoles_HoleType(qint16 value) { m_template.HoleType = value; }

    // ---- the grids' current rows

    clsTVHole* Current_TVHole() const;

    // ---- field checks: true when the value may be accepted; a failed check
    // adds a CR, "- " and its text to the running message

    bool ValOK_Buffer_Mark(QString& message) const;
    // Lengths, tested whether or not the segment is in use; Valid_Section words them.
    bool ValOK_Buffer_Datum_LOH() const;
    bool ValOK_Buffer_Datum_1t2() const;
    bool ValOK_Buffer_Datum_2t3() const;
    bool ValOK_Buffer_Datum_3t4() const;
    bool ValOK_Buffer_Datum_ROH() const;
    bool ValOK_Buffer_Span() const;

    // ---- whole-mark and hole validation

    // Runs every check in order and gives the focus (Details tab) to the field
    // of the first failure. True when all passed, or only warnings failed and
    // the user chose to go on; otherwise the error box.
    bool Valid_Section() override;
    // The warnings among the checks' lines, in the order their phrases are joined.
    static const QList<EntryMessage::Warning>& Warnings();
    // Every hole of the buffer and the bar's punched-hole total; a failure clears ok.
    bool ValOK_HoleGroups(bool& ok, QString& message);
    // Hole index (1-based) with its own box; true when it may be kept.
    bool Valid_Hole(qint32 index);
    bool ValOK_Dimension(QString& message, const clsTVHole& hole) const;
    bool ValOK_ExcludeFromSectionDepths(QString& message, const clsTVHole& hole) const;
    bool ValOK_Duplicate(QString& message, const clsTVHole& hole) const;
    static constexpr qint32 HoleCountLimit = 150;

    // ---- loading and accepting

    // Writes the buffer into the project: a new bar is added and loaded again;
    // a changed bar replaces the values of the project's bar it was cloned
    // from (found by ID), with the revision letter stepped when the user left
    // it unchanged. False, with the project untouched and a box shown, when
    // that bar is no longer in the project.
    bool AcceptMark();

    // ---- commands (EntryBuffer); an error in one is told and the window goes on.
    void cmdArray_Click(qint16 Index) override;

    // ---- field events

    // The quantity box of a phased project passes the focus on (to the mark
    // with shift, else to the revision) and opens the phase quantities.
    void txtArray_GotFocus(qint16 Index, bool shift = false);
    // A choice in a list (2 span type, 3 overhang, 4 section, 5 restraint
    // position, 6 sleeve holes, 7 restraint), after the window wrote the value.
    void cboArray_Click(qint16 Index);
    // A mark chosen from the mark list, before the field takes it: loads that
    // mark, asking first whether the edited one is to be accepted.
    void cboMark_Click(const QString& chosen);
    // A range chosen: the section list is refilled.
    void cboSecRange_Click();
    // Typing in a list (1 the mark makes the mark changed).
    void cboArray_Change(qint16 Index);
    // Typing in a box: lengths regenerate the restraint holes.
    void txtArray_Change(qint16 Index);
    void txtNotes_Change();
    // A tick changed: 0 cleat, 1 stay holes, 2 fire slots.
    void chkArray_Click(qint16 Index);
    void picDatumTab_Click(qint16 Index);

    // ---- tabs and closing

    // The mark list: every bar's mark in list order (the window's load and the first tab).
    void MarkList_Fill();
    // The range list: the catalogue's default range, then every enabled range.
    // The range list: the catalogue's default range, then each other range once.
    static QStringList RangeItems();
    void RangeList_Fill();
    // The section list of the bar's range (empty for a range the catalogue lacks).
    void SecRefList_Fill();

    // The window's load chooses its first tab: the stored one, or Details
    // (Selected in in-house mode) when the stored one is neither; the switch
    // runs as from no tab, and the whole bar's datum tab is shown.
    void SelectFirstTab();

    // ---- the hole grid: one row a hole of the buffer, generated rows locked

    enum HoleColumn : qint16 { hcDatum, hcLeftOrRight, hcDimension, hcHoleGroup, hcHoleType, hcColumnCount };
    // Datum codes 1 "LOH", 2-5 supports "1"-"4", 6 "ROH"; sides 0 "-", 1 "+".
    static const GridCells::Vocabulary& HoleDatumTexts();
    static const GridCells::Vocabulary& HoleSideTexts();
    // Captions, editors, alignment and width samples, column by column.
    static const std::vector<GridCells::Column>& HoleGroups_Columns();
    // The texts of hole index's row (1-based): a code without a text, a zero
    // distance and a type the catalogue lacks show blank.
    QStringList HoleGroups_RowTexts(qint32 index) const;
    // The editor of a cell of hole index's row; of kind None outside the holes.
    // The datum list offers the bar's datums as the span type and overhang give them.
    GridCells::Editor HoleGroups_Editor(qint32 index, qint16 column) const;
    // Which columns of hole index's row may be edited (none: kept as they
    // were) and whether "Delete Hole" may be used: a generated hole is locked.
    struct HoleRowEnables {
        bool deleteHole = false;
        std::array<std::optional<bool>, hcColumnCount> columns{};
    };
    HoleRowEnables HoleGroups_RowEnables(qint32 index) const;
    // A cell is left with the editor's text: when it differs from the cell the
    // cell and the hole take it (a group its first type for the section's
    // family, shown in the type column) and the picture is drawn. True when
    // taken: the window then flags both grids' rows as changed.
    bool HoleGroups_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row);
    // A group picked in the list of the group column: the hole takes its type at once.
    void HoleGroups_GroupPicked(qint32 index, const QString& text, GridCells::Row& row);
    // An editor's text differs from the one it had when it took its cell.
    void HoleGroups_EditorChanged();
    // A hole row is left: checked (Valid_Hole, unless skip: left for Delete or
    // Delete Hole) and its cells written into the hole, each value only when it
    // differs; on the Selected tab a change makes the project changed.
    GridCells::RowCommit HoleGroups_RowCommit(qint32 index, bool dirty, bool skip, const GridCells::Row& row);

    // A tab clicked (or F3); an error in the switch is told and the window goes on.
    void tabArray_Click(qint32 tab) override;

    // ---- copying a mark (the copy dialog's owner)

    QStringList CopyMark_Marks() const override;
    // Copies mark from to the new mark to; the copy is then a project bar and
    // in the buffer. False when refused: the box was shown and focusTo names
    // the dialog field to correct (0 copy-from, 1 new mark, -1 none).
    bool CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;

    // ---- standard hole groups

    // Each rebuilds one group of the buffered bar from its options, editing
    // the hole list directly, then asks for the hole grid to be filled again
    // (holeGridFill) and the picture drawn. Nothing happens while a mark is
    // loaded or when the hole type is not in the catalogue.
    void sRefreshHoles_Cleat();
    void sRefreshHoles_Stay();
    void sRefreshHoles_Sleeve();
    void sRefreshHoles_Restraints();
    // Cleat, stay and sleeve holes with one drawing.
    void sRefreshHoles_FireSlots();
    // All four groups, with one drawing: the span type or overhang changed.
    void sRefreshHoles_Options();
    // The options the groups follow, as the buffer holds them.
    TVHoleOptions HoleOptions() const override;
    // A group changed the holes: the template keeps its last hole, and the
    // mark (on the Selected tab the project too) is changed.
    void HoleGroupChanged(const TVGeneratedHole* last) override;
    // The hole grid is filled again (holeGridFill).
    void HoleGroupsGrid_Fill() override;
    // Redraws the bar picture (previewRequested), unless Skip_Preview is set or
    // the Selected tab is chosen.
    void sDisplayPreview() override;

    // ---- adding and deleting rows of the two grids

    // A new hole at the end: under the template's key when it has one
    // (AllocateNewID blanks it first), else a default hole, or a copy of the
    // current hole when that is a user's hole.
    void HoleGroups_AddNew(bool AllocateNewID) override;
    // Deletes hole index (1-based); nothing outside the holes.
    void HoleGroups_Delete(qint32 index) override;
    // A new bar at the end of the project's list with the buffer's range and section.
    void SelSections_AddNew();
    // Deletes bar index (1-based) of the project's list; false outside the list.
    bool SelSections_Delete(qint32 index);

    // A mouse-down on the Selected grid at the row of bar index (1-based) and
    // column: in a phased project the quantity column opens the phase
    // quantities. True when they were accepted: the bar and the buffer hold
    // the new rows and total, the project is changed, and the window shows the
    // total in the cell and flags the row as changed.
    bool SelSections_MouseDown(qint32 index, qint16 column);

    // ==== the Selected grid: every bar of the project, one row each

    // Field numbers of the columns; the normal layout shows field n in column
    // n, the in-house layout drops the revision and section columns and puts
    // the notes in columns 2 and 3.
    enum GridField : qint16 {
        gfMark = 0,
        gfQty,
        gfRevCode,
        gfRevised,
        gfSecRange,
        gfSecRef,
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
        gfColumnCount, // not a field: the number of columns
        gfNotes_2 = 101,
        gfNotes_3 = 102
    };
    // The fields: each one's column, row text, editor and commits. A field's
    // column in the current layout (-1: not shown; 0 for a number the
    // in-house layout does not know) and a column's field: GridColumn_FromField,
    // Field_FromGridColumn.
    static const EntryFieldTable<SecEntry, clsTVSection>& SelFields();
    static const GridCells::Vocabulary& RestraintTypeTexts(); // 0-4
    // The editor of a cell of row index (1-based): none outside the list or for Revised.
    GridCells::Editor SelSections_Editor(qint32 index, qint16 column) const;
    // The columns a row's bar (the buffer) enables or locks; none for those it leaves.
    std::vector<std::optional<bool>> SelSections_Enables() const;
    // A row took the focus: its bar is buffered as a clone.
    void SelSections_RowEntered(qint32 index);
    // The focus crossed between the mark and the column after the quantity in
    // a phased project: the quantities dialog opens on the row's bar, and on
    // Accept the bar and its Qty cell take the total. True when the row changed.
    bool SelSections_PhaseQtyEntry(qint32 index, qint16 column, qint16 previousColumn, GridCells::Row& row);
    // A cell's editor is left with text: the cell and the Details field take
    // it (its events follow, so the standard holes follow), and the cells the
    // field governs are cleared or locked. False when nothing changed.
    bool SelSections_CellCommit(qint32 index, qint16 column, const QString& text, GridCells::Row& row);
    // A changed row is left: checked, then written into the project's bar with
    // its revision, and the buffered holes copied when a field that shapes
    // them changed. A row left for Delete is neither checked nor written.
    GridCells::RowCommit SelSections_RowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row);

protected:
    clsTorvanes& SectionList() const override { return Buffer_Torvanes(); }
    void RedrawPicture() override;

public:
    // ---- guard flags of the window (see ScopedFlag)

    bool Skip_ControlEvents = false; // list and check-box choices are not handled
    bool Skip_MarkChange = false;    // typing in a list is not handled
    bool Skip_Preview = false;       // the bar picture is not drawn
    bool Skip_HoleRefresh = false;   // the standard-hole generators do nothing

Q_SIGNALS:
    void fieldChanged(SecEntry::Field field);
    void displayDatumChanged(qint16 previous, qint16 shown);
    // A check or command names the control to take the focus.
    void focusRequested(SecEntry::Control control);
    void listChanged(SecEntry::List list);

public:
    // Commands the shared entry code calls (EntryCoreContract).
    void Details_New();
    void Details_Delete();
    void Selected_Delete();

protected:
    QString ExitTitle() const override { return QStringLiteral("Exit Torvane Entry"); }

private:
    void changed(Field field);
    // The Restraint Type cell changed: the buffer takes it, and the position
    // cell follows what the section lets the bar keep.
    void RestraintsCellCommit(const QString& text, GridCells::Row& row);
    void Caption_Update();
    void setList(List list, QStringList items);
    const TorvaneSectionRecord* sectionRecord() const;
    bool tieRefused();
    void loadStored(qint32 index);
    // The family the section's hole types are looked up for; empty (types of
    // every family only) for a section the catalogue lacks.
    QString holeTypeFamily() const;
    void setBuffer_Section(std::unique_ptr<clsTVSection> mark) override;
    // The first tab: the phase button and the mark list follow the project.
    void TabsOpening() override;
    void setChosenTab(qint32 tab);

    clsDetailing& m_options;
    qint32 m_chosenTab = tabNone;
    QStringList m_lists[3];

    struct HoleTemplate {
        QString ID;
        qint16 Datum = 0, LeftOrRight = 0, HoleType = 0;
        qint32 Dimension = 0;
    } m_template;

    TVHoleRefresh m_holeRefresh{*this, Skip_HoleRefresh, Skip_Preview};
};

static_assert(SpanEntryCoreContract<SecEntry>);
extern template class EntryBuffer<SecEntry, clsTVSection, clsTorvanes>;
extern template class EntrySpanBuffer<SecEntry, clsTVSection, clsTorvanes>;
