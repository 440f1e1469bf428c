/*
 * Holds the project's bars, builds new ones from optional values, reads them from a save file and
 * answers questions by assembly mark. Bars refer to an assembly by its mark, while quantities are
 * looked up in the project's own list through projectAssemblies. On opening, each stored bar is
 * checked against the section catalogue, added by AddToFill and filled by its own OpenFile. One
 * that fails either step is not in the list but goes to keepUnread as its stored keys, and
 * CarriedAssemblyKeys counts these beside the live bars.
 */
#include "detailing/selvac/clsSelvacs.h"

#include "detailing/model/MarkFamilyListFile.h"
#include "detailing/model/NewBarValues.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/project/DetailingWindows.h"
#include "detailing/project/ItemLines.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHole.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

// The one instantiation of the base; the header's extern template makes other units link to this
// one instead of building their own.
template class MarkFamilyList<clsSVSection>;

// The special members are defaulted here because the header only forward-declares clsSVSection,
// and destroying or moving the list may need the full type.
clsSelvacs::clsSelvacs() = default;
clsSelvacs::clsSelvacs(clsSelvacs&&) noexcept = default;
clsSelvacs& clsSelvacs::operator=(clsSelvacs&&) noexcept = default;
clsSelvacs::~clsSelvacs() = default;

clsSelvacs::Marks& clsSelvacs::Selvacs() {
    return *m_marks;
}

const clsSelvacs::Marks& clsSelvacs::Selvacs() const {
    return *m_marks;
}

// Assigns into the held list rather than replacing it, so a reference got from Selvacs() still
// names the current list. References to the earlier bars should not be used afterwards.
void clsSelvacs::setSelvacs(Marks bars) {
    *m_marks = std::move(bars);
}

// Const, yet hands out a changeable list: the assemblies belong to the project, not to this
// collection.
Assemblies& clsSelvacs::projectAssemblies() const {
    return OwnerProject() ? SelvacProject::assemblies(*OwnerProject()) : SelvacProject::assemblies();
}

// Defined where clsSVHoles is complete; deleting it through the forward declaration in the NewBar
// header would not run its destructor properly.
void clsSelvacs::NewBar::DropHoles::operator()(clsSVHoles* holes) const {
    delete holes;
}

void clsSelvacs::NewBar::setHoles(clsSVHoles holes) {
    Holes.reset(new clsSVHoles(std::move(holes)));
}

clsSVSection& clsSelvacs::Add() {
    return Add(NewBar{});
}

clsSVSection& clsSelvacs::Add(NewBar v) {
    using namespace NewBarValues;
    // The bar belongs to this local pointer until append takes it, so a value that throws on the
    // way leaves the list without it.
    std::unique_ptr<clsSVSection> bar = newMark(v.ID, QStringLiteral("SV"));
    if (!v.mark.isEmpty()) bar->setMark(v.mark.toString());
    // The mark must be set before the quantity: the quantity goes to the project's assembly of the
    // mark the bar carries at that moment.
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
    // Comes last among the values because it takes the holes and phase quantities out of v, which
    // is this call's own copy.
    takeLists(*bar, v);
    return append(std::move(bar));
}

clsSVSection& clsSelvacs::AddToFill(const QStringList& phaseRefs) {
    auto bar = std::make_unique<clsSVSection>(clsSVSection::Unfilled{});
    for (const QString& ref : phaseRefs)
        bar->PhaseQtys().Add(ref);
    // The list chooses the ID, so the bar learns it through the callback as it is added.
    return m_marks->AddUnderNextID(QStringLiteral("SV"), std::move(bar),
                                   [](clsSVSection& b, const QString& id) { b.setID(id); });
}

qint32 clsSelvacs::IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const {
    return m_marks->IndexWhere([&](const clsSVSection& b) {
        return b.mark() == barMark && Assemblies::SameMark(b.assembly(), assemblyMark);
    });
}

qint32 clsSelvacs::IndexByAssemblyMark(const QString& assemblyMark) const {
    return m_marks->IndexWhere(
        [&](const clsSVSection& b) { return Assemblies::SameMark(b.assembly(), assemblyMark); });
}

std::unique_ptr<clsSelvacs> clsSelvacs::Clone() const {
    auto copy = std::make_unique<clsSelvacs>();
    copyInto(*copy);
    return copy;
}

// Lists assemblies that no bar carries as well; CarriedAssemblyKeys gives the marks in use.
QStringList clsSelvacs::AssemblyMarks() const {
    QStringList marks;
    for (const assembly& a : projectAssemblies())
        marks.append(a.Reference());
    return marks;
}

qint32 clsSelvacs::AssemblyMarkCount(const QString& assemblyMark) const {
    qint32 n = 0;
    for (const clsSVSection& b : *m_marks)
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
        // Ownership moves into the list, so the assembly is fetched again by mark below, the same
        // way as one that was already there.
        auto made = std::make_unique<assembly>();
        made->setReference(assemblyMark);
        list.Add(std::move(made));
    }
    assembly& a = list.Item(assemblyMark);
    // Compared at full 32-bit width before narrowing, so a quantity too large for 16 bits is not
    // mistaken for an equal one.
    if (AssemblyQty != a.Quantity()) {
        a.setQuantity(vb::Variant(AssemblyQty).toInt16());
        Updated = true;
    }
}

qint32 clsSelvacs::AssemblyConnectionCount(const QString& assemblyMark) const {
    // Summed in 64 bits so that passing the 32-bit limit can be detected: 2147483647 is returned,
    // 2147483648 raises the overflow error.
    qint64 total = 0;
    for (const clsSVSection& b : *m_marks)
        if (Assemblies::SameMark(b.assembly(), assemblyMark)) total += b.ConnectionCount();
    if (total > 2147483647LL) throw vb::Error::overflow();
    return qint32(total);
}

QSet<QString> clsSelvacs::CarriedAssemblyKeys() const {
    QSet<QString> keys;
    for (const clsSVSection& b : *m_marks)
        keys.insert(Assemblies::key(b.assembly()));
    // Unread bars are written back on the next save, so the assemblies they name still count as
    // carried.
    for (const StoredKeys& stored : m_unread)
        keys.insert(Assemblies::key(stored.value(QStringLiteral("Assembly"))));
    return keys;
}

void clsSelvacs::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = SelvacFileValues::count(store, section, QStringLiteral("Count"), QString());
    if (count == 0) return;
    const SelvacSectionList& sections = SelvacCatalogues::sections();
    // Fetched once, as the same phases apply to each bar of the section.
    const QStringList phaseRefs = OwnerPhaseRefs();
    QString error;
    std::optional<QHash<qint32, StoredKeys>> items;
    // The bars' holes lie together, as an import's do.
    const clsSVHoles::ReadingArena holeRoom;
    // The bars are read line after line as the writer laid them out, each
    // from the line after the last one of the bar before; a bar found
    // elsewhere is looked up.
    ItemLines lines;
    // Stored bars are numbered from 1 and their keys begin with the number and an underscore, such
    // as 12_Mark for bar 12. The underscore keeps bar 1 from matching the keys of bar 12.
    for (qint32 n = 1; n <= count; ++n) {
        ItemLines::Prefix prefixBytes;
        prefixBytes.add(n).add('_');
        // Made in one go from the bytes (digits and "_").
        const QString prefix = QString::fromLatin1(prefixBytes.view());
        const ItemLines::Words words(prefixBytes.view());
        // When the next line is not this bar's mark, a new run is sought from its Mark key. The
        // cursor is replaced only if that run really starts there; otherwise it stays where it was
        // and values are looked up by key.
        if (!lines.ahead(words, "Mark", 0)) {
            ItemLines from(store.RunFrom(section, {prefix, "Mark"}));
            if (from.ahead(words, "Mark", 0)) lines = std::move(from);
        }
        // Tries the running cursor first and falls back to a lookup by key, so lines in an
        // unexpected order slow the reading but do not change the values.
        const auto valueOf = [&](const char* name, qsizetype reach) {
            const std::optional<QByteArrayView> v = lines.ahead(words, name, reach);
            return v ? store.ValueText(*v) : store.Data(section, {prefix, name}, QString());
        };
        const QString mark = valueOf("Mark", 0);
        const QString secRef = valueOf("SecRef", 4);
        const auto line = [&] {
            return QStringLiteral("- Mark: ") + mark.trimmed() + QStringLiteral(", Reference: ") +
                   secRef.trimmed();
        };
        // Checked before a bar is made, so there is nothing to remove on this path.
        if (!sections.Exists(secRef)) {
            error += SectionNotRecognised(mark, secRef);
            keepUnread(store, section, n, items);
            continue;
        }
        // The reader sets the bar's section range and reference.
        clsSVSection& bar = AddToFill(phaseRefs);
        // Copied before reading, since both outcomes below find the bar by this ID and Remove ends
        // the reference.
        const QString id = bar.ID();
        QString barError;
        bool kept = false;
        try {
            kept = bar.OpenFile(lines, prefixBytes.view(), store, section, prefix, barError);
        } catch (const vb::Error& e) {
            // Replaces whatever the reader had written for this bar, so a throw gives one line.
            // The flag kept is still false here, as its assignment never took place.
            barError = line() + QStringLiteral(" - Not Readable (") + e.description() + QStringLiteral(")\r");
        }
        // Added whether or not the bar is kept, so the reader can report on a bar that stays.
        error += barError;
        if (!kept) {
            // A bar with a value the reader refuses is kept as read, as one of an
            // unknown section is, so that the next save does not lose it.
            Remove(id);
            keepUnread(store, section, n, items);
        } else {
            // Passes the stored number, not the place in the list. They part once a bar is left
            // out: if stored bar 1 is unread, stored bar 2 is the first one added.
            readAt(id, n);
        }
    }
    if (!error.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The following selvac details have been ignored: -\r\r") +
                                      error,
                                  vb::vbOKOnly, DetailingWindows::current().AppTitle());
}

// Each text ends in a carriage return, so callers can join several into one message.
QString clsSelvacs::SectionNotRecognised(const QString& mark, const QString& secRef) {
    return QStringLiteral("- Mark: ") + mark.trimmed() + QStringLiteral(", Reference: ") + secRef.trimmed() +
           QStringLiteral(" - Section Not Recognised\r");
}

QString clsSelvacs::NotInCatalogue() const {
    const SelvacSectionList& sections = SelvacCatalogues::sections();
    const SelvacHoleTypeList& types = SelvacCatalogues::holeTypes();
    QString lines;
    for (const clsSVSection& bar : *m_marks) {
        // A missing section does not end the check; the same bar's holes are still examined, so
        // one bar can give several lines.
        if (!sections.Exists(bar.SecRef())) lines += SectionNotRecognised(bar.mark(), bar.SecRef());
        const clsSVHoles& holes = bar.Holes();
        // Hole places are 1-based, so the loop includes Count().
        for (qint32 h = 1; h <= holes.Count(); ++h) {
            const clsSVHole& hole = holes.Item(h);
            // The side and the dimension are joined without a separator: LeftOrRight 1 with
            // Dimension 50 is shown as 150.
            if (!types.Exists(hole.HQFCode()))
                lines += clsSVHoles::HoleNotRecognised(
                    bar.mark(), QString::number(hole.Position()), QString::number(hole.Datum()),
                    QString::number(hole.LeftOrRight()) + QString::number(hole.Dimension()), hole.HQFCode());
        }
    }
    return lines;
}
