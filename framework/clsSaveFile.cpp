#include "framework/clsSaveFile.h"

#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "platform/files/AtomicFile.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/Win1252.h"

#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <vector>

namespace {

const QByteArray kCrLf("\r\n");

bool isBlankLine(const QByteArray& line) {
    for (char c : line)
        if (c != ' ') return false;
    return true;
}

// Text bound for the file: one byte per character, no line breaks inside.
QByteArray fileBytes(const QString& text) {
    QByteArray bytes = vb::toWin1252(text);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    return bytes;
}

} // namespace

// The file text as lines grouped by section. Lines before the first header
// form a section without a name. Each named section indexes the first line of
// every key; the text indexes the first section of every name.
struct clsSaveFile::Text {
    struct Section {
        bool hasHeader = false;
        QByteArray headerLine;
        std::vector<QByteArray> lines;
        QHash<QByteArray, int> keys;
        // Highest item number under each list prefix, built when first asked for.
        mutable std::optional<QHash<QByteArray, qint32>> listMax;
    };

    std::vector<Section> sections{Section{}};
    QHash<QByteArray, int> index;
    bool finalNewline = false;
    // Callers write and read a section key after key: its name is encoded once.
    QString lastSectionName;
    QByteArray lastSectionBytes;

    const QByteArray& sectionBytes(const QString& name) {
        if (name != lastSectionName || lastSectionBytes.isNull()) {
            lastSectionName = name;
            lastSectionBytes = fileBytes(name);
        }
        return lastSectionBytes;
    }

    bool isEmpty() const { return sections.size() == 1 && sections.front().lines.empty(); }

    void clear() {
        sections.clear();
        sections.push_back(Section{});
        index.clear();
        finalNewline = false;
    }

    static QByteArray headerName(const QByteArray& line, bool* ok) {
        const int close = line.indexOf(']', 1);
        *ok = close > 0;
        return *ok ? line.mid(1, close - 1) : QByteArray();
    }

    static void noteListItem(QHash<QByteArray, qint32>& max, const QByteArray& key) {
        for (int i = 0; i < key.size(); ++i) {
            if (key[i] != '_') continue;
            int j = i;
            while (j > 0 && key[j - 1] >= '0' && key[j - 1] <= '9')
                --j;
            if (j == i || i - j > 9) continue;
            const qint32 number = key.mid(j, i - j).toInt();
            auto it = max.find(key.left(j));
            if (it == max.end())
                max.insert(key.left(j), number);
            else if (*it < number)
                *it = number;
        }
    }

    void appendLine(const QByteArray& line) {
        if (line.startsWith('[')) {
            Section s;
            s.hasHeader = true;
            s.headerLine = line;
            bool ok = false;
            const QByteArray name = headerName(line, &ok);
            sections.push_back(std::move(s));
            if (ok && !index.contains(name)) index.insert(name, int(sections.size()) - 1);
            return;
        }
        Section& s = sections.back();
        s.lines.push_back(line);
        if (!s.hasHeader) return;
        const int eq = line.indexOf('=');
        if (eq < 0) return;
        const QByteArray key = line.left(eq);
        if (!s.keys.contains(key)) s.keys.insert(key, int(s.lines.size()) - 1);
    }

    void parse(const QByteArray& bytes) {
        clear();
        const qsizetype n = bytes.size();
        qsizetype start = 0;
        qsizetype i = 0;
        while (i < n) {
            const char c = bytes[i];
            if (c == '\r' || c == '\n') {
                appendLine(bytes.mid(start, i - start));
                if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
                start = i + 1;
            }
            ++i;
        }
        if (start < n) appendLine(bytes.mid(start));
        finalNewline = n > 0 && (bytes[n - 1] == '\r' || bytes[n - 1] == '\n');
    }

    QByteArray serialize() const {
        qsizetype total = 0;
        qsizetype lineCount = 0;
        for (const Section& s : sections) {
            if (s.hasHeader) {
                total += s.headerLine.size() + 2;
                ++lineCount;
            }
            for (const QByteArray& l : s.lines)
                total += l.size() + 2;
            lineCount += qsizetype(s.lines.size());
        }
        QByteArray out;
        if (lineCount == 0) return out;
        out.reserve(total);
        for (const Section& s : sections) {
            if (s.hasHeader) out.append(s.headerLine).append(kCrLf);
            for (const QByteArray& l : s.lines)
                out.append(l).append(kCrLf);
        }
        if (!finalNewline) out.chop(2);
        return out;
    }

    const Section* find(const QByteArray& name) const {
        const auto it = index.constFind(name);
        return it == index.constEnd() ? nullptr : &sections[size_t(*it)];
    }

    const QByteArray* value(const QByteArray& section, const QByteArray& key) const {
        const Section* s = find(section);
        if (!s) return nullptr;
        const auto it = s->keys.constFind(key);
        return it == s->keys.constEnd() ? nullptr : &s->lines[size_t(*it)];
    }

    static QByteArray keyLine(const QByteArray& key, const QByteArray& value) {
        QByteArray line;
        line.reserve(key.size() + 1 + value.size());
        line.append(key).append('=').append(value);
        return line;
    }

    void set(const QByteArray& section, const QByteArray& key, const QByteArray& value) {
        const auto found = index.constFind(section);
        if (found == index.constEnd()) {
            if (!isEmpty() && finalNewline) sections.back().lines.push_back(QByteArray());
            Section s;
            s.hasHeader = true;
            s.headerLine = "[" + section + "]";
            s.lines.push_back(keyLine(key, value));
            s.keys.insert(key, 0);
            sections.push_back(std::move(s));
            index.insert(section, int(sections.size()) - 1);
            finalNewline = true;
            return;
        }
        const bool lastSection = size_t(*found) == sections.size() - 1;
        Section& s = sections[size_t(*found)];
        const auto k = s.keys.constFind(key);
        if (k != s.keys.constEnd()) {
            // Saving a project again mostly writes the values already there.
            QByteArray& line = s.lines[size_t(*k)];
            if (line.size() == key.size() + 1 + value.size() &&
                QByteArrayView(line).sliced(key.size() + 1) == value)
                return;
            line.truncate(key.size() + 1);
            line.append(value);
            return;
        }
        // A new key goes after the section's last non-blank line; only blank
        // lines follow that place, so no key's line number moves.
        size_t at = s.lines.size();
        while (at > 0 && isBlankLine(s.lines[at - 1]))
            --at;
        s.lines.insert(s.lines.begin() + std::ptrdiff_t(at), keyLine(key, value));
        s.keys.insert(key, int(at));
        if (s.listMax) noteListItem(*s.listMax, key);
        if (lastSection && at == s.lines.size() - 1) finalNewline = true;
    }

    qint32 listMax(const QByteArray& section, const QByteArray& listPrefix) const {
        const Section* s = find(section);
        if (!s) return 0;
        if (!s->listMax) {
            s->listMax.emplace();
            for (auto it = s->keys.constBegin(); it != s->keys.constEnd(); ++it)
                noteListItem(*s->listMax, it.key());
        }
        return s->listMax->value(listPrefix, 0);
    }
};

clsSaveFile::clsSaveFile(QObject* parent) : QObject(parent), m_text(std::make_unique<Text>()) {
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
    const QByteArray key = fileBytes(keyName);
    const QByteArray* line = m_text->value(m_text->sectionBytes(section), key);
    if (!line) return defaultValue;
    return vb::fromWin1252(line->mid(key.size() + 1));
}

void clsSaveFile::setData(const QString& section, const QString& keyName, const QString& value) {
    m_text->set(m_text->sectionBytes(section), fileBytes(keyName), fileBytes(value));
}

bool clsSaveFile::KeyExists(const QString& section, const QString& keyName) const {
    return m_text->value(fileBytes(section), fileBytes(keyName)) != nullptr;
}

QList<std::pair<QString, QString>> clsSaveFile::SectionData(const QString& section) const {
    QList<std::pair<QString, QString>> out;
    const Text::Section* s = m_text->find(fileBytes(section));
    if (!s) return out;
    for (size_t i = 0; i < s->lines.size(); ++i) {
        const QByteArray& line = s->lines[i];
        const int eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq);
        if (s->keys.value(key, -1) != int(i)) continue; // a later line of a key is never read
        out.append({vb::fromWin1252(key), vb::fromWin1252(line.mid(eq + 1))});
    }
    return out;
}

qint32 clsSaveFile::CountPresent(const QString& section, const QString& listPrefix, qint64 count) const {
    if (count <= 0) return 0;
    const qint32 present = m_text->listMax(fileBytes(section), fileBytes(listPrefix));
    return qint32(qMin<qint64>(count, present));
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

void clsSaveFile::ReadData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(75, QStringLiteral("Path/File access error: %1 (%2)").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw vb::Error(57, QStringLiteral("Device I/O error: %1 (%2)").arg(path, file.errorString()));
    m_text->parse(bytes);
}

QString clsSaveFile::UpdateLogStamp(const QDateTime& when) {
    return vb::dateText(when);
}

void clsSaveFile::WriteData(const QString& path) {
    setData(QStringLiteral("UpdateLog"), Common().AppVersion(), UpdateLogStamp(Clock::now()));
    files::AtomicFile file(path);
    if (!file.write(m_text->serialize()) || !file.commit())
        throw vb::Error(57, QStringLiteral("The file could not be written, because ") + file.reason() +
                                QLatin1Char('.'));
}

// ---- commands ----

std::optional<QString> clsSaveFile::askForFile(bool save) {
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
    request.fileName = QFileInfo(m_FileName).completeBaseName();

    std::optional<QString> chosen =
        save ? Prompts::current().saveFile(request) : Prompts::current().openFile(request);
    QCoreApplication::processEvents();
    QDir::setCurrent(previousFolder);
    if (chosen && chosen->trimmed().isEmpty()) chosen.reset();
    return chosen;
}

static QString folderPart(const QString& path) {
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

bool clsSaveFile::NewFile() {
    bool cancel = false;
    Q_EMIT NewFileEvent(cancel);
    if (cancel) return false;
    ResetToNew();
    return true;
}

void clsSaveFile::ResetToNew() {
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
    setPathToSaveFiles(folderPart(name));
    bool cancel = false;
    Q_EMIT SaveFileEvent(cancel, name);
    if (cancel) return false;
    setBlank(false);
    setDirty(false);
    setFileName(name);
    return true;
}

// ---- application INI ----

QString clsSaveFile::iniValue(const QString& key, const QString& defaultValue) const {
    if (m_PathToApplicationINI.isEmpty()) return defaultValue;
    return ini::readString(m_PathToApplicationINI, m_ApplicationName, key, defaultValue);
}

bool clsSaveFile::writeIni(const QString& key, const QString& value) const {
    if (m_PathToApplicationINI.isEmpty()) return false;
    return ini::writeString(m_PathToApplicationINI, m_ApplicationName, key, value);
}

QString clsSaveFile::PathToSaveFiles() const {
    // Until a file is opened or saved the dialogs start in the user's own
    // documents, not in the program's folder, which the user cannot write.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return iniValue(QStringLiteral("PathToSaveFiles"), folder);
}

void clsSaveFile::setPathToSaveFiles(const QString& value) {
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
    const IniFile file = IniFile::load(m_PathToApplicationINI);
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
        ini::writeInt(m_PathToApplicationINI, m_ApplicationName, QStringLiteral("RecentFileLimit"), value);
}

void clsSaveFile::RecentFileAdd(const QString& fileName) {
    if (m_PathToApplicationINI.isEmpty()) return;
    IniFile file = IniFile::load(m_PathToApplicationINI);
    if (file.status() == IniFile::Status::Unreadable) return;
    const auto key = [](int i) { return "RecentFile" + QString::number(i); };
    const qint16 n = RecentFileCount();
    const qint16 limit = RecentFileLimit();
    // Paths keep their letter case; the same file named in another case is the same entry.
    const QString name = fileName.trimmed();
    int m = -1;
    for (int p = 1; p <= n; ++p) {
        if (file.value(m_ApplicationName, key(p)).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            m = p - 1;
            break;
        }
    }
    if (m < 0) m = n < limit ? n : limit - 1;
    for (int j = m; j >= 1; --j)
        file.setValue(m_ApplicationName, key(j + 1), file.value(m_ApplicationName, key(j)));
    file.setValue(m_ApplicationName, key(1), name);
    file.save(m_PathToApplicationINI);
}
