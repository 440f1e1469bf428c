// Help as a user of the design program meets it: Help > Contents and Search For
// Help On, and F1 in the main window and in each design window opening its page,
// from the collection shipped beside the program.
#include "design/forms/DesignFormWidget.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmColmTop.h"
#include "design/forms/frmConninms.h"
#include "design/forms/frmMezzInp.h"
#include "DesignAppFixture.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/help/module/HelpWindow.h"
#include "tests/design/forms/FormTables.h"

#include <algorithm>
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHelpEngine>
#include <QRegularExpression>
#include <QTextDocument>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using namespace designapp;

namespace {

// Runs the real beam and column windows against the shipped help. m_tables is built with the
// fixture object, so its files are there when SetUp copies them.
class DesignHelpTrial : public DesignAppTest {
protected:
    void SetUp() override {
        DesignAppTest::SetUp();
        for (const char* table : {"Chanprem.bin", "Channorm.bin", "Chanfull.bin"})
            QFile::copy(m_tables.path() + "/" + table, m_programFolder + "/" + table);
        QDir(m_programFolder).mkpath("help");
        // The collection file refers to the compressed help file, so both are copied. If a copy
        // fails, the assertion ends SetUp and the test body is not run, though TearDown still is.
        for (const char* file : {"/help/SVDesign.qhc", "/help/SVDesign.qch"})
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + file, m_programFolder + file));
        registerBeamDesignForms();
        registerColumnDesignForms();
    }
    void TearDown() override {
        // Help windows go first, while the program folder and the main window are still as the
        // test left them.
        HelpWindow::closeAll();
        DesignAppTest::TearDown();
        for (const char* name : {"frmMezzInp", "frmRailInp", "frmConninms", "frmColmInp", "frmConninpc",
                                 "frmColmTop", "frmSelAnotherSect"})
            DesignFormRegistry::remove(QString::fromLatin1(name));
    }
    // Looked up afresh by path on each call, and may be null, which shownPage and pageHtml check
    // for.
    static HelpWindow* help() { return HelpWindow::of(Haldor().PathToHelp()); }
    // A hidden window counts as no page. Tests hide the help after a check, so a page left from an
    // earlier step cannot satisfy the next one.
    static QString shownPage() {
        HelpWindow* window = help();
        return window && window->isVisible() ? window->page()->source().fileName()
                                             : QString("(no help window)");
    }
    // The page as shipped, and the words it sets in bold (the captions it names).
    static QString pageText(const QString& page) {
        // The text goes through a document to drop the tags, and simplified() turns line breaks
        // into single spaces, so a pattern with plain spaces also matches a phrase wrapped in the
        // source.
        QTextDocument document;
        document.setHtml(pageHtml(page));
        return document.toPlainText().simplified();
    }
    static QString pageHtml(const QString& page) {
        HelpWindow* window = help();
        if (!window) return {};
        // The page name is relative, so resolving it against the contents topic's address replaces
        // the last part of that address and keeps the rest. Without a help window the result is
        // empty, which callers must guard against.
        return QString::fromUtf8(
            window->helpEngine()->fileData(window->topicUrl(QStringLiteral("contents")).resolved(QUrl(page))));
    }
    static QStringList boldTerms(const QString& page) {
        QStringList terms;
        // Matches a plain <b> with no tag inside it; bold text with attributes or nested tags is
        // passed over. The captured text is read as HTML again so that entities are decoded, for
        // example &gt; to >.
        for (const QRegularExpressionMatch& m : QRegularExpression("<b>([^<]*)</b>").globalMatch(pageHtml(page))) {
            QTextDocument text;
            text.setHtml(m.captured(1));
            terms << text.toPlainText().simplified();
        }
        return terms;
    }
    // What a window shows by name: its title, captions, buttons and the items of its lists.
    static QStringList captions(QWidget* window) {
        QStringList texts{window->windowTitle()};
        // Brings a caption to the form a help page would print: "&Height :" loses its access key
        // mark, then its outer and doubled spaces, then the colon, and a blank before the colon
        // stays. The spaces go before the colon test, as a trailing blank would hide the colon.
        const auto plain = [](QString t) {
            t.remove(QLatin1Char('&'));
            t = t.simplified();
            if (t.endsWith(QLatin1Char(':'))) t.chop(1);
            return t;
        };
        // findChildren searches the whole tree and does not look at visibility, so captions on
        // panels still hidden are gathered too.
        for (RQ2Label* label : window->findChildren<RQ2Label*>())
            texts << plain(label->Caption());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << plain(button->text());
        // Takes the whole list and not just the current choice, since a page may name an item that
        // is not selected.
        for (QComboBox* list : window->findChildren<QComboBox*>())
            for (int i = 0; i < list->count(); ++i)
                texts << plain(list->itemText(i));
        for (QGroupBox* frame : window->findChildren<QGroupBox*>())
            texts << plain(frame->title());
        return texts;
    }
    // The field must be an RQTextBox, as the cast is unchecked. Selecting the old text makes the
    // keys replace it, and Tab leaves the field as a user would, so that leaving it is part of the
    // entry.
    static void type(QWidget* field, const QString& text) {
        auto* box = static_cast<RQTextBox*>(field);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    static void choose(QWidget* field, const QString& item) {
        auto* list = static_cast<RQComboBox*>(field);
        list->setFocus();
        const int index = list->findText(item);
        // A failed assertion here returns from choose() alone; the calling test goes on with the
        // list unchanged.
        ASSERT_GE(index, 0) << item.toStdString();
        list->setCurrentIndex(index);
        QTest::keyClick(list, Qt::Key_Tab);
    }

    FormTables m_tables;
};

} // namespace

TEST_F(DesignHelpTrial, TheHelpMenuOpensTheContentsAndTheIndex) {
    mdiMain& w = load();
    w.show();
    w.mnuHelp[0]->trigger();
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_TRUE(help()->page()->toPlainText().startsWith("SVDesign help"));
    // Hidden so that the second menu item has to bring the window up itself for the next check to
    // pass.
    help()->hide();
    w.mnuHelp[1]->trigger();
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->tabs()->currentIndex(), HelpWindow::IndexTab);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(DesignHelpTrial, F1OpensThePageOfTheWindowInHand) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "mainwindow.html");
    help()->hide();
    // Menu item, field that gets the focus, and expected page. An empty field name puts the focus
    // on the Select button instead.
    const QList<std::tuple<QAction*, QString, QString>> windows = {
        {w.mnuDesign[0], "txtArray(0)", "mezz.html"},   {w.mnuDesign[1], "txtArray(0)", "rail.html"},
        {w.mnuDesign[2], "txtArray(0)", "column.html"}, {w.mnuConnections[0], "", "beamend.html"},
        {w.mnuConnections[2], "", "colbase.html"},      {w.mnuConnections[3], "", "coltop.html"}};
    for (const auto& [item, field, page] : windows) {
        SCOPED_TRACE(page.toStdString());
        item->trigger();
        frmDesignForm* form = w.ActiveDesignForm();
        ASSERT_NE(form, nullptr);
        auto* inputs = dynamic_cast<DesignFormWidget*>(form);
        // A form that is not a DesignFormWidget has no control() to ask, so it falls back to
        // Select as well.
        QWidget* focus = field.isEmpty() || !inputs ? form->cmdSelect : inputs->control(field);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_EQ(shownPage(), page);
        // The right page alone is not enough: the help window's note must stay hidden too.
        EXPECT_FALSE(help()->note()->isVisible());
        help()->hide();
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        // Cancel may leave the form to a deferred delete, which waits for the event loop.
        // Delivering it now means the next pass finds the form it has just opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(DesignHelpTrial, F1OnAMessageBoxOpensThePageOfTheWindowThatShowedIt) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.mnuDesign[2]->trigger();
    ASSERT_NE(w.ActiveDesignForm(), nullptr);
    // A box the column window's check shows, owned as every box is by the
    // active window: the main window.
    QMessageBox box(QMessageBox::Warning, "Selvac Design Software", "Height must be between 1.0 and 15.0 m",
                    QMessageBox::Ok, &w);
    // open() returns at once, where exec() would block, so the test can send the key to the box
    // itself.
    box.open();
    ASSERT_TRUE(box.isVisible());
    QTest::keyClick(&box, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "column.html");
    EXPECT_FALSE(help()->note()->isVisible());
}

// A box shown while no window of the program was active has no owner: F1 on it
// opens the page of the window in hand, never a note naming the box.
TEST_F(DesignHelpTrial, F1OnABoxWithoutOwnerOpensThePageOfTheWindowInHand) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The pass without the column comes first, because the column window opened in the second pass
    // is not closed again inside the loop.
    for (const bool withColumn : {false, true}) {
        SCOPED_TRACE(withColumn ? "column window open" : "main window alone");
        if (withColumn) w.mnuDesign[2]->trigger();
        // No parent is passed, which is what separates this case from the box owned by the main
        // window.
        QMessageBox box(QMessageBox::Question, "Selvac Design Software", "Overwrite the design file?",
                        QMessageBox::Yes | QMessageBox::No);
        box.open();
        ASSERT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_F1);
        EXPECT_EQ(shownPage(), withColumn ? "column.html" : "mainwindow.html");
        EXPECT_FALSE(help()->note()->isVisible()) << help()->note()->text().toStdString();
        help()->hide();
    }
}

// The beam-end page names what the window shows: each caption it sets in bold is
// one of the window's, and each connection type the lists offer is named.
TEST_F(DesignHelpTrial, TheBeamEndPageNamesTheCaptionsAndTheConnectionTypesOfItsWindows) {
    mdiMain& w = load();
    w.show();
    QStringList shown;
    QStringList types;
    // Captions of the three windows are pooled, so a bold term may come from any one of them.
    for (QAction* item : {w.mnuDesign[0], w.mnuConnections[0], w.mnuConnections[1]}) {
        item->trigger();
        frmDesignForm* form = w.ActiveDesignForm();
        ASSERT_NE(form, nullptr);
        shown << captions(form);
        // Connection types are read from the frmConninms forms; for another kind of form the cast
        // gives null and just its captions are kept.
        if (auto* ends = dynamic_cast<frmConninms*>(form))
            for (const char* name : {"cboTypeL", "cboTypeR"}) {
                auto* list = static_cast<QComboBox*>(ends->control(QString::fromLatin1(name)));
                ASSERT_NE(list, nullptr) << name;
                for (int i = 0; i < list->count(); ++i)
                    types << list->itemText(i);
            }
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // With an empty list the loops below would pass without checking anything, so both lists are
    // required to hold something.
    ASSERT_FALSE(types.isEmpty());
    const QStringList terms = boldTerms("beamend.html");
    ASSERT_FALSE(terms.isEmpty());
    // A caption may run on past the term: "Select" on the page is met by a button reading "Select
    // Another".
    for (const QString& term : terms)
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const QString& c) { return c.startsWith(term, Qt::CaseInsensitive); }))
            << "no caption " << term.toStdString();
    // The opposite direction is stricter: the whole type name must be a bold term, with letter
    // case ignored.
    for (const QString& type : types)
        EXPECT_TRUE(terms.contains(type, Qt::CaseInsensitive)) << "not named: " << type.toStdString();
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

// The bolt rows the column top page gives each bolt line are the ones Select takes.
TEST_F(DesignHelpTrial, TheColumnTopPageGivesTheBoltRowsSelectTakes) {
    mdiMain& w = load();
    w.show();
    const QString page = pageText("coltop.html");
    QApplication::setActiveWindow(&w);
    w.mnuConnections[3]->trigger();
    auto* top = dynamic_cast<frmColmTop*>(w.ActiveDesignForm());
    ASSERT_NE(top, nullptr);
    auto* sections = static_cast<RQComboBox*>(top->control("txtSecRef"));
    // The fourth entry, index 3, is chosen below, so the list needs at least four.
    ASSERT_GT(sections->count(), 3);
    choose(sections, sections->itemText(3));
    type(top->control("txtArray(2)"), "30");
    type(top->control("txtArray(3)"), "60");
    type(top->control("txtArray(5)"), "30");
    type(top->control("txtArray(6)"), "5");
    int lines = 0;
    // Reads the limits out of the page's own words. "Double line (2 to 4 bolt rows)" would give
    // the group name, 2 and 4; limits of more than one digit would not match.
    for (const QRegularExpressionMatch& m :
         QRegularExpression("(Single line|Double line) \\((\\d) to (\\d) bolt rows\\)").globalMatch(page)) {
        SCOPED_TRACE(m.captured(0).toStdString());
        ++lines;
        choose(top->control("cboBGroup"), m.captured(1));
        // This field is filled for the double line alone, before any row count is tried.
        if (m.captured(1) == "Double line") type(top->control("txtArray(4)"), "60");
        // Old messages are cleared first, so an earlier refusal is not counted twice. A message on
        // another subject is not a refusal here, so false means no complaint about bolt rows, not
        // that the design passed.
        const auto rowsRefused = [&](int rows) {
            m_prompts.clear();
            type(top->control("txtArray(0)"), QString::number(rows));
            QTest::mouseClick(top->cmdSelect, Qt::LeftButton);
            for (const auto& r : m_prompts.messages())
                if (r.text.contains("bolt rows")) return true;
            return false;
        };
        // Tests both ends and one step beyond each: for 2 to 4 rows, 1 and 5 must be refused, 2
        // and 4 taken.
        const int least = m.captured(2).toInt(), most = m.captured(3).toInt();
        EXPECT_TRUE(rowsRefused(least - 1));
        EXPECT_FALSE(rowsRefused(least));
        EXPECT_FALSE(rowsRefused(most));
        EXPECT_TRUE(rowsRefused(most + 1));
    }
    // Catches a page whose wording no longer fits the pattern, which would otherwise skip the loop
    // and pass.
    EXPECT_EQ(lines, 2) << page.toStdString();
}

// Each caption a design page sets in bold is one its windows show.
TEST_F(DesignHelpTrial, TheDesignPagesNameTheCaptionsOfTheirWindows) {
    mdiMain& w = load();
    w.show();
    // Each page is paired with the windows whose captions it may use. The column page also draws
    // on the base and top windows, and those two pages on the column window.
    const QList<std::pair<QString, QList<QAction*>>> pages = {
        {"mezz.html", {w.mnuDesign[0]}},
        {"rail.html", {w.mnuDesign[1]}},
        {"column.html", {w.mnuDesign[2], w.mnuConnections[2], w.mnuConnections[3]}},
        {"colbase.html", {w.mnuConnections[2], w.mnuDesign[2]}},
        {"coltop.html", {w.mnuConnections[3], w.mnuDesign[2]}}};
    for (const auto& [page, items] : pages) {
        SCOPED_TRACE(page.toStdString());
        QStringList shown;
        for (QAction* item : items) {
            item->trigger();
            frmDesignForm* form = w.ActiveDesignForm();
            ASSERT_NE(form, nullptr);
            shown << captions(form);
            QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList terms = boldTerms(page);
        // Guards against a page that is missing or has lost its bold text, where the loop below
        // would have nothing to test.
        EXPECT_GT(terms.size(), 3);
        // Works one way: a bold term without a caption fails, while a caption the page leaves out
        // does not.
        for (const QString& term : terms)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const QString& c) { return c.startsWith(term, Qt::CaseInsensitive); }))
                << "no caption " << term.toStdString();
    }
    // Opening and cancelling the windows with nothing entered must not raise a message.
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}
