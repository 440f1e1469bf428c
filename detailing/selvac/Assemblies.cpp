#include "detailing/selvac/Assemblies.h"

#include "detailing/model/SelvacFileValues.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/NamedItemKeys.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacProject.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedListFile.h"
#include "platform/vb/VbError.h"

#include <QSet>

template class KeyedList<assembly, KeyRule::TrimmedIgnoreCase>;

QString Assemblies::key(const QString& reference) {
    return KeyedCollection<assembly, KeyRule::TrimmedIgnoreCase>::keyOf(reference);
}

assembly& Assemblies::Add(std::unique_ptr<assembly> item) {
    const QString mark = item->Reference();
    return m_items.Add(mark, std::move(item));
}

void Assemblies::SaveFile(clsSaveFile& store, const QString& section) {
    // A project whose bars are kept elsewhere carries no assembly.
    const clsSelvacs* bars = SelvacProject::selvacsOf(OwnerProject() ? OwnerProject() : &Project());
    // The marks carried are gathered once: asking the bars for each assembly
    // would take time growing with the square of a project's size.
    const QSet<QString> carried = bars ? bars->CarriedAssemblyKeys() : QSet<QString>();
    QList<const assembly*> written;
    QStringList references;
    for (const assembly& a : m_items) {
        if (!carried.contains(key(a.Reference()))) continue;
        written << &a;
        references << a.Reference();
    }
    // An assembly is known in the file by its mark, as everywhere (NamedItemKeys).
    NamedItemKeys stored(store, section, QStringLiteral("Reference"),
                         [](const QString& mark) { return key(mark); });
    stored.emptyTakenPlaces(store, references);
    qint32 n = 1;
    for (const assembly* a : written)
        a->SaveFile(store, section, QString::number(n++) + QLatin1Char('_'));
    store.setData(section, QStringLiteral("Count"), QString::number(n - 1));
    stored.carryMoved(store);
}

void Assemblies::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = SelvacFileValues::count(store, section, QStringLiteral("Count"), QString());
    // The section is the assemblies' own record: an assembly a bar made first
    // takes its spelling and connections from it; a mark the section repeats
    // gives only its quantity again.
    QSet<QString> stored;
    for (qint32 n = 1; n <= count; ++n) {
        auto read = std::make_unique<assembly>();
        try {
            read->OpenFile(store, section, QString::number(n) + QLatin1Char('_'));
        } catch (const vb::Error&) {
            continue; // a quantity no assembly can hold: the bars' own quantity stays
        }
        if (read->Reference().trimmed().isEmpty()) continue;
        const bool first = !stored.contains(key(read->Reference()));
        stored.insert(key(read->Reference()));
        if (!KeyExists(read->Reference())) {
            Add(std::move(read));
            continue;
        }
        assembly& held = Item(read->Reference());
        held.setQuantity(read->Quantity());
        if (!first) continue;
        held.setReference(read->Reference());
        held.setConnections(read->Connections());
    }
}
