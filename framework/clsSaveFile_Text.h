#pragma once
// The project file's text as clsSaveFile keeps it: its lines grouped by
// section, with an index of sections and keys, so that reading and writing a
// value does not scan the file. Only clsSaveFile.cpp includes it: the rest
// of the program reaches the text through clsSaveFile.h, and its readers and
// writers through SaveFileRun.h and SaveFileKeys.h.
#include "framework/clsSaveFile.h"
#include "framework/SameBytes.h"
#include "framework/SaveFileRun.h"
#include "framework/TextLines.h"
#include "platform/files/LargePages.h"
#include "platform/files/ParallelRead.h"
#include "platform/vb/Win1252.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QHash>
#include <QtEndian>
#include <QThread>
#include <QVarLengthArray>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

bool isBlankLine(QByteArrayView line) {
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

// The same, into a caller's buffer: names are encoded for every call, and
// most of them fit on the stack.
using NameBytes = QVarLengthArray<char, 256>;

QByteArrayView fileBytes(QStringView text, NameBytes& out) {
    out.resize(text.size());
    const qsizetype n = vb::toWin1252(text, out.data());
    for (qsizetype i = 0; i < n; ++i)
        if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
    return QByteArrayView(out.data(), n);
}

// The high bit of each byte of the word that equals c, the lowest such byte
// surely (bytes above a match may be marked too): a byte equals c when the
// word with c taken from each byte has it zero.
inline quint64 bytesEqual(quint64 word, char c) {
    constexpr quint64 ones = 0x0101010101010101ull;
    const quint64 x = word ^ (ones * quint8(c));
    return (x - ones) & ~x & 0x8080808080808080ull;
}

// Blanks each CR and LF of the bytes, looked for a word at a time.
void blankBreaks(char* p, qsizetype n) {
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        const quint64 word = qFromLittleEndian<quint64>(p + i);
        if ((bytesEqual(word, '\r') | bytesEqual(word, '\n')) == 0) continue;
        for (qsizetype j = i; j < i + 8; ++j)
            if (p[j] == '\r' || p[j] == '\n') p[j] = ' ';
    }
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n') p[i] = ' ';
}

// A whole number in decimal, into at least 20 bytes; its length. Two
// digits at a time, straight into place: a project saves millions.
qsizetype decimal(qint64 value, char* out) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    qsizetype n = value < 0 ? 1 : 0;
    if (value < 0) out[0] = '-';
    qsizetype digits = 1;
    for (quint64 m = magnitude; m >= 10; m /= 10)
        ++digits;
    n += digits;
    char* at = out + n;
    while (magnitude >= 100) {
        const unsigned pair = unsigned(magnitude % 100) * 2;
        magnitude /= 100;
        *--at = kPairs[pair + 1];
        *--at = kPairs[pair];
    }
    if (magnitude >= 10) {
        *--at = kPairs[magnitude * 2 + 1];
        *--at = kPairs[magnitude * 2];
    } else {
        *--at = char('0' + magnitude);
    }
    return n;
}

// Keys are hashed eight bytes at a time, with a fixed function, so the key
// table is the same from run to run. The section is mixed in after the key:
// mixed in first, section 2 with key "1_Ref" could hash as section 0 with key
// "3_Ref".
size_t hashOf(QByteArrayView key, quint32 section) {
    const char* p = key.data();
    size_t n = size_t(key.size());
    quint64 h = 0x9E3779B97F4A7C15ull ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        h = (h ^ qFromLittleEndian<quint64>(p)) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    if (n > 0) {
        // The last bytes: the key's last word shifted down when the key has
        // one, so no copy of a length known only here is made.
        quint64 w = 0;
        if (key.size() >= 8) {
            w = qFromLittleEndian<quint64>(p + n - 8) >> ((8 - n) * 8);
        } else {
            for (size_t i = 0; i < n; ++i)
                w |= quint64(quint8(p[i])) << (8 * i);
        }
        h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 29;
    }
    h = (h ^ section) * 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return size_t(h ^ (h >> 32));
}

} // namespace

// The file text as lines grouped by section. Lines before the first header
// form a section without a name. The text indexes the first section of every
// name and, across all named sections, the first line of every key.
//
// Lines read from a file stay in the bytes read; lines written here are kept
// in large blocks. Lines are views, so neither reading nor writing a key costs
// an allocation of its own, and dropping the text frees a few blocks.
struct savefile::Text {
    // A line is 8 bytes: where its bytes are and how many. Lines read stay in
    // the bytes read (at = offset); lines written are in 64 KB blocks (at =
    // block number and offset); a line that fits neither way (a file beyond
    // 4 GB, a line of 512 MB or more, a longer line written) is kept in a side
    // table.
    enum Kind : quint32 { Read = 0, InBlock = 1, Kept = 2 };
    using Line = StoredLine;
    static_assert(sizeof(Line) == 8);
    static constexpr size_t kMaxLineSize = (size_t(1) << 29) - 1;
    static constexpr size_t kBlockBytes = 64 * 1024;
    struct KeptLine {
        const char* data;
        size_t size;
    };

    struct ReadKey {
        quint32 hash;
        quint32 line;
        bool operator<(const ReadKey& o) const { return hash != o.hash ? hash < o.hash : line < o.line; }
    };

    // Tags (nonzero numbers) by open addressing; 0 marks a free slot.
    struct TagSet {
        std::vector<quint64> slots = std::vector<quint64>(64, 0);
        size_t used = 0;
        static size_t slotOf(quint64 tag, size_t size) {
            return size_t((tag * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);
        }
        bool contains(quint64 tag) const {
            for (size_t i = slotOf(tag, slots.size());; i = (i + 1) & (slots.size() - 1)) {
                if (slots[i] == tag) return true;
                if (slots[i] == 0) return false;
            }
        }
        void insert(quint64 tag) {
            size_t i = slotOf(tag, slots.size());
            for (; slots[i] != 0; i = (i + 1) & (slots.size() - 1))
                if (slots[i] == tag) return;
            slots[i] = tag;
            if (++used * 2 <= slots.size()) return;
            std::vector<quint64> old(slots.size() * 2, 0);
            old.swap(slots);
            used = 0;
            for (quint64 t : old)
                if (t != 0) insert(t);
        }
    };

    // A key read is taken as its group, the bytes up to its first "_" ("12_"
    // of "12_Holes3_ID"; none when it has no "_"), and its name, the rest.
    // Keys of one group are equal when their names are.
    static qsizetype groupSize(QByteArrayView key) {
        const void* under = memchr(key.data(), '_', size_t(key.size()));
        return under ? static_cast<const char*>(under) - key.data() + 1 : 0;
    }
    static quint64 nameTag(QByteArrayView name) {
        const quint64 h = hashOf(name, 0);
        return h ? h : 1;
    }

    // A large file's lines are many: their index is in large pages. A
    // section read in several chunks is joined into lines made at their full
    // number without being written first (each chunk's part is copied in on
    // a thread of its own): a line is plain bytes, which the copy makes.
    template <class T> struct LinesAllocator : files::LargePageAllocator<T> {
        LinesAllocator() noexcept = default;
        template <class U> LinesAllocator(const LinesAllocator<U>&) noexcept {}
        template <class U> struct rebind { using other = LinesAllocator<U>; };
        void construct(T*) noexcept {}
        template <class... Args> void construct(T* p, Args&&... args) {
            ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
        }
    };
    using Lines = std::vector<Line, LinesAllocator<Line>>;

    struct Section {
        bool hasHeader = false;
        // Its lines were read from a file.
        bool read = false;
        Line header;
        Lines lines;
        // Found when first asked for, from the lines then in the section: the
        // highest item number under each list prefix (the prefixes are views
        // of key lines, which never move).
        mutable std::optional<QHash<QByteArrayView, qint32>> listMax;
        // The groups of the keys read, and the tags of their names, found as
        // the section is read: a key whose group or name no key has is not
        // there.
        QHash<QByteArrayView, quint32> groups;
        TagSet names;
        // A key was added to the section since it was read.
        bool keysAdded = false;
        // Its keys by hash and line, made when a key is first looked for away
        // from the last one found and its name is among the section's.
        mutable std::optional<std::vector<ReadKey>> keys;
    };

    // Key lines by section and key; open addressing, section 0 (no header,
    // never indexed) marks a free slot. Holds the keys not read from a file.
    struct Slot {
        quint32 hash = 0;
        quint32 section = 0;
        quint32 line = 0;
    };

    QByteArray source;
    struct Release {
        void operator()(char* p) const noexcept { files::largepages::release(p); }
    };
    // The bytes read, when source only views them.
    std::unique_ptr<char, Release> ownBytes;
    std::vector<KeptLine> keptLines;
    std::vector<std::unique_ptr<char[]>> blocks;
    char* blockFree = nullptr;
    size_t blockLeft = 0;

    std::vector<Section> sections{Section{}};
    // Counts the times the sections' lines may have moved (a line added, the
    // text emptied or read): a reader's window over them is looked for again
    // when it changed. Every change to a section's lines but a line's own
    // bytes counts.
    quint64 linesMoved = 0;
    QHash<QByteArrayView, quint32> index;
    // The key table holds only keys written since the file was read. A
    // reader or writer taking the keys in the order they stand finds most of
    // them near the last one found; a key looked for elsewhere is first
    // looked for among the groups and names of the section's keys ("12_" and
    // "AssemblyQty" of "12_AssemblyQty"), and only a key whose group and name
    // the section both has makes the index of its keys read: a sorted array of hashes and lines, two fifths
    // of the table's size. A key line read keeps its number within its section for good (a key written later
    // goes after the section's last key), so the array stays right while the text is written to. Opening a
    // project thus holds no index of its keys beside the objects read, and saving it just opened builds none.
    std::vector<Slot> slots;
    size_t slotsUsed = 0;
    bool readFromFile = false;
    bool finalNewline = false;

    // Callers write and read a section key after key: its name is encoded and
    // looked up once. lastSection is 0 for a missing section, -1 when not
    // looked up since the sections last changed.
    QString lastSectionName;
    QByteArray lastSectionBytes;
    qint64 lastSection = -1;

    // Values many lines share ("0", "False", a phase, a section, a hole code):
    // the text made for one is handed out again while it stays in its slot, so
    // a large project holds each such text once and reading it allocates
    // nothing. Slots are chosen by the value's bytes; only short values are kept.
    struct SharedValue {
        char bytes[24];
        qsizetype size = -1;
        QString text;
    };
    std::vector<SharedValue> sharedValues;

    QString valueText(QByteArrayView bytes) {
        if (bytes.size() > qsizetype(sizeof(SharedValue::bytes))) return vb::fromWin1252(bytes);
        if (sharedValues.empty()) sharedValues.resize(1024);
        SharedValue& v = sharedValues[hashOf(bytes, 0) & (sharedValues.size() - 1)];
        if (v.size != bytes.size() || memcmp(v.bytes, bytes.data(), size_t(bytes.size())) != 0) {
            if (!bytes.isEmpty()) memcpy(v.bytes, bytes.data(), size_t(bytes.size()));
            v.size = bytes.size();
            v.text = vb::fromWin1252(bytes);
        }
        return v.text;
    }

    // Keys given by their parts: the keys of one item share their prefix,
    // which is encoded once; the prefix is told apart from the last one by
    // its characters, without a text being made.
    QVarLengthArray<char16_t, 64> prefixChars;
    bool prefixKnown = false;
    NameBytes prefixBytes;

    QByteArrayView keyBytes(clsSaveFile::KeyParts key, NameBytes& out) {
        const qsizetype size = key.prefix.size();
        if (!prefixKnown || size != prefixChars.size() ||
            (size > 0 && memcmp(prefixChars.constData(), key.prefix.utf16(), size_t(size) * 2) != 0)) {
            prefixChars.resize(size);
            if (size > 0) memcpy(prefixChars.data(), key.prefix.utf16(), size_t(size) * 2);
            prefixBytes.resize(fileBytes(key.prefix, prefixBytes).size());
            prefixKnown = true;
        }
        const qsizetype prefixSize = prefixBytes.size();
        const qsizetype nameSize = qsizetype(strlen(key.name));
        out.resize(prefixSize + nameSize);
        char* const o = out.data();
        if (prefixSize > 0) memcpy(o, prefixBytes.constData(), size_t(prefixSize));
        memcpy(o + prefixSize, key.name, size_t(nameSize));
        blankBreaks(o + prefixSize, nameSize);
        return QByteArrayView(o, prefixSize + nameSize);
    }

    quint32 sectionOf(const QString& name) {
        // Callers mostly pass the same text again: the same data is the same name.
        const bool same = name.constData() == lastSectionName.constData()
                              ? name.size() == lastSectionName.size()
                              : name == lastSectionName;
        if (!same || lastSectionBytes.isNull()) {
            lastSectionName = name;
            lastSectionBytes = fileBytes(name);
            lastSection = -1;
        }
        if (lastSection < 0) {
            const auto it = index.constFind(lastSectionBytes);
            lastSection = it == index.constEnd() ? 0 : *it;
        }
        return quint32(lastSection);
    }

    bool isEmpty() const { return sections.size() == 1 && sections.front().lines.empty(); }

    void clear() {
        ++linesMoved;
        sections.clear();
        sections.push_back(Section{});
        index.clear();
        // Given back, not only emptied: the table of a large project saved
        // before must not stay beside the next project read.
        slots = std::vector<Slot>();
        slotsUsed = 0;
        readFromFile = false;
        keptLines.clear();
        blocks.clear();
        blockFree = nullptr;
        blockLeft = 0;
        source.clear();
        ownBytes.reset();
        finalNewline = false;
        lastSection = -1;
        cursorSection = 0;
    }

    // ---- storage of lines ----

    // Lines read are most of them, and are looked at without a call.
    Q_ALWAYS_INLINE QByteArrayView view(const Line& l) const {
        if (Q_LIKELY(l.kind == Read)) return QByteArrayView(source.constData() + l.at, l.size);
        return writtenView(l);
    }
    QByteArrayView writtenView(const Line& l) const {
        if (l.kind == InBlock) return QByteArrayView(blocks[l.at >> 16].get() + (l.at & 0xFFFF), l.size);
        return QByteArrayView(keptLines[l.at].data, qsizetype(keptLines[l.at].size));
    }

    Line kept(QByteArrayView bytes) {
        keptLines.push_back(KeptLine{bytes.data(), size_t(bytes.size())});
        Line l;
        l.at = quint32(keptLines.size() - 1);
        l.kind = Kept;
        return l;
    }

    // A line of the bytes read.
    Line readLine(QByteArrayView bytes) {
        const size_t offset = size_t(bytes.data() - source.constData());
        if (offset > 0xFFFFFFFFu || size_t(bytes.size()) > kMaxLineSize) return kept(bytes);
        Line l;
        l.at = quint32(offset);
        l.size = quint32(bytes.size());
        return l;
    }

    // A line made at the start of the room reserve() gave.
    Line blockLine(const char* at, size_t size) {
        const size_t block = blocks.size() - 1;
        const size_t offset = size_t(at - blocks.back().get());
        if (block > 0xFFFF || offset > 0xFFFF || size > kMaxLineSize)
            return kept(QByteArrayView(at, qsizetype(size)));
        Line l;
        l.at = quint32(block << 16 | offset);
        l.size = quint32(size);
        l.kind = InBlock;
        return l;
    }

    // Room for n bytes at the end of the current block; give back what is
    // not used with release().
    char* reserve(size_t n) {
        if (n > blockLeft) {
            const size_t size = std::max(n, kBlockBytes);
            blocks.push_back(std::make_unique<char[]>(size));
            blockFree = blocks.back().get();
            blockLeft = size;
        }
        return blockFree;
    }
    void commit(size_t n) {
        blockFree += n;
        blockLeft -= n;
    }

    Line store(QByteArrayView bytes) {
        char* at = reserve(size_t(bytes.size()));
        if (!bytes.isEmpty()) memcpy(at, bytes.data(), size_t(bytes.size()));
        commit(size_t(bytes.size()));
        return blockLine(at, size_t(bytes.size()));
    }

    // ---- the key index ----

    // Whether a run takes the line for the key prefix + name: the line holds
    // that key and is the one it is read from. value is then the line's.
    Q_ALWAYS_INLINE bool takes(const Line& line, QByteArrayView prefix, QByteArrayView name,
                               QByteArrayView& value) const {
        const QByteArrayView bytes = view(line);
        const qsizetype keySize = prefix.size() + name.size();
        if (line.repeated || bytes.size() <= keySize || bytes[keySize] != '=' ||
            !sameBytes(bytes.data(), prefix.data(), prefix.size()) ||
            !sameBytes(bytes.data() + prefix.size(), name.data(), name.size()))
            return false;
        value = QByteArrayView(bytes.data() + keySize + 1, bytes.size() - keySize - 1);
        return true;
    }

    // A run's prefix worked out once for the lines it is compared with: a
    // prefix of 8 to 16 bytes as its first and last eight.
    struct Prefix {
        QByteArrayView bytes;
        quint64 first = 0;
        quint64 last = 0;
        bool words = false;
        Prefix(QByteArrayView prefix) : bytes(prefix), words(prefix.size() >= 8 && prefix.size() <= 16) {
            if (!words) return;
            first = qFromLittleEndian<quint64>(prefix.data());
            last = qFromLittleEndian<quint64>(prefix.data() + prefix.size() - 8);
        }
        Q_ALWAYS_INLINE bool startsWith(const char* p) const {
            if (words)
                return qFromLittleEndian<quint64>(p) == first &&
                       qFromLittleEndian<quint64>(p + bytes.size() - 8) == last;
            return sameBytes(p, bytes.data(), bytes.size());
        }
    };

    // Takes the lines from first on, up to last, while each holds prefix +
    // names[i] and is its key's line, their values into values; where it
    // stopped.
    size_t takeRun(const Lines& lines, size_t first, size_t last, QByteArrayView prefix,
                   const QByteArrayView* names, QByteArrayView* values) const {
        size_t at = first;
        while (at < last && takes(lines[at], prefix, names[at - first], values[at - first]))
            ++at;
        return at;
    }
    // The same for names worked out beforehand, matched by a few word compares:
    // a name's first eight bytes are one load from the line, which the bytes
    // read allow wherever eight bytes are left before their end. What the
    // loop reads is held in locals, as the values it writes could be any of it.
    size_t takeRun(const Lines& lines, size_t first, size_t last, QByteArrayView prefix,
                   const clsSaveFile::KeyName* names, QByteArrayView* values) const {
        const char* const src = source.constData();
        const char* const end = src + source.size();
        const Line* const at = lines.data();
        const Prefix pre(prefix);
        const qsizetype prefixSize = prefix.size();
        size_t i = first;
        for (; i < last; ++i) {
            const Line line = at[i];
            const clsSaveFile::KeyName& name = names[i - first];
            const qsizetype nameSize = name.m_size;
            if (Q_UNLIKELY(line.kind != Read)) {
                if (!takes(line, prefix, name.view(), values[i - first])) break;
                continue;
            }
            const char* const p = src + line.at;
            const qsizetype size = line.size;
            const qsizetype keySize = prefixSize + nameSize;
            // The key is within the line, so the prefix's words are too.
            if (line.repeated || size <= keySize || p[keySize] != '=' || !pre.startsWith(p)) break;
            const char* const n = p + prefixSize;
            const quint64 head = end - n >= 8
                                     ? qFromLittleEndian<quint64>(n) & name.m_mask
                                     : clsSaveFile::KeyName::word(n, std::min<qsizetype>(nameSize, 8));
            if (head != name.m_head) break;
            if (nameSize > 8) {
                // The name's last eight bytes, which overlap its first eight when it is shorter than 16.
                if (qFromLittleEndian<quint64>(n + nameSize - 8) != name.m_tail) break;
                if (nameSize > 16 && !sameBytes(n + 8, name.m_data + 8, nameSize - 16)) break;
            }
            values[i - first] = QByteArrayView(p + keySize + 1, size - keySize - 1);
        }
        return i;
    }

    bool holdsKey(const Line& line, QByteArrayView key) const {
        const QByteArrayView bytes = view(line);
        return bytes.size() > key.size() && bytes[key.size()] == '=' &&
               memcmp(bytes.data(), key.data(), size_t(key.size())) == 0;
    }

    // The table's size is not a power of two, so that a large file's table
    // need not be up to twice the size its keys ask for: a hash picks its
    // first slot by its place in the range of 32-bit hashes.
    size_t firstSlot(size_t hash) const { return size_t((quint64(quint32(hash)) * slots.size()) >> 32); }
    size_t nextSlot(size_t i) const { return i + 1 == slots.size() ? 0 : i + 1; }

    const Slot* findSlot(quint32 section, QByteArrayView key, size_t hash) const {
        if (slots.empty()) return nullptr;
        for (size_t i = firstSlot(hash);; i = nextSlot(i)) {
            const Slot& slot = slots[i];
            if (slot.section == 0) return nullptr;
            if (slot.hash == quint32(hash) && slot.section == section &&
                holdsKey(sections[slot.section].lines[slot.line], key))
                return &slot;
        }
    }

    // The table is kept at most three quarters full.
    static bool tooFull(size_t used, size_t size) { return used * 4 > size * 3; }

    // Grows to twice the size, or to room for atLeast keys at two thirds full.
    void grow(size_t atLeast = 0) {
        std::vector<Slot> old = std::move(slots);
        slots.assign(std::max({size_t(1024), old.size() * 2, atLeast / 2 * 3 + 1}), Slot{});
        for (const Slot& slot : old)
            if (slot.section != 0) place(slot);
    }

    // Puts a slot known not to be in the table.
    void place(const Slot& slot) {
        size_t i = firstSlot(slot.hash);
        while (slots[i].section != 0)
            i = nextSlot(i);
        slots[i] = slot;
    }

    // Orders the keys read by hash, lines of one hash in file order: they were
    // taken in file order, and a stable sort on the hash by its two halves
    // keeps it, in two passes over the array instead of a comparison sort.
    // The result is an array of its size: the one the keys grew in is given back.
    static void sortByHash(std::vector<ReadKey>& keys) {
        if (keys.size() < 4096) {
            std::sort(keys.begin(), keys.end());
            keys.shrink_to_fit();
            return;
        }
        std::vector<size_t> start(65537);
        const auto pass = [&start](const std::vector<ReadKey>& from, std::vector<ReadKey>& to, int shift) {
            std::fill(start.begin(), start.end(), 0);
            for (const ReadKey& k : from)
                ++start[((k.hash >> shift) & 0xFFFF) + 1];
            for (size_t i = 1; i < start.size(); ++i)
                start[i] += start[i - 1];
            for (const ReadKey& k : from)
                to[start[(k.hash >> shift) & 0xFFFF]++] = k;
        };
        std::vector<ReadKey> low(keys.size());
        pass(keys, low, 0);
        keys = std::vector<ReadKey>();
        std::vector<ReadKey> sorted(low.size());
        pass(low, sorted, 16);
        low = std::vector<ReadKey>();
        keys.swap(sorted);
    }

    // False when no line the section read holds the key: its group or its
    // name is none of theirs.
    static bool mayHoldRead(const Section& s, QByteArrayView key) {
        if (!s.read) return false;
        // The name first: its table is the cheaper to ask, and a key no
        // item has (one no file now writes) is told by it alone.
        const qsizetype group = groupSize(key);
        return s.names.contains(nameTag(key.sliced(group))) && s.groups.contains(key.first(group));
    }

    // Whether a key of the section may hold the name after its group; see KeyNameUsed.
    bool nameUsed(quint32 section, QByteArrayView name) const {
        if (section == 0) return false;
        const Section& s = sections[section];
        if (!s.read || s.keysAdded) return true;
        return s.names.contains(nameTag(name));
    }

    // The line read in the section that holds the key, or null.
    const Line* findReadKey(quint32 section, QByteArrayView key, size_t hash) const {
        const Section& s = sections[section];
        if (!mayHoldRead(s, key)) return nullptr;
        if (!s.keys) {
            std::vector<ReadKey> keys;
            for (size_t i = 0; i < s.lines.size(); ++i) {
                if (s.lines[i].repeated) continue;
                const QByteArrayView bytes = view(s.lines[i]);
                const char* const eq =
                    static_cast<const char*>(memchr(bytes.data(), '=', size_t(bytes.size())));
                if (eq)
                    keys.push_back(
                        ReadKey{quint32(hashOf(QByteArrayView(bytes.data(), eq), section)), quint32(i)});
            }
            sortByHash(keys);
            s.keys.emplace(std::move(keys));
        }
        const std::vector<ReadKey>& keys = *s.keys;
        auto it = std::lower_bound(keys.begin(), keys.end(), ReadKey{quint32(hash), 0});
        for (; it != keys.end() && it->hash == quint32(hash); ++it)
            if (holdsKey(s.lines[it->line], key)) return &s.lines[it->line];
        return nullptr;
    }

    // Indexes a key line unless the section has the key on an earlier line;
    // false then.
    bool indexKey(quint32 section, QByteArrayView key, size_t hash, quint32 line) {
        if (tooFull(slotsUsed + 1, slots.size())) grow();
        size_t i = firstSlot(hash);
        for (;; i = nextSlot(i)) {
            const Slot& slot = slots[i];
            if (slot.section == 0) break;
            if (slot.hash == quint32(hash) && slot.section == section &&
                holdsKey(sections[slot.section].lines[slot.line], key))
                return false;
        }
        slots[i] = Slot{quint32(hash), section, line};
        ++slotsUsed;
        return true;
    }

    // ---- reading ----

    static QByteArrayView headerName(QByteArrayView line, bool* ok) {
        const qsizetype close = line.indexOf(']', 1);
        *ok = close > 0;
        return *ok ? line.sliced(1, close - 1) : QByteArrayView();
    }

    // How many bytes two texts start with alike, compared a word at a time.
    static qsizetype sharedStart(QByteArrayView a, QByteArrayView b) {
        const qsizetype n = std::min(a.size(), b.size());
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            const quint64 x =
                qFromLittleEndian<quint64>(a.data() + i) ^ qFromLittleEndian<quint64>(b.data() + i);
            if (x != 0) return i + qCountTrailingZeroBits(x) / 8;
        }
        while (i < n && a[i] == b[i])
            ++i;
        return i;
    }

    // Calls f(prefix, number, where its "_" is) for each list item a key is under: each "_"
    // after one to nine digits ends the item's number, and the digits follow
    // its prefix. Only items whose "_" stands at or after `from` are named;
    // `from` starts no digit run in the middle.
    template <class F> static void forEachListItem(QByteArrayView key, F&& f, qsizetype from = 0) {
        const char* const d = key.data();
        qsizetype digitsFrom = -1; // where the digits just read began
        qint32 number = 0;
        for (qsizetype i = from; i < key.size(); ++i) {
            const char c = d[i];
            if (c >= '0' && c <= '9') {
                if (digitsFrom < 0) {
                    digitsFrom = i;
                    number = 0;
                }
                if (i - digitsFrom < 9) number = number * 10 + (c - '0');
                continue;
            }
            if (c == '_' && digitsFrom >= 0 && i - digitsFrom <= 9) f(key.first(digitsFrom), number, i);
            digitsFrom = -1;
        }
    }

    static void noteListItem(QHash<QByteArrayView, qint32>& max, QByteArrayView key) {
        forEachListItem(key, [&max](QByteArrayView prefix, qint32 number, qsizetype) {
            qint32& known = max[prefix];
            if (known < number) known = number;
        });
    }

    // Marks the later lines of each key as a section is read, without an
    // index of every key: the keys of one group stand together in the files
    // written here ("12_Mark" .. "12_Holes20_HQFCode"), so a key can repeat
    // only within its group's run of lines, and the runs of a list's items
    // mostly hold the same names in the same order. A run whose names are
    // those of a run found free of repeats, in order, is free of them too;
    // any other run has its names compared through a small table; a group
    // that comes back after other groups has its runs compared together
    // when the section ends.
    // The runs of a section's keys as they were read: each group's runs in
    // file order, as lines [first, end) of the section.
    struct RunLines {
        quint32 first = 0;
        quint32 end = 0;
        quint32 next = 0; // the group's next run + 1, 0 for none
    };
    struct GroupRuns {
        quint32 first = 0;
        quint32 last = 0;
    };
    struct ReadRuns {
        std::vector<RunLines> runs;
        std::vector<GroupRuns> groupRuns;
        bool anyKey = false;
    };
    // Some of a group's runs: those of a part of a section, whose lines start
    // at offset among the section's.
    struct GroupPart {
        const ReadRuns* read;
        quint32 group;
        size_t offset;
    };

    class SectionReader {
        struct Name;

    public:
        SectionReader(const Text& text, const char* end) : m_text(text), m_end(end) {}

        // Starts a section, read into s; its runs go into read.
        void begin(Section& s, ReadRuns& read) {
            m_section = &s;
            m_read = &read;
            m_groupSize = -1;
            m_comeBack = false;
            m_templates.clear();
        }

        // What the reader needs of the run being read at every key line,
        // kept by the caller between lines: the run's group as a word (a
        // mask of none against a head of one when it is not told that way),
        // and the names of the template the run is being compared with from
        // the next key on (left < 0 once it differs).
        struct Run {
            quint64 groupHead = 1;
            quint64 groupMask = 0;
            qsizetype groupSize = -1;
            const Name* next = nullptr;
            qsizetype left = -1;
        };

        // A key line just added to the section's lines.
        Q_ALWAYS_INLINE static void key(Run& run, const char* key, qsizetype size, const char* end,
                                        SectionReader& reader) {
            if (Q_LIKELY(end - key >= 8 && size >= run.groupSize &&
                         (qFromLittleEndian<quint64>(key) & run.groupMask) == run.groupHead))
                step(run, key, size, end);
            else
                run = reader.otherKey(run, key, size);
        }

        // Ends the section.
        void finish(const Run& run) {
            end(m_section->lines.size(), run);
            if (m_comeBack) compareComeBack();
            m_section = nullptr;
        }

        // Marks the later lines of each name among the runs of one group,
        // taken from the parts in order: a name in a later run of the group
        // than its first is a repeat.
        void compareRuns(Lines& lines, const GroupPart* parts, size_t count, qsizetype group) {
            m_seen.clear();
            for (size_t p = 0; p < count; ++p) {
                const std::vector<RunLines>& runs = parts[p].read->runs;
                for (quint32 r = parts[p].read->groupRuns[parts[p].group].first + 1; r != 0;
                     r = runs[r - 1].next) {
                    runNames(lines, parts[p].offset, runs[r - 1], group);
                    for (size_t i = 0; i < m_names.size(); ++i) {
                        Line& l = lines[m_lines[i]];
                        if (l.repeated) continue;
                        if (m_seen.contains(m_names[i].view()))
                            l.repeated = 1;
                        else
                            m_seen.insert(m_names[i].view(), true);
                    }
                }
            }
        }

    private:
        // A key's name with its first eight bytes as a number, for comparing
        // names mostly that short.
        struct Name {
            const char* data;
            qsizetype size;
            quint64 head;
            quint64 mask;
            bool is(const Name& o) const {
                return size == o.size && head == o.head &&
                       (size <= 8 || sameBytes(data + 8, o.data + 8, size - 8));
            }
            // Whether the n bytes at p are this name; bytes up to end may be read.
            Q_ALWAYS_INLINE bool holds(const char* p, qsizetype n, const char* end) const {
                if (n != size) return false;
                const quint64 h =
                    end - p >= 8 ? qFromLittleEndian<quint64>(p) & mask : Name::headOf(p, n, end);
                return h == head && (n <= 8 || sameBytes(data + 8, p + 8, n - 8));
            }
            static quint64 headMask(qsizetype n) {
                return n >= 8 ? ~quint64(0) : (quint64(1) << (8 * n)) - 1;
            }
            // The first n bytes (up to eight) at p as a number.
            static quint64 headOf(const char* p, qsizetype n, const char* end) {
                if (n <= 0) return 0;
                if (end - p >= 8) return qFromLittleEndian<quint64>(p) & headMask(n);
                quint64 w = 0;
                for (qsizetype i = 0; i < n && i < 8; ++i)
                    w |= quint64(quint8(p[i])) << (8 * i);
                return w;
            }
            QByteArrayView view() const { return QByteArrayView(data, size); }
        };
        Name nameOf(const char* p, qsizetype n) const {
            return Name{p, n, Name::headOf(p, n, m_end), Name::headMask(n)};
        }

        bool inRun(const char* key, qsizetype size) const {
            // The group ends at the key's first "_": a key starting with it is of it.
            if (m_groupSize < 0) return false;
            if (m_groupSize == 0) return !memchr(key, '_', size_t(size));
            return size >= m_groupSize && sameBytes(key, m_group, m_groupSize);
        }

        Run start(QByteArrayView key) {
            m_groupSize = groupSize(key);
            m_group = key.data();
            // Groups of one to eight bytes are told by a word; others never
            // match it and are told byte by byte.
            Run r;
            const bool word = m_groupSize > 0 && m_groupSize <= 8;
            r.groupHead = word ? Name::headOf(key.data(), m_groupSize, m_end) : 1;
            r.groupMask = word ? Name::headMask(m_groupSize) : 0;
            r.groupSize = m_groupSize;
            m_read->anyKey = true;
            std::vector<RunLines>& runs = m_read->runs;
            std::vector<GroupRuns>& groupRuns = m_read->groupRuns;
            const quint32 run = quint32(runs.size());
            runs.push_back(RunLines{quint32(m_section->lines.size() - 1), 0, 0});
            const QByteArrayView group = key.first(m_groupSize);
            const auto it = m_section->groups.constFind(group);
            if (it == m_section->groups.constEnd()) {
                m_section->groups.insert(group, quint32(groupRuns.size()));
                groupRuns.push_back(GroupRuns{run, run});
            } else {
                GroupRuns& g = groupRuns[*it];
                runs[g.last].next = run + 1;
                g.last = run;
                m_comeBack = true;
            }
            if (!m_templates.empty()) {
                r.next = m_templates.front().data();
                r.left = qsizetype(m_templates.front().size());
            }
            return r;
        }

        // One more key of the run: still its template's names?
        Q_ALWAYS_INLINE static void step(Run& run, const char* key, qsizetype size, const char* end) {
            if (run.left <= 0) {
                run.left = -1;
                return;
            }
            if (run.next->holds(key + run.groupSize, size - run.groupSize, end)) {
                ++run.next;
                --run.left;
            } else {
                run.left = -1;
            }
        }

        // A key the run's word does not tell: of the run after all, or the first of the next.
        Q_NEVER_INLINE Run otherKey(Run run, const char* key, qsizetype size) {
            if (!inRun(key, size)) {
                // The run ends before this line.
                end(m_section->lines.size() - 1, run);
                run = start(QByteArrayView(key, size));
            }
            step(run, key, size, m_end);
            return run;
        }

        // Ends the run, if any, before the line numbered.
        void end(size_t line, const Run& run) {
            if (m_groupSize < 0) return;
            m_read->runs.back().end = quint32(line);
            // A run that kept to its template's names is free of repeats.
            if (run.left < 0) check();
            m_groupSize = -1;
        }

        // The key lines of a run, as name and line (of lines, the run's
        // lines starting at offset).
        void runNames(const Lines& lines, size_t offset, const RunLines& run, qsizetype group) {
            m_names.clear();
            m_lines.clear();
            for (size_t i = run.first + offset; i < run.end + offset; ++i) {
                const QByteArrayView bytes = m_text.view(lines[i]);
                const void* eq = memchr(bytes.data(), '=', size_t(bytes.size()));
                if (!eq) continue;
                const qsizetype keySize = static_cast<const char*>(eq) - bytes.data();
                m_names.push_back(nameOf(bytes.data() + group, keySize - group));
                m_lines.push_back(i);
            }
        }

        // A run the template it was compared with did not cover.
        void check() {
            runNames(m_section->lines, 0, m_read->runs.back(), m_groupSize);
            // Another run found free of repeats may hold its names.
            for (size_t t = 1; t < m_templates.size(); ++t) {
                const std::vector<Name>& names = m_templates[t];
                if (m_names.size() > names.size() ||
                    !std::equal(m_names.begin(), m_names.end(), names.begin(),
                                [this](const Name& a, const Name& b) { return a.is(b); }))
                    continue;
                std::rotate(m_templates.begin(), m_templates.begin() + qsizetype(t),
                            m_templates.begin() + qsizetype(t) + 1);
                return;
            }
            // Compared name with name through a table of the run's size.
            size_t size = 16;
            while (size < m_names.size() * 2)
                size *= 2;
            m_table.assign(size, 0);
            bool repeats = false;
            for (size_t i = 0; i < m_names.size(); ++i) {
                const quint64 tag = nameTag(m_names[i].view());
                size_t slot = size_t(tag) & (size - 1);
                for (; m_table[slot] != 0; slot = (slot + 1) & (size - 1))
                    if (m_names[m_table[slot] - 1].is(m_names[i])) break;
                if (m_table[slot] != 0) {
                    m_section->lines[m_lines[i]].repeated = 1;
                    repeats = true;
                    continue;
                }
                m_table[slot] = quint32(i + 1);
                m_section->names.insert(tag);
            }
            if (repeats) return;
            if (m_templates.size() == kTemplates) m_templates.pop_back();
            m_templates.insert(m_templates.begin(), m_names);
        }

        // The groups whose runs stand apart.
        void compareComeBack() {
            const std::vector<GroupRuns>& groupRuns = m_read->groupRuns;
            for (size_t g = 0; g < groupRuns.size(); ++g) {
                if (groupRuns[g].first == groupRuns[g].last) continue;
                const QByteArrayView first =
                    m_text.view(m_section->lines[m_read->runs[groupRuns[g].first].first]);
                const GroupPart part{m_read, quint32(g), 0};
                compareRuns(m_section->lines, &part, 1, groupSize(first.first(first.indexOf('='))));
            }
        }

        static constexpr size_t kTemplates = 4;
        const Text& m_text;
        const char* const m_end; // of the bytes read
        Section* m_section = nullptr;
        // The run being read: its group (-1 when none).
        const char* m_group = nullptr;
        qsizetype m_groupSize = -1;

        ReadRuns* m_read = nullptr;
        bool m_comeBack = false;
        QHash<QByteArrayView, bool> m_seen;
        // The names of runs found free of repeats, the last matched first.
        std::vector<std::vector<Name>> m_templates;
        std::vector<Name> m_names;
        std::vector<quint32> m_lines;
        std::vector<quint32> m_table;
    };

    // Room for a section's lines: a few at first, then the lines still to
    // come at the length of those so far, so a large section grows once or
    // twice. Room never touched costs no memory.
    static void makeRoom(Lines& lines, size_t bytesSoFar, size_t bytesLeft) {
        const size_t n = lines.size();
        if (n == 0) {
            lines.reserve(64);
            return;
        }
        const size_t perLine = std::max<size_t>(1, bytesSoFar / n);
        const size_t expected = bytesLeft / perLine;
        lines.reserve(std::max(n + n / 2, n + expected + expected / 8) + 16);
    }

    void parse(const QByteArray& bytes) {
        clear();
        source = bytes;
        parseSource();
    }
    // The same for n bytes read into a block of largepages::allocate(), which
    // the text keeps.
    void parse(std::unique_ptr<char, Release> block, size_t n) {
        clear();
        ownBytes = std::move(block);
        source = QByteArray::fromRawData(ownBytes.get(), qsizetype(n));
        parseSource();
    }
    // A large text is read in chunks side by side, each cut at a line start
    // and read on a thread of its own into sections of its own; the chunks'
    // sections are then joined in order on the calling thread, which also
    // compares the runs of a group found in more than one chunk. A chunk is
    // at least kChunkFrom bytes; a processor with one core reads in one.
    static constexpr size_t kChunkFrom = size_t(1) << 20;
    static constexpr size_t kMostChunks = 8;
    // For tests: where the next texts read are cut, whatever their size.
    std::vector<size_t> forcedCuts;

    // What one chunk read: its sections, the first of which goes on with the
    // section open where the chunk starts, and how their keys ran.
    struct Chunk {
        std::vector<Section> sections;
        std::vector<ReadRuns> read;
        std::exception_ptr failed;
    };

    // The first line start at or after byte at of the text.
    static size_t lineStartFrom(const char* text, size_t size, size_t at) {
        if (at == 0 || at >= size) return std::min(at, size);
        if (text[at - 1] == '\n') return at;
        if (text[at - 1] == '\r') return text[at] == '\n' ? at + 1 : at;
        const void* lf = memchr(text + at, '\n', size - at);
        const size_t lfAt = lf ? size_t(static_cast<const char*>(lf) - text) : size;
        const void* cr = memchr(text + at, '\r', lfAt - at);
        if (!cr) return lf ? lfAt + 1 : size;
        const size_t crAt = size_t(static_cast<const char*>(cr) - text);
        return crAt + 1 < size && text[crAt + 1] == '\n' ? crAt + 2 : crAt + 1;
    }

    // How many chunks a text of size bytes is read in: no more than the
    // cores the program may run on.
    static size_t chunksFor(size_t size) {
        const size_t cores = size_t(std::max(QThread::idealThreadCount(), 1));
        return cores < 2 || size < 2 * kChunkFrom ? 1 : std::min({cores, kMostChunks, size / kChunkFrom});
    }

    // Where the chunks of the text start, and its end.
    std::vector<size_t> chunkStarts(const char* text, size_t size) const {
        std::vector<size_t> cuts;
        // Lines too long or too far in for a line of the bytes read are kept
        // in a side table of the text, which one thread only fills.
        if (size <= kMaxLineSize) {
            if (!forcedCuts.empty()) {
                cuts = forcedCuts;
            } else {
                const size_t n = chunksFor(size);
                for (size_t k = 1; k < n; ++k)
                    cuts.push_back(size / n * k);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        std::vector<size_t> starts{0};
        for (size_t cut : cuts)
            starts.push_back(std::max(starts.back(), lineStartFrom(text, size, cut)));
        starts.push_back(size);
        return starts;
    }

    void parseSource() {
        const char* const text = source.constData();
        const size_t size = size_t(source.size());
        const std::vector<size_t> starts = chunkStarts(text, size);
        std::vector<Chunk> chunks(starts.size() - 1);
        const auto read = [&](size_t k) {
            try {
                readChunk(starts[k], starts[k + 1], k > 0, chunks[k]);
            } catch (...) {
                chunks[k].failed = std::current_exception();
            }
        };
        files::runInParts(chunks.size(), read);
        for (const Chunk& c : chunks)
            if (c.failed) std::rethrow_exception(c.failed);
        joinChunks(chunks);
        lastSection = -1;
        finalNewline = size > 0 && (text[size - 1] == '\r' || text[size - 1] == '\n');
    }

    // Reads the lines of bytes [chunkFrom, chunkTo) of the text, which start
    // and end with a line, into the chunk; the lines before them are taken
    // to be in a section with a header when inSection. On a thread of its own
    // this touches nothing of the text but its bytes.
    void readChunk(size_t chunkFrom, size_t chunkTo, bool inSection, Chunk& chunk) {
        const char* const text = source.constData();
        const size_t size = size_t(source.size());
        SectionReader reader(*this, text + size);
        chunk.sections.emplace_back();
        chunk.read.emplace_back();
        Section* s = &chunk.sections.back();
        Lines* lines = &s->lines;
        bool header = inSection;
        if (header) reader.begin(*s, chunk.read.back());
        size_t sectionFrom = chunkFrom;
        // Every line's offset and size fit a line of the bytes read.
        const bool small = size <= kMaxLineSize;
        SectionReader::Run run;
        const auto endSection = [&] {
            if (header) reader.finish(run);
            run = SectionReader::Run();
            // A small section's room beyond its lines is given back.
            if (lines->capacity() > 2 * lines->size() + 64 && lines->size() < 65536) lines->shrink_to_fit();
        };
        const auto startSection = [&](size_t from, size_t to) Q_DECL_COLD_FUNCTION {
            endSection();
            chunk.sections.emplace_back();
            chunk.read.emplace_back();
            s = &chunk.sections.back();
            s->hasHeader = s->read = true;
            s->header = readLine(QByteArrayView(text + from, qsizetype(to - from)));
            lines = &s->lines;
            header = true;
            sectionFrom = to;
            makeRoom(*lines, 0, chunkTo - to);
            reader.begin(*s, chunk.read.back());
        };
        textlines::forEachLine(
            text + chunkFrom, chunkTo - chunkFrom,
            [&](size_t from, size_t to, std::ptrdiff_t eq) __attribute__((always_inline)) {
                const std::ptrdiff_t keySize = eq - std::ptrdiff_t(from);
                from += chunkFrom;
                to += chunkFrom;
                if (Q_UNLIKELY(text[from] == '[') && from < to) {
                    startSection(from, to);
                    return;
                }
                if (Q_UNLIKELY(lines->size() == lines->capacity()))
                    makeRoom(*lines, from - sectionFrom, chunkTo - from);
                if (Q_LIKELY(small)) {
                    Line l;
                    l.at = quint32(from);
                    l.size = quint32(to - from);
                    lines->push_back(l);
                } else {
                    lines->push_back(readLine(QByteArrayView(text + from, qsizetype(to - from))));
                }
                if (eq >= 0 && header) SectionReader::key(run, text + from, keySize, text + size, reader);
            });
        endSection();
    }

    // The chunks' sections in order: the first section of each chunk after
    // the first goes on with the last section before it. A section read in
    // more than one chunk gets lines of its full size, into which each part
    // is copied on a thread of its own (the calling thread only works out
    // where), and the part's own lines are given back there too; the
    // groups and names of its later parts join those of its first on the
    // calling thread meanwhile.
    void joinChunks(std::vector<Chunk>& chunks) {
        ++linesMoved;
        sections.clear();
        readFromFile = false;
        SectionReader reader(*this, source.constData() + source.size());
        // A section some of whose keys were read in a later chunk: the parts
        // of it each chunk read, and the sections those later parts read.
        struct Spread {
            size_t section;
            std::vector<GroupPart> parts;
            std::vector<Section*> pieces; // of parts[1] on
        };
        std::vector<Spread> spreads;
        // What is left to do once the lines are in place: the runs of groups
        // read in more than one part compared, by section.
        std::vector<std::pair<size_t, QHash<QByteArrayView, std::vector<GroupPart>>>> comparisons;
        // A part of a joined section: its lines and where they go.
        struct Copy {
            Lines* from;
            size_t section;
            size_t at;
            bool keyless;
        };
        std::vector<Copy> copies;
        // The first parts of joined sections, taken out of them while they get their full lines.
        std::vector<Lines> firstParts;
        firstParts.reserve(chunks.size());
        std::vector<std::pair<size_t, size_t>> joined; // section, lines in all
        for (size_t k = 0; k < chunks.size(); ++k) {
            Chunk& chunk = chunks[k];
            for (size_t j = 0; j < chunk.sections.size(); ++j) {
                Section& piece = chunk.sections[j];
                const ReadRuns& read = chunk.read[j];
                if (k == 0 || j > 0) {
                    sections.push_back(std::move(piece));
                    Section& s = sections.back();
                    readFromFile = readFromFile || (s.hasHeader && read.anyKey);
                    // A section going on in the chunks after is joined when
                    // any of them holds more of its lines.
                    if (j + 1 == chunk.sections.size()) {
                        size_t total = s.lines.size();
                        for (size_t m = k + 1; m < chunks.size(); ++m) {
                            total += chunks[m].sections.front().lines.size();
                            if (chunks[m].sections.size() > 1) break;
                        }
                        if (total > s.lines.size()) {
                            firstParts.push_back(std::move(s.lines));
                            copies.push_back(Copy{&firstParts.back(), sections.size() - 1, 0, false});
                            joined.emplace_back(sections.size() - 1, total);
                            if (s.hasHeader)
                                spreads.push_back(Spread{sections.size() - 1, {{&read, 0, 0}}, {}});
                        }
                    }
                    continue;
                }
                Section& s = sections.back();
                // Where the part goes: after the parts before it.
                size_t offset = 0;
                if (!copies.empty() && copies.back().section == sections.size() - 1)
                    offset = copies.back().at + copies.back().from->size();
                else
                    offset = s.lines.size(); // no part after the first holds lines
                if (piece.lines.empty()) {
                    // Nothing to copy; its groups are none either.
                } else {
                    copies.push_back(Copy{&piece.lines, sections.size() - 1, offset, !s.hasHeader});
                }
                // Lines before any header hold no keys.
                if (!s.hasHeader) continue;
                readFromFile = readFromFile || read.anyKey;
                if (piece.lines.empty()) continue;
                // A section with a header that has lines in a later chunk was
                // joined, so its parts are listed.
                Spread& spread = spreads.back();
                Q_ASSERT(spread.section == sections.size() - 1);
                spread.parts.push_back(GroupPart{&read, 0, offset});
                spread.pieces.push_back(&piece);
            }
        }
        // The groups and names of a section's later parts join those of its
        // first: a group read first in a later part is the section's from
        // there on; one read in more than one part has its runs compared
        // once the lines are in place. The parts' tables are given back.
        const auto joinNames = [&] {
            for (Spread& spread : spreads) {
                Section& s = sections[spread.section];
                qsizetype more = 0;
                for (const Section* piece : spread.pieces)
                    more += piece->groups.size();
                s.groups.reserve(s.groups.size() + more);
                // The part each group was first read in, for groups read first
                // after the first part.
                QHash<QByteArrayView, quint32> laterGroups;
                QHash<QByteArrayView, std::vector<GroupPart>> runsOf;
                for (size_t p = 1; p < spread.parts.size(); ++p) {
                    Section& piece = *spread.pieces[p - 1];
                    const GroupPart& part = spread.parts[p];
                    for (auto it = piece.groups.cbegin(); it != piece.groups.cend(); ++it) {
                        // Looked up once: a group not yet the section's is added.
                        const qsizetype before = s.groups.size();
                        quint32& first = s.groups[it.key()];
                        if (s.groups.size() != before) {
                            first = it.value();
                            laterGroups.insert(it.key(), quint32(p));
                            continue;
                        }
                        std::vector<GroupPart>& runs = runsOf[it.key()];
                        if (runs.empty()) {
                            const GroupPart& at = spread.parts[laterGroups.value(it.key(), 0)];
                            runs.push_back(GroupPart{at.read, first, at.offset});
                        }
                        runs.push_back(GroupPart{part.read, it.value(), part.offset});
                    }
                    for (quint64 tag : piece.names.slots)
                        if (tag != 0) s.names.insert(tag);
                    piece.groups = {};
                }
                if (!runsOf.isEmpty()) comparisons.emplace_back(spread.section, std::move(runsOf));
            }
        };
        for (const auto& [section, total] : joined)
            sections[section].lines.resize(total); // left unwritten: every line is copied in
        const auto copy = [&](size_t i) {
            const Copy& c = copies[i];
            Line* const to = sections[c.section].lines.data() + c.at;
            std::copy(c.from->begin(), c.from->end(), to);
            if (c.keyless)
                for (size_t n = 0; n < c.from->size(); ++n)
                    to[n].repeated = 0;
            Lines().swap(*c.from);
        };
        // Threads for large parts only; small ones are copied here. While
        // the threads copy, this one joins the names: the section's tables,
        // which last as long as the text, are made where its others are.
        size_t copied = 0;
        for (const Copy& c : copies)
            copied += c.from->size();
        if (copied * sizeof(Line) >= kChunkFrom) {
            std::exception_ptr failed;
            files::runInParts(copies.size() + 1, [&](size_t i) {
                if (i > 0) {
                    copy(i - 1);
                    return;
                }
                // Nothing may leave the calling thread's part while the threads run.
                try {
                    joinNames();
                } catch (...) {
                    failed = std::current_exception();
                }
            });
            if (failed) std::rethrow_exception(failed);
        } else {
            for (size_t i = 0; i < copies.size(); ++i)
                copy(i);
            joinNames();
        }
        for (auto& [section, groups] : comparisons)
            for (auto it = groups.cbegin(); it != groups.cend(); ++it)
                reader.compareRuns(sections[section].lines, it->data(), it->size(), it.key().size());
        for (size_t i = 1; i < sections.size(); ++i) {
            bool ok = false;
            const QByteArrayView name = headerName(view(sections[i].header), &ok);
            if (ok && !index.contains(name)) index.insert(name, quint32(i));
        }
    }

    QByteArray serialize() const {
        qsizetype total = 0;
        qsizetype lineCount = 0;
        for (const Section& s : sections) {
            if (s.hasHeader) {
                total += view(s.header).size() + 2;
                ++lineCount;
            }
            for (const Line& l : s.lines)
                total += view(l).size() + 2;
            lineCount += qsizetype(s.lines.size());
        }
        if (lineCount == 0) return QByteArray();
        QByteArray out(total, Qt::Uninitialized);
        char* o = out.data();
        const auto put = [&o, this](const Line& l) {
            const QByteArrayView bytes = view(l);
            if (!bytes.isEmpty()) memcpy(o, bytes.data(), size_t(bytes.size()));
            o += bytes.size();
            *o++ = '\r';
            *o++ = '\n';
        };
        for (const Section& s : sections) {
            if (s.hasHeader) put(s.header);
            for (const Line& l : s.lines)
                put(l);
        }
        if (!finalNewline) out.chop(2);
        return out;
    }

    // The same bytes handed to sink(QByteArrayView) -> bool in parts
    // gathered in a buffer of `capacity` bytes (a longer line goes by
    // itself), so that a large file is written as it is put together;
    // false as soon as the sink refuses a part.
    template <class Sink> bool serializeTo(char* buffer, size_t capacity, Sink&& sink) const {
        size_t used = 0;
        bool any = false;
        const auto flush = [&] {
            const bool ok = used == 0 || sink(QByteArrayView(buffer, qsizetype(used)));
            used = 0;
            return ok;
        };
        // Lines read that stand one after another in the bytes read, a CR LF
        // apart, are those bytes as they are: most of a file saved again
        // goes on as such runs, whole parts of them straight from the bytes
        // read rather than line by line through the buffer.
        const char* runFrom = nullptr;
        const char* runTo = nullptr;
        const auto putBytes = [&](QByteArrayView bytes) {
            while (!bytes.isEmpty()) {
                if (used == 0 && size_t(bytes.size()) >= capacity) {
                    if (!sink(bytes.first(qsizetype(capacity)))) return false;
                    bytes = bytes.sliced(qsizetype(capacity));
                    continue;
                }
                const size_t n = std::min(capacity - used, size_t(bytes.size()));
                memcpy(buffer + used, bytes.data(), n);
                used += n;
                bytes = bytes.sliced(qsizetype(n));
                if (used == capacity && !flush()) return false;
            }
            return true;
        };
        const auto endRun = [&] {
            if (!runFrom) return true;
            const QByteArrayView run(runFrom, qsizetype(runTo - runFrom));
            runFrom = nullptr;
            return putBytes(run);
        };
        const char* const read = source.constData();
        const auto crlf = [](const char* p) { return p[0] == '\r' && p[1] == '\n'; };
        // Each line after the first goes after a line break: the text's
        // last line has one only when the text ended in one.
        const auto put = [&](const Line& l) {
            if (l.kind == Read) {
                const char* at = read + l.at;
                if (runFrom && at == runTo + 2 && crlf(runTo)) {
                    runTo = at + l.size;
                    return true;
                }
                if (!endRun()) return false;
                // The line break before it is in the bytes read, or goes first.
                if (any && !(l.at >= 2 && crlf(at - 2)) && !putBytes(QByteArrayView("\r\n", 2))) return false;
                runFrom = any && l.at >= 2 && crlf(at - 2) ? at - 2 : at;
                runTo = at + l.size;
                any = true;
                return true;
            }
            if (!endRun()) return false;
            const QByteArrayView bytes = view(l);
            const size_t size = size_t(bytes.size()) + (any ? 2 : 0);
            if (size > capacity - used) {
                if (!flush()) return false;
                if (size > capacity) {
                    if (any && !sink(QByteArrayView("\r\n", 2))) return false;
                    any = true;
                    return sink(bytes);
                }
            }
            char* o = buffer + used;
            if (any) {
                o[0] = '\r';
                o[1] = '\n';
                o += 2;
            }
            if (!bytes.isEmpty()) memcpy(o, bytes.data(), size_t(bytes.size()));
            used += size;
            any = true;
            return true;
        };
        for (const Section& s : sections) {
            if (s.hasHeader && !put(s.header)) return false;
            for (const Line& l : s.lines)
                if (!put(l)) return false;
        }
        if (!endRun()) return false;
        if (any && finalNewline) {
            if (capacity - used < 2 && !flush()) return false;
            buffer[used++] = '\r';
            buffer[used++] = '\n';
        }
        return flush();
    }

    const Section* find(QByteArrayView name) const {
        const auto it = index.constFind(name);
        return it == index.constEnd() ? nullptr : &sections[*it];
    }

    // The line holding the key, or null.
    // Readers mostly ask for a section's keys in the order they were written:
    // the lines just after the last one found are tried before any index, so
    // reading a file runs through it in order. While a file just read is not
    // written to, the lines a little before the last one found are tried too
    // (readers go back a few keys within an item), and so are the first lines
    // of a section not read before. Any line found is the key's line: the
    // later lines of a key are marked.
    mutable quint32 cursorSection = 0;
    mutable size_t cursorLine = 0;
    static constexpr size_t kCursorReach = 4;
    static constexpr size_t kWideReach = 16;

    // Null also when the lines read are known not to hold the key (notRead
    // is then set): only a key written since can.
    const Line* nearLine(quint32 section, QByteArrayView key, bool& notRead) const {
        const Lines& lines = sections[section].lines;
        const bool sameSection = section == cursorSection;
        const bool wide = readFromFile;
        if (!sameSection && !wide) return nullptr;
        const size_t from = sameSection ? std::min(lines.size(), cursorLine + 1) : 0;
        const size_t ahead = wide ? kWideReach : kCursorReach;
        const auto at = [&](size_t i) -> const Line* {
            if (lines[i].repeated || !holdsKey(lines[i], key)) return nullptr;
            cursorSection = section;
            cursorLine = i;
            return &lines[i];
        };
        // The few lines ahead, then those behind, then the rest ahead: a
        // reader going back within an item finds its key before a long look
        // ahead.
        const size_t near = std::min(lines.size(), from + kCursorReach);
        for (size_t i = from; i < near; ++i)
            if (const Line* l = at(i)) return l;
        if (!wide) return nullptr;
        // A key the section read does not have (an item's key never
        // written) is told by its group and name before a longer look.
        if (!mayHoldRead(sections[section], key)) {
            notRead = true;
            return nullptr;
        }
        const size_t back = std::min(from, kWideReach);
        for (size_t i = from; i-- > from - back;)
            if (const Line* l = at(i)) return l;
        const size_t end = std::min(lines.size(), from + ahead);
        for (size_t i = near; i < end; ++i)
            if (const Line* l = at(i)) return l;
        return nullptr;
    }

    const Line* line(quint32 section, QByteArrayView key) const {
        if (section == 0) return nullptr;
        bool notRead = false;
        if (const Line* l = nearLine(section, key, notRead)) return l;
        return indexedLine(section, key, hashOf(key, section), notRead);
    }
    Line* line(quint32 section, QByteArrayView key) {
        return const_cast<Line*>(std::as_const(*this).line(section, key));
    }

    // The line holding the key by the indexes, or null.
    const Line* indexedLine(quint32 section, QByteArrayView key, size_t hash, bool notRead = false) const {
        const Line* l = readFromFile && !notRead ? findReadKey(section, key, hash) : nullptr;
        if (!l) {
            const Slot* slot = findSlot(section, key, hash);
            if (slot) l = &sections[section].lines[slot->line];
        }
        if (l) {
            cursorSection = section;
            cursorLine = size_t(l - sections[section].lines.data());
        }
        return l;
    }
    const Line* line(QByteArrayView sectionName, QByteArrayView key) const {
        const auto it = index.constFind(sectionName);
        return it == index.constEnd() ? nullptr : line(*it, key);
    }

    // ---- writing ----

    // Writes into the section numbered, or makes it when the number is 0.
    void set(quint32 section, QByteArrayView sectionName, QByteArrayView key, QStringView value) {
        // The new line is built in place first; given back when not needed.
        const size_t room = size_t(key.size()) + 1 + size_t(value.size());
        char* at = reserve(room);
        if (!key.isEmpty()) memcpy(at, key.data(), size_t(key.size()));
        at[key.size()] = '=';
        char* v = at + key.size() + 1;
        const qsizetype valueSize = vb::toWin1252(value, v);
        for (qsizetype i = 0; i < valueSize; ++i)
            if (v[i] == '\r' || v[i] == '\n') v[i] = ' ';
        put(section, sectionName, key, at, room, QByteArrayView(at, key.size() + 1 + valueSize));
    }
    // The same for a value already in the file's bytes, without line breaks.
    void set(quint32 section, QByteArrayView sectionName, QByteArrayView key, QByteArrayView value) {
        const size_t room = size_t(key.size()) + 1 + size_t(value.size());
        char* at = made(key, value);
        put(section, sectionName, key, at, room, QByteArrayView(at, qsizetype(room)));
    }
    // The line key=value built in the room reserve() gives; committed only when kept.
    char* made(QByteArrayView key, QByteArrayView value) {
        char* at = reserve(size_t(key.size()) + 1 + size_t(value.size()));
        if (!key.isEmpty()) memcpy(at, key.data(), size_t(key.size()));
        at[key.size()] = '=';
        if (!value.isEmpty()) memcpy(at + key.size() + 1, value.data(), size_t(value.size()));
        return at;
    }
    // Gives a key's line the line made at `at` (room bytes reserved), unless it holds it already.
    void replace(Line& old, size_t room, QByteArrayView made) {
        // Saving a project again mostly writes the values already there.
        const QByteArrayView was = view(old);
        if (was == made) return;
        // A written line takes a value no longer than its own in place.
        if (old.kind == InBlock && was.size() >= made.size()) {
            memcpy(const_cast<char*>(was.data()), made.data(), size_t(made.size()));
            old.size = quint32(made.size());
            return;
        }
        commit(room);
        old = blockLine(made.data(), size_t(made.size()));
    }
    // Puts the line made (room bytes reserved at its start) as the key's.
    void put(quint32 section, QByteArrayView sectionName, QByteArrayView key, char* at, size_t room,
             QByteArrayView made) {
        if (section == 0) {
            // The header ends at its first "]": a name holding one would be
            // read back as another section's, and take that section's keys.
            if (sectionName.contains(']'))
                throw std::invalid_argument("A section name cannot hold \"]\": " +
                                            sectionName.toByteArray().toStdString());
            commit(room);
            const Line madeLine = blockLine(at, size_t(made.size()));
            ++linesMoved;
            if (!isEmpty() && finalNewline) sections.back().lines.push_back(Line{});
            Section s;
            s.hasHeader = true;
            QByteArray header;
            header.reserve(sectionName.size() + 2);
            header.append('[').append(sectionName).append(']');
            s.header = store(header);
            s.lines.push_back(madeLine);
            sections.push_back(std::move(s));
            section = quint32(sections.size() - 1);
            bool ok = false;
            index.insert(headerName(view(sections.back().header), &ok), section);
            lastSection = -1;
            indexKey(section, key, hashOf(key, section), 0);
            finalNewline = true;
            return;
        }
        const bool lastSection = section == sections.size() - 1;
        Section& s = sections[section];
        if (Line* found = line(section, key)) {
            replace(*found, room, made);
            return;
        }
        commit(room);
        const Line madeLine = blockLine(at, size_t(made.size()));
        // A new key goes after the section's last non-blank line; only blank
        // lines follow that place, so no key's line number moves.
        size_t pos = s.lines.size();
        while (pos > 0 && isBlankLine(view(s.lines[pos - 1])))
            --pos;
        ++linesMoved;
        s.lines.insert(s.lines.begin() + std::ptrdiff_t(pos), madeLine);
        s.keysAdded = true;
        indexKey(section, key, hashOf(key, section), quint32(pos));
        if (s.listMax) noteListItem(*s.listMax, made.first(key.size()));
        if (lastSection && pos == s.lines.size() - 1) finalNewline = true;
    }

    // The highest item under each list prefix, found when first asked for.
    void keyFacts(const Section& s) const {
        if (s.listMax) return;
        QHash<QByteArrayView, qint32>& max = s.listMax.emplace();
        // Keys of one item stand together and share their start: a list item
        // whose "_" lies within the start a key shares with the key before is
        // that key's item too, and was noted with it. Only the rest of each
        // key is looked at, from the digits the shared start ends in; a key
        // the same as the one before is passed over.
        QByteArrayView before;
        qsizetype beforeEq = 0;
        for (const Line& l : s.lines) {
            const QByteArrayView bytes = view(l);
            qsizetype from = sharedStart(bytes, before);
            if (from > beforeEq) continue;
            const char* const eq =
                static_cast<const char*>(memchr(bytes.data() + from, '=', size_t(bytes.size() - from)));
            if (!eq) continue;
            const QByteArrayView key(bytes.data(), eq);
            while (from > 0 && key[from - 1] >= '0' && key[from - 1] <= '9')
                --from;
            forEachListItem(
                key,
                [&max](QByteArrayView prefix, qint32 number, qsizetype) {
                    qint32& known = max[prefix];
                    if (known < number) known = number;
                },
                from);
            before = bytes;
            beforeEq = key.size();
        }
    }

    // The item number of the list item a line's key is under right after
    // the prefix ("12" of "12_Mark" for no prefix, "3" of "5_Holes3_ID" for
    // "5_Holes"), as keyFacts finds it; -1 when it is under none there.
    static qint64 itemAfter(QByteArrayView line, QByteArrayView prefix) {
        const qsizetype from = prefix.size();
        if (line.size() <= from || (!prefix.isEmpty() && (prefix.back() >= '0' && prefix.back() <= '9')) ||
            (from > 0 && memcmp(line.data(), prefix.data(), size_t(from)) != 0))
            return -1;
        qsizetype i = from;
        qint64 number = 0;
        while (i < line.size() && i - from < 10 && line[i] >= '0' && line[i] <= '9')
            number = number * 10 + (line[i++] - '0');
        if (i == from || i - from > 9 || i >= line.size() || line[i] != '_') return -1;
        // The "_" must lie in the key, before the line's first "=".
        if (memchr(line.data(), '=', size_t(i)) || !memchr(line.data() + i, '=', size_t(line.size() - i)))
            return -1;
        return number;
    }

    // The highest item number under the list prefix, or atLeast when that is
    // less: a list read after its count looks no further than the count, so
    // a key under an item as high, among the section's last lines or those
    // after the last key found, answers without every key being looked at.
    qint64 listMax(QByteArrayView sectionName, QByteArrayView listPrefix, qint64 atLeast) const {
        const Section* s = find(sectionName);
        if (!s) return 0;
        if (!s->listMax && atLeast > 0) {
            const Lines& lines = s->lines;
            const auto reaches = [&](size_t i) { return itemAfter(view(lines[i]), listPrefix) >= atLeast; };
            for (size_t i = lines.size(), n = 0; i-- > 0 && n < kLastLinesLooked; ++n)
                if (reaches(i)) return atLeast;
            if (cursorSection == quint32(s - sections.data()))
                for (size_t i = cursorLine, n = 0; i < lines.size() && n < kLinesLookedAhead; ++i, ++n)
                    if (reaches(i)) return atLeast;
        }
        if (listPrefix.isEmpty() && !s->listMax && s->read && !s->keysAdded) return topItem(*s);
        keyFacts(*s);
        return s->listMax->value(listPrefix, 0);
    }

    // The highest item number of a section's keys as read ("12" of
    // "12_Mark"), from the groups of its keys: one for each item, where the
    // keys are many.
    static qint64 topItem(const Section& s) {
        qint64 top = 0;
        for (auto it = s.groups.keyBegin(); it != s.groups.keyEnd(); ++it) {
            const QByteArrayView group = *it;
            // One to nine digits and the "_" that ends the group.
            if (group.size() < 2 || group.size() > 10) continue;
            qint64 number = 0;
            qsizetype i = 0;
            while (i < group.size() - 1 && group[i] >= '0' && group[i] <= '9')
                number = number * 10 + (group[i++] - '0');
            if (i == group.size() - 1 && number > top) top = number;
        }
        return top;
    }
    static constexpr size_t kLastLinesLooked = 8;
    static constexpr size_t kLinesLookedAhead = 4096;
};
