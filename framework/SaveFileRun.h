#pragma once
// The design-file store's lines as readers see them: a key's name worked out
// once, a line as the store keeps it, and a run of a section's key lines
// that a reader takes in the order it wrote them. Apart from clsSaveFile.h
// so that the readers built on a run need nothing of the store's interface.
#include <array>
#include <optional>
#include <QByteArrayView>
#include <QtGlobal>

class clsSaveFile;

namespace savefile {

class ItemKeys;
struct Text;

// A key's name as a reader writes it (ASCII, in storage that lives as
// long as the reader, e.g. a literal), worked out once: its size, its
// first eight bytes as a number and its last eight, so that a line is
// matched by a few word compares instead of a compare of bytes.
class KeyName {
public:
    explicit constexpr KeyName(const char* name) : m_data(name) {
        while (name[m_size] != '\0')
            ++m_size;
        m_head = word(name, m_size < 8 ? m_size : 8);
        m_mask = m_size >= 8 ? ~quint64(0) : (quint64(1) << (8 * m_size)) - 1;
        m_tail = m_size > 8 ? word(name + m_size - 8, 8) : 0;
    }
    QByteArrayView view() const { return QByteArrayView(m_data, m_size); }
    // Names for a run's take, in their order.
    template <class... Names> static constexpr std::array<KeyName, sizeof...(Names)> list(Names... names) {
        return {KeyName(names)...};
    }

private:
    friend class ::clsSaveFile;
    friend struct Text;
    // n bytes (up to eight) as a number, the first byte lowest, as a
    // little-endian load of them gives it.
    static constexpr quint64 word(const char* p, qsizetype n) {
        quint64 w = 0;
        for (qsizetype i = 0; i < n; ++i)
            w |= quint64(quint8(p[i])) << (8 * i);
        return w;
    }
    const char* m_data;
    qsizetype m_size = 0;
    quint64 m_head = 0;
    quint64 m_mask = 0;
    quint64 m_tail = 0;
};

// A line of the text as the store keeps it: a line read from the file
// (kind 0) is its bytes from offset at of those read.
struct StoredLine {
    quint32 at = 0;
    quint32 size : 29 = 0;
    quint32 kind : 2 = 0;
    // A key line after the section's first line of the key, never read.
    quint32 repeated : 1 = 0;
};

// A section's key lines in file order from one key on, for a reader that
// takes a run of keys in the order it wrote them: each step takes the
// next line when it holds the key asked for and is the line Data reads it
// from (not a later line of the same key), and otherwise stays put, so
// that the reader can go the key-by-key way where the lines differ from
// what it expects. Values are the file's bytes, valid until the text
// next changes.
class KeyRun {
public:
    // The value of the key prefix + name (file bytes) if the next line holds it.
    std::optional<QByteArrayView> next(QByteArrayView prefix, QByteArrayView name);
    // Takes the keys prefix + names[i] for as long as the next lines hold
    // them in that order, their values into values; how many it took.
    qsizetype take(QByteArrayView prefix, const QByteArrayView* names, qsizetype count,
                   QByteArrayView* values);
    // The same for names worked out beforehand, with less work a line.
    std::optional<QByteArrayView> next(QByteArrayView prefix, const KeyName& name);
    qsizetype take(QByteArrayView prefix, const KeyName* names, qsizetype count, QByteArrayView* values);
    // Whether the run has a next line.
    bool atEnd() const;
    // For a reader that compares keys itself: the next lines of the run,
    // at most count of them, as the store keeps them, without taking them
    // or copying them. While current(), lines is where they are: a key
    // added to the text, or the text read again, may move them.
    struct Window {
        const StoredLine* lines = nullptr;
        qsizetype count = 0;
        // Where the bytes of lines read from the file are.
        const char* read = nullptr;
        // The store's count of moves of its lines, and what it was.
        const quint64* moved = nullptr;
        quint64 stamp = 0;
        Q_ALWAYS_INLINE bool current() const { return !moved || *moved == stamp; }
        // A line as the file holds it ("Key=Value"). A line that is not the
        // one Data reads its key from (a later line of a key written
        // twice) is empty, so it holds no key.
        Q_ALWAYS_INLINE QByteArrayView text(qsizetype i, const KeyRun& run) const {
            const StoredLine& l = lines[i];
            if (Q_LIKELY(l.kind == 0 && !l.repeated)) return QByteArrayView(read + l.at, l.size);
            return run.written(l);
        }
    };
    Window window(qsizetype max) const;
    // Takes the next n lines, as many as window gave at most.
    void skip(qsizetype n);

private:
    friend class ::clsSaveFile;
    friend class ItemKeys;
    template <class Name>
    qsizetype takeEach(QByteArrayView prefix, const Name* names, qsizetype count, QByteArrayView* values);
    void moveCursor() const;
    // A line not read from the file, or a later line of a key.
    QByteArrayView written(const StoredLine& line) const;
    const Text* m_text = nullptr;
    quint32 m_section = 0;
    size_t m_line = 0;
};

} // namespace savefile
