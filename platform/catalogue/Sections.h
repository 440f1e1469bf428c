#pragma once
// The section catalogue, loaded from "Sections.XML". Each family of bars has
// its own side of the file and of this object: SelvacSections and
// TorvaneSections (eaves beams know their four sections themselves). A file
// without a Torvane side has no Torvane sections.
#include "platform/catalogue/SelvacSectionList.h"
#include "platform/catalogue/TorvaneSectionList.h"

#include <memory>
#include <QByteArray>
#include <QString>

class SelvacBarInterface;
class SelvacBarSlot;

class Sections {
public:
    static constexpr const char* kFileName = "Sections.XML";

    // An empty catalogue.
    Sections();
    // Loads the file; a missing or damaged file is a CatalogueError that says so.
    explicit Sections(const QString& path);
    ~Sections();
    Sections(Sections&&) noexcept;
    Sections& operator=(Sections&&) noexcept;

    // The same from bytes; source names them in messages.
    static std::unique_ptr<Sections> fromXml(const QByteArray& xml, const QString& source);

    const SelvacSectionList& SelvacSections() const { return m_selvac; }
    const TorvaneSectionList& TorvaneSections() const { return m_torvane; }

    // The bar the records' judgements read (the entry window's, or a bar being
    // imported); nullptr forgets it.
    void SelvacBar(const SelvacBarInterface* bar);
    const SelvacBarInterface* SelvacBar() const;

    const QString& source() const { return m_source; }

private:
    void load(const QByteArray* bytes, const QString& source);

    std::shared_ptr<SelvacBarSlot> m_bar;
    SelvacSectionList m_selvac;
    TorvaneSectionList m_torvane;
    QString m_source;
};
