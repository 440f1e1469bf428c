/*
 * Turns stored codes into cell texts and back, reads numbers from cell texts, and builds the
 * editor descriptions for the bar columns. These meet in barFieldEditor, which picks a list or a
 * text box for a field and takes list choices from the vocabularies where they serve as they are.
 * The vocabularies and the Yes/No list are built on first use and then shared, so a changed text
 * reaches the editors that draw on it.
 */
#include "detailing/entry/GridCells.h"

#include "detailing/project/CopyMarkOwner.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbVariant.h"

namespace GridCells {

Vocabulary::Vocabulary(std::initializer_list<std::pair<int, const char*>> entries) {
    m_entries.reserve(entries.size());
    for (const auto& [code, text] : entries)
        m_entries.emplace_back(code, QString::fromUtf8(text));
}

// Searches in list order, so a code entered twice would give its first text.
std::optional<QString> Vocabulary::text(int code) const {
    for (const auto& [c, t] : m_entries)
        if (c == code) return t;
    return std::nullopt;
}

// Case and spaces count: in Sides() "Both" gives 3, while "both" gives no code.
std::optional<int> Vocabulary::code(const QString& text) const {
    for (const auto& [c, t] : m_entries)
        if (t == text) return c;
    return std::nullopt;
}

QStringList Vocabulary::texts() const {
    QStringList out;
    out.reserve(qsizetype(m_entries.size()));
    for (const auto& e : m_entries)
        out << e.second;
    return out;
}

QString blankZero(qint64 value) {
    return value == 0 ? QString() : QString::number(value);
}

QString yesNo(bool value) {
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

qint32 number32(const QString& text) {
    return Common().MakeNumeric(text, qint32(0)).toInt32();
}

// "40000" reads in number32 but is past 32767, so here it is an overflow error, not a wrapped
// negative number.
qint16 number16(const QString& text) {
    return Common().MakeNumeric(text, qint32(0)).toInt16();
}

Editor listEditor(const char* help, QStringList items, bool limitToList) {
    Editor e;
    e.kind = EditorKind::List;
    e.helpText = QString::fromUtf8(help);
    e.items = std::move(items);
    e.limitToList = limitToList;
    return e;
}

Editor textEditor(const char* help, const QString& format, bool zeroAsBlank, const QString& mask,
                  int maxLength) {
    Editor e;
    e.kind = EditorKind::Text;
    e.helpText = QString::fromUtf8(help);
    e.format = format;
    e.formatZeroAsBlank = zeroAsBlank;
    e.inputMask = mask;
    e.maxLength = maxLength;
    return e;
}

const QStringList& yesNoItems() {
    static const QStringList items{QStringLiteral("Yes"), QStringLiteral("No")};
    return items;
}

Editor barFieldEditor(BarField field) {
    // Shared by the five dimension fields: 0 shows as blank, and the length of 0 sets no limit of
    // its own, which leaves the five-place mask.
    const auto length = [](const char* help) {
        return textEditor(help, QStringLiteral("#"), true, QStringLiteral("#####"), 0);
    };
    const auto yesNoList = [](const char* help) { return listEditor(help, yesNoItems()); };
    switch (field) {
    case BarField::Mark: {
        Editor e = textEditor("Enter the bar mark", QString(), true, QStringLiteral(">"), 6);
        // Set afterwards because textEditor has no parameter for refused keys.
        e.disabledKeys = CopyMarkRefusedCharacters();
        return e;
    }
    // A zero quantity shows as "0", unlike a zero dimension, which shows as blank.
    case BarField::Qty:
        return textEditor("Enter the total number of bars", QStringLiteral("0"), false,
                          QStringLiteral("###0"), 0);
    case BarField::RevCode:
        return textEditor("Enter the revision reference (A-Z)", QString(), true, QStringLiteral(">"), 3);
    case BarField::SpanType:
        return listEditor("Select the type of span (press F4 to view the options)", SpanTypes().texts());
    case BarField::Overhang:
        return listEditor("Select the type of overhang (press F4 to view the options)", Sides().texts());
    case BarField::Datum_LOH:
        return length("Enter the left overhang dimension in mm");
    case BarField::Datum_1t2:
        return length("Enter the datum dimension 1-2 in mm");
    case BarField::Datum_2t3:
        return length("Enter the datum dimension 2-3 in mm");
    case BarField::Datum_3t4:
        return length("Enter the datum dimension 3-4 in mm");
    case BarField::Datum_ROH:
        return length("Enter the right overhang dimension in mm");
    case BarField::CleatHoles:
        return yesNoList(
            "Select whether to detail cleat holes on this section (press F4 to view the options)");
    case BarField::StayHoles:
        return yesNoList(
            "Select whether to detail stay holes on this section (press F4 to view the options)");
    case BarField::FireSlots:
        return yesNoList(
            "Select whether to detail fire slots on this section (press F4 to view the options)");
    case BarField::SleeveHoles:
        return listEditor("Select the type of sleeve holes (press F4 to view the options)", Sides().texts());
    // Written out rather than taken from RestraintPositions().texts(), which would also offer the
    // entry for -1. The three texts must stay identical to the vocabulary's, or code() will not
    // find the one picked.
    case BarField::RestraintPos:
        return listEditor("Select the restraint position (press F4 to view the options)",
                          {QStringLiteral("Mid span"), QStringLiteral("1/3 pts"), QStringLiteral("1/4 pts")});
    case BarField::Notes_2:
        return textEditor("Enter any notes 2", QString(), true, QString(), 60);
    case BarField::Notes_3:
        return textEditor("Enter any notes 3", QString(), true, QString(), 60);
    }
    // Reached for a value outside the enumeration: a default Editor, whose kind is None.
    return {};
}

const Vocabulary& SpanTypes() {
    // BarSpanValues::applyTo writes codes 1 and 2 as plain numbers, so the codes cannot be
    // renumbered here alone.
    static const Vocabulary v{{0, "Single span"}, {1, "Double span"}, {2, "Triple span"}};
    return v;
}

// Serves the overhang and the sleeve-hole lists alike, so a text added here is offered in both.
const Vocabulary& Sides() {
    static const Vocabulary v{{0, "None"}, {1, "Left"}, {2, "Right"}, {3, "Both"}};
    return v;
}

const Vocabulary& RestraintPositions() {
    static const Vocabulary v{{-1, ""}, {0, "Mid span"}, {1, "1/3 pts"}, {2, "1/4 pts"}};
    return v;
}

} // namespace GridCells
