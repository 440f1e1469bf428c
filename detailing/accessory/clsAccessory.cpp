/*
 * Holds one accessory's values in three slot arrays, for Booleans, integers and texts, whose sizes
 * and defaults come from its type. Setting the type must come first: it sizes the arrays that the
 * slot access, the field lookups and the file reading then rely on. Slots are reached either
 * directly by index, with an error outside the range, or through the type's field numbers, with a
 * blank result when nothing fits. Saving writes the type's own slots followed by surplus ones read
 * from a newer file, and opening separates the two again.
 */
#include "detailing/accessory/clsAccessory.h"

#include "detailing/accessory/AccessoryRules.h"
#include "detailing/accessory/AccessorySleeves.h"
#include "detailing/model/BarKeys.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/project/clsPhaseQtys.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbError.h"

namespace {

// The number Visual Basic gives to its "Subscript out of range" error.
constexpr int errSubscriptOutOfRange = 9;

// Runs before each indexed access, so a setter with a bad slot throws before it changes anything.
template <class List> void checkSlot(const List& list, int slot) {
    if (slot < 0 || slot >= list.size())
        throw vb::Error(errSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

// Resizes to n slots; the slots below n keep their values, new ones are blank.
template <class List> void resize(List& list, qsizetype n) {
    list.resize(n);
}

// Slot keys count from 1; no type has more than six slots of a kind (and an
// old file one more), so the names are fixed texts.
constexpr int kMaxSlotKeys = 9;
// The tables are indexed by slot from 0 while the names count from 1: entry 0 is "FieldBoolean1".
// A type with more than nine slots of a kind would run past the end, so kMaxSlotKeys and the
// tables must grow along with such a type.
constexpr const char* kBooleanKeys[kMaxSlotKeys] = {"FieldBoolean1", "FieldBoolean2", "FieldBoolean3",
                                                    "FieldBoolean4", "FieldBoolean5", "FieldBoolean6",
                                                    "FieldBoolean7", "FieldBoolean8", "FieldBoolean9"};
constexpr const char* kIntegerKeys[kMaxSlotKeys] = {"FieldInteger1", "FieldInteger2", "FieldInteger3",
                                                    "FieldInteger4", "FieldInteger5", "FieldInteger6",
                                                    "FieldInteger7", "FieldInteger8", "FieldInteger9"};
constexpr const char* kStringKeys[kMaxSlotKeys] = {"FieldString1", "FieldString2", "FieldString3",
                                                   "FieldString4", "FieldString5", "FieldString6",
                                                   "FieldString7", "FieldString8", "FieldString9"};

} // namespace

clsAccessory::clsAccessory() = default;

clsAccessory::~clsAccessory() = default;

// Resizes first and writes defaults second, since each default is stored by slot number in the
// resized arrays. Calling it on a filled accessory overwrites entered values wherever the type has
// a default, so values are to be set after the type.
void clsAccessory::setAccType(AccessoryType type) {
    // Slots a later version kept belong to the type they were read with.
    if (type != m_type)
        for (QStringList& later : m_laterSlots)
            later.clear();
    m_type = type;
    const AccessoryTypeInfo& info = AccessoryTypes::Info(type);
    resize(m_booleans, info.booleans);
    resize(m_integers, info.integers);
    resize(m_strings, info.strings);
    for (const AccessoryField& f : info.fields) {
        const AccessoryFieldDefault& d = f.fallback;
        // Such a field has no default: its slot keeps the value it had under the former type, or
        // stays blank if the resize has just made it.
        if (d.kind == AccessoryFieldDefault::Untouched) continue;
        switch (f.kind) {
        case AccessoryFieldKind::Boolean:
            // Defaults carry Booleans as numbers, where anything but 0 is true.
            m_booleans[f.slot] = d.number != 0;
            break;
        case AccessoryFieldKind::Integer:
            m_integers[f.slot] = d.number;
            break;
        case AccessoryFieldKind::String:
            m_strings[f.slot] = QString::fromLatin1(d.text);
            break;
        case AccessoryFieldKind::None:
            break;
        }
    }
    // Comes after the field defaults so that the catalogue's depth and reference replace them in
    // the first integer and first text slot. If the list gives no sleeve, the field defaults
    // stand. A type with a sleeve list must therefore have at least one slot of each of these two
    // kinds.
    if (info.sleeves != AccessorySleeveList::None)
        if (const std::optional<AccessorySleeves::Sleeve> s = AccessorySleeves::Default(info.sleeves)) {
            m_integers[0] = s->depth;
            m_strings[0] = s->ref;
        }
}

bool clsAccessory::Field_Boolean(int slot) const {
    checkSlot(m_booleans, slot);
    return m_booleans[slot];
}
void clsAccessory::setField_Boolean(int slot, bool value) {
    checkSlot(m_booleans, slot);
    m_booleans[slot] = value;
}
qint32 clsAccessory::Field_Integer(int slot) const {
    checkSlot(m_integers, slot);
    return m_integers[slot];
}
void clsAccessory::setField_Integer(int slot, qint32 value) {
    checkSlot(m_integers, slot);
    m_integers[slot] = value;
}
QString clsAccessory::Field_String(int slot) const {
    checkSlot(m_strings, slot);
    return m_strings[slot];
}
void clsAccessory::setField_String(int slot, const QString& value) {
    checkSlot(m_strings, slot);
    m_strings[slot] = value;
}

namespace {
// The slot of field n when it is of that kind and the array holds it.
template <class List>
const typename List::value_type* fieldSlot(AccessoryType type, int n, AccessoryFieldKind kind,
                                           const List& list) {
    // Turns a field number of the type into the address of its slot. The result is null when the
    // type has no field n, when the field is of another kind, or when the array is too short. The
    // pointer is into the list and holds only until that list changes.
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    if (!f || f->kind != kind || f->slot >= list.size()) return nullptr;
    return &list[f->slot];
}
} // namespace

// Here n counts the type's fields of all kinds together, not the integer slots: if field 3 is the
// type's first integer, IntegerField(3) reads m_integers[0].
qint32 clsAccessory::IntegerField(int n) const {
    const qint32* v = fieldSlot(m_type, n, AccessoryFieldKind::Integer, m_integers);
    return v ? *v : 0;
}
QString clsAccessory::StringField(int n) const {
    const QString* v = fieldSlot(m_type, n, AccessoryFieldKind::String, m_strings);
    return v ? *v : QString();
}
bool clsAccessory::BooleanField(int n) const {
    const bool* v = fieldSlot(m_type, n, AccessoryFieldKind::Boolean, m_booleans);
    return v && *v;
}

// This and the next three hand the accessory itself to AccessoryRules and store nothing, so the
// results follow the present slot values.
double clsAccessory::Weight() const {
    return AccessoryRules::weight(*this);
}
qint32 clsAccessory::Length() const {
    return AccessoryRules::length(*this);
}
qint32 clsAccessory::Length2() const {
    return AccessoryRules::length2(*this);
}
QString clsAccessory::SecRef() const {
    return AccessoryRules::secRef(*this);
}

std::unique_ptr<clsAccessory> clsAccessory::Clone() const {
    auto c = std::make_unique<clsAccessory>();
    copyStampsInto(*c);
    // Type and slots are copied directly; going through setAccType would write defaults and look
    // up a sleeve, only for both to be overwritten.
    c->m_type = m_type;
    c->m_booleans = m_booleans;
    c->m_integers = m_integers;
    c->m_strings = m_strings;
    for (int kind = 0; kind < 3; ++kind)
        c->m_laterSlots[kind] = m_laterSlots[kind];
    return c;
}

namespace {
// Builds the key for any slot number, which the fixed tables above cannot do for surplus slots.
// Slot 4 of "Integer" gives "FieldInteger5".
QByteArray slotKey(const char* kind, qsizetype slot) {
    return QByteArray("Field") + kind + QByteArray::number(slot + 1);
}
} // namespace

// Each kind is written as its count, its own slots and then its surplus slots, numbered on without
// a gap.
void clsAccessory::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    const BarKeyWriter w(store, section, prefix);
    w.text("AccType", AccTypeName());
    w.text("Mark", m_mark);
    saveStamps(w);
    // Surplus texts continue after the own slots: with three own integers and two surplus ones,
    // own + i gives 3 and 4, so the keys are FieldInteger4 and FieldInteger5.
    const auto later = [&](int kind, const char* name, qsizetype own) {
        for (qsizetype i = 0; i < m_laterSlots[kind].size(); ++i)
            w.text(slotKey(name, own + i).constData(), m_laterSlots[kind][i]);
    };
    // The count includes the surplus slots; with the own number alone, a reader would stop before
    // them.
    w.number("FieldCountBoolean", m_booleans.size() + m_laterSlots[0].size());
    for (qsizetype i = 0; i < m_booleans.size(); ++i)
        w.flag(kBooleanKeys[i], m_booleans[i]);
    later(0, "Boolean", m_booleans.size());
    w.number("FieldCountInteger", m_integers.size() + m_laterSlots[1].size());
    for (qsizetype i = 0; i < m_integers.size(); ++i)
        w.number(kIntegerKeys[i], m_integers[i]);
    later(1, "Integer", m_integers.size());
    w.number("FieldCountString", m_strings.size() + m_laterSlots[2].size());
    for (qsizetype i = 0; i < m_strings.size(); ++i)
        w.text(kStringKeys[i], m_strings[i]);
    later(2, "String", m_strings.size());
    m_PhaseQtys->SaveFile(store, section, w.key("PhaseQtys"));
}

// The arrays must already have the type's sizes. An error part of the way leaves the values read
// so far in place, so the caller has to discard the accessory.
void clsAccessory::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                            bool angleStrutOldLayout) {
    const BarKeyReader r(store, section, prefix, BarKeyReader::Dates::Strict);
    m_mark = r.text("Mark");
    openStamps(r);

    // A stored count beyond the type's slots (a later version's) reads the
    // slots the type has here and keeps the others' texts as they stand.
    const auto slotsToRead = [&](const char* countKey, qsizetype slots) {
        // With three slots, a stored count of 5 reads three, a count of 2 reads two and leaves the
        // third at its default, and a negative count reads none.
        return qBound<qint32>(0, r.int32(countKey), qint32(slots));
    };
    const auto keepLater = [&](int kind, const char* name, qint32 stored, qsizetype own) {
        // Cleared first so that reading again does not add the same texts twice. The loop stops at
        // the first missing key, so an oversized count costs nothing.
        m_laterSlots[kind].clear();
        // Never beyond the keys the file holds.
        for (qsizetype i = own;
             i < stored && store.KeyExists(section, prefix + QLatin1String(slotKey(name, i))); ++i)
            m_laterSlots[kind].append(r.text(slotKey(name, i).constData()));
    };
    // The count as stored is kept beside the bounded one, because keepLater needs to know how far
    // the file goes beyond the type's slots.
    const qint32 storedBooleans = r.int32("FieldCountBoolean");
    const qint32 booleans = slotsToRead("FieldCountBoolean", m_booleans.size());
    for (qint32 i = 0; i < booleans; ++i)
        m_booleans[i] = r.flag(kBooleanKeys[i]);
    keepLater(0, "Boolean", storedBooleans, m_booleans.size());
    // In the old angle strut layout the loop first fills the fourth slot from FieldInteger4, and
    // FieldInteger5 then replaces it. That fifth key is not kept as a surplus slot, since it has
    // already been used.
    const qint32 storedIntegers = r.int32("FieldCountInteger");
    const qint32 integers = slotsToRead("FieldCountInteger", m_integers.size());
    for (qint32 i = 0; i < integers; ++i)
        m_integers[i] = r.int16(kIntegerKeys[i]);
    // Files of 0.3.33 and before kept a fifth integer for this type, whose
    // value now stands in the fourth slot.
    if (angleStrutOldLayout && m_type == AccessoryType::AngleStrutSystemTiled && storedIntegers >= 5)
        m_integers[3] = r.int16(kIntegerKeys[4]);
    else
        keepLater(1, "Integer", storedIntegers, m_integers.size());
    const qint32 storedStrings = r.int32("FieldCountString");
    const qint32 strings = slotsToRead("FieldCountString", m_strings.size());
    for (qint32 i = 0; i < strings; ++i)
        m_strings[i] = r.text(kStringKeys[i]);
    keepLater(2, "String", storedStrings, m_strings.size());
    m_PhaseQtys->OpenFile(store, section, r.key("PhaseQtys"));
}
