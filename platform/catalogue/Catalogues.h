#pragma once
// The program's catalogue objects: made once at start-up (the hole types,
// the sections, the Selvac validator) and reached from here by the models and
// windows. Asking for one that was never made, or failed to load, is a
// CatalogueError that says so; for one that failed to load, in the words of
// that failure (the file and what is wrong with it).
#include <memory>
#include <QString>

class HoleTypes;
class Sections;
class SelvacValidator;

class Catalogues {
public:
    static Sections& sections();
    static HoleTypes& holeTypes();
    static SelvacValidator& selvacValidator();

    static bool hasSections();
    static bool hasHoleTypes();
    static bool hasSelvacValidator();

    static void setSections(std::shared_ptr<Sections> sections);
    static void setHoleTypes(std::shared_ptr<HoleTypes> holeTypes);
    static void setSelvacValidator(std::shared_ptr<SelvacValidator> validator);

    // Start-up: each loads its file from the program folder and replaces the
    // one held; on failure the one held is dropped and the error passes on.
    static void loadSections(const QString& folder);
    static void loadHoleTypes(const QString& folder);
    static void loadSelvacValidator(const QString& folder);
    // The section and hole-type files read ahead, for those loads to take
    // while the files are unchanged (CatalogueXml::readAhead).
    static void readAhead(const QString& folder);

    static void clear();
};
