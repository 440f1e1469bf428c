#pragma once
#include "design/engine/SectionRecord.h"

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// One section table file ("Chanprem.bin" ...): fixed 132-byte records numbered
// from 1, read whole when loaded, with the index of references and the last record
// of each use and flange width that bound every scan. A missing, empty or damaged
// file is never created or repaired: it loads as a table of no records and says why.
class SectionTable {
public:
    SectionTable() = default;
    static SectionTable load(const QString& folder, const QString& baseName);
    static SectionTable fromBytes(const QString& baseName, const QByteArray& bytes);

    const QString& baseName() const { return m_baseName; }
    QString fileName() const { return m_baseName + QLatin1String(".bin"); }
    // Empty when the table loaded; otherwise the reason it holds no records.
    const QString& problem() const { return m_problem; }

    qint16 count() const { return qint16(m_references.size()); }
    bool contains(qint32 n) const { return n >= 1 && n <= count(); }
    // Reference of record n as stored (10 characters); empty outside 1..count.
    QString reference(qint32 n) const;
    // Record n decoded with the shape code; nullopt outside 1..count.
    std::optional<SectionRecord> record(qint32 n, qint16 shapeCode) const;

    qint16 LastM = 0, LastS = 0, LastC = 0, Last066 = 0, Last075 = 0, Last090 = 0;

private:
    static SectionTable fromBytes(const QString& baseName, const QByteArray& bytes, const QString& shownAs);
    void buildIndex();

    QString m_baseName;
    QString m_problem;
    QByteArray m_bytes;
    QStringList m_references;
};

// What a design says when its section table did not load (problem): the fault,
// then what the user can do about it.
QString sectionTableUnusable(const QString& problem);
// What a connection says of a section reference the table in use does not hold.
QString notInSectionTable(const QString& reference);
// What a connection says of an option (read from a design file, say) that is none
// of the texts its window offers: the check is not made on a guess.
QString notAChoice(const QString& what, const QString& value);
