/*
 * Sets up the shared span member window for wind pressure and wind suction. Both cases get a load
 * row and a deflection row on the sheet, and showResults fills them through the label numbers
 * given in the constructor.
 */
#include "design/forms/frmRailInp.h"

#include "design/forms/RailInpForm.h"

namespace {
// The two groups of three tags follow the order load, factor, factored value, so suction takes 3,
// 8 and 5.
const frmSpanMember::Captions captions = {
    "txtArray(2)",
    "cboTypeSR",
    2595,
    "Wind pressure:",
    "Wind suction:",
    {QStringLiteral("txtArray(1)"), QStringLiteral("txtArray(7)"), QStringLiteral("txtArray(6)")},
    {QStringLiteral("txtArray(3)"), QStringLiteral("txtArray(8)"), QStringLiteral("txtArray(5)")},
    "plf:",
    "slf:",
    "txtArray(4)",
    "(default L/150)",
};
} // namespace

frmRailInp::frmRailInp(QWidget* parent) : frmSpanMember(std::make_unique<RailInpForm>(), captions, parent) {
    label(QStringLiteral("lblArray(13)"), QStringLiteral("Flange width restriction:"), 60, 1755, 1740);
    list(QStringLiteral("cboFlWid"), 1800, 1725, 2595);

    const double head[] = {120, 450};
    const double headings[] = {930, 2550, 4770, 6810};
    placeSheetHead(head, headings, 27);
    const double load[] = {1470, 4050, 6210, 7650};
    placeLoadRow(QStringLiteral("Ultimate Wind Pressure:"), 720, load, 3, 4, 12);
    // Suction has its own applied, capacity and ratio labels, 6, 7 and 11, beside pressure's 3, 4
    // and 12. The rows share the same x positions, so their values line up.
    placeLoadRow(QStringLiteral("Ultimate Wind Suction:"), 960, load, 6, 7, 11);
    const double deflection[] = {2640, 5040, 5190, 6210, 6390, 6885};
    placeDeflectionRow(QStringLiteral("Deflection under wind pressure"), 1260, deflection, 17, 20);
    placeDeflectionRow(QStringLiteral("Deflection under wind suction"), 1500, deflection, 25, 21);
    placeWarning(1800, 28);
    finishLoad(form().focusOrder());
}

RailInpForm& frmRailInp::form() const {
    // The cast relies on the constructor having made the core a RailInpForm.
    return static_cast<RailInpForm&>(model());
}

void frmRailInp::showResults() {
    const RailInpSheet& s = form().sheet();
    // Each number must match one placed in the constructor; a changed number there has to change
    // here too.
    showSheet(s, {{3, s.appliedPressure},
                  {4, s.capacityPressure},
                  {12, s.ratioPressure},
                  {6, s.appliedSuction},
                  {7, s.capacitySuction},
                  {11, s.ratioSuction},
                  {17, s.deflectionPressure},
                  {20, s.spanOverPressure},
                  {25, s.deflectionSuction},
                  {21, s.spanOverSuction}});
}
