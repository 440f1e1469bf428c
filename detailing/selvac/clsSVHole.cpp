/*
 * Gives a hole its default code, its form for the validator, its lines in a save file and its
 * weight in transfer details. The hole-type catalogue is asked at each call for the default code
 * and for whether the code is a connection. Saving and opening share their key names, and opening
 * falls back on an older key when no code is stored.
 */
#include "detailing/selvac/clsSVHole.h"

#include "detailing/model/SelvacFileValues.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "framework/clsSaveFile.h"
#include "framework/SaveFileKeys.h"
#include "platform/catalogue/CatalogueError.h"

// Works from the Position held at the time of the call; a position set later does not change the
// code.
void clsSVHole::Class_New(const QString& SecRef) {
    const SelvacSectionRecord& section = SelvacCatalogues::sections().Item(SecRef);
    const qint32 line = section.SectionLine();
    const SelvacHoleTypeList& list = SelvacCatalogues::holeTypes();
    // The lists are keyed by the section's hole-type key, as the entry window asks them.
    const QStringList shapes = list.Shapes(true, line, section.HoleTypeKey(), m_Position);
    if (shapes.isEmpty())
        throw CatalogueError(QStringLiteral("No hole type is offered for section \"%1\" at position %2.")
                                 .arg(SecRef)
                                 .arg(m_Position));
    const QStringList sizes = list.Sizes(shapes.first(), true, line, section.HoleTypeKey(), m_Position);
    if (sizes.isEmpty())
        throw CatalogueError(QStringLiteral("No hole size is offered for section \"%1\" at position %2.")
                                 .arg(SecRef)
                                 .arg(m_Position));
    setHQFCode(list.Code(shapes.first(), sizes.first()));
}

bool clsSVHole::Connection() const {
    return SelvacCatalogues::holeTypes().Item(HQFCode()).IsConnection();
}

std::unique_ptr<clsSVHole> clsSVHole::Clone() const {
    auto copy = std::make_unique<clsSVHole>();
    copyPlacementTo(*copy);
    copy->m_Position = m_Position;
    copy->m_HoleType = m_HoleType;
    copy->m_DimA = m_DimA;
    copy->m_DimB = m_DimB;
    copy->m_HQFCode = m_HQFCode;
    return copy;
}

// HQFCode stays empty here; ValidatorHole adds it.
SelvacValidatorHole clsSVHole::PitchHole() const {
    SelvacValidatorHole h;
    h.Position = m_Position;
    h.Datum = m_Datum;
    h.LeftOrRight = m_LeftOrRight;
    h.Dimension = m_Dimension;
    h.HoleType = m_HoleType;
    h.DimA = m_DimA;
    h.DimB = m_DimB;
    return h;
}

SelvacValidatorHole clsSVHole::ValidatorHole() const {
    SelvacValidatorHole h = PitchHole();
    h.HQFCode = HQFCode();
    return h;
}

void clsSVHole::SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const {
    clsSaveFile::KeyWriter w(store, section);
    w.setPrefix(prefix);
    SaveFile(w);
}

template <class KeyWriter> void clsSVHole::SaveFile(KeyWriter& w) const {
    w.set("Position", qint64(m_Position));
    w.set("Datum", qint64(m_Datum));
    w.set("LeftOrRight", qint64(m_LeftOrRight));
    w.set("Dimension", qint64(m_Dimension));
    w.set("HoleType", qint64(m_HoleType));
    w.set("DimA", qint64(m_DimA));
    w.set("DimB", qint64(m_DimB));
    w.set("HQFCode", HQFCode());
}
// The template's body is in this source file, so the store's key writer has to be instantiated
// here for other sources to link with it.
template void clsSVHole::SaveFile(clsSaveFile::KeyWriter&) const;

QString clsSVHole::CodeFromHoleDiam(qint32 holeDiam) {
    // Indexed by the old number. 0 and 6 both give "14", so the number cannot be got back from the
    // code.
    static const char* const kCodes[] = {"14", "18", "4I", "4O", "OB", "S2", "14", "S3", "12"};
    if (holeDiam < 0 || holeDiam > 8) return {};
    return QString::fromLatin1(kCodes[holeDiam]);
}

void clsSVHole::OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix) {
    using namespace SelvacFileValues;
    // The fallbacks are a new hole's values: on the web, to the right of datum 2.
    m_Position = int32(store, section, {prefix, "Position"}, QStringLiteral("0"));
    m_Datum = int16(store, section, {prefix, "Datum"}, QStringLiteral("2"));
    m_LeftOrRight = int16(store, section, {prefix, "LeftOrRight"}, QStringLiteral("1"));
    m_Dimension = int32(store, section, {prefix, "Dimension"});
    m_HoleType = int16(store, section, {prefix, "HoleType"});
    m_DimA = int32(store, section, {prefix, "DimA"});
    m_DimB = int32(store, section, {prefix, "DimB"});
    // The marker tells a missing key from a stored empty code, which is kept as it is.
    const QString notFound = QStringLiteral("NOT_FOUND_IN_INI_FILE");
    QString code = store.Data(section, {prefix, "HQFCode"}, notFound);
    if (code == notFound) {
        // A missing HoleDiam reads as 0 and so gives "14".
        const QString legacy =
            CodeFromHoleDiam(int32(store, section, {prefix, "HoleDiam"}, QStringLiteral("0")));
        if (!legacy.isEmpty()) code = legacy;
    }
    setHQFCode(code);
}

qint32 clsSVHole::DetailCount() const {
    qint32 lines = 0;
    if (m_Position >= posWeb && m_Position <= 8)
        lines = 1;
    else if (m_Position == posBothFlanges)
        lines = 2;
    else if (m_Position == posAllFlanges)
        lines = 4;
    // The lines of the position are multiplied by the details of the type: type 8 on all flanges
    // gives 5 x 4 = 20, type 2 on both flanges 2 x 2 = 4. An unknown position has 0 lines and so
    // gives 0 for each type.
    switch (m_HoleType) {
    case 0:
    case 1:
    case 7:
        return lines;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
        return 2 * lines;
    case 8:
        return 5 * lines;
    default:
        return 0;
    }
}
