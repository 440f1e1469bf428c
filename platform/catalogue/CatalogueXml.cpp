#include "platform/catalogue/CatalogueXml.h"

#include "platform/catalogue/CatalogueError.h"
#include "platform/files/WholeRead.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QXmlStreamReader>
#include <string>
#include <string_view>

using CatalogueXml::quoted;

namespace {
// Catalogue files are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;
// Deeper nesting than any catalogue uses means a damaged or hostile file.
constexpr int kMaxDepth = 32;
// Catalogue elements have a score of attributes at most; the quick reader
// leaves an element with far more to the general reader rather than compare
// each with all the others.
constexpr size_t kMaxPlainAttributes = 64;

// The text a tree's attributes stand in: the document's bytes, and the
// values that read differently from how they are written.
struct Storage {
    QByteArray source;
    std::deque<std::string> extra;
};

// ASCII text against as many UTF-16 units.
bool sameAscii(std::string_view ascii, const QChar* text) {
    for (size_t i = 0; i < ascii.size(); ++i)
        if (text[i].unicode() != char16_t(ascii[i])) return false;
    return true;
}

QString textOf(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// What each byte may be in plain XML, one bit each.
enum : quint8 { kSpace = 1, kNameStart = 2, kNameChar = 4 };
constexpr std::array<quint8, 256> kClasses = [] {
    std::array<quint8, 256> t{};
    for (const char c : {' ', '\t', '\n', '\r'})
        t[quint8(c)] = kSpace;
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
            t[size_t(c)] = kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') t[size_t(c)] = kNameChar;
    }
    return t;
}();
bool isSpace(char c) {
    return kClasses[quint8(c)] & kSpace;
}
bool isNameStart(char c) {
    return kClasses[quint8(c)] & kNameStart;
}
bool isNameChar(char c) {
    return kClasses[quint8(c)] & kNameChar;
}
// Outside printable ASCII and the blanks.
bool isOdd(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x7f || (u < 0x20 && !isSpace(c));
}

// Most numbers in a catalogue are a few digits; read those straight from the
// text, which gives what the general conversion gives for them. Anything
// else: nullopt.
std::optional<qint32> plainInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 9) return std::nullopt;
    qint32 v = 0;
    for (const char d : text) {
        if (d < '0' || d > '9') return std::nullopt;
        v = v * 10 + (d - '0');
    }
    return negative ? -v : v;
}

// Whole numbers and ranges of them ("0,1,2", "3-10", "1, 3-4"), each a few
// digits; anything else, a fault included, is nullopt.
std::optional<QList<qint32>> plainIntegers(std::string_view text) {
    QList<qint32> out;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        if (item.empty()) continue;
        const size_t dash = item.find('-', 1);
        if (dash == std::string_view::npos) {
            const std::optional<qint32> v = plainInteger(item);
            if (!v) return std::nullopt;
            out.append(*v);
            continue;
        }
        const std::optional<qint32> from = plainInteger(item.substr(0, dash));
        const std::optional<qint32> to = plainInteger(item.substr(dash + 1));
        if (!from || !to || *to < *from || *to - *from > 1000) return std::nullopt;
        for (qint32 v = *from; v <= *to; ++v)
            out.append(v);
    }
    return out;
}

// Digits with at most one point between digits; correctly rounded, as the
// general conversion is.
std::optional<double> plainNumber(std::string_view text) {
    if (text.empty() || text.size() > 24) return std::nullopt;
    bool point = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char d = text[i];
        if (d == '.' && !point && i > 0 && i + 1 < text.size())
            point = true;
        else if (d < '0' || d > '9')
            return std::nullopt;
    }
    double v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Reads the plain form of XML the catalogues are written in, and declines
// (nullopt) anything else: bytes outside ASCII, text, character references,
// namespaces, processing instructions, CDATA, document types, and every
// fault, so that the general reader decides those and words the message.
// The tree and the lines are the ones the general reader gives: an element's
// line is the one its start tag ends on; CR LF, LF and CR each end a line.
class PlainReader {
public:
    explicit PlainReader(const QByteArray& bytes)
        : m_storage(std::make_shared<Storage>()), m_begin(bytes.constData()),
          m_end(bytes.constData() + bytes.size()), m_p(m_begin), m_counted(m_begin),
          m_hasCr(bytes.contains('\r')) {
        // The attributes stand in the bytes themselves.
        m_storage->source = bytes;
    }

    std::optional<CatalogueXmlElement> read() {
        if (startsWith("<?xml") && m_p + 5 < m_end && isSpace(m_p[5]) && !declaration()) return std::nullopt;
        if (!skipMisc()) return std::nullopt;
        if (m_p == m_end || *m_p != '<' || m_p + 1 == m_end || !isNameStart(m_p[1])) return std::nullopt;
        CatalogueXmlElement root;
        if (!element(root)) return std::nullopt;
        if (!skipMisc() || m_p != m_end) return std::nullopt;
        return root;
    }

private:
    bool startsWith(const char* text) const {
        const size_t n = std::strlen(text);
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, text, n) == 0;
    }
    void skipSpace() {
        while (m_p != m_end && isSpace(*m_p))
            ++m_p;
    }
    std::string_view name() {
        const char* from = m_p;
        if (m_p == m_end || !isNameStart(*m_p)) return {};
        while (m_p != m_end && isNameChar(*m_p))
            ++m_p;
        return {from, size_t(m_p - from)};
    }
    // The line m_p stands on.
    qint64 line() {
        if (!m_hasCr) {
            while (const void* lf = std::memchr(m_counted, '\n', size_t(m_p - m_counted))) {
                ++m_line;
                m_counted = static_cast<const char*>(lf) + 1;
            }
            m_counted = m_p;
            return m_line;
        }
        for (; m_counted != m_p; ++m_counted)
            if (*m_counted == '\n' ||
                (*m_counted == '\r' && (m_counted + 1 == m_end || m_counted[1] != '\n')))
                ++m_line;
        return m_line;
    }
    // Element names recur: one string each, found again through a small
    // open-addressed table.
    const QString& shared(std::string_view text) {
        quint32 hash = 2166136261u;
        for (const char c : text)
            hash = (hash ^ quint8(c)) * 16777619u;
        if (m_used * 2 >= m_slots.size()) grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.text.data() == nullptr) {
                slot = {text, hash, QString::fromLatin1(text.data(), qsizetype(text.size()))};
                ++m_used;
                return slot.string;
            }
            if (slot.hash == hash && slot.text == text) return slot.string;
        }
    }
    void grow() {
        std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot& slot : old) {
            if (slot.text.data() == nullptr) continue;
            size_t i = slot.hash & mask;
            while (m_slots[i].text.data() != nullptr)
                i = (i + 1) & mask;
            m_slots[i] = std::move(slot);
        }
    }

    // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, the last two optional.
    bool declaration() {
        m_p += 5;
        std::string_view value;
        if (!pseudoAttribute("version", value) || value != "1.0") return false;
        const char* before = m_p;
        if (pseudoAttribute("encoding", value)) {
            if (value.size() != 5 ||
                QLatin1String(value.data(), 5).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
                return false;
            before = m_p;
        } else {
            m_p = before;
        }
        if (pseudoAttribute("standalone", value)) {
            if (value != "yes" && value != "no") return false;
        } else {
            m_p = before;
        }
        skipSpace();
        if (!startsWith("?>")) return false;
        m_p += 2;
        return true;
    }
    bool pseudoAttribute(const char* wanted, std::string_view& value) {
        const char* from = m_p;
        skipSpace();
        if (m_p == from || name() != wanted) return false;
        skipSpace();
        if (m_p == m_end || *m_p != '=') return false;
        ++m_p;
        skipSpace();
        if (m_p == m_end || (*m_p != '"' && *m_p != '\'')) return false;
        const char quote = *m_p++;
        const char* start = m_p;
        while (m_p != m_end && *m_p != quote)
            ++m_p;
        if (m_p == m_end) return false;
        value = {start, size_t(m_p - start)};
        ++m_p;
        return true;
    }

    // Blanks and comments, as may stand before and after the root.
    bool skipMisc() {
        for (;;) {
            skipSpace();
            if (!startsWith("<!--")) return true;
            if (!comment()) return false;
        }
    }
    bool comment() {
        m_p += 4;
        for (; m_end - m_p >= 2; ++m_p) {
            if (isOdd(*m_p)) return false;
            if (m_p[0] == '-' && m_p[1] == '-') {
                // "--" may only close the comment.
                if (m_end - m_p < 3 || m_p[2] != '>') return false;
                m_p += 3;
                return true;
            }
        }
        return false;
    }

    // An attribute value between its quotes, with the five named entities and
    // blanks as the general reader gives them.
    bool value(std::string_view& out) {
        if (m_p == m_end || (*m_p != '"' && *m_p != '\'')) return false;
        const char quote = *m_p++;
        const char* start = m_p;
        bool plain = true;
        for (; m_p != m_end && *m_p != quote; ++m_p) {
            const char c = *m_p;
            // Only '&', '<', blanks other than ' ' and odd bytes need a second look.
            if (c >= ' ' && c != '&' && c != '<' && c != '\x7f') continue;
            if (c == '<' || isOdd(c)) return false;
            plain = false;
        }
        if (m_p == m_end) return false;
        const std::string_view raw(start, size_t(m_p - start));
        ++m_p;
        if (plain) {
            out = raw;
            return true;
        }
        std::string& text = m_storage->extra.emplace_back();
        text.reserve(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '&') {
                static constexpr std::pair<std::string_view, char> kEntities[] = {
                    {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
                const std::string_view rest = raw.substr(i + 1);
                bool known = false;
                for (const auto& [entity, ch] : kEntities)
                    if (rest.substr(0, entity.size()) == entity) {
                        text += ch;
                        i += entity.size();
                        known = true;
                        break;
                    }
                if (!known) return false;
            } else if (c == '\r') {
                text += ' ';
                if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
            } else {
                text += c == '\t' || c == '\n' ? ' ' : c;
            }
        }
        out = text;
        return true;
    }

    // The element whose start tag begins at m_p, with everything inside it.
    bool element(CatalogueXmlElement& root) {
        std::vector<std::pair<CatalogueXmlElement*, std::string_view>> open;
        CatalogueXmlElement* target = &root;
        for (;;) {
            // A start tag: m_p is on its '<', a name follows.
            if (open.size() >= size_t(kMaxDepth)) return false;
            ++m_p;
            const std::string_view tag = name();
            target->name = shared(tag);
            bool empty = false;
            m_attributes.clear();
            for (;;) {
                const char* before = m_p;
                skipSpace();
                if (m_p == m_end) return false;
                if (*m_p == '>') {
                    ++m_p;
                    break;
                }
                if (*m_p == '/') {
                    if (m_p + 1 == m_end || m_p[1] != '>') return false;
                    m_p += 2;
                    empty = true;
                    break;
                }
                // Attributes stand apart from the name and from each other.
                if (m_p == before || m_attributes.size() == kMaxPlainAttributes) return false;
                const std::string_view key = name();
                if (key.empty() || key == "xmlns") return false;
                skipSpace();
                if (m_p == m_end || *m_p != '=') return false;
                ++m_p;
                skipSpace();
                std::string_view text;
                if (!value(text)) return false;
                for (const CatalogueXmlAttribute& a : m_attributes)
                    if (a.name == key) return false;
                m_attributes.push_back({key, text, true});
            }
            target->attributes.assign(m_attributes.begin(), m_attributes.end());
            target->storage = m_storage;
            target->line = line();
            if (!empty) open.emplace_back(target, tag);

            // What follows, up to the next start tag.
            for (;;) {
                if (open.empty()) return true;
                skipSpace();
                if (m_p == m_end || *m_p != '<' || m_p + 1 == m_end) return false;
                if (isNameStart(m_p[1])) {
                    CatalogueXmlElement* parent = open.back().first;
                    parent->children.emplace_back();
                    target = &parent->children.back();
                    break;
                }
                if (m_p[1] == '/') {
                    m_p += 2;
                    if (name() != open.back().second) return false;
                    skipSpace();
                    if (m_p == m_end || *m_p != '>') return false;
                    ++m_p;
                    open.pop_back();
                } else if (startsWith("<!--")) {
                    if (!comment()) return false;
                } else {
                    return false;
                }
            }
        }
    }

    std::shared_ptr<Storage> m_storage;
    const char* m_begin;
    const char* m_end;
    const char* m_p;
    const char* m_counted;
    qint64 m_line = 1;
    bool m_hasCr;
    std::vector<CatalogueXmlAttribute> m_attributes;
    struct Slot {
        std::string_view text;
        quint32 hash = 0;
        QString string;
    };
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};
} // namespace

const CatalogueXmlAttribute* CatalogueXmlElement::find(const QString& attribute) const {
    for (const CatalogueXmlAttribute& a : attributes) {
        if (a.asciiName) {
            if (a.name.size() == size_t(attribute.size()) && sameAscii(a.name, attribute.constData()))
                return &a;
        } else if (textOf(a.name) == attribute) {
            return &a;
        }
    }
    return nullptr;
}

QString CatalogueXmlElement::describe() const {
    for (const char* key : {"reference", "code", "name", "n"})
        if (const CatalogueXmlAttribute* a = find(QString::fromLatin1(key)))
            return name + QLatin1Char(' ') + quoted(textOf(a->value));
    return name;
}

void CatalogueXmlElement::fail(const QString& what) const {
    throw CatalogueXmlFault{line, what};
}

QString CatalogueXmlElement::text(const QString& attribute) const {
    const CatalogueXmlAttribute* a = find(attribute);
    if (!a) fail(describe() + " has no " + quoted(attribute) + " attribute");
    return textOf(a->value);
}

QString CatalogueXmlElement::text(const QString& attribute, const QString& fallback) const {
    const CatalogueXmlAttribute* a = find(attribute);
    return a ? textOf(a->value) : fallback;
}

qint32 CatalogueXmlElement::integer(const QString& attribute, qint32 fallback) const {
    const CatalogueXmlAttribute* a = find(attribute);
    if (!a) return fallback;
    if (const std::optional<qint32> n = plainInteger(a->value)) return *n;
    const QString v = textOf(a->value);
    bool ok = false;
    const qint32 n = v.trimmed().toInt(&ok);
    if (!ok)
        fail("attribute " + quoted(attribute) + " of " + describe() + " is not a whole number: " + quoted(v));
    return n;
}

double CatalogueXmlElement::number(const QString& attribute, double fallback) const {
    const CatalogueXmlAttribute* a = find(attribute);
    if (!a) return fallback;
    if (const std::optional<double> n = plainNumber(a->value)) return *n;
    const QString v = textOf(a->value);
    bool ok = false;
    const double n = v.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n))
        fail("attribute " + quoted(attribute) + " of " + describe() + " is not a number: " + quoted(v));
    return n;
}

bool CatalogueXmlElement::boolean(const QString& attribute, bool fallback) const {
    const CatalogueXmlAttribute* a = find(attribute);
    if (!a) return fallback;
    if (a->value == "true") return true;
    if (a->value == "false") return false;
    const QString raw = textOf(a->value);
    const QString v = raw.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1")) return true;
    if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0")) return false;
    fail("attribute " + quoted(attribute) + " of " + describe() +
         " is neither true nor false: " + quoted(raw));
}

QList<qint32> CatalogueXmlElement::integers(const QString& attribute, const QList<qint32>& fallback) const {
    const CatalogueXmlAttribute* a = find(attribute);
    if (!a) return fallback;
    if (std::optional<QList<qint32>> plain = plainIntegers(a->value)) return std::move(*plain);
    const QString text = textOf(a->value);
    QList<qint32> out;
    const auto bad = [&] {
        fail("attribute " + quoted(attribute) + " of " + describe() +
             " is not a list of whole numbers: " + quoted(text));
    };
    for (const QString& raw : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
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
    const CatalogueXmlAttribute* a = find(attribute);
    if (!a) return out;
    for (const QString& raw : textOf(a->value).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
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

CatalogueXmlElement readGeneral(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    const auto storage = std::make_shared<Storage>();
    const auto keep = [&](QStringView text) -> std::string_view {
        const QByteArray utf8 = text.toUtf8();
        return storage->extra.emplace_back(utf8.constData(), size_t(utf8.size()));
    };
    CatalogueXmlElement root;
    std::vector<CatalogueXmlElement*> stack;
    bool seenRoot = false;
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
            target->storage = storage;
            const QXmlStreamAttributes attributes = xml.attributes();
            target->attributes.reserve(size_t(attributes.size()));
            for (const QXmlStreamAttribute& a : attributes) {
                const std::string_view name = keep(a.name());
                const bool ascii = std::all_of(name.begin(), name.end(),
                                               [](char c) { return static_cast<unsigned char>(c) < 0x80; });
                target->attributes.push_back({name, keep(a.value()), ascii});
            }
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
    return root;
}

std::optional<CatalogueXmlElement> readPlain(const QByteArray& bytes) {
    return PlainReader(bytes).read();
}

CatalogueXmlElement readBytes(const QByteArray& bytes, const QString& source, const QString& kind,
                              const QString& rootName) {
    try {
        if (std::all_of(bytes.begin(), bytes.end(),
                        [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }))
            throw CatalogueXmlFault{0, "the file is empty"};
        std::optional<CatalogueXmlElement> plain = readPlain(bytes);
        CatalogueXmlElement root = plain ? std::move(*plain) : readGeneral(bytes);
        if (root.name != rootName)
            throw CatalogueXmlFault{root.line,
                                    "its root element is " + quoted(root.name) + ", not " + quoted(rootName)};
        return root;
    } catch (const CatalogueXmlFault& fault) {
        throw CatalogueError(damaged(kind, source, fault));
    }
}

namespace {
// Catalogues read ahead, each kept for the next read of its file.
struct ReadAhead {
    QString path;
    QString rootName;
    QByteArray bytes;
    CatalogueXmlElement root;
};
QMutex s_readAheadMutex;
std::vector<ReadAhead> s_readAhead;

std::optional<CatalogueXmlElement> takeReadAhead(const QString& path, const QString& rootName,
                                                 const QByteArray& bytes) {
    const QMutexLocker lock(&s_readAheadMutex);
    const auto kept = std::find_if(s_readAhead.begin(), s_readAhead.end(),
                                   [&](const ReadAhead& r) { return r.path == path; });
    if (kept == s_readAhead.end()) return std::nullopt;
    ReadAhead taken = std::move(*kept);
    s_readAhead.erase(kept);
    if (taken.rootName != rootName || taken.bytes != bytes) return std::nullopt;
    return std::move(taken.root);
}
} // namespace

std::optional<QByteArray> readableBytes(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return files::readToEnd(file);
}

void readAhead(const QString& path, const QString& rootName) {
    std::optional<QByteArray> read = readableBytes(path);
    if (!read) return;
    QByteArray bytes = std::move(*read);
    CatalogueXmlElement root;
    try {
        root = readBytes(bytes, path, QString(), rootName);
    } catch (const CatalogueError&) {
        return; // the reading itself says what is wrong
    }
    const QMutexLocker lock(&s_readAheadMutex);
    std::erase_if(s_readAhead, [&](const ReadAhead& r) { return r.path == path; });
    s_readAhead.push_back({path, rootName, std::move(bytes), std::move(root)});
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
    QString reason;
    const std::optional<QByteArray> read = files::readToEnd(file, &reason);
    if (!read)
        throw CatalogueError(
            QStringLiteral("The %1 file %2 cannot be read: %3.").arg(kind, quoted(path), reason));
    const QByteArray& bytes = *read;
    if (std::optional<CatalogueXmlElement> kept = takeReadAhead(path, rootName, bytes))
        return std::move(*kept);
    return readBytes(bytes, path, kind, rootName);
}

} // namespace CatalogueXml
