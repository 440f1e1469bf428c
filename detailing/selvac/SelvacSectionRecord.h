#pragma once
// One Selvac channel section of the section catalogue: its dimensions, the
// limits of its formed ends and notches, the options it allows, and the
// judgements of a bar's forming lengths and hole types that the catalogue
// makes for it.
#include <array>
#include <memory>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class SelvacBarInterface;
class SelvacBarSlot;

// The limits of one corner notch; corners 1 top left, 2 top right,
// 3 bottom left, 4 bottom right.
struct SelvacNotchCorner {
    qint32 NotchLengthMin = 0;
    qint32 NotchLengthMax = 0;
    qint32 CrimpendNotchLengthMin = 0;
    qint32 CrimpendNotchLengthMax = 0;
    qint32 CrimpendNotchLengthDefault = 0;
    qint32 NotchDepthMin = 0;
    qint32 NotchDepthMax = 0;
    qint32 NotchDepthDefault = 0;
};

// How many hole types a section line allows besides its standard ones.
struct SelvacHoleTypeCountRule {
    QStringList standardCodes;
    qint32 maxOtherCodes = 0;
};

// What every record of one catalogue shares: the bar handed to the catalogue
// and the hole-type count rules by section line.
struct SelvacSectionContext {
    std::shared_ptr<SelvacBarSlot> bar;
    QHash<qint32, SelvacHoleTypeCountRule> holeTypeCountRules;
};

class SelvacSectionRecord {
public:
    const QString& Reference() const { return m_reference; }
    // The ten-character reference of the transfer files, such as "L145065160".
    const QString& PartReference() const { return m_partReference; }
    bool Enabled() const { return m_enabled; }
    // 0 Heavy, 1 Light, 2 Traditional, 3 Velmoor.
    qint32 SectionLine() const { return m_sectionLine; }
    // The names of the section lines, by code; empty for an unknown code.
    static const QStringList& LineNames();
    static QString LineName(qint32 line);
    const QString& SecRange() const { return m_secRange; }
    bool Compound() const { return m_compound; }
    // The same section with the other compound setting; blank when none.
    const QString& CompoundPartnerRef() const { return m_compoundPartnerRef; }
    bool AvailableSingle() const { return m_availableSingle; }
    bool AvailableInAssembly() const { return m_availableInAssembly; }
    const QStringList& LegacyReferences() const { return m_legacyReferences; }
    // The sleeve that joins two bars of the section; empty when it takes none.
    const QString& SleeveRef() const { return m_sleeveRef; }

    double WeightPerMetre() const { return m_weightPerMetre; }
    qint32 WebDepth() const { return m_webDepth; }
    qint32 TopFlangeDepth() const { return m_topFlangeDepth; }
    qint32 BottomFlangeDepth() const { return m_bottomFlangeDepth; }
    qint32 LipDepth() const { return m_lipDepth; }
    double Thickness() const { return m_thickness; }
    const QString& HoleTypeKey() const { return m_holeTypeKey; }

    bool CleatHolesAllowed() const { return m_cleatHolesAllowed; }
    bool StayHolesAllowed() const { return m_stayHolesAllowed; }
    bool FireSlotsAllowed() const { return m_fireSlotsAllowed; }
    bool SleeveHolesAllowed() const { return m_sleeveHolesAllowed; }
    bool TubeRestraintsAllowed() const { return m_tubeRestraintsAllowed; }
    bool RoofStrutsAllowed() const { return m_roofStrutsAllowed; }

    qint32 MaxLength() const { return m_maxLength; }
    qint32 MinLeftOverhang() const { return m_minLeftOverhang; }
    qint32 MinDatum1t2() const { return m_minDatum1t2; }
    qint32 MinDatum2t3() const { return m_minDatum2t3; }
    qint32 MinDatum3t4() const { return m_minDatum3t4; }
    qint32 MinRightOverhang() const { return m_minRightOverhang; }

    // Whether a bar with n (0, 1 or 2) formed, or notched, ends may be made.
    bool CrimpendEndCountAllowed(qint32 n) const { return m_crimpendEndCounts.contains(n); }
    bool NotchEndCountAllowed(qint32 n) const { return m_notchEndCounts.contains(n); }

    qint32 DefaultLeftCrimpendDepth() const { return m_defaultLeftCrimpendDepth; }
    qint32 DefaultRightCrimpendDepth() const { return m_defaultRightCrimpendDepth; }
    // The range a non-standard formed-end length must lie in.
    qint32 CrimpendDepthMin() const { return m_crimpendDepthMin; }
    qint32 CrimpendDepthMax() const { return m_crimpendDepthMax; }

    // Corner n (1-4); another number is a CatalogueError.
    const SelvacNotchCorner& NotchCorner(qint32 n) const;

#define ORLESK_SELVAC_CORNER(Corner, n)                                                                      \
    qint32 Corner##NotchLengthMin() const {                                                                  \
        return m_corners[n - 1].NotchLengthMin;                                                              \
    }                                                                                                        \
    qint32 Corner##NotchLengthMax() const {                                                                  \
        return m_corners[n - 1].NotchLengthMax;                                                              \
    }                                                                                                        \
    qint32 Corner##CrimpendNotchLengthMin() const {                                                          \
        return m_corners[n - 1].CrimpendNotchLengthMin;                                                      \
    }                                                                                                        \
    qint32 Corner##CrimpendNotchLengthMax() const {                                                          \
        return m_corners[n - 1].CrimpendNotchLengthMax;                                                      \
    }                                                                                                        \
    qint32 Corner##CrimpendNotchLengthDefault() const {                                                      \
        return m_corners[n - 1].CrimpendNotchLengthDefault;                                                  \
    }                                                                                                        \
    qint32 Corner##NotchDepthMin() const {                                                                   \
        return m_corners[n - 1].NotchDepthMin;                                                               \
    }                                                                                                        \
    qint32 Corner##NotchDepthMax() const {                                                                   \
        return m_corners[n - 1].NotchDepthMax;                                                               \
    }                                                                                                        \
    qint32 Corner##NotchDepthDefault() const {                                                               \
        return m_corners[n - 1].NotchDepthDefault;                                                           \
    }
    ORLESK_SELVAC_CORNER(TopLeft, 1)
    ORLESK_SELVAC_CORNER(TopRight, 2)
    ORLESK_SELVAC_CORNER(BottomLeft, 3)
    ORLESK_SELVAC_CORNER(BottomRight, 4)
#undef ORLESK_SELVAC_CORNER

    // Whether the non-standard formed-end length of the bar at that end is
    // allowed: the bar handed to the section catalogue, or the one given.
    bool LeftCrimpendLengthValid() const;
    bool RightCrimpendLengthValid() const;
    bool LeftCrimpendLengthValid(const SelvacBarInterface& bar) const;
    bool RightCrimpendLengthValid(const SelvacBarInterface& bar) const;

    // The hole-type count rule of the section's line (Heavy, Light, Velmoor)
    // on the bar's holes. On failure a message is appended to messages (a CR,
    // "- " and the text) unless it is already there.
    bool CheckHoleTypeCount(QString& messages) const;
    bool CheckHoleTypeCount(const SelvacBarInterface& bar, QString& messages) const;
    // The same for a bar whose holes have these codes (each trimmed).
    bool CheckHoleTypeCount(const QSet<QString>& codes, QString& messages) const;

private:
    friend class SelvacSectionList;
    bool crimpendLengthValid(const SelvacBarInterface& bar, bool left) const;

    std::shared_ptr<const SelvacSectionContext> m_context;
    QString m_reference;
    QString m_partReference;
    bool m_enabled = true;
    qint32 m_sectionLine = 0;
    QString m_secRange;
    bool m_compound = false;
    QString m_compoundPartnerRef;
    bool m_availableSingle = true;
    bool m_availableInAssembly = true;
    QStringList m_legacyReferences;
    QString m_sleeveRef;
    double m_weightPerMetre = 0.0;
    qint32 m_webDepth = 0;
    qint32 m_topFlangeDepth = 0;
    qint32 m_bottomFlangeDepth = 0;
    qint32 m_lipDepth = 0;
    double m_thickness = 0.0;
    QString m_holeTypeKey;
    bool m_cleatHolesAllowed = false;
    bool m_stayHolesAllowed = false;
    bool m_fireSlotsAllowed = false;
    bool m_sleeveHolesAllowed = false;
    bool m_tubeRestraintsAllowed = false;
    bool m_roofStrutsAllowed = false;
    qint32 m_maxLength = 0;
    qint32 m_minLeftOverhang = 0;
    qint32 m_minDatum1t2 = 0;
    qint32 m_minDatum2t3 = 0;
    qint32 m_minDatum3t4 = 0;
    qint32 m_minRightOverhang = 0;
    QList<qint32> m_crimpendEndCounts;
    QList<qint32> m_notchEndCounts;
    qint32 m_defaultLeftCrimpendDepth = 0;
    qint32 m_defaultRightCrimpendDepth = 0;
    qint32 m_crimpendDepthMin = 0;
    qint32 m_crimpendDepthMax = 0;
    std::array<SelvacNotchCorner, 4> m_corners{};
};
