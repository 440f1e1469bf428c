#pragma once
// One bar's keys in the project file: each is the bar's place prefix and a
// name, in the section of its family. The writer puts values in the file's
// forms; the reader takes them back the way the bar models read them.
#include "detailing/project/ItemLines.h"
#include "framework/SaveFileKeys.h"

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

class BarKeyWriter {
public:
    BarKeyWriter(clsSaveFile& store, const QString& section, const QString& prefix)
        : m_store(store), m_section(section), m_prefix(prefix), m_writer(store, section) {
        m_writer.setPrefix(prefix);
    }

    void text(const char* name, const QString& value) const;
    void number(const char* name, qint64 value) const;
    void flag(const char* name, bool value) const;
    void date(const char* name, const QDateTime& value) const;

    clsSaveFile& store() const { return m_store; }
    const QString& section() const { return m_section; }
    QString key(const char* name) const { return m_prefix + QLatin1String(name); }

private:
    clsSaveFile& m_store;
    QString m_section;
    QString m_prefix;
    // The bar's keys mostly stand in the order they are written.
    mutable clsSaveFile::KeyWriter m_writer;
};

class BarKeyReader {
public:
    // Lenient dates read an unreadable one as the zero date; strict ones make
    // it a vb::Error naming the key.
    enum class Dates { Lenient, Strict };

    BarKeyReader(const clsSaveFile& store, const QString& section, const QString& prefix, Dates dates);
    // The same going on from the lines of a reader of many items, which it
    // leaves after the bar's last key read; prefixBytes is the prefix as the
    // file holds it.
    BarKeyReader(const clsSaveFile& store, const QString& section, const QString& prefix,
                 QByteArrayView prefixBytes, Dates dates, ItemLines& lines);
    BarKeyReader(const BarKeyReader&) = delete;
    BarKeyReader& operator=(const BarKeyReader&) = delete;

    // Empty for a missing key.
    QString text(const char* name) const;
    qint16 int16(const char* name, const QString& fallback = {}) const;
    qint32 int32(const char* name) const;
    bool flag(const char* name) const;
    QDateTime date(const char* name) const;

    const clsSaveFile& store() const { return m_store; }
    const QString& section() const { return m_section; }
    const QString& prefix() const { return m_prefix; }
    QString key(const char* name) const { return m_prefix + QLatin1String(name); }
    // The prefix as the file holds it.
    QByteArrayView prefixBytes() const { return m_prefixBytes.view(); }
    // The lines after the last key read, for the readers of the bar's lists.
    ItemLines& lines() const { return m_lines; }

    // The value as Data reads it, in the file's bytes; empty for a missing key.
    std::optional<QByteArrayView> value(const char* name) const;

private:
    const clsSaveFile& m_store;
    QString m_section;
    QString m_prefix;
    ItemLines::Prefix m_prefixBytes;
    ItemLines::Words m_prefixWords;
    // The prefix is an item's part of its keys (it ends at its first "_"),
    // so a name no item of the section has is no key of this one.
    bool m_itemPrefix;
    Dates m_dates;
    // A bar's keys are mostly read in the order they were written: each is
    // first looked for on the line after the last one read. The reader's own
    // lines are made only when it is not given those of a reader of many items.
    mutable std::optional<ItemLines> m_ownLines;
    ItemLines& m_lines;
};
