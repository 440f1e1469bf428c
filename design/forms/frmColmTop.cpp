/*
 * Lays out the column top connection window as rows of two label-and-field pairs, using a local
 * helper for the column arithmetic, and shows the model's results in a three-label sheet. Fields
 * come first, then the focus order that names them, then the sheet, and loading is last so that
 * the labels showResults writes to are in place. The model behind form() holds the data, and this
 * class only displays it.
 */
#include "design/forms/frmColmTop.h"

#include "design/forms/ColmTopForm.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQUnits.h"

frmColmTop::frmColmTop(QWidget* parent) : DesignFormWidget(std::make_unique<ColmTopForm>(), parent) {
    setFixedSize(rqunits::toPixels(9720), rqunits::toPixels(5310));
    // Rows of two label-and-field pairs, a unit right of a number field.
    const auto pair = [this](bool right, double y, const char* lbl, const QString& caption, const char* field,
                             bool isList, const char* unitLbl = nullptr, const QString& unit = {}) {
        // On the left, a 1095 wide number box ends at 3345 + 1095 = 4440, leaving 90 before the
        // unit at 4530. A list is 1455 wide and would reach 4800, over the unit column, so list
        // fields must be given no unit. The label width leaves a gap of 60 before the field.
        const double labelX = right ? 5100 : 60, fieldX = right ? 8205 : 3345, unitX = right ? 9390 : 4530;
        label(QString::fromLatin1(lbl), caption, labelX, y + 30, fieldX - labelX - 60);
        if (isList)
            list(QString::fromLatin1(field), fieldX, y, 1455);
        else
            number(QString::fromLatin1(field), fieldX, y, 1095);
        if (unitLbl) label(QString::fromLatin1(unitLbl), unit, unitX, y + 30, 300);
    };
    const QString mm = QStringLiteral("mm"), kN = QStringLiteral("kN");
    // The bool selects a list rather than a number box. txtSecRef is a list too, in spite of its
    // prefix.
    pair(false, 75, "lblArray(1)", QStringLiteral("Shape:"), "cboShape", true);
    pair(true, 75, "lblArray(2)", QStringLiteral("Section reference:"), "txtSecRef", true);
    separator(480);
    pair(false, 600, "lblArray(3)", QStringLiteral("Connection surface:"), "cboSurface", true);
    pair(true, 600, "lblArray(4)", QStringLiteral("Bolt group type:"), "cboBGroup", true);
    pair(false, 960, "lblArray(5)", QStringLiteral("Bolt diameter:"), "cboBDiam", true);
    pair(true, 960, "lblArray(6)", QStringLiteral("Number of bolt rows side 1:"), "txtArray(0)", false);
    pair(false, 1320, "lblArray(7)", QStringLiteral("Bolt grade:"), "cboBGrade", true);
    pair(true, 1320, "lblArray(19)", QStringLiteral("Number of bolt rows side 2:"), "txtArray(1)", false);
    separator(1740);
    // The text boxes are numbered down the left column (2 to 5) and then down the right (6 to 9),
    // while they are created row by row. Creation order is therefore no guide to focus order,
    // which comes from the model below.
    pair(false, 1860, "lblArray(8)", QStringLiteral("Top bolt end distance:"), "txtArray(2)", false,
         "lblArray(15)", mm);
    pair(true, 1860, "lblArray(13)", QStringLiteral("Ultimate vertical load connection surface 1:"),
         "txtArray(6)", false, "lblArray(17)", kN);
    pair(false, 2220, "lblArray(10)", QStringLiteral("Vertical bolt spacing:"), "txtArray(3)", false,
         "lblArray(9)", mm);
    pair(true, 2220, "lblArray(20)", QStringLiteral("Ultimate vertical load connection surface 2:"),
         "txtArray(7)", false, "lblArray(22)", kN);
    pair(false, 2580, "lblArray(11)", QStringLiteral("Horizontal bolt spacing:"), "txtArray(4)", false,
         "lblArray(16)", mm);
    pair(true, 2580, "lblArray(21)", QStringLiteral("Outstand of vertical load to bolt line:"), "txtArray(8)",
         false, "lblArray(23)", mm);
    pair(false, 2940, "lblArray(12)", QStringLiteral("Horizontal distance from datum to left bolt line:"),
         "txtArray(5)", false, "lblArray(0)", mm);
    pair(true, 2940, "lblArray(14)", QStringLiteral("Maximum ultimate horizontal reaction:"), "txtArray(9)",
         false, "lblArray(18)", kN);
    separator(3360);
    placeSelectAndCancel(60, 8085, 3480);
    setFocusOrder(ColmTopForm::focusOrder());

    // The array slots must be filled before load at the end, since showResults uses slots 1 and 2
    // unchecked. Slot 0 is a caption that stays as it is.
    placeResults(60, 3960, 9600, 1275);
    m_results[0] = sheetLabel(QStringLiteral("Connection capacity ratio:"), 240, 240, 2200);
    m_results[1] = sheetLabel({}, 2460, 240, 800, true, QStringLiteral("0.000"));
    m_results[2] = sheetLabel(QStringLiteral("Connection Satisfactory"), 4200, 240, 3600, true);
    QFont bold = m_results[2]->font();
    bold.setBold(true);
    m_results[2]->setFont(bold);
    m_results[2]->setAlignment(0);
    // With the column form visible, the window loads at position 4 with a section named after
    // itself, so an object name of frmColmTop gives "frmColmTop_Design". Otherwise it uses
    // position 5 and an empty section. The object name must be set before this point.
    const bool columnMode = form().ColumnFormVisible();
    load(columnMode ? 4 : 5, columnMode ? objectName() + QStringLiteral("_Design") : QString());
}

void frmColmTop::showResults() {
    m_results[1]->setValue(form().sheet().ratio);
    m_results[2]->setCaption(form().sheet().message);
}

// Relies on the constructor having given the base class a ColmTopForm; the cast itself checks
// nothing.
ColmTopForm& frmColmTop::form() const {
    return static_cast<ColmTopForm&>(model());
}
