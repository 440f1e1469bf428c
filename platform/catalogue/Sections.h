#pragma once
// The section catalogue, loaded from "Sections.XML". Each family of bars
// keeps its own side of the file and of this object (CatalogueFile); a file
// without an optional side's element has none of that family's sections.
#include "platform/catalogue/CatalogueFile.h"

#include <memory>
#include <QByteArray>
#include <QString>

class Sections : public CatalogueFile {
public:
    static constexpr const char* kFileName = "Sections.XML";

    // An empty catalogue.
    Sections();
    // Loads the file; a missing or damaged file is a CatalogueError that says so.
    explicit Sections(const QString& path);

    // The same from bytes; source names them in messages.
    static std::unique_ptr<Sections> fromXml(const QByteArray& xml, const QString& source);

    // Registers a family's side of the file; side(handle) reaches it.
    static int addSide(CatalogueSideKind kind);

private:
    static std::vector<CatalogueSideKind>& kinds();
    void load(const QByteArray* bytes, const QString& source);
};
