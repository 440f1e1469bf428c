// A column designed in the program the way a user does it: the column window
// from the Design menu, another section taken from the list, its base and top
// checked from the column's buttons, the design saved, opened again and every
// field shown as entered.
#include "design/forms/ColmInpForm.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninpc.h"
#include "design/forms/frmSelAnotherSect.h"
#include "design/reports/clsReports.h"
#include "DesignAppFixture.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmJobDetails.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "platform/word/WordOutput.h"
#include "ReportRecordings.h"
#include "tests/design/forms/FormTables.h"
#include "tests/platform/word/TemplateFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTest>

using namespace designapp;

namespace {

class ColumnWindowsTrial : public DesignAppTest {
protected:
    void SetUp() override {
        DesignAppTest::SetUp();
        // The fixture's tables beside the program.
        for (const char* table : {"Chanprem.bin", "Channorm.bin", "Chanfull.bin"})
            QFile::copy(m_tables.path() + "/" + table, m_programFolder + "/" + table);
        registerColumnDesignForms();
    }
    void TearDown() override {
        DesignAppTest::TearDown();
        DesignFormRegistry::remove(QStringLiteral("frmColmTop"));
        DesignFormRegistry::remove(QStringLiteral("frmSelAnotherSect"));
    }

    template <class T> T* active() { return dynamic_cast<T*>(m_window->ActiveDesignForm()); }

    // The column window from the Design menu, a 3 m column under 3 kN checked.
    frmColmInp* checkColumn(mdiMain& w) {
        w.mnuDesign[2]->trigger();
        auto* column = active<frmColmInp>();
        if (!column) return nullptr;
        type(column->control("txtArray(0)"), "3");
        type(column->control("txtArray(1)"), "3");
        type(column->control("txtArray(12)"), "200");
        type(column->control("txtArray(19)"), "250");
        QTest::mouseClick(column->cmdSelect, Qt::LeftButton);
        return column;
    }

    static void type(QWidget* field, const QString& text) {
        auto* box = static_cast<RQTextBox*>(field);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    static QString shown(QWidget* field) {
        if (auto* list = qobject_cast<RQComboBox*>(field)) return list->Text();
        return static_cast<RQTextBox*>(field)->Text();
    }

    FormTables m_tables;
};

TEST_F(ColumnWindowsTrial, DesignPickAnotherCheckBaseAndTopSaveAndReopen) {
    mdiMain& w = load();
    w.show();
    w.mnuDesign[2]->trigger();
    auto* column = active<frmColmInp>();
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(w.mnuConnections[2]->isEnabled());
    type(column->control("txtArray(0)"), "3");
    type(column->control("txtArray(1)"), "3");
    type(column->control("txtArray(12)"), "200");
    type(column->control("txtArray(19)"), "250");
    QTest::mouseClick(column->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(column->picResultsSheet->isVisible()) << m_prompts.messages().size();
    EXPECT_EQ(column->resultLabel(15)->Caption(), "H150066200"); // the lightest carries it

    // Select Another: a deeper section taken from the list.
    QTest::mouseClick(column->cmdSelSect, Qt::LeftButton);
    auto* dialog = dynamic_cast<frmSelAnotherSect*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(dialog, nullptr);
    QTableWidget* grid = dialog->grid();
    int deep = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == "H200075200") deep = r;
    ASSERT_GE(deep, 0);
    grid->setCurrentCell(deep, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmSelAnotherSect"));
    EXPECT_EQ(column->resultLabel(15)->Caption().trimmed(), "H200075200");
    w.mdiArea()->setActiveSubWindow(column->subWindow());
    EXPECT_TRUE(column->cmdBaseConn->isEnabled());

    // Base Connection: the column's section and loads handed over and locked.
    QTest::mouseClick(column->cmdBaseConn, Qt::LeftButton);
    auto* base = active<frmConninpc>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(shown(base->control("txtSecRef")), "H200075200");
    EXPECT_FALSE(base->control("txtSecRef")->isEnabled());
    QTest::mouseClick(base->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(base->picResultsSheet->isVisible())
        << (m_prompts.messages().isEmpty() ? QString() : m_prompts.messages().last().text);
    EXPECT_EQ(base->resultLabel(7)->text(),
              QString::number(SVDesign().Conninpc().ConnectionCapacityRatio, 'f', 3));

    // Top Connection: the base window closes, the top opens beside the column.
    w.mdiArea()->setActiveSubWindow(column->subWindow());
    QTest::mouseClick(column->cmdTopConn, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmConninpc"));
    auto* top = active<frmColmTop>();
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->control("cboShape")->isEnabled());
    type(top->control("txtArray(0)"), "2");
    type(top->control("txtArray(2)"), "30");
    type(top->control("txtArray(3)"), "60");
    type(top->control("txtArray(5)"), "30");
    type(top->control("txtArray(6)"), "4");
    QTest::mouseClick(top->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(top->picResultsSheet->isVisible());

    // Saved, a new design, and the file opened again: every field as entered.
    const QString path = m_files + "/Column.SVW";
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    m_prompts.answer(path);
    w.mnuFile[0]->trigger();
    EXPECT_TRUE(openWindows().isEmpty());
    w.mnuFile[14]->trigger();
    w.mnuDesign[2]->trigger();
    column = active<frmColmInp>();
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(shown(column->control("txtArray(0)")), "3.000");
    EXPECT_EQ(shown(column->control("txtArray(1)")), "3.000");
    EXPECT_EQ(shown(column->control("txtArray(19)")), "250.00");
    EXPECT_FALSE(column->picResultsSheet->isVisible());
    // The Connections menu comes back once the column window is closed.
    QTest::mouseClick(column->cmdCancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.mnuConnections[3]->trigger();
    top = active<frmColmTop>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(shown(top->control("txtSecRef")), "H200075200");
    EXPECT_EQ(shown(top->control("txtArray(0)")), "2");
    EXPECT_EQ(shown(top->control("txtArray(3)")), "60");
    EXPECT_EQ(shown(top->control("txtArray(6)")), "4.00");
    QTest::mouseClick(top->cmdCancel, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.mnuConnections[2]->trigger();
    base = active<frmConninpc>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(shown(base->control("txtSecRef")), "H200075200");
    EXPECT_EQ(shown(base->control("cboConnType")), "Crimpend");
}

// A checked column printed to a PDF file and previewed: the job details are
// confirmed as they stand, and the preview shows what was printed.
TEST_F(ColumnWindowsTrial, ACheckedColumnPrintsToPdfAndPreviewsItsReport) {
    svdesign::clsReports::registerReports();
    basSVDesign::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
    QStringList previewed;
    m_closer.answer = [&previewed](QWidget* modal) {
        if (auto* job = qobject_cast<frmJobDetails*>(modal)) {
            job->cmdOK->click();
            return true;
        }
        if (auto* preview = qobject_cast<frmPreview*>(modal))
            previewed = testsupport::textsOf(preview->vspPreview->control());
        return false;
    };
    mdiMain& w = load();
    w.show();
    auto* column = checkColumn(w);
    ASSERT_TRUE(column && column->picResultsSheet->isVisible());
    ASSERT_TRUE(w.mnuFile[7]->isEnabled());
    const QString section = SVDesign().ColmInp().SectionReference;

    const QString pdf = m_files + "/column.pdf";
    PrintRequest answer;
    answer.outputFile = pdf;
    m_prompts.answerPrint(answer);
    w.mnuFile_Click(7);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(testsupport::readAll(pdf).startsWith("%PDF"));
    const QStringList printed = testsupport::textsOf(w.vspMain());
    EXPECT_TRUE(printed.contains("Selvac Design Software  -  Column Design Report"));
    EXPECT_TRUE(printed.contains(section));
    EXPECT_EQ(w.vspMain().DocName(), "Column Design Report");

    w.mnuFile_Click(8);
    EXPECT_TRUE(m_closer.closed().contains("frmPreview"));
    EXPECT_EQ(previewed, printed);

    // From a button Ctrl+V is Print Preview, as the menu shows it. In a field
    // the desktop's editing keys edit: Ctrl+A selects the text and Ctrl+V
    // pastes, opening neither Save As nor the preview.
    previewed.clear();
    QApplication::setActiveWindow(&w);
    column->cmdSelect->setFocus();
    QTest::keyClick(column->cmdSelect, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(previewed, printed);
    previewed.clear();
    m_prompts.clear();
    auto* field = static_cast<RQTextBox*>(column->control("txtArray(0)"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "3");
    QApplication::clipboard()->setText("4");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "4");
    EXPECT_TRUE(m_prompts.records().isEmpty());
    EXPECT_TRUE(previewed.isEmpty());
    m_closer.answer = nullptr;
    basSVDesign::SetCommonDialog(nullptr);
    for (const char* name : {"repfrmColmInp", "repfrmColmTop", "repfrmConninpc"})
        ReportRegistry::instance().remove(QString::fromLatin1(name));
}

// A checked column sent to Word the way a user does it: Ctrl+D asks for the job
// details and a file name, Ctrl+W makes a document the desktop opens, and the
// preview's buttons do the same for the report it shows. Each document opens:
// every part is well-formed and the column's values stand at their bookmarks.
TEST_F(ColumnWindowsTrial, ACheckedColumnGoesToWordFromTheMenuTheKeysAndThePreview) {
    svdesign::clsReports::registerReports();
    basSVDesign::SetCommonDialog(std::make_unique<clsRQCommonDialog>());
    basSVDesign::SetUpWordOutput();
    basSVDesign::Startup().WordReports();
    basSVDesign::Startup().WordOutput();
    basSVDesign::SetWordOutputAvailable(true);
    WordOutput* word = basSVDesign::WordOutputComponent();
    ASSERT_NE(word, nullptr);
    QStringList opened;
    word->setOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    word->setOutputFolder(m_files);

    bool confirmJob = true;
    int jobDetailsAsked = 0;
    QString previewButtons;
    const QString fromPreview = m_files + "/from preview.docx";
    m_closer.answer = [&](QWidget* modal) {
        if (auto* job = qobject_cast<frmJobDetails*>(modal)) {
            ++jobDetailsAsked;
            (confirmJob ? job->cmdOK : job->cmdCancel)->click();
            return true;
        }
        if (auto* preview = qobject_cast<frmPreview*>(modal)) {
            previewButtons = QStringLiteral("%1 %2")
                                 .arg(preview->Button(15)->isEnabled())
                                 .arg(preview->Button(16)->isEnabled());
            m_prompts.answer(fromPreview);
            preview->Button(16)->trigger();
        }
        return false;
    };
    mdiMain& w = load();
    w.show();
    EXPECT_FALSE(w.mnuFile[11]->isEnabled());
    auto* column = checkColumn(w);
    ASSERT_TRUE(column && column->picResultsSheet->isVisible());
    const QString section = SVDesign().ColmInp().SectionReference;

    EXPECT_EQ(w.mnuFile[11]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(w.mnuFile[12]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    for (int item : {11, 12})
        EXPECT_TRUE(w.mnuFile[item]->isEnabled()) << item;
    for (int button : {9, 10})
        EXPECT_TRUE(w.tbrButton(button)->isEnabled()) << button;

    // Cancelled job details: nothing is asked or made.
    confirmJob = false;
    w.mnuFile_Click(12);
    EXPECT_EQ(jobDetailsAsked, 1);
    EXPECT_TRUE(m_prompts.records().isEmpty());
    confirmJob = true;

    // Ctrl+D: a name without an extension gets ".docx".
    QApplication::setActiveWindow(&w);
    m_prompts.answer(m_files + "/column");
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(jobDetailsAsked, 2);
    const QByteArray saved = testsupport::readAll(m_files + "/column.docx");
    ASSERT_FALSE(saved.isEmpty()) << (m_prompts.messages().isEmpty() ? QString()
                                                                     : m_prompts.messages().last().text);
    EXPECT_EQ(wordtest::firstMalformedPart(saved), QString());
    const QByteArray body = wordtest::partOf(saved, QStringLiteral("word/document.xml"));
    EXPECT_EQ(wordtest::bookmarkText(body, QStringLiteral("SelectedSection")), section);
    EXPECT_EQ(wordtest::bookmarkText(body, QStringLiteral("Height_m")), "3.000");
    EXPECT_EQ(wordtest::bookmarkText(wordtest::partOf(saved, QStringLiteral("word/header1.xml")),
                                     QStringLiteral("Version")),
              "v1.0.0");

    // Ctrl+W: a document of its own in the output folder, handed to the desktop.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(jobDetailsAsked, 3);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath(), QDir(m_files).absolutePath());
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith("repfrmColmInp-")) << opened[0];
    EXPECT_EQ(wordtest::firstMalformedPart(testsupport::readAll(opened[0])), QString());

    // The preview: both buttons on, and its document made without asking again.
    w.mnuFile_Click(8);
    EXPECT_EQ(previewButtons, "1 1");
    EXPECT_EQ(jobDetailsAsked, 4) << "only Print Preview asks";
    EXPECT_EQ(wordtest::bookmarkText(
                  wordtest::partOf(testsupport::readAll(fromPreview), QStringLiteral("word/document.xml")),
                  QStringLiteral("SelectedSection")),
              section);
    EXPECT_TRUE(m_prompts.messages().isEmpty());

    m_closer.answer = nullptr;
    basSVDesign::SetCommonDialog(nullptr);
    basSVDesign::ReleaseWordOutput();
    basSVDesign::Startup() = {};
    for (const char* name : {"repfrmColmInp", "repfrmColmTop", "repfrmConninpc"})
        ReportRegistry::instance().remove(QString::fromLatin1(name));
}

} // namespace

TEST_F(ColumnWindowsTrial, TheBaseWindowOpenedByItsKeyTakesTheKeysAtOnce) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    frmColmInp* column = checkColumn(w);
    ASSERT_TRUE(column->picResultsSheet->isVisible());
    QWidget* field = column->control("txtArray(19)");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_B, Qt::AltModifier); // "&Base Connection"
    QTest::qWait(300);                                  // the button's press shown, then its click
    auto* base = active<frmConninpc>();
    ASSERT_NE(base, nullptr);
    auto* connType = static_cast<RQComboBox*>(base->control("cboConnType"));
    EXPECT_EQ(QApplication::focusWidget(), connType);
    EXPECT_EQ(connType->BackColor(), rqcolors::focusBack());
    EXPECT_EQ(w.hlpMain()->Text(),
              "Press F4 key (or click arrow to right of field with mouse) to view choices");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier); // "&Select"
    QTest::qWait(300);
    // The base window's own check answers (the lightest column is too shallow for it).
    ASSERT_FALSE(m_prompts.messages().isEmpty());
    EXPECT_EQ(m_prompts.messages().last().text, "Connection not available for Single channels < 175 deep");
}

TEST_F(ColumnWindowsTrial, TheListOfSectionsOpensReadyForTheCursorKeysAndEnter) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    frmColmInp* column = checkColumn(w);
    ASSERT_TRUE(column->picResultsSheet->isVisible());
    QTest::mouseClick(column->cmdSelSect, Qt::LeftButton);
    auto* dialog = dynamic_cast<frmSelAnotherSect*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(dialog, nullptr);
    QTableWidget* grid = dialog->grid();
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(w.hlpMain()->Text(),
              "Select another section by using either the cursor keys and return or by double "
              "clicking the desired section");
    const int row = grid->currentRow();
    ASSERT_LT(row + 1, grid->rowCount());
    const QString next = grid->item(row + 1, 0)->text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmSelAnotherSect"));
    EXPECT_EQ(column->resultLabel(15)->Caption().trimmed(), next);

    // Opened again, Ctrl+F4 closes it without a choice.
    w.mdiArea()->setActiveSubWindow(column->subWindow());
    QTest::mouseClick(column->cmdSelSect, Qt::LeftButton);
    ASSERT_TRUE(openWindows().contains("frmSelAnotherSect"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmSelAnotherSect"));
    EXPECT_EQ(column->resultLabel(15)->Caption().trimmed(), next);
}

TEST_F(ColumnWindowsTrial, EscapeClosesTheListOfSectionsWithoutAChoice) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    frmColmInp* column = checkColumn(w);
    ASSERT_TRUE(column->picResultsSheet->isVisible());
    const QString chosen = column->resultLabel(15)->Caption().trimmed();
    QWidget* field = column->control("txtArray(15)");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::AltModifier); // "Select &Another"
    QTest::qWait(300);
    auto* dialog = dynamic_cast<frmSelAnotherSect*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), dialog->grid());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmSelAnotherSect"));
    // Nothing taken: the column shows the section Select chose, and the keys go
    // back to the field they left.
    EXPECT_EQ(column->resultLabel(15)->Caption().trimmed(), chosen);
    EXPECT_TRUE(column->picResultsSheet->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(ColumnWindowsTrial, TabInTheListOfSectionsLeavesTheChoiceAsItWas) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    frmColmInp* column = checkColumn(w);
    ASSERT_TRUE(column->picResultsSheet->isVisible());
    const QString chosen = column->resultLabel(15)->Caption().trimmed();
    QTest::mouseClick(column->cmdSelSect, Qt::LeftButton);
    auto* dialog = dynamic_cast<frmSelAnotherSect*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(dialog, nullptr);
    QTableWidget* grid = dialog->grid();
    ASSERT_LT(grid->currentRow() + 1, grid->rowCount());
    // More presses than the list has columns.
    for (int i = 0; i <= grid->columnCount(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmSelAnotherSect"));
    EXPECT_EQ(column->resultLabel(15)->Caption().trimmed(), chosen);
}

namespace {
// A close that waits in the queue as Select is clicked (the close box, Escape,
// Cancel clicked just after) closes the window, and the selection is not made
// for a window gone: it was, and Print was offered for a design no longer open.
TEST_F(ColumnWindowsTrial, AWindowClosedAsSelectStartsIsNotSelectedFor) {
    mdiMain& w = load();
    w.show();
    w.mnuDesign[2]->trigger();
    auto* column = active<frmColmInp>();
    ASSERT_NE(column, nullptr);
    type(column->control("txtArray(0)"), "3");
    type(column->control("txtArray(1)"), "3");
    type(column->control("txtArray(12)"), "200");
    type(column->control("txtArray(19)"), "250");
    QPointer<QWidget> watched(column);
    QMetaObject::invokeMethod(column->subWindow(), "close", Qt::QueuedConnection);
    QTest::mouseClick(column->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(watched);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openWindows().contains("frmColmInp"));
    EXPECT_FALSE(w.mnuFile[7]->isEnabled());
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}
} // namespace
