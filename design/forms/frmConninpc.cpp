/*
 * Lays out the column base connection window from top to bottom and shows the bolts, capacity
 * ratio and message that the model works out. Input fields are created first, the focus order is
 * then set from the model's list of names, and the results sheet is built before loading, because
 * showResults writes straight to its labels. The model is owned by the base class and reached
 * through form(); the window keeps only the label pointers.
 */
#include "design/forms/frmConninpc.h"

#include "design/forms/ConninpcForm.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQUnits.h"

frmConninpc::frmConninpc(QWidget* parent) : DesignFormWidget(std::make_unique<ConninpcForm>(), parent) {
    setFixedSize(rqunits::toPixels(6105), rqunits::toPixels(5580));
    label(QStringLiteral("lblArray(1)"), QStringLiteral("Shape:"), 60, 105, 600);
    list(QStringLiteral("cboShape"), 660, 75, 1275);
    label(QStringLiteral("lblArray(0)"), QStringLiteral("Section reference:"), 3390, 105, 1380);
    RQComboBox* sections = list(QStringLiteral("txtSecRef"), 4770, 75, 1275);
    // The design's narrow list still shows a whole reference.
    const QSize room(sections->width() - rqunits::toPixels(360), sections->fontMetrics().height());
    sections->setFont(rqfonts::condensedToFit(sections->font(), QStringLiteral("H250090250"), room));
    separator(510);
    label(QStringLiteral("lblArray(2)"), QStringLiteral("Ultimate axial load:"), 60, 690, 3300);
    number(QStringLiteral("txtArray(0)"), 3390, 660, 915);
    label(QStringLiteral("lblArray(7)"), QStringLiteral("kN"), 4350, 690, 400);
    // The load type shares the axial load's row, to the right of the unit. It ends at 4770 + 1275
    // = 6045, level with the section list above and the wide lists below, which run from 3390 for
    // 2655.
    list(QStringLiteral("cboLoadType"), 4770, 660, 1275);
    label(QStringLiteral("lblArray(3)"), QStringLiteral("Ultimate maximum base shear parallel to web:"), 60,
          1050, 3300);
    number(QStringLiteral("txtArray(1)"), 3390, 1020, 915);
    label(QStringLiteral("lblArray(9)"), QStringLiteral("kN"), 4350, 1050, 400);
    label(QStringLiteral("lblArray(4)"), QStringLiteral("Ultimate base shear transverse to web:"), 60, 1410,
          3300);
    number(QStringLiteral("txtArray(2)"), 3390, 1380, 915);
    label(QStringLiteral("lblArray(10)"), QStringLiteral("kN"), 4350, 1410, 400);
    separator(1770);
    label(QStringLiteral("lblArray(5)"), QStringLiteral("Connection type:"), 60, 1920, 3300);
    list(QStringLiteral("cboConnType"), 3390, 1890, 2655);
    label(QStringLiteral("lblArray(6)"), QStringLiteral("Bolt grade:"), 60, 2280, 3300);
    // This is the grade the user asks for; the grade in the results sheet is a separate label
    // filled from the model's results.
    list(QStringLiteral("cboBGrade"), 3390, 2250, 915);
    label(QStringLiteral("lblArray(11)"), QStringLiteral("Additional plates:"), 60, 2640, 3300);
    list(QStringLiteral("cboPlates"), 3390, 2610, 915);
    label(QStringLiteral("lblArray(8)"), QStringLiteral("Bearing support condition:"), 60, 3000, 3300);
    list(QStringLiteral("cboFound"), 3390, 2970, 2655);
    separator(3390);
    placeSelectAndCancel(60, 4470, 3540);
    setFocusOrder(ConninpcForm::focusOrder());

    placeResults(60, 4020, 6000, 1485);
    auto& r = m_results;
    // The first three captions have keys 0 to 2 and their values the same key plus 3, so the grade
    // caption 1 goes with value 4. After them come the ratio's caption 6 and value 7, and the
    // message 8.
    r[0] = sheetLabel(QStringLiteral("Bolt diameter:"), 180, 180, 1500);
    r[3] = sheetLabel({}, 1695, 180, 600, true, QStringLiteral("0"));
    r[1] = sheetLabel(QStringLiteral("Bolt grade:"), 180, 420, 1500);
    // A grade needs its decimal, since 8.8 would round to 9 under the "0" format used for the
    // diameter and the number of rows.
    r[4] = sheetLabel({}, 1695, 420, 600, true, QStringLiteral("0.0"));
    r[2] = sheetLabel(QStringLiteral("Number of rows of bolts:"), 180, 660, 1800);
    r[5] = sheetLabel({}, 1695, 660, 600, true, QStringLiteral("0"));
    r[6] = sheetLabel(QStringLiteral("Connection capacity ratio:"), 2820, 180, 1900);
    r[7] = sheetLabel({}, 4635, 180, 600, true, QStringLiteral("0.000"));
    r[8] = sheetLabel(QStringLiteral("Connection Satisfactory"), 2820, 660, 2415, true);
    QFont bold = r[8]->font();
    bold.setBold(true);
    r[8]->setFont(bold);
    r[8]->setAlignment(2);
    // The column form's visibility decides where the window opens and under which section:
    // position 4 and the object name plus "_Design", or position 5 and no section.
    const bool columnMode = form().ColumnFormVisible();
    load(columnMode ? 4 : 5, columnMode ? objectName() + QStringLiteral("_Design") : QString());
}

// Writes only the values and the message; the captions keep the text given when the sheet was
// built. The text "Connection Satisfactory" set there is merely a starting value that this
// replaces.
void frmConninpc::showResults() {
    const ConninpcSheet& s = form().sheet();
    m_results[3]->setValue(s.boltDiameter);
    m_results[4]->setValue(s.boltGrade);
    m_results[5]->setValue(s.rows);
    m_results[7]->setValue(s.ratio);
    m_results[8]->setCaption(s.message);
}

// The cast is unchecked and depends on the model type chosen in the constructor.
ConninpcForm& frmConninpc::form() const {
    return static_cast<ConninpcForm&>(model());
}
