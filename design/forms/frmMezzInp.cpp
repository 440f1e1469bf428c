/*
 * Gives the shared span member window the tags, captions and positions of this design, and adds a
 * bearing length and a flange width list. The base constructor lays out the common inputs first;
 * this one then places the sheet's rows, giving each value label a number, and ends with
 * finishLoad. showResults later writes the core's sheet to those same numbers.
 */
#include "design/forms/frmMezzInp.h"

#include "design/forms/DesignFormRegistry.h"
#include "design/forms/frmConninms.h"
#include "design/forms/frmRailInp.h"
#include "design/forms/MezzInpForm.h"

namespace {
// Each group of three tags is one load row in the order load, factor, factored value: the dead
// load row uses 8, 4 and 7.
const frmSpanMember::Captions captions = {
    "txtArray(3)",
    "cboMType",
    2385,
    "UDL dead load:",
    "UDL super load:",
    {QStringLiteral("txtArray(8)"), QStringLiteral("txtArray(4)"), QStringLiteral("txtArray(7)")},
    {QStringLiteral("txtArray(2)"), QStringLiteral("txtArray(5)"), QStringLiteral("txtArray(6)")},
    "dlf:",
    "slf:",
    "txtArray(1)",
    "(default L/250)",
};
} // namespace

frmMezzInp::frmMezzInp(QWidget* parent) : frmSpanMember(std::make_unique<MezzInpForm>(), captions, parent) {
    label(QStringLiteral("lblArray(14)"), QStringLiteral("Bearing length:"), 60, 1755, 1700);
    number(QStringLiteral("txtArray(9)"), 1800, 1725, 615);
    label(QStringLiteral("lblArray(15)"), QStringLiteral("mm"), 2475, 1755, 300);
    label(QStringLiteral("lblArray(10)"), QStringLiteral("Flange width restriction:"), 60, 2115, 1740);
    list(QStringLiteral("cboFlWid"), 1800, 2085, 2385);

    const double head[] = {180, 540};
    const double headings[] = {810, 2430, 4650, 6690};
    placeSheetHead(head, headings, 21);
    const double load[] = {1710, 3930, 6090, 7530};
    placeLoadRow(QStringLiteral("Ultimate Load:"), 840, load, 3, 4, 12);
    const double deflection[] = {2760, 4920, 5070, 6090, 6270, 6765};
    placeDeflectionRow(QStringLiteral("Deflection under total load"), 1200, deflection, 5, 7);
    placeDeflectionRow(QStringLiteral("Deflection under super load"), 1500, deflection, 14, 18);
    placeWarning(1800, 22);
    // Must come last, since the tab order it sets needs the fields above to exist.
    finishLoad(form().focusOrder());
}

MezzInpForm& frmMezzInp::form() const {
    // The cast holds because the constructor handed the base a MezzInpForm.
    return static_cast<MezzInpForm&>(model());
}

void frmMezzInp::showResults() {
    const MezzInpSheet& s = form().sheet();
    showSheet(s, {{3, s.applied},
                  {4, s.capacity},
                  {12, s.ratio},
                  {5, s.deflectionTotal},
                  {7, s.spanOverTotal},
                  {14, s.deflectionSuper},
                  {18, s.spanOverSuper}});
}

void registerBeamDesignForms() {
    DesignFormRegistry::add(MezzInpForm::name(), [](const QString&) { return new frmMezzInp; });
    DesignFormRegistry::add(QStringLiteral("frmRailInp"), [](const QString&) { return new frmRailInp; });
    // Only the connection window uses the string it is opened with; the other two ignore it.
    DesignFormRegistry::add(QStringLiteral("frmConninms"),
                            [](const QString& type) { return new frmConninms(type); });
}
