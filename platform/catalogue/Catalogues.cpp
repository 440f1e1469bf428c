/*
 * Holds the program's loaded catalogues in one static store: sections and hole types in typed
 * slots, the families in a vector indexed by the handle that add() returned. A load drops the
 * catalogue held, tries the new one and keeps the message of a failure, which the getters throw
 * again on later use. readAhead() can build the two typed catalogues beforehand, and the next load
 * takes them if path and bytes still match. The mutex covers only those prepared catalogues, so
 * callers must keep changes to the store or the registrations from overlapping other use.
 */
#include "platform/catalogue/Catalogues.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/CatalogueXml.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"

#include <algorithm>
#include <optional>
#include <QDir>
#include <QMutex>
#include <utility>
#include <vector>

namespace {
// One family's catalogue and why it failed to load, so that every later use says the same.
struct HeldCatalogue {
    // Type-erased, so whoever asks by handle must cast back to the type that kind's loader made.
    std::shared_ptr<void> catalogue;
    QString error;
};

struct Held {
    std::shared_ptr<Sections> sections;
    std::shared_ptr<HoleTypes> holeTypes;
    QString sectionsError, holeTypesError;
    std::vector<HeldCatalogue> family; // by handle
};

QString orNotLoaded(const QString& error, const QString& notLoaded) {
    return error.isEmpty() ? notLoaded : error;
}

// Loads one catalogue in place of the one held; a failure is kept as its reason.
template <class Load> void loadInto(QString& error, Load&& load) {
    // Only a CatalogueError leaves a reason here; after any other exception the getters fall back
    // to their "not loaded" text.
    error.clear();
    try {
        load();
    } catch (const CatalogueError& e) {
        error = e.message();
        throw;
    }
}
Held& store() {
    static Held h;
    return h;
}

// A catalogue made ahead from its file, for the next load of the same path to
// take while the file still holds the bytes it was made from.
template <class Catalogue> struct MadeAhead {
    QString path;
    QByteArray bytes;
    std::shared_ptr<Catalogue> made;
};
QMutex s_aheadMutex;
MadeAhead<Sections> s_sectionsAhead;
MadeAhead<HoleTypes> s_holeTypesAhead;

template <class Catalogue> void makeAhead(MadeAhead<Catalogue>& slot, const QString& path) {
    std::optional<QByteArray> bytes = CatalogueXml::readableBytes(path);
    if (!bytes) return;
    std::shared_ptr<Catalogue> made;
    try {
        // Parsed before the lock is taken, so a load never waits for a parse.
        made = Catalogue::fromXml(*bytes, path);
    } catch (const CatalogueError&) {
        return; // the load itself says what is wrong
    }
    const QMutexLocker lock(&s_aheadMutex);
    slot = {path, std::move(*bytes), std::move(made)};
}

template <class Catalogue>
std::shared_ptr<Catalogue> takeAhead(MadeAhead<Catalogue>& slot, const QString& path) {
    MadeAhead<Catalogue> kept;
    {
        const QMutexLocker lock(&s_aheadMutex);
        // Empties the slot whether or not the catalogue fits, so each one made ahead is handed out
        // at most once and never shared by two loads.
        kept = std::exchange(slot, {});
    }
    // The file is read again only when the path matches as text. An unreadable file gives nullopt,
    // which differs from any bytes, so the load goes to the file and reports the fault itself.
    if (!kept.made || kept.path != path || CatalogueXml::readableBytes(path) != kept.bytes) return nullptr;
    return kept.made;
}
// Registered before main, and never cleared.
std::vector<Catalogues::Kind>& kinds() {
    // A function-local static exists from its first use, so registration works in whatever order
    // static initialisers run.
    static std::vector<Catalogues::Kind> registered;
    return registered;
}
HeldCatalogue& familyHeld(int handle) {
    if (handle < 0 || size_t(handle) >= kinds().size())
        throw CatalogueError(QStringLiteral("No catalogue is registered as %1.").arg(handle));
    std::vector<HeldCatalogue>& family = store().family;
    // Catches up with kinds registered since the last call, or after clear(): with 3 kinds and an
    // empty vector, it adds 3 empty entries. Growing may move the entries, so don't keep a
    // reference across it.
    if (family.size() < kinds().size()) family.resize(kinds().size());
    return family[size_t(handle)];
}
} // namespace

// The reference lasts only until the next load, set or clear, unless the caller's own shared_ptr
// keeps the catalogue alive.
Sections& Catalogues::sections() {
    if (!store().sections)
        throw CatalogueError(
            orNotLoaded(store().sectionsError, QStringLiteral("The section catalogue is not loaded.")));
    return *store().sections;
}

HoleTypes& Catalogues::holeTypes() {
    if (!store().holeTypes)
        throw CatalogueError(
            orNotLoaded(store().holeTypesError, QStringLiteral("The hole-type catalogue is not loaded.")));
    return *store().holeTypes;
}

bool Catalogues::hasSections() {
    return bool(store().sections);
}
bool Catalogues::hasHoleTypes() {
    return bool(store().holeTypes);
}

// A null pointer unloads the catalogue, and later use then gives the plain "not loaded" message.
void Catalogues::setSections(std::shared_ptr<Sections> sections) {
    store().sections = std::move(sections);
    store().sectionsError.clear();
}
void Catalogues::setHoleTypes(std::shared_ptr<HoleTypes> holeTypes) {
    store().holeTypes = std::move(holeTypes);
    store().holeTypesError.clear();
}

void Catalogues::loadSections(const QString& folder) {
    // Dropped first, so a failed load leaves no catalogue rather than the old one.
    store().sections.reset();
    const QString path = QDir(folder).filePath(QString::fromLatin1(Sections::kFileName));
    loadInto(store().sectionsError, [&] {
        std::shared_ptr<Sections> made = takeAhead(s_sectionsAhead, path);
        store().sections = made ? std::move(made) : std::make_shared<Sections>(path);
    });
}

void Catalogues::loadHoleTypes(const QString& folder) {
    store().holeTypes.reset();
    const QString path = QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName));
    loadInto(store().holeTypesError, [&] {
        std::shared_ptr<HoleTypes> made = takeAhead(s_holeTypesAhead, path);
        store().holeTypes = made ? std::move(made) : std::make_shared<HoleTypes>(path);
    });
}

// Leaves the store alone; a file that is unreadable or faulty is skipped here and doesn't stop the
// other.
void Catalogues::readAhead(const QString& folder) {
    makeAhead(s_sectionsAhead, QDir(folder).filePath(QString::fromLatin1(Sections::kFileName)));
    makeAhead(s_holeTypesAhead, QDir(folder).filePath(QString::fromLatin1(HoleTypes::kFileName)));
}

// The handle is the index, 0 for the first kind, and stays valid because kinds are never removed.
int Catalogues::add(Kind kind) {
    kinds().push_back(std::move(kind));
    return int(kinds().size()) - 1;
}

QStringList Catalogues::familyCatalogues() {
    QStringList names;
    for (const Kind& k : kinds())
        names << k.name;
    // Sorted so that the result doesn't depend on registration order.
    std::sort(names.begin(), names.end());
    return names;
}

void* Catalogues::held(int handle) {
    const HeldCatalogue& h = familyHeld(handle);
    if (!h.catalogue) throw CatalogueError(orNotLoaded(h.error, kinds()[size_t(handle)].notLoaded));
    return h.catalogue.get();
}

// Throws for an unregistered handle rather than returning false.
bool Catalogues::has(int handle) {
    return bool(familyHeld(handle).catalogue);
}

void Catalogues::set(int handle, std::shared_ptr<void> catalogue) {
    HeldCatalogue& h = familyHeld(handle);
    h.catalogue = std::move(catalogue);
    h.error.clear();
}

void Catalogues::load(int handle, const QString& folder) {
    HeldCatalogue& h = familyHeld(handle);
    h.catalogue.reset();
    loadInto(h.error, [&] { h.catalogue = kinds()[size_t(handle)].load(folder); });
}

void Catalogues::load(const QString& name, const QString& folder) {
    // If two kinds share a name, the first registered is loaded.
    for (size_t i = 0; i < kinds().size(); ++i)
        if (kinds()[i].name == name) return load(int(i), folder);
    throw CatalogueError(QStringLiteral("No catalogue is registered as \"%1\".").arg(name));
}

void Catalogues::clear() {
    // Forgets catalogues and failure reasons, but keeps registrations and anything made ahead.
    store() = Held{};
}
