/*
 * Keeps the project's eaves beams as a keyed list and holds the small table of section references
 * and weights they are checked against. Add makes a beam with its default values, lays the given
 * ones over them and appends it. OpenFile goes through the numbered entries of a project file
 * section: one with a listed reference becomes a beam through Add and then reads its own keys,
 * while one with another reference is set aside as stored keys and reported once at the end.
 */
#include "detailing/eavesbeam/clsEavesBeams.h"

#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/model/MarkFamilyListFile.h"
#include "detailing/model/NewBarValues.h"
#include "detailing/model/StrictFileValues.h"
#include "detailing/project/DetailingWindows.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

// The header declares this instantiation extern, so the template's code is generated here, where
// clsEBSection and clsEBHoles are complete types.
template class MarkFamilyList<clsEBSection>;

clsEavesBeams::clsEavesBeams() = default;
clsEavesBeams::clsEavesBeams(clsEavesBeams&&) noexcept = default;
clsEavesBeams& clsEavesBeams::operator=(clsEavesBeams&&) noexcept = default;
clsEavesBeams::~clsEavesBeams() = default;

clsEavesBeams::Marks& clsEavesBeams::EavesBeams() {
    return *m_marks;
}

const clsEavesBeams::Marks& clsEavesBeams::EavesBeams() const {
    return *m_marks;
}

// Assigns into the list already held, so a reference got earlier from EavesBeams() still names the
// same list, though the beams in it are replaced.
void clsEavesBeams::setEavesBeams(Marks marks) {
    *m_marks = std::move(marks);
}

namespace {
struct Section {
    const char* reference;
    double kgPerMetre;
};
constexpr Section kSections[] = {
    {"E185/140", 4.46}, {"E215/170", 5.77}, {"E265/150", 5.68}, {"E265/200", 7.57}};
} // namespace

bool clsEavesBeams::Valid_SecRef(const QString& secRef) {
    for (const Section& s : kSections)
        if (secRef == QLatin1String(s.reference)) return true;
    return false;
}

double clsEavesBeams::KgPerMetre(const QString& secRef) {
    for (const Section& s : kSections)
        if (secRef == QLatin1String(s.reference)) return s.kgPerMetre;
    return 0.0;
}

QStringList clsEavesBeams::SectionReferences() {
    QStringList out;
    for (const Section& s : kSections)
        out.append(QString::fromLatin1(s.reference));
    return out;
}

// Defined here because deleting needs the complete clsEBHoles; code that includes only the NewBeam
// header sees a forward declaration.
void clsEavesBeams::NewBeam::DropHoles::operator()(clsEBHoles* holes) const {
    delete holes;
}

void clsEavesBeams::NewBeam::setHoles(clsEBHoles holes) {
    Holes.reset(new clsEBHoles(std::move(holes)));
}

clsEBSection& clsEavesBeams::Add() {
    return Add(NewBeam{});
}

// An empty Variant leaves the default from clsEBSection's constructor in place. The local pointer
// owns the beam until append, so a conversion that throws on the way destroys it.
clsEBSection& clsEavesBeams::Add(NewBeam v) {
    using namespace NewBarValues;
    std::unique_ptr<clsEBSection> beam = newMark(v.ID, QStringLiteral("EB"));
    if (!v.Mark.isEmpty()) beam->setMark(v.Mark.toString());
    if (!v.SecRef.isEmpty()) beam->setSecRef(v.SecRef.toString());
    setStamps(*beam, v.Qty, v.RevCode, v.Revised, v.Notes_2, v.Notes_3);
    if (!v.Span.isEmpty()) beam->setSpan(number32(v.Span));
    if (!v.FlangeAngle.isEmpty()) beam->setFlangeAngle(number16(v.FlangeAngle));
    if (!v.CleatHoles.isEmpty()) beam->setCleatHoles(v.CleatHoles.toBool());
    if (!v.StrutHoles.isEmpty()) beam->setStrutHoles(v.StrutHoles.toBool());
    if (!v.StrutPos.isEmpty()) beam->setStrutPos(number16(v.StrutPos));
    takeLists(*beam, v);
    return append(std::move(beam));
}

std::unique_ptr<clsEavesBeams> clsEavesBeams::Clone() const {
    auto copy = std::make_unique<clsEavesBeams>();
    copyInto(*copy);
    return copy;
}

void clsEavesBeams::OpenFile(clsSaveFile& store, const QString& section) {
    const qint32 count = StrictFileValues::count(store, section, QStringLiteral("Count"), QString());
    QString dropped;
    std::optional<QHash<qint32, StoredKeys>> items;
    for (qint32 n = 1; n <= count; ++n) {
        const QString prefix = QString::number(n) + QLatin1Char('_');
        const QString secRef = store.Data(section, prefix + QStringLiteral("SecRef"), QString());
        if (!Valid_SecRef(secRef)) {
            // The leading "- " and closing return make contains compare whole lines: "E185" is
            // still listed when "E185/140" is there already.
            const QString line = QStringLiteral("- ") + secRef + QLatin1Char('\r');
            if (!dropped.contains(line)) dropped += line;
            keepUnread(store, section, n, items);
            continue;
        }
        // Reached only with a listed reference, so an entry set aside above never takes a place or
        // an ID in the list.
        clsEBSection& beam = Add();
        beam.OpenFile(store, section, prefix);
        readAt(beam.ID(), n);
    }
    if (!dropped.isEmpty())
        Prompts::current().msgBox(
            QStringLiteral("The following invalid/superseded Eaves Beam section reference\r"
                           "contained within the selected project file have been ignored: -\r\r") +
                dropped,
            vb::vbOKOnly, DetailingWindows::current().AppTitle());
}

// Add stores a section reference without checking it, so the list can hold beams that the table
// does not know.
QString clsEavesBeams::NotInCatalogue() const {
    QString lines;
    for (const clsEBSection& beam : *m_marks)
        if (!Valid_SecRef(beam.SecRef()))
            lines += QStringLiteral("- Mark: ") + beam.mark().trimmed() + QStringLiteral(", Reference: ") +
                     beam.SecRef().trimmed() + QStringLiteral(" Section Not Recognised\r");
    return lines;
}
