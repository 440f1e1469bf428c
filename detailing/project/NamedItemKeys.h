#pragma once
// The items of a project-file section that are known by a name they store
// (a phase by its reference, an assembly by its mark): the keys of an item
// that the program does not write (another version's) go with it when saving
// moves it, and none stays beside another item written in its place. An item
// renamed in its place keeps them.
#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class clsSaveFile;

class NamedItemKeys {
public:
    // What the section holds before the save; fold compares names.
    NamedItemKeys(const clsSaveFile& store, const QString& section, const QString& nameKey,
                  std::function<QString(const QString&)> fold);
    // Before writing: the names of the items about to be written, in order.
    // Empties each place whose stored item is not the one written there.
    void emptyTakenPlaces(clsSaveFile& store, const QStringList& names);
    // After writing: each moved item's keys that are not there now.
    void carryMoved(clsSaveFile& store) const;

private:
    using Item = QList<std::pair<QString, QString>>;
    QString m_section;
    QHash<qint32, Item> m_items;
    qint32 m_stored = 0;
    QHash<QString, qint32> m_storedAt; // folded name -> place, 0 where stored twice
    QList<qint32> m_from;              // for each place written, where its item was stored
    std::function<QString(const QString&)> m_fold;
    QString m_nameKey;
};
