/*
 * Answers sleeve questions by walking the section catalogue. Each public lookup calls sleeves(),
 * which builds the filtered list afresh, and then takes what it needs from that list. Nothing is
 * cached here, so a lookup works on the catalogue as it is at that moment, and the first match in
 * catalogue order wins.
 */
#include "detailing/accessory/AccessorySleeves.h"

#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"

std::vector<AccessorySleeves::Sleeve> AccessorySleeves::sleeves(AccessorySleeveList list) {
    std::vector<Sleeve> out;
    // hasSections() is asked before sections() is touched; the empty result lets the lookups below
    // answer empty or nullopt without a test of their own.
    if (list == AccessorySleeveList::None || !Catalogues::hasSections()) return out;
    const Sections& sections = Catalogues::sections();
    if (list == AccessorySleeveList::Torvane) {
        for (const TorvaneSectionRecord& r : TorvaneSectionList::of(sections))
            if (r.Enabled() && !r.SleeveRef().isEmpty()) out.push_back({r.Depth(), r.SleeveRef()});
    } else {
        // This list counts from 1 up to and including Count(). A list value other than None and
        // Torvane ends up here.
        const SelvacSectionList& selvacs = SelvacSectionList::of(sections);
        for (qint32 i = 1; i <= selvacs.Count(); ++i) {
            const SelvacSectionRecord& r = selvacs.ItemAt(i);
            if (r.Enabled() && !r.SleeveRef().isEmpty()) out.push_back({r.WebDepth(), r.SleeveRef()});
        }
    }
    return out;
}

std::optional<AccessorySleeves::Sleeve> AccessorySleeves::Default(AccessorySleeveList list) {
    std::vector<Sleeve> all = sleeves(list);
    if (all.empty()) return std::nullopt;
    return all.front();
}

QString AccessorySleeves::RefForDepth(AccessorySleeveList list, qint32 depth) {
    for (const Sleeve& s : sleeves(list))
        if (s.depth == depth) return s.ref;
    return {};
}

std::optional<qint32> AccessorySleeves::DepthForRef(AccessorySleeveList list, const QString& ref) {
    for (const Sleeve& s : sleeves(list))
        if (s.ref == ref) return s.depth;
    return std::nullopt;
}

QStringList AccessorySleeves::SleeveRefs(AccessorySleeveList list) {
    QStringList out;
    for (const Sleeve& s : sleeves(list))
        if (!out.contains(s.ref)) out.append(s.ref);
    return out;
}

QStringList AccessorySleeves::SleeveDepths(AccessorySleeveList list) {
    QStringList out;
    for (const Sleeve& s : sleeves(list))
        if (!out.contains(QString::number(s.depth))) out.append(QString::number(s.depth));
    return out;
}

QString AccessorySleeves::SleeveRefSample(AccessorySleeveList list) {
    QString widest;
    // Length is counted in characters, and the strict comparison keeps the first of equally long
    // references.
    for (const Sleeve& s : sleeves(list))
        if (s.ref.size() > widest.size()) widest = s.ref;
    return widest;
}
