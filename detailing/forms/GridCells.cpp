#include "detailing/forms/GridCells.h"

#include "framework/clsCommon.h"

namespace GridCells {

Vocabulary::Vocabulary(std::initializer_list<std::pair<int, const char*>> entries) {
    m_entries.reserve(entries.size());
    for (const auto& [code, text] : entries)
        m_entries.emplace_back(code, QString::fromUtf8(text));
}

std::optional<QString> Vocabulary::text(int code) const {
    for (const auto& [c, t] : m_entries)
        if (c == code) return t;
    return std::nullopt;
}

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

const Vocabulary& SpanTypes() {
    static const Vocabulary v{{0, "Single span"}, {1, "Double span"}, {2, "Triple span"}};
    return v;
}

const Vocabulary& Sides() {
    static const Vocabulary v{{0, "None"}, {1, "Left"}, {2, "Right"}, {3, "Both"}};
    return v;
}

const Vocabulary& RestraintPositions() {
    static const Vocabulary v{{-1, ""}, {0, "Mid span"}, {1, "1/3 pts"}, {2, "1/4 pts"}};
    return v;
}

} // namespace GridCells
