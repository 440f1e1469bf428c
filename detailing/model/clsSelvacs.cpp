#include "detailing/model/clsSelvacs.h"

#include "detailing/model/Assemblies.h"
#include "detailing/model/SelvacFileValues.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/DetailingWindows.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbError.h"

namespace {
using vb::Variant;

qint16 number16(const Variant& v) {
    return Common().MakeNumeric(v, qint32(0)).toInt16();
}
qint32 number32(const Variant& v) {
    return Common().MakeNumeric(v, qint32(0)).toInt32();
}
} // namespace

Assemblies& clsSelvacs::projectAssemblies() const {
    return OwnerProject() ? SelvacProject::assemblies(*OwnerProject()) : SelvacProject::assemblies();
}

clsSVSection& clsSelvacs::Add(NewBar v) {
    auto bar = std::make_unique<clsSVSection>();
    // A zero row for each phase of the project the bar joins.
    if (const clsProject* project = OwnerProject())
        for (const clsPhase& phase : project->Phases())
            bar->PhaseQtys().Add(phase.Ref());
    bar->setID(v.ID.isEmpty() || v.ID.isNull() ? NextID(QStringLiteral("SV")) : v.ID.toString());
    if (!v.mark.isEmpty()) bar->setMark(v.mark.toString());
    if (!v.assembly.isEmpty()) bar->setAssembly(v.assembly.toString());
    if (!v.AssemblyQty.isEmpty()) bar->setAssemblyQty(Variant(v.AssemblyQty.toString()).toInt16());
    if (!v.Qty.isEmpty()) bar->setQty(number16(v.Qty));
    if (!v.RevCode.isEmpty()) bar->setRevCode(v.RevCode.toString());
    if (!v.revised.isEmpty()) bar->setRevised(v.revised.toDate());
    if (!v.ExtCode.isEmpty()) bar->setExtCode(v.ExtCode.toString());
    if (!v.extracted.isEmpty()) bar->setExtracted(v.extracted.toDate());
    if (!v.Notes_2.isEmpty()) bar->setNotes_2(v.Notes_2.toString());
    if (!v.Notes_3.isEmpty()) bar->setNotes_3(v.Notes_3.toString());
    if (!v.Compound.isEmpty()) bar->setCompound(v.Compound.toBool());
    if (!v.SecRange.isEmpty()) bar->setSecRange(v.SecRange.toString());
    if (!v.SecRef.isEmpty()) bar->setSecRef(v.SecRef.toString());
    if (!v.SpanType.isEmpty()) bar->setSpanType(number16(v.SpanType));
    if (!v.Overhang.isEmpty()) bar->setOverhang(number16(v.Overhang));
    if (!v.Datum_LOH.isEmpty()) bar->setDatum_LOH(number32(v.Datum_LOH));
    if (!v.Datum_1t2.isEmpty()) bar->setDatum_1t2(number32(v.Datum_1t2));
    if (!v.Datum_2t3.isEmpty()) bar->setDatum_2t3(number32(v.Datum_2t3));
    if (!v.Datum_3t4.isEmpty()) bar->setDatum_3t4(number32(v.Datum_3t4));
    if (!v.Datum_ROH.isEmpty()) bar->setDatum_ROH(number32(v.Datum_ROH));
    if (!v.CleatHoles.isEmpty()) bar->setCleatHoles(v.CleatHoles.toBool());
    if (!v.StayHoles.isEmpty()) bar->setStayHoles(v.StayHoles.toBool());
    if (!v.FireSlots.isEmpty()) bar->setFireSlots(v.FireSlots.toBool());
    if (!v.SleeveHoles.isEmpty()) bar->setSleeveHoles(number16(v.SleeveHoles));
    if (!v.Restraints.isEmpty()) bar->setRestraints(number16(v.Restraints));
    if (!v.RestraintPos.isEmpty()) bar->setRestraintPos(number16(v.RestraintPos));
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
    if (v.Holes) bar->setHoles(std::move(*v.Holes));
    if (v.PhaseQtys) bar->setPhaseQtys(std::move(*v.PhaseQtys));
    const QString key = bar->ID();
    return m_bars.Add(key, std::move(bar));
}

qint32 clsSelvacs::IndexByMark(const QString& mark) const {
    return m_bars.IndexWhere([&](const clsSVSection& b) { return b.mark() == mark; });
}

qint32 clsSelvacs::IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const {
    return m_bars.IndexWhere([&](const clsSVSection& b) {
        return b.mark() == barMark && Assemblies::SameMark(b.assembly(), assemblyMark);
    });
}

qint32 clsSelvacs::IndexByAssemblyMark(const QString& assemblyMark) const {
    return m_bars.IndexWhere(
        [&](const clsSVSection& b) { return Assemblies::SameMark(b.assembly(), assemblyMark); });
}

std::unique_ptr<clsSelvacs> clsSelvacs::Clone() const {
    auto copy = std::make_unique<clsSelvacs>();
    copy->m_bars = m_bars.CloneItems();
    copy->m_unread = m_unread;
    return copy;
}

double clsSelvacs::Weight() {
    double total = 0;
    for (const clsSVSection& b : m_bars)
        total += b.Weight() * b.Qty();
    return total;
}

double clsSelvacs::WeightByPhase(const QString& ref) {
    double total = 0;
    for (clsSVSection& b : m_bars)
        total += b.Weight() * b.QtyByPhase(ref, false);
    return total;
}

void clsSelvacs::ClearPhaseQtys() {
    for (clsSVSection& b : m_bars)
        if (b.PhaseQtys().Count() > 0) b.PhaseQtys().Clear();
}

void clsSelvacs::PhaseDelete(const QString& oldRef) {
    for (clsSVSection& b : m_bars)
        b.PhaseDelete(oldRef);
}

void clsSelvacs::PhaseAdd(const QString& newRef) {
    for (clsSVSection& b : m_bars)
        b.PhaseAdd(newRef);
}

void clsSelvacs::PhaseUpdate(const QString& oldRef, const QString& newRef) {
    for (clsSVSection& b : m_bars)
        b.PhaseUpdate(oldRef, newRef);
}

QStringList clsSelvacs::AssemblyMarks() const {
    QStringList marks;
    for (const assembly& a : projectAssemblies())
        marks.append(a.Reference());
    return marks;
}

qint32 clsSelvacs::AssemblyMarkCount(const QString& assemblyMark) const {
    qint32 n = 0;
    for (const clsSVSection& b : m_bars)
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
    for (const clsSVSection& b : m_bars)
        if (Assemblies::SameMark(b.assembly(), assemblyMark)) total += b.ConnectionCount();
    if (total > 2147483647LL) throw vb::Error::overflow();
    return qint32(total);
}

bool clsSelvacs::CarriesAssemblyMark(const QString& assemblyMark) const {
    if (IndexByAssemblyMark(assemblyMark) != 0) return true;
    for (const StoredKeys& keys : m_unread)
        for (const auto& [key, value] : keys)
            if (key == QLatin1String("Assembly") && Assemblies::SameMark(value, assemblyMark)) return true;
    return false;
}

clsSelvacs::StoredKeys clsSelvacs::storedKeys(const clsSaveFile& store, const QString& section,
                                              const QString& prefix) {
    // Every key a bar's reader knows, the read-only older ones included.
    static const QStringList kBarKeys =
        QStringLiteral("Mark Assembly AssemblyQty SecRef Qty RevCode Revised ExtCode Extracted Compound "
                       "SecRange SpanType Overhang Datum_LOH Datum_1t2 Datum_2t3 Datum_3t4 Datum_ROH "
                       "CleatHoles FireSlots SleeveHoles StayHoles Restraints RestraintPos CrimpendLeft "
                       "CrimpendLeft_NS CrimpendLeft_Depth NotchLeft_Type Notch_Depth_1 Notch_Length_1 "
                       "Notch_Depth_3 Notch_Length_3 CrimpendRight CrimpendRight_NS CrimpendRight_Depth "
                       "NotchRight_Type Notch_Depth_2 Notch_Length_2 Notch_Depth_4 Notch_Length_4")
            .split(QLatin1Char(' '));
    static const char* const kPhaseKeys[] = {"PhaseRef", "Qty", "RevCode", "Revised", "ExtCode", "Extracted"};
    static const char* const kHoleKeys[] = {"ID",       "Position", "Datum", "LeftOrRight", "Dimension",
                                            "HoleType", "DimA",     "DimB",  "HQFCode",     "HoleDiam"};
    StoredKeys out;
    const auto take = [&](const QString& key) {
        if (store.KeyExists(section, prefix + key)) out.append({key, store.Data(section, prefix + key)});
    };
    for (const QString& key : kBarKeys)
        take(key);
    const auto takeList = [&](const QString& list, const auto& itemKeys) {
        take(list + QStringLiteral("Count"));
        const qint32 n =
            SelvacFileValues::count(store, section, prefix + list + QStringLiteral("Count"), prefix + list);
        for (qint32 m = 1; m <= n; ++m)
            for (const char* key : itemKeys)
                take(list + QString::number(m) + QLatin1Char('_') + QLatin1String(key));
    };
    takeList(QStringLiteral("PhaseQtys"), kPhaseKeys);
    takeList(QStringLiteral("Holes"), kHoleKeys);
    return out;
}

void clsSelvacs::SaveFile(clsSaveFile& store, const QString& section) {
    store.setData(section, QStringLiteral("Count"), QString::number(qint64(Count()) + UnreadCount()));
    qint32 n = 1;
    for (const clsSVSection& b : m_bars)
        b.SaveFile(store, section, QString::number(n++) + QLatin1Char('_'));
    for (const StoredKeys& keys : m_unread) {
        const QString prefix = QString::number(n++) + QLatin1Char('_');
        for (const auto& [key, value] : keys)
            store.setData(section, prefix + key, value);
    }
}

void clsSelvacs::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = SelvacFileValues::count(store, section, QStringLiteral("Count"), QString());
    if (count == 0) return;
    const SelvacSectionList& sections = Catalogues::sections().SelvacSections();
    QString error;
    for (qint32 n = 1; n <= count; ++n) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        const QString mark = store.Data(section, prefix + QStringLiteral("Mark"), QString());
        const QString secRef = store.Data(section, prefix + QStringLiteral("SecRef"), QString());
        const QString line =
            QStringLiteral("- Mark: ") + mark.trimmed() + QStringLiteral(", Reference: ") + secRef.trimmed();
        if (!sections.Exists(secRef)) {
            error += line + QStringLiteral(" - Section Not Recognised\r");
            m_unread.push_back(storedKeys(store, section, prefix));
            continue;
        }
        clsSVSection& bar = Add();
        const QString id = bar.ID();
        QString barError;
        bool kept = false;
        try {
            kept = bar.OpenFile(store, section, prefix, barError);
        } catch (const vb::Error& e) {
            barError = line + QStringLiteral(" - Not Readable (") + e.description() + QStringLiteral(")\r");
        }
        error += barError;
        if (!kept) {
            // A bar with a value the reader refuses is kept as read, as one of an
            // unknown section is, so that the next save does not lose it.
            Remove(id);
            m_unread.push_back(storedKeys(store, section, prefix));
        }
    }
    if (!error.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The following selvac details have been ignored: -\r\r") +
                                      error,
                                  vb::vbOKOnly, DetailingWindows::current().AppTitle());
}
