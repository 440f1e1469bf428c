// The reports as a user reaches them: File Print and Print Preview of the main
// window, the report details dialog, the report run by name, a PDF.
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../mainwindow/MainWindowFixture.h"
#include "../project/FamilyHooks.h"
#include "../selvac/SelvacTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/frmReport.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/controls/RQ2OptionButton.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace mainwindow;

namespace {
// Reports are reached here through the main window's own menu handlers, while the user's side is
// scripted: the ShowReportDetails service works the report details dialog, and m_prompts answers
// the print dialog and any question a report asks. A test picks its report by setting m_choice
// before it prints or previews.
class MainWindowReportsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The tests name sections such as L175/65/16 and hole type 1, so the catalogues are read
        // from the source tree before any bar is made.
        Catalogues::setSections(std::make_shared<Sections>(
            QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Sections.XML")));
        Catalogues::setHoleTypes(std::make_shared<HoleTypes>(
            QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/HoleTypes.XML")));
        registerFamilies();
        clsReports::registerReports();
        basDetailing::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
        // The user picks a report in the dialog and presses OK.
        mdiMain::services().ShowReportDetails = [this] {
            // The real dialog is shown without a modal loop, so the clicks run in line and
            // Updated() tells the caller whether OK went through. m_choice is read at each call,
            // which lets one test print two different reports.
            frmReport dialog;
            dialog.show();
            // findChild gives null for a name it does not find, so m_choice must be the option's
            // exact object name.
            dialog.findChild<RQ2OptionButton*>(m_choice)->click();
            dialog.cmdOK->click();
            return dialog.Updated();
        };
        basDetailing::RegisterFamilyModels();
        // Plays the part of a Selvac entry window with a bar in hand. The first bar is looked up
        // each time the hook is asked, so bars added after SetUp are seen; with no bars the answer
        // is null.
        familyhooks::setMarkInHand(SelvacProject::FamilyIndex, []() -> MarkStamps* {
            const QList<selvacbars::Bar> bars = selvacbars::bars().all();
            return bars.isEmpty() ? nullptr : bars.first().follower();
        });
    }
    void TearDown() override {
        // The lambda set in SetUp holds this fixture, so it must be gone before the fixture is.
        // The hook, the price list and the common dialog are likewise put back so that nothing
        // carries over into the next test.
        mdiMain::services().ShowReportDetails = nullptr;
        familyhooks::clearMarkInHand(SelvacProject::FamilyIndex);
        clsReports::setPriceList(nullptr);
        basDetailing::SetCommonDialog(nullptr);
        MainWindowTest::TearDown();
    }

    mdiMain& loadWithBars() {
        mdiMain& w = load();
        // The counter gives both mark and quantity: R1 has 1, R2 has 2 and R3 has 3, all of the
        // same section and length.
        for (int i = 1; i <= 3; ++i)
            selvacbars::addNewBar({.mark = QStringLiteral("R%1").arg(i),
                                   .Qty = qint16(i),
                                   .SecRef = QStringLiteral("L175/65/16"),
                                   .Datum_1t2 = 6000});
        return w;
    }

    // File Print, the printer dialog answered with a PDF file, then the report's own questions.
    QString printToPdf(mdiMain& w, const QString& name, const QStringList& answers = {}) {
        // The name becomes the file name, so "summary" prints to summary.pdf in m_files; two
        // prints in one test need two names to leave two files.
        const QString pdf = m_files + "/" + name + ".pdf";
        PrintRequest answer;
        answer.outputFile = pdf;
        // Answers are queued before the click because the prompts come up while mnuFile_Click
        // runs. They are given in the order of asking: the print dialog first, then the report's
        // questions.
        m_prompts.answerPrint(answer);
        for (const QString& a : answers)
            m_prompts.answer(a);
        // Entry 7 is Print and entry 8 is Print Preview. The path is returned whether or not a
        // file was written, so callers check that it exists.
        w.mnuFile_Click(7);
        return pdf;
    }

    // Object name of the option clicked in the report details dialog. Each test gets a new
    // fixture, so a changed choice does not reach the next test.
    const char* m_choice = "optSummary";
};
} // namespace

TEST_F(MainWindowReportsTest, PrintAndPreviewAreOnForAProjectWithContent) {
    mdiMain::services().ShowReportDetails = nullptr;
    // As the program sets it up at start; a project with content can be printed.
    mdiMain::services().ShowReportDetails = [] { return frmReport::ShowDialog(mdiMain::instance()); };
    mdiMain& w = load();
    // No bar is added here: a store that is not blank must be enough to turn on both menu entries
    // and toolbar buttons 5 and 6.
    store().setBlank(false);
    EXPECT_TRUE(w.mnuFile[7]->isEnabled());
    EXPECT_TRUE(w.mnuFile[8]->isEnabled());
    EXPECT_TRUE(w.tbrButton(5)->isEnabled());
    EXPECT_TRUE(w.tbrButton(6)->isEnabled());
}

TEST_F(MainWindowReportsTest, SummaryAndCostingPrintAsPreviewedToAPdf) {
    mdiMain& w = loadWithBars();
    const QString pdf = printToPdf(w, "summary");
    ASSERT_TRUE(QFile::exists(pdf));
    // A PDF file begins with this signature, so an empty file or one of another kind fails here.
    EXPECT_TRUE(testsupport::readAll(pdf).startsWith("%PDF"));
    EXPECT_EQ(w.vspMain().Orientation(), PrintControl::orPortrait);
    EXPECT_EQ(Detailing().ChosenReport(), "repSummary");
    // The document printed is the recorded report.
    bool titled = false;
    // The title is looked for in the recorded drawing operations of page 1, since text inside a
    // PDF is usually compressed and cannot be searched as it stands.
    for (const PrintOp& op : w.vspMain().page(1).ops)
        titled |= op.text == "Orlesk Detailing - Summary Report";
    EXPECT_TRUE(titled);

    // The price list has fixed columns. The heading is padded to 59 characters; the section is
    // padded to 52 and followed by the 7 characters of the price with its blanks, which makes 59
    // again. The file must be there before the dialog opens, because Costing is greyed out without
    // a price list and a click on it would do nothing.
    testsupport::writeAll(Common().AppPathWithSlash() + "PRICE.DAT",
                          QByteArray("Prices").leftJustified(59, ' ') + "\r\n" +
                              QByteArray("L175/65/16").leftJustified(52, ' ') + " 80.00 \r\n");
    m_choice = "optCosting";
    // The costing report asks one question of its own, answered with "5"; the summary asks none.
    EXPECT_TRUE(QFile::exists(printToPdf(w, "costing", {"5"})));
    EXPECT_EQ(Detailing().ChosenReport(), "repCosting");
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(MainWindowReportsTest, TheSelvacDetailedReportIsOfferedFromTheSelvacWindow) {
    mdiMain& w = loadWithBars();
    // A plain widget is enough, because the entry window is known by its object name.
    auto* entry = new QWidget;
    entry->setObjectName("frmSVEntry");
    w.mdiArea()->addSubWindow(entry)->show();
    // The report offered depends on the window the user is in, so the entry window is made the
    // active one before printing.
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().first());
    m_choice = "optDetailed";
    const QString pdf = printToPdf(w, "selvac");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Detailing().ChosenReport(), "repDetailing_SV");
    bool titled = false;
    for (const PrintOp& op : w.vspMain().page(1).ops)
        titled |= op.text == "Orlesk Detailing - Selvac Report";
    EXPECT_TRUE(titled);

    // The preview is modal, and m_closer closes it so that this call returns; its list of closed
    // windows then shows that the preview did open.
    w.mnuFile_Click(8);
    EXPECT_TRUE(m_closer.closed().contains("frmPreview"));
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

namespace {
// Keeps the texts of the preview's pages as the preview closes (and, with
// ORLESK_REPORT_PNG=<folder>, its pages as pictures).
class PreviewPages : public QObject {
public:
    // The preview is created inside mnuFile_Click, where a test holds no pointer to it, so the
    // filter watches the whole application. The object must exist before the click, and its fields
    // are read after it.
    explicit PreviewPages(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    ~PreviewPages() override { qApp->removeEventFilter(this); }
    QStringList texts;
    int pages = 0;
    bool landscape = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* preview = qobject_cast<frmPreview*>(watched);
        // Events of all objects pass through here. Only the closing of a preview is looked at, and
        // false is returned either way, so the event still reaches its target.
        if (event->type() != QEvent::Close || !preview) return false;
        // A preview closed while the report is still being made shows again
        // once it is complete: what it held then is what counts.
        const PrintControl& control = preview->vspPreview->control();
        // Clearing first makes a second close replace the texts instead of adding to them.
        texts.clear();
        pages = control.PageCount();
        landscape = control.PageWidth() > control.PageHeight();
        const QString folder = qEnvironmentVariable("ORLESK_REPORT_PNG");
        for (int p = 1; p <= pages; ++p) {
            for (const PrintOp& op : control.page(p).ops)
                if (op.kind == PrintOp::Kind::Text) texts << op.text;
            // Page 1 of repDetailing_TV is saved as preview-repDetailing_TV-p1.png; the folder has
            // to exist already, as saving does not create it.
            if (!folder.isEmpty())
                control.PageImage(p, 110).save(
                    QStringLiteral("%1/preview-%2-p%3.png").arg(folder, m_name).arg(p));
        }
        return false;
    }

private:
    QString m_name;
};
} // namespace

TEST_F(MainWindowReportsTest, TheTorvaneAndEavesBeamReportsAreOfferedFromTheirWindowsPrintedAndPreviewed) {
    mdiMain& w = load();
    const torvanebars::Bar torvane = torvanebars::addNewBar(
        Project(),
        {.mark = QStringLiteral("T7"), .Qty = 2, .SecRef = QStringLiteral("Z175/16"), .Datum_1t2 = 6000});
    torvane.addHole({.Datum = 2, .LeftOrRight = 1, .Dimension = 75, .HoleType = 1});
    const eavesbeambars::Beam eaves = eavesbeambars::addNewBeam(
        Project(), {.Mark = QStringLiteral("E7"), .Qty = 1, .Span = 7200, .FlangeAngle = 6});
    store().setBlank(false);
    familyhooks::setMarkInHand(TorvaneProject::FamilyIndex, [&] { return torvane.follower(); });
    familyhooks::setMarkInHand(EavesBeamProject::FamilyIndex, [&] { return eaves.follower(); });
    m_choice = "optDetailed";

    // The window name also names the PDF. The mark is the text that shows the bar in hand was the
    // one reported.
    struct Case {
        const char* window;
        const char* report;
        const char* title;
        const char* mark;
    };
    // The Torvane entry window goes by the name frmSecEntry.
    for (const Case& c : {Case{"frmSecEntry", "repDetailing_TV", "Torvane Report", "Mark: T7"},
                          Case{"frmEBEntry", "repDetailing_EB", "Eaves Beam Report", "Mark: E7"}}) {
        SCOPED_TRACE(c.window);
        auto* entry = new QWidget;
        entry->setObjectName(c.window);
        QMdiSubWindow* child = w.mdiArea()->addSubWindow(entry);
        child->show();
        w.mdiArea()->setActiveSubWindow(child);

        const QString pdf = printToPdf(w, c.window);
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(testsupport::readAll(pdf).startsWith("%PDF"));
        EXPECT_EQ(Detailing().ChosenReport(), c.report);
        // QStringList::contains compares whole strings, so the title and the mark must each be
        // drawn as a text of its own.
        QStringList printed;
        for (const PrintOp& op : w.vspMain().page(1).ops)
            printed << op.text;
        EXPECT_TRUE(printed.contains(QStringLiteral("Orlesk Detailing - ") + c.title));
        EXPECT_TRUE(printed.contains(c.mark));

        // A new collector for each pass starts at 0 pages, so the check for at least one page also
        // proves that a preview was closed.
        PreviewPages preview(c.report);
        w.mnuFile_Click(8);
        EXPECT_GE(preview.pages, 1);
        EXPECT_TRUE(preview.landscape);
        EXPECT_TRUE(preview.texts.contains(QStringLiteral("Orlesk Detailing - ") + c.title));
        EXPECT_TRUE(preview.texts.contains(c.mark));
        // The page line carries the total: with two pages the first must read "Page 1 of 2".
        EXPECT_TRUE(preview.texts.contains(QStringLiteral("Page 1 of %1").arg(preview.pages)));
        // Deleting the subwindow takes the entry widget with it, so the next pass starts without
        // this window.
        delete child;
    }
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    // Both hooks refer to local handles of this test, and TearDown clears only the Selvac one.
    familyhooks::clearMarkInHand(TorvaneProject::FamilyIndex);
    familyhooks::clearMarkInHand(EavesBeamProject::FamilyIndex);
}

// Each report names its document: the print dialogs and the file dialog offer
// its name, and the PDF carries it as its title (they carried none, so every
// report's file was offered as "Report.pdf").
TEST_F(MainWindowReportsTest, APrintedReportCarriesItsOwnName) {
    mdiMain& w = loadWithBars();
    const QString summary = printToPdf(w, "summary");
    EXPECT_EQ(testsupport::pdfTitle(testsupport::readAll(summary)), "Detailing Summary Report");

    // File Print asks before the report is made: the report printed before lends it no name.
    testsupport::writeAll(Common().AppPathWithSlash() + "PRICE.DAT",
                          QByteArray("Prices").leftJustified(59, ' ') + "\r\n" +
                              QByteArray("L175/65/16").leftJustified(52, ' ') + " 80.00 \r\n");
    m_choice = "optCosting";
    // Drops the records of the summary print, so that the first record below is the costing
    // report's print dialog.
    m_prompts.clear();
    const QString costing = printToPdf(w, "costing", {"5"});
    ASSERT_EQ(m_prompts.records().first().kind, ScriptedPrompts::Kind::Print);
    EXPECT_EQ(m_prompts.records().first().document, "");
    EXPECT_EQ(testsupport::pdfTitle(testsupport::readAll(costing)), "Detailing Costing Report");

    // From the preview: Ctrl+P names the report shown; the PDF printer without
    // a file asks for one by the report's name; Escape closes the preview.
    m_choice = "optSummary";
    m_prompts.clear();
    const QString chosen = m_files + "/chosen.pdf";
    bool previewed = false;
    // Called while the modal preview is up, which is the only time keys can be sent to it:
    // mnuFile_Click does not return until it has closed.
    m_closer.seen = [&](QWidget& modal) {
        auto* preview = qobject_cast<frmPreview*>(&modal);
        // Other modal windows are passed over, and the flag keeps the keys from being sent a
        // second time.
        if (!preview || previewed) return;
        previewed = true;
        PrintRequest toPdfPrinter;
        toPdfPrinter.printerName = ApplicationPrinter::PdfDeviceName;
        // Both answers must be waiting before Ctrl+P: the PDF printer is chosen without a file, so
        // a file dialog follows and is answered with the chosen path.
        m_prompts.answerPrint(toPdfPrinter);
        m_prompts.answer(chosen);
        QTest::keyClick(preview->vspPreview, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(preview->vspPreview, Qt::Key_Escape);
        EXPECT_FALSE(preview->isVisible());
    };
    w.mnuFile_Click(8);
    // The handler refers to local variables, so it is taken away as soon as the preview is done.
    m_closer.seen = nullptr;
    // Had no preview come up, the checks inside the handler would have been skipped unnoticed.
    ASSERT_TRUE(previewed);
    ASSERT_EQ(m_prompts.records().size(), 2);
    EXPECT_EQ(m_prompts.records()[0].document, "Detailing Summary Report");
    EXPECT_EQ(m_prompts.records()[1].kind, ScriptedPrompts::Kind::SaveFile);
    EXPECT_EQ(m_prompts.records()[1].text, "Detailing Summary Report.pdf");
    EXPECT_EQ(testsupport::pdfTitle(testsupport::readAll(chosen)), "Detailing Summary Report");
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}
