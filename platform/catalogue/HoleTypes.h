#pragma once
// The hole-type catalogue, loaded from "HoleTypes.XML". Each family of bars
// keeps its own side of the file and of this object (CatalogueFile); a file
// without an optional side's element has no types of that family.
#include "platform/catalogue/CatalogueFile.h"

#include <memory>
#include <QByteArray>
#include <QString>

class HoleTypes : public CatalogueFile {
public:
    static constexpr const char* kFileName = "HoleTypes.XML";

    HoleTypes();
    // Loads the file; a missing or damaged file is a CatalogueError that says so.
    explicit HoleTypes(const QString& path);

    static std::unique_ptr<HoleTypes> fromXml(const QByteArray& xml, const QString& source);

    // Registers a family's side of the file; side(handle) reaches it.
    static int addSide(CatalogueSideKind kind);

private:
    static std::vector<CatalogueSideKind>& kinds();
    void load(const QByteArray* bytes, const QString& source);
};
