#pragma once
// A mark kept as its stored keys: what the bar collections' readers do
// with a mark (or a hole) they cannot take in, such as one of a section or a
// hole type the catalogue lacks, so that saving the project writes it back
// and nothing the file held is lost.
#include <initializer_list>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class clsSaveFile;

class StoredKeys {
public:
    // A list under a mark's prefix: name & "Count", then name & n & "_" & each item key.
    struct List {
        QString name;
        QStringList itemKeys;
    };

    // Which items of a list are kept: every one present whatever its count
    // says, or those its count takes in (never more than are present).
    enum class Items { Present, Counted };

    // The keys the file holds under prefix: each of keys, then of every list
    // its items, in that order.
    static StoredKeys read(const clsSaveFile& store, const QString& section, const QString& prefix,
                           const QStringList& keys, std::initializer_list<List> lists = {},
                           Items items = Items::Present);
    // Writes them back under another prefix.
    void write(clsSaveFile& store, const QString& section, const QString& prefix) const;

    // A stored value; fallback when the key was not there.
    QString value(const QString& key, const QString& fallback = QString()) const;
    bool isEmpty() const { return m_keys.isEmpty(); }

private:
    QList<std::pair<QString, QString>> m_keys;
};
