#pragma once
// The details panel's per-type rules: what a change of field n does to the
// other fields, the picture and its labels (change rules), and what the
// picture labels say (label rules). Each takes the panel and works through
// its field lookups; the tables (AccDetailsTables) name which rule a type has.
#include <QString>

class AccDetailsPanel;

namespace AccDetailsRules {

// Change rules: n is the changed field, changedText the changed control's text.
void sleeves(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void bottomStrutBracket(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void angleCleats(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void eavesBeamCleats(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void tubularTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void rafterRestraints(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void grapnelTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void screwedRodTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void stubs(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void clampPlates(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void angleStrut(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void valleyBeam(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void diagonalTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void baseCleats(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void basePlates(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void apexTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void cleats(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);
void ms120x(AccDetailsPanel& p, const QString& type, int n, const QString& changedText);

// The pictures and field states a loaded mark's choices call for (of the types
// whose choices decide them beyond their first field); writes no value.
void shownChoices(AccDetailsPanel& p, const QString& type);

// Label rules.
void apexLabels(AccDetailsPanel& p, const QString& type);
void torvaneSleeveLabels(AccDetailsPanel& p, const QString& type);
void selvacSleeveLabels(AccDetailsPanel& p, const QString& type);
void bottomStrutBracketLabels(AccDetailsPanel& p, const QString& type);
void angleCleatLabels(AccDetailsPanel& p, const QString& type);
void cleaderLabels(AccDetailsPanel& p, const QString& type);
void endCleatLabels(AccDetailsPanel& p, const QString& type);
void tubularTieLabels(AccDetailsPanel& p, const QString& type);
void grapnelTieLabels(AccDetailsPanel& p, const QString& type);
void restraintLabels(AccDetailsPanel& p, const QString& type);
void stubLabels(AccDetailsPanel& p, const QString& type);
void flangeFixLabels(AccDetailsPanel& p, const QString& type);
void valleyBeamLabels(AccDetailsPanel& p, const QString& type);
void baseDepthLabels(AccDetailsPanel& p, const QString& type);
void cleatLabels(AccDetailsPanel& p, const QString& type);
void ms120xLabels(AccDetailsPanel& p, const QString& type);

} // namespace AccDetailsRules
