#pragma once
// What the section and hole-type catalogues share: the file they were read
// from, and its sides. Each family of bars keeps its own side of a file (an
// element under the root, read into the family's own object): the family
// registers the side with the kind of file and reaches it by the handle that
// gives back. A file is made with one side of each kind registered, empty
// until a file that has its element is read.
#include <memory>
#include <QByteArray>
#include <QString>
#include <vector>

class CatalogueXmlElement;

// One family's side of a catalogue file.
class CatalogueSide {
public:
    virtual ~CatalogueSide();

private:
    friend class CatalogueFile;
    // Reads the side's element; throws CatalogueXmlFault.
    virtual void load(const CatalogueXmlElement& element) = 0;
};

// A side as its family registers it.
struct CatalogueSideKind {
    // The side's element under the root.
    QString element;
    // A file without the element is damaged ("it has no <element>"); without
    // an optional side's, the side stays empty.
    bool required = false;
    // Sides are read in this order, lowest first, so that the first fault a
    // file has is the one told.
    int order = 0;
    std::unique_ptr<CatalogueSide> (*make)() = nullptr;
};

class CatalogueFile {
public:
    const QString& source() const { return m_source; }

    // The side registered under the handle; a handle the file was not made
    // with is a CatalogueError.
    const CatalogueSide& side(int handle) const;
    CatalogueSide& side(int handle);

protected:
    // One empty side of each kind; kinds is the registry of the kind of file
    // and outlives it.
    explicit CatalogueFile(const std::vector<CatalogueSideKind>& kinds);
    ~CatalogueFile();
    CatalogueFile(CatalogueFile&&) noexcept;
    CatalogueFile& operator=(CatalogueFile&&) noexcept;

    // Reads the file at source, or the bytes when given (source then names
    // them), whose root element must be root, and each side from its element.
    // kind names the catalogue in messages; a fault is a CatalogueError that
    // says so.
    void load(const QByteArray* bytes, const QString& source, const QString& kind, const QString& root);

    // Registers a side with the registry of a kind of file; the handle is its place there.
    static int addSide(std::vector<CatalogueSideKind>& kinds, CatalogueSideKind kind);

private:
    const std::vector<CatalogueSideKind>* m_kinds;
    std::vector<std::unique_ptr<CatalogueSide>> m_sides; // by handle
    QString m_source;
};
