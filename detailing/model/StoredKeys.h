#pragma once
// A mark kept as its stored keys: what the bar collections' readers do
// with a mark (or a hole) they cannot take in, such as one of a section or a
// hole type the catalogue lacks, so that saving the project writes it back
// and nothing the file held is lost.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class clsSaveFile;

class StoredKeys {
public:
    // The keys of keys the file holds under prefix, in that order.
    static StoredKeys read(const clsSaveFile& store, const QString& section, const QString& prefix,
                           const QStringList& keys);
    // Every key of a section's items, item by item: each key "n_..." under n,
    // without its "n_". A mark kept this way is written back with exactly the
    // keys it was read with.
    static QHash<qint32, StoredKeys> items(const clsSaveFile& store, const QString& section);
    // Writes them back under another prefix.
    void write(clsSaveFile& store, const QString& section, const QString& prefix) const;

    // A stored value; fallback when the key was not there.
    QString value(const QString& key, const QString& fallback = QString()) const;
    bool contains(const QString& key) const;
    bool isEmpty() const { return m_keys.isEmpty(); }
    // Key (without the item's prefix) and value, in the file's order.
    const QList<std::pair<QString, QString>>& keys() const { return m_keys; }
    bool operator==(const StoredKeys&) const = default;

private:
    QList<std::pair<QString, QString>> m_keys;
};

// The entries of a list within an item ("Holes1_ID", "Holes2_Dimension" under
// the list "Holes"), which another version may give keys of its own.
namespace storedlists {
// The list entry a key belongs to and the key's name within it: "Holes2_Grade"
// gives 2 and "Grade"; a key of no entry of the list ("HolesCount") gives 0.
std::pair<qint32, QString> entryOf(const QString& list, const QString& key);
// The ID stored for entry k of the list, when the list's count takes it in;
// a null text otherwise (a key past the count is nobody's).
QString storedID(const StoredKeys& item, const QString& list, qint32 k);
// The same for every entry the count takes in, by entry number.
QHash<qint32, QString> storedIDs(const StoredKeys& item, const QString& list);
} // namespace storedlists
