/*
 * Keeps the phase list and moves it to and from a save file. Add gives a phase its ID, which is
 * also its key in the list, while IndexByRef searches by reference. SaveFile hands the references
 * in their new order to NamedItemKeys before it writes and calls carryMoved once the phases are
 * written. OpenFile appends through Add and merges a phase whose reference is already listed.
 */
#include "detailing/project/clsPhases.h"

#include "detailing/project/NamedItemKeys.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedListFile.h"
#include "platform/vb/VbVariant.h"

template class KeyedList<clsPhase>;

void clsPhases::setPhases(KeyedCollection<clsPhase> phases) {
    m_phases.collection() = std::move(phases);
}

// A phase is known in the file by its reference (NamedItemKeys).
void clsPhases::SaveFile(clsSaveFile& store, const QString& section) const {
    NamedItemKeys stored(store, section, QStringLiteral("Ref"), [](const QString& ref) { return ref; });
    QStringList refs;
    for (const clsPhase& phase : m_phases)
        refs << phase.Ref();
    stored.emptyTakenPlaces(store, refs);
    store.setData(section, QStringLiteral("Count"), QString::number(Count()));
    int position = 0;
    for (const clsPhase& phase : m_phases)
        phase.SaveFile(store, section, QString::number(++position) + "_");
    stored.carryMoved(store);
}

void clsPhases::OpenFile(const clsSaveFile& store, const QString& section) {
    const qint32 stated =
        vb::Variant(store.Data(section, QStringLiteral("Count"), QStringLiteral("0"))).toInt32();
    // The loop runs to the number CountPresent returns, not to the count stated in the file.
    const qint32 n = store.CountPresent(section, QString(), stated);
    for (qint32 position = 1; position <= n; ++position) {
        clsPhase& read = Add();
        read.OpenFile(store, section, QString::number(position) + "_");
        // A reference listed twice is one phase: every quantity of a mark is
        // found by its phase's reference, so the two would share one row and a
        // second row would overwrite the first. Their dates are merged.
        const qint32 first = IndexByRef(read.Ref());
        // The phase just read is last, so a match at Count() is the phase itself. With references
        // A, B, A the third read finds position 1 while Count() is 3: the first A takes the
        // earlier created date and the later revised and extracted dates.
        if (first == Count()) continue;
        clsPhase& kept = Item(first);
        if (read.Created() < kept.Created()) kept.setCreated(read.Created());
        if (read.revised() > kept.revised()) kept.setRevised(read.revised());
        if (read.extracted() > kept.extracted()) kept.setExtracted(read.extracted());
        // This must stay the last step, since it removes the phase that read refers to.
        Remove(Count());
    }
}

qint32 clsPhases::IndexByRef(const QString& ref) const {
    return m_phases.collection().IndexWhere([&](const clsPhase& phase) { return phase.Ref() == ref; });
}

clsPhase& clsPhases::Add(const NewPhase& args) {
    auto phase = std::make_unique<clsPhase>();
    phase->setID(args.ID ? *args.ID : m_phases.NextID(QStringLiteral("P")));
    if (args.Ref) phase->setRef(*args.Ref);
    if (args.Created) phase->setCreated(*args.Created);
    if (args.revised) phase->setRevised(*args.revised);
    if (args.extracted) phase->setExtracted(*args.extracted);
    // The key is taken before the phase is moved into the list.
    const QString key = phase->ID();
    return m_phases.Add(key, std::move(phase));
}

clsPhases clsPhases::Clone() const {
    clsPhases copy;
    copy.m_phases.collection() = m_phases.collection().CloneItems();
    return copy;
}
