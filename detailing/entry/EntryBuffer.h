#pragma once
// What the entry cores share once the family's bar is known: the buffered
// bar itself (a clone of a project bar, or a new one), the values every family
// has (mark, quantity, revision, notes, quantities by phase, holes), the two
// grids' current rows, the command buttons and accepting the edited bar.
//
// Core is the window's core class, which names its fields, controls and
// enabled parts alike (fQty, cboArray_1, enDelete ...) and has its own
// AcceptMark, Details_New, Details_Delete, Selected_Delete, SelSections_AddNew
// and txtArray_Change, and its Selected grid's fields as a table (SelFields);
// where a family differs it overrides the hook here.
//
// The members are defined in EntryBuffer_impl.h, which only the core's own
// sources include: each core instantiates the template once (see its header's
// extern declaration), so the windows and tests need not know the bar's class.
#include "detailing/entry/EntryCore.h"
#include "detailing/entry/EntryFieldTable.h"
#include "detailing/entry/EntryMessage.h"
#include "detailing/entry/GridCells.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <vector>

struct EntryRowWrite;

template <class Core, class Section, class Sections> class EntryBuffer : public EntryCore {
public:
    explicit EntryBuffer(std::unique_ptr<Section> buffer, QObject* parent);
    ~EntryBuffer() override;

    // A new, empty bar with a zero quantity row for each phase of the open project.
    static std::unique_ptr<Section> NewMark();

    // ---- values every family has; texts are trimmed

    QString Buffer_Mark() const;
    qint16 Buffer_Qty() const override;
    void setBuffer_Qty(qint16 value) override;
    QString Buffer_RevCode() const;
    void setBuffer_RevCode(const QString& value);
    // The revision date, to the second; the zero date for a bar never revised.
    QDateTime Buffer_Revised() const;
    void setBuffer_Revised(const QDateTime& value);
    // As the window shows it (the family's RevisedText), blank for the zero date.
    QString Buffer_RevisedText() const;
    QString Buffer_Notes_2() const;
    void setBuffer_Notes_2(const QString& value);
    QString Buffer_Notes_3() const;
    void setBuffer_Notes_3(const QString& value);
    clsPhaseQtys& Buffer_PhaseQtys() const override;
    void setBuffer_PhaseQtys(clsPhaseQtys rows) override;
    // Dates a revision of a bar's quantities (EntryRevision).
    void PhaseQtys_StampRevision(clsPhaseQtys& PhaseQtys, const QString& RevCode, const QDateTime& Revised);
    // The quantity's check (ValOK_Qty); a failure adds its line to the message.
    bool ValOK_Buffer_Qty(QString& message) const;

    // ---- the grids' current rows

    // The project's bars of the family, the Selected grid's rows.
    Sections& SelSections_List() const { return SectionList(); }
    // The buffered bar's holes, the hole grid's rows.
    qint32 HoleGroups_Count() const override;

    // 1-based index of the hole grid's current hole in the buffer's holes; 0 for none.
    qint32 HoleGroups_CurrentIndex() const override { return m_holeIndex; }
    void HoleGroups_GotoIndex(qint32 index) override;
    // 1-based index of the Selected grid's current row in the project's list; 0 for none.
    qint32 SelSections_CurrentIndex() const { return m_selIndex; }
    void setSelSections_CurrentIndex(qint32 index) { m_selIndex = index; }
    // A grid is left on the Selected tab: the bar in hand takes the buffered
    // quantity rows (the Selected grid; in-house mode keeps its own) or holes
    // (the hole grid).
    void SelSections_GridLeft();
    void HoleGroups_GridLeft() { holeButtonsTail(); }

    // ---- the Selected grid, from the family's field table (Core::SelFields)

    // The column of a field in the current layout, and the field of a column.
    qint16 GridColumn_FromField(qint16 field) const {
        return Core::SelFields().column(core().InHouse(), field);
    }
    qint16 Field_FromGridColumn(qint16 column) const {
        return Core::SelFields().field(core().InHouse(), column);
    }
    qint16 SelSections_ColumnCount() const { return Core::SelFields().columnCount(core().InHouse()); }
    // Captions, editors, alignment and width samples, column by column.
    std::vector<GridCells::Column> SelSections_Columns() const {
        return Core::SelFields().columns(core().InHouse());
    }
    // One field of what a bar's row shows; empty for a field without a text.
    QString SelSections_FieldText(const Section& bar, qint16 field) const {
        return Core::SelFields().text(core(), bar, field).value_or(QString());
    }

    // ---- commands: 0 New, 1 Accept, 2 Delete, 3 Crimpends (where the family
    // has formed ends), 4 Copy, 5 phase quantities, 6 Add Hole, 7 Delete Hole.
    // Nothing happens unless the click left the focus on the button
    // (EntryWindow::CommandHasFocus).
    void cmdArray_Click(qint16 Index) override;

    // ---- tabs

    // A tab clicked (or selected by F3). A refused switch puts the tab strip
    // back on the chosen tab (tabChanged).
    void tabArray_Click(qint32 tab) override;

    // ---- the project's questions about the bar in hand

    void SwitchPhased(bool isPhased) override;

    // ---- the copy dialog

    QString CopyMark_InHand() const override { return Buffer_Mark(); }

    QString InHouse_NotInCatalogue() const override;

protected:
    // The project's bars of the family.
    virtual Sections& SectionList() const = 0;
    // The bar the window shows: the buffer on the Details tab, the project's
    // bar of the Selected grid's current row on the Selected tab, else none.
    Section* currentSection() const;

    // The Crimpends button; the families without formed ends have none.
    virtual void CrimpendsCommand() {}
    // The quantities-by-phase dialog accepted: a new total becomes the
    // quantity, with its change handling.
    virtual void PhaseQtysAccepted();

    // ---- the tab switch

    // Loads a bar into every field (the family's setBuffer_ member).
    virtual void setBuffer_Section(std::unique_ptr<Section> mark) = 0;
    // The window's load chooses its first tab.
    virtual void TabsOpening() {}
    // The strip shows the tab just chosen.
    virtual void TabShown() {}
    // The Details tab shown: its first field takes the focus (the mark).
    virtual void FocusFirstField() { FocusMarkField(); }
    // Details with no bar in the project: a new, empty bar.
    virtual void LoadNewBar();
    // Details on a project bar: it is loaded and no longer new.
    virtual void LoadStoredBar(const Section& bar);
    // Selected on a project bar: it is loaded as the row's bar.
    virtual void ShowRowBar(const Section& bar);
    bool switchToDetails(qint32 old);
    bool switchToSelected(qint32 old);
    void DropEdits() override;

    bool AcceptEdited() override;

    // A whole-mark validation under way (the family's Valid_Section): the
    // running message, to which each failed check adds its line. The first
    // failure gives the focus to its control on the Details tab (none for
    // ctlNone); later ones only add their lines.
    class MarkChecks {
    public:
        explicit MarkChecks(Core& core) : m_core(core), m_details(core.DetailsTabChosen()) {}
        QString message = EntryMessage::Start();
        void failed(typename Core::Control control) {
            if (m_ok && m_details && control != Core::ctlNone) Q_EMIT m_core.focusRequested(control);
            m_ok = false;
        }
        // Every hole of the bar (the family's ValOK_HoleGroups).
        void holeChecks() {
            bool holesOk = true;
            m_core.ValOK_HoleGroups(holesOk, message);
            if (!holesOk) failed(Core::ctlNone);
        }
        // True when every check passed, or only warnings failed and the user
        // chose to go on; otherwise the error box.
        bool passed() const {
            return m_ok || EntryMessage::Report(message, Core::Warnings(), m_core.Buffer_Mark());
        }

    private:
        Core& m_core;
        const bool m_details;
        bool m_ok = true;
    };

    // A hole row left (the family's HoleGroups_RowCommit): nothing for a row
    // outside the holes or unchanged; refused when its check fails (a row left
    // for Delete or Delete Hole is not checked); else write writes the row's
    // cells into the hole, true when a value differed (a change on the
    // Selected tab).
    template <class Holes, class Write>
    GridCells::RowCommit holeRowCommit(Holes& holes, qint32 index, bool dirty, bool skip, Write write) {
        using GridCells::RowCommit;
        if (index < 1 || index > holes.Count() || !dirty) return RowCommit::Nothing;
        if (!skip && !core().Valid_Hole(index)) return RowCommit::Refused;
        if (write(holes.Item(index))) ChangedOnSelectedTab();
        return skip ? RowCommit::Skipped : RowCommit::Written;
    }

    // ---- a Selected row committed (the family's SelSections_RowCommit)

    // Nothing for a row outside the list or unchanged; a row left for Delete
    // is neither checked nor written (its edits stay pending on the row).
    // Refused when the bar's checks fail, or a value of the row is too large
    // for its field (RowValueRefused; the bar is left as it was). Else every
    // field the layout shows is written into the project's bar where it
    // differs, the project is changed when one did, and the bar takes the
    // buffered holes (which the Details events rebuilt) when one shapes them.
    GridCells::RowCommit selRowCommit(qint32 index, bool dirty, bool skip, GridCells::Row& row);
    // The box for a row refused for a value too large for its field.
    virtual void RowValueRefused() const;

    // The revision the row's letters (typed) give bar, as
    // EntryRevision::SelectedRowRevision rules: bar and the buffer take the
    // letters and date, the row shows a stepped letter and the new date, and
    // a revised bar's quantity rows are stamped. True when the letters changed.
    bool writeRowRevision(Section& bar, const QString& typed, GridCells::Row& row);

    // The phase quantities of bar index's row asked for (a phased project's
    // Qty cell): accepted, the bar and the buffer take the dialog's rows and
    // total, the row's Qty cell shows it (none: no row given) and the project
    // is changed. True when accepted.
    bool askRowPhaseQtys(qint32 index, GridCells::Row* row);

    // ---- accepting (the family's AcceptMark)

    // The place in the project's list of the bar a changed buffer is written
    // into; 0 for a new bar. False, with the box shown, when that bar is no
    // longer in the project; else the buffer's revision date becomes now.
    bool acceptTarget(qint32& index);
    // The quantity rows a bar accepted with revision letter revCode takes,
    // dated with the buffer's revision; none in in-house mode.
    std::optional<clsPhaseQtys> acceptedPhaseQtys(const QString& revCode);
    // A changed buffer accepted into item, the project's bar it was cloned
    // from. Every new value is worked out first (the revision letter stepped as
    // EntryRevision says, the holes, the dated rows), then item takes them with
    // the mark and quantity; writeOwn writes the family's own values (and the
    // notes). In in-house mode the revision and rows stay as they are.
    void writeChanged(Section& item, const std::function<void(Section&)>& writeOwn);
    // The place of the project's bar the buffer was loaded from while the mark
    // field still names it (Delete removes only a mark the user sees); else 0.
    qint32 NamedListIndex() const;
    void FocusMarkField() override;
    MarkStamps* BufferedStamps() override;
    void QtyFollowedPhases() override;
    void holeButtonsTail() override;

    std::unique_ptr<Section> m_buffer;
    qint32 m_holeIndex = 0;
    qint32 m_selIndex = 0;

    // ---- the fields every family's Selected grid shows alike, each with the
    // family's own handling of a changed cell

    using SelField = EntryField<Core, Section>;
    using FieldFollow = std::function<void(Core&)>;
    // The text as typed.
    static QString cellText(const QString& text) { return text; }
    // A committed row's value of a bar field: the cell's text read with parse
    // (which throws for a number the field cannot hold), written through set
    // where get gives another; shapes: the bar's standard holes follow it.
    template <class Get, class Set, class Parse>
    static auto rowValue(Get get, Set set, Parse parse, bool shapes) {
        return [get, set, parse, shapes](const Core&, const Section&, const QString& text,
                                         const EntryRowCells&) -> typename SelField::Write {
            auto value = parse(text);
            return [get, set, value, shapes](EntryRowCommit<Core, Section>& r) {
                r.write.put(
                    std::invoke(get, r.bar), value, [&](const auto& x) { std::invoke(set, r.bar, x); },
                    shapes);
            };
        };
    }
    // The mark: commit takes a changed cell; written, the bar's new mark goes
    // on with markWritten (the row's index in the list, the mark).
    static SelField markField(qint16 id, std::function<bool(Core&, const QString&, GridCells::Row&)> commit,
                              std::function<void(Core&, qint32, const QString&)> markWritten);
    // The quantity, the revision letters and the notes: the buffer takes a
    // changed cell, then follow runs.
    static SelField qtyField(qint16 id, FieldFollow follow);
    static SelField revCodeField(qint16 id, FieldFollow follow);
    static SelField notesField(qint16 id, FieldFollow follow);
    // The revision date, never edited.
    static SelField revisedField(qint16 id);

    // Writes value into the buffered bar's field unless it holds it already;
    // the window is told of the field.
    template <class Get, class Set, class Value, class FieldId>
    void setBufferValue(Get get, Set set, const Value& value, FieldId field) {
        if (std::invoke(get, *m_buffer) == value) return;
        std::invoke(set, *m_buffer, value);
        Q_EMIT core().fieldChanged(field);
    }

    // The window's core class itself.
    Core& core() { return static_cast<Core&>(*this); }
    const Core& core() const { return static_cast<const Core&>(*this); }

private:
    // A text field takes the trimmed value unless it holds that text already;
    // true when it was written. The accessors keep the class that declares
    // them (often a base of Section): GCC's vptr check, on a call through a
    // member pointer converted to Section, tests the base part's address as
    // a whole Section and reports a sound call as a bad one.
    template <class Owner, class SetOwner>
    bool writeText(const QString& (Owner::*get)() const, void (SetOwner::*set)(const QString&),
                   const QString& value);
};
