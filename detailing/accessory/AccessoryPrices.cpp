/*
 * Derives price keys for accessories and hands the two rules to the price list through Hooks. The
 * function key picks a branch by the trimmed type and rewrites the key it is given, mostly by
 * adding the suffix of the length band that holds the item's length, for some types after a finish
 * letter. The function surchargeRef stands apart from this and names an extra price item.
 */
#include "detailing/accessory/AccessoryPrices.h"

#include <limits>
#include <optional>

namespace AccessoryPrices {

namespace {

using PricedItem = FamilyDescriptor::PricedItem;

// A band starting at kBelow has no lower limit and excludes its upper one, so 1.401 falls in "_2"
// and not in "_1".
struct Band {
    double from;
    double to;
    const char* suffix;
};

// Lengths in metres; both limits belong to the band.
constexpr double kBelow = -std::numeric_limits<double>::infinity();
// The limits step by a millimetre: 1.55 is "_2" and 1.551 is "_3". A length between two bands, or
// above the last, has no suffix.
const Band kLongBands[] = {
    {kBelow, 1.401, "_1"}, {1.401, 1.55, "_2"},  {1.551, 1.7, "_3"},  {1.701, 1.85, "_4"},
    {1.851, 2.0, "_5"},    {2.001, 2.15, "_6"},  {2.151, 2.3, "_7"},  {2.301, 2.45, "_8"},
    {2.451, 2.6, "_9"},    {2.601, 2.75, "_10"}, {2.751, 2.9, "_11"}, {2.901, 3.05, "_12"},
    {3.051, 3.2, "_13"},   {3.201, 3.5, "_14"},
};
const Band kTieBands[] = {
    {kBelow, 1.401, "_1"}, {1.401, 1.55, "_2"}, {1.551, 1.7, "_3"}, {1.701, 1.85, "_4"},
    {1.851, 2.0, "_5"},    {2.001, 2.15, "_6"}, {2.151, 2.3, "_7"}, {2.301, 2.5, "_8"},
};
const Band kEavesCleatBands[] = {
    {0.136, 0.15, "_1"}, {0.151, 0.18, "_2"}, {0.181, 0.21, "_3"}, {0.211, 0.24, "_4"}, {0.241, 0.272, "_5"},
};
const Band kCleatBands[] = {
    {0.13, 0.21, "_1"}, {0.211, 0.269, "_2"}, {0.27, 0.335, "_3"}, {0.336, 0.39, "_4"}, {0.391, 0.45, "_5"},
};

// The suffix of the first `count` bands that holds the length; nullopt in none.
template <size_t N> std::optional<QString> suffixOf(const Band (&bands)[N], double length, size_t count = N) {
    for (size_t i = 0; i < count && i < N; ++i) {
        const Band& b = bands[i];
        const bool inBand = b.from == kBelow ? length < b.to : (length >= b.from && length <= b.to);
        if (inBand) return QString::fromLatin1(b.suffix);
    }
    return std::nullopt;
}

// Without a matching band the key stays as it was. The stem may be the key itself, since the sum
// is built before it is assigned.
template <size_t N>
void appendBand(QString& key, const QString& stem, const Band (&bands)[N], double length, size_t count = N) {
    if (const std::optional<QString> suffix = suffixOf(bands, length, count)) key = stem + *suffix;
}

QString finishLetter(const std::optional<QString>& finish) {
    if (!finish) return QString();
    if (*finish == QLatin1String("Primer Paint")) return QStringLiteral("P");
    if (*finish == QLatin1String("Galvanised")) return QStringLiteral("G");
    return QString();
}

bool key(QString& key, const PricedItem& item) {
    const QString& ref = item.ref;
    const QString p2 = ref.left(2), p3 = ref.left(3), p4 = ref.left(4);
    const QString type = item.type.trimmed();
    const double length = item.length_m;
    // An item without a field reader acts like one whose fields are all missing.
    const auto field = [&](int n) { return item.field ? item.field(n) : std::nullopt; };

    // The count cuts the shared table: five bands here end at 2.0 m, seven end at 2.3 m.
    if (type == QLatin1String("Grapnel Ties")) {
        appendBand(key, p2, kLongBands, length, 5);
    } else if (type == QLatin1String("Angle Strut System (Tiled)")) {
        // The key is rebuilt from the prefix, dropping the rest: "SX0P145" at 1.6 m becomes
        // "SX_3". TRSP below keeps its whole key as the stem.
        if (p2 == QLatin1String("SX") || p2 == QLatin1String("SW") || p2 == QLatin1String("SY"))
            appendBand(key, p2, kLongBands, length, 7);
        if (p4 == QLatin1String("TRSP")) appendBand(key, key, kLongBands, length, 14);
    } else if (type == QLatin1String("Tubular Ties")) {
        if (p3 == QLatin1String("TSA") || p3 == QLatin1String("TSB") || p3 == QLatin1String("TSC") ||
            p3 == QLatin1String("TSD"))
            appendBand(key, p3, kTieBands, length);
        if (p4 == QLatin1String("TS14")) appendBand(key, p4, kTieBands, length);
    } else if (type == QLatin1String("Screwed Rod Ties")) {
        appendBand(key, p2, kLongBands, length, 7);
    } else if (type == QLatin1String("Eaves Beam Cleats")) {
        // The band is looked up with 0.022 m added: a galvanised cleat of 0.13 m counts as 0.152
        // and ends in "G_2".
        key = key.left(6) + finishLetter(field(1));
        appendBand(key, key, kEavesCleatBands, length + 0.022);
    } else if (type == QLatin1String("Selvac Cleats") || type == QLatin1String("Purlin/Rail Cleats") ||
               type == QLatin1String("MS 120x")) {
        // Tested before the finish letter is added, which would hide the X. A key ending in "X"
        // with primer paint and 0.25 m ends in "XP_2".
        const bool endsWithX = key.endsWith('X');
        key += finishLetter(field(3));
        if (endsWithX) appendBand(key, key, kCleatBands, length);
    } else {
        return false;
    }
    // True means the type has a rule here, even when no band matched and the key is unchanged.
    return true;
}

// A G140/150 with an end at either side is priced with its assembly.
QString surchargeRef(const PricedItem& item) {
    if (item.type.trimmed() != QLatin1String("G140/150") || !item.field) return QString();
    const std::optional<QString> end0 = item.field(0);
    const std::optional<QString> end1 = item.field(1);
    if (end0 && end1 && (*end0 != QLatin1String("None") || *end1 != QLatin1String("None")))
        return QStringLiteral("X_ASSEMBLY");
    return QString();
}

} // namespace

FamilyDescriptor::PriceHooks Hooks() {
    return {.Key = key, .SurchargeRef = surchargeRef};
}

} // namespace AccessoryPrices
