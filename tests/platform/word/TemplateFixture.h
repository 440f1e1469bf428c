/*
 * Builds a small Word package in memory and takes finished packages apart again for the tests. The
 * making side lists the parts and packs them; the reading side unpacks a package and then parses
 * its XML with Qt's stream reader, apart from DocxDocument's own handling of bookmarks. Both sides
 * go through DocxDocument::pack and unpack, so a fault in those shows up in nearly every test that
 * uses these helpers. The functions keep no state, and they are inline because several test
 * sources may include this header.
 */
#pragma once
// A small Word template: a body with two bookmarks (one in a table cell) and a page
// header with the date and version bookmarks, as the program's templates have them.
#include "platform/word/DocxDocument.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamReader>

namespace wordtest {

// Each call builds a fresh list, which callers edit to make variants. The order matters: tests
// pick the body as entry 3. Bookmark ids pair a start with its end and must differ within a part,
// here 10 to 12 in the body and 1 to 4 in the header.
inline QList<QPair<QString, QByteArray>> templateParts() {
    const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // The parts hang on each other by name: _rels/.rels leads to word/document.xml, whose r:id
    // "rId1" is looked up in word/_rels/document.xml.rels and leads to header1.xml. Renaming a
    // part means changing its relationship and its Override entry as well.
    return {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/header1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
         "</Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {QStringLiteral("word/_rels/document.xml.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
         "Target=\"header1.xml\"/></Relationships>"},
        {QStringLiteral("word/document.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document " + ns +
             "><w:body>"
             "<w:p><w:bookmarkStart w:id=\"10\" w:name=\"ClientName\"/><w:bookmarkEnd w:id=\"10\"/></w:p>"
             "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>Height</w:t></w:r><w:r><w:tab/></w:r>"
             "<w:bookmarkStart w:id=\"11\" w:name=\"Height_m\"/><w:bookmarkEnd w:id=\"11\"/>"
             "<w:r><w:t xml:space=\"preserve\"> m</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
             "<w:p><w:bookmarkStart w:id=\"12\" w:name=\"Unwritten\"/><w:bookmarkEnd w:id=\"12\"/></w:p>"
             "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/></w:sectPr>"
             "</w:body></w:document>"},
        {QStringLiteral("word/header1.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:hdr " + ns +
             ">"
             "<w:p><w:bookmarkStart w:id=\"1\" w:name=\"OutputDateAndTime\"/><w:bookmarkEnd "
             "w:id=\"1\"/></w:p>"
             "<w:p><w:r><w:t>Version:</w:t></w:r><w:r><w:tab/></w:r>"
             "<w:bookmarkStart w:id=\"2\" w:name=\"Version\"/><w:bookmarkEnd w:id=\"2\"/></w:p>"
             "<w:p><w:bookmarkStart w:id=\"3\" w:name=\"DesignFileName\"/><w:bookmarkEnd w:id=\"3\"/></w:p>"
             "<w:p><w:bookmarkStart w:id=\"4\" w:name=\"DesignFileModified\"/><w:bookmarkEnd "
             "w:id=\"4\"/></w:p>"
             "</w:hdr>"},
    };
}

inline QByteArray templatePackage() {
    return DocxDocument::pack(templateParts());
}

// The text of a bookmark: every w:t, tab and break between its start and its end.
// Also fails the caller's expectations through `error` when the part is not
// well-formed XML.
inline QString bookmarkText(const QByteArray& xml, const QString& name, QString* error = nullptr) {
    // The name is compared with case, unlike in DocxDocument::fill. A bookmark that is missing
    // gives the same empty text as one that is empty, so check bookmarkNames() where the
    // difference matters.
    QXmlStreamReader reader(xml);
    QString id;
    bool inside = false;
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto attrs = reader.attributes();
            if (reader.qualifiedName() == QLatin1String("w:bookmarkStart") &&
                attrs.value(QLatin1String("w:name")) == name) {
                // The end element carries only the id and not the name, so the id is kept to
                // recognise the right end; the ends of other bookmarks nested inside are passed
                // over.
                id = attrs.value(QLatin1String("w:id")).toString();
                inside = true;
            } else if (reader.qualifiedName() == QLatin1String("w:bookmarkEnd") &&
                       attrs.value(QLatin1String("w:id")) == id) {
                inside = false;
            } else if (inside && reader.qualifiedName() == QLatin1String("w:t")) {
                // Reads on to the closing tag of this w:t, so the loop goes on after it.
                text += reader.readElementText();
            } else if (inside && reader.qualifiedName() == QLatin1String("w:tab")) {
                text += u'\t';
            } else if (inside && reader.qualifiedName() == QLatin1String("w:br")) {
                text += u'\n';
            }
        }
    }
    // Written only on a fault, so the caller must start with an empty string. After a fault the
    // reader counts as at its end, and the text read up to there is still returned.
    if (error && reader.hasError()) *error = reader.errorString();
    return text;
}

// Empty when every XML part of the package is well-formed; else the first fault.
inline QString firstMalformedPart(const QByteArray& package) {
    QList<QPair<QString, QByteArray>> parts;
    QString why;
    // A package that cannot be unpacked is reported in the same way, so an empty result also means
    // that the zip itself could be read.
    if (!DocxDocument::unpack(package, parts, &why)) return QStringLiteral("package: ") + why;
    for (const auto& [name, bytes] : parts) {
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels"))) continue;
        QXmlStreamReader reader(bytes);
        // The tokens are not needed; reading them all is what makes the parser find a fault, and
        // it stops at the first.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError()) return name + QStringLiteral(": ") + reader.errorString();
    }
    return {};
}

// Empty when the package hangs together as a reader needs it: every
// relationship's target is a part of the package, and every part has a content
// type (by its extension or by name). Else the first fault.
inline QString firstBrokenLink(const QByteArray& package) {
    QList<QPair<QString, QByteArray>> parts;
    if (!DocxDocument::unpack(package, parts)) return QStringLiteral("not a package");
    // All names are gathered before any link is checked, because a relationship may point to a
    // part that comes later: _rels/.rels stands before word/document.xml.
    QStringList names;
    for (const auto& part : parts)
        names << part.first;
    QStringList extensions, overrides;
    for (const auto& [name, bytes] : parts) {
        QXmlStreamReader reader(bytes);
        // Targets are relative to the folder above _rels, so the last two pieces of the path are
        // dropped: word/_rels/document.xml.rels gives "word", and _rels/.rels gives an empty
        // folder, the package root.
        const QString folder = name.contains(u'/') ? name.section(u'/', 0, -3) : QString();
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement) continue;
            const auto a = reader.attributes();
            if (name == QLatin1String("[Content_Types].xml")) {
                if (reader.name() == QLatin1String("Default")) extensions << a.value("Extension").toString();
                // PartName starts with a slash and the names in the package do not, so
                // "/word/document.xml" is cut to "word/document.xml" to compare equal.
                if (reader.name() == QLatin1String("Override"))
                    overrides << a.value("PartName").toString().mid(1);
            } else if (name.endsWith(QLatin1String(".rels")) &&
                       reader.name() == QLatin1String("Relationship")) {
                const QString target = a.value("Target").toString();
                // With the folder "word", the target "header1.xml" becomes "word/header1.xml".
                const QString part = folder.isEmpty() ? target : folder + u'/' + target;
                if (!names.contains(part)) return name + QStringLiteral(": no part ") + part;
            }
        }
    }
    // The content types part is exempt, as it is the list itself. For the others the piece after
    // the last dot counts, so document.xml.rels is looked up as "rels".
    for (const QString& name : names)
        if (name != QLatin1String("[Content_Types].xml") && !overrides.contains(name) &&
            !extensions.contains(name.section(u'.', -1)))
            return name + QStringLiteral(": no content type");
    return {};
}

// Gives an empty array both when the part is missing and when the package cannot be unpacked, as
// the result of unpack is not passed on. DocxLayout relies on this to notice a document without a
// styles part. If a name occurs twice, the first one is returned.
inline QByteArray partOf(const QByteArray& package, const QString& name) {
    QList<QPair<QString, QByteArray>> parts;
    DocxDocument::unpack(package, parts);
    for (const auto& part : parts)
        if (part.first == name) return part.second;
    return {};
}

} // namespace wordtest
