/*
 * Adds bars to the project's list and reads them back from the project file. OpenFile tests each
 * stored section reference against the catalogue before it creates a bar; unknown ones are set
 * aside as stored keys, the others go through Add and clsTVSection::OpenFile. All complaints
 * collect in one text, shown once at the end. NotInCatalogue makes the same checks on bars already
 * in the list and uses the same line builders, so the wording agrees.
 */
#include "detailing/torvane/clsTorvanes.h"

#include "detailing/model/MarkFamilyListFile.h"
#include "detailing/model/NewBarValues.h"
#include "detailing/model/StrictFileValues.h"
#include "detailing/project/DetailingWindows.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

// The one instantiation behind the extern template in the header; it needs clsTVSection to be a
// complete type.
template class MarkFamilyList<clsTVSection>;

// Defaulted here and not in the header, where clsTVSection is only declared.
clsTorvanes::clsTorvanes() = default;
clsTorvanes::clsTorvanes(clsTorvanes&&) noexcept = default;
clsTorvanes& clsTorvanes::operator=(clsTorvanes&&) noexcept = default;
clsTorvanes::~clsTorvanes() = default;

clsTorvanes::Marks& clsTorvanes::Torvanes() {
    return *m_marks;
}

const clsTorvanes::Marks& clsTorvanes::Torvanes() const {
    return *m_marks;
}

void clsTorvanes::setTorvanes(Marks marks) {
    *m_marks = std::move(marks);
}

// Defined where clsTVHoles is complete, so that code which knows it only by declaration can still
// destroy a NewBar.
void clsTorvanes::NewBar::DropHoles::operator()(clsTVHoles* holes) const {
    delete holes;
}

void clsTorvanes::NewBar::setHoles(clsTVHoles holes) {
    Holes.reset(new clsTVHoles(std::move(holes)));
}

clsTVSection& clsTorvanes::Add() {
    return Add(NewBar{});
}

// An empty value leaves what the new bar already has, such as the default range and section. The
// bar is appended last, with its values, stamps, span and lists in place.
clsTVSection& clsTorvanes::Add(NewBar v) {
    using namespace NewBarValues;
    std::unique_ptr<clsTVSection> bar = newMark(v.ID, QStringLiteral("TV"));
    if (!v.mark.isEmpty()) bar->setMark(v.mark.toString());
    if (!v.SecRange.isEmpty()) bar->setSecRange(v.SecRange.toString());
    if (!v.SecRef.isEmpty()) bar->setSecRef(v.SecRef.toString());
    setStamps(*bar, v.Qty, v.RevCode, v.revised, v.Notes_2, v.Notes_3);
    setSpan(*bar, v);
    takeLists(*bar, v);
    return append(std::move(bar));
}

std::unique_ptr<clsTorvanes> clsTorvanes::Clone() const {
    auto copy = std::make_unique<clsTorvanes>();
    copyInto(*copy);
    return copy;
}

void clsTorvanes::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = StrictFileValues::count(store, section, QStringLiteral("Count"), QString());
    // A section without bars returns before the catalogue is asked for.
    if (count == 0) return;
    const TorvaneSectionList& sections = TorvaneCatalogues::sections();
    QString error;
    // Lives outside the loop so that every call to keepUnread works on the same table.
    std::optional<QHash<qint32, StoredKeys>> items;
    for (qint32 n = 1; n <= count; ++n) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        const QString mark = store.Data(section, prefix + QStringLiteral("Mark"), QString());
        const QString secRef = store.Data(section, prefix + QStringLiteral("SecRef"), QString());
        // Tested before Add, so an unknown section never leaves a half-filled bar in the list.
        if (!sections.Exists(secRef)) {
            error += SectionNotRecognised(mark, secRef);
            keepUnread(store, section, n, items);
            continue;
        }
        clsTVSection& bar = Add();
        bar.OpenFile(store, section, prefix, error);
        // Ties the bar's ID to its place in the file, which need not be its place in the list:
        // when position 2 is set aside, the bar from position 3 becomes the second one.
        readAt(bar.ID(), n);
    }
    // Reached only when no bar raised a vb::Error; in that case the lines gathered so far are not
    // shown.
    if (!error.isEmpty())
        Prompts::current().msgBox(QStringLiteral("The following torvane details have been ignored: -\r\r") +
                                      error,
                                  vb::vbOKOnly, DetailingWindows::current().AppTitle());
}

QString clsTorvanes::SectionNotRecognised(const QString& mark, const QString& secRef) {
    return QStringLiteral("- Mark: ") + mark.trimmed() + QStringLiteral(", Reference: ") + secRef.trimmed() +
           QStringLiteral(" Section Not Recognised\r");
}

// Both catalogues are fetched at once, even for an empty list. A bar with an unknown section still
// has its holes checked, so one bar can give several lines.
QString clsTorvanes::NotInCatalogue() const {
    const TorvaneSectionList& sections = TorvaneCatalogues::sections();
    const TorvaneHoleTypeList& types = TorvaneCatalogues::holeTypes();
    QString lines;
    for (const clsTVSection& bar : *m_marks) {
        if (!sections.Exists(bar.SecRef())) lines += SectionNotRecognised(bar.mark(), bar.SecRef());
        for (const clsTVHole& hole : bar.Holes())
            if (!types.Exists(QString::number(hole.HoleType())))
                lines += clsTVHoles::HoleNotRecognised(bar.mark(), QString::number(hole.Datum()),
                                                       QString::number(hole.LeftOrRight()) +
                                                           QString::number(hole.Dimension()),
                                                       QString::number(hole.HoleType()));
    }
    return lines;
}
