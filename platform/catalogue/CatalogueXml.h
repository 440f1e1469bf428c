#pragma once
// The catalogue files' reader: a whole file as a small element tree, and
// typed attribute reads that say where a bad value stands. Every family's
// side of a catalogue file (CatalogueSide) reads its own element through this.
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

// An attribute's name and value as UTF-8 in the document's text: most values
// are read as numbers, and never need to become a QString.
struct CatalogueXmlAttribute {
    std::string_view name;
    std::string_view value;
    bool asciiName = true;
};

class CatalogueXmlElement {
public:
    QString name;
    qint64 line = 0;
    // In document order; an element has a few, so a scan beats a hash.
    std::vector<CatalogueXmlAttribute> attributes;
    std::vector<CatalogueXmlElement> children;
    // Holds the text the attributes stand in, for as long as any element does.
    std::shared_ptr<const void> storage;

    bool has(const QString& attribute) const { return find(attribute) != nullptr; }
    // The attribute, or nullptr.
    const CatalogueXmlAttribute* find(const QString& attribute) const;
    // The attribute's text; a missing required attribute is an error.
    QString text(const QString& attribute) const;
    QString text(const QString& attribute, const QString& fallback) const;
    qint32 integer(const QString& attribute, qint32 fallback = 0) const;
    double number(const QString& attribute, double fallback = 0.0) const;
    bool boolean(const QString& attribute, bool fallback = false) const;
    // A list of whole numbers and ranges: "0,1,2" or "0-10" or "1, 3-4".
    QList<qint32> integers(const QString& attribute, const QList<qint32>& fallback = {}) const;
    // A comma-separated list of texts, each trimmed; empty items dropped.
    QStringList list(const QString& attribute) const;

    // The child elements of one name, in document order.
    std::vector<const CatalogueXmlElement*> childrenNamed(const QString& childName) const;
    const CatalogueXmlElement* firstChild(const QString& childName) const;

    // A fault in this element: carries the line for the file-level message.
    [[noreturn]] void fail(const QString& what) const;
    // How the element is named in messages: its name and its key attribute.
    QString describe() const;
};

// A fault inside a catalogue file; the loader adds the file and the kind of
// catalogue before it reaches the user.
struct CatalogueXmlFault {
    qint64 line;
    QString what;
};

namespace CatalogueXml {
// A name or value as the catalogue messages quote it.
inline QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Reads a catalogue file whose root element must be rootName. kind names the
// catalogue in messages ("section catalogue"). Throws CatalogueError.
CatalogueXmlElement readFile(const QString& path, const QString& kind, const QString& rootName);
CatalogueXmlElement readBytes(const QByteArray& bytes, const QString& source, const QString& kind,
                              const QString& rootName);
// Reads a catalogue file now, for the next readFile of the same path and root
// to take while the file holds the same bytes: start-up reads its catalogues
// while it waits for the fonts. A file that cannot be read is left to readFile
// to tell.
void readAhead(const QString& path, const QString& rootName);
// The bytes of a catalogue file as readFile would read them, or none where it
// would refuse the file (missing, not a regular file, far too large, unreadable).
std::optional<QByteArray> readableBytes(const QString& path);
// The message for a fault inside the named file.
QString damaged(const QString& kind, const QString& source, const CatalogueXmlFault& fault);

// The two readers behind readBytes. readPlain reads the plain XML the
// catalogues are written in (ASCII, elements, attributes, comments, an XML
// declaration) quickly, and gives nullopt for anything else, valid or not;
// readGeneral reads any XML, and words the faults (throws CatalogueXmlFault).
// Where readPlain gives a tree, readGeneral gives the same one.
std::optional<CatalogueXmlElement> readPlain(const QByteArray& bytes);
CatalogueXmlElement readGeneral(const QByteArray& bytes);
} // namespace CatalogueXml
