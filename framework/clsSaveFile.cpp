#include "framework/clsSaveFile.h"

#include "framework/BusyWork.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile_Text.h"
#include "framework/SaveFileKeys.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskAnswer.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/LargePages.h"
#include "platform/files/ParallelRead.h"
#include "platform/files/WholeRead.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/Win1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QtEndian>
#include <QVarLengthArray>
#include <utility>
#include <vector>

namespace {

// A file as it was seen at a path.
struct DiskStamp {
    QString path;
    files::FileIdentity identity; // a file replaced since has another inode
    // The same file at the same path (see files::sameFile).
    bool operator==(const DiskStamp& other) const {
        return path == other.path && files::sameFile(identity, other.identity);
    }
};

DiskStamp diskStamp(const QString& path) {
    const std::optional<files::FileIdentity> identity = files::identityOf(path);
    if (!identity) return {};
    return {path, *identity};
}

} // namespace

struct clsSaveFile::DiskStamps {
    // The file as last read or written here.
    DiskStamp last;
    // The file as it stood when the user agreed to replace what another
    // program wrote: the save replaces only that file.
    std::optional<DiskStamp> agreed;
};

clsSaveFile::clsSaveFile(QObject* parent)
    : QObject(parent), m_text(std::make_unique<Text>()), m_stamps(std::make_unique<DiskStamps>()) {
    m_ApplicationName = QCoreApplication::applicationName();
}

clsSaveFile::~clsSaveFile() = default;

// ---- state ----

void clsSaveFile::setBlank(bool value) {
    m_Blank = value;
    Q_EMIT BlankUpdated(value);
    if (value) setDirty(false);
}

void clsSaveFile::setDirty(bool value) {
    m_Dirty = value;
    Q_EMIT DirtyUpdated(value);
    if (value) setBlank(false);
}

void clsSaveFile::setFileName(const QString& value) {
    m_FileName = value;
    Q_EMIT FileNameUpdated(value);
}

// ---- file text ----

QString clsSaveFile::Data(const QString& section, const QString& keyName, const QString& defaultValue) const {
    NameBytes keyBytes;
    const QByteArrayView key = fileBytes(keyName, keyBytes);
    const Text::Line* line = m_text->line(m_text->sectionOf(section), key);
    if (!line) return defaultValue;
    return m_text->valueText(m_text->view(*line).sliced(key.size() + 1));
}

void clsSaveFile::setData(const QString& section, const QString& keyName, const QString& value) {
    NameBytes keyBytes;
    const quint32 at = m_text->sectionOf(section);
    m_text->set(at, m_text->lastSectionBytes, fileBytes(keyName, keyBytes), value);
}

QString clsSaveFile::Data(const QString& section, KeyParts key, const QString& defaultValue) const {
    const std::optional<QByteArrayView> bytes = DataBytes(section, key);
    return bytes ? m_text->valueText(*bytes) : defaultValue;
}

std::optional<QByteArrayView> clsSaveFile::DataBytes(const QString& section, KeyParts key) const {
    NameBytes keyBytes;
    const QByteArrayView bytes = m_text->keyBytes(key, keyBytes);
    const Text::Line* line = m_text->line(m_text->sectionOf(section), bytes);
    if (!line) return std::nullopt;
    return m_text->view(*line).sliced(bytes.size() + 1);
}

clsSaveFile::KeyRun clsSaveFile::RunFrom(const QString& section, KeyParts key) const {
    KeyRun run;
    run.m_text = m_text.get();
    if (!m_keyRuns) return run;
    NameBytes keyBytes;
    const QByteArrayView bytes = m_text->keyBytes(key, keyBytes);
    const quint32 at = m_text->sectionOf(section);
    if (const Text::Line* line = m_text->line(at, bytes)) {
        run.m_section = at;
        run.m_line = size_t(line - m_text->sections[at].lines.data());
    }
    return run;
}

bool clsSaveFile::KeyRun::atEnd() const {
    return m_section == 0 || m_line >= m_text->sections[m_section].lines.size();
}

template <class Name>
qsizetype clsSaveFile::KeyRun::takeEach(QByteArrayView prefix, const Name* names, qsizetype count,
                                        QByteArrayView* values) {
    if (m_section == 0) return 0;
    const Text& text = *m_text;
    const Text::Lines& lines = text.sections[m_section].lines;
    // Held here, not in the run, while values are written.
    const size_t first = m_line;
    const size_t at =
        text.takeRun(lines, first, std::min(lines.size(), first + size_t(count)), prefix, names, values);
    m_line = at;
    // The store's own lookups go on from the last line taken, as after any key found.
    if (at > first) moveCursor();
    return qsizetype(at - first);
}

qsizetype clsSaveFile::KeyRun::take(QByteArrayView prefix, const QByteArrayView* names, qsizetype count,
                                    QByteArrayView* values) {
    return takeEach(prefix, names, count, values);
}

qsizetype clsSaveFile::KeyRun::take(QByteArrayView prefix, const KeyName* names, qsizetype count,
                                    QByteArrayView* values) {
    return takeEach(prefix, names, count, values);
}

clsSaveFile::KeyRun::Window clsSaveFile::KeyRun::window(qsizetype max) const {
    if (m_section == 0 || max <= 0) return Window{};
    const Text& text = *m_text;
    const Text::Lines& lines = text.sections[m_section].lines;
    const size_t n = std::min(lines.size() - std::min(lines.size(), m_line), size_t(max));
    return Window{lines.data() + m_line, qsizetype(n), text.source.constData(), &text.linesMoved,
                  text.linesMoved};
}

QByteArrayView clsSaveFile::KeyRun::written(const StoredLine& line) const {
    return line.repeated ? QByteArrayView() : m_text->view(line);
}

void clsSaveFile::KeyRun::skip(qsizetype n) {
    if (m_section == 0 || n <= 0) return;
    m_line += size_t(n);
    // The store's own lookups go on from the last line taken, as after take().
    moveCursor();
}

void clsSaveFile::KeyRun::moveCursor() const {
    m_text->cursorSection = m_section;
    m_text->cursorLine = m_line - 1;
}

std::optional<QByteArrayView> clsSaveFile::KeyRun::next(QByteArrayView prefix, QByteArrayView name) {
    // take() for one key, without its loop: readers take most keys one by one.
    if (m_section == 0) return std::nullopt;
    const Text& text = *m_text;
    const Text::Lines& lines = text.sections[m_section].lines;
    if (m_line >= lines.size()) return std::nullopt;
    QByteArrayView value;
    if (!text.takes(lines[m_line], prefix, name, value)) return std::nullopt;
    ++m_line;
    moveCursor();
    return value;
}

std::optional<QByteArrayView> clsSaveFile::KeyRun::next(QByteArrayView prefix, const KeyName& name) {
    QByteArrayView value;
    if (takeEach(prefix, &name, 1, &value) == 0) return std::nullopt;
    return value;
}

savefile::ItemKeys::ItemKeys(const clsSaveFile& store, const QString& section, const QString& prefix)
    : m_store(store), m_section(section), m_prefix(prefix), m_prefixBytes(clsSaveFile::KeyBytes(prefix)) {}

std::optional<QByteArrayView> savefile::ItemKeys::value(const char* name) {
    const QByteArrayView n(name);
    if (auto v = m_run.next(m_prefixBytes, n)) return v;
    // Looked up once: a key found is where the run goes on from; a key
    // missing leaves the run where it stood, as it takes only lines the
    // lookup would find.
    clsSaveFile::Text& text = *m_store.m_text;
    NameBytes keyBytes;
    const QByteArrayView key = text.keyBytes({m_prefix, name}, keyBytes);
    const quint32 at = text.sectionOf(m_section);
    const clsSaveFile::Text::Line* line = text.line(at, key);
    if (!line) return std::nullopt;
    if (m_store.m_keyRuns) {
        m_run.m_text = &text;
        m_run.m_section = at;
        m_run.m_line = size_t(line - text.sections[at].lines.data());
        if (auto v = m_run.next(m_prefixBytes, n)) return v;
    }
    // Runs switched off, or a name the run cannot match: the line found decides.
    return text.view(*line).sliced(key.size() + 1);
}

QString savefile::ItemKeys::text(const char* name, const QString& defaultValue) {
    const std::optional<QByteArrayView> v = value(name);
    return v ? m_store.ValueText(*v) : defaultValue;
}

QString clsSaveFile::ValueText(QByteArrayView bytes) const {
    return m_text->valueText(bytes);
}

QByteArray clsSaveFile::KeyBytes(QStringView text) {
    NameBytes bytes;
    return fileBytes(text, bytes).toByteArray();
}

void clsSaveFile::setData(const QString& section, KeyParts key, const QString& value) {
    NameBytes keyBytes;
    const quint32 at = m_text->sectionOf(section);
    m_text->set(at, m_text->lastSectionBytes, m_text->keyBytes(key, keyBytes), value);
}

void clsSaveFile::setData(const QString& section, KeyParts key, qint64 value) {
    char digits[24];
    const qsizetype n = decimal(value, digits);
    NameBytes keyBytes;
    const quint32 at = m_text->sectionOf(section);
    m_text->set(at, m_text->lastSectionBytes, m_text->keyBytes(key, keyBytes), QByteArrayView(digits, n));
}

savefile::KeyWriter::KeyWriter(clsSaveFile& store, const QString& section)
    : m_store(store), m_section(section) {
    // Goes on from the last key written or found in the section.
    const clsSaveFile::Text& text = *store.m_text;
    if (text.cursorSection != 0 && text.cursorSection == store.m_text->sectionOf(section))
        m_line = text.cursorLine + 1;
}

void savefile::KeyWriter::setPrefix(QStringView prefix) {
    m_prefix.resize(fileBytes(prefix, m_prefix).size());
    m_listSize = -1;
}

void savefile::KeyWriter::setItem(QStringView listPrefix, qint64 number) {
    // Items of one list follow each other: the list prefix is encoded once.
    if (m_listSize < 0 || listPrefix.size() != m_listChars.size() ||
        (!listPrefix.isEmpty() &&
         memcmp(m_listChars.constData(), listPrefix.utf16(), size_t(listPrefix.size()) * 2) != 0)) {
        m_listChars.resize(listPrefix.size());
        if (!listPrefix.isEmpty())
            memcpy(m_listChars.data(), listPrefix.utf16(), size_t(listPrefix.size()) * 2);
        setPrefix(listPrefix);
        m_listSize = m_prefix.size();
    }
    m_prefix.resize(m_listSize);
    char digits[24];
    const qsizetype n = decimal(number, digits);
    m_prefix.append(digits, n);
    m_prefix.append('_');
}

void savefile::KeyWriter::set(QByteArrayView name, QStringView value) {
    NameBytes bytes;
    write(name, fileBytes(value, bytes));
}

void savefile::KeyWriter::set(QByteArrayView name, qint64 value) {
    char digits[24];
    write(name, QByteArrayView(digits, decimal(value, digits)));
}

void savefile::KeyWriter::write(QByteArrayView name, QByteArrayView value) {
    clsSaveFile::Text& text = *m_store.m_text;
    // Looked up once for a run of keys: a project saves millions.
    if (m_atText != &text || m_atMoved != text.linesMoved) {
        m_at = text.sectionOf(m_section);
        m_atText = &text;
        m_atMoved = text.linesMoved;
    }
    const quint32 at = m_at;
    const QByteArrayView prefix(m_prefix.constData(), m_prefix.size());
    if (at != 0 && m_store.m_keyRuns) {
        clsSaveFile::Text::Lines& lines = text.sections[at].lines;
        QByteArrayView was;
        if (m_line < lines.size() && text.takes(lines[m_line], prefix, name, was)) {
            // Compared inline: a project's values are a few bytes each, and most are as they were.
            if (was.size() != value.size() || !sameBytes(was.data(), value.data(), value.size())) {
                const QByteArrayView key(text.view(lines[m_line]).data(), prefix.size() + name.size());
                const size_t room = size_t(key.size()) + 1 + size_t(value.size());
                // The key is copied from the line before the line can move.
                char* made = text.reserve(room);
                memcpy(made, key.data(), size_t(key.size()));
                made[key.size()] = '=';
                if (!value.isEmpty()) memcpy(made + key.size() + 1, value.data(), size_t(value.size()));
                text.replace(lines[m_line], room, QByteArrayView(made, qsizetype(room)));
            }
            text.cursorSection = at;
            text.cursorLine = m_line++;
            return;
        }
    }
    NameBytes keyBytes;
    keyBytes.resize(prefix.size() + name.size());
    if (!prefix.isEmpty()) memcpy(keyBytes.data(), prefix.data(), size_t(prefix.size()));
    memcpy(keyBytes.data() + prefix.size(), name.data(), size_t(name.size()));
    blankBreaks(keyBytes.data() + prefix.size(), name.size());
    // Looked up again: the section's name goes with it, and other writes may
    // have looked up another section since.
    const quint32 section = text.sectionOf(m_section);
    text.set(section, text.lastSectionBytes, QByteArrayView(keyBytes.data(), keyBytes.size()), value);
    // On after the key's line; a key new to the section leaves the writer where it was.
    const quint32 now = text.sectionOf(m_section);
    if (text.cursorSection == now && now != 0) m_line = text.cursorLine + 1;
}

bool clsSaveFile::KeyExists(const QString& section, KeyParts key) const {
    NameBytes keyBytes;
    return m_text->line(m_text->sectionOf(section), m_text->keyBytes(key, keyBytes)) != nullptr;
}

bool clsSaveFile::KeyNameUsed(const QString& section, QByteArrayView name) const {
    return m_text->nameUsed(m_text->sectionOf(section), name);
}

bool clsSaveFile::KeyExists(const QString& section, const QString& keyName) const {
    NameBytes sectionBytes, keyBytes;
    return m_text->line(fileBytes(section, sectionBytes), fileBytes(keyName, keyBytes)) != nullptr;
}

QList<std::pair<QString, QString>> clsSaveFile::SectionData(const QString& section) const {
    QList<std::pair<QString, QString>> out;
    NameBytes sectionBytes;
    const auto found = m_text->index.constFind(fileBytes(section, sectionBytes));
    if (found == m_text->index.constEnd()) return out;
    const quint32 at = *found;
    const Text::Section& s = m_text->sections[at];
    for (size_t i = 0; i < s.lines.size(); ++i) {
        const QByteArrayView line = m_text->view(s.lines[i]);
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        // A later line of a key is never read.
        if (s.lines[i].repeated) continue;
        out.append({vb::fromWin1252(line.first(eq)), vb::fromWin1252(line.sliced(eq + 1))});
    }
    return out;
}

qint32 clsSaveFile::CountPresent(const QString& section, const QString& listPrefix, qint64 count) const {
    if (count <= 0) return 0;
    NameBytes sectionBytes, prefixBytes;
    const qint64 present =
        m_text->listMax(fileBytes(section, sectionBytes), fileBytes(listPrefix, prefixBytes), count);
    return qint32(qMin<qint64>(count, present));
}

void clsSaveFile::RemoveKeysUnder(const QString& section, const QSet<QString>& prefixes) {
    if (prefixes.isEmpty()) return;
    QSet<QByteArray> under;
    for (const QString& p : prefixes)
        under.insert(fileBytes(p));
    const QByteArray name = fileBytes(section);
    const QByteArray text = FileText();
    QByteArray out;
    out.reserve(text.size());
    bool inSection = false;
    bool seen = false;
    bool removed = false;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf("\r\n", at);
        const qsizetype next = end < 0 ? text.size() : end + 2;
        if (end < 0) end = text.size();
        const QByteArrayView line(text.constData() + at, end - at);
        bool drop = false;
        if (line.startsWith('[')) {
            bool ok = false;
            const QByteArrayView header = Text::headerName(line, &ok);
            inSection = !seen && ok && header == name;
            seen = seen || inSection;
        } else if (inSection) {
            const qsizetype eq = line.indexOf('=');
            const QByteArrayView key = eq < 0 ? QByteArrayView() : line.first(eq);
            for (qsizetype i = 0; i < key.size() && !drop; ++i)
                drop = key[i] == '_' && under.contains(key.first(i + 1).toByteArray());
        }
        if (drop)
            removed = true;
        else
            out.append(text.constData() + at, next - at);
        at = next;
    }
    if (removed) setFileText(out);
}

void clsSaveFile::setReadCuts(const QList<qsizetype>& cuts) {
    m_text->forcedCuts.clear();
    for (qsizetype cut : cuts)
        m_text->forcedCuts.push_back(size_t(qMax<qsizetype>(cut, 0)));
}

QByteArray clsSaveFile::FileText() const {
    return m_text->serialize();
}

void clsSaveFile::setFileText(const QByteArray& bytes) {
    m_text->parse(bytes);
}

void clsSaveFile::ClearFileText() {
    m_text->clear();
}

bool clsSaveFile::ReadEndsMidLine() const {
    const QByteArray& read = m_text->source;
    return !read.isEmpty() && !read.endsWith('\n') && !read.endsWith('\r');
}

QString clsSaveFile::TooLargeText(const QString& path, qint64 size) {
    return QStringLiteral("%1 is too large to read: %2 MB, where no file of this kind holds more than %3 MB.")
        .arg(path)
        .arg((size + (1 << 20) - 1) >> 20)
        .arg(kLargestFile >> 20);
}

void clsSaveFile::ReadData(const QString& path) {
    // Taken first: a write while the file is read counts as a change.
    const DiskStamp stamp = diskStamp(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(75, QStringLiteral("Path/File access error: %1 (%2)").arg(path, file.errorString()));
    // Read at the size the file has, not into a buffer grown by doubling, and
    // into memory that a large file fills without a page fault every 4 KB.
    const qint64 size = qMax<qint64>(file.size(), 0);
    if (size > kLargestFile) throw vb::Error(7, TooLargeText(path, size));
    std::unique_ptr<char, Text::Release> block(
        static_cast<char*>(files::largepages::allocate(size_t(size) + 1)));
    if (!block) throw std::bad_alloc();
    // A large file is read in parts side by side, as its text is read next;
    // when a part fails the whole is read again the usual way (the parts
    // leave the file's position where it was).
    const size_t parts = Text::chunksFor(size_t(size));
    QString reason;
    const qint64 got =
        parts > 1 && files::readInParts(file.handle(), block.get(), size_t(size), parts) && file.seek(size)
            ? size
            : files::readFully(file, block.get(), size, &reason);
    // A file still growing past the size it had when opened, or one that tells
    // no size; read no further than a file that is read at all.
    std::optional<QByteArray> more = QByteArray();
    if (got == size) more = files::readToEnd(file, &reason, kLargestFile - size + 1);
    if (got < 0 || !more) throw vb::Error(57, QStringLiteral("Device I/O error: %1 (%2)").arg(path, reason));
    if (size + more->size() > kLargestFile) throw vb::Error(7, TooLargeText(path, size + more->size()));
    // What a DOS tool or an old editor left after the text (Ctrl+Z, NUL
    // padding) is not read: as a line it made the file look cut short, and
    // each save put the UpdateLog stamp after it.
    more->truncate(vb::withoutEndPadding(*more).size());
    const qint64 kept =
        more->isEmpty() ? vb::withoutEndPadding(QByteArrayView(block.get(), got)).size() : got;
    // A file a text editor saved as UTF-8 with a byte-order mark (as Notepad
    // does) is read as the editor wrote it: the mark stood before the first
    // section's header, so that section was not found, and accented letters
    // were read as two characters each.
    if (kept >= 3 && std::memcmp(block.get(), "\xEF\xBB\xBF", 3) == 0) {
        const QByteArray bytes = QByteArray(block.get() + 3, kept - 3) + *more;
        m_text->parse(vb::toWin1252(QString::fromUtf8(bytes)));
    } else if (more->isEmpty()) {
        block.get()[kept] = '\0';
        m_text->parse(std::move(block), size_t(kept));
    } else {
        QByteArray bytes(block.get(), kept);
        m_text->parse(bytes + *more);
    }
    m_stamps->last = stamp;
    m_stamps->agreed.reset();
}

QString clsSaveFile::UpdateLogStamp(const QDateTime& when) {
    return vb::dateText(when);
}

void clsSaveFile::WriteData(const QString& path) {
    setData(QStringLiteral("UpdateLog"), Common().AppVersion(), UpdateLogStamp(Clock::now()));
    files::AtomicFile file(path);
    // Compared again at the replace: another program may write the file while this one is written.
    const std::optional<DiskStamp>& agreed = m_stamps->agreed;
    const DiskStamp& expected = agreed && agreed->path == path ? *agreed : m_stamps->last;
    if (!expected.path.isEmpty() && expected.path == path) file.replaceOnlyIf(expected.identity);
    m_stamps->agreed.reset();
    // Written a part at a time as the text is put together, from a buffer
    // used again for every part: the disk starts on the first parts while
    // the rest are made, and no copy of the whole text is made.
    const size_t capacity = kWritePart;
    std::unique_ptr<char, Text::Release> buffer(static_cast<char*>(files::largepages::allocate(capacity)));
    if (!buffer) throw std::bad_alloc();
    const bool written = m_text->serializeTo(buffer.get(), capacity,
                                             [&file](QByteArrayView part) { return file.write(part); });
    if (!written || !file.commit())
        throw vb::Error(57, QStringLiteral("The file could not be written, because ") + file.reason() +
                                QLatin1Char('.'));
    m_stamps->last = diskStamp(path);
}

// ---- commands ----

static QString folderPart(const QString& path) {
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

// Whether the disk a folder is on answers at all. A network share whose
// server is gone holds a look at it for minutes, or for good: the program
// would stop there with the work in hand, which could then not be saved
// anywhere else. Asked of the folder, so that the file, the folder and the
// dialogs that start there wait for one look.
static bool folderAnswers(const QString& folder) {
    return folder.trimmed().isEmpty() ||
           files::answering({folder.trimmed()}, std::chrono::seconds(3)).value(0);
}

std::optional<QString> clsSaveFile::askForFile(bool save, const QString& proposed) {
    const QString previousFolder = QDir::currentPath();
    FileDialogRequest request;
    request.defaultExt = m_FileExtension;
    if (save)
        request.title =
            m_FileDescription.isEmpty() ? QStringLiteral("Save As") : "Save " + m_FileDescription + " As";
    else
        request.title = m_FileDescription.isEmpty() ? QStringLiteral("Open") : "Open " + m_FileDescription;
    const QString described = m_FileDescription.isEmpty() ? QStringLiteral("Save") : m_FileDescription;
    // Extensions match in either letter case.
    QString patterns = "*." + m_FileExtension;
    if (m_FileExtension.toLower() != m_FileExtension) patterns += ";*." + m_FileExtension.toLower();
    request.filter = described + " Files (*." + m_FileExtension + ")|" + patterns + "|All Files (*.*)|*.*";
    request.flags = save ? 2050 : 6144;
    request.initDir = PathToSaveFiles();
    // One on a share that does not answer would hold the dialog: it starts in the user's documents.
    if (!folderAnswers(request.initDir)) request.initDir.clear();
    request.fileName = QFileInfo(proposed.isEmpty() ? m_FileName : proposed).completeBaseName();

    std::optional<QString> chosen =
        save ? Prompts::current().saveFile(request) : Prompts::current().openFile(request);
    BusyWork::letEventsThrough();
    QDir::setCurrent(previousFolder);
    if (chosen && chosen->trimmed().isEmpty()) chosen.reset();
    return chosen;
}

bool clsSaveFile::NewFile() {
    bool cancel = false;
    Q_EMIT NewFileEvent(cancel);
    if (cancel) return false;
    ResetToNew();
    return true;
}

void clsSaveFile::ResetToNew() {
    m_stamps->last = {};
    m_stamps->agreed.reset();
    setBlank(true);
    setDirty(false);
    setFileName(QString());
    m_text->clear();
}

bool clsSaveFile::OpenFile(const QString& FileNameToOpen) {
    QString name = FileNameToOpen;
    if (name.trimmed().isEmpty()) {
        const std::optional<QString> chosen = askForFile(false);
        if (!chosen) return false;
        name = *chosen;
    }
    setPathToSaveFiles(folderPart(name));
    if (!folderAnswers(folderPart(name))) {
        Common().MsgBox("Unable to Access Save File: " + name.trimmed(), vb::vbCritical | vb::vbOKOnly,
                        QStringLiteral("Cannot Continue"));
        return false;
    }
    if (!QFileInfo(name).isFile()) {
        // A name kept in other letter case still finds its file; the real path is opened.
        const QString real =
            name.contains('*') || name.contains('?') ? QString() : Common().existingFile(name.trimmed());
        if (real.isEmpty()) {
            Common().MsgBox("Unable to Access Save File: " + name.trimmed(), vb::vbCritical | vb::vbOKOnly,
                            QStringLiteral("Cannot Continue"));
            return false;
        }
        name = real;
    }
    bool cancel = false;
    Q_EMIT OpenFileEvent(cancel, name);
    if (cancel) return false;
    setBlank(false);
    setDirty(false);
    setFileName(name);
    return true;
}

bool clsSaveFile::SaveFile(const QString& FileNameToSave) {
    QString name = FileNameToSave;
    if (name.trimmed().isEmpty()) {
        const std::optional<QString> chosen = askForFile(true);
        if (!chosen) return false;
        name = *chosen;
    }
    for (;;) {
        if (!folderAnswers(folderPart(name))) {
            const QString described =
                m_FileDescription.isEmpty() ? QStringLiteral("Save") : m_FileDescription;
            SaveFailed("Unable to Save " + described + " File: " + name.trimmed() +
                       "\r\rThe file could not be written, because the disk is no longer connected.");
            if (!std::exchange(m_saveElsewhere, false)) return false;
            const std::optional<QString> chosen = askForFile(true, name);
            if (!chosen) return false;
            name = *chosen;
            continue;
        }
        // Saving over the file this one was read from or last written to, when
        // something else has written it since, would lose that other work unasked.
        while (!m_stamps->last.path.isEmpty() && name == m_stamps->last.path && QFileInfo::exists(name) &&
               !(diskStamp(name) == m_stamps->last)) {
            const QString described =
                m_FileDescription.isEmpty() ? QStringLiteral("file") : m_FileDescription;
            const int answer = Common().MsgBox(
                name.trimmed() + "\r\rThis " + described.toLower() +
                    " file has been changed since it was opened or last saved here, perhaps by another "
                    "program or user.\r\rDo you want to replace it with your " +
                    described.toLower() + "?\r\rYes: replace it\rNo: save your " + described.toLower() +
                    " under another name\rCancel: do not save",
                // Enter saves under another name: nothing of the other program's work goes unasked.
                vb::vbYesNoCancel | vb::vbExclamation | vb::vbDefaultButton2,
                m_FileDescription.isEmpty() ? QStringLiteral("Save") : "Save " + m_FileDescription);
            if (answer == vb::vbYes) {
                m_stamps->agreed = diskStamp(name);
                break;
            }
            if (answer != vb::vbNo) return false;
            const std::optional<QString> chosen = askForFile(true);
            if (!chosen) return false;
            name = *chosen;
        }
        setPathToSaveFiles(folderPart(name));
        bool cancel = false;
        m_saveElsewhere = false;
        Q_EMIT SaveFileEvent(cancel, name);
        if (!cancel) break;
        // A file that could not be written (its folder gone with the stick it
        // was on, the disk full) leaves the work only in memory: the user may
        // put it somewhere else straight away.
        if (!std::exchange(m_saveElsewhere, false)) return false;
        const std::optional<QString> chosen = askForFile(true, name);
        if (!chosen) return false;
        name = *chosen;
    }
    setBlank(false);
    setDirty(false);
    setFileName(name);
    return true;
}

void clsSaveFile::SaveFailed(const QString& failure) {
    const QString described = m_FileDescription.isEmpty() ? QStringLiteral("file") : m_FileDescription;
    m_saveElsewhere =
        Common().MsgBox(failure + "\r\rDo you want to save the " + described.toLower() +
                            " under another name?",
                        vb::vbCritical | vb::vbYesNo, QStringLiteral("Cannot Continue")) == vb::vbYes;
}

// ---- application INI ----

QString clsSaveFile::iniValue(const QString& key, const QString& defaultValue) const {
    if (m_PathToApplicationINI.isEmpty()) return defaultValue;
    return ini::readString(m_PathToApplicationINI, m_ApplicationName, key, defaultValue);
}

bool clsSaveFile::writeIni(const QString& key, const QString& value) const {
    if (m_PathToApplicationINI.isEmpty()) return false;
    return iniWritten(ini::writeString(m_PathToApplicationINI, m_ApplicationName, key, value));
}

bool clsSaveFile::iniWritten(bool written) const {
    // Said once: every later setting would fail the same way.
    if (!written && !m_iniFailureTold && !clsCommon::UserFolderUnwritableTold()) {
        m_iniFailureTold = true;
        Common().MsgBox("Unable to Write Settings File: " + m_PathToApplicationINI +
                            "\r\rThe recent files and the folder last used cannot be kept until it can be "
                            "written.",
                        vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    }
    return written;
}

QString clsSaveFile::PathToSaveFiles() const {
    // Until a file is opened or saved the dialogs start in the user's own
    // documents, not in the program's folder, which the user cannot write.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return iniValue(QStringLiteral("PathToSaveFiles"), folder);
}

void clsSaveFile::setPathToSaveFiles(const QString& value) {
    // A folder the settings file cannot spell is not kept (it would come back as another name).
    if (!vb::isWin1252(value)) return;
    // The file commands spell a folder with its closing slash and the transfer
    // commands without: the same folder again leaves the settings file alone,
    // rather than saving it (and waiting for the disk) on every command.
    const auto folder = [](QStringView path) {
        while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(u'\\')))
            path.chop(1);
        return path;
    };
    if (!m_PathToApplicationINI.isEmpty() && !value.isEmpty()) {
        const QString kept = iniValue(QStringLiteral("PathToSaveFiles"), QString());
        if (!kept.isEmpty() && folder(kept) == folder(value)) return;
    }
    writeIni(QStringLiteral("PathToSaveFiles"), value);
}

QString clsSaveFile::RecentFile(qint16 RecentFileNo) const {
    return iniValue("RecentFile" + QString::number(RecentFileNo), QString());
}

void clsSaveFile::setRecentFile(qint16 RecentFileNo, const QString& value) {
    writeIni("RecentFile" + QString::number(RecentFileNo), value);
}

qint16 clsSaveFile::RecentFileCount() const {
    if (m_PathToApplicationINI.isEmpty()) return 0;
    const IniFile file = ini::load(m_PathToApplicationINI);
    qint16 n = 0;
    while (n < 32767 &&
           !file.value(m_ApplicationName, "RecentFile" + QString::number(n + 1)).trimmed().isEmpty())
        ++n;
    return n;
}

qint16 clsSaveFile::RecentFileLimit() const {
    if (m_PathToApplicationINI.isEmpty()) return 8;
    const int limit =
        ini::readInt(m_PathToApplicationINI, m_ApplicationName, QStringLiteral("RecentFileLimit"), 8);
    return qint16(qBound(-32768, limit, 32767));
}

void clsSaveFile::setRecentFileLimit(qint16 value) {
    if (!m_PathToApplicationINI.isEmpty())
        iniWritten(ini::writeInt(m_PathToApplicationINI, m_ApplicationName, QStringLiteral("RecentFileLimit"),
                                 value));
}

void clsSaveFile::RecentFileAdd(const QString& fileName) {
    if (m_PathToApplicationINI.isEmpty()) return;
    // Paths keep their letter case; the same file named in another case is the same entry.
    const QString name = fileName.trimmed();
    // The settings file holds Windows-1252 text: a name it cannot hold would come
    // back as the name of another file, or of none.
    if (!vb::isWin1252(name)) {
        // Said once for the file: every save of it would meet the same refusal.
        if (m_unlistedTold.contains(name)) return;
        m_unlistedTold.insert(name);
        Common().MsgBox("The file " + name +
                            " cannot be listed among the recent files, because its name holds characters "
                            "the settings file cannot store.",
                        vb::vbInformation | vb::vbOKOnly, m_ApplicationName);
        return;
    }
    // Another copy of the program adding its file meanwhile keeps its entry.
    // The lock goes before a failure is told: held while the message waits for
    // the user, it held up every setting the other copy saves.
    std::optional<ini::FolderLock> lock(std::in_place, m_PathToApplicationINI);
    IniFile file = ini::load(m_PathToApplicationINI);
    if (file.status() == IniFile::Status::Unreadable) return;
    const auto key = [](int i) { return "RecentFile" + QString::number(i); };
    const qint16 n = RecentFileCount();
    const qint16 limit = RecentFileLimit();
    int m = -1;
    for (int p = 1; p <= n; ++p) {
        if (file.value(m_ApplicationName, key(p)).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            m = p - 1;
            break;
        }
    }
    if (m < 0) m = n < limit ? n : limit - 1;
    const QByteArray before = file.toBytes();
    for (int j = m; j >= 1; --j)
        file.setValue(m_ApplicationName, key(j + 1), file.value(m_ApplicationName, key(j)));
    file.setValue(m_ApplicationName, key(1), name);
    // Opening the file at the top of the list again changes nothing on disk.
    if (file.toBytes() == before) return;
    const bool saved = file.save(m_PathToApplicationINI);
    lock.reset();
    iniWritten(saved);
}
