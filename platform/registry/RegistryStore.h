#pragma once
#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Keys and named, typed values as the registry held them, kept in one INI-format file
// per root key ("HKEY_LOCAL_MACHINE.ini" ...) under $XDG_CONFIG_HOME/Orlesk/registry/.
// A key is a section named by its path below the root ("SOFTWARE\Haldor Building
// Components\Selvac"); each value is a line "name=type:data":
//   sz:text  expand_sz:text  multi_sz:text,text  dword:0000001f  hex:0aff  hex(5):...
// with "%", line breaks and trailing blanks of texts written as %XX (and "," inside a
// multi-string entry); the unnamed (default) value is "@". A line without a known type
// prefix reads as a plain text value, so a setup script may write "Path=/opt/orlesk".
// Key paths and value names match without regard to case, as in the registry.
namespace registry {

enum RootKey : quint32 {
    HKEY_CLASSES_ROOT = 0x80000000u,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
    HKEY_USERS = 0x80000003u,
    HKEY_PERFORMANCE_DATA = 0x80000004u,
    HKEY_CURRENT_CONFIG = 0x80000005u,
    HKEY_DYN_DATA = 0x80000006u,
};

enum ValueType : quint32 {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_RESOURCE_LIST = 8,
};

struct RegistryValue {
    quint32 type = REG_SZ;
    QString text;        // REG_SZ, REG_EXPAND_SZ
    quint32 number = 0;  // REG_DWORD
    QStringList strings; // REG_MULTI_SZ
    QByteArray bytes;    // REG_BINARY and every other type

    static RegistryValue string(const QString& text, quint32 type = REG_SZ);
    static RegistryValue dword(quint32 number);
    static RegistryValue binary(const QByteArray& bytes, quint32 type = REG_BINARY);
    static RegistryValue multiString(const QStringList& strings);

    // The value as text: texts as stored, numbers in decimal, multi-strings joined by
    // NUL characters, other data byte for byte.
    QString toText() const;
    bool operator==(const RegistryValue& other) const;
};

class RegistryStore {
public:
    // The store folder: the override when set, else $XDG_CONFIG_HOME/Orlesk/registry.
    static QString folder();
    static void setFolderOverride(const QString& folder); // tests; empty clears it
    // The file name that holds a root key, empty for an unknown root.
    static QString rootFileName(quint32 root);

    // A store in folder(), or in the given folder.
    RegistryStore() = default;
    explicit RegistryStore(const QString& folder) : m_folder(folder) {}

    // The root itself (an empty path) always exists for a known root.
    bool keyExists(quint32 root, const QString& subKey) const;
    // Makes the key and the keys above it; true when the key exists afterwards.
    bool createKey(quint32 root, const QString& subKey);
    // Deletes a key that has no sub keys, with its values; false otherwise.
    bool deleteKey(quint32 root, const QString& subKey);
    // Names of the key's direct sub keys, sorted without regard to case.
    QStringList subKeys(quint32 root, const QString& subKey) const;
    // Names of the key's values, in the order they were made ("" for the default value).
    QStringList valueNames(quint32 root, const QString& subKey) const;

    // Every value of the key with its name, in the order of valueNames, from one
    // reading of the file; lines the store cannot read are left out.
    QList<std::pair<QString, RegistryValue>> values(quint32 root, const QString& subKey) const;

    bool valueExists(quint32 root, const QString& subKey, const QString& name) const;
    std::optional<RegistryValue> value(quint32 root, const QString& subKey, const QString& name) const;
    // The key must exist, as in the registry.
    bool setValue(quint32 root, const QString& subKey, const QString& name, const RegistryValue& value);
    bool deleteValue(quint32 root, const QString& subKey, const QString& name);

    // A key path with single backslashes and no backslash at either end ("" is the root).
    static QString normalisedPath(const QString& subKey);

private:
    QString filePath(quint32 root) const;
    QString m_folder;
};

} // namespace registry
