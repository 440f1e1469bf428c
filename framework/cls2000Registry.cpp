/*
 * Turns calls in the style of the Windows registry functions into calls on m_store, converting
 * between text and typed values on the way. Apart from the setValue that takes a key, the methods
 * pass their arguments through target(), which puts the object's own properties in place of a root
 * key of 0. Reading and writing mirror each other: the byte order and the character set used in
 * setValue are the ones getValue undoes, so a change to one needs the same change in the other.
 */
#include "framework/cls2000Registry.h"

#include "platform/vb/Win1252.h"

using registry::RegistryValue;

namespace {

// Bytes 00 00 01 02 give 258. Fewer than four bytes are read as the low end of the number, none
// give 0, and bytes after the fourth are ignored.
quint32 bigEndianNumber(const QByteArray& bytes) {
    quint32 n = 0;
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        n = (n << 8) | quint8(bytes.at(i));
    return n;
}

} // namespace

cls2000Registry::Target cls2000Registry::target(quint32 hKEY, const QString& subKey,
                                                const QString& valueName) const {
    // A root of 0 replaces all three parts together; a sub key or value name passed along with it
    // is ignored.
    if (hKEY == 0) return {m_RootKey, m_SubKey, m_ValueName};
    return {hKEY, subKey, valueName};
}

QString cls2000Registry::Value() const {
    return getValue(m_RootKey, m_SubKey, m_ValueName);
}

void cls2000Registry::setValue(const QVariant& value) {
    // The result is dropped, so a caller who must know whether the write succeeded needs the
    // overload that returns bool.
    setValue(m_RootKey, m_SubKey, m_ValueName, value, m_ValueType);
}

bool cls2000Registry::enumValues(QList<ValueColumn>& lpValues, qint32& lpSize, quint32 hKEY,
                                 const QString& lpSubKey) const {
    lpValues.clear();
    const Target t = target(hKEY, lpSubKey);
    if (!m_store.keyExists(t.root, t.subKey)) return false;
    // One reading of the file for the whole key; a line the store cannot read is no value.
    for (const auto& [name, v] : m_store.values(t.root, t.subKey)) {
        const RegistryValue* value = &v;
        ValueColumn column{name, {}};
        switch (value->type) {
        case registry::REG_SZ:
            column.data = value->text;
            break;
        case registry::REG_BINARY:
            column.data = QString::fromLatin1(value->bytes.toHex().toUpper());
            break;
        case registry::REG_DWORD:
            column.data = QString::number(value->number);
            break;
        default:
            break;
        }
        lpValues.append(column);
        // Set only inside the loop: for a key without values the method returns true and lpSize
        // keeps what the caller had in it.
        lpSize = qint32(lpValues.size());
    }
    return true;
}

QStringList cls2000Registry::enumSubKeys(quint32 hKEY, const QString& lpSubKey) const {
    const Target t = target(hKEY, lpSubKey);
    // A missing key and a key without sub keys both give an empty list; SubKeyExists tells them
    // apart.
    if (!m_store.keyExists(t.root, t.subKey)) return {};
    return m_store.subKeys(t.root, t.subKey);
}

bool cls2000Registry::deleteValueName(quint32 hKEY, const QString& lpSubKey, const QString& lpValueName) {
    const Target t = target(hKEY, lpSubKey, lpValueName);
    return m_store.deleteValue(t.root, t.subKey, t.valueName);
}

bool cls2000Registry::deleteKey(quint32 hKEY, const QString& lpSubKey) {
    const Target t = target(hKEY, lpSubKey);
    return m_store.deleteKey(t.root, t.subKey);
}

bool cls2000Registry::createKey(quint32 hKEY, const QString& lpSubKey) {
    const Target t = target(hKEY, lpSubKey);
    return m_store.createKey(t.root, t.subKey);
}

bool cls2000Registry::setValue(quint32 hKEY, const QString& lpSubKey, const QString& lpValueName,
                               const QVariant& vValue, qint32 eType) {
    const QString text = vValue.toString();
    // A negative eType becomes a large unsigned code and ends in the default case.
    const auto type = quint32(eType);
    RegistryValue value;
    switch (type) {
    case registry::REG_SZ:
    case registry::REG_EXPAND_SZ:
        value = RegistryValue::string(text, type);
        break;
    case registry::REG_DWORD:
    case registry::REG_DWORD_BIG_ENDIAN: {
        bool ok = false;
        const qint64 n = text.trimmed().toLongLong(&ok);
        // Both the signed and the unsigned 32-bit range are accepted, so -1 and 4294967295 store
        // the same bits.
        if (!ok || n < -2147483648LL || n > 4294967295LL) return false;
        const auto number = quint32(n);
        if (type == registry::REG_DWORD) {
            value = RegistryValue::dword(number);
        } else {
            // The highest byte goes first, as bigEndianNumber expects: 258 becomes 00 00 01 02.
            QByteArray bytes;
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.append(char((number >> shift) & 0xFF));
            value = RegistryValue::binary(bytes, type);
        }
        break;
    }
    case registry::REG_MULTI_SZ: {
        QStringList strings = text.split(QChar(u'\0'));
        // Closing NULs leave empty strings at the end of the split, which are dropped; empty
        // strings between others stay.
        while (!strings.isEmpty() && strings.last().isEmpty())
            strings.removeLast();
        value = RegistryValue::multiString(strings);
        break;
    }
    default:
        // One byte per character in Windows-1252, stored under the type code as given.
        value = RegistryValue::binary(vb::toWin1252(text), type);
        break;
    }
    return m_store.setValue(hKEY, lpSubKey, lpValueName, value);
}

QString cls2000Registry::getValue(quint32 hKEY, const QString& lpSubKey, const QString& lpValueName) const {
    const Target t = target(hKEY, lpSubKey, lpValueName);
    const auto value = m_store.value(t.root, t.subKey, t.valueName);
    // A type code above REG_RESOURCE_LIST reads as empty, just like a missing value.
    if (!value || value->type > registry::REG_RESOURCE_LIST) return {};
    if (value->type == registry::REG_DWORD_BIG_ENDIAN) return QString::number(bigEndianNumber(value->bytes));
    if (value->type == registry::REG_SZ || value->type == registry::REG_EXPAND_SZ ||
        value->type == registry::REG_DWORD || value->type == registry::REG_MULTI_SZ)
        return value->toText();
    // The remaining types hold raw bytes, and each byte becomes one character.
    return vb::fromWin1252(value->bytes);
}

qint32 cls2000Registry::getValueNameType(quint32 hKEY, const QString& szSubKey,
                                         const QString& szValueName) const {
    const Target t = target(hKEY, szSubKey, szValueName);
    const auto value = m_store.value(t.root, t.subKey, t.valueName);
    // A value stored with a code below REG_SZ also gives 0, so 0 does not prove that the value is
    // missing; ValueNameExists does.
    if (!value || value->type < registry::REG_SZ || value->type > registry::REG_RESOURCE_LIST) return 0;
    return qint32(value->type);
}

bool cls2000Registry::SubKeyExists(quint32 hKEY, const QString& szSubKey) const {
    const Target t = target(hKEY, szSubKey);
    return m_store.keyExists(t.root, t.subKey);
}

bool cls2000Registry::ValueNameExists(quint32 hKEY, const QString& szSubKey,
                                      const QString& szValueName) const {
    const Target t = target(hKEY, szSubKey, szValueName);
    return m_store.valueExists(t.root, t.subKey, t.valueName);
}
