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

} // namespace GridCells
