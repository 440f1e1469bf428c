/*
 * Carries out registry-style reads and edits on INI files, translating key paths, value names and
 * typed values into section names, line names and line texts, and back again. Reads load the
 * root's file, look up the translated section and decode what they find, without taking a lock.
 * Edits take the folder lock first, then load a copy, change it and save it, so an early return
 * leaves the file as it was. An unknown root yields an empty file path, which the key and value
 * methods turn into false or an empty result. Stores made without a folder of their own share one
 * override text.
 */
#include "platform/registry/RegistryStore.h"

#include "platform/ini/IniFile.h"

#include <algorithm>
#include <cctype>
#include <QSet>
#include <QStandardPaths>

namespace registry {

namespace {

// Handed out by reference so that setFolderOverride can assign through it; being a local static,
// the text is built on the first call, whatever the order of static initialisation.
QString& folderOverride() {
    static QString folder;
    return folder;
}

// %XX for '%', control characters, the given characters and blanks at either end.
QString escaped(const QString& text, QStringView special) {
    QString out;
    const qsizetype n = text.size();
    // [first, last) is the part between the outer blanks. In a text of blanks alone first reaches
    // n, so each blank counts as an edge blank and is escaped.
    qsizetype first = 0, last = n;
    while (first < n && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const bool edgeBlank = c == u' ' && (i < first || i >= last);
        // "%" has to be escaped as well, or a text that already holds "%41" would come back as
        // "A". All characters caught here are ASCII, so two hex digits are enough: with ";" as
        // special, "a;b" becomes "a%3Bb".
        if (c == u'%' || c.unicode() < 0x20 || c.unicode() == 0x7F || special.contains(c) || edgeBlank)
            out += u'%' + QStringLiteral("%1").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "%" with fewer than two characters after it, or with two that do not read as hex, is
        // kept as it stands, so "50%" stays "50%".
        if (text[i] == u'%' && i + 2 < text.size()) {
            bool ok = false;
            const int code = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

constexpr QStringView kKeySpecial = u"[]";
constexpr QStringView kNameSpecial = u"=[];@";

// The path is split before escaping, so the backslashes between keys stay as separators and blanks
// at the ends of each single key name are escaped too: "A \B[1]" becomes "A%20\B%5B1%5D".
QString sectionOf(const QString& path) {
    QStringList parts;
    for (const QString& part : path.split(u'\\'))
        parts.append(escaped(part, kKeySpecial));
    return parts.join(u'\\');
}

// The reverse of sectionOf. Empty parts are dropped as in normalisedPath, so a section written
// with doubled or outer backslashes still compares equal to a normalised path.
QString pathOf(const QString& section) {
    QStringList parts;
    for (const QString& part : section.split(u'\\', Qt::SkipEmptyParts))
        parts.append(unescaped(part));
    return parts.join(u'\\');
}

// Since "@" is among the escaped characters, a value really named "@" is written as "%40" and
// cannot be mistaken for the default value.
QString lineNameOf(const QString& valueName) {
    return valueName.isEmpty() ? QStringLiteral("@") : escaped(valueName, kNameSpecial);
}

QString valueNameOf(const QString& lineName) {
    return lineName == QStringLiteral("@") ? QString() : unescaped(lineName);
}

QString hexOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

// The type alone decides which field is written, and the prefix is what decodeValue needs to find
// the type again. Number 31 becomes "dword:0000001f"; a type without a prefix of its own carries
// its decimal number, as in "hex(5):".
QString encodeValue(const RegistryValue& v) {
    switch (v.type) {
    case REG_SZ:
        return QStringLiteral("sz:") + escaped(v.text, {});
    case REG_EXPAND_SZ:
        return QStringLiteral("expand_sz:") + escaped(v.text, {});
    case REG_DWORD:
        return QStringLiteral("dword:%1").arg(v.number, 8, 16, QChar(u'0'));
    case REG_MULTI_SZ: {
        QStringList parts;
        // Commas inside an entry are escaped before joining, so each comma left in the line
        // separates two entries: "a,b" and "c" give "a%2Cb,c".
        for (const QString& s : v.strings)
            parts.append(escaped(s, QStringLiteral(",")));
        return QStringLiteral("multi_sz:") + parts.join(u',');
    }
    case REG_BINARY:
        return QStringLiteral("hex:") + hexOf(v.bytes);
    default:
        return QStringLiteral("hex(%1):").arg(v.type) + hexOf(v.bytes);
    }
}

// Tries the prefixes in turn. A known prefix followed by malformed data gives no value instead of
// falling through to plain text, so "dword:xyz" is not read as a string.
std::optional<RegistryValue> decodeValue(const QString& text) {
    auto after = [&](QStringView tag) -> std::optional<QString> {
        if (text.startsWith(tag, Qt::CaseInsensitive)) return text.mid(tag.size());
        return std::nullopt;
    };
    auto bytesOf = [](const QString& hex) -> std::optional<QByteArray> {
        QString digits = hex;
        // Commas and blanks between bytes are accepted, so "0a,ff" reads like "0aff". The checks
        // for an even count and for hex digits come first because QByteArray::fromHex skips
        // invalid characters instead of reporting them.
        digits.remove(u',');
        digits.remove(u' ');
        if (digits.size() % 2 != 0) return std::nullopt;
        for (const QChar c : digits)
            if (!isxdigit(c.toLatin1())) return std::nullopt;
        return QByteArray::fromHex(digits.toLatin1());
    };
    if (auto rest = after(QStringLiteral("sz:"))) return RegistryValue::string(unescaped(*rest));
    if (auto rest = after(QStringLiteral("expand_sz:")))
        return RegistryValue::string(unescaped(*rest), REG_EXPAND_SZ);
    if (auto rest = after(QStringLiteral("dword:"))) {
        bool ok = false;
        const quint32 n = rest->trimmed().toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        return RegistryValue::dword(n);
    }
    if (auto rest = after(QStringLiteral("multi_sz:"))) {
        QStringList strings;
        // Splitting an empty text would give one empty string, so an empty rest is kept as an
        // empty list.
        if (!rest->isEmpty())
            for (const QString& s : rest->split(u','))
                strings.append(unescaped(s));
        return RegistryValue::multiString(strings);
    }
    if (auto rest = after(QStringLiteral("hex:"))) {
        const auto bytes = bytesOf(*rest);
        if (!bytes) return std::nullopt;
        return RegistryValue::binary(*bytes);
    }
    if (text.startsWith(QStringLiteral("hex("), Qt::CaseInsensitive)) {
        const qsizetype close = text.indexOf(QStringLiteral("):"));
        bool ok = false;
        // The type number starts at index 4, just after "hex(", so close must be above 4 for there
        // to be a digit. In "hex(5):0aff" close is 5, the type is "5" and the data starts at 7. A
        // missing "):" gives -1, leaves ok false and ends without a value.
        const quint32 type = close > 4 ? text.mid(4, close - 4).toUInt(&ok) : 0;
        const auto bytes = ok ? bytesOf(text.mid(close + 2)) : std::nullopt;
        if (!bytes) return std::nullopt;
        // Text types keep their content in text, which is where toText and the comparison look, so
        // the bytes are turned into a string here.
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            return RegistryValue::string(QString::fromUtf8(*bytes), type);
        return RegistryValue::binary(*bytes, type);
    }
    // Without a prefix the text is taken literally: "%" sequences are not decoded, unlike after
    // "sz:".
    return RegistryValue::string(text);
}

// Root files are read through ini::load, so reading key after key costs one
// reading of an unchanged file.
IniFile loadRoot(const QString& path) {
    return ini::load(path, IniFile::Encoding::Utf8);
}

} // namespace

// The type should be REG_SZ or REG_EXPAND_SZ; with another one encodeValue would pick a different
// field and the text would not be written.
RegistryValue RegistryValue::string(const QString& text, quint32 type) {
    RegistryValue v;
    v.type = type;
    v.text = text;
    return v;
}

RegistryValue RegistryValue::dword(quint32 number) {
    RegistryValue v;
    v.type = REG_DWORD;
    v.number = number;
    return v;
}

RegistryValue RegistryValue::binary(const QByteArray& bytes, quint32 type) {
    RegistryValue v;
    v.type = type;
    v.bytes = bytes;
    return v;
}

RegistryValue RegistryValue::multiString(const QStringList& strings) {
    RegistryValue v;
    v.type = REG_MULTI_SZ;
    v.strings = strings;
    return v;
}

QString RegistryValue::toText() const {
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return text;
    case REG_DWORD:
        return QString::number(number);
    case REG_MULTI_SZ:
        return strings.join(QChar(u'\0'));
    default:
        return QString::fromLatin1(bytes);
    }
}

// Compares just the field the type uses, so content left in the other fields makes no difference.
bool RegistryValue::operator==(const RegistryValue& o) const {
    if (type != o.type) return false;
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        return text == o.text;
    case REG_DWORD:
        return number == o.number;
    case REG_MULTI_SZ:
        return strings == o.strings;
    default:
        return bytes == o.bytes;
    }
}

QString RegistryStore::folder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Orlesk/registry");
}

void RegistryStore::setFolderOverride(const QString& folder) {
    folderOverride() = folder;
}

QString RegistryStore::rootFileName(quint32 root) {
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT.ini");
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER.ini");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE.ini");
    case HKEY_USERS:
        return QStringLiteral("HKEY_USERS.ini");
    case HKEY_PERFORMANCE_DATA:
        return QStringLiteral("HKEY_PERFORMANCE_DATA.ini");
    case HKEY_CURRENT_CONFIG:
        return QStringLiteral("HKEY_CURRENT_CONFIG.ini");
    case HKEY_DYN_DATA:
        return QStringLiteral("HKEY_DYN_DATA.ini");
    default:
        return {};
    }
}

// folder() is asked on each call, so a store without its own folder follows an override set after
// it was made.
QString RegistryStore::filePath(quint32 root) const {
    const QString name = rootFileName(root);
    if (name.isEmpty()) return {};
    return (m_folder.isEmpty() ? folder() : m_folder) + u'/' + name;
}

QString RegistryStore::normalisedPath(const QString& subKey) {
    return subKey.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

bool RegistryStore::keyExists(quint32 root, const QString& subKey) const {
    const QString file = filePath(root);
    if (file.isEmpty()) return false;
    const QString path = normalisedPath(subKey);
    if (path.isEmpty()) return true;
    // The closing backslash keeps a sibling out: "Orlesk2" does not count as lying below "Orlesk".
    // A key also exists when only a deeper section names it, so "[A\B]" alone makes "A" exist.
    const QString below = path + u'\\';
    for (const QString& section : loadRoot(file).sectionNames()) {
        const QString p = pathOf(section);
        if (p.compare(path, Qt::CaseInsensitive) == 0 || p.startsWith(below, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool RegistryStore::createKey(quint32 root, const QString& subKey) {
    const QString file = filePath(root);
    if (file.isEmpty()) return false;
    const QString path = normalisedPath(subKey);
    if (path.isEmpty()) return true;
    // Taken before loading and held until after the save, so that the load, the change and the
    // save form one step for others using the same lock.
    const ini::FolderLock lock(file);
    IniFile ini = loadRoot(file);
    // Saving after a failed read would replace contents that were never loaded.
    if (ini.status() == IniFile::Status::Unreadable) return false;
    const QStringList parts = path.split(u'\\');
    bool changed = false;
    // Goes from the top down, adding what is missing: "A\B\C" checks "A", "A\B" and "A\B\C". If
    // all are there, nothing is saved.
    for (qsizetype i = 1; i <= parts.size(); ++i) {
        const QString section = sectionOf(parts.mid(0, i).join(u'\\'));
        if (ini.hasSection(section)) continue;
        if (!ini.addSection(section)) return false;
        changed = true;
    }
    return !changed || ini.save(file);
}

bool RegistryStore::deleteKey(quint32 root, const QString& subKey) {
    const QString file = filePath(root);
    const QString path = normalisedPath(subKey);
    if (file.isEmpty() || path.isEmpty()) return false;
    const ini::FolderLock lock(file);
    // Checked under the lock, so the answer still holds when the section is removed. subKeys takes
    // no lock itself.
    if (!subKeys(root, path).isEmpty()) return false;
    IniFile ini = loadRoot(file);
    if (ini.status() == IniFile::Status::Unreadable) return false;
    const QString section = sectionOf(path);
    if (!ini.removeSection(section)) return false;
    // The first removal tells whether the key was there; the loop takes out further sections of
    // the same name, any of which would keep the key alive.
    while (ini.removeSection(section)) {
    }
    return ini.save(file);
}

QStringList RegistryStore::subKeys(quint32 root, const QString& subKey) const {
    QStringList names;
    const QString file = filePath(root);
    if (file.isEmpty()) return names;
    const QString path = normalisedPath(subKey);
    const QString below = path.isEmpty() ? QString() : path + u'\\';
    QSet<QString> seen;
    for (const QString& section : loadRoot(file).sectionNames()) {
        const QString p = pathOf(section);
        if (p.isEmpty() || !p.startsWith(below, Qt::CaseInsensitive) || p.size() == below.size()) continue;
        // Only the first part below the key is taken, so deeper sections name their ancestor too.
        // For "SOFTWARE", the sections "SOFTWARE\Orlesk" and "software\ORLESK\Ui" are both cut
        // after 9 characters and give "Orlesk" and "ORLESK"; case folding makes them one, and the
        // first spelling stays.
        const QString child = p.mid(below.size()).section(u'\\', 0, 0);
        if (!seen.contains(child.toCaseFolded())) {
            seen.insert(child.toCaseFolded());
            names.append(child);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

// Names are listed without decoding the values, so a line that values() leaves out still appears
// here.
QStringList RegistryStore::valueNames(quint32 root, const QString& subKey) const {
    QStringList names;
    const QString file = filePath(root);
    if (file.isEmpty()) return names;
    for (const QString& key : loadRoot(file).keyNames(sectionOf(normalisedPath(subKey))))
        names.append(valueNameOf(key));
    return names;
}

QList<std::pair<QString, RegistryValue>> RegistryStore::values(quint32 root, const QString& subKey) const {
    QList<std::pair<QString, RegistryValue>> found;
    const QString file = filePath(root);
    const QString path = normalisedPath(subKey);
    if (file.isEmpty() || path.isEmpty()) return found;
    for (const auto& [line, text] : loadRoot(file).entries(sectionOf(path)))
        if (const auto v = decodeValue(text)) found.append({valueNameOf(line), *v});
    return found;
}

// A line that does not decode counts as missing, because the answer comes from value().
bool RegistryStore::valueExists(quint32 root, const QString& subKey, const QString& name) const {
    return value(root, subKey, name).has_value();
}

std::optional<RegistryValue> RegistryStore::value(quint32 root, const QString& subKey,
                                                  const QString& name) const {
    const QString file = filePath(root);
    const QString path = normalisedPath(subKey);
    if (file.isEmpty() || path.isEmpty()) return std::nullopt;
    const auto text = loadRoot(file).find(sectionOf(path), lineNameOf(name));
    if (!text) return std::nullopt;
    return decodeValue(*text);
}

bool RegistryStore::setValue(quint32 root, const QString& subKey, const QString& name,
                             const RegistryValue& value) {
    const QString file = filePath(root);
    const QString path = normalisedPath(subKey);
    if (file.isEmpty() || path.isEmpty()) return false;
    const ini::FolderLock lock(file);
    // keyExists reads the file without locking, so it can be called while the lock is held; asking
    // before the lock would let the key vanish in between.
    if (!keyExists(root, path)) return false;
    IniFile ini = loadRoot(file);
    if (ini.status() == IniFile::Status::Unreadable) return false;
    if (!ini.setValue(sectionOf(path), lineNameOf(name), encodeValue(value))) return false;
    return ini.save(file);
}

// The key is not checked separately: when removeKey finds nothing to remove, the result is false
// and the file is not saved.
bool RegistryStore::deleteValue(quint32 root, const QString& subKey, const QString& name) {
    const QString file = filePath(root);
    const QString path = normalisedPath(subKey);
    if (file.isEmpty() || path.isEmpty()) return false;
    const ini::FolderLock lock(file);
    IniFile ini = loadRoot(file);
    if (ini.status() == IniFile::Status::Unreadable) return false;
    if (!ini.removeKey(sectionOf(path), lineNameOf(name))) return false;
    return ini.save(file);
}

} // namespace registry
