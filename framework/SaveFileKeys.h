#pragma once
// The design-file store's readers and writers of whole items: an item's keys
// read in the order they were written, and items' keys written in the order
// they stand, each key found on the line after the last one. Apart from
// clsSaveFile.h so that a class that reads and writes itself through them
// can name them without the store's whole interface.
#include "framework/clsSaveFile.h"
#include "framework/SaveFileRun.h"

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace savefile {

// The keys of one item (those under a prefix) read in the order they
// were written: each key is taken from the line after the last one read
// when it stands there, and looked up otherwise.
class ItemKeys {
public:
    ItemKeys(const clsSaveFile& store, const QString& section, const QString& prefix);
    // The value as Data reads it, in the file's bytes; empty for a missing key.
    std::optional<QByteArrayView> value(const char* name);
    // The value's text as Data gives it.
    QString text(const char* name, const QString& defaultValue = QString());
    const clsSaveFile& store() const { return m_store; }
    const QString& section() const { return m_section; }
    const QString& prefix() const { return m_prefix; }

private:
    const clsSaveFile& m_store;
    QString m_section;
    QString m_prefix;
    QByteArray m_prefixBytes;
    KeyRun m_run;
};

// Writes the keys of items in the order they stand in the file, as
// setData writes them: a key standing on the line after the last one
// written (or found) has its value compared there, and replaced only when
// it differs; any other key is written the general way, and the writer
// goes on after its line. Saving a project just read thus walks its lines
// once, without a key's text or a lookup for each key.
class KeyWriter {
public:
    KeyWriter(clsSaveFile& store, const QString& section);
    // The prefix of the keys written next ("12_").
    void setPrefix(QStringView prefix);
    // The prefix of a list's item: listPrefix + number + "_" ("12_Holes" and 3: "12_Holes3_").
    void setItem(QStringView listPrefix, qint64 number);
    // name is ASCII. Inline, so that a name written as a literal has its
    // length counted by the compiler rather than for every key.
    void set(const char* name, QStringView value) { set(QByteArrayView(name), value); }
    void set(const char* name, const QString& value) { set(QByteArrayView(name), QStringView(value)); }
    // A whole number, written in decimal.
    void set(const char* name, qint64 value) { set(QByteArrayView(name), value); }
    void set(const char* name, qint32 value) { set(QByteArrayView(name), qint64(value)); }
    void set(const char* name, qint16 value) { set(QByteArrayView(name), qint64(value)); }

private:
    void set(QByteArrayView name, QStringView value);
    void set(QByteArrayView name, qint64 value);
    void write(QByteArrayView name, QByteArrayView value);
    clsSaveFile& m_store;
    QString m_section;
    // The prefix in the file's bytes; the list prefix it was made from, to
    // make the next item's without encoding it again.
    QVarLengthArray<char, 256> m_prefix;
    QVarLengthArray<char16_t, 64> m_listChars;
    qsizetype m_listSize = -1;
    // The line the next key is looked for on.
    size_t m_line = 0;
    // The section's number, as last looked up, while no section or line has
    // been added or taken away since (the text's count of such changes).
    const void* m_atText = nullptr;
    quint64 m_atMoved = 0;
    quint32 m_at = 0;
};

} // namespace savefile
