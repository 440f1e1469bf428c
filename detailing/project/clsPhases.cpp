#include "detailing/project/clsPhases.h"

#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbVariant.h"

#include <utility>

struct clsPhases::List : KeyedCollection<clsPhase> {
    List() = default;
    explicit List(KeyedCollection<clsPhase> phases) : KeyedCollection(std::move(phases)) {}
};

clsPhases::clsPhases() = default;
clsPhases::clsPhases(clsPhases&&) noexcept = default;
clsPhases& clsPhases::operator=(clsPhases&&) noexcept = default;
clsPhases::~clsPhases() = default;

clsPhases::List& clsPhases::editList() {
    if (!m_phases) m_phases = std::make_unique<List>();
    return *m_phases;
}

const clsPhases::List& clsPhases::list() const {
    static const List none;
    return m_phases ? *m_phases : none;
}

bool clsPhases::ItemAlreadyExists(int position) const {
    return list().ItemAlreadyExists(position);
}

bool clsPhases::ItemAlreadyExists(const QString& key) const {
    return list().ItemAlreadyExists(key);
}

qint32 clsPhases::IndexByKey(const QString& id) const {
    return list().IndexByKey(id);
}

qint32 clsPhases::Count() const {
    return list().Count();
}

QString clsPhases::NextID(const QString& prefix) {
    return editList().NextID(prefix);
}

void clsPhases::setNextID(const QString& prefix, const QString& id) {
    editList().SetNextID(prefix, id);
}

void clsPhases::Remove(int position) {
    editList().Remove(position);
}

void clsPhases::Remove(const QString& key) {
    editList().Remove(key);
}

void clsPhases::Clear() {
    if (m_phases) m_phases->Clear();
}

clsPhase& clsPhases::Item(int position) const {
    return const_cast<clsPhase&>(list().Item(position));
}

clsPhase& clsPhases::Item(const QString& key) const {
    return const_cast<clsPhase&>(list().Item(key));
}

void clsPhases::SaveFile(clsSaveFile& store, const QString& section) const {
    store.setData(section, QStringLiteral("Count"), QString::number(Count()));
    int position = 0;
    for (const clsPhase& phase : list())
        phase.SaveFile(store, section, QString::number(++position) + "_");
}

void clsPhases::OpenFile(const clsSaveFile& store, const QString& section) {
    const qint32 stated =
        vb::Variant(store.Data(section, QStringLiteral("Count"), QStringLiteral("0"))).toInt32();
    const qint32 n = store.CountPresent(section, QString(), stated);
    for (qint32 position = 1; position <= n; ++position) {
        clsPhase& read = Add();
        read.OpenFile(store, section, QString::number(position) + "_");
        // A reference listed twice is one phase: every quantity of a mark is
        // found by its phase's reference, so the two would share one row and a
        // second row would overwrite the first. Their dates are merged.
        const qint32 first = IndexByRef(read.Ref());
        if (first == Count()) continue;
        clsPhase& kept = Item(first);
        if (read.Created() < kept.Created()) kept.setCreated(read.Created());
        if (read.revised() > kept.revised()) kept.setRevised(read.revised());
        if (read.extracted() > kept.extracted()) kept.setExtracted(read.extracted());
        Remove(Count());
    }
}

qint32 clsPhases::IndexByRef(const QString& ref) const {
    return list().IndexWhere([&](const clsPhase& phase) { return phase.Ref() == ref; });
}

clsPhase& clsPhases::Add(const NewPhase& args) {
    auto phase = std::make_unique<clsPhase>();
    phase->setID(args.ID ? *args.ID : editList().NextID(QStringLiteral("P")));
    if (args.Ref) phase->setRef(*args.Ref);
    if (args.Created) phase->setCreated(*args.Created);
    if (args.revised) phase->setRevised(*args.revised);
    if (args.extracted) phase->setExtracted(*args.extracted);
    const QString key = phase->ID();
    return editList().Add(key, std::move(phase));
}

clsPhases clsPhases::Clone() const {
    clsPhases copy;
    if (m_phases) copy.m_phases = std::make_unique<List>(m_phases->CloneItems());
    return copy;
}
