/*
 * Adds, copies and stores the holes of one eaves beam. New holes and holes read from a file both
 * pass through Add(const NewHole&), which creates, fills and appends them. SaveFile() and
 * OpenFile() must build the same key names.
 */
#include "detailing/eavesbeam/clsEBHoles.h"

#include "detailing/model/StrictFileValues.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedListFile.h"
#include "platform/vb/VbError.h"

template class KeyedList<clsEBHole>;

clsEBHole& clsEBHoles::Add(const NewHole& values) {
    std::unique_ptr<clsEBHole> hole = newHole(values.ID);
    // A value left out keeps what the clsEBHole constructor set.
    if (values.Datum) hole->setDatum(*values.Datum);
    if (values.LeftOrRight) hole->setLeftOrRight(*values.LeftOrRight);
    if (values.Dimension) hole->setDimension(*values.Dimension);
    if (values.HoleDiam) hole->setHoleDiam(*values.HoleDiam);
    return append(std::move(hole));
}

clsEBHole& clsEBHoles::Add() {
    return Add(NewHole{});
}

clsEBHoles clsEBHoles::Clone() const {
    clsEBHoles copy;
    copy.m_holes.collection() = m_holes.collection().CloneItems();
    return copy;
}

void clsEBHoles::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    store.setData(section, prefix + QStringLiteral("Count"), QString::number(Count()));
    // Numbering starts at 1, so the second hole's distance is stored under prefix & "2_Dimension".
    qint32 n = 1;
    for (const clsEBHole& h : m_holes)
        h.SaveFile(store, section, prefix + QString::number(n++) + QLatin1Char('_'));
}

void clsEBHoles::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix,
                          const QString& mark) {
    const qint32 count = StrictFileValues::count(store, section, prefix + QStringLiteral("Count"), prefix);
    for (qint32 n = 1; n <= count; ++n) {
        const QString q = prefix + QString::number(n) + QLatin1Char('_');
        const QString id = store.Data(section, q + QStringLiteral("ID"), QString());
        // The number still moves on, so the holes after a blank one are read from their own keys.
        if (id.trimmed().isEmpty()) continue;
        if (ItemAlreadyExists(id))
            throw vb::Error(vb::errInvalidCall,
                            QStringLiteral("[%1] the eaves beam \"%2\" holds the hole \"%3\" twice")
                                .arg(section, mark, id));
        // The hole's OpenFile() does not read the ID, so it is given to Add() first.
        Add(NewHole{.ID = id}).OpenFile(store, section, q);
    }
}
