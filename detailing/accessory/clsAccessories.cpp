/*
 * Keeps the project's accessories as one keyed list and answers lookups by type together with ID,
 * mark or rank. A new accessory is built apart, given its type and values, and appended last, so a
 * failure on the way leaves the list as it was. Opening a section adds each item through the same
 * Add and then lets the item read its own keys. Items of an unknown type, or that fail to read,
 * leave the list and are held as stored keys instead. Places are counted from 1 throughout, and 0
 * means not found.
 */
#include "detailing/accessory/clsAccessories.h"

#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/model/MarkFamilyListFile.h"
#include "detailing/model/NewBarValues.h"
#include "detailing/model/StrictFileValues.h"
#include "detailing/project/DetailingWindows.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <tuple>

// The one instantiation that the header's extern template declaration refers to; it stands here
// because clsAccessory is a complete type in this file.
template class MarkFamilyList<clsAccessory>;

// These four are defined here rather than in the header, which only forward-declares clsAccessory:
// destroying or moving the list needs the complete type.
clsAccessories::clsAccessories() = default;
clsAccessories::clsAccessories(clsAccessories&&) noexcept = default;
clsAccessories& clsAccessories::operator=(clsAccessories&&) noexcept = default;
clsAccessories::~clsAccessories() = default;

clsAccessories::Marks& clsAccessories::Accessories() {
    return *m_marks;
}

const clsAccessories::Marks& clsAccessories::Accessories() const {
    return *m_marks;
}

// The new marks are moved into the existing list object, so a reference got earlier from
// Accessories() still refers to the current list.
void clsAccessories::setAccessories(Marks marks) {
    *m_marks = std::move(marks);
}

bool clsAccessories::Valid_AccType(const QString& accType) {
    return AccessoryTypes::FromName(accType).has_value();
}

clsAccessory& clsAccessories::Add() {
    return Add(NewAccessory{});
}

// Taken by value so that the phase quantities can be moved out of it. A value left Empty is
// skipped, and the accessory keeps what newMark gave it. The type goes in first, as it sizes the
// slots and writes their defaults.
clsAccessory& clsAccessories::Add(NewAccessory v) {
    std::unique_ptr<clsAccessory> a = newMark(v.ID, QStringLiteral("AC"));
    if (v.AccType) a->setAccType(*v.AccType);
    if (!v.Mark.isEmpty()) a->setMark(v.Mark.toString());
    if (!v.Qty.isEmpty()) {
        // A quantity that is no number is 0.
        const vb::Variant qty = Common().MakeNumeric(v.Qty, qint32(0));
        a->setQty(NewBarValues::number16(qty));
    }
    if (!v.RevCode.isEmpty()) a->setRevCode(v.RevCode.toString());
    if (!v.Revised.isEmpty()) a->setRevised(v.Revised.toDate());
    if (!v.Notes_2.isEmpty()) a->setNotes_2(v.Notes_2.toString());
    if (!v.Notes_3.isEmpty()) a->setNotes_3(v.Notes_3.toString());
    if (v.PhaseQtys) a->setPhaseQtys(std::move(*v.PhaseQtys));
    // Only here does the list take the accessory; if a conversion above throws, the unique_ptr
    // deletes it and the list is unchanged.
    return append(std::move(a));
}

qint32 clsAccessories::IndexByID(const QString& id, AccessoryType type) const {
    return m_marks->IndexWhere([&](const clsAccessory& a) { return a.AccType() == type && a.ID() == id; });
}

qint32 clsAccessories::IndexByMark(const QString& mark, AccessoryType type) const {
    return m_marks->IndexWhere(
        [&](const clsAccessory& a) { return a.AccType() == type && a.mark() == mark; });
}

qint32 clsAccessories::AccType_Item(qint32 n, AccessoryType type) const {
    if (n < 1) return 0;
    qint32 seen = 0;
    // The && stops before ++seen for other types, so only accessories of this type are counted.
    // With the types A, B, A and n = 2 for A, seen reaches 2 at the third accessory and the result
    // is 3.
    return m_marks->IndexWhere([&](const clsAccessory& a) { return a.AccType() == type && ++seen == n; });
}

qint32 clsAccessories::AccType_Count(AccessoryType type) const {
    qint32 count = 0;
    for (const clsAccessory& a : *m_marks)
        if (a.AccType() == type) ++count;
    return count;
}

std::unique_ptr<clsAccessories> clsAccessories::Clone() const {
    auto copy = std::make_unique<clsAccessories>();
    copyInto(*copy);
    return copy;
}

bool clsAccessories::AngleStrutOldLayout(const QString& version) {
    const clsCommon& common = Common();
    try {
        // Tuples compare part by part from the left: 0.3.33 and 0.2.90 are old layouts, 0.3.34 and
        // 1.0.0 are not.
        const auto written = std::make_tuple(common.MajorVersion(version), common.MinorVersion(version),
                                             common.RevisionVersion(version));
        return written <= std::make_tuple(qint16(0), qint16(3), qint16(33));
    } catch (const vb::Error&) {
        // A version text that cannot be read is taken for a current one.
        return false;
    }
}

void clsAccessories::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = StrictFileValues::count(store, section, QStringLiteral("Count"), QString());
    if (count == 0) return;
    // Worked out once for the whole section, as the version belongs to the file and not to an
    // item. A file without a version entry counts as written by the running program.
    const bool oldLayout = AngleStrutOldLayout(
        store.Data(QStringLiteral("SaveFile"), QStringLiteral("Version"), Common().AppVersion()));
    QString invalidTypes;
    QString unreadable;
    // Declared outside the loop so that holdsItem and keepUnread share it across items.
    std::optional<QHash<qint32, StoredKeys>> items;
    for (qint32 n = 1; n <= count; ++n) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        const QString typeName = store.Data(section, prefix + QStringLiteral("AccType"), QString());
        const std::optional<AccessoryType> type = AccessoryTypes::FromName(typeName);
        if (!type) {
            // Numbers below the count may be gaps: no type name and no other stored key means
            // nothing to keep or report. An item with keys but no type name goes on to be kept.
            if (typeName.isEmpty() && !holdsItem(store, section, n, items)) continue; // no such item
            const QString line = QStringLiteral("- ") + typeName + QLatin1Char('\r');
            // Each type is named once however many items have it. The closing \r is part of the
            // text searched for, so a name is not mistaken for the start of a longer one.
            if (!invalidTypes.contains(line)) invalidTypes += line;
            keepUnread(store, section, n, items);
            continue;
        }
        // The type must be set before a.OpenFile, which reads only as many slots as the arrays
        // already have.
        clsAccessory& a = Add({.AccType = *type});
        // Copied because Remove(id) below takes the accessory out of the list; the message
        // likewise takes the mark before that call.
        const QString id = a.ID();
        try {
            a.OpenFile(store, section, prefix, oldLayout);
            readAt(id, n);
        } catch (const vb::Error& e) {
            // Kept as read, as one of an unknown type is, so the next save loses nothing.
            unreadable += QStringLiteral("- Mark: ") + a.mark().trimmed() + QStringLiteral(", Type: ") +
                          typeName + QStringLiteral(" - Not Readable (") + e.description() +
                          QStringLiteral(")\r");
            Remove(id);
            keepUnread(store, section, n, items);
        }
    }
    const QString title = DetailingWindows::current().AppTitle();
    if (!invalidTypes.isEmpty())
        Prompts::current().msgBox(
            QStringLiteral("The following invalid/superseded accessory types contained\r"
                           "within the selected project file have been ignored: -\r\r") +
                invalidTypes,
            vb::vbOKOnly, title);
    if (!unreadable.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The following accessory details have been ignored: -\r\r") +
                                      unreadable,
                                  vb::vbOKOnly, title);
}

std::optional<QString> clsAccessories::ItemField_String(const QString& mark, const QString& accType,
                                                        int fieldNo) const {
    const std::optional<AccessoryType> type = AccessoryTypes::FromName(accType);
    if (!type) return std::nullopt;
    const qint32 at = IndexByMark(mark, *type);
    // No value at all means an unknown type or no such mark; an empty text can also mean a slot
    // that the accessory lacks. The slot number is tested below because Field_String throws
    // outside its range.
    if (at == 0) return std::nullopt;
    const clsAccessory& a = Item(at);
    // The price list names string slots: an eaves-beam cleat's finish is its
    // second, a cleat's its fourth.
    return fieldNo >= 0 && fieldNo < a.FieldCount_String() ? a.Field_String(fieldNo) : QString();
}
