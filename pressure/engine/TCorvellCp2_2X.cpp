#include "pressure/engine/TCorvellCp2_2X.h"

#include "pressure/engine/CpeTables.h"

#include <algorithm>
#include <cmath>
#include <QHash>
#include <QLocale>

namespace {

enum SurfaceType {
    VerticalWall = 0,
    CircularWall,
    FlatRoof,
    MonoPitchRoof,
    DuoPitchRoof,
    HippedRoof,
    MonoPitchCanopy,
    DuoPitchCanopy,
    FreeStandingWall,
    GableEndWall,
    NonVerticalWall,
    BarrelVault,
    SurfaceTypeCount
};

const char* const kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXY";

int zoneOf(const QString& letter) {
    return letter.size() == 1 ? int(QByteArray(kLetters).indexOf(letter.at(0).toLatin1())) : -1;
}

// Numbers in messages: three decimals for coefficients, the shortest form for the rest,
// with the locale's decimal mark, as the window shows its own numbers beside them.
QLocale messageLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}
QString coefficient(double value) {
    if (std::abs(value) < 0.0005) value = 0;
    return messageLocale().toString(value, 'f', 3);
}
QString plain(double value) {
    return messageLocale().toString(value, 'g', 6);
}

} // namespace

TCorvellCp2_2X::TCorvellCp2_2X() = default;

int TCorvellCp2_2X::windCase(double theta) {
    double t = std::fmod(theta + 45.0, 360.0);
    if (t < 0) t += 360.0;
    return std::min(3, int(t / 90.0)) * 90;
}

const TCorvellCp2_2X::Results& TCorvellCp2_2X::results() {
    if (m_dirty) {
        compute();
        m_dirty = false;
    }
    return m_results;
}

const TCorvellCp2_2X::ZoneCase* TCorvellCp2_2X::current() {
    if (m_zoneIndex < 0 || m_zoneIndex >= ZoneCount) return nullptr;
    return &results().zones[m_zoneIndex].cases[m_suction ? 1 : 0];
}

float TCorvellCp2_2X::Cpe() {
    const ZoneCase* zc = current();
    return zc && zc->valid ? float(zc->cpe) : 0.0f;
}

qint16 TCorvellCp2_2X::Valid() {
    const ZoneCase* zc = current();
    return zc && zc->valid ? -1 : 0;
}

float TCorvellCp2_2X::Breadth() {
    return float(results().breadth);
}

float TCorvellCp2_2X::Depth() {
    return float(results().depth);
}

float TCorvellCp2_2X::Scale_b() {
    return float(results().scale);
}

// Errors belong to the surface and are given with the pressure case of its first zone
// (F for roofs, A for the rest), so the window lists them under a zone the surface has;
// warnings are the surface's too; caveats belong to the zone and case they qualify.
int TCorvellCp2_2X::ErrorCount() {
    return m_zoneIndex == firstZone() && !m_suction ? int(results().errors.size()) : 0;
}

int TCorvellCp2_2X::firstZone() const {
    switch (m_typeIndex) {
    case FlatRoof:
    case MonoPitchRoof:
    case DuoPitchRoof:
    case HippedRoof:
        return zoneOf(QStringLiteral("F"));
    default:
        return 0;
    }
}

int TCorvellCp2_2X::WarningCount() {
    return int(results().warnings.size());
}

int TCorvellCp2_2X::CaveatCount() {
    const ZoneCase* zc = current();
    return zc ? int(zc->caveats.size()) : 0;
}

QString TCorvellCp2_2X::ErrorText(int index) {
    return index >= 0 && index < ErrorCount() ? results().errors[index] : QString();
}

QString TCorvellCp2_2X::WarningText(int index) {
    return results().warnings.value(index);
}

QString TCorvellCp2_2X::CaveatText(int index) {
    const ZoneCase* zc = current();
    return zc ? zc->caveats.value(index) : QString();
}

void TCorvellCp2_2X::compute() {
    m_results = Results{};
    Results& r = m_results;
    m_case = windCase(m_theta);
    const bool across = m_case == 90 || m_case == 270;
    r.breadth = m_autoBreadth ? (across ? m_w : m_l) : m_breadth;
    r.depth = m_autoBreadth ? (across ? m_l : m_w) : m_depth;
    // No scaling length without a height and a breadth (both are then errors).
    m_e = m_h > 0 && r.breadth > 0 ? std::min(r.breadth, 2.0 * m_h) : 0.0;
    r.scale = m_e;

    if (m_method != 0 && m_method != 1)
        r.errors << QStringLiteral(": the method must be 0 (standard) or 1 (directional); no values given");
    if (m_typeIndex < 0 || m_typeIndex >= SurfaceTypeCount)
        r.errors << QStringLiteral(": there is no surface type %1; no values given").arg(m_typeIndex);
    if (!r.errors.isEmpty()) return;

    if (m_method == 1)
        r.warnings << QStringLiteral(
                          ": directional method - EN 1991-1-4 gives coefficients for orthogonal wind "
                          "directions only; those of the %1° case are given, which covers %2° to %3°")
                          .arg(m_case)
                          .arg(m_case - 45)
                          .arg(m_case + 45);
    noteUnusedInputs();

    switch (m_typeIndex) {
    case VerticalWall:
        walls(false);
        break;
    case GableEndWall:
        walls(true);
        break;
    case FlatRoof:
        flatRoof();
        break;
    case MonoPitchRoof:
        monoPitchRoof();
        break;
    case DuoPitchRoof:
        duoPitchRoof();
        break;
    case HippedRoof:
        hippedRoof();
        break;
    case MonoPitchCanopy:
        if (checkTable(CpeTables::find(QStringLiteral("canopy-mono")))) noCalculation();
        break;
    case DuoPitchCanopy:
        if (checkTable(CpeTables::find(QStringLiteral("canopy-duo")))) noCalculation();
        break;
    case FreeStandingWall:
        if (checkTable(CpeTables::find(QStringLiteral("freewall")))) noCalculation();
        break;
    case CircularWall:
        r.errors << QStringLiteral(": circular walls are not covered - EN 1991-1-4 7.9 gives their pressure "
                                   "distribution as a figure only; no values given");
        break;
    case NonVerticalWall:
        r.errors << QStringLiteral(": non-vertical walls are not covered by EN 1991-1-4; no values given");
        break;
    case BarrelVault:
        r.errors << QStringLiteral(
            ": barrel vaults are not covered - EN 1991-1-4 7.2.8 gives them as a chart "
            "only; no values given");
        break;
    }

    if (!r.errors.isEmpty()) {
        r.zones = {};
        return;
    }
    bool any = false;
    for (const Zone& zone : r.zones)
        any = any || zone.cases[0].valid || zone.cases[1].valid;
    if (any)
        r.warnings << QStringLiteral(
            ": the values are cpe,10, for loaded areas of 10 m² or more; for 1 m² to "
            "10 m² take cpe = cpe,1 - (cpe,1 - cpe,10) log10(A), with cpe,1 from the "
            "caveats");
}

void TCorvellCp2_2X::noteUnusedInputs() {
    QStringList unused;
    if (m_wallPitch != 90) unused << QStringLiteral("the wall pitch");
    if (m_barrelR != 0) unused << QStringLiteral("the barrel rise");
    if (m_rough) unused << QStringLiteral("a rough surface");
    if (m_gap != 0) unused << QStringLiteral("the gap");
    for (const QString& what : unused)
        m_results.warnings << QStringLiteral(": %1 is not taken into account").arg(what);
}

// The dimensions every building surface needs.
bool TCorvellCp2_2X::checkBuilding() {
    Results& r = m_results;
    if (!(m_h > 0)) r.errors << QStringLiteral(": the height H must be greater than 0; no values given");
    if (!(r.breadth > 0))
        r.errors << QStringLiteral(": the breadth b must be greater than 0; no values given");
    if (!(r.depth > 0)) r.errors << QStringLiteral(": the depth d must be greater than 0; no values given");
    return r.errors.isEmpty();
}

bool TCorvellCp2_2X::checkTable(const CpeTable* table) {
    if (table && table->checked) return true;
    static const QHash<QString, QString> what{
        {QStringLiteral("hipped"), QStringLiteral("hipped roofs")},
        {QStringLiteral("canopy-mono"), QStringLiteral("mono-pitch canopies")},
        {QStringLiteral("canopy-duo"), QStringLiteral("duo-pitch canopies")},
        {QStringLiteral("freewall"), QStringLiteral("free-standing walls")}};
    const QString name = table ? table->name : QString();
    m_results.errors << QStringLiteral(": %1 (EN 1991-1-4 %2) are not covered yet - the table is not checked "
                                       "against the published standard; no values given")
                            .arg(what.value(name, QStringLiteral("this surface")),
                                 table ? table->number : QStringLiteral("section 7"));
    return false;
}

void TCorvellCp2_2X::noCalculation() {
    m_results.errors << QStringLiteral(
        ": net coefficients of this surface are not worked out yet; no values given");
}

void TCorvellCp2_2X::addCaveat(const QString& letter, const QString& text) {
    const int z = zoneOf(letter);
    if (z < 0) return;
    for (ZoneCase& zc : m_results.zones[z].cases)
        if (zc.valid) zc.caveats << text;
}

void TCorvellCp2_2X::setZone(const CpeTable& table, const QString& letter, double key,
                             const QString& tableLetter) {
    const int z = zoneOf(letter);
    const int column = table.zoneColumn(tableLetter.isEmpty() ? letter : tableLetter);
    if (z < 0 || column < 0) return;
    const CpeTable::Lookup found = table.lookup(column, key);
    Zone& zone = m_results.zones[z];
    const CpeValue chosen[2] = {found.highest, found.lowest};
    for (int c = 0; c < 2; ++c) {
        ZoneCase& zc = zone.cases[c];
        zc.valid = true;
        zc.cpe = chosen[c].cpe10;
        if (std::abs(chosen[c].cpe1 - chosen[c].cpe10) > 1e-9)
            zc.caveats << QStringLiteral(": cpe,1 = %1 for loaded areas of 1 m² or less")
                              .arg(coefficient(chosen[c].cpe1));
    }
}

void TCorvellCp2_2X::walls(bool gable) {
    if (!checkBuilding()) return;
    const CpeTable& table = *CpeTables::find(QStringLiteral("walls"));
    const double d = m_results.depth;
    const double hd = m_h / d;
    setZone(table, QStringLiteral("A"), hd);
    if (m_e < 5 * d) setZone(table, QStringLiteral("B"), hd);
    if (m_e < d) setZone(table, QStringLiteral("C"), hd);
    setZone(table, QStringLiteral("D"), hd);
    setZone(table, QStringLiteral("E"), hd);
    if (hd > 5)
        m_results.warnings << QStringLiteral(
                                  ": h/d = %1 is above 5 - the h/d = 5 row is used; EN 1991-1-4 "
                                  "7.2.2 refers such buildings to the force coefficients of 7.6 to 7.8")
                                  .arg(plain(hd));
    if (m_wallCorner != 90)
        m_results.warnings << QStringLiteral(
                                  ": a wall corner of %1° - the wall coefficients are for rectangular "
                                  "plans (90° corners)")
                                  .arg(plain(m_wallCorner));
    if (gable)
        m_results.warnings << QStringLiteral(
            ": a gable-end wall is taken as a vertical wall of height H, to the "
            "top of the gable");
    // 7.2.2(3): the windward and leeward faces are not fully correlated.
    const double factor = hd <= 1 ? 0.85 : hd >= 5 ? 1.0 : 0.85 + (hd - 1) * 0.15 / 4;
    const QString correlation =
        QStringLiteral(": for the overall force on the building, zones D and E together "
                       "may be taken with a lack-of-correlation factor of %1 (h/d = %2)")
            .arg(coefficient(factor), plain(hd));
    addCaveat(QStringLiteral("D"), correlation);
    addCaveat(QStringLiteral("E"), correlation);
}

void TCorvellCp2_2X::flatRoof() {
    Results& r = m_results;
    if (m_parapetH < 0)
        r.errors << QStringLiteral(": the parapet height must not be negative; no values given");
    if (m_eavesRadius < 0)
        r.errors << QStringLiteral(": the eaves radius must not be negative; no values given");
    if (!checkBuilding()) return;
    const double h = m_h;
    const CpeTable* table = nullptr;
    double key = 0;
    double highest = 0;
    QString what;
    QStringList ignored;
    if (m_parapetH > 0) {
        table = CpeTables::find(QStringLiteral("flat-parapets"));
        key = m_parapetH / h;
        highest = 0.10;
        what = QStringLiteral("hp/h");
        if (m_eavesRadius > 0) ignored << QStringLiteral("the eaves radius");
        if (m_eavesPitch != 90) ignored << QStringLiteral("the eaves angle");
    } else if (m_eavesRadius > 0) {
        table = CpeTables::find(QStringLiteral("flat-curved"));
        key = m_eavesRadius / h;
        highest = 0.20;
        what = QStringLiteral("r/h");
        if (m_eavesPitch != 90) ignored << QStringLiteral("the eaves angle");
    } else {
        table = CpeTables::find(QStringLiteral("flat-mansard"));
        key = m_eavesPitch;
        if (key < 30 || key > 90) {
            r.errors << QStringLiteral(
                            ": an eaves angle of %1° is outside the table (30° to 90°, 90° for sharp "
                            "eaves); no values given")
                            .arg(plain(key));
            return;
        }
    }
    if (!what.isEmpty() && key > highest)
        r.warnings << QStringLiteral(": %1 = %2 is above the table - the %1 = %3 row is used")
                          .arg(what, plain(key), plain(highest));
    for (const QString& item : ignored)
        r.warnings << QStringLiteral(
                          ": %1 is not taken into account (the first of parapet, eaves radius and eaves "
                          "angle given is used)")
                          .arg(item);
    const double d = r.depth;
    setZone(*table, QStringLiteral("F"), key);
    setZone(*table, QStringLiteral("G"), key);
    if (d > m_e / 10) setZone(*table, QStringLiteral("H"), key);
    if (d > m_e / 2) setZone(*table, QStringLiteral("I"), key);
}

// A mono- or duo-pitch roof table at a pitch, with the zones the roof has.
void TCorvellCp2_2X::pitchedRoof(const QString& tableName, double pitch) {
    const CpeTable& table = *CpeTables::find(tableName);
    const double d = m_results.depth;
    const bool inner = tableName.endsWith(QStringLiteral("-90"));
    const bool acrossRidge = tableName == QStringLiteral("duo-0");
    for (const QString& letter : table.zones) {
        if (acrossRidge) {
            // Each slope is d/2 deep: H lies beyond the windward e/10 strip (F, G), I beyond
            // the leeward one (J), so a slope no deeper than e/10 has neither.
            if ((letter == QStringLiteral("H") || letter == QStringLiteral("I")) && !(d / 2 > m_e / 10))
                continue;
        } else {
            // Along the wind H starts at e/10 and I at e/2 from the leading edge.
            if (letter == QStringLiteral("H") && !(d > m_e / 10)) continue;
            if (letter == QStringLiteral("I") && inner && !(d > m_e / 2)) continue;
        }
        setZone(table, letter, pitch);
    }
}

void TCorvellCp2_2X::monoPitchRoof() {
    if (!checkBuilding()) return;
    const double pitch = m_roofPitch;
    if (pitch < 5 || pitch > 75) {
        m_results.errors << QStringLiteral(
                                ": a roof pitch of %1° is outside the table (5° to 75°; below 5° the "
                                "roof is flat); no values given")
                                .arg(plain(pitch));
        return;
    }
    if (m_case == 0) pitchedRoof(QStringLiteral("mono-0"), pitch);
    if (m_case == 180) pitchedRoof(QStringLiteral("mono-180"), pitch);
    if (m_case == 90 || m_case == 270) {
        pitchedRoof(QStringLiteral("mono-90"), pitch);
        addCaveat(QStringLiteral("F"), QStringLiteral(": zone F is Fup, the corner at the high eaves"));
        addCaveat(QStringLiteral("J"),
                  QStringLiteral(": zone J is Flow, the corner at the low eaves (zone F of "
                                 "the standard's figure)"));
    }
}

void TCorvellCp2_2X::duoPitchRoof() {
    if (!checkBuilding()) return;
    const double pitch = m_roofPitch;
    if (pitch < -45 || pitch > 75 || (pitch > -5 && pitch < 5)) {
        m_results.errors << QStringLiteral(
                                ": a roof pitch of %1° is outside the table (-45° to -5° and 5° to 75°; "
                                "between -5° and 5° the roof is flat); no values given")
                                .arg(plain(pitch));
        return;
    }
    pitchedRoof(m_case == 0 || m_case == 180 ? QStringLiteral("duo-0") : QStringLiteral("duo-90"), pitch);
}

void TCorvellCp2_2X::hippedRoof() {
    const CpeTable* table = CpeTables::find(QStringLiteral("hipped"));
    if (!checkTable(table) || !checkBuilding()) return;
    const double pitch = m_roofPitch;
    if (pitch < table->rows.first().key || pitch > table->rows.last().key) {
        m_results.errors << QStringLiteral(
                                ": a roof pitch of %1° is outside the table (%2° to %3°); no values given")
                                .arg(plain(pitch), plain(table->rows.first().key),
                                     plain(table->rows.last().key));
        return;
    }
    for (const QString& letter : table->zones)
        setZone(*table, letter, pitch);
    m_results.warnings << QStringLiteral(": both hips are taken with the roof pitch");
}
