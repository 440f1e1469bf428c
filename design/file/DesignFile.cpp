/*
 * Converts the inputs of a design to section-and-key text and back. One table of Key records
 * drives both directions: makeKeys builds it, Keys hands it out, and Write, Read and Sections walk
 * it in the same order. Each record carries small accessors that find the value inside a
 * clsSVDesign, so the two loops know nothing about the individual input structures. Numbers pass
 * through NumberText on the way out and ParseNumber on the way in. Read signals a file it can't
 * use by throwing one of the classes derived from Unreadable.
 */
#include "design/file/DesignFile.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>
#include <QLocale>
#include <type_traits>

namespace {

using Key = DesignFile::Key;
using V = DesignVocabulary;

// The function must return a reference into the design itself; with a copy, assignments made
// through a key would be lost.
template <class Store> using StoreOf = Store& (*)(clsSVDesign&);
// A member of the store or of the part it shares with another (the span members' common inputs).
template <class Store, class T> using MemberOf = T std::type_identity_t<Store>::*;

// Store is deduced from the store function alone, because type_identity_t keeps the member pointer
// out of deduction. A pointer to an inherited member, whose type names the base class, then
// converts to the derived store instead of causing a deduction conflict.
template <class Store>
Key number(const char* section, const char* name, StoreOf<Store> store, MemberOf<Store, float> member,
           float missing) {
    Key k;
    k.section = QLatin1String(section);
    k.name = QLatin1String(name);
    // The explicit float& return type matters: Read assigns through this reference. Filling in
    // this accessor is also what makes isNumber() true for the key.
    k.number = [store, member](clsSVDesign& d) -> float& { return store(d).*member; };
    k.missingNumber = missing;
    return k;
}

// Leaves Key::number empty, which is how isNumber() tells a text key from a number key. A text key
// therefore needs both accessors below, one for Write and one for Read.
template <class Store>
Key text(const char* section, const char* name, StoreOf<Store> store, MemberOf<Store, QString> member,
         const QString& missing) {
    Key k;
    k.section = QLatin1String(section);
    k.name = QLatin1String(name);
    k.text = [store, member](clsSVDesign& d) { return store(d).*member; };
    k.setText = [store, member](clsSVDesign& d, const QString& v) { store(d).*member = v; };
    k.missingText = missing;
    return k;
}

// A choice: a file without the key gives the list's default.
template <class Store>
Key choice(const char* section, const char* name, StoreOf<Store> store, MemberOf<Store, QString> member,
           const DesignVocabulary& list) {
    // The default is taken when the table is built, so it stays the same for the rest of the run.
    return text(section, name, store, member, list.defaultText());
}

// A case's range: its let switches the section table all cases share.
Key range(const char* section, const QString& (clsSVDesign::*get)() const,
          void (clsSVDesign::*set)(const QString&)) {
    // Goes through the design's own getter and setter rather than a member pointer, so that
    // reading a file has the same effect on the design as setting the range there. In the three
    // sections that use it, this key comes last, after the other inputs of the case.
    Key k;
    k.section = QLatin1String(section);
    k.name = QStringLiteral("Range");
    k.text = [get](clsSVDesign& d) { return (d.*get)(); };
    k.setText = [set](clsSVDesign& d, const QString& v) { (d.*set)(v); };
    k.missingText = DesignVocabulary::Range().defaultText();
    return k;
}

// This and the functions below adapt the design's accessors to the plain function pointer StoreOf
// asks for; a pointer to a member function would not fit that type.
MezzInpValues& mezz(clsSVDesign& d) {
    return d.MezzInp();
}
RailInpValues& rail(clsSVDesign& d) {
    return d.RailInp();
}
ColmInpValues& colm(clsSVDesign& d) {
    return d.ColmInp();
}
ColmTopValues& top(clsSVDesign& d) {
    return d.ColmTop();
}
ConninpcValues& base(clsSVDesign& d) {
    return d.Conninpc();
}
// The two beam-end stores share one type, so the choice between this function and storeS is what
// keeps their identically named keys apart.
ConninmsStore& storeM(clsSVDesign& d) {
    return d.Conninms_M();
}
ConninmsStore& storeS(clsSVDesign& d) {
    return d.Conninms_S();
}

// Appends the same set of keys for whichever store it is given; makeKeys calls it once per
// section. The left and right ends share their lists except for the connection type, where each
// end has its own. SectionReference falls back to empty text instead of a list default.
void addBeamEnd(QList<Key>& keys, const char* s, StoreOf<ConninmsStore> st) {
    using C = ConninmsStore;
    keys << text(s, "SectionReference", st, &C::SectionReference, QString())
         << choice(s, "CleatThicknessLeft", st, &C::CleatThicknessLeft, V::CleatThickness())
         << choice(s, "BoltDiameterLeft", st, &C::BoltDiameterLeft, V::BeamEndBoltDiameter())
         << choice(s, "BoltGradeLeft", st, &C::BoltGradeLeft, V::BeamEndBoltGrade())
         << choice(s, "NumberOfWebBoltsLeft", st, &C::NumberOfWebBoltsLeft, V::NumberOfWebBolts())
         << choice(s, "ConnectionTypeLeft", st, &C::ConnectionTypeLeft, V::ConnectionTypeLeft())
         << choice(s, "CleatThicknessRight", st, &C::CleatThicknessRight, V::CleatThickness())
         << choice(s, "BoltDiameterRight", st, &C::BoltDiameterRight, V::BeamEndBoltDiameter())
         << choice(s, "BoltGradeRight", st, &C::BoltGradeRight, V::BeamEndBoltGrade())
         << choice(s, "NumberOfWebBoltsRight", st, &C::NumberOfWebBoltsRight, V::NumberOfWebBolts())
         << choice(s, "ConnectionTypeRight", st, &C::ConnectionTypeRight, V::ConnectionTypeRight())
         << number(s, "UltimateEndReactionWindPressure", st, &C::UltimateEndReactionWindPressure, 0)
         << number(s, "UltimateEndReactionWindSuction", st, &C::UltimateEndReactionWindSuction, 0)
         << number(s, "UltimateEndReactionVertical", st, &C::UltimateEndReactionVertical, 0)
         << number(s, "TopNotchDepthLeft", st, &C::TopNotchDepthLeft, 0)
         << number(s, "BottomNotchDepthLeft", st, &C::BottomNotchDepthLeft, 0)
         << number(s, "NotchLengthLeft", st, &C::NotchLengthLeft, 0)
         << number(s, "TopNotchDepthRight", st, &C::TopNotchDepthRight, 0)
         << number(s, "BottomNotchDepthRight", st, &C::BottomNotchDepthRight, 0)
         << number(s, "NotchLengthRight", st, &C::NotchLengthRight, 0);
}

// The order here is the order of writing and reading. Keep the keys of a section together:
// Sections() compares a key only with the one before it, so a ColmInp key added at the end would
// make ColmInp appear twice.
QList<Key> makeKeys() {
    QList<Key> k;
    {
        using M = MezzInpValues;
        const char* s = "MezzInp";
        // Loads and dimensions fall back to 0, but the load factors and the deflection limit fall
        // back to usable figures: 1.4, 1.6 and 250.
        k << number(s, "Span", mezz, &M::Span, 0) << number(s, "Centres", mezz, &M::Centres, 0)
          << choice(s, "TypeOfUse", mezz, &M::TypeOfUse, V::MezzTypeOfUse())
          << number(s, "BearingLength", mezz, &M::BearingLength, 0)
          // Files without the key restrict the floor beam to 66 mm flanges (its
          // index 0), as they always have; the list's own default differs.
          << text(s, "FlangeWidthRestriction", mezz, &M::FlangeWidthRestriction,
                  V::MezzFlangeWidthRestriction().text(0))
          << number(s, "UDLDeadLoad", mezz, &M::UDLDeadLoad, 0)
          << number(s, "UDLSuperLoad", mezz, &M::UDLSuperLoad, 0) << number(s, "DLF", mezz, &M::DLF, 1.4f)
          << number(s, "SLF", mezz, &M::SLF, 1.6f)
          << number(s, "DeflectionLimit", mezz, &M::DeflectionLimit, 250)
          << range(s, &clsSVDesign::MezzInp_Range, &clsSVDesign::setMezzInp_Range);
    }
    {
        using R = RailInpValues;
        const char* s = "RailInp";
        // The fallbacks differ from the floor beam's: both load factors are 1.4 and the deflection
        // limit is 150.
        k << number(s, "Span", rail, &R::Span, 0) << number(s, "Centres", rail, &R::Centres, 0)
          << choice(s, "TypeOfUse", rail, &R::TypeOfUse, V::RailTypeOfUse())
          << choice(s, "FlangeWidthRestriction", rail, &R::FlangeWidthRestriction, V::FlangeRestriction())
          << number(s, "WindPressure", rail, &R::WindPressure, 0)
          << number(s, "WindSuction", rail, &R::WindSuction, 0) << number(s, "PLF", rail, &R::PLF, 1.4f)
          << number(s, "SLF", rail, &R::SLF, 1.4f)
          << number(s, "DeflectionLimit", rail, &R::DeflectionLimit, 150)
          << range(s, &clsSVDesign::RailInp_Range, &clsSVDesign::setRailInp_Range);
    }
    {
        using C = ColmInpValues;
        const char* s = "ColmInp";
        // The effective length and moment coefficients fall back to 1 rather than 0, while the
        // four deflection limits fall back to 0.
        k << number(s, "Height", colm, &C::Height, 0)
          << number(s, "EffectiveLengthAxial", colm, &C::EffectiveLengthAxial, 1)
          << number(s, "EffectiveLengthBend", colm, &C::EffectiveLengthBend, 1)
          << number(s, "Load1", colm, &C::Load1, 0) << number(s, "Load2", colm, &C::Load2, 0)
          << number(s, "LFac1", colm, &C::LFac1, 1.4f) << number(s, "LFac2", colm, &C::LFac2, 1.6f)
          << number(s, "ex", colm, &C::ex, 0) << number(s, "ey", colm, &C::ey, 0)
          << number(s, "UDL1", colm, &C::UDL1, 0) << number(s, "UDL2", colm, &C::UDL2, 0)
          << number(s, "UFac1", colm, &C::UFac1, 1.4f) << number(s, "UFac2", colm, &C::UFac2, 1.4f)
          << number(s, "cbx", colm, &C::cbx, 1) << number(s, "cby", colm, &C::cby, 1)
          << number(s, "DeflectionLimitUDL1", colm, &C::DeflectionLimitUDL1, 0)
          << number(s, "DeflectionLimitUDL2", colm, &C::DeflectionLimitUDL2, 0)
          << number(s, "yyDeflectionLimit", colm, &C::yyDeflectionLimit, 0)
          << number(s, "xxDeflectionLimit", colm, &C::xxDeflectionLimit, 0)
          << choice(s, "Shape", colm, &C::Shape, V::Shape())
          << choice(s, "FlangeRestriction", colm, &C::FlangeRestriction, V::FlangeRestriction())
          << choice(s, "Slenderness", colm, &C::Slenderness, V::Slenderness())
          << choice(s, "AxialLoadType", colm, &C::AxialLoadType, V::ColumnAxialLoadType())
          << choice(s, "WhichFlangeFixed", colm, &C::WhichFlangeFixed, V::WhichFlangeFixed())
          << range(s, &clsSVDesign::ColmInp_Range, &clsSVDesign::setColmInp_Range);
    }
    {
        using T = ColmTopValues;
        const char* s = "ColmTop";
        // The bolt row counts are floats in the store like the other numbers, so they use the same
        // kind of key.
        k << choice(s, "Shape", top, &T::Shape, V::Shape())
          << text(s, "SectionReference", top, &T::SectionReference, QString())
          << choice(s, "Surface", top, &T::Surface, V::TopSurface())
          << choice(s, "BoltDiameter", top, &T::BoltDiameter, V::TopBoltDiameter())
          << choice(s, "BoltGrade", top, &T::BoltGrade, V::BoltGrade())
          << choice(s, "BoltGroupType", top, &T::BoltGroupType, V::TopBoltGroupType())
          << number(s, "NumberOfBoltRowsSide1", top, &T::NumberOfBoltRowsSide1, 0)
          << number(s, "NumberOfBoltRowsSide2", top, &T::NumberOfBoltRowsSide2, 0)
          << number(s, "TopBoltEndDistance", top, &T::TopBoltEndDistance, 0)
          << number(s, "VerticalBoltSpacing", top, &T::VerticalBoltSpacing, 0)
          << number(s, "HorizontalBoltSpacing", top, &T::HorizontalBoltSpacing, 0)
          << number(s, "HorizontalDistanceFromDatum", top, &T::HorizontalDistanceFromDatum, 0)
          << number(s, "UltimateVerticalLoadConnectionSurface1", top,
                    &T::UltimateVerticalLoadConnectionSurface1, 0)
          << number(s, "UltimateVerticalLoadConnectionSurface2", top,
                    &T::UltimateVerticalLoadConnectionSurface2, 0)
          << number(s, "OutstandOfVerticalLoadToBoltLine", top, &T::OutstandOfVerticalLoadToBoltLine, 0)
          << number(s, "MaximumUltimateHorizontalReaction", top, &T::MaximumUltimateHorizontalReaction, 0);
    }
    {
        using B = ConninpcValues;
        const char* s = "Conninpc";
        k << choice(s, "Shape", base, &B::Shape, V::Shape())
          << text(s, "SectionReference", base, &B::SectionReference, QString())
          << choice(s, "AxialLoadType", base, &B::AxialLoadType, V::BaseAxialLoadType())
          << choice(s, "ConnectionType", base, &B::ConnectionType, V::BaseConnectionType())
          << choice(s, "BoltGrade", base, &B::BoltGrade, V::BoltGrade())
          << choice(s, "AdditionalPlates", base, &B::AdditionalPlates, V::AdditionalPlates())
          << choice(s, "BearingSupportCondition", base, &B::BearingSupportCondition,
                    V::BearingSupportCondition())
          << number(s, "UltimateAxialLoad", base, &B::UltimateAxialLoad, 0)
          << number(s, "UltimateMaximumBaseShearParallelToWeb", base,
                    &B::UltimateMaximumBaseShearParallelToWeb, 0)
          << number(s, "UltimateBaseShearTransverseToWeb", base, &B::UltimateBaseShearTransverseToWeb, 0);
    }
    addBeamEnd(k, "Conninms_M", storeM);
    addBeamEnd(k, "Conninms_S", storeS);
    return k;
}

} // namespace

// The message is kept twice: as a std::string for what(), and as a QString so that message()
// returns it without a conversion.
DesignFile::Unreadable::Unreadable(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

// The three-argument arg() substitutes in a single pass, so a "%1" inside the stored value is left
// alone. A Height of 12abc gives: The value of Height in section [ColmInp] is not a number:
// "12abc".
DesignFile::BadNumber::BadNumber(const QString& section, const QString& key, const QString& value)
    : Unreadable(QStringLiteral("The value of %1 in section [%2] is not a number: \"%3\".")
                     .arg(key, section, value)) {}

DesignFile::NoDesignSection::NoDesignSection()
    : Unreadable(QStringLiteral("The file holds none of the sections of a design file.")) {}

// Built on the first call, not at program start, so the vocabulary lists are not needed during
// static initialisation. Later calls return the same list.
const QList<DesignFile::Key>& DesignFile::Keys() {
    static const QList<Key> keys = makeKeys();
    return keys;
}

// Collapses runs of equal section names, which gives each section once as long as makeKeys keeps
// its keys together.
QStringList DesignFile::Sections() {
    QStringList sections;
    for (const Key& key : Keys())
        if (sections.isEmpty() || sections.last() != key.section) sections << key.section;
    return sections;
}

QString DesignFile::NumberText(float value) {
    return vb::numberText(value);
}

// Surrounding spaces are ignored. "1,4" and "1.4" both give 1.4, "1,234" gives 1.234, and
// "1,234.5" is refused because it has two separators.
std::optional<float> DesignFile::ParseNumber(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // No grouping is ever written, so a single "." or "," is the decimal point.
    if (t.count(u'.') + t.count(u',') > 1) return std::nullopt;
    // With the comma turned into a point, the C locale can parse the text whatever the user's
    // locale is.
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    // The value is checked as a double before it is narrowed, because converting a double beyond
    // float's range is undefined. 1e39 parses as a double but is refused here, and the finite test
    // stops text such as "nan" or "inf".
    if (!ok || !std::isfinite(value) || std::fabs(value) > 3.402823466e38) return std::nullopt;
    return float(value);
}

// Keys are written even when their value equals the fallback, so a saved file does not change
// meaning if a fallback is altered later. The design is taken as non-const because the accessors
// return writable references.
void DesignFile::Write(clsSaveFile& file, clsSVDesign& design) {
    for (const Key& key : Keys())
        file.setData(key.section, key.name,
                     key.isNumber() ? NumberText(key.number(design)) : key.text(design));
}

void DesignFile::Read(const clsSaveFile& file, clsSVDesign& design) {
    // One section with content is enough to accept the file. A file holding only RailInp loads the
    // rail inputs, and the keys of the other sections take their missing values.
    const QStringList sections = Sections();
    if (std::none_of(sections.begin(), sections.end(),
                     [&](const QString& section) { return !file.SectionData(section).isEmpty(); }))
        throw NoDesignSection();
    for (const Key& key : Keys()) {
        if (!key.isNumber()) {
            // Text is stored as found, without a check that it belongs to the key's list.
            key.setText(design, file.Data(key.section, key.name, key.missingText));
            continue;
        }
        // The fallback is turned into text first, so a missing number takes the same path through
        // ParseNumber as a stored one.
        const QString stored = file.Data(key.section, key.name, NumberText(key.missingNumber));
        const std::optional<float> value = ParseNumber(stored);
        // Empty text is refused here too. Keys handled before this point have already changed the
        // design.
        if (!value) throw BadNumber(key.section, key.name, stored);
        key.number(design) = *value;
    }
}
