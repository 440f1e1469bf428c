#pragma once
// The 32 accessory types as one table: each type's exact name (what project
// files, transfer records and price keys hold), its Boolean, integer and text
// slot counts, its fields (caption, kind, slot, grid width sample, default)
// and its weight, length and part-reference rules. The model, the field
// engine, the details panel and the grid all read this table; a type's rule
// that is its own is a small function beside it (AccessoryRules).
#include <optional>
#include <QString>
#include <span>

class clsAccessory;

// In the order the types are listed everywhere; None is an accessory whose
// type was never set, or a name that is none of the 32.
enum class AccessoryType : quint8 {
    None = 0,
    SleevesTorvane,
    SleevesSelvac,
    BottomStrutBracket,
    AngleCleats,
    StandardCleaderAngles,
    SelvacEndCleats,
    RodazavareCleaderAngles,
    G140_150,
    EavesBeamCleats,
    TubularTies,
    GrapnelTies,
    ClampPlates,
    Quellons,
    RafterStanchionRestraints,
    ScrewedRodTies,
    TorvaneSelvacStubs,
    HeavyDutyZedSpacer,
    RidgeSplicePlate,
    EavesBeamCleatEBC1,
    EavesStrutCleatWebFix,
    EavesStrutCleatFlangeFix,
    EavesStrutBracket,
    ApexTies,
    AngleStrutSystemTiled,
    ValleyBeam,
    DiagonalTies,
    SelvacBaseCleats,
    SelvacBasePlates,
    SelvacCleats,
    PurlinRailCleats,
    MS120x,
    EavesStrut,
};

// A field's kind, numbered as the field engine answers it.
enum class AccessoryFieldKind : qint16 { None = 0, Integer = 2, String = 8, Boolean = 11 };

// What a slot receives when its type is set; Untouched keeps what it held.
struct AccessoryFieldDefault {
    enum Kind : quint8 { Untouched, Flag, Number, Text };
    Kind kind = Untouched;
    qint32 number = 0; // Flag: 0 or 1
    const char* text = "";
};

struct AccessoryField {
    const char* caption;
    AccessoryFieldKind kind;
    qint16 slot;
    // Sizes the field's column in the grid; "[tttt]" reserves a list's button.
    // Null for a sleeve reference, whose sample comes from the section catalogue.
    const char* widthSample;
    AccessoryFieldDefault fallback;
};

// One entry of a weight table: a text key, a depth key, or both.
struct AccessoryWeightEntry {
    const char* text;
    qint32 depth;
    double kg;
};

struct AccessoryWeightRule {
    enum Kind : quint8 {
        Zero,
        Fixed,          // kg
        ByDepth,        // integer field keyField looked up by depth
        ByText,         // string field keyField looked up by text
        ByTextAndDepth, // string field keyField and integer field depthField
        PerMetre,       // field keyField / 1000 x kg + fixedPart; with a
                        // condition field, its text picks the fixed part and
                        // a text not in the table weighs 0
        Own,
    };
    Kind kind = Zero;
    double kg = 0;
    qint16 keyField = -1;
    qint16 depthField = -1;
    double fixedPart = 0;
    std::span<const AccessoryWeightEntry> table = {};
    double (*own)(const clsAccessory&) = nullptr;
};

struct AccessoryLengthRule {
    enum Kind : quint8 {
        Zero,
        NotApplicable, // -1
        Fixed,
        Field, // integer field `field`
        Own,
    };
    Kind kind = Zero;
    qint32 value = 0;
    qint16 field = -1;
    qint32 (*own)(const clsAccessory&) = nullptr;
};

struct AccessoryRefRule {
    enum Kind : quint8 {
        Empty,
        Fixed,         // text
        FieldNoBlanks, // string field `field` with every blank removed
        PrefixDigits,  // text, then integer field `field` in `digits` digits
        Own,
    };
    Kind kind = Empty;
    const char* text = "";
    qint16 field = -1;
    qint16 digits = 0;
    QString (*own)(const clsAccessory&) = nullptr;
};

// Which section list a sleeve type takes its default and choices from.
enum class AccessorySleeveList : quint8 { None, Torvane, Selvac };

struct AccessoryTypeInfo {
    AccessoryType type;
    const char* name;
    qint16 booleans;
    qint16 integers;
    qint16 strings;
    std::span<const AccessoryField> fields;
    AccessorySleeveList sleeves;
    AccessoryWeightRule weight;
    AccessoryLengthRule length;
    AccessoryRefRule ref;
};

class AccessoryTypes {
public:
    static constexpr int Count = 32;

    // Every type in list order.
    static std::span<const AccessoryTypeInfo> All();
    // The type's row; None has no slots, no fields and the zero rules.
    static const AccessoryTypeInfo& Info(AccessoryType type);
    // The exact name; empty for None.
    static QString Name(AccessoryType type);
    // The type of an exact, case-sensitive name; nullopt for any other text.
    static std::optional<AccessoryType> FromName(const QString& name);
    // Field n of the type; null when the type has no field n.
    static const AccessoryField* Field(AccessoryType type, int n);
};
