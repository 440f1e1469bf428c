/*
 * Takes a .docx apart with libzip, puts runs of text at its bookmarks and packs it again. load()
 * reads each text part once and notes where each bookmark's values belong; fill() only collects
 * runs on the bookmarks; applyFills() puts them into the parts when save() or parts() asks. The
 * noted places are positions in the text as read, so that text must never change after loading:
 * each pass builds the part anew from it with all values so far. A failed load leaves the document
 * loaded before it in place and sets only the error.
 */
#include "platform/word/DocxDocument.h"

#include <algorithm>
#include <memory>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <zip.h>

namespace {

// A template is a page or two; anything far larger is not one of ours.
constexpr zip_uint64_t kMaxPartSize = 64u * 1024u * 1024u;
constexpr zip_int64_t kMaxParts = 4096;

// The message belongs to the error object, so it has to be copied out here before zip_error_fini()
// is called.
QString zipReason(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// Discarding closes the archive without writing and also frees the source it was opened from.
struct ArchiveCloser {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};

// The characters XML 1.0 can hold. Left out are the control characters except tab, LF and CR, the
// surrogates, U+FFFE and U+FFFF.
bool xmlAllows(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

// The anchors keep out names that merely contain a match: word/header2.xml is taken,
// word/_rels/document.xml.rels and word/styles.xml are not.
bool DocxDocument::holdsText(const QString& partName) {
    static const QRegularExpression rx(QStringLiteral("^word/(document|header\\d*|footer\\d*)\\.xml$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return rx.match(partName).hasMatch();
}

bool DocxDocument::unpack(const QByteArray& package, QList<QPair<QString, QByteArray>>& parts,
                          QString* error) {
    parts.clear();
    // Every failure leaves by this way, so the caller gets an empty list and never the first parts
    // of a damaged package.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        parts.clear();
        return false;
    };
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 leaves the memory with the caller: libzip reads straight from the package, which must
    // outlive the archive.
    zip_source_t* src = zip_source_buffer_create(package.constData(), zip_uint64_t(package.size()), 0, &zerr);
    if (!src) {
        const QString why = zipReason(&zerr);
        zip_error_fini(&zerr);
        return fail(why);
    }
    // Once open, the archive owns the source. Only when opening fails is it still ours to free, as
    // in the branch below; freeing it in both cases would free it twice.
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!archive) {
        const QString why = zipReason(&zerr);
        zip_source_free(src);
        zip_error_fini(&zerr);
        return fail(QStringLiteral("it is not a Word document package (%1)").arg(why));
    }
    zip_error_fini(&zerr);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxParts) return fail(QStringLiteral("it holds too many parts"));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // Both fields are relied on below, the name for telling folders and text parts, the size
        // for the buffer, so a part lacking either is refused.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            return fail(QStringLiteral("part %1 cannot be read").arg(i + 1));
        const QString name = QString::fromUtf8(st.name);
        if (name.endsWith(u'/')) continue; // a folder entry carries nothing
        // Tested on the stated size, before any memory is taken for the part.
        if (st.size > kMaxPartSize) return fail(QStringLiteral("part %1 is too large").arg(name));
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!f) return fail(QStringLiteral("part %1 cannot be read").arg(name));
        const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        // The buffer was not initialized, so a short read would leave stray bytes at its end.
        if (got < 0 || zip_uint64_t(got) != st.size)
            return fail(QStringLiteral("part %1 is damaged").arg(name));
        parts.append({name, bytes});
    }
    return true;
}

// Builds the archive in memory; an empty result is the one sign of failure.
QByteArray DocxDocument::pack(const QList<QPair<QString, QByteArray>>& parts, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QByteArray();
    };
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!out) {
        zip_error_fini(&zerr);
        return fail(QStringLiteral("no memory for the document"));
    }
    // ZIP_TRUNCATE starts a new archive; without it libzip would try to read one from the empty
    // buffer.
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    zip_error_fini(&zerr);
    if (!archive) {
        zip_source_free(out);
        return fail(QStringLiteral("the document could not be made"));
    }
    // This is a second reference. Closing or discarding the archive gives up its own, so every
    // path from here on must free this one too.
    zip_source_keep(out); // read back after the archive is closed
    for (const auto& [name, bytes] : parts) {
        // The bytes stay alive in `parts` until zip_close has copied them.
        zip_source_t* part = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!part) {
            zip_discard(archive);
            zip_source_free(out);
            return fail(QStringLiteral("the document could not be made"));
        }
        const QByteArray utf8 = name.toUtf8();
        // When the add succeeds the archive owns the part's source; when it fails the source is
        // still ours to free. A name that comes twice replaces the earlier entry instead of adding
        // a second.
        const zip_int64_t index =
            zip_file_add(archive, utf8.constData(), part, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(part);
            zip_discard(archive);
            zip_source_free(out);
            return fail(QStringLiteral("part %1 could not be added").arg(name));
        }
        // Parts are stamped 1980-01-01 00:00 as Word stamps them, so the same
        // parts always make the same bytes, whatever the clock says.
        if (zip_file_set_dostime(archive, zip_uint64_t(index), 0, (0 << 9) | (1 << 5) | 1, 0) != 0) {
            zip_discard(archive);
            zip_source_free(out);
            return fail(QStringLiteral("part %1 could not be added").arg(name));
        }
    }
    // A failed close leaves the archive open, so it must still be discarded; a successful one has
    // already freed it.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(out);
        return fail(QStringLiteral("the document could not be made"));
    }
    QByteArray result;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        result.resize(qsizetype(st.size));
        const zip_int64_t got = zip_source_read(out, result.data(), st.size);
        zip_source_close(out);
        // A short read is turned into an empty result, which the test below reports as a failure.
        if (got < 0 || zip_uint64_t(got) != st.size) result.clear();
    }
    zip_source_free(out);
    if (result.isEmpty()) return fail(QStringLiteral("the document could not be made"));
    return result;
}

// Reads the decoded text and not the bytes, since the reader's offsets serve as positions in
// part.text. Elements and attributes are matched by their names as written, with the "w:" prefix.
bool DocxDocument::readBookmarks(TextPart& part, QString& why) {
    QXmlStreamReader reader(part.text);
    struct Start {
        QString name, id;
        qsizetype after = 0; // just past its element
    };
    QList<Start> starts;
    QHash<QString, QList<qsizetype>> ends; // by id: where each end element begins, in order
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView element = reader.qualifiedName();
        const bool start = element == QLatin1String("w:bookmarkStart");
        if (!start && element != QLatin1String("w:bookmarkEnd")) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("w:id")).toString();
        const qsizetype after = qsizetype(reader.characterOffset());
        if (start) {
            starts.append({attributes.value(QLatin1String("w:name")).toString(), id, after});
        } else {
            // No "<" stands inside an element's attributes: the last one before is its own.
            const qsizetype begins = part.text.lastIndexOf(u'<', qMax<qsizetype>(after - 1, 0));
            ends[id].append(begins < 0 ? after : begins);
        }
    }
    // atEnd() is also true after an error, so only this test tells a part read to its end from one
    // that broke off.
    if (reader.hasError()) {
        why = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    part.bookmarks.reserve(starts.size());
    for (const Start& s : std::as_const(starts)) {
        // Its values go before the first end of its id that follows it, so that they lie
        // inside the bookmark and a later value follows them; without one, just after it.
        qsizetype at = s.after;
        if (const auto found = ends.constFind(s.id); found != ends.constEnd()) {
            // Finds the first end at or after s.after. With ends of this id at 80 and 120 and a
            // start element ending at 120, searching above 119 gives 120, so an empty bookmark
            // finds its own end. The search needs the ends in rising order, which reading forward
            // ensures.
            const auto next = std::upper_bound(found->begin(), found->end(), s.after - 1);
            if (next != found->end()) at = *next;
        }
        part.bookmarks.append({s.name, at, QString()});
    }
    return true;
}

// Everything is gathered in local variables and moved into the members only when nothing can fail
// any more.
bool DocxDocument::load(const QByteArray& package) {
    QList<QPair<QString, QByteArray>> parts;
    QString why;
    if (!unpack(package, parts, &why)) {
        m_error = why;
        return false;
    }
    bool hasBody = false;
    QList<TextPart> textParts;
    QHash<QString, QList<QPair<qsizetype, qsizetype>>> byName;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto& [name, bytes] = parts[i];
        if (name == QLatin1String("word/document.xml")) hasBody = true;
        if (!holdsText(name)) continue;
        TextPart part;
        part.part = i;
        part.text = QString::fromUtf8(bytes);
        if (!readBookmarks(part, why)) {
            m_error = QStringLiteral("its part %1 is damaged (%2)").arg(name, why);
            return false;
        }
        // textParts.size() is the index this part is about to get, so the names must be entered
        // before the part is appended.
        for (qsizetype b = 0; b < part.bookmarks.size(); ++b)
            byName[part.bookmarks[b].name.toCaseFolded()].append({textParts.size(), b});
        textParts.append(std::move(part));
    }
    if (!hasBody) {
        m_error = QStringLiteral("it has no document body");
        return false;
    }
    m_parts = std::move(parts);
    m_textParts = std::move(textParts);
    m_byName = std::move(byName);
    // The parts hold just what was read, so there is nothing to put in until the next fill().
    m_unapplied = false;
    m_error.clear();
    return true;
}

QByteArray DocxDocument::save() const {
    applyFills();
    QString why;
    QByteArray bytes = pack(m_parts, &why);
    m_error = bytes.isEmpty() ? why : QString();
    return bytes;
}

// The reference is to the member itself: a later load(), or a save() after more fills, changes
// what the caller sees.
const QList<QPair<QString, QByteArray>>& DocxDocument::parts() const {
    applyFills();
    return m_parts;
}

// A name used by several bookmarks is listed once for each of them.
QStringList DocxDocument::bookmarkNames() const {
    QStringList names;
    for (const TextPart& part : m_textParts)
        for (const Bookmark& b : part.bookmarks)
            names.append(b.name);
    return names;
}

bool DocxDocument::hasBookmark(const QString& name) const {
    return m_byName.contains(name.toCaseFolded());
}

QByteArray DocxDocument::runContent(const QString& value) {
    QByteArray text;
    QByteArray out;
    // Breaks and tabs are elements beside the text element, not inside it, so the text gathered so
    // far is closed before each. "A", CR LF, "B" gives a text, one break and a text. Preserving
    // space keeps blanks at either end of a piece.
    auto flushText = [&] {
        if (text.isEmpty()) return;
        out += "<w:t xml:space=\"preserve\">" + text + "</w:t>";
        text.clear();
    };
    const QList<uint> codes = value.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < codes.size() && codes[i + 1] == u'\n') ++i;
            flushText();
            out += "<w:br/>";
        } else if (c == u'\t') {
            flushText();
            out += "<w:tab/>";
        } else if (!xmlAllows(c)) {
            // Not even a reference may stand for these in XML 1.0, so one of them would make the
            // whole part unreadable.
            continue;
        } else if (c == u'&') {
            text += "&amp;";
        } else if (c == u'<') {
            text += "&lt;";
        } else if (c == u'>') {
            text += "&gt;";
        } else if (c == u'"') {
            text += "&quot;";
        } else if (c == u'\'') {
            text += "&apos;";
        } else if (c > 0x7F) {
            // Keeps the output pure ASCII, which lets fill() turn it into a QString as Latin-1
            // without loss; é becomes a reference to hexadecimal E9.
            text += "&#x" + QByteArray::number(quint32(c), 16).toUpper() + ';';
        } else {
            text += char(c);
        }
    }
    flushText();
    return out;
}

bool DocxDocument::fill(const QString& name, const QString& value) {
    const auto found = m_byName.constFind(name.toCaseFolded());
    if (found == m_byName.constEnd()) return false;
    const QString run =
        QStringLiteral("<w:r>") + QString::fromLatin1(runContent(value)) + QStringLiteral("</w:r>");
    // A name may stand in the body and in several headers; each place gets the same run, after
    // those it already has.
    for (const auto& [part, bookmark] : *found) {
        m_textParts[part].bookmarks[bookmark].values += run;
        m_textParts[part].filled = true;
    }
    m_unapplied = true;
    return true;
}

void DocxDocument::applyFills() const {
    // Marks the fills as applied first; the next fill() sets the flag again, and the part is then
    // rebuilt from its original text, so no earlier value goes in twice.
    if (!m_unapplied) return;
    m_unapplied = false;
    for (const TextPart& part : m_textParts) {
        if (!part.filled) continue;
        // Places in order; the values of bookmarks at one place in the order of the bookmarks.
        QList<const Bookmark*> places;
        for (const Bookmark& b : part.bookmarks)
            if (!b.values.isEmpty()) places.append(&b);
        // The copying below needs places that never go back, or the length of a slice would be
        // negative.
        std::stable_sort(places.begin(), places.end(),
                         [](const Bookmark* a, const Bookmark* b) { return a->insertAt < b->insertAt; });
        QString text;
        qsizetype size = part.text.size();
        for (const Bookmark* b : std::as_const(places))
            size += b->values.size();
        text.reserve(size);
        // Copies the text up to each place, then the values. For a text of 10 characters with
        // places 4 and 7 that is 0 to 4, the first values, 4 to 7, the second values, 7 to 10. Two
        // bookmarks at one place give an empty slice between their values.
        qsizetype from = 0;
        for (const Bookmark* b : std::as_const(places)) {
            text += QStringView(part.text).sliced(from, b->insertAt - from);
            text += b->values;
            from = b->insertAt;
        }
        text += QStringView(part.text).sliced(from);
        m_parts[part.part].second = text.toUtf8();
    }
}
