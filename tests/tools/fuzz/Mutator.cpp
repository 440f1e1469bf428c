/*
 * Turns a seed and a round number into damaged bytes and feeds them to a reader under a time
 * limit. mutated seeds a Draw with both numbers, copies one fixture and passes it through edit a
 * few times, each edit working on what the last one left. run does this round by round on the
 * calling thread, while a second thread compares the round's start time with the limit. Adding,
 * dropping or reordering a draw changes what a known seed and round produce.
 */
#include "Mutator.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <condition_variable>

namespace fuzz {
namespace {

// Values a reader meets in a hostile or damaged file in place of a number or a text.
const char* const kValues[] = {
    "2147483647", "2147483648",  "-2147483648", "-2147483649", "4294967296", "9223372036854775808",
    "99999999999999999999", "32768", "-32769", "65536", "1e308", "-1e308", "1e-320", "NaN", "nan",
    "inf", "-inf", "-0", "-0.0", "0x7fffffff", "1,5", "1.5.5", "", " ", "-1", "0", "1e9", "E999/1",
    "\"", "=", "[", "]", "\xC3\x28", "\xFF\xFE", "\xEF\xBB\xBF", "../../../../etc/passwd", "/dev/zero",
    "/dev/stdin"};

// The standard fixes the output of mt19937_64, and below takes a plain remainder instead of a std
// distribution, whose results may differ between libraries.
class Draw {
public:
    Draw(quint32 seed, quint32 round) : m_random(quint64(seed) << 32 | round) {}
    // For n of 0 or 1 the answer is 0 and no number is drawn, so a 0 does not prove there is an
    // element to index.
    qsizetype below(qsizetype n) { return n <= 1 ? 0 : qsizetype(m_random() % quint64(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937_64 m_random;
};

qsizetype lineStart(const QByteArray& bytes, qsizetype at) {
    while (at > 0 && bytes[at - 1] != '\n') --at;
    return at;
}

qsizetype lineEnd(const QByteArray& bytes, qsizetype at) {
    const qsizetype end = bytes.indexOf('\n', at);
    return end < 0 ? bytes.size() : end + 1;
}

void edit(QByteArray& bytes, const QList<QByteArray>& fixtures, Draw& d) {
    const qsizetype at = d.below(bytes.size() + 1);
    switch (d.below(12)) {
    case 0: // bytes flipped
        for (qsizetype n = 1 + d.below(4); n > 0 && !bytes.isEmpty(); --n)
            bytes[d.below(bytes.size())] = char(d.below(256));
        break;
    case 1: // the file cut short
        bytes.truncate(at);
        break;
    case 2: // a range gone
        bytes.remove(at, 1 + d.below(200));
        break;
    case 3: { // a range repeated, up to thousands of times
        const qsizetype from = lineStart(bytes, at);
        const QByteArray range = bytes.mid(from, 1 + d.below(400));
        const qsizetype times = d.chance(10) ? 1 + d.below(3000) : 1 + d.below(3);
        bytes.insert(from, range.repeated(times));
        break;
    }
    case 4: { // a whole section repeated
        const qsizetype header = bytes.lastIndexOf('[', at);
        if (header < 0) break;
        // The newline before the next header stays with this section: in "[A]\nx=1\n[B]\n" with at
        // inside A, "\n[" is found at 7, next becomes 8 and bytes 0 to 7 are inserted again before
        // [B].
        qsizetype next = bytes.indexOf("\n[", header + 1);
        next = next < 0 ? bytes.size() : next + 1;
        bytes.insert(next, bytes.mid(header, next - header));
        break;
    }
    case 5: { // a piece of another fixture spliced in
        const QByteArray& other = fixtures[d.below(fixtures.size())];
        const qsizetype from = d.below(other.size());
        bytes.insert(lineStart(bytes, at), other.mid(from, 1 + d.below(2000)));
        break;
    }
    case 6: case 7: { // a value replaced
        const qsizetype start = lineStart(bytes, at);
        const qsizetype end = lineEnd(bytes, start);
        const qsizetype eq = bytes.indexOf('=', start);
        if (eq < 0 || eq >= end) break;
        // The line end is kept: "Span=0\r\n" has eq 4 and end 8, stop backs up to 6, and only the
        // 0 is replaced.
        qsizetype stop = end;
        while (stop > eq + 1 && (bytes[stop - 1] == '\n' || bytes[stop - 1] == '\r')) --stop;
        bytes.replace(eq + 1, stop - eq - 1, kValues[d.below(qsizetype(std::size(kValues)))]);
        break;
    }
    case 8: // NUL bytes
        bytes.insert(at, QByteArray(1 + d.below(8), '\0'));
        break;
    case 9: { // a line of a megabyte, rarely ten
        const qsizetype size = d.chance(5) ? 10 << 20 : 1 << 20;
        bytes.insert(lineStart(bytes, at), QByteArray(size, char('A' + d.below(26))) + "\r\n");
        break;
    }
    case 10: { // a binary header's field: a count or size of 2^31, -1, 0
        static const quint32 words[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0xFFFFu, 65536u, 40u};
        if (bytes.size() < 4) break;
        // With 4 bytes the only offset is 0; with 64 or more the highest is 60, so a 4-byte write
        // ends within the first 64.
        const qsizetype field = d.below(qMin<qsizetype>(bytes.size(), 64) - 3);
        quint32 w = words[d.below(qsizetype(std::size(words)))];
        const int width = d.chance(50) ? 4 : 2;
        // Low byte first; a 2-byte write keeps just the low half, so 65536 is written as 0 there.
        for (int b = 0; b < width; ++b, w >>= 8)
            bytes[field + b] = char(w & 0xFF);
        break;
    }
    default: { // line ends changed
        const qsizetype cr = bytes.indexOf('\r', at);
        if (cr >= 0) bytes.remove(cr, 1);
        else bytes.insert(at, '\r');
    }
    }
}

} // namespace

// fixtures must hold at least one entry, as one is indexed before anything else is checked.
QByteArray mutated(const QList<QByteArray>& fixtures, quint32 seed, quint32 round) {
    Draw d(seed, round);
    QByteArray bytes = fixtures[d.below(fixtures.size())];
    // The first rounds of each seed are the fixtures themselves.
    if (round < quint32(fixtures.size())) return fixtures[round];
    for (qsizetype edits = 1 + d.below(d.chance(20) ? 12 : 3); edits > 0; --edits)
        edit(bytes, fixtures, d);
    return bytes;
}

// feed must not let an exception out: unwinding would destroy the watchdog thread while it is
// still joinable, which calls std::terminate.
void run(const Reader& reader, quint32 seed, quint32 first, quint32 count, std::chrono::milliseconds limit,
         bool trace) {
    std::atomic<quint32> current{first};
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::atomic<std::chrono::steady_clock::rep> started{std::chrono::steady_clock::now().time_since_epoch().count()};
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // wait_for gives false when 50 ms pass with done unset, which leads to a check of the
        // limit, and true once done is set, which ends the loop.
        while (!wake.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            const auto since = std::chrono::steady_clock::now().time_since_epoch() -
                               std::chrono::steady_clock::duration(started.load());
            if (since > limit) {
                std::fprintf(stderr, "fuzz: reader %s, seed %u, round %u took longer than %lld ms\n",
                             qPrintable(reader.name), seed, current.load(), qlonglong(limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    });
    for (quint32 round = first; round < first + count; ++round) {
        const QByteArray input = mutated(reader.fixtures, seed, round);
        if (trace) {
            std::fprintf(stderr, "fuzz: %s %u %u (%lld bytes)\n", qPrintable(reader.name), seed, round,
                         qlonglong(input.size()));
            std::fflush(stderr);
        }
        current = round;
        // Set after the input is built and traced, so that work is not counted against this round.
        started = std::chrono::steady_clock::now().time_since_epoch().count();
        reader.feed(input);
    }
    {
        // done is a plain bool that the watchdog reads under this mutex. The join must come before
        // the locals the thread refers to go away.
        std::lock_guard lock(mutex);
        done = true;
    }
    wake.notify_all();
    watchdog.join();
}

} // namespace fuzz
