/*
 * Works the report details dialog directly and checks what it shows on loading and what OK or
 * Cancel leaves behind. A test first sets what the dialog reads, such as the reporting screen, the
 * bar in hand, the price list or the project's phases, and then calls open() for a new dialog. It
 * clicks and types in the dialog's controls and reads the outcome from Updated(), Detailing() and
 * Haldor(). This state is shared, so SetUp gives the settings known values before each test.
 */
#include "../project/FamilyHooks.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsProject.h"
#include "detailing/reports/frmReport.h"
#include "detailing/selvac/SelvacProject.h"
#include "LayoutChecks.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/vb/VbNumbers.h"
#include "ReportFixture.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace reporttest;

namespace {
class ReportDialogTest : public ReportTest {
public:
    void SetUp() override {
        ReportTest::SetUp();
        clsReports::registerReports();
        basDetailing::RegisterFamilyModels();
        // The hook returns m_barInHand as it stands when asked, so a test can change the bar
        // between two dialogs; null means no bar in hand.
        familyhooks::setMarkInHand(SelvacProject::FamilyIndex, [this] { return m_barInHand; });
        Detailing().setReportingScreen("mdiMain");
        // No report has this name, so a test can tell a choice left alone from one that was
        // stored.
        Detailing().setChosenReport("previous");
        Detailing().setAllDetailedMarks(false);
    }
    void TearDown() override {
        // The hook holds this fixture and must not outlive it.
        familyhooks::clearMarkInHand(SelvacProject::FamilyIndex);
        ReportTest::TearDown();
    }

    // A fresh dialog, loaded as showing it loads it.
    frmReport& open() {
        // Assigning the new dialog destroys the one before, so a reference from an earlier open()
        // must not be used after the next call.
        m_dialog = std::make_unique<frmReport>();
        m_dialog->show();
        return *m_dialog;
    }

    // Gives the references as the grid shows them, in row order and trimmed; what OK stores may
    // differ in its blanks. A row counts only when the whole of it is selected.
    QStringList selectedPhases() const {
        QStringList refs;
        for (int r = 0; r < m_dialog->grdPhases->rowCount(); ++r)
            if (m_dialog->grdPhases->selectionModel()->isRowSelected(r, QModelIndex()))
                refs << m_dialog->grdPhases->item(r, 0)->text();
        return refs;
    }

    // P1 is given blanks on purpose, to tell the shown reference from the stored one. The bar
    // follows the phases, since PhaseByRef must find a P2 row to set; that quantity of 2 gives P2
    // a weight to show.
    void threePhases() {
        Project().setIsPhased(true);
        addPhase(" P1 ");
        addPhase("P2");
        addPhase("P3");
        addBar("A1", "L145/65/16", 0).PhaseByRef("P2")->setQty(2);
    }

    std::unique_ptr<frmReport> m_dialog;
    MarkStamps* m_barInHand = nullptr;
};
} // namespace

TEST_F(ReportDialogTest, LoadStateByTheWindowTheReportWasAskedFrom) {
    const auto bar = addBar("A1", "L145/65/16", 1);
    // The last field is the expected state of the Detailed option, and the other checks follow
    // from it: where Detailed is not offered, Summary is chosen and All Marks is off.
    struct Case {
        const char* screen;
        bool barInHand;
        bool detailed;
    };
    // Detailed needs both a family's entry window and a bar in hand: frmSVEntry with a bar offers
    // it, while frmSVEntry without one, or mdiMain with one, does not.
    const Case cases[] = {
        {"mdiMain", true, false},     {"frmSVEntry", true, true},   {"frmSVEntry", false, false},
        {"frmAccEntry", true, false}, {"frmSecEntry", true, false}, // no Torvane window joined yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + (c.barInHand ? " with a bar" : " without"));
        Detailing().setReportingScreen(c.screen);
        m_barInHand = c.barInHand ? bar.follower() : nullptr;
        frmReport& d = open();
        EXPECT_EQ(d.optDetailed->isEnabled(), c.detailed);
        EXPECT_EQ(d.optDetailed->Value(), c.detailed);
        EXPECT_EQ(d.optSummary->Value(), !c.detailed);
        EXPECT_EQ(d.chkAllMarks->isEnabled(), c.detailed);
        EXPECT_FALSE(d.chkAllMarks->Value());
        EXPECT_EQ(d.windowTitle(), "Report Details");
        EXPECT_EQ(d.txtNumber->Text(), "J-4471");
        EXPECT_EQ(d.txtDescription->Text(), "Grain store, bay 3");
        // Unphased: no phases to choose, OK always on.
        EXPECT_FALSE(d.grdPhases->isEnabled());
        EXPECT_FALSE(d.cmdSelect->isEnabled());
        EXPECT_TRUE(d.cmdOK->isEnabled());
    }
}

TEST_F(ReportDialogTest, CostingIsOfferedOnlyWithAPriceList) {
    EXPECT_FALSE(open().optCosting->isEnabled());
    // Greyed out, it says why and where the list is looked for.
    EXPECT_EQ(open().optCosting->toolTip(), "No price list: PRICE.DAT is looked for in " +
                                                Common().userFolderWithSlash() + " and in " +
                                                Common().AppPathWithSlash() + ".");
    // A list without a single price row is enough to offer Costing. The dialog is opened again
    // afterwards so that it meets the new file.
    writePrices("Prices", {});
    EXPECT_TRUE(open().optCosting->isEnabled());
    EXPECT_EQ(open().optCosting->toolTip(), "");
}

TEST_F(ReportDialogTest, OkStoresTheReportTheJobAndTheChoices) {
    // All three options must be enabled, as a click on a greyed one does nothing: Detailed needs
    // the bar in hand and the Selvac window, Costing needs the price list.
    const auto bar = addBar("A1", "L145/65/16", 1);
    m_barInHand = bar.follower();
    Detailing().setReportingScreen("frmSVEntry");
    writePrices("Prices", {});
    struct Case {
        const char* option;
        const char* report;
    };
    for (const Case& c : {Case{"optDetailed", "repDetailing_SV"}, Case{"optSummary", "repSummary"},
                          Case{"optCosting", "repCosting"}}) {
        SCOPED_TRACE(c.option);
        frmReport& d = open();
        d.findChild<RQ2OptionButton*>(c.option)->click();
        d.txtNumber->setText("J-9");
        d.txtDescription->setText("Canopy");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d.Updated());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Detailing().ChosenReport(), c.report);
        EXPECT_EQ(Haldor().JobNumber(), "J-9");
        EXPECT_EQ(Haldor().JobDescription(), "Canopy");
        // The stored name is what the report is later run by, so it must be one that
        // registerReports entered.
        EXPECT_TRUE(ReportRegistry::instance().contains(Detailing().ChosenReport()));
    }
}

TEST_F(ReportDialogTest, AltWLeadsToTheReportChosenWithoutChoosingAnother) {
    const auto bar = addBar("A1", "L145/65/16", 1);
    m_barInHand = bar.follower();
    Detailing().setReportingScreen("frmSVEntry");
    frmReport& d = open();
    d.activateWindow();
    // Keyboard focus and shortcuts work only in the active window, so the test waits for it before
    // sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.optDetailed->click();
    d.txtNumber->setFocus();
    QTest::keyClick(d.txtNumber, Qt::Key_W, Qt::AltModifier);
    // Waiting runs the event loop, so that whatever the key set going is finished before the
    // checks.
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), d.optDetailed);
    EXPECT_TRUE(d.optDetailed->Value());
    EXPECT_FALSE(d.optSummary->Value());
    // Alt+O presses OK, and the stored report confirms that Alt+W moved only the focus.
    QTest::keyClick(d.optDetailed, Qt::Key_O, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(Detailing().ChosenReport(), "repDetailing_SV");
}

TEST_F(ReportDialogTest, AllMarksStaysTickedWhenAnotherReportIsChosen) {
    const auto bar = addBar("A1", "L145/65/16", 1);
    m_barInHand = bar.follower();
    Detailing().setReportingScreen("frmSVEntry");
    frmReport& d = open();
    d.chkAllMarks->click();
    d.optSummary->click();
    // The box is greyed out but keeps its tick, and OK stores the tick even though the summary is
    // the report chosen.
    EXPECT_FALSE(d.chkAllMarks->isEnabled());
    EXPECT_TRUE(d.chkAllMarks->Value());
    d.cmdOK->click();
    EXPECT_TRUE(Detailing().AllDetailedMarks());
    EXPECT_EQ(Detailing().ChosenReport(), "repSummary");
}

TEST_F(ReportDialogTest, PhasesAreListedSelectedAndOkNeedsOne) {
    threePhases();
    frmReport& d = open();
    ASSERT_EQ(d.grdPhases->rowCount(), 3);
    EXPECT_EQ(d.grdPhases->item(0, 0)->text(), "P1"); // trimmed
    // Row 1 is P2 and column 1 its weight, shown with two decimals.
    EXPECT_EQ(d.grdPhases->item(1, 1)->text(), vb::Format(Project().WeightByPhase("P2"), "0.00"));
    EXPECT_EQ(selectedPhases(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_TRUE(d.grdPhases->isEnabled());
    EXPECT_TRUE(d.cmdOK->isEnabled());

    d.cmdDeselect->click();
    EXPECT_FALSE(d.cmdOK->isEnabled());
    // The Rows flag widens the one cell given to its whole row, as a user's click on a row would.
    d.grdPhases->selectionModel()->select(d.grdPhases->model()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(d.cmdOK->isEnabled());
    d.cmdOK->click();
    // The stored list ends with an empty entry, so one selected phase gives two entries.
    EXPECT_EQ(Detailing().SelectedPhases(), (QStringList{"P2", ""}));

    // The dialog behind d is gone from here on.
    frmReport& again = open();
    again.cmdDeselect->click();
    again.cmdSelect->click();
    EXPECT_TRUE(again.cmdOK->isEnabled());
    EXPECT_EQ(selectedPhases().size(), 3);
}

TEST_F(ReportDialogTest, APhaseTypedWithBlanksAroundItIsReportedWithItsQuantities) {
    threePhases(); // " P1 ", shown "P1"
    const auto bar = addBar("B1", "L145/65/16", 4);
    bar.PhaseByRef(" P1 ")->setQty(4);
    frmReport& d = open();
    ASSERT_EQ(d.grdPhases->item(0, 0)->text(), "P1");
    d.cmdOK->click();
    // The grid shows "P1", but OK stores the reference as the project holds it, blanks included,
    // because the bar's quantity row goes by that spelling.
    EXPECT_EQ(Detailing().SelectedPhases(), (QStringList{" P1 ", "P2", "P3", ""}));

    clsReports reports;
    std::vector<sReportItem> rows;
    clsReports::ReportMark mark;
    mark.PhaseQtys = &bar.phaseRows();
    mark.FamilyCode = "SV";
    reports.sReportItem_Add(rows, mark);
    // One row for each of the three phases and none for the empty last entry; the 4 set on the bar
    // comes out under " P1 ".
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].PhaseRef, " P1 ");
    EXPECT_EQ(rows[0].Qty, 4);
}

TEST_F(ReportDialogTest, ThePhasesDatesShowWholeInTheirColumns) {
    threePhases();
    frmReport& d = open();
    d.show();
    ASSERT_GT(d.grdPhases->rowCount(), 0);
    const QString created = d.grdPhases->item(0, 2)->text();
    // A full stamp has 19 characters: 10 of date, a blank and 8 of time. The first 10 are
    // therefore the date, the part that must stay readable.
    ASSERT_EQ(created.size(), 19) << created.toStdString();
    const QString date = created.left(10);
    // The view draws a cell's text inside the cell less its grid line and a
    // margin on each side; a date wider than that shows as "17/12/20...".
    const int margin =
        d.grdPhases->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d.grdPhases) + 1;
    const QFontMetrics fm(d.grdPhases->font());
    // With a margin of 3, a column of 80 pixels leaves 80 - 1 - 6 = 73 for the text. Columns 2 to
    // 4 are all measured with the same date.
    for (int column = 2; column < 5; ++column)
        EXPECT_LE(fm.horizontalAdvance(date), d.grdPhases->columnWidth(column) - 1 - 2 * margin) << column;
}

// Long references that differ only at their ends must each read whole, or
// the user cannot tell which phases the report covers.
TEST_F(ReportDialogTest, LongPhaseReferencesShowWholeInTheirColumn) {
    threePhases();
    // The width is copied as a number, because this dialog is destroyed by the next open().
    const int shortWidth = open().grdPhases->columnWidth(0);
    addPhase("Mezzanine Floor Extension A");
    addPhase("Mezzanine Floor Extension B");
    frmReport& d = open();
    ASSERT_EQ(d.grdPhases->rowCount(), 5);
    const int margin =
        d.grdPhases->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d.grdPhases) + 1;
    // Fractional metrics keep a text slightly too wide from being rounded down to a fit.
    const QFontMetricsF fm(d.grdPhases->font());
    for (int row = 0; row < 5; ++row) {
        const QString ref = d.grdPhases->item(row, 0)->text();
        EXPECT_LE(fm.horizontalAdvance(ref), d.grdPhases->columnWidth(0) - 1 - 2 * margin)
            << ref.toStdString();
    }
    EXPECT_EQ(d.grdPhases->item(4, 0)->text(), "Mezzanine Floor Extension B");
    EXPECT_GT(d.grdPhases->columnWidth(0), shortWidth) << "only long references widen the column";
}

TEST_F(ReportDialogTest, CaptionsReadWhole) {
    threePhases();
    frmReport& d = open();
    // Each helper lists the captions it finds at fault, so a failure names them.
    EXPECT_EQ(testsupport::labelsTouchingOrClipped(&d) + testsupport::buttonCaptionsCut(&d), QStringList());
}

TEST_F(ReportDialogTest, DetailedTakesThePhasesAwayAndSummaryGivesThemBack) {
    threePhases();
    // A1 is the only bar, and the collection counts from 1.
    m_barInHand = selvacbars::bars().Item(1).follower();
    Detailing().setReportingScreen("frmSVEntry");
    frmReport& d = open();
    EXPECT_TRUE(d.optDetailed->Value());
    // The project is phased, yet the phases are greyed out while Detailed is chosen.
    EXPECT_FALSE(d.grdPhases->isEnabled());
    EXPECT_FALSE(d.cmdSelect->isEnabled());
    d.optSummary->click();
    EXPECT_TRUE(d.grdPhases->isEnabled());
    EXPECT_TRUE(d.cmdDeselect->isEnabled());
}

TEST_F(ReportDialogTest, PhasedWithoutPhasesAndUnphasedKeepTheirRules) {
    Project().setIsPhased(true);
    frmReport& d = open();
    EXPECT_EQ(d.grdPhases->rowCount(), 0);
    // With no phases listed OK starts enabled, but Deselect turns it off even though there was no
    // row to deselect.
    EXPECT_TRUE(d.cmdOK->isEnabled());
    d.cmdDeselect->click();
    EXPECT_FALSE(d.cmdOK->isEnabled());

    Project().setIsPhased(false);
    // In an unphased project OK leaves the earlier selection as it was instead of emptying it.
    Detailing().setSelectedPhases({"OLD", ""});
    open().cmdOK->click();
    EXPECT_EQ(Detailing().SelectedPhases(), (QStringList{"OLD", ""}));
}

TEST_F(ReportDialogTest, CancelStoresNothing) {
    frmReport& d = open();
    d.txtNumber->setText("changed");
    d.optSummary->click();
    d.cmdCancel->click();
    EXPECT_FALSE(d.Updated());
    EXPECT_EQ(Haldor().JobNumber(), "J-4471");
    EXPECT_EQ(Detailing().ChosenReport(), "previous");

    // Escape must count as Cancel: the dialog closes and is not marked as updated.
    frmReport& esc = open();
    QTest::keyClick(&esc, Qt::Key_Escape);
    EXPECT_FALSE(esc.Updated());
    EXPECT_FALSE(esc.isVisible());
}

TEST_F(ReportDialogTest, ShowReportDetailsRunsTheDialogModally) {
    // ShowDialog blocks until the dialog closes, so the click is queued beforehand and runs inside
    // the modal loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmReport*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->cmdOK->click();
    });
    EXPECT_TRUE(frmReport::ShowDialog());
    EXPECT_EQ(Detailing().ChosenReport(), "repSummary");
    // Closing the window without OK must make ShowDialog return false.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(frmReport::ShowDialog());
}

TEST_F(ReportDialogTest, ReopensWhereItWasLeftAtItsOwnSize) {
    frmReport& first = open();
    // Size and position are copied, since the first dialog no longer exists when they are
    // compared.
    const QSize own = first.size();
    first.move(first.pos() + QPoint(40, 30));
    const QPoint leftAt = first.pos();
    first.resize(own + QSize(80, 60));
    // The phases grid takes the larger room; the buttons keep to the bottom edge.
    EXPECT_EQ(first.grdPhases->width(), first.width() - first.grdPhases->x() - rqunits::toPixels(60));
    // QRect::bottom() is the last row inside the button: with top 100 and height 25 it is 124, so
    // 1 is added to get the edge at 125.
    EXPECT_EQ(first.cmdCancel->geometry().bottom() + 1, first.height() - rqunits::toPixels(45));
    EXPECT_LT(first.grdPhases->geometry().bottom(), first.cmdSelect->y());
    // The position is kept even when the dialog is left by Cancel.
    first.cmdCancel->click();
    frmReport& again = open();
    EXPECT_EQ(again.pos(), leftAt);
    EXPECT_EQ(again.size(), own); // the size is not kept
}
