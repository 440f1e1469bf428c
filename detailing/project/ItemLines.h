#pragma once
// A section's key lines from one key on, for readers that take an item's
// keys in the order the writer put them and compare each key themselves: the
// lines are looked at a few dozen at a time, so a key standing where it is
// expected costs a compare of its bytes. A key standing elsewhere, or not at
// all, is the caller's to look up the long way.
//
// A line is taken only when it holds the key asked for and is the line Data
// reads that key from, so a value taken is always the one Data gives.
#include "framework/SameBytes.h"
#include "framework/SaveFileRun.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <utility>

// A key prefix as text ("12_" and "Holes"), made only when first asked
// for: a reader that takes its keys from the lines never needs it, only
// one that looks a key up the long way.
class ItemPrefixText {
public:
    ItemPrefixText(const QString& start, const char* name) : m_start(start), m_name(name) {}
    ItemPrefixText(const ItemPrefixText&) = delete;
    ItemPrefixText& operator=(const ItemPrefixText&) = delete;
    const QString& text() const {
        if (!m_made) {
            m_text = m_start + QLatin1String(m_name);
            m_made = true;
        }
        return m_text;
    }

private:
    const QString& m_start;
    const char* m_name;
    mutable QString m_text;
    mutable bool m_made = false;
};

class ItemLines {
public:
    // The bytes of a key prefix, built on the stack: an item's prefix and
    // the numbers and names under it ("12_" "Holes" 3 "_").
    class Prefix {
    public:
        Prefix() = default;
        explicit Prefix(QByteArrayView start) { m_bytes.append(start.data(), start.size()); }
        Prefix& add(QByteArrayView bytes) {
            m_bytes.append(bytes.data(), bytes.size());
            return *this;
        }
        Prefix& add(qint32 number) {
            char digits[12];
            int d = 0;
            quint32 m = number < 0 ? 0u - quint32(number) : quint32(number);
            do {
                digits[d++] = char('0' + m % 10);
                m /= 10;
            } while (m > 0);
            if (number < 0) m_bytes.append('-');
            while (d > 0)
                m_bytes.append(digits[--d]);
            return *this;
        }
        Prefix& add(char c) {
            m_bytes.append(c);
            return *this;
        }
        void resize(qsizetype n) { m_bytes.resize(n); }
        qsizetype size() const { return m_bytes.size(); }
        QByteArrayView view() const { return QByteArrayView(m_bytes.constData(), m_bytes.size()); }

    private:
        QVarLengthArray<char, 64> m_bytes;
    };

    using PrefixText = ItemPrefixText;

    ItemLines() = default;
    explicit ItemLines(const savefile::KeyRun& run) : m_run(run) {}
    ItemLines(const ItemLines&) = delete;
    ItemLines& operator=(const ItemLines&) = delete;
    ItemLines& operator=(ItemLines&& other) noexcept {
        settle();
        m_run = other.run();
        return *this;
    }
    ~ItemLines() { settle(); }

    // A prefix as words, to compare lines with a word or two (and the
    // middle of a prefix longer than two words by itself).
    class Words {
    public:
        explicit Words(QByteArrayView prefix) : m_size(prefix.size()), m_data(prefix.data()) {
            if (m_size >= 8) {
                m_first = loadWord<quint64>(m_data);
                m_last = loadWord<quint64>(m_data + m_size - 8);
            } else {
                for (qsizetype i = 0; i < m_size; ++i)
                    m_first |= quint64(quint8(m_data[i])) << (8 * i);
                m_last = m_size == 0 ? 0 : ~quint64(0) >> (64 - 8 * m_size);
            }
        }
        qsizetype size() const { return m_size; }
        // Whether the bytes, at least size() of them, start with the prefix.
        Q_ALWAYS_INLINE bool starts(const char* d, qsizetype n) const {
            if (m_size >= 8)
                return loadWord<quint64>(d) == m_first &&
                       loadWord<quint64>(d + m_size - 8) == m_last &&
                       (m_size <= 16 || sameBytes(d + 8, m_data + 8, m_size - 16));
            if (n >= 8) return ((loadWord<quint64>(d) ^ m_first) & m_last) == 0;
            for (qsizetype i = 0; i < m_size; ++i)
                if (d[i] != m_data[i]) return false;
            return true;
        }

    private:
        qsizetype m_size;
        const char* m_data;
        quint64 m_first = 0;
        // The last eight bytes, or for a shorter prefix the mask of its bytes.
        quint64 m_last = 0;
    };

    // The value (the file's bytes) of the key prefix + name when the next
    // line holds it; that line is then taken.
    Q_ALWAYS_INLINE std::optional<QByteArrayView> next(const Words& prefix, QByteArrayView name) {
        if (m_at == m_have && !refill()) return std::nullopt;
        const savefile::KeyRun::Window& w = window();
        QByteArrayView value;
        if (m_at >= w.count || !holds(w.text(m_at, m_run), prefix, name, value)) return std::nullopt;
        ++m_at;
        return value;
    }
    Q_ALWAYS_INLINE std::optional<QByteArrayView> next(QByteArrayView prefix, QByteArrayView name) {
        return next(Words(prefix), name);
    }

    // The value of the key prefix + name when one of the next reach + 1
    // lines holds it, without taking any line: any line read that holds a
    // key is the one Data reads it from.
    std::optional<QByteArrayView> ahead(const Words& prefix, QByteArrayView name, qsizetype reach) {
        if (m_have - m_at <= reach) refill();
        const savefile::KeyRun::Window& w = window();
        const qsizetype end = std::min(w.count, m_at + reach + 1);
        QByteArrayView value;
        for (qsizetype i = m_at; i < end; ++i)
            if (holds(w.text(i, m_run), prefix, name, value)) return value;
        return std::nullopt;
    }

    // Takes the keys prefix + names[i] while the next lines hold them in
    // that order, their values into values: how many it took. The names are
    // best constants, each then compared as such.
    template <size_t N>
    Q_ALWAYS_INLINE qsizetype take(const Words& prefix, const std::array<QByteArrayView, N>& names,
                                   std::array<QByteArrayView, N>& values) {
        static_assert(N <= size_t(kWindow));
        if (m_have - m_at < qsizetype(N)) refill();
        const savefile::KeyRun::Window& w = window();
        const qsizetype have = std::min(w.count - m_at, qsizetype(N));
        const qsizetype taken = takeEach(w, prefix, names, values, have, std::make_index_sequence<N>());
        m_at += taken;
        return taken;
    }

    // The run from the next line on, for a reader that goes on another way.
    savefile::KeyRun run() {
        settle();
        return m_run;
    }

    // Whether line is the key prefix + name and its value.
    static Q_ALWAYS_INLINE bool holds(QByteArrayView line, const Words& prefix, QByteArrayView name,
                                      QByteArrayView& value) {
        const qsizetype p = prefix.size();
        const qsizetype k = p + name.size();
        const char* const d = line.data();
        if (line.size() <= k || d[k] != '=' || !prefix.starts(d, line.size()) ||
            !sameBytes(d + p, name.data(), name.size()))
            return false;
        value = QByteArrayView(d + k + 1, line.size() - k - 1);
        return true;
    }

private:
    static constexpr qsizetype kWindow = 48;

    template <size_t N, size_t... I>
    Q_ALWAYS_INLINE qsizetype takeEach(const savefile::KeyRun::Window& w, const Words& prefix,
                                       const std::array<QByteArrayView, N>& names,
                                       std::array<QByteArrayView, N>& values, qsizetype have,
                                       std::index_sequence<I...>) const {
        qsizetype taken = 0;
        (void)((qsizetype(I) < have &&
                holds(w.text(m_at + qsizetype(I), m_run), prefix, names[I], values[I]) && (++taken, true)) &&
               ...);
        return taken;
    }

    // The lines taken are passed over in the run; those only looked at are
    // looked at again from there.
    void settle() {
        m_run.skip(m_at);
        m_at = m_have = 0;
    }
    // The window from the next line on; false when the run has no line.
    bool refill() {
        settle();
        m_window = m_run.window(kWindow);
        m_have = m_window.count;
        return m_have > 0;
    }
    // The window's lines where the store keeps them: looked for again when
    // a key written since may have moved them.
    Q_ALWAYS_INLINE const savefile::KeyRun::Window& window() {
        if (Q_UNLIKELY(!m_window.current())) m_window = m_run.window(m_have);
        return m_window;
    }

    savefile::KeyRun m_run;
    savefile::KeyRun::Window m_window;
    qsizetype m_at = 0;
    qsizetype m_have = 0;
};
