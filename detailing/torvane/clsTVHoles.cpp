/*
 * Keeps a bar's holes in two stores: the usable ones in the keyed list, and those of an unknown
 * type as raw stored keys. OpenFile sorts each stored hole into one or the other, and SaveFile
 * writes both back under one running number. Clone and UnreadStoredAt rely on the same split, so a
 * change to the stored form of a hole must reach all of them.
 */
#include "detailing/torvane/clsTVHoles.h"

#include "detailing/model/BarDatum.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/StrictFileValues.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedListFile.h"
#include "platform/vb/VbError.h"

template class KeyedList<clsTVHole>;

// Values are applied only when given, so an explicit 0 counts and an absent one keeps the
// constructor's default. The hole joins the list last, once it is complete.
clsTVHole& clsTVHoles::Add(const NewHole& values) {
    std::unique_ptr<clsTVHole> hole = newHole(values.ID);
    if (values.Datum) hole->setDatum(*values.Datum);
    if (values.LeftOrRight) hole->setLeftOrRight(*values.LeftOrRight);
    if (values.Dimension) hole->setDimension(*values.Dimension);
    if (values.HoleType) hole->setHoleType(*values.HoleType);
    return append(std::move(hole));
}

clsTVHole& clsTVHoles::Add() {
    return Add(NewHole{});
}

clsTVHoles clsTVHoles::Clone() const {
    clsTVHoles copy;
    copy.m_holes.collection() = m_holes.collection().CloneItems();
    copy.m_unread = m_unread;
    return copy;
}

qint64 clsTVHoles::DatumPosition(qint16 datum, qint32 LOH, qint32 span12, qint32 span23, qint32 span34,
                                 qint32 ROH) {
    return BarDatum::Position(datum, LOH, span12, span23, span34, ROH);
}

// Count covers both stores: with 3 usable and 2 unread holes it is 5, the usable ones at 1 to 3
// and the unread at 4 and 5.
void clsTVHoles::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + QStringLiteral("Count"),
                  QString::number(qint64(Count()) + UnreadCount()));
    qint32 n = 1;
    for (const clsTVHole& h : m_holes)
        h.SaveFile(store, section, prefix + QString::number(n++) + QLatin1Char('_'));
    for (const StoredKeys& keys : m_unread)
        keys.write(store, section, prefix + QString::number(n++) + QLatin1Char('_'));
}

namespace {
// Must name the same keys that clsTVHole::SaveFile writes; a key left out here would be lost when
// an unread hole is saved again.
const QStringList& holeKeys() {
    static const QStringList keys = {QStringLiteral("ID"), QStringLiteral("Datum"),
                                     QStringLiteral("LeftOrRight"), QStringLiteral("Dimension"),
                                     QStringLiteral("HoleType")};
    return keys;
}
} // namespace

bool clsTVHoles::UnreadStoredAt(const clsSaveFile& store, const QString& section, const QString& prefix,
                                qint32 n) const {
    // Turns a file position into an index of m_unread: with 3 usable and 2 unread holes, position
    // 4 gives 0, while 3 gives -1 and 6 gives 2, both outside the range.
    const qint64 kept = qint64(n) - Count() - 1;
    if (kept < 0 || kept >= qint64(m_unread.size())) return false;
    return StoredKeys::read(store, section, prefix + QString::number(n) + QLatin1Char('_'), holeKeys()) ==
           m_unread[size_t(kept)];
}

void clsTVHoles::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                          const QString& mark, QString& error) {
    const QStringList& kHoleKeys = holeKeys();
    const qint32 count = StrictFileValues::count(store, section, prefix + QStringLiteral("Count"), prefix);
    // Leaving here keeps a bar without holes from asking for the hole-type catalogue.
    if (count == 0) return;
    const TorvaneHoleTypeList& types = TorvaneCatalogues::holeTypes();
    for (qint32 n = 1; n <= count; ++n) {
        const QString q = prefix + QString::number(n) + QLatin1Char('_');
        const QString id = store.Data(section, q + QStringLiteral("ID"), QString());
        if (id.trimmed().isEmpty()) continue;
        const qint16 type = SelvacFileValues::int16(store, section, q + QStringLiteral("HoleType"));
        // The message takes the texts as stored, with the same fallbacks 2 and 1 as
        // clsTVHole::OpenFile. Since unread holes are saved after the usable ones, an unknown hole
        // at position 2 of 3 moves to position 3 on the next save.
        if (!types.Exists(QString::number(type))) {
            error += HoleNotRecognised(
                mark, store.Data(section, q + QStringLiteral("Datum"), QStringLiteral("2")).trimmed(),
                store.Data(section, q + QStringLiteral("LeftOrRight"), QStringLiteral("1")).trimmed() +
                    store.Data(section, q + QStringLiteral("Dimension"), QString()).trimmed(),
                store.Data(section, q + QStringLiteral("HoleType"), QString()).trimmed());
            m_unread.push_back(StoredKeys::read(store, section, q, kHoleKeys));
            continue;
        }
        // Checked before Add so that the error can name the section and the mark.
        if (ItemAlreadyExists(id))
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("[%1] the Torvane mark \"%2\" holds the hole \"%3\" twice")
                                .arg(section, mark, id));
        // The ID is given here because clsTVHole::OpenFile does not read it.
        Add(NewHole{.ID = id}).OpenFile(store, section, q);
    }
}

// The dimension arrives with the side code joined in front, so side 1 at 300 mm reads 1300. The
// closing carriage return lets callers string lines together.
QString clsTVHoles::HoleNotRecognised(const QString& mark, const QString& datum, const QString& dimension,
                                      const QString& type) {
    return QStringLiteral("- Mark: ") + mark + QStringLiteral(", Datum: ") + datum +
           QStringLiteral(", Dimension: ") + dimension + QStringLiteral(", Hole Type: ") + type +
           QStringLiteral(" Hole Not Recognised\r");
}
