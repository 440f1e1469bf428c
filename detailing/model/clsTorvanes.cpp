#include "detailing/model/clsTorvanes.h"

#include "detailing/model/StrictFileValues.h"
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

const QStringList& barKeys() {
    static const QStringList keys =
        QStringLiteral(
            "Mark SecRange SecRef Qty RevCode Revised ExtCode Extracted SpanType Overhang Datum_LOH "
            "Datum_1t2 Datum_2t3 Datum_3t4 Datum_ROH CleatHoles FireSlots SleeveHoles StayHoles "
            "Restraints RestraintPos")
            .split(QLatin1Char(' '));
    return keys;
}
} // namespace

clsTVSection& clsTorvanes::Add(NewBar v) {
    std::unique_ptr<clsTVSection> bar = newMark();
    bar->setID(v.ID.isEmpty() || v.ID.isNull() ? NextID(QStringLiteral("TV")) : v.ID.toString());
    if (!v.mark.isEmpty()) bar->setMark(v.mark.toString());
    if (!v.SecRange.isEmpty()) bar->setSecRange(v.SecRange.toString());
    if (!v.SecRef.isEmpty()) bar->setSecRef(v.SecRef.toString());
    if (!v.Qty.isEmpty()) bar->setQty(number16(v.Qty));
    if (!v.RevCode.isEmpty()) bar->setRevCode(v.RevCode.toString());
    if (!v.revised.isEmpty()) bar->setRevised(v.revised.toDate());
    if (!v.SpanType.isEmpty()) bar->setSpanType(number16(v.SpanType));
    if (!v.Notes_2.isEmpty()) bar->setNotes_2(v.Notes_2.toString());
    if (!v.Notes_3.isEmpty()) bar->setNotes_3(v.Notes_3.toString());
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
    if (v.Holes) bar->setHoles(std::move(*v.Holes));
    if (v.PhaseQtys) bar->setPhaseQtys(std::move(*v.PhaseQtys));
    return append(std::move(bar));
}

std::unique_ptr<clsTorvanes> clsTorvanes::Clone() const {
    auto copy = std::make_unique<clsTorvanes>();
    copyInto(*copy);
    return copy;
}

void clsTorvanes::OpenFile(clsSaveFile& store, const QString& section) {
    static const QStringList kPhaseKeys =
        QStringLiteral("PhaseRef Qty RevCode Revised ExtCode Extracted").split(' ');
    static const QStringList kHoleKeys = QStringLiteral("ID Datum LeftOrRight Dimension HoleType").split(' ');
    const qint32 count = StrictFileValues::count(store, section, QStringLiteral("Count"), QString());
    if (count == 0) return;
    const TorvaneSectionList& sections = Catalogues::sections().TorvaneSections();
    QString error;
    for (qint32 n = 1; n <= count; ++n) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        const QString mark = store.Data(section, prefix + QStringLiteral("Mark"), QString());
        const QString secRef = store.Data(section, prefix + QStringLiteral("SecRef"), QString());
        if (!sections.Exists(secRef)) {
            error += QStringLiteral("- Mark: ") + mark.trimmed() + QStringLiteral(", Reference: ") +
                     secRef.trimmed() + QStringLiteral(" Section Not Recognised\r");
            m_unread.push_back(StoredKeys::read(
                store, section, prefix, barKeys(),
                {{QStringLiteral("PhaseQtys"), kPhaseKeys}, {QStringLiteral("Holes"), kHoleKeys}}));
            continue;
        }
        Add().OpenFile(store, section, prefix, error);
    }
    if (!error.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The following torvane details have been ignored: -\r\r") +
                                      error,
                                  vb::vbOKOnly, DetailingWindows::current().AppTitle());
}
