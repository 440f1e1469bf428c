#pragma once
// The section catalogue, loaded from "Sections.XML". Each family of bars has
// its own side of the file and of this object: SelvacSections and
// TorvaneSections (eaves beams know their four sections themselves). A file
// without a Torvane side has no Torvane sections.
#include "platform/catalogue/CatalogueFile.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/torvane/TorvaneSectionList.h"

#include <memory>
#include <QByteArray>
#include <QString>

class Sections : public CatalogueFile {
public:
    static constexpr const char* kFileName = "Sections.XML";

    // An empty catalogue.
    Sections() = default;
    // Loads the file; a missing or damaged file is a CatalogueError that says so.
    explicit Sections(const QString& path);

    // The same from bytes; source names them in messages.
    static std::unique_ptr<Sections> fromXml(const QByteArray& xml, const QString& source);

    const SelvacSectionList& SelvacSections() const { return m_selvac; }
    const TorvaneSectionList& TorvaneSections() const { return m_torvane; }

private:
    void load(const QByteArray* bytes, const QString& source);

    SelvacSectionList m_selvac;
    TorvaneSectionList m_torvane;
};
