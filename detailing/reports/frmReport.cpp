/*
 * Builds the dialog, fills it from the program's current state when it is first shown, and stores
 * the choices when OK is pressed. The constructor only makes and connects the controls;
 * setVisible() runs Form_Load() once, which reads the job details, the entry window, the price
 * list and the phases. After that reportChosen() and the selection handlers keep the controls
 * enabled to match the choice. cmdOK_Click() writes to the shared Haldor() and Detailing()
 * objects, and ShowDialog() tells its caller whether that happened.
 */
#include "detailing/reports/frmReport.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsPrices.h"
#include "detailing/project/clsProject.h"
#include "detailing/reports/clsReports.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {
// The detailed report of the entry window of that name; empty for another window.
QString detailedReportOf(const QString& screen) {
    const auto window = clsReports::entryWindow(screen);
    return window ? window->report : QString();
}

// An unknown window, or one that offers no test for a mark, counts as having none in hand, so the
// detailed report stays unavailable.
bool markInHand(const QString& screen) {
    const auto window = clsReports::entryWindow(screen);
    return window && window->hasMarkInHand && window->hasMarkInHand();
}

// A date that was never set gives an empty cell. The text includes the time, though Form_Load()
// sizes the column for the date alone.
QString dateCell(const QDateTime& when) {
    return vb::isZeroDay(when) ? QString() : vb::formatDate(when, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
}
} // namespace

// No project data is read here, so the dialog can be constructed before its contents matter. The
// controls have Qt parents, which delete them; the class never does.
frmReport::frmReport(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report Details"));
    setFont(rqfonts::msSansSerif());
    setSizeGripEnabled(true);
    // Positions and sizes are in twips, 1440 to the inch: at 96 dots per inch 5115 by 4845 becomes
    // 341 by 323 pixels. Qt holds back the resize event of a hidden window until it is shown, so
    // resizeEvent() does not meet buttons that are not made yet.
    resize(rqunits::twipsRect(0, 0, 5115, 4845).size());
    setMinimumSize(rqunits::twipsRect(0, 0, 5115, 3180).size());

    lblNumber = new RQ2Label(QStringLiteral("Job &Number:"), this);
    lblNumber->setBackStyle(0);
    rqunits::place(lblNumber, 60, 45, 900, 195);
    txtNumber = new RQTextBox(this);
    txtNumber->setObjectName(QStringLiteral("txtNumber"));
    rqunits::place(txtNumber, 60, 300, 1470, 315);
    lblNumber->setBuddyControl(txtNumber);
    lblDescription = new RQ2Label(QStringLiteral("&Job Description:"), this);
    lblDescription->setBackStyle(0);
    rqunits::place(lblDescription, 1620, 45, 1140, 195);
    txtDescription = new RQTextBox(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    rqunits::place(txtDescription, 1620, 300, 3450, 315);
    lblDescription->setBuddyControl(txtDescription);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    rqunits::place(Frame1, 60, 720, 5010, 615);
    // Children of Frame1 are placed from the frame's own corner, not the dialog's.
    lblWhichReport = new RQ2Label(QStringLiteral("Select &Which Report:"), Frame1);
    lblWhichReport->setBackStyle(0);
    rqunits::place(lblWhichReport, 90, 0, 1590, 195);
    optSummary = new RQ2OptionButton(QStringLiteral("Summary"), Frame1);
    optSummary->setObjectName(QStringLiteral("optSummary"));
    rqunits::place(optSummary, 105, 210, 975, 315);
    lblWhichReport->setBuddyControl(optSummary);
    optDetailed = new RQ2OptionButton(QStringLiteral("Detailed"), Frame1);
    optDetailed->setObjectName(QStringLiteral("optDetailed"));
    rqunits::place(optDetailed, 1260, 210, 975, 315);
    chkAllMarks = new RQ2CheckBox(QStringLiteral("All Detailed Marks"), Frame1);
    chkAllMarks->setObjectName(QStringLiteral("chkAllMarks"));
    rqunits::place(chkAllMarks, 2280, 210, 1635, 315);
    optCosting = new RQ2OptionButton(QStringLiteral("Costing"), Frame1);
    optCosting->setObjectName(QStringLiteral("optCosting"));
    rqunits::place(optCosting, 4020, 210, 855, 315);

    lblPhases = new RQ2Label(QStringLiteral("Selected &Phases:"), this);
    lblPhases->setBackStyle(0);
    rqunits::place(lblPhases, 60, 1440, 1245, 195);
    // Five columns and no rows yet; Form_Load() adds the headings, the widths and one row for each
    // phase.
    grdPhases = new QTableWidget(0, 5, this);
    grdPhases->setObjectName(QStringLiteral("grdPhases"));
    rqunits::place(grdPhases, 60, 1680, 5010, 2595);
    lblPhases->setBuddyControl(grdPhases);
    cmdSelect = new QPushButton(QStringLiteral("Select &All"), this);
    cmdDeselect = new QPushButton(QStringLiteral("&Deselect All"), this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Push buttons in a QDialog are auto-default, so Enter typed in a text box could press one of
    // them. This turns that off.
    for (QPushButton* b : {cmdSelect, cmdDeselect, cmdOK, cmdCancel})
        b->setAutoDefault(false);
    rqunits::place(cmdSelect, 60, 4350, 1155, 345);
    rqunits::place(cmdDeselect, 1260, 4350, 1155, 345);
    rqunits::place(cmdOK, 2715, 4350, 1155, 345);
    rqunits::place(cmdCancel, 3915, 4350, 1155, 345);
    rqfrm = new RQForm(this);

    // Each call starts from the control the previous one ended on. Keep the chain in this order
    // when adding a control, or Tab will jump.
    setTabOrder(txtNumber, txtDescription);
    setTabOrder(txtDescription, optSummary);
    setTabOrder(optSummary, optDetailed);
    setTabOrder(optDetailed, chkAllMarks);
    setTabOrder(chkAllMarks, optCosting);
    setTabOrder(optCosting, grdPhases);
    setTabOrder(grdPhases, cmdSelect);
    setTabOrder(cmdSelect, cmdDeselect);
    setTabOrder(cmdDeselect, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(optSummary, &RQ2OptionButton::Click, this, &frmReport::reportChosen);
    connect(optDetailed, &RQ2OptionButton::Click, this, &frmReport::reportChosen);
    connect(optCosting, &RQ2OptionButton::Click, this, &frmReport::reportChosen);
    connect(cmdSelect, &QPushButton::clicked, this, &frmReport::cmdSelect_Click);
    connect(cmdDeselect, &QPushButton::clicked, this, &frmReport::cmdDeselect_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmReport::cmdOK_Click);
    // Cancel never touches m_Updated, so the caller is told that nothing was stored.
    connect(cmdCancel, &QPushButton::clicked, this, &frmReport::reject);
    connect(grdPhases, &QTableWidget::itemSelectionChanged, this, &frmReport::grdPhases_SelChange);
    rqfonts::fitCaptions(this);
}

// The result of exec() is not used; only a completed OK sets the flag that is returned. The call
// blocks until the dialog closes.
bool frmReport::ShowDialog(QWidget* parent) {
    frmReport dialog(parent);
    dialog.exec();
    return dialog.Updated();
}

// Loading happens before the base class shows the window, so it appears already filled. Hiding and
// showing the same dialog again keeps what the user entered, as m_loaded stops a second load.
void frmReport::setVisible(bool visible) {
    if (visible && !m_loaded) Form_Load();
    QDialog::setVisible(visible);
}

// The phases grid takes the room the dialog gives; the buttons keep to its bottom edge.
void frmReport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int margin = rqunits::toPixels(45);
    const int buttonTop = height() - margin - cmdCancel->height();
    cmdSelect->move(cmdSelect->x(), buttonTop);
    cmdDeselect->move(cmdDeselect->x(), buttonTop);
    // Cancel is moved first because OK takes its place from Cancel's new left edge.
    cmdCancel->move(width() - margin - cmdCancel->width(), buttonTop);
    cmdOK->move(cmdCancel->x() - rqunits::toPixels(60) - cmdOK->width(), buttonTop);
    // The grid ends one margin above the buttons. At 96 dots per inch, with a height of 323, the
    // margin is 3 and the buttons are 23 high, so their top is 297; the grid starts at 112 and is
    // 297 - 3 - 112 = 182 high.
    grdPhases->resize(width() - grdPhases->x() - rqunits::toPixels(60), buttonTop - margin - grdPhases->y());
}

void frmReport::Form_Load() {
    // Set before anything else, so a show caused by the loading itself cannot start it again.
    m_loaded = true;
    clsHaldor& haldor = Haldor();
    clsHaldor::FormPlace place;
    place.width = 5235;
    place.height = 4350;
    haldor.SetUpForm(rqfrm, place);

    // Job fields.
    txtNumber->setHelpLine(haldor.HelpLine());
    txtNumber->setHelpText(QStringLiteral("Enter the job number to appear on the report header"));
    txtDescription->setHelpLine(haldor.HelpLine());
    txtDescription->setHelpText(QStringLiteral("Enter the job description to appear on the report header"));
    // These are starting values; cmdOK_Click() hands the edited texts back to the same object.
    txtNumber->setText(haldor.JobNumber());
    txtDescription->setText(haldor.JobDescription());

    // Phases grid.
    grdPhases->setUpdatesEnabled(false);
    grdPhases->setHorizontalHeaderLabels({QStringLiteral("Phase"), QStringLiteral("Weight (kgs)"),
                                          QStringLiteral("Created"), QStringLiteral("Revised"),
                                          QStringLiteral("Extracted")});
    grdPhases->verticalHeader()->hide();
    grdPhases->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a plain click adds or removes a row without changing the others, so several
    // phases can be picked without the Ctrl key.
    grdPhases->setSelectionMode(QAbstractItemView::MultiSelection);
    grdPhases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPhases->setFrameShape(QFrame::Box);
    const QFontMetrics fm(grdPhases->font());
    const int pad = fm.horizontalAdvance(u' ') * 2;
    grdPhases->setColumnWidth(0, int(8 * Common().AverageFontWidth(grdPhases->font())) + pad);
    grdPhases->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("99999999.99")) + pad);
    // The view draws a cell's text inside a margin on each side and a grid
    // line; a date column sized by blanks alone shows "17/12/20...".
    const int margin = grdPhases->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdPhases) + 1;
    for (int c = 2; c < 5; ++c)
        grdPhases->setColumnWidth(c, fm.horizontalAdvance(QStringLiteral("00/00/0000")) + 2 * margin + 1 +
                                         fm.horizontalAdvance(u' '));

    // Report choice by the window the report was asked from.
    const bool detailed = markInHand(Detailing().ReportingScreen());
    // The detailed report needs a mark in hand in the window the report was asked from. The same
    // flag decides below which option starts chosen.
    optDetailed->setEnabled(detailed);
    chkAllMarks->setEnabled(detailed);
    chkAllMarks->setValue(false);
    // Greyed out, the option says why and where the price list is looked for.
    const bool priced = !clsPrices::PriceFilePath().isEmpty();
    optCosting->setEnabled(priced);
    optCosting->setToolTip(priced ? QString()
                                  : QStringLiteral("No price list: PRICE.DAT is looked for in %1 and in %2.")
                                        .arg(QDir::toNativeSeparators(Common().userFolderWithSlash()),
                                             QDir::toNativeSeparators(Common().AppPathWithSlash())));

    // Phases.
    clsProject& project = Project();
    if (project.IsPhased()) {
        for (const clsPhase& phase : project.Phases()) {
            const int row = grdPhases->rowCount();
            grdPhases->insertRow(row);
            // The order must match the headings set above. The weight is asked for with the stored
            // reference, not the trimmed one.
            const QStringList cells{
                phase.Ref().trimmed(), vb::Format(project.WeightByPhase(phase.Ref()), "0.00"),
                dateCell(phase.Created()), dateCell(phase.revised()), dateCell(phase.extracted())};
            for (int c = 0; c < 5; ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                // The reference is shown trimmed but chosen as stored: the rows
                // match it exactly, so " P1 " taken as "P1" would report nothing.
                if (c == 0) item->setData(Qt::UserRole, phase.Ref());
                if (c == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The table takes ownership of the item.
                grdPhases->setItem(row, c, item);
            }
        }
        // A reference wider than the column's eight characters would show
        // elided, and "Mezzanine A" and "Mezzanine B" could not be told apart.
        const QFontMetricsF refMetrics(grdPhases->font());
        // Starting from the present width means the column can only grow. A text 70.2 pixels wide
        // with a margin of 3 needs 71 + 6 + 1 = 78.
        int refWidth = grdPhases->columnWidth(0);
        for (int r = 0; r < grdPhases->rowCount(); ++r) {
            const qreal text = refMetrics.horizontalAdvance(grdPhases->item(r, 0)->text());
            refWidth = std::max(refWidth, int(std::ceil(text)) + 2 * margin + 1);
        }
        grdPhases->setColumnWidth(0, refWidth);
        // All phases start chosen, so pressing OK at once reports the whole project.
        grdPhases->selectAll();
        cmdOK->setEnabled(true);
    } else {
        // Without phases there is nothing to select, so the grid and its two buttons are switched
        // off. OK keeps the enabled state it was made with.
        lblPhases->setEnabled(false);
        grdPhases->setEnabled(false);
        grdPhases->setFocusPolicy(Qt::NoFocus);
        cmdSelect->setEnabled(false);
        cmdDeselect->setEnabled(false);
    }
    grdPhases->setUpdatesEnabled(true);

    // The choice applies its own enabling.
    if (detailed)
        optDetailed->setValue(true);
    else
        optSummary->setValue(true);
    // Called directly, so the enabling is right whether or not setting the value above raised a
    // Click. Running it twice does no harm, as it works only from the current choice.
    reportChosen();
}

// The early return keeps reportChosen() from switching on the controls that Form_Load() disabled
// for an unphased project.
void frmReport::setPhasesEnabled(bool enabled) {
    if (!Project().IsPhased()) return;
    lblPhases->setEnabled(enabled);
    grdPhases->setEnabled(enabled);
    grdPhases->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    cmdSelect->setEnabled(enabled);
    cmdDeselect->setEnabled(enabled);
}

// All Detailed Marks applies only to the detailed report, the phase choice only to the other two.
// Disabling the grid does not clear its selection, so it is still there when the user changes
// back.
void frmReport::reportChosen() {
    const bool detailed = optDetailed->Value();
    chkAllMarks->setEnabled(detailed);
    setPhasesEnabled(!detailed);
}

// Counts rows, not cells: one selected phase gives 1, although five cells are highlighted.
int frmReport::selectedRowCount() const {
    return int(grdPhases->selectionModel()->selectedRows().size());
}

void frmReport::cmdSelect_Click() {
    grdPhases->setUpdatesEnabled(false);
    grdPhases->selectAll();
    grdPhases->setUpdatesEnabled(true);
    cmdOK->setEnabled(true);
}

void frmReport::cmdDeselect_Click() {
    grdPhases->clearSelection();
    cmdOK->setEnabled(false);
}

void frmReport::grdPhases_SelChange() {
    // Covers selection by mouse and keyboard: removing the last selected row disables OK, and
    // selecting one enables it again.
    cmdOK->setEnabled(selectedRowCount() > 0);
}

void frmReport::cmdOK_Click() {
    clsHaldor& haldor = Haldor();
    // The job details go first because they can be refused. Returning here leaves the chosen
    // report, the phases and m_Updated unchanged.
    if (!haldor.setJobDetails(txtNumber->Text(), txtDescription->Text())) {
        // The job details would be lost: say so and keep the dialog open.
        Common().MsgBox(haldor.JobDetailsRefusal(), vb::vbCritical, QStringLiteral("Cannot Proceed"));
        return;
    }
    clsDetailing& options = Detailing();
    if (optSummary->Value()) {
        options.setChosenReport(QStringLiteral("repSummary"));
    } else if (optCosting->Value()) {
        options.setChosenReport(QStringLiteral("repCosting"));
    } else if (const QString report = detailedReportOf(options.ReportingScreen()); !report.isEmpty()) {
        // Reached only when neither other option is chosen. If the entry window names no report,
        // the earlier choice stays in place.
        options.setChosenReport(report);
    }
    // Stored for every report, even when the box is greyed out.
    options.setAllDetailedMarks(chkAllMarks->Value());
    if (Project().IsPhased()) {
        QStringList phases;
        // Phases are collected in grid order, not in the order they were clicked, and by the
        // stored reference, so that blanks around it survive.
        for (int row = 0; row < grdPhases->rowCount(); ++row)
            if (grdPhases->selectionModel()->isRowSelected(row, QModelIndex()))
                phases << grdPhases->item(row, 0)->data(Qt::UserRole).toString();
        // One further entry always closes the list: with two of four rows selected it has three
        // entries. Code that counts the chosen phases must allow for it.
        phases << QString();
        options.setSelectedPhases(phases);
    }
    // Set before accept() closes the dialog, so ShowDialog() finds it true as soon as exec()
    // returns.
    m_Updated = true;
    accept();
}
