#pragma once
// The core of the accessory entry window (frmAccEntry lays its controls over
// it). The window edits the project's accessories one type at a time: the
// buffer is a clone of one accessory of the chosen type (or a new one), whose
// mark, quantity, revision, notes and type-specific fields the Buffer_
// members read and write; the whole-mark check with its "Invalid Entry!"
// list, accepting into the project, the type and mark choosers, the tabs, the
// commands, copying, closing, the in-house exchange and the caption.
//
// Marks are unique within a type, not across types: every lookup takes the
// chosen type. The window mirrors the buffer on fieldChanged (one field),
// fieldValueChanged (one type-specific field) and bufferLoaded (everything).
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/entry/EntryCoreContract.h"
#include "detailing/entry/EntryMessage.h"
#include "platform/vb/VbVariantFwd.h"

#include <memory>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class AccDetailsPanel;
class clsAccessories;
class clsAccessory;
class clsDetailing;
class clsPhaseQtys;
class OrderSelection;
class RecordSet;

class AccEntry : public EntryCore {
    Q_OBJECT
public:
    // The buffer's own fields, as fieldChanged names them; the type's fields
    // go by their number (fieldValueChanged).
    enum Field { fAccType, fMark, fQty, fRevCode, fRevised, fNotes_2, fNotes_3 };
    Q_ENUM(Field)

    // The controls a failed check or a move gives the focus to; ctlField is
    // the type's field of the number given with it.
    enum Control { ctlNone, cboArray_1, txtArray_6, txtArray_7, txtNotes_2, ctlField };
    Q_ENUM(Control)

    // Controls whose state follows the buffer (EntryCore::Enabled).
    enum Part {
        enDelete = 1, // cmdArray(2)
        enPhaseQtys   // picGadget(0) with cmdArray(5), shown for a phased project
    };
    Q_ENUM(Part)

    // The window's commands (cmdArray indexes; there is no 3).
    enum Command : qint16 { cmdNew = 0, cmdAccept = 1, cmdDelete = 2, cmdCopy = 4, cmdPhaseQtys = 5 };

    // Options give the chosen tab (kept while the window is open) and the
    // in-house mode. The buffer starts as a new accessory of the first type
    // offered.
    explicit AccEntry(clsDetailing& options, QObject* parent = nullptr);
    ~AccEntry() override;

    qint32 ChosenTab() const override { return m_chosenTab; }
    void setChosenTab(qint32 tab);
    bool InHouse() const;
    QString FormTitle() const override { return QStringLiteral("Accessory Entry"); }

    // The types the type list offers, in its order (29 of the 32: never
    // "Heavy Duty Zed Spacer", "Valley Beam" or "Selvac Cleats").
    static const QList<AccessoryType>& TypeList();
    // The type list's entries: those types, then each other type the
    // accessories hold (an imported Selvac cleat, a valley beam), so that every
    // accessory can be seen and edited.
    static QList<AccessoryType> ShownTypes(const clsAccessories& accessories);
    // Whether the type's picture is chosen by the rule of its field 0.
    static bool ChoiceGivesPicture(AccessoryType type);

    // ---- the buffer

    // The project's accessories.
    clsAccessories& Buffer_Accessories() const;
    // A new accessory of the chosen type, with a zero quantity row for each
    // phase of the open project.
    std::unique_ptr<clsAccessory> NewAccessory() const;
    // The accessory being edited. Its ID names the project's accessory it was
    // cloned from.
    const clsAccessory& Buffer_Accessory() const { return *m_buffer; }
    // Loads an accessory into every field (its type becomes the chosen type);
    // Buffer_Dirty ends False.
    void setBuffer_Accessory(std::unique_ptr<clsAccessory> accessory);

    // The chosen type (the type list's text); writing it changes no field.
    AccessoryType Buffer_AccType() const { return m_accType; }
    QString Buffer_AccTypeName() const { return AccessoryTypes::Name(m_accType); }
    void setBuffer_AccType(AccessoryType type);
    // The mark, trimmed; writing it always rebuilds the caption.
    QString Buffer_Mark() const;
    void setBuffer_Mark(const QString& value);
    qint16 Buffer_Qty() const override;
    void setBuffer_Qty(qint16 value) override;
    QString Buffer_RevCode() const;
    void setBuffer_RevCode(const QString& value);
    // To the second; the zero date for an accessory never revised.
    QDateTime Buffer_Revised() const;
    void setBuffer_Revised(const QDateTime& value);
    // "dd/mm/yyyy hh:mm:ss", blank for the zero date.
    QString Buffer_RevisedText() const;
    static QString RevisedText(const QDateTime& when);
    QString Buffer_Notes_2() const;
    void setBuffer_Notes_2(const QString& value);
    QString Buffer_Notes_3() const;
    void setBuffer_Notes_3(const QString& value);
    clsPhaseQtys& Buffer_PhaseQtys() const override;
    void setBuffer_PhaseQtys(clsPhaseQtys rows) override;

    // The details panel of the Details tab: the chosen type's fields, whose
    // values the buffer follows, and the rules between them.
    AccDetailsPanel& Panel() const { return *m_panel; }
    // Field n (from 0) of the chosen type as the details panel shows it: a
    // Boolean, a whole number or a text; empty for a field the type lacks.
    vb::Variant FieldValue_Dets(int n) const;
    // Writes it into the panel (a text box runs its change handling, as
    // typing would); the buffer follows.
    void setFieldValue_Dets(int n, const vb::Variant& value);
    bool Buffer_Field_Boolean(int n) const;
    void setBuffer_Field_Boolean(int n, bool value);
    qint32 Buffer_Field_Integer(int n) const;
    void setBuffer_Field_Integer(int n, qint32 value);
    QString Buffer_Field_String(int n) const;
    void setBuffer_Field_String(int n, const QString& value);
    // The user changed field n on the details panel.
    void FieldChge_Dets(int n);
    // The buffer takes the values the panel shows (its rules may have
    // changed more than the field typed).
    void FollowPanel();

    // Whether field n's control (with its caption) may be edited, and is shown.
    bool FieldEnabled(int n) const { return m_fieldEnabled.value(n, true); }
    bool FieldVisible(int n) const { return m_fieldVisible.value(n, true); }

    // ---- checks

    // A failed check adds a CR, "- " and its text to the running message.
    bool ValOK_Buffer_Mark(QString& message) const;
    bool ValOK_Buffer_Qty(QString& message) const;
    // A backing plate mark that repeats another mark (or another system's other plates).
    bool ValOK_PlateMark(QString& message) const;
    // The whole mark: mark, quantity and the type's rules, every failure in
    // one "Invalid Entry!" list, the focus (Details tab) on the first failing
    // field. A quantity above 99 alone asks whether to go on.
    bool ValOK();
    static const QList<EntryMessage::Warning>& Warnings();

    // ---- accepting

    // Writes the buffer into the project: a new accessory is added and loaded
    // again; a changed one is written into the project's accessory it was
    // cloned from, with the revision letters stepped when the user left them.
    // False, with the project untouched and the user told, when that
    // accessory is no longer in the project.
    bool AcceptMark();

    // ---- the choosers, tabs and commands

    // The marks of the chosen type, in collection order.
    const QStringList& MarkList() const { return m_marks; }
    // A mark renamed on the Selected grid: its entry names the new mark; a
    // mark the list does not hold leaves it as it is.
    void MarkList_Rename(const QString& from, const QString& to);
    // A type chosen from the type list; a refused move puts the list back (fieldChanged(fAccType)).
    void cboType_Click(AccessoryType chosen);
    // A mark chosen from the mark list (its text, which the mark took already).
    void cboMark_Click(const QString& chosen);
    // Text typed in the mark list.
    void cboMark_Change();
    // Quantity (6) or revision (7) typed.
    void txtArray_Change(qint16 Index);
    // The quantity box of a phased project opens the phase quantities instead
    // (shift: Shift+Tab brought the focus).
    void txtArray_GotFocus(qint16 Index, bool shift);
    void txtNotes_Change();

    void cmdArray_Click(qint16 Index) override;
    void tabArray_Click(qint32 tab) override;
    // The window's load: the list of the chosen type's marks and the tab it
    // kept (1 or 2; any other value the mode's own tab).
    void OpenOnChosenTab();
    // The first type offered, or in in-house mode the order line's type.
    void setOpeningType(AccessoryType type);

    // ---- the Selected grid's current row

    // 1-based place in the collection of the accessory of the Selected grid's
    // current row; 0 for none.
    qint32 SelAccessories_CurrentIndex() const { return m_selIndex; }
    void setSelAccessories_CurrentIndex(qint32 index) { m_selIndex = index; }
    // That accessory, when it is one of the chosen type; else null.
    clsAccessory* Current_Accessory() const;
    // The accessory in hand, for the reports: the buffer on the Details tab,
    // the row's accessory on the Selected tab.
    clsAccessory* AccessoryInHand() const;
    // A Selected-grid row entered: its accessory (at that collection place) is the one in hand.
    void SelAccessories_RowEntered(qint32 index);
    // The field a Selected-grid column shows: 0 mark, 1 quantity, 2 revision
    // letters, 3 revised date, from 4 the type's field + 4; in in-house mode
    // columns 2 and 3 are the notes (101, 102).
    qint16 Field_FromGridColumn(qint16 column) const;
    // A mouse press on the Selected grid's quantity cell in a phased
    // project: the row's accessory takes the dialog's rows and total. True
    // when accepted.
    bool SelAccessories_PhaseQtyCell(qint32 index);

    // ---- copying a mark

    QStringList CopyMark_Marks() const override;
    QString CopyMark_InHand() const override { return Buffer_Mark(); }
    bool CopyMark_OK(const QString& from, const QString& to, bool oppositeHand, qint16& focusTo) override;

    // ---- in-house exchange and caption

    // In-house mode: the order line's accessories become the project's, and
    // its type the one the window opens on. Marks that cannot be read are a
    // RecordSetError saying so.
    void InHouse_Get();
    // In-house mode: hands the accessories back to the order line; empty when
    // handed back (or there is no line), else why not.
    QString InHouse_Put();
    // The order line's accessories become the project's (emptied first).
    void InHouse_LoadAccessories(qint32 lineType, RecordSet* marks);
    // The project's accessories in the handed-back layout: the columns they
    // were read from.
    RecordSet InHouse_Accessories() const;
    // Hands them back; empty when stored, else why not (nothing lost).
    QString InHouse_SaveAccessories(OrderSelection& selection) const;
    // The order line's section, which the caption names in in-house mode.
    void setOrderSection(const QString& section) { m_orderSection = section; }
    QString Caption() const;

    // ---- guard flags of the window (see ScopedFlag)

    bool SkipClickEvents = false;
    bool SkipChangeEvents = false;

    // ---- what the project asks of the accessory in hand

    void SwitchPhased(bool isPhased) override;

    // Commands the shared entry code calls (EntryCoreContract).
    void Details_New();
    void Details_Delete();
    void Selected_Delete();

Q_SIGNALS:
    void fieldChanged(AccEntry::Field field);
    // A type-specific field's value, or its enabled and shown state.
    void fieldValueChanged(int n);
    void fieldStateChanged(int n);
    // The chosen type changed: the details panel is built for it.
    void typeChanged();
    // The type changed on the Selected tab: the grid's current cell is now the new type's.
    void selGridTypeShown();
    void markListChanged();
    void focusRequested(AccEntry::Control control, int fieldNo);

protected:
    bool AcceptEdited() override;
    QString ExitTitle() const override { return QStringLiteral("Exit Accessory Entry"); }
    void FocusMarkField() override;
    void DropEdits() override;
    MarkStamps* BufferedStamps() override;
    void QtyFollowedPhases() override;
    bool Valid_Section() override { return ValOK(); }
    bool OffersKey(KeyAction action) const override;

    // No holes in this window.
    qint32 HoleGroups_CurrentIndex() const override { return 0; }
    void HoleGroups_GotoIndex(qint32) override {}
    void HoleGroups_AddNew(bool) override {}
    void HoleGroups_Delete(qint32) override {}
    qint32 HoleGroups_Count() const override { return 0; }
    void RedrawPicture() override {}
    void holeButtonsTail() override {}

private:
    void changed(Field field);
    void setMarkList(QStringList marks);
    // The accessory at that place loaded, clean and no longer new.
    void loadStored(qint32 index);
    // The type-specific enabling of a loaded accessory (apex and diagonal ties).
    void FieldStates_Load();
    void setFieldState(int n, bool enabled, bool visible);
    void takeType(AccessoryType type);
    // The panel built for the chosen type (before a load), and its fields shown (after).
    void panelInit();
    void panelShow();
    // 1-based place of the project's accessory the buffer was cloned from; 0
    // for a new one or one gone meanwhile.
    qint32 LoadedIndex() const;
    // The same while the mark field still names it (Delete removes only the
    // accessory the user sees).
    qint32 NamedIndex() const;
    bool leaveMark(const QString& to);
    void Selected_New();
    void PhaseQtysAccepted();
    bool copyAccessory(const QString& from, const QString& to, qint16& focusTo);

    clsDetailing& m_options;
    qint32 m_chosenTab = 0;
    AccessoryType m_accType;
    std::unique_ptr<clsAccessory> m_buffer;
    QStringList m_marks;
    QString m_markShown;
    QString m_orderSection;
    qint32 m_selIndex = 0;
    AccDetailsPanel* m_panel = nullptr;
    bool m_holdFollow = false;
    QHash<int, bool> m_fieldEnabled;
    QHash<int, bool> m_fieldVisible;
};

static_assert(EntryCoreContract<AccEntry>);
