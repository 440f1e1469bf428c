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
    bool isEmpty() const { return m_keys.isEmpty(); }
    bool operator==(const StoredKeys&) const = default;

private:
    QList<std::pair<QString, QString>> m_keys;
};
