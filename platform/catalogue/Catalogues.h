#pragma once
// The program's catalogue objects: made once at start-up and reached from
// here by the models and windows. The section and hole-type catalogues are
// held here; a catalogue a family keeps of its own is held here under the
// name the family registers it by, and the family's own accessor reads it.
// Asking for one that was never made, or failed to load, is a CatalogueError
// that says so; for one that failed to load, in the words of that failure
// (the file and what is wrong with it).
#include <memory>
#include <QString>
#include <QStringList>

class HoleTypes;
class Sections;

class Catalogues {
public:
    static Sections& sections();
    static HoleTypes& holeTypes();

    static bool hasSections();
    static bool hasHoleTypes();

    static void setSections(std::shared_ptr<Sections> sections);
    static void setHoleTypes(std::shared_ptr<HoleTypes> holeTypes);

    // Start-up: each loads its file from the program folder and replaces the
    // one held; on failure the one held is dropped and the error passes on.
    static void loadSections(const QString& folder);
    static void loadHoleTypes(const QString& folder);
    // The section and hole-type catalogues made ahead from their files, for
    // those loads to take while the files are unchanged; may run on another
    // thread than the loads.
    static void readAhead(const QString& folder);

    // A family's own catalogue as the family registers it: its name, what
    // asking for it before it was loaded says, and how it is loaded from the
    // program folder (a fault is a CatalogueError).
    struct Kind {
        QString name;
        QString notLoaded;
        std::shared_ptr<void> (*load)(const QString& folder) = nullptr;
    };
    // Registers a family's catalogue; the handle reaches it.
    static int add(Kind kind);
    // The names of the families' catalogues, in name order: what start-up loads after the sections.
    static QStringList familyCatalogues();
    // The catalogue held under the handle, as the family's accessor reads it.
    static void* held(int handle);
    static bool has(int handle);
    static void set(int handle, std::shared_ptr<void> catalogue);
    // Loads it as loadSections does; by name for start-up (an unknown name is a CatalogueError).
    static void load(int handle, const QString& folder);
    static void load(const QString& name, const QString& folder);

    static void clear();
};
