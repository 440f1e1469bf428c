#include "detailing/selvac/clsSelvacs.h"

#include "detailing/model/NewBarValues.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/project/DetailingWindows.h"
#include "detailing/project/ItemLines.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/SelvacProject.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/files/ParallelRead.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

Assemblies& clsSelvacs::projectAssemblies() const {
    return OwnerProject() ? SelvacProject::assemblies(*OwnerProject()) : SelvacProject::assemblies();
}

clsSVSection& clsSelvacs::Add(NewBar v) {
    using namespace NewBarValues;
    std::unique_ptr<clsSVSection> bar = newMark(v.ID, QStringLiteral("SV"));
    if (!v.mark.isEmpty()) bar->setMark(v.mark.toString());
    if (!v.assembly.isEmpty()) bar->setAssembly(v.assembly.toString());
    if (!v.AssemblyQty.isEmpty()) bar->setAssemblyQty(vb::Variant(v.AssemblyQty.toString()).toInt16());
    setStamps(*bar, v.Qty, v.RevCode, v.revised, v.Notes_2, v.Notes_3);
    if (!v.ExtCode.isEmpty()) bar->setExtCode(v.ExtCode.toString());
    if (!v.extracted.isEmpty()) bar->setExtracted(v.extracted.toDate());
    if (!v.Compound.isEmpty()) bar->setCompound(v.Compound.toBool());
    if (!v.SecRange.isEmpty()) bar->setSecRange(v.SecRange.toString());
    if (!v.SecRef.isEmpty()) bar->setSecRef(v.SecRef.toString());
    setSpan(*bar, v);
    if (!v.CrimpendLeft.isEmpty()) bar->setCrimpendLeft(number16(v.CrimpendLeft));
    if (!v.CrimpendLeft_NS.isEmpty()) bar->setCrimpendLeft_NS(v.CrimpendLeft_NS.toBool());
    if (!v.CrimpendLeft_Depth.isEmpty()) bar->setCrimpendLeft_Depth(number16(v.CrimpendLeft_Depth));
    if (!v.NotchLeft_Type.isEmpty()) bar->setNotchLeft_Type(v.NotchLeft_Type.toInt16());
    if (!v.Notch_Depth_1.isEmpty()) bar->setNotch_Depth_1(number16(v.Notch_Depth_1));
    if (!v.Notch_Length_1.isEmpty()) bar->setNotch_Length_1(number16(v.Notch_Length_1));
    if (!v.Notch_Depth_3.isEmpty()) bar->setNotch_Depth_3(number16(v.Notch_Depth_3));
    if (!v.Notch_Length_3.isEmpty()) bar->setNotch_Length_3(number16(v.Notch_Length_3));
    if (!v.CrimpendRight.isEmpty()) bar->setCrimpendRight(number16(v.CrimpendRight));
    if (!v.CrimpendRight_NS.isEmpty()) bar->setCrimpendRight_NS(v.CrimpendRight_NS.toBool());
    if (!v.CrimpendRight_Depth.isEmpty()) bar->setCrimpendRight_Depth(number16(v.CrimpendRight_Depth));
    if (!v.NotchRight_Type.isEmpty()) bar->setNotchRight_Type(v.NotchRight_Type.toInt16());
    if (!v.Notch_Depth_2.isEmpty()) bar->setNotch_Depth_2(number16(v.Notch_Depth_2));
    if (!v.Notch_Length_2.isEmpty()) bar->setNotch_Length_2(number16(v.Notch_Length_2));
    if (!v.Notch_Depth_4.isEmpty()) bar->setNotch_Depth_4(number16(v.Notch_Depth_4));
    if (!v.Notch_Length_4.isEmpty()) bar->setNotch_Length_4(number16(v.Notch_Length_4));
    takeLists(*bar, v);
    return append(std::move(bar));
}

clsSVSection& clsSelvacs::AddToFill(const QStringList& phaseRefs) {
    auto bar = std::make_unique<clsSVSection>(clsSVSection::Unfilled{});
    for (const QString& ref : phaseRefs)
        bar->PhaseQtys().Add(ref);
    return m_marks.AddUnderNextID(QStringLiteral("SV"), std::move(bar),
                                  [](clsSVSection& b, const QString& id) { b.setID(id); });
}

qint32 clsSelvacs::IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const {
    return m_marks.IndexWhere([&](const clsSVSection& b) {
        return b.mark() == barMark && Assemblies::SameMark(b.assembly(), assemblyMark);
    });
}

qint32 clsSelvacs::IndexByAssemblyMark(const QString& assemblyMark) const {
    return m_marks.IndexWhere(
        [&](const clsSVSection& b) { return Assemblies::SameMark(b.assembly(), assemblyMark); });
}

std::unique_ptr<clsSelvacs> clsSelvacs::Clone() const {
    auto copy = std::make_unique<clsSelvacs>();
    copyInto(*copy);
    return copy;
}

QStringList clsSelvacs::AssemblyMarks() const {
    QStringList marks;
    for (const assembly& a : projectAssemblies())
        marks.append(a.Reference());
    return marks;
}

qint32 clsSelvacs::AssemblyMarkCount(const QString& assemblyMark) const {
    qint32 n = 0;
    for (const clsSVSection& b : m_marks)
        if (Assemblies::SameMark(b.assembly(), assemblyMark)) ++n;
    return n;
}

qint32 clsSelvacs::AssemblyQty(const QString& assemblyMark, bool& AssemblyMarkFound) const {
    const Assemblies& list = projectAssemblies();
    if (!list.KeyExists(assemblyMark)) return 0;
    AssemblyMarkFound = true;
    return list.Item(assemblyMark).Quantity();
}

void clsSelvacs::UpdateAssemblyQty(const QString& assemblyMark, qint32 AssemblyQty, bool& Updated) {
    if (assemblyMark.trimmed().isEmpty()) return;
    Assemblies& list = projectAssemblies();
    if (!list.KeyExists(assemblyMark)) {
        auto made = std::make_unique<assembly>();
        made->setReference(assemblyMark);
        list.Add(std::move(made));
    }
    assembly& a = list.Item(assemblyMark);
    if (AssemblyQty != a.Quantity()) {
        a.setQuantity(vb::Variant(AssemblyQty).toInt16());
        Updated = true;
    }
}

qint32 clsSelvacs::AssemblyConnectionCount(const QString& assemblyMark) const {
    qint64 total = 0;
    for (const clsSVSection& b : m_marks)
        if (Assemblies::SameMark(b.assembly(), assemblyMark)) total += b.ConnectionCount();
    if (total > 2147483647LL) throw vb::Error::overflow();
    return qint32(total);
}

QSet<QString> clsSelvacs::CarriedAssemblyKeys() const {
    QSet<QString> keys;
    for (const clsSVSection& b : m_marks)
        keys.insert(Assemblies::key(b.assembly()));
    for (const StoredKeys& stored : m_unread)
        keys.insert(Assemblies::key(stored.value(QStringLiteral("Assembly"))));
    return keys;
}

namespace {

// A bar as the reader of the bars left it, for what follows once its holes
// are read.
struct BarRead {
    enum class Kind : quint8 { UnknownSection, Refused, Read };
    Kind kind = Kind::Read;
    // Its holes are to be read apart, from where they were found; read so.
    bool readApart = false;
    bool holesRead = false;
    std::atomic<bool> holesDone{false};
    qint16 storedAssemblyQty = 0;
    qint32 n = 0;
    clsSVSection* bar = nullptr;
    QString id;
    // The message lines of a bar left out; the mark and reference its line names.
    QString error;
    QString mark;
    QString secRef;
    clsSVHoles::Found holes;
    // What reading its holes apart threw.
    std::exception_ptr failure;
};

// The bars' hole lists read on threads beside the reader of the bars, in
// batches of bars as it finds them.
class HoleReaders {
public:
    static constexpr size_t kBatch = 128;
    // A thread for every so many bars: it costs about as much as reading a
    // few bars' holes.
    static constexpr size_t kBarsAThread = 64;
    static constexpr size_t kMostThreads = 7;

    HoleReaders(BarRead* reads, size_t count)
        : m_reads(reads), m_count(count), m_holeTypes(Catalogues::holeTypes().SelvacHoleTypes()) {}

    // Bars up to n found: told a batch at a time, each waking one thread,
    // as waking a thread costs the thread that wakes it.
    void found(size_t n) {
        if (n % kBatch != 0) return;
        m_found.store(quint32(n), std::memory_order_release);
        m_found.notify_one();
    }
    // No more bars will be found; stopped: none of them are waited for.
    void finish(bool stopped) {
        m_stopped.store(stopped, std::memory_order_relaxed);
        m_found.store(quint32(m_count), std::memory_order_release);
        m_found.notify_all();
    }
    // Reads batches of bars found, until none is left.
    void read() noexcept {
        // Each thread's lists lie together in an arena of its own.
        std::optional<clsSVHoles::ReadingArena> room;
        try {
            if (!clsSVHoles::ReadingArena::current()) room.emplace();
        } catch (...) {
        }
        size_t from = m_next.load(std::memory_order_relaxed);
        for (;;) {
            if (from >= m_count) return;
            const quint32 found = m_found.load(std::memory_order_acquire);
            if (m_stopped.load(std::memory_order_relaxed)) return;
            const size_t to = std::min(from + kBatch, m_count);
            if (found < to) {
                m_found.wait(found, std::memory_order_acquire);
                from = m_next.load(std::memory_order_relaxed);
                continue;
            }
            // The batch is found: this thread's, unless another took it first.
            if (!m_next.compare_exchange_weak(from, to, std::memory_order_relaxed)) continue;
            for (size_t i = from; i < to; ++i)
                read(m_reads[i]);
            from = m_next.load(std::memory_order_relaxed);
        }
    }

private:
    void read(BarRead& b) noexcept {
        if (b.readApart) {
            try {
                ItemLines::Prefix list;
                list.add(b.n).add("_Holes");
                b.holesRead = b.bar->Holes().OpenFound(b.holes, list.view(), m_holeTypes);
            } catch (...) {
                b.failure = std::current_exception();
            }
        }
        b.holesDone.store(true, std::memory_order_release);
    }

    BarRead* const m_reads;
    const size_t m_count;
    const SelvacHoleTypeList& m_holeTypes;
    // A word the system's wait takes as it is.
    std::atomic<quint32> m_found{0};
    std::atomic<size_t> m_next{0};
    std::atomic<bool> m_stopped{false};
};

} // namespace

void clsSelvacs::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = SelvacFileValues::count(store, section, QStringLiteral("Count"), QString());
    if (count == 0) return;
    const SelvacSectionList& sections = Catalogues::sections().SelvacSections();
    const QStringList phaseRefs = OwnerPhaseRefs();
    // The bars' holes lie together, as an import's do.
    const clsSVHoles::ReadingArena holeRoom;
    const auto reads = std::make_unique<BarRead[]>(size_t(count));
    HoleReaders readers(reads.get(), size_t(count));

    // The bars are read line after line as the writer laid them out, each
    // from the line after the last one of the bar before; a bar found
    // elsewhere is looked up. Their holes are only found here, and read
    // beside this on other threads.
    ItemLines lines;
    const auto findBar = [&](BarRead& read) {
        const qint32 n = read.n;
        ItemLines::Prefix prefixBytes;
        prefixBytes.add(n).add('_');
        // Made in one go from the bytes (digits and "_").
        const QString prefix = QString::fromLatin1(prefixBytes.view());
        const ItemLines::Words words(prefixBytes.view());
        if (!lines.ahead(words, "Mark", 0)) {
            ItemLines from(store.RunFrom(section, {prefix, "Mark"}));
            if (from.ahead(words, "Mark", 0)) lines = std::move(from);
        }
        const auto valueOf = [&](const char* name, qsizetype reach) {
            const std::optional<QByteArrayView> v = lines.ahead(words, name, reach);
            return v ? store.ValueText(*v) : store.Data(section, {prefix, name}, QString());
        };
        read.mark = valueOf("Mark", 0);
        read.secRef = valueOf("SecRef", 4);
        if (!sections.Exists(read.secRef)) {
            read.kind = BarRead::Kind::UnknownSection;
            return;
        }
        // The reader sets the bar's section range and reference.
        clsSVSection& bar = AddToFill(phaseRefs);
        read.bar = &bar;
        read.id = bar.ID();
        try {
            bar.OpenFile(lines, prefixBytes.view(), store, section, prefix, read.holes,
                         read.storedAssemblyQty);
        } catch (const vb::Error& e) {
            read.kind = BarRead::Kind::Refused;
            read.error = QStringLiteral(" - Not Readable (") + e.description() + QStringLiteral(")\r");
            return;
        }
        // A count of no holes leaves none to read.
        read.holesRead = read.holes.plain && read.holes.stated == 0;
        read.readApart = read.holes.plain && !read.holesRead;
    };

    // What each bar leaves, in the order of the bars once its holes are read:
    // its message lines, the assembly it makes, and the bar kept or kept as
    // read. Holes that ask for more than their lines are read here.
    QString error;
    std::optional<QHash<qint32, StoredKeys>> items;
    const auto complete = [&](BarRead& read) {
        const auto line = [&] {
            return QStringLiteral("- Mark: ") + read.mark.trimmed() + QStringLiteral(", Reference: ") +
                   read.secRef.trimmed();
        };
        if (read.kind == BarRead::Kind::UnknownSection) {
            error += line() + QStringLiteral(" - Section Not Recognised\r");
            keepUnread(store, section, read.n, items);
            return;
        }
        bool kept = read.kind == BarRead::Kind::Read;
        QString barError;
        if (kept) {
            try {
                if (read.failure) std::rethrow_exception(read.failure);
                if (!read.holesRead)
                    read.bar->Holes().OpenFile(store, section,
                                               QString::number(read.n) + QStringLiteral("_Holes"),
                                               read.bar->mark(), barError);
                read.bar->MakeAssembly(read.storedAssemblyQty);
            } catch (const vb::Error& e) {
                barError =
                    line() + QStringLiteral(" - Not Readable (") + e.description() + QStringLiteral(")\r");
                kept = false;
            }
        } else {
            barError = line() + read.error;
        }
        error += barError;
        if (!kept) {
            // A bar with a value the reader refuses is kept as read, as one of an
            // unknown section is, so that the next save does not lose it.
            Remove(read.id);
            keepUnread(store, section, read.n, items);
        } else {
            readAt(read.id, read.n);
        }
    };

    const size_t threads = std::min(size_t(count) / HoleReaders::kBarsAThread, HoleReaders::kMostThreads);
    std::exception_ptr failure;
    files::runInParts(threads + 1, [&](size_t k) {
        if (k > 0) return readers.read();
        size_t completed = 0;
        const auto completeDone = [&](size_t upTo) {
            for (; completed < upTo && reads[completed].holesDone.load(std::memory_order_acquire);
                 ++completed)
                complete(reads[completed]);
        };
        try {
            for (size_t i = 0; i < size_t(count); ++i) {
                reads[i].n = qint32(i + 1);
                findBar(reads[i]);
                readers.found(i + 1);
                completeDone(i + 1);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        readers.finish(bool(failure));
        if (failure) return;
        // The bars no thread took, then those still read elsewhere.
        readers.read();
        try {
            for (; completed < size_t(count); ++completed) {
                while (!reads[completed].holesDone.load(std::memory_order_acquire))
                    std::this_thread::yield();
                complete(reads[completed]);
            }
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure) std::rethrow_exception(failure);
    if (!error.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The following selvac details have been ignored: -\r\r") +
                                      error,
                                  vb::vbOKOnly, DetailingWindows::current().AppTitle());
}
