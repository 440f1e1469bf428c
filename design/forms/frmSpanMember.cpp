/*
 * Lays out the inputs and buttons common to the span member windows and offers the pieces from
 * which a derived window builds its results sheet. The derived constructor calls the place
 * methods, which record the value labels by number in m_results, and then finishLoad. When results
 * come, showSheet writes to the labels by those numbers, so the head, the warning and each value
 * passed must have been placed before.
 */
#include "design/forms/frmSpanMember.h"

#include "design/forms/SpanMemberForm.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <QGroupBox>
#include <QPushButton>

namespace {
// Left edges of the columns, with the row tops below. A caption is placed 30 lower than the field
// beside it, for example 435 against 405, to line up their texts.
constexpr double CaptionA = 60, FieldA = 1800, UnitA = 2475, CaptionB = 3180, LoadField = 4620,
                 FactorField = 5970, FactoredField = 7260, CaptionC = 8700, FieldC = 9840;
constexpr double Row1 = 405, Row2 = 765, FieldWidth = 615;
} // namespace

frmSpanMember::frmSpanMember(std::unique_ptr<SpanMemberForm> form, const Captions& c, QWidget* parent)
    : DesignFormWidget(std::move(form), parent) {
    setFixedSize(rqunits::toPixels(10515), rqunits::toPixels(5880));
    label({}, QStringLiteral("Span:"), CaptionA, Row1 + 30, 1700);
    number(QStringLiteral("txtArray(0)"), FieldA, Row1, FieldWidth);
    label({}, QStringLiteral("m"), UnitA, Row1 + 30, 300);
    label({}, QStringLiteral("Centres:"), CaptionA, Row2 + 30, 1700);
    number(QString::fromLatin1(c.centres), FieldA, Row2, FieldWidth);
    label({}, QStringLiteral("m"), UnitA, Row2 + 30, 300);
    label({}, QStringLiteral("Type of use:"), CaptionA, 1365 + 30, 1700);
    RQComboBox* types = list(QString::fromLatin1(c.type), FieldA, 1365, c.typeWidth);
    // The design's list still shows the longest type whole.
    QString longest;
    // Longest means most characters, not greatest drawn width. The font is then condensed to fit
    // the list's width less 450 twips, so a list 2385 wide leaves 1935 for the text.
    for (const QString& item : member().field(QString::fromLatin1(c.type)).items)
        if (item.size() > longest.size()) longest = item;
    types->setFont(rqfonts::condensedToFit(types->font(), longest, types->width() - rqunits::toPixels(450)));

    label({}, QStringLiteral("Unfactored (kN/m²)"), 4200, 120, 1500);
    RQ2Label* factorsHeading = label({}, QStringLiteral("&Load factors"), 5835, 120, 1100);
    label({}, QStringLiteral("Factored (kN/m²)"), 6960, 120, 1500);
    // These arrays run in parallel: index 0 describes the first load row and index 1 the second.
    // Within a row's tags, 0 is the load, 1 its factor and 2 the factored value.
    const double rows[] = {Row1, Row2};
    const char* captions[] = {c.load1, c.load2};
    const char* factors[] = {c.factor1, c.factor2};
    const QStringList* fields[] = {&c.fields1, &c.fields2};
    for (int i = 0; i < 2; ++i) {
        label({}, QString::fromUtf8(captions[i]), CaptionB, rows[i] + 30, 1400);
        number((*fields[i])[0], LoadField, rows[i], FieldWidth);
        // Made and hidden at once; the heading above the column is what names the factors on
        // screen.
        label({}, QString::fromLatin1(factors[i]), FactorField - 400, rows[i] + 30, 380)->hide();
        number((*fields[i])[1], FactorField, rows[i], FieldWidth);
        number((*fields[i])[2], FactoredField, rows[i], 780);
    }
    // The heading's access key goes to the first load factor, the next field in
    // the tab order, not to the load field made after the heading.
    factorsHeading->setBuddyControl(control(c.fields1[1]));
    label({}, QStringLiteral("Deflection limit:"), CaptionC, Row1 + 30, 1100);
    number(QString::fromLatin1(c.deflection), FieldC, Row1, FieldWidth);
    label({}, QStringLiteral("Span/'n'"), CaptionC, Row2 + 30, 700);
    RQ2Label* limit = label({}, QString::fromLatin1(c.defaultLimit), 9360, Row2 + 30, 1095);
    limit->setAlignment(1);
    rqunits::place(fraRange, 8730, 1320, 1725, 1125);

    separator(2610);
    cmdSelSect = button(QStringLiteral("cmdSelSect"), QStringLiteral("Select &Another"), 60, 2760);
    cmdConnDsn = button(QStringLiteral("cmdConnDsn"), QStringLiteral("Connection &Design"), 1725, 2760);
    placeSelectAndCancel(7200, 8880, 2760);
    SpanMemberForm& f = member();
    // The core belongs to this window, so the reference lasts as long as the connection. After
    // LetPendingRun returns false, neither may be used.
    connect(cmdSelSect, &QPushButton::clicked, this, [this, &f] {
        if (LetPendingRun()) f.SelectAnother();
    });
    connect(cmdConnDsn, &QPushButton::clicked, this, [this, &f] {
        if (LetPendingRun()) f.ConnectionDesign();
    });
    connect(&f, &SpanMemberForm::buttonsChanged, this, &frmSpanMember::updateButtons);
    // Index 1 is the load factor in both rows, so the two factors form the pair. The casts rely on
    // number() having made these controls as text boxes in the loop above.
    addFocusPair(static_cast<RQTextBox*>(control(c.fields1[1])),
                 static_cast<RQTextBox*>(control(c.fields2[1])));
    placeResults(60, 3240, 10395, 2565);
}

SpanMemberForm& frmSpanMember::member() const {
    return static_cast<SpanMemberForm&>(model());
}

RQ2Label* frmSpanMember::resultLabel(int i) const {
    const auto it = m_results.find(i);
    // A number that was not placed gives null, and find adds no entry to the map.
    return it == m_results.end() ? nullptr : it->second;
}

void frmSpanMember::placeSheetHead(const double rows[2], const double headings[4], int weightLabel) {
    auto& r = m_results;
    RQ2Label* selected = sheetLabel(QStringLiteral("Selected Section:"), 1830, rows[0], 1650);
    QFont bold = selected->font();
    bold.setBold(true);
    selected->setFont(bold);
    // Labels 15 and 16 are fixed for the windows built on this class. The weight label's number
    // differs, 21 in one and 27 in another, so it is remembered for showSheet.
    r[15] = sheetLabel({}, 3510, rows[0], 1000, true);
    r[15]->setAlignment(0);
    m_weightLabel = weightLabel;
    r[weightLabel] = sheetLabel({}, 4545, rows[0], 1500, true, QStringLiteral("(0.000 kg/m)"));
    r[weightLabel]->setAlignment(0);
    r[16] = sheetLabel({}, 6090, rows[0], 3700, true);
    r[16]->setAlignment(0);
    const char* captions[] = {"Load Data", "Applied (kN/m²)", "Capacity (kN/m²)", "Ratio"};
    for (int i = 0; i < 4; ++i) {
        RQ2Label* heading = sheetLabel(QString::fromUtf8(captions[i]), headings[i], rows[1], 1800);
        heading->setFont(bold);
        heading->setAlignment(2);
    }
}

void frmSpanMember::placeLoadRow(const QString& caption, double top, const double x[4], int applied,
                                 int capacity, int ratio) {
    RQ2Label* c = sheetLabel(caption, x[0], top, 2300);
    QFont bold = c->font();
    bold.setBold(true);
    c->setFont(bold);
    // The values' right edges stand at x, under their headings.
    m_results[applied] = sheetLabel({}, x[1] - 900, top, 900, true, QStringLiteral("0.000"));
    m_results[capacity] = sheetLabel({}, x[2] - 900, top, 900, true, QStringLiteral("0.000"));
    m_results[ratio] = sheetLabel({}, x[3] - 900, top, 900, true, QStringLiteral("0.000"));
}

void frmSpanMember::placeDeflectionRow(const QString& caption, double top, const double x[6], int deflection,
                                       int ratio) {
    // The six positions are, in order, the caption, an equals sign, the deflection, a second
    // equals sign, "Span /" and the ratio. Only the deflection and the ratio change with the
    // results, so only they are recorded.
    sheetLabel(caption, x[0], top, 2150);
    sheetLabel(QStringLiteral("="), x[1], top, 150);
    m_results[deflection] = sheetLabel({}, x[2], top, 1000, true, QStringLiteral("0.000 mm"));
    sheetLabel(QStringLiteral("="), x[3], top, 150);
    RQ2Label* span = sheetLabel(QStringLiteral("Span /"), x[4], top, 495, true);
    span->setAlignment(0);
    m_results[ratio] = sheetLabel({}, x[5], top, 700, true, QStringLiteral("0.0"));
}

void frmSpanMember::placeWarning(double top, int label) {
    RQ2Label* warning = sheetLabel({}, 120, top, 9675, true);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    warning->setAlignment(2);
    // The label starts empty; its number is kept so that showSheet can write the warning without
    // being told where it is.
    m_results[label] = warning;
    m_warningLabel = label;
}

void frmSpanMember::showSheet(const SpanMemberSheet& sheet,
                              std::initializer_list<std::pair<int, float>> values) {
    auto& r = m_results;
    r[15]->setCaption(sheet.reference);
    r[m_weightLabel]->setValue(sheet.weight);
    r[16]->setCaption(sheet.sectionMessage);
    // The lookup inserts a null entry for an unknown number, so each number in values must already
    // have been placed. A pair such as {12, ratio} sends the ratio to label 12.
    for (const auto& [label, value] : values)
        r[label]->setValue(value);
    r[m_warningLabel]->setCaption(sheet.warning);
}

void frmSpanMember::finishLoad(const QStringList& focusOrder) {
    setFocusOrder(focusOrder);
    // Each call puts its second control after its first, so the chain is built from front to back:
    // the last field, then the four buttons. focusOrder must not be empty, because its last entry
    // starts the chain.
    setTabOrder(control(focusOrder.last()), cmdSelSect);
    setTabOrder(cmdSelSect, cmdConnDsn);
    setTabOrder(cmdConnDsn, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);
    // Loading waits until the fields, the sheet labels and the tab order are in place.
    load(1);
}

void frmSpanMember::updateButtons() {
    // Both states are read afresh from the core at each signal, so the buttons hold no state of
    // their own to keep in step.
    cmdSelSect->setEnabled(member().SelectAnotherEnabled());
    cmdConnDsn->setEnabled(member().ConnectionDesignEnabled());
}
