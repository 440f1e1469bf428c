/*
 * Builds the beam-end connection window in one of two layouts and shows the results for its left
 * and right ends. The model, created from the design type, decides the layout through isM(), and
 * that answer sets the reaction fields, the vertical shift of what lies below them and the labels
 * the sheet hides. Heights are computed downwards from the reactions to the buttons and the sheet,
 * so the window's height is set only near the end. Loading comes last, and showResults then copies
 * the model's sheet into the numbered labels.
 */
#include "design/forms/frmConninms.h"

#include "design/forms/ConninmsForm.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

namespace {
// Columns of the connection block, twips: row captions, then per end the
// option list and the chosen-value box beside it.
constexpr double Captions = 60, LeftList = 2460, LeftChosen = 3900, RightList = 4740, RightChosen = 6180;
constexpr double ListWidth = 1380, ChosenWidth = 600, FormWidth = 6900;
// The "M" layout stands this much higher: two reactions fewer.
constexpr double Shift = 720;
} // namespace

frmConninms::frmConninms(const QString& desType, QWidget* parent)
    : DesignFormWidget(std::make_unique<ConninmsForm>(desType), parent) {
    const bool m = form().isM();
    // The shift is two rows of 360, so the separator moves from 1260 to 540 and the connection
    // block from 1380 to 660 in the "M" layout. Everything below is derived from these two
    // positions and follows by itself.
    const double up = m ? Shift : 0;
    setFixedWidth(rqunits::toPixels(FormWidth));

    if (m) {
        label(QStringLiteral("lblArray(0)"), QStringLiteral("Section reference:"), 60, 120, 1650);
        list(QStringLiteral("txtSecRef"), 1755, 80, 1500);
        // The caption is left empty here, so its text has to be supplied from outside this
        // constructor.
        label(QStringLiteral("lblArray(1)"), {}, 3825, 120, 1650);
        number(QStringLiteral("txtArray(1)"), 5475, 80, 915);
        label(QStringLiteral("lblArray(2)"), QStringLiteral("kN"), 6450, 120, 330);
    } else {
        label(QStringLiteral("lblArray(0)"), QStringLiteral("Section reference:"), 60, 120, 1650);
        list(QStringLiteral("txtSecRef"), 60, 420, 1500);
    }
    // The three reactions of the side rail (hidden, and the first moved up, for "M").
    const char* reactions[] = {"Ultimate end reaction - Wind pressure:",
                               "Ultimate end reaction - Wind suction:", "Ultimate end reaction - Vertical:"};
    // The loop is skipped for "M". Captions take the odd label numbers and units the even ones: i
    // = 2 gives lblArray(5), txtArray(3) and lblArray(6) at 840.
    for (int i = 0; i < 3 && !m; ++i) {
        const double top = 120 + 360 * i;
        RQ2Label* caption = label(QStringLiteral("lblArray(%1)").arg(1 + 2 * i),
                                  QString::fromLatin1(reactions[i]), 1800, top + 30, 3300);
        caption->setAlignment(1);
        number(QStringLiteral("txtArray(%1)").arg(1 + i), 5160, top, 915);
        label(QStringLiteral("lblArray(%1)").arg(2 + 2 * i), QStringLiteral("kN"), 6135, top + 30, 330);
    }
    if (m) {
        // Kept for the design object's sake; never shown in this layout.
        number(QStringLiteral("txtArray(2)"), 5160, 480, 915)->hide();
        number(QStringLiteral("txtArray(3)"), 5160, 840, 915)->hide();
    }

    separator(1260 - up);
    const double top = 1380 - up;
    RQ2Label* left =
        label({}, QStringLiteral("Left hand connection"), LeftList, top, ListWidth + ChosenWidth + 60);
    left->setAlignment(2);
    RQ2Label* right =
        label({}, QStringLiteral("Right hand connection"), RightList, top, ListWidth + ChosenWidth + 60);
    right->setAlignment(2);
    const char* rows[] = {"Connection type:",     "Cleat thickness:", "Bolt diameter:",      "Bolt grade:",
                          "Number of web bolts:", "Top notch depth:", "Bottom notch depth:", "Notch length:"};
    const char* lists[][2] = {{"cboTypeL", "cboTypeR"},
                              {"cboClThkL", "cboClThkR"},
                              {"cboBDiamL", "cboBDiamR"},
                              {"cboBGradeL", "cboBGradeR"},
                              {"cboNBoltsL", "cboNBoltsR"}};
    // Left and right box numbers of the three notch rows. The first pair is 0 and 4 because 1 to 3
    // belong to the reactions.
    const int notches[][2] = {{0, 4}, {5, 6}, {7, 8}};
    for (int i = 0; i < 8; ++i) {
        const double y = top + 330 + 360 * i;
        label({}, QString::fromLatin1(rows[i]), Captions, y + 30, LeftList - 120);
        if (i < 5) {
            list(QString::fromLatin1(lists[i][0]), LeftList, y, ListWidth);
            list(QString::fromLatin1(lists[i][1]), RightList, y, ListWidth);
            // The connection type row has no chosen-value box. The other four list rows number
            // theirs 9 to 12 on the left and 13 to 16 on the right, following on from the notch
            // boxes, which end at 8.
            if (i > 0) {
                number(QStringLiteral("txtArray(%1)").arg(8 + i), LeftChosen, y, ChosenWidth);
                number(QStringLiteral("txtArray(%1)").arg(12 + i), RightChosen, y, ChosenWidth);
            }
        } else {
            const int* n = notches[i - 5];
            number(QStringLiteral("txtArray(%1)").arg(n[0]), LeftList, y, 615);
            label({}, QStringLiteral("mm"), LeftList + 660, y + 30, 330);
            number(QStringLiteral("txtArray(%1)").arg(n[1]), RightList, y, 615);
            label({}, QStringLiteral("mm"), RightList + 660, y + 30, 330);
        }
    }
    // The rule lies 60 below the eighth row: 1380 + 330 + 2880 + 60 = 4650, or 3930 for "M".
    // Adding a row means changing the 8 here as well as in the loop.
    const double rule = top + 330 + 360 * 8 + 60;
    separator(rule);
    const double buttons = rule + 120;
    placeSelectAndCancel(60, FormWidth - 60 - 1575 - 60, buttons);
    buildSheet(buttons + 480, !m);
    // Button row, sheet and bottom margin make the height 7170, or 6450 for "M", the same 720 less
    // as the shift.
    setFixedHeight(rqunits::toPixels(buttons + 480 + 1860 + 60));
    // Asked of this model rather than of its class, and set only now because the fields it names
    // must exist.
    setFocusOrder(form().focusOrder());
    load(form().windowPosition(), form().windowSection());
}

// Valid because the constructor creates the model as a ConninmsForm.
ConninmsForm& frmConninms::form() const {
    return static_cast<ConninmsForm&>(model());
}

// Returns nullptr for an unknown number instead of adding an empty entry to the map.
RQ2Label* frmConninms::resultLabel(int i) const {
    const auto it = m_results.find(i);
    return it == m_results.end() ? nullptr : it->second;
}

void frmConninms::buildSheet(double top, bool threeReactions) {
    placeResults(0, top, FormWidth - 60, 1860);
    auto& r = m_results;
    // Each end's column centred over its option lists (the sheet stands 210 in).
    const double leftCentre = LeftList + 700 - 210, rightCentre = RightList + 700 - 210;
    r[0] = sheetLabel(QStringLiteral("Connection Capacity Ratio"), leftCentre - 1000, 120, 2000);
    r[1] = sheetLabel(QStringLiteral("Connection Capacity Ratio"), rightCentre - 1000, 120, 2000);
    r[2] = sheetLabel(QStringLiteral("Pressure:"), 120, 420, 1200);
    r[5] = sheetLabel(QStringLiteral("Suction:"), 120, 690, 1200);
    for (int i : {0, 1})
        r[i]->setAlignment(2);
    const std::pair<int, double> ratios[] = {
        {3, leftCentre}, {4, rightCentre}, {6, leftCentre}, {7, rightCentre}};
    // Keys below 6 are the pressure ratios on the first line, 6 and 7 the suction ratios on the
    // second.
    for (const auto& [i, x] : ratios)
        r[i] = sheetLabel({}, x - 450, i < 6 ? 420 : 690, 900, true, QStringLiteral("0.000"));
    const std::pair<int, double> messages[] = {{8, leftCentre}, {9, rightCentre}};
    for (const auto& [i, x] : messages) {
        r[i] = sheetLabel({}, x - 1100, 990, 2200, true);
        r[i]->setWordWrapOn(true);
    }
    r[10] = sheetLabel({}, 120, 1290, FormWidth - 420, true);
    for (int i : {8, 9, 10}) {
        QFont bold = r[i]->font();
        bold.setBold(true);
        r[i]->setFont(bold);
        r[i]->setAlignment(2);
    }
    // With a single reaction there is one ratio per end, so the suction line and the "Pressure:"
    // caption go, and labels 3 and 4 stand alone under the headings. The labels are still created,
    // because showResults writes to them in both layouts.
    if (!threeReactions)
        for (int i : {2, 5, 6, 7})
            r[i]->hide();
}

void frmConninms::showResults() {
    const ConninmsSheet& s = form().sheet();
    auto& r = m_results;
    const bool three = !form().isM();
    r[4]->setVisible(s.rightShown);
    r[9]->setVisible(s.rightShown);
    // Needs both conditions: testing only rightShown would bring back the suction ratio that
    // buildSheet hid for "M". Label 6 is never made visible here, so it keeps the state buildSheet
    // gave it.
    r[7]->setVisible(three && s.rightShown);
    r[3]->setValue(s.ratioPressureLeft);
    r[6]->setValue(s.ratioSuctionLeft);
    r[8]->setCaption(s.messageLeft);
    r[4]->setValue(s.ratioPressureRight);
    r[7]->setValue(s.ratioSuctionRight);
    r[9]->setCaption(s.messageRight);
    r[10]->setCaption(s.warning);
}
