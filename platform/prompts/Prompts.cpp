#include "platform/prompts/Prompts.h"

#include "platform/files/NameCase.h"
#include "platform/vb/VbConstants.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

namespace vb {

QList<int> buttonsOf(int buttons) {
    switch (buttons & 7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    case vbOKIgnore:
        return {vbOK, vbIgnore};
    case vbYesCancel:
        return {vbYes, vbCancel};
    default:
        return {vbOK};
    }
}

int defaultAnswer(int buttons) {
    const QList<int> set = buttonsOf(buttons);
    int index = 0;
    if (buttons & vbDefaultButton3)
        index = 2;
    else if (buttons & vbDefaultButton2)
        index = 1;
    return set.value(index, set.first());
}

} // namespace vb

namespace {
Prompts* g_current = nullptr;

Prompts& fallback() {
    // Answers like a user who presses Return and cancels every dialog.
    static struct Silent : Prompts {
        int msgBox(const QString&, int buttons, const QString&) override {
            return vb::defaultAnswer(buttons);
        }
        std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
            return {};
        }
        std::optional<QString> openFile(FileDialogRequest&) override { return {}; }
        std::optional<QString> saveFile(FileDialogRequest&) override { return {}; }
        std::optional<QString> browseForFolder(const QString&, const QString&) override { return {}; }
        bool printDialog(PrintRequest&) override { return false; }
    } silent;
    return silent;
}
} // namespace

Prompts& Prompts::current() {
    return g_current ? *g_current : fallback();
}

Prompts* Prompts::install(Prompts* p) {
    Prompts* previous = g_current;
    g_current = p;
    return previous;
}

QStringList qtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Extensions match in either case, as they did on the old file systems.
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            for (const QString& variant : {pattern, pattern.toUpper(), pattern.toLower()})
                if (!patterns.contains(variant)) patterns << variant;
        }
        const QString description = parts[i];
        const QString name = description.contains('(') ? description.left(description.indexOf('(')).trimmed()
                                                       : description.trimmed();
        out << name + " (" + patterns.join(' ') + ")";
    }
    return out;
}

namespace {
// Blanks with them: the old file systems dropped both from a name's end.
qsizetype trailingDots(const QString& name) {
    qsizetype n = 0;
    while (n < name.size() && (name[name.size() - 1 - n] == u'.' || name[name.size() - 1 - n] == u' '))
        ++n;
    return n;
}
} // namespace

bool isDotsAndBlanksOnly(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u".." && trailingDots(name) == name.size();
}

QString withFoldersAsNamed(const QString& typed, const QString& folder) {
    const qsizetype slash = typed.lastIndexOf(u'/');
    if (slash < 0) return typed;
    QStringList names = typed.left(slash).split(u'/');
    // Where the names are looked for: the root, the home folder ("~/Job", as
    // the dialog takes it) or the folder shown.
    QString at = folder;
    qsizetype first = 0;
    if (typed.startsWith(u'/')) {
        at = QStringLiteral("/");
        first = 1;
    } else if (names.first() == u"~") {
        at = QDir::homePath();
        first = 1;
    }
    for (qsizetype i = first; i < names.size(); ++i) {
        QString& name = names[i];
        if (name.isEmpty()) continue;
        const QDir here(at);
        if (!QFileInfo(here.filePath(name)).isDir() && !isDotsAndBlanksOnly(name)) {
            const QString bare = name.chopped(trailingDots(name));
            if (QFileInfo(here.filePath(bare)).isDir()) name = bare;
        }
        at = here.filePath(name);
    }
    return names.join(u'/') + typed.mid(slash);
}

QString withDefaultExtension(const QString& path, const QString& defaultExt, const QString& qtFilter,
                             bool open) {
    const QString typedName = path.mid(path.lastIndexOf(u'/') + 1);
    if (defaultExt.isEmpty() || typedName.isEmpty() || QFileInfo(path).isDir()) return path;
    if (open && QFileInfo(path).isFile()) return path;
    // Dots and blanks typed at the end of a name are no part of it, as the old
    // file systems had it: "Job.hqn." is "Job.hqn", not "Job.hqn.HQN", and
    // "Job.hqn " not "Job.hqn .HQN".
    QString stem = path;
    if (trailingDots(typedName) < typedName.size()) stem.chop(trailingDots(typedName));
    // A folder's name so typed is the folder, which the dialog opens.
    if (stem != path && QFileInfo(stem).isDir()) return stem;
    const QString name = stem.mid(stem.lastIndexOf(u'/') + 1);
    const qsizetype from = qtFilter.lastIndexOf(u'(');
    const qsizetype to = qtFilter.lastIndexOf(u')');
    const QString patternText = from >= 0 && to > from ? qtFilter.mid(from + 1, to - from - 1) : qtFilter;
    const QStringList patterns =
        patternText.split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
    const auto matches = [&name](const QString& pattern) {
        // Every file: only a name without an extension is given one.
        if (pattern == u"*" || pattern == u"*.*") return name.mid(1).contains(u'.');
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
        return wildcard.match(name).hasMatch();
    };
    bool matched = std::any_of(patterns.begin(), patterns.end(), matches);
    // No filter at all: the extension is wanted unless the name has it.
    if (patterns.isEmpty()) matched = name.endsWith(u'.' + defaultExt, Qt::CaseInsensitive);
    if (matched) {
        if (stem == path || !open || QFileInfo(stem).isFile()) return stem;
        const QString other = files::onlyInOtherCase(stem);
        return !other.isEmpty() && QFileInfo(other).isFile() ? other : stem;
    }
    // A name typed with a dot at its end ("Job.") asks for no extension of
    // its own: the default takes the dot's place rather than follow it.
    const QString extended = stem + u'.' + defaultExt;
    if (!open) return files::companionInNameCase(extended);
    // The extensions the filter offers, the default first among them, then the
    // default: "Job" opens "Job.PDZ" where an export wrote no "Job.HQF", and
    // under the StruCad filter the "Job.HQB" the list shows, not the "Job.HQF"
    // it hides.
    QStringList extensions;
    for (const QString& pattern : patterns)
        if (pattern.startsWith(QLatin1String("*.")) && !pattern.mid(2).contains(u'*') &&
            !extensions.contains(pattern.mid(2), Qt::CaseInsensitive))
            extensions << pattern.mid(2);
    const bool offered = extensions.removeIf([&defaultExt](const QString& extension) {
        return extension.compare(defaultExt, Qt::CaseInsensitive) == 0;
    }) > 0;
    extensions.insert(offered ? 0 : extensions.size(), defaultExt);
    for (const QString& extension : std::as_const(extensions)) {
        const QString candidate = stem + u'.' + extension;
        if (QFileInfo(candidate).isFile()) return candidate;
        const QString other = files::onlyInOtherCase(candidate);
        if (!other.isEmpty() && QFileInfo(other).isFile()) return other;
    }
    // Nothing so named: the name as typed, which the dialog says it cannot find.
    return path;
}
