/*
 * Holds the accessory being entered as a separate copy, m_buffer, and keeps it in step with the
 * details panel that shows its fields. Loading runs from the accessory to the panel: the type is
 * taken, the values are set, the panel's rules run, and the outcome is copied back and marked
 * unchanged. Editing runs the other way: the panel's changed signal calls FollowPanel, which
 * writes the values to the accessory's slots. Fields go by their number within the type in
 * m_accType, and copying needs the buffered accessory to be of that same type. Rows of the
 * project's list come in as clones, so edits leave the list alone.
 */
#include "detailing/accessory/AccEntry.h"

#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/EntryRevision.h"
#include "detailing/entry/ScopedFlag.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsCommon.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbVariant.h"

#include <algorithm>

// Entry starts with the first type of TypeList. NewAccessory reads m_accType and FollowPanel reads
// m_buffer, so type, buffer and connection have to be set up in that order. The panel is a child
// object and is deleted with this one.
AccEntry::AccEntry(clsDetailing& options, QObject* parent)
    : EntryCore(parent), m_options(options), m_chosenTab(AccessoryOptions::ChosenTab(options)),
      m_accType(TypeList().first()), m_panel(new AccDetailsPanel(nullptr, this)) {
    m_buffer = NewAccessory();
    m_panel->setDirtyHandler([this] { setBuffer_Dirty(true); });
    connect(m_panel, &AccDetailsPanel::changed, this, &AccEntry::FollowPanel);
}

AccEntry::~AccEntry() = default;

void AccEntry::setChosenTab(qint32 tab) {
    // Kept here and written through: the window asks for it at every turn.
    m_chosenTab = tab;
    AccessoryOptions::setChosenTab(m_options, tab);
}

bool AccEntry::InHouse() const {
    return m_options.InHouseDataServices();
}

// The types in their list order, the first being the constructor's default. Stored accessories may
// be of types not named here, which ShownTypes adds.
const QList<AccessoryType>& AccEntry::TypeList() {
    using T = AccessoryType;
    static const QList<AccessoryType> types{T::AngleCleats,
                                            T::AngleStrutSystemTiled,
                                            T::ApexTies,
                                            T::BottomStrutBracket,
                                            T::ClampPlates,
                                            T::DiagonalTies,
                                            T::EavesBeamCleatEBC1,
                                            T::EavesBeamCleats,
                                            T::EavesStrut,
                                            T::EavesStrutBracket,
                                            T::EavesStrutCleatFlangeFix,
                                            T::EavesStrutCleatWebFix,
                                            T::G140_150,
                                            T::MS120x,
                                            T::TorvaneSelvacStubs,
                                            T::Quellons,
                                            T::SelvacBaseCleats,
                                            T::SelvacBasePlates,
                                            T::SelvacEndCleats,
                                            T::GrapnelTies,
                                            T::PurlinRailCleats,
                                            T::RafterStanchionRestraints,
                                            T::RidgeSplicePlate,
                                            T::ScrewedRodTies,
                                            T::SleevesTorvane,
                                            T::SleevesSelvac,
                                            T::StandardCleaderAngles,
                                            T::RodazavareCleaderAngles,
                                            T::TubularTies};
    return types;
}

// Gives TypeList's types, followed by further ones found among the accessories, each named once;
// None is left out.
QList<AccessoryType> AccEntry::ShownTypes(const clsAccessories& accessories) {
    QList<AccessoryType> types = TypeList();
    QList<AccessoryType> others;
    for (const clsAccessory& a : accessories.Accessories())
        if (a.AccType() != AccessoryType::None && !types.contains(a.AccType()) &&
            !others.contains(a.AccType()))
            others << a.AccType();
    // Sorted by enum value, so the added types do not depend on the order of the accessories.
    std::sort(others.begin(), others.end());
    return types + others;
}

// ---- the buffer

clsAccessories& AccEntry::Buffer_Accessories() const {
    return AccessoryProject::accessories(Project());
}

// Makes a blank accessory of the current type with a quantity row for each phase of the project;
// without a project it gets no rows.
std::unique_ptr<clsAccessory> AccEntry::NewAccessory() const {
    auto a = std::make_unique<clsAccessory>();
    if (HasProject())
        for (const clsPhase& phase : OpenProject::Phases())
            a->PhaseQtys().Add(phase.Ref());
    a->setAccType(m_accType);
    return a;
}

// Loads an accessory, which must not be null, into the buffer and the panel. The loading mark is
// still set when bufferLoaded and captionChanged go out, and the buffer counts as unchanged at the
// end.
void AccEntry::setBuffer_Accessory(std::unique_ptr<clsAccessory> accessory) {
    {
        const ScopedFlag loading(m_LoadingMark);
        m_buffer = std::move(accessory);
        // The type comes first, because the panel calls below go by its name and field numbers. An
        // accessory of type None leaves the current type in place, and its values are then not put
        // in the panel.
        if (m_buffer->AccType() != AccessoryType::None) setBuffer_AccType(m_buffer->AccType());
        {
            // The panel shows the accessory's values; its change handling may
            // mark the buffer changed meanwhile, which the load ends.
            const ScopedFlag hold(m_holdFollow);
            if (m_buffer->AccType() == m_accType) {
                // Values are read from the buffer one by one, and the panel may signal after each.
                // Without the hold, FollowPanel would copy a half-filled panel back: after field 0
                // is set, field 1 would still be that of the accessory shown before and would
                // overwrite the value not read yet.
                for (int n = 0; n < AccessoryFieldEngine::FieldCount(m_accType); ++n)
                    m_panel->setFieldValue_Dets(Buffer_AccTypeName(), n,
                                                AccessoryFieldEngine::FieldValue(*m_buffer, m_accType, n));
                // These types' pictures and the fields their first choice
                // needs (a TRSP strut's Hole to Hole) come from that choice's
                // rule: it runs for the choice shown, whether it was made or
                // came as the default.
                if (ChoiceGivesPicture(m_accType)) m_panel->FieldChge_Dets(Buffer_AccTypeName(), qint32(0));
                // The other choices' pictures and field states follow the
                // values loaded (an extended cleat's Dim X can be edited).
                m_panel->ShowChoices_Dets(Buffer_AccTypeName());
                // The picture's texts follow the values shown, not those of
                // the mark shown before.
                m_panel->AllFieldsLUpd_Dets(Buffer_AccTypeName());
            }
        }
        // With the hold released, one copy takes over the loaded values and what the rules made of
        // them. FieldStates_Load reads the panel's values, so it too has to wait for the rules.
        FollowPanel();
        FieldStates_Load();
        Q_EMIT bufferLoaded();
        Q_EMIT captionChanged();
    }
    setBuffer_Dirty(false);
}

bool AccEntry::ChoiceGivesPicture(AccessoryType type) {
    using T = AccessoryType;
    return type == T::AngleStrutSystemTiled || type == T::SelvacBasePlates || type == T::TubularTies ||
           type == T::ClampPlates || type == T::RafterStanchionRestraints;
}

// Changes the type shown, not that of the accessory in the buffer. While the two differ
// FollowPanel copies nothing, so one type's fields do not land in another's slots.
void AccEntry::setBuffer_AccType(AccessoryType type) {
    if (m_accType == type) return;
    takeType(type);
    changed(fAccType);
}

void AccEntry::takeType(AccessoryType type) {
    m_accType = type;
    // The states a loaded mark gave its fields are by field number of its
    // type: the fields of another type under the same numbers are not theirs
    // (a diagonal tie's would enable a rod diagonal strut's section size).
    m_fieldEnabled.clear();
    m_fieldVisible.clear();
}

void AccEntry::changed(Field field) {
    Q_EMIT fieldChanged(field);
}

QString AccEntry::Buffer_Mark() const {
    return m_buffer->mark().trimmed();
}

// The mark is stored without outer blanks and compared as stored, so a held mark with a leading
// blank is replaced by its trimmed form. The caption signal goes out even when the mark is the
// same.
void AccEntry::setBuffer_Mark(const QString& value) {
    if (m_buffer->mark() != value.trimmed()) {
        m_buffer->setMark(value.trimmed());
        changed(fMark);
    }
    Q_EMIT captionChanged();
}

qint16 AccEntry::Buffer_Qty() const {
    return m_buffer->Qty();
}

// An equal value sends no signal, so a listener that writes back what it was just told does not
// start another round.
void AccEntry::setBuffer_Qty(qint16 value) {
    if (m_buffer->Qty() == value) return;
    m_buffer->setQty(value);
    changed(fQty);
}

QString AccEntry::Buffer_RevCode() const {
    return m_buffer->RevCode().trimmed();
}

void AccEntry::setBuffer_RevCode(const QString& value) {
    if (m_buffer->RevCode() == value.trimmed()) return;
    m_buffer->setRevCode(value.trimmed());
    changed(fRevCode);
}

QDateTime AccEntry::Buffer_Revised() const {
    return m_buffer->revised();
}

void AccEntry::setBuffer_Revised(const QDateTime& value) {
    // Applied before the comparison, so that the value compared is the one that would be stored.
    const QDateTime when = EntryRevision::KeptRevised(value);
    if (when == m_buffer->revised()) return;
    m_buffer->setRevised(when);
    changed(fRevised);
}

QString AccEntry::RevisedText(const QDateTime& when) {
    return EntryRevision::RevisedText(when, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString AccEntry::Buffer_RevisedText() const {
    return RevisedText(m_buffer->revised());
}

QString AccEntry::Buffer_Notes_2() const {
    return m_buffer->Notes_2().trimmed();
}

void AccEntry::setBuffer_Notes_2(const QString& value) {
    if (SameText(m_buffer->Notes_2(), value)) return;
    m_buffer->setNotes_2(value.trimmed());
    changed(fNotes_2);
}

QString AccEntry::Buffer_Notes_3() const {
    return m_buffer->Notes_3().trimmed();
}

void AccEntry::setBuffer_Notes_3(const QString& value) {
    if (SameText(m_buffer->Notes_3(), value)) return;
    m_buffer->setNotes_3(value.trimmed());
    changed(fNotes_3);
}

// These are the buffer's own rows, not a copy: what a caller changes in them is in the buffer at
// once, without a fieldChanged signal.
clsPhaseQtys& AccEntry::Buffer_PhaseQtys() const {
    return m_buffer->PhaseQtys();
}

// Replaces the rows as a whole and sends no signal of its own.
void AccEntry::setBuffer_PhaseQtys(clsPhaseQtys rows) {
    m_buffer->setPhaseQtys(std::move(rows));
}

// ---- the type's fields, shown by the details panel

void AccEntry::panelInit() {
    const QString type = Buffer_AccTypeName();
    m_panel->AllFieldsInit_Dets(type);
}

void AccEntry::panelShow() {
    m_panel->AllFieldsShow_Dets(Buffer_AccTypeName());
    // The panel's own showing knows nothing of the loaded accessory's states.
    for (auto it = m_fieldEnabled.cbegin(); it != m_fieldEnabled.cend(); ++it) {
        // setFieldState fills both maps together, so the keys of one serve for the other.
        m_panel->enableField(Buffer_AccTypeName(), it.key(), it.value());
        m_panel->showField(Buffer_AccTypeName(), it.key(), FieldVisible(it.key()));
    }
}

// Read from the panel, not the buffer; empty for a number the current type does not have.
vb::Variant AccEntry::FieldValue_Dets(int n) const {
    if (!AccessoryTypes::Field(m_accType, n)) return {};
    return m_panel->FieldValue_Dets(Buffer_AccTypeName(), n);
}

// The value is brought to the field's kind first, so the panel gets a qint32, a bool or a QString,
// and an empty value for a text field becomes an empty string. A number the type does not have is
// ignored.
void AccEntry::setFieldValue_Dets(int n, const vb::Variant& value) {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f) return;
    vb::Variant shown = value;
    if (f->kind == AccessoryFieldKind::Integer)
        shown = Common().MakeNumeric(value, qint32(0)).toInt32();
    else if (f->kind == AccessoryFieldKind::Boolean)
        shown = Common().MakeBoolean(value, false);
    else
        shown = value.isEmpty() ? QString() : value.toString();
    m_panel->setFieldValue_Dets(Buffer_AccTypeName(), n, shown);
    // Copies without relying on the panel's signal, so that a listener to fieldValueChanged finds
    // the new value in the buffer as well, provided the types agree.
    FollowPanel();
    Q_EMIT fieldValueChanged(n);
}

// False also stands for a missing field, a field of another kind and an empty value.
bool AccEntry::Buffer_Field_Boolean(int n) const {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f || f->kind != AccessoryFieldKind::Boolean) return false;
    const vb::Variant v = FieldValue_Dets(n);
    return !v.isEmpty() && v.toBool();
}

void AccEntry::setBuffer_Field_Boolean(int n, bool value) {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f || f->kind != AccessoryFieldKind::Boolean || Buffer_Field_Boolean(n) == value) return;
    setFieldValue_Dets(n, value);
}

// Gives 0 for a missing field, another kind or an empty value as well. FieldStates_Load builds on
// this when it takes 0 as not given.
qint32 AccEntry::Buffer_Field_Integer(int n) const {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f || f->kind != AccessoryFieldKind::Integer) return 0;
    const vb::Variant v = FieldValue_Dets(n);
    return v.isEmpty() ? 0 : v.toInt32();
}

// An equal number is passed on too, so fieldValueChanged follows; the Boolean and String setters
// stop in that case.
void AccEntry::setBuffer_Field_Integer(int n, qint32 value) {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f || f->kind != AccessoryFieldKind::Integer) return;
    setFieldValue_Dets(n, value);
}

QString AccEntry::Buffer_Field_String(int n) const {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f || f->kind != AccessoryFieldKind::String) return QString();
    const vb::Variant v = FieldValue_Dets(n);
    return v.isEmpty() ? QString() : v.toString().trimmed();
}

// Compared with the trimmed text the getter gives, and stored trimmed.
void AccEntry::setBuffer_Field_String(int n, const QString& value) {
    const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
    if (!f || f->kind != AccessoryFieldKind::String || SameText(Buffer_Field_String(n), value)) return;
    setFieldValue_Dets(n, value.trimmed());
}

// The number is not used: a change to any field marks the whole buffer changed.
void AccEntry::FieldChge_Dets(int n) {
    (void)n;
    setBuffer_Dirty(true);
}

// Copies the panel's values into the buffered accessory, from field number to the slot
// AccessoryTypes gives for it. It does not mark the buffer changed; the panel's dirty handler does
// that.
void AccEntry::FollowPanel() {
    if (m_holdFollow || m_buffer->AccType() != m_accType) return;
    for (int n = 0; n < AccessoryFieldEngine::FieldCount(m_accType); ++n) {
        const AccessoryField* f = AccessoryTypes::Field(m_accType, n);
        const vb::Variant v = m_panel->FieldValue_Dets(Buffer_AccTypeName(), n);
        // An empty value leaves the slot as it was instead of setting it to 0, false or an empty
        // text.
        if (v.isEmpty()) continue;
        switch (f->kind) {
        case AccessoryFieldKind::Boolean:
            m_buffer->setField_Boolean(f->slot, v.toBool());
            break;
        case AccessoryFieldKind::Integer:
            m_buffer->setField_Integer(f->slot, v.toInt32());
            break;
        case AccessoryFieldKind::String:
            m_buffer->setField_String(f->slot, v.toString());
            break;
        case AccessoryFieldKind::None:
            break;
        }
    }
}

// Records the state and shows it. The record is needed because panelShow first lets the panel show
// its fields by its own rules and then puts these states back on top.
void AccEntry::setFieldState(int n, bool enabled, bool visible) {
    if (FieldEnabled(n) == enabled && FieldVisible(n) == visible) return;
    m_fieldEnabled.insert(n, enabled);
    m_fieldVisible.insert(n, visible);
    m_panel->enableField(Buffer_AccTypeName(), n, enabled);
    m_panel->showField(Buffer_AccTypeName(), n, visible);
    Q_EMIT fieldStateChanged(n);
}

void AccEntry::FieldStates_Load() {
    // The keys are copied, because setFieldState writes to the map during the loop. The reset
    // keeps the states of the mark shown before from carrying over to another of the same type; a
    // change of type has cleared them already.
    const QList<int> held = m_fieldEnabled.keys();
    for (int n : held)
        setFieldState(n, true, true);
    switch (m_accType) {
    case AccessoryType::ApexTies: {
        // Without a purlin depth the tie is given by its overall length.
        const bool byLength = Buffer_Field_Integer(2) == 0;
        // With field 2 at 200, fields 0 and 2 are enabled and 3 is not; with field 2 at 0 it is
        // the other way round. The three stay visible either way.
        setFieldState(0, !byLength, true);
        setFieldState(2, !byLength, true);
        setFieldState(3, byLength, true);
        break;
    }
    case AccessoryType::DiagonalTies: {
        // A tie carrying only its overall length (as a transfer file gives it).
        const bool byLength =
            Buffer_Field_Integer(5) != 0 && Buffer_Field_Integer(3) == 0 && Buffer_Field_Integer(4) == 0;
        // Field 5 at 1500 with 3 and 4 at 0 disables 3 and 4 and shows 5. With field 3 at 1200 as
        // well, or with the three at 0, fields 3 and 4 are enabled and 5 is hidden.
        setFieldState(3, !byLength, true);
        setFieldState(4, !byLength, true);
        setFieldState(5, true, byLength);
        break;
    }
    default:
        break;
    }
}

// ---- the Selected grid's current row

clsAccessory* AccEntry::Current_Accessory() const {
    if (!HasProject()) return nullptr;
    clsAccessories& list = Buffer_Accessories();
    // Rows count from 1. The index can outlast its row when the list gets shorter or the type
    // changes, hence the checks of range and type. The pointer is to the project's own accessory,
    // not to a copy.
    if (m_selIndex < 1 || m_selIndex > list.Count()) return nullptr;
    clsAccessory& a = list.Item(m_selIndex);
    return a.AccType() == m_accType ? &a : nullptr;
}

// On the Details tab this is the buffer, on the Selected tab the accessory in the project's list;
// it is null on another tab or without a matching row.
clsAccessory* AccEntry::AccessoryInHand() const {
    if (DetailsTabChosen()) return m_buffer.get();
    if (SelectedTabChosen()) return Current_Accessory();
    return nullptr;
}

// Row and mark are noted before the load, so that listeners to bufferLoaded already find the new
// row. An index outside the list changes nothing.
void AccEntry::SelAccessories_RowEntered(qint32 index) {
    if (index < 1 || index > Buffer_Accessories().Count()) return;
    m_selIndex = index;
    m_markShown = Buffer_Accessories().Item(index).mark();
    setBuffer_Accessory(Buffer_Accessories().Item(index).Clone());
}

// In house, columns 2 and 3 stand for fields 101 and 102; otherwise a column's number is its
// field's number.
qint16 AccEntry::Field_FromGridColumn(qint16 column) const {
    if (InHouse()) {
        if (column == 2) return 101;
        if (column == 3) return 102;
    }
    return column;
}

// Finds the buffer's row by ID and type, so a mark changed in the buffer does not matter here.
// Without an ID or a project the result is 0.
qint32 AccEntry::LoadedIndex() const {
    if (m_buffer->ID().isEmpty() || !HasProject()) return 0;
    return Buffer_Accessories().IndexByID(m_buffer->ID(), m_buffer->AccType());
}

// Gives the loaded row as long as the buffer still bears its mark. If row 4 has the mark C7 the
// result is 4; once the buffer's mark is changed to C8, or the entry is a new one, it is 0.
qint32 AccEntry::NamedIndex() const {
    const qint32 i = LoadedIndex();
    if (i < 1 || Buffer_New()) return 0;
    return Buffer_Accessories().Item(i).mark() == Buffer_Mark() ? i : 0;
}

// ---- what the project asks of the accessory in hand

void AccEntry::SwitchPhased(bool isPhased) {
    setEnabled(enPhaseQtys, isPhased);
}

// The pointer is to the buffer itself and holds until another accessory is loaded.
MarkStamps* AccEntry::BufferedStamps() {
    return m_buffer.get();
}

// Announces the quantity without setting it, so the check for an equal value in setBuffer_Qty does
// not hold the signal back.
void AccEntry::QtyFollowedPhases() {
    changed(fQty);
    txtArray_Change(6);
}

void AccEntry::FocusMarkField() {
    Q_EMIT focusRequested(cboArray_1, -1);
}

// Actions not listed are refused, so a further one must be added here before it is offered.
bool AccEntry::OffersKey(KeyAction action) const {
    switch (action) {
    case keyOtherTab:
    case keyMarkOrList:
    case keyNew:
    case keyAccept:
    case keyDelete:
        return true;
    default:
        return false;
    }
}

// The mark is named on the Selected tab alone. In house, with section A1 and mark C7, the result
// is Accessory Entry - Section [A1], Mark [C7]; otherwise it is Accessory Entry - Mark [C7].
QString AccEntry::Caption() const {
    QString caption = QStringLiteral("Accessory Entry");
    const bool section = InHouse();
    if (section) caption += QStringLiteral(" - Section [") + m_orderSection + QStringLiteral("]");
    if (SelectedTabChosen() && !Buffer_Mark().isEmpty())
        caption += (section ? QStringLiteral(", ") : QStringLiteral(" - ")) + QStringLiteral("Mark [") +
                   Buffer_Mark() + QStringLiteral("]");
    return caption;
}
