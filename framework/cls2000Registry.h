#pragma once
// Registry access over the registry store: enumerate, create, delete, test, read and
// write keys and values, on explicit arguments or, when the root key passed is 0, on
// the key and value named in the object's own properties (setValue always uses its
// own arguments). No error leaves the class: every failure gives the failure result.
#include "platform/registry/RegistryStore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class cls2000Registry {
public:
    // One column of the enumValues table: row 1 the value's name, row 2 its data as text.
    struct ValueColumn {
        QString name;
        QString data;
    };

    quint32 RootKey() const { return m_RootKey; }
    void setRootKey(quint32 value) { m_RootKey = value; }
    QString SubKey() const { return m_SubKey; }
    void setSubKey(const QString& value) { m_SubKey = value; }
    QString ValueName() const { return m_ValueName; }
    void setValueName(const QString& value) { m_ValueName = value; }
    qint32 ValueType() const { return m_ValueType; }
    void setValueType(qint32 value) { m_ValueType = value; }
    // getValue and setValue on the four properties above.
    QString Value() const;
    void setValue(const QVariant& value);

    // Fills lpValues with the key's values in order, the data as REG_SZ text, REG_BINARY
    // upper-case hexadecimal digits, REG_DWORD decimal, and empty for other types; lpSize
    // receives the count when there is at least one value. False, with the table
    // emptied, when the key is missing.
    bool enumValues(QList<ValueColumn>& lpValues, qint32& lpSize, quint32 hKEY,
                    const QString& lpSubKey) const;
    QStringList enumSubKeys(quint32 hKEY, const QString& lpSubKey) const;
    bool deleteValueName(quint32 hKEY, const QString& lpSubKey, const QString& lpValueName);
    // Deletes a key that has no sub keys.
    bool deleteKey(quint32 hKEY, const QString& lpSubKey);
    bool createKey(quint32 hKEY, const QString& lpSubKey);
    // Writes vValue as text under eType into an existing key: text types as they are,
    // REG_DWORD from a whole number, REG_MULTI_SZ split at NUL characters, other types as
    // the text's bytes. False when the key is missing or the text is no number for a DWORD.
    bool setValue(quint32 hKEY, const QString& lpSubKey, const QString& lpValueName, const QVariant& vValue,
                  qint32 eType);
    // The value as text: texts as stored, REG_DWORD in decimal, REG_MULTI_SZ joined by
    // NUL characters, other data byte for byte; empty when the key or value is missing.
    QString getValue(quint32 hKEY, const QString& lpSubKey, const QString& lpValueName) const;
    // The value's type code 1 to 8; 0 for a missing value or another type.
    qint32 getValueNameType(quint32 hKEY, const QString& szSubKey, const QString& szValueName) const;
    bool SubKeyExists(quint32 hKEY, const QString& szSubKey) const;
    bool ValueNameExists(quint32 hKEY, const QString& szSubKey, const QString& szValueName) const;

private:
    struct Target {
        quint32 root;
        QString subKey;
        QString valueName;
    };
    Target target(quint32 hKEY, const QString& subKey, const QString& valueName = {}) const;

    quint32 m_RootKey = 0;
    QString m_SubKey;
    QString m_ValueName;
    qint32 m_ValueType = 0;
    registry::RegistryStore m_store;
};
