#pragma once
// The project-file tests' round trip through the file's text: the current
// project saved, a text opened into a new project, and a file's text built
// from its sections.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "framework/clsSaveFile.h"

#include <initializer_list>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>

namespace projectfile {

inline QByteArray saved() {
    clsSaveFile store;
    Project().SaveFile(store);
    return store.FileText();
}

// The text opened into the project newProject makes and the project saved
// over it, as File Save writes over the text the file was opened with.
template <typename NewProject> QByteArray savedOver(const QByteArray& text, NewProject&& newProject) {
    clsSaveFile store;
    store.setFileText(text);
    newProject();
    Project().OpenFile(store);
    Project().SaveFile(store);
    return store.FileText();
}

// The text opened into the project newProject makes; the message boxes it
// raised are with the test's prompts.
template <typename NewProject> void open(const QByteArray& text, NewProject&& newProject) {
    clsSaveFile store;
    store.setFileText(text);
    newProject();
    Project().OpenFile(store);
}

// A file of the sections, each its name and its lines ("|" for CR LF).
inline QByteArray text(std::initializer_list<std::pair<const char*, QString>> sections) {
    QStringList parts;
    for (const auto& [name, lines] : sections)
        parts << QStringLiteral("[%1]\r\n").arg(QLatin1String(name)) + lines;
    QString text = parts.join(QStringLiteral("\r\n"));
    text.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    return text.toLatin1() + "\r\n";
}

// The lines of one section of a file's text, without its header and the empty lines.
inline QStringList section(const QByteArray& text, const QString& name) {
    QStringList out;
    bool inside = false;
    for (const QString& line : QString::fromLatin1(text).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('[')))
            inside = line == QLatin1Char('[') + name + QLatin1Char(']');
        else if (inside && !line.isEmpty())
            out.append(line);
    }
    return out;
}

} // namespace projectfile
