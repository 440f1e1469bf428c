#pragma once
// What the section and hole-type catalogues share: the file they were read
// from, and the bar their records' judgements read.
#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>

class CatalogueXmlElement;
class SelvacBarInterface;
class SelvacBarSlot;

class CatalogueFile {
public:
    // The bar being judged (the entry window's, or a bar being imported);
    // nullptr forgets it.
    void SelvacBar(const SelvacBarInterface* bar);
    const SelvacBarInterface* SelvacBar() const;

    const QString& source() const { return m_source; }

protected:
    CatalogueFile();
    ~CatalogueFile();
    CatalogueFile(CatalogueFile&&) noexcept;
    CatalogueFile& operator=(CatalogueFile&&) noexcept;

    // Reads the file at source, or the bytes when given (source then names
    // them), whose root element must be root, and hands the root to read. kind
    // names the catalogue in messages; a fault is a CatalogueError that says so.
    void load(const QByteArray* bytes, const QString& source, const QString& kind, const QString& root,
              const std::function<void(const CatalogueXmlElement&)>& read);

    std::shared_ptr<SelvacBarSlot> m_bar;

private:
    QString m_source;
};
