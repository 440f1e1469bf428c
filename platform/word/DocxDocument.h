#pragma once
// A Word document package (.docx) read from bytes, filled at its bookmarks and written
// back to bytes. Only the parts that hold text (the body, headers and footers) are
// touched; every other part is written back byte for byte.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class DocxDocument {
public:
    // Reads the package; false, with error(), when it is not a readable Word document.
    bool load(const QByteArray& package);
    // The package with every part as it stands now; empty, with error(), on failure.
    QByteArray save() const;

    // Names of the bookmarks in the body, headers and footers, in part order.
    QStringList bookmarkNames() const;
    bool hasBookmark(const QString& name) const;
    // Puts the value at every bookmark of that name (names compare without regard to
    // case, as Word's do), after what was put there before; the bookmark stays.
    // False when no part has the bookmark.
    bool fill(const QString& name, const QString& value);

    // The parts by name, in package order, with the values filled so far.
    const QList<QPair<QString, QByteArray>>& parts() const;
    QString error() const { return m_error; }

    // The package of these parts, in this order (also for building templates).
    static QByteArray pack(const QList<QPair<QString, QByteArray>>& parts, QString* error = nullptr);
    // The parts of a package; false, with the reason, on a damaged package.
    static bool unpack(const QByteArray& package, QList<QPair<QString, QByteArray>>& parts,
                       QString* error = nullptr);
    // The value as the content of a run: XML's special characters and every character
    // outside ASCII as references, a tab as a tab, a line break as a break; characters
    // that XML cannot hold at all are left out.
    static QByteArray runContent(const QString& value);

private:
    static bool holdsText(const QString& partName);

    // A part that holds text, read once with an XML reader: where each
    // bookmark's values go (before the bookmark's end), and what was filled.
    struct Bookmark {
        QString name;
        qsizetype insertAt = 0; // in the part's text
        QString values;         // the runs filled, in order
    };
    struct TextPart {
        qsizetype part = 0; // index in m_parts
        QString text;       // as read
        QList<Bookmark> bookmarks;
        bool filled = false;
    };
    static bool readBookmarks(TextPart& part, QString& why);
    // Puts the values filled into the parts, in one pass over each part's text.
    void applyFills() const;

    mutable QList<QPair<QString, QByteArray>> m_parts;
    QList<TextPart> m_textParts;
    // Case-folded bookmark name: (text part, bookmark) of each bookmark of that name.
    QHash<QString, QList<QPair<qsizetype, qsizetype>>> m_byName;
    mutable bool m_unapplied = false;
    mutable QString m_error;
};
