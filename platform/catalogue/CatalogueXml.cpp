#include "platform/catalogue/CatalogueXml.h"

#include "platform/catalogue/CatalogueError.h"

#include <cmath>
#include <limits>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
// Catalogue files are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;
// Deeper nesting than any catalogue uses means a damaged or hostile file.
constexpr int kMaxDepth = 32;

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}
} // namespace

QString CatalogueXmlElement::describe() const {
    for (const char* key : {"reference", "code", "name", "n"}) {
        const QString k = QString::fromLatin1(key);
        if (attributes.contains(k)) return name + QLatin1Char(' ') + quoted(attributes.value(k));
    }
    return name;
}

void CatalogueXmlElement::fail(const QString& what) const {
    throw CatalogueXmlFault{line, what};
}

QString CatalogueXmlElement::text(const QString& attribute) const {
    auto it = attributes.constFind(attribute);
    if (it == attributes.constEnd()) fail(describe() + " has no " + quoted(attribute) + " attribute");
    return *it;
}

QString CatalogueXmlElement::text(const QString& attribute, const QString& fallback) const {
    return attributes.value(attribute, fallback);
}

qint32 CatalogueXmlElement::integer(const QString& attribute, qint32 fallback) const {
    auto it = attributes.constFind(attribute);
    if (it == attributes.constEnd()) return fallback;
    bool ok = false;
    const qint32 v = it->trimmed().toInt(&ok);
    if (!ok)
        fail("attribute " + quoted(attribute) + " of " + describe() +
             " is not a whole number: " + quoted(*it));
    return v;
}

double CatalogueXmlElement::number(const QString& attribute, double fallback) const {
    auto it = attributes.constFind(attribute);
    if (it == attributes.constEnd()) return fallback;
    bool ok = false;
    const double v = it->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        fail("attribute " + quoted(attribute) + " of " + describe() + " is not a number: " + quoted(*it));
    return v;
}

bool CatalogueXmlElement::boolean(const QString& attribute, bool fallback) const {
    auto it = attributes.constFind(attribute);
    if (it == attributes.constEnd()) return fallback;
    const QString v = it->trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1")) return true;
    if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0")) return false;
    fail("attribute " + quoted(attribute) + " of " + describe() +
         " is neither true nor false: " + quoted(*it));
}

QList<qint32> CatalogueXmlElement::integers(const QString& attribute, const QList<qint32>& fallback) const {
    auto it = attributes.constFind(attribute);
    if (it == attributes.constEnd()) return fallback;
    QList<qint32> out;
    const auto bad = [&] {
        fail("attribute " + quoted(attribute) + " of " + describe() +
             " is not a list of whole numbers: " + quoted(*it));
    };
    for (const QString& raw : it->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        if (item.isEmpty()) continue;
        const int dash = item.indexOf(QLatin1Char('-'), 1);
        bool ok1 = false, ok2 = false;
        if (dash > 0) {
            const qint32 from = item.left(dash).trimmed().toInt(&ok1);
            const qint32 to = item.mid(dash + 1).trimmed().toInt(&ok2);
            if (!ok1 || !ok2 || to < from || qint64(to) - from > 1000) bad();
            for (qint32 v = from; v <= to; ++v)
                out.append(v);
        } else {
            const qint32 v = item.toInt(&ok1);
            if (!ok1) bad();
            out.append(v);
        }
    }
    return out;
}

QStringList CatalogueXmlElement::list(const QString& attribute) const {
    QStringList out;
    for (const QString& raw : attributes.value(attribute).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed();
        if (!item.isEmpty()) out.append(item);
    }
    return out;
}

std::vector<const CatalogueXmlElement*> CatalogueXmlElement::childrenNamed(const QString& childName) const {
    std::vector<const CatalogueXmlElement*> out;
    for (const CatalogueXmlElement& c : children)
        if (c.name == childName) out.push_back(&c);
    return out;
}

const CatalogueXmlElement* CatalogueXmlElement::firstChild(const QString& childName) const {
    for (const CatalogueXmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

namespace CatalogueXml {

QString damaged(const QString& kind, const QString& source, const CatalogueXmlFault& fault) {
    QString where = fault.line > 0 ? QStringLiteral(" (line %1)").arg(fault.line) : QString();
    return QStringLiteral("The %1 file %2 is damaged%3: %4.").arg(kind, quoted(source), where, fault.what);
}

CatalogueXmlElement readBytes(const QByteArray& bytes, const QString& source, const QString& kind,
                              const QString& rootName) {
    QXmlStreamReader xml(bytes);
    CatalogueXmlElement root;
    std::vector<CatalogueXmlElement*> stack;
    bool seenRoot = false;
    try {
        if (bytes.trimmed().isEmpty()) throw CatalogueXmlFault{0, "the file is empty"};
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::DTD)
                throw CatalogueXmlFault{xml.lineNumber(), "document type declarations are not allowed"};
            if (token == QXmlStreamReader::StartElement) {
                if (stack.size() >= size_t(kMaxDepth))
                    throw CatalogueXmlFault{xml.lineNumber(), "elements are nested too deeply"};
                CatalogueXmlElement* target;
                if (stack.empty()) {
                    if (seenRoot) throw CatalogueXmlFault{xml.lineNumber(), "more than one root element"};
                    seenRoot = true;
                    target = &root;
                } else {
                    stack.back()->children.emplace_back();
                    target = &stack.back()->children.back();
                }
                target->name = xml.name().toString();
                target->line = xml.lineNumber();
                for (const QXmlStreamAttribute& a : xml.attributes())
                    target->attributes.insert(a.name().toString(), a.value().toString());
                stack.push_back(target);
            } else if (token == QXmlStreamReader::EndElement) {
                stack.pop_back();
            }
        }
        if (xml.hasError()) {
            QString what = xml.errorString();
            while (what.endsWith(QLatin1Char('.')))
                what.chop(1);
            throw CatalogueXmlFault{xml.lineNumber(), what};
        }
        if (!seenRoot) throw CatalogueXmlFault{0, "the file holds no catalogue"};
        if (root.name != rootName)
            throw CatalogueXmlFault{root.line,
                                    "its root element is " + quoted(root.name) + ", not " + quoted(rootName)};
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(damaged(kind, source, fault));
    }
    return root;
}

CatalogueXmlElement readFile(const QString& path, const QString& kind, const QString& rootName) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw CatalogueError(QStringLiteral("The %1 file %2 was not found.").arg(kind, quoted(path)));
    if (info.size() > kMaxFileSize)
        throw CatalogueError(
            QStringLiteral("The %1 file %2 is damaged: it is far too large to be a catalogue.")
                .arg(kind, quoted(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogueError(
            QStringLiteral("The %1 file %2 cannot be read: %3.").arg(kind, quoted(path), file.errorString()));
    return readBytes(file.readAll(), path, kind, rootName);
}

} // namespace CatalogueXml
