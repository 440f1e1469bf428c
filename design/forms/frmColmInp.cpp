/*
 * Builds the column design window in twips and carries values between its controls and the form
 * model handed to the base class. The constructor creates the input fields, the hand-over buttons
 * and the results sheet first, then sets the tab order and signals, and loads last, because the
 * later steps look controls up by name or write to sheet labels that must already exist. Results
 * travel from the model's sheet struct through showResults into labels held in a map by number.
 * Button clicks go the other way, into the model, and its buttonsChanged signal brings the enabled
 * states back. A free function at the end registers the column windows with the program.
 */
#include "design/forms/frmColmInp.h"

#include "design/forms/ColmInpForm.h"
#include "design/forms/DesignFormRegistry.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninpc.h"
#include "design/forms/frmSelAnotherSect.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// Columns of the layout, twips.
constexpr double LabelA = 60, FieldA = 1890, LabelB = 3420, FieldB = 4200, LabelC = 5160, FieldC = 5760,
                 Factored = 6510, LabelD = 7500, FieldD = 9450;
// Row[0] is the heading line, 300 above the first field row; from Row[1] on, the rows are 360
// apart. Labels beside a field sit 30 lower than the field so that their text lines up with the
// text in the box.
constexpr double Row[] = {60, 360, 720, 1080, 1440, 1800, 2160, 2520, 2880};

} // namespace

// The base class receives the model before this body runs, so form() can already be used here. The
// vertical positions are chained: the rows end above the separator at 3330, the buttons stand at
// 3450, and the sheet starts at 3930 with height 2460, which gives exactly the window height of
// 6390. Moving one means moving those below it.
frmColmInp::frmColmInp(QWidget* parent) : DesignFormWidget(std::make_unique<ColmInpForm>(), parent) {
    setFixedSize(rqunits::toPixels(10425), rqunits::toPixels(6390));
    buildFields();
    separator(3330);
    cmdSelSect = button(QStringLiteral("cmdSelSect"), QStringLiteral("Select &Another"), 60, 3450);
    cmdBaseConn = button(QStringLiteral("cmdBaseConn"), QStringLiteral("&Base Connection"), 1695, 3450);
    cmdTopConn = button(QStringLiteral("cmdTopConn"), QStringLiteral("&Top Connection"), 3330, 3450);
    placeSelectAndCancel(7140, 8775, 3450);
    ColmInpForm& f = form();
    // The hand-over goes ahead only when LetPendingRun returns true; otherwise the click does
    // nothing. Passing this as the context object ends the connection when the window is
    // destroyed, so the captured reference to the model is not used after that.
    connect(cmdSelSect, &QPushButton::clicked, this, [this, &f] {
        if (LetPendingRun()) f.SelectAnother();
    });
    connect(cmdBaseConn, &QPushButton::clicked, this, [this, &f] {
        if (LetPendingRun()) f.BaseConnection();
    });
    connect(cmdTopConn, &QPushButton::clicked, this, [this, &f] {
        if (LetPendingRun()) f.TopConnection();
    });
    buildSheet();

    // Focus runs through the fields in the model's order, then the three hand-over buttons, then
    // Select and Cancel. setTabOrder puts its second widget after its first, so the calls must be
    // chained in this sequence, each starting from the widget the previous one placed.
    const QStringList order = ColmInpForm::focusOrder();
    setFocusOrder(order);
    setTabOrder(control(order.last()), cmdSelSect);
    setTabOrder(cmdSelSect, cmdBaseConn);
    setTabOrder(cmdBaseConn, cmdTopConn);
    setTabOrder(cmdTopConn, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);

    // Connected before load, so that a change of the button states signalled during loading still
    // reaches the buttons.
    connect(&f, &ColmInpForm::buttonsChanged, this, &frmColmInp::updateButtons);
    // Pairs the LFac1 box with the LFac2 box, and below it UFac1 with UFac2. The casts are
    // unchecked: these names must stay number boxes made by buildFields, and a renamed or missing
    // field would not be noticed at compile time.
    addFocusPair(static_cast<RQTextBox*>(control(QStringLiteral("txtArray(2)"))),
                 static_cast<RQTextBox*>(control(QStringLiteral("txtArray(5)"))));
    addFocusPair(static_cast<RQTextBox*>(control(QStringLiteral("txtArray(11)"))),
                 static_cast<RQTextBox*>(control(QStringLiteral("txtArray(14)"))));
    load(1);
}

// The downcast holds because the constructor hands the base class a ColmInpForm; another model
// type there would make this undefined behaviour.
ColmInpForm& frmColmInp::form() const {
    return static_cast<ColmInpForm&>(model());
}

void frmColmInp::buildFields() {
    label({}, QStringLiteral("Axial loads (kN)"), LabelB, Row[0], 1800);
    // Starting 600 left of the factored boxes with a width of 1500 puts the heading's right edge
    // at 7410, which is also where those 900 wide boxes end.
    auto* factoredHeading = label({}, QStringLiteral("Factored (kN)"), Factored - 600, Row[0], 1500);
    factoredHeading->setAlignment(1);

    label({}, QStringLiteral("Height:"), LabelA, Row[1] + 30, 1800);
    number(QStringLiteral("txtArray(0)"), FieldA, Row[1], 900);
    label({}, QStringLiteral("m"), FieldA + 960, Row[1] + 30, 300);
    // The width is worked out to end level with the LFac boxes below: 5760 + 700 - 3420 = 3040, so
    // the list runs from 3420 to 6460.
    list(QStringLiteral("cboLType"), LabelB, Row[1], FieldC + 700 - LabelB);
    label(QStringLiteral("lblArray(8)"), QStringLiteral("x-x deflection limit:"), LabelD, Row[1] + 30, 1950);
    number(QStringLiteral("txtArray(12)"), FieldD, Row[1], 900);

    label({}, QStringLiteral("Shape:"), LabelA, Row[2] + 30, 1800);
    list(QStringLiteral("cboShape"), FieldA, Row[2], 1440);
    label({}, QStringLiteral("Load 1:"), LabelB, Row[2] + 30, 760);
    number(QStringLiteral("txtArray(1)"), FieldB, Row[2], 900);
    // The caption's access key names the field beside it.
    label({}, QStringLiteral("LFac&1:"), LabelC, Row[2] + 30, 580)
        ->setBuddyControl(number(QStringLiteral("txtArray(2)"), FieldC, Row[2], 700));
    number(QStringLiteral("txtArray(17)"), Factored, Row[2], 900);
    label(QStringLiteral("lblArray(19)"), QStringLiteral("UDL 1 deflection limit:"), LabelD, Row[2] + 30,
          1950);
    number(QStringLiteral("txtArray(8)"), FieldD, Row[2], 900);

    label({}, QStringLiteral("Flange restriction:"), LabelA, Row[3] + 30, 1800);
    list(QStringLiteral("cboFlWid"), FieldA, Row[3], 1440);
    label({}, QStringLiteral("Load 2:"), LabelB, Row[3] + 30, 760);
    number(QStringLiteral("txtArray(4)"), FieldB, Row[3], 900);
    label({}, QStringLiteral("&LFac2:"), LabelC, Row[3] + 30, 580)
        ->setBuddyControl(number(QStringLiteral("txtArray(5)"), FieldC, Row[3], 700));
    number(QStringLiteral("txtArray(18)"), Factored, Row[3], 900);
    label(QStringLiteral("lblArray(26)"), QStringLiteral("UDL 2 deflection limit:"), LabelD, Row[3] + 30,
          1950);
    number(QStringLiteral("txtArray(22)"), FieldD, Row[3], 900);

    label({}, QStringLiteral("Effective length axial:"), LabelA, Row[4] + 30, 1800);
    number(QStringLiteral("txtArray(3)"), FieldA, Row[4], 900);
    label(QStringLiteral("lblArray(13)"), QStringLiteral("ex (mm):"), LabelB, Row[4] + 30, 760);
    number(QStringLiteral("txtArray(6)"), FieldB, Row[4], 900);
    label(QStringLiteral("lblArray(14)"), QStringLiteral("ey (mm):"), LabelC, Row[4] + 30, 580);
    number(QStringLiteral("txtArray(7)"), FieldC, Row[4], 700);
    // This list starts at the same point as txtArray(7) and is wider, 6510 + 900 - 5760 = 1650, so
    // the two overlap and cannot usefully be shown together. This class does not switch between
    // them.
    list(QStringLiteral("cboFlFix"), FieldC, Row[4], Factored + 900 - FieldC);
    label({}, QStringLiteral("y-y deflection limit:"), LabelD, Row[4] + 30, 1950);
    number(QStringLiteral("txtArray(19)"), FieldD, Row[4], 900);

    label({}, QStringLiteral("Effective length bend:"), LabelA, Row[5] + 30, 1800);
    number(QStringLiteral("txtArray(9)"), FieldA, Row[5], 900);
    label({}, QStringLiteral("UDL loads (kN/m)"), LabelB, Row[5] + 30, 1800);
    auto* udlHeading = label({}, QStringLiteral("Factored (kN/m)"), Factored - 600, Row[5] + 30, 1500);
    udlHeading->setAlignment(1);

    label({}, QStringLiteral("Slenderness:"), LabelA, Row[6] + 30, 1800);
    list(QStringLiteral("cboSlndr"), FieldA, Row[6], 900);
    label({}, QStringLiteral("UDL 1:"), LabelB, Row[6] + 30, 760);
    number(QStringLiteral("txtArray(10)"), FieldB, Row[6], 900);
    label({}, QStringLiteral("&UFac1:"), LabelC, Row[6] + 30, 580)
        ->setBuddyControl(number(QStringLiteral("txtArray(11)"), FieldC, Row[6], 700));
    number(QStringLiteral("txtArray(20)"), Factored, Row[6], 900);

    label({}, QStringLiteral("UDL 2:"), LabelB, Row[7] + 30, 760);
    number(QStringLiteral("txtArray(13)"), FieldB, Row[7], 900);
    label({}, QStringLiteral("UFac&2:"), LabelC, Row[7] + 30, 580)
        ->setBuddyControl(number(QStringLiteral("txtArray(14)"), FieldC, Row[7], 700));
    number(QStringLiteral("txtArray(21)"), Factored, Row[7], 900);

    label({}, QStringLiteral("cbx:"), LabelB, Row[8] + 30, 760);
    number(QStringLiteral("txtArray(15)"), FieldB, Row[8], 900);
    label({}, QStringLiteral("cby:"), LabelC, Row[8] + 30, 580);
    number(QStringLiteral("txtArray(16)"), FieldC, Row[8], 700);

    // The range frame is inherited and only positioned here. It takes the free space in the
    // right-hand column under the last deflection limit, from 2100 to 3210, just clear of the
    // separator.
    rqunits::place(fraRange, LabelD, Row[6] - 60, 2880, 1110);
}

// Fills m_results with the labels that showResults writes to or hides. Coordinates count from the
// sheet's corner, not the window's, and a key used in showResults must be created here, because it
// is dereferenced there without a check.
void frmColmInp::buildSheet() {
    placeResults(0, 3930, 10425, 2460);
    auto& r = m_results;
    auto* selected = sheetLabel(QStringLiteral("Selected Section"), 120, 150, 1560);
    QFont bold = selected->font();
    bold.setBold(true);
    selected->setFont(bold);
    r[15] = sheetLabel({}, 1680, 150, 1300, true);
    r[15]->setAlignment(0);
    r[28] = sheetLabel({}, 3000, 150, 1500, true, QStringLiteral("(0.000 kg/m)"));
    r[28]->setAlignment(0);
    r[16] = sheetLabel({}, 4620, 150, 3000, true);
    r[16]->setAlignment(0);

    const double rows[] = {570, 900, 1230};
    sheetLabel(QStringLiteral("Local capacity check ratio"), 120, rows[0], 2400);
    sheetLabel(QStringLiteral("="), 2520, rows[0], 150);
    r[3] = sheetLabel({}, 2640, rows[0], 800, true, QStringLiteral("0.000"));
    r[5] = sheetLabel(QStringLiteral("Overall buckling check ratio "), 120, rows[1], 2400);
    r[23] = sheetLabel(QStringLiteral("="), 2520, rows[1], 150);
    r[6] = sheetLabel({}, 2640, rows[1], 800, true, QStringLiteral("0.000"));

    // Each array gives one column's keys for the three deflection rows. The middle row has real
    // numbers throughout (9, 21, 7, 17, 26, 11) because showResults hides it as a whole. In the
    // outer rows the signs and "Ht /" texts are never addressed, so they get distinct negative
    // keys that cannot overwrite a numbered label.
    const int captions[] = {0, 9, 1}, firstEquals[] = {-1, 21, -2}, deflections[] = {4, 7, 10},
              secondEquals[] = {-3, 17, -4}, heights[] = {-5, 26, -6}, ratios[] = {12, 11, 19};
    for (int i = 0; i < 3; ++i) {
        r[captions[i]] = sheetLabel({}, 4200, rows[i], 2100);
        r[firstEquals[i]] = sheetLabel(QStringLiteral("="), 6300, rows[i], 150);
        r[deflections[i]] = sheetLabel({}, 6420, rows[i], 1100, true, QStringLiteral("0.00 mm"));
        r[secondEquals[i]] = sheetLabel(QStringLiteral("="), 7620, rows[i], 150);
        r[heights[i]] = sheetLabel(QStringLiteral("Ht /"), 7800, rows[i], 420, true);
        r[heights[i]]->setAlignment(0);
        // The ratio is the divisor after "Ht /", so a row reads as caption = deflection = Ht /
        // ratio; a ratio of 250 stands for a deflection of one 250th of the height.
        r[ratios[i]] = sheetLabel({}, 8220, rows[i], 1000, true, QStringLiteral("0.0"));
    }
    r[13] = sheetLabel({}, 120, 1620, 9645, true);
    r[13]->setFont(bold);
    r[13]->setAlignment(2);
}

// Uses find because operator[] would insert a null entry for an unknown number and is not
// available on a const map. Callers get nullptr for a number the sheet does not have.
RQ2Label* frmColmInp::resultLabel(int i) const {
    const auto it = m_results.find(i);
    return it == m_results.end() ? nullptr : it->second;
}

// Copies the model's current sheet to the labels and calculates nothing itself.
void frmColmInp::showResults() {
    const ColmInpSheet& s = form().sheet();
    auto& r = m_results;
    r[15]->setCaption(s.reference);
    r[28]->setValue(s.weight);
    r[16]->setCaption(s.sectionMessage);
    r[3]->setValue(s.localRatio);
    // Caption, equals sign and value are shown or hidden together. The value below is written
    // either way, so a hidden label does not keep an old figure for when it reappears.
    for (int i : {5, 23, 6})
        r[i]->setVisible(s.bucklingShown);
    r[6]->setValue(s.bucklingRatio);
    r[0]->setCaption(s.caption1);
    r[4]->setValue(s.deflection1);
    r[12]->setValue(s.ratio1);
    for (int i : {9, 21, 7, 17, 26, 11})
        r[i]->setVisible(s.row2Shown);
    r[9]->setCaption(s.caption2);
    r[7]->setValue(s.deflection2);
    r[11]->setValue(s.ratio2);
    r[1]->setCaption(s.caption3);
    r[10]->setValue(s.deflection3);
    r[19]->setValue(s.ratio3);
    r[13]->setCaption(s.boltMessage);
}

// Reads the states afresh from the model, as the signal carries none. Both connection buttons
// follow one flag, so they are enabled and disabled together.
void frmColmInp::updateButtons() {
    cmdSelSect->setEnabled(form().SelectAnotherEnabled());
    cmdBaseConn->setEnabled(form().ConnectionsEnabled());
    cmdTopConn->setEnabled(form().ConnectionsEnabled());
}

// Each factory returns a new window without a parent, so whoever asks the registry for it must
// take ownership or give it one. The string argument is ignored because these windows have a
// single layout.
void registerColumnDesignForms() {
    DesignFormRegistry::add(ColmInpForm::name(), [](const QString&) { return new frmColmInp; });
    DesignFormRegistry::add(QStringLiteral("frmConninpc"), [](const QString&) { return new frmConninpc; });
    DesignFormRegistry::add(QStringLiteral("frmColmTop"), [](const QString&) { return new frmColmTop; });
    DesignFormRegistry::add(QStringLiteral("frmSelAnotherSect"),
                            [](const QString&) { return new frmSelAnotherSect; });
}
