// The wind program's main window driven with the recording engine: the site life cycle,
// the settings files, the heights and diagonals, closing.
#include "wind/app/TGalern2_2F.h"

#include "DesktopPalettes.h"
#include "framework/BusyWork.h"
#include "framework/frmPreview.h"
#include "ModalDialogs.h"
#include "platform/controls/RQComboBox.h"
#include "platform/ini/IniFile.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "RecordingWindEngine.h"
#include "SessionEndStandIn.h"
#include "TestSupport.h"
#include "wind/app/HeightsChart.h"
#include "wind/app/ReportLines.h"
#include "wind/app/THaEditF.h"
#include "wind/app/THaEnterF.h"
#include "wind/app/tRichEditEx.h"
#include "wind/app/TSelRepF.h"
#include "wind/app/WindLists.h"

#include <csignal>
#include <gtest/gtest.h>
#include <new>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <unistd.h>

using testsupport::readAll;
using testsupport::writeAll;

namespace {

struct Program {
    explicit Program(const QString& settings = testsupport::freshFolder("galern") +
                                               "/Galern2_2/Galern2_2.ini")
        : settingsPath(settings), window(engine, settings) {}
    ~Program() {
        window.SetSaveEnabled(false); // close without the question
        window.close();
    }
    bool saveEnabled() const { return window.SaveBtn->isEnabled() && window.Save1->isEnabled(); }
    bool reportingEnabled() const {
        return window.ReportBtn->isEnabled() && window.Report1->menuAction()->isEnabled() &&
               window.Report2->isEnabled() && window.Print1->isEnabled();
    }
    QString status() const { return window.StatusMessage->text(); }

    QString settingsPath;
    RecordingWindEngine engine;
    TGalern2_2F window;
};

int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// f runs on the print preview once its report is made (the preview shows its first
// page, and lets events through, while the rest is still being made).
void whenPreviewReady(std::function<void(frmPreview*)> f) {
    testsupport::whenModal([f](QWidget* modal) {
        auto* preview = qobject_cast<frmPreview*>(modal);
        ASSERT_TRUE(preview);
        if (preview->cboPage->ListCount() == 0) return QTimer::singleShot(10, [f] { whenPreviewReady(f); });
        f(preview);
    });
}

QStringList messageTexts(const ScriptedPrompts& prompts) {
    QStringList texts;
    for (const auto& r : prompts.messages())
        texts << r.text;
    return texts;
}

} // namespace

TEST(Galern2_2, CreationSetsTheEngineUpAndLeavesReportingDisabled) {
    ScriptedPrompts prompts;
    Program p;
    EXPECT_TRUE(p.engine.log.contains("SiteAltWarn=true"));
    EXPECT_TRUE(p.engine.log.contains("TopogAuto=true"));
    EXPECT_EQ(p.engine.log.indexOf("SiteAltWarn=true") < p.engine.log.indexOf("Season=0"), true);
    EXPECT_FALSE(p.saveEnabled());
    EXPECT_FALSE(p.reportingEnabled());
    EXPECT_FALSE(p.window.File1->menuAction()->isEnabled());
    EXPECT_FALSE(p.window.OpenBtn->isEnabled());
    EXPECT_EQ(p.window.windowTitle(), "Galern2_2 : ");
    EXPECT_EQ(p.window.HeightList, windlists::defaultHeights());
    EXPECT_EQ(p.window.HeightsText, "8,2,5,10,15,20,30,50,100");
    EXPECT_TRUE(p.window.LastFolder.isEmpty());
    EXPECT_TRUE(prompts.records().isEmpty()); // no settings file yet: the defaults, silently
    EXPECT_FALSE(p.window.PrintBtn->isHidden());
    EXPECT_TRUE(p.window.Report1->actions().contains(p.window.Print1));
    EXPECT_FALSE(p.window.PrintBtn->isEnabled());
    p.window.EnableMainControls();
    EXPECT_TRUE(p.window.OpenBtn->isEnabled());
    EXPECT_TRUE(p.window.File1->menuAction()->isEnabled());
    EXPECT_EQ(p.status(), "  Current site: Default site, at: SV000000, for Vb = 25.0 m/s");
    EXPECT_EQ(p.window.StatusVersion->text(), QStringLiteral("V" ORLESK_WIND_VERSION));
}

// A site title may run to 255 characters: the status bar shortens it to what it shows, so
// the site reference and the wind speed after it stay in view, and gives it whole as the
// tooltip; a wider window shows more of it, a short title is shown as ever.
TEST(Galern2_2, TheStatusBarKeepsTheReferenceAndSpeedOfASiteWithALongTitle) {
    ScriptedPrompts prompts;
    Program p;
    QString title;
    while (title.size() < 255)
        title += QStringLiteral("Warehouse extension north yard ");
    title = title.left(255);
    p.engine.setTitle(title);
    p.window.resize(800, 600);
    p.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
    p.window.ShowSiteCaption();
    const QString tail = QStringLiteral(", at: SV000000, for Vb = 25.0 m/s");
    const auto fits = [&] {
        return p.window.StatusMessage->fontMetrics().horizontalAdvance(p.status()) <=
               p.window.StatusMessage->contentsRect().width();
    };
    EXPECT_TRUE(p.status().startsWith("  Current site: Warehouse extension")) << p.status().toStdString();
    EXPECT_TRUE(p.status().endsWith(tail)) << p.status().toStdString();
    EXPECT_TRUE(fits());
    EXPECT_EQ(p.window.StatusMessage->toolTip(), title);
    const qsizetype narrow = p.status().size();
    p.window.resize(1200, 600);
    QTest::qWait(20);
    EXPECT_TRUE(p.status().endsWith(tail));
    EXPECT_TRUE(fits());
    EXPECT_GT(p.status().size(), narrow);
    p.engine.setTitle(QStringLiteral("Yard"));
    p.window.ShowSiteCaption();
    EXPECT_EQ(p.status(), "  Current site: Yard" + tail);
    EXPECT_TRUE(p.window.StatusMessage->toolTip().isEmpty());
    // Another message is shown as it stands.
    p.window.ShowStatus(QStringLiteral("REPORTING: Provenance"));
    p.window.resize(900, 600);
    QTest::qWait(20);
    EXPECT_EQ(p.status(), "  REPORTING: Provenance");
}

// A site title holding what reads as markup ("<b>", "&lt;") is shown as typed
// in the status bar and in its tooltip: it showed "c" in bold for "<b>c</b>"
// and "<" for "&lt;".
TEST(Galern2_2, TheStatusBarShowsATitleHoldingMarkupAsTyped) {
    ScriptedPrompts prompts;
    Program p;
    p.window.resize(800, 600);
    p.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
    const auto shownAsTyped = [&] {
        const QLabel& label = *p.window.StatusMessage;
        return label.textFormat() == Qt::PlainText ||
               (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
    };
    const QString shortTitle = QStringLiteral("  Ferme \"H\u00f6he\"; <b>c</b> &lt;d&gt; [x]=|y");
    p.engine.setTitle(shortTitle);
    p.window.ShowSiteCaption();
    EXPECT_EQ(p.status(), "  Current site: " + shortTitle + ", at: SV000000, for Vb = 25.0 m/s");
    EXPECT_TRUE(shownAsTyped());

    QString title = QStringLiteral("<i>Yard</i> &lt;north&gt;  ");
    while (title.size() < 255)
        title += QStringLiteral("Warehouse extension north yard ");
    title = title.left(255);
    p.engine.setTitle(title);
    p.window.ShowSiteCaption();
    EXPECT_TRUE(p.status().startsWith("  Current site: <i>Yard</i> &lt;north&gt;"))
        << p.status().toStdString();
    EXPECT_TRUE(shownAsTyped());
    const QString tip = p.window.StatusMessage->toolTip();
    ASSERT_FALSE(tip.isEmpty());
    QTextDocument shownTip;
    if (Qt::mightBeRichText(tip))
        shownTip.setHtml(tip);
    else
        shownTip.setPlainText(tip);
    EXPECT_EQ(shownTip.toPlainText().toStdString(), title.toStdString());
}

// The life cycle: what Save and reporting are after each step.
TEST(Galern2_2, SiteLifeCycle) {
    ScriptedPrompts prompts;
    Program p;
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/a.GLN", "site");

    prompts.answer(folder + "/a.GLN");
    p.window.Open1Click();
    EXPECT_TRUE(p.engine.log.contains("LoadSite " + folder + "/a.GLN"));
    EXPECT_FALSE(p.saveEnabled());
    EXPECT_TRUE(p.reportingEnabled());
    EXPECT_EQ(p.window.LastFolder, folder + "/");
    EXPECT_EQ(p.window.windowTitle(), "Galern2_2 : Default site");

    p.engine.log.clear();
    p.engine.EnterNGR(); // the user picks a reference: the engine says so
    EXPECT_EQ(p.engine.log, QStringList({"EnterNGR", "BuildSite", "RunWizard"}));
    EXPECT_TRUE(p.saveEnabled());
    EXPECT_TRUE(p.reportingEnabled());

    prompts.answer(folder + "/b.GLN");
    p.window.Save1Click();
    EXPECT_FALSE(p.saveEnabled());
    EXPECT_TRUE(QFileInfo::exists(folder + "/b.INI")); // the settings beside it

    p.engine.EditSite();
    EXPECT_TRUE(p.saveEnabled());
    prompts.answer(vb::vbYes); // the edited site is given up
    p.window.Default1Click();
    EXPECT_FALSE(p.reportingEnabled());
    p.engine.RunWizard();
    EXPECT_TRUE(p.reportingEnabled());
    p.window.SetOptions1Click();
    EXPECT_TRUE(p.saveEnabled());

    p.engine.defaultResult = false;
    prompts.answer(vb::vbYes);
    p.window.Default1Click();
    EXPECT_EQ(p.status(), "  ERROR setting default site data");
    EXPECT_FALSE(p.reportingEnabled());

    // A file refused leaves the site in hand, its options still unsaved: Save
    // stays, and the next open asks again before they go.
    p.engine.loadResult = false;
    prompts.answer(vb::vbYes).answer(folder + "/a.GLN"); // the options set are not saved
    p.window.Open1Click();
    EXPECT_EQ(p.status(), "  ERROR loading " + folder + "/a.GLN");
    EXPECT_TRUE(p.saveEnabled());

    p.engine.loadThrows = true;
    prompts.clear();
    prompts.answer(vb::vbYes).answer(folder + "/a.GLN");
    p.window.Open1Click();
    EXPECT_EQ(p.status(), "  Exception occurred during file load");
    EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
    EXPECT_TRUE(p.saveEnabled());

    // Saved, a file refused leaves it saved.
    p.engine.loadThrows = false;
    prompts.answer(folder + "/c.GLN");
    p.window.Save1Click();
    EXPECT_FALSE(p.saveEnabled());
    prompts.clear();
    prompts.answer(folder + "/a.GLN");
    p.window.Open1Click();
    EXPECT_EQ(p.status(), "  ERROR loading " + folder + "/a.GLN");
    EXPECT_TRUE(messageTexts(prompts).isEmpty());
    EXPECT_FALSE(p.saveEnabled());

    // Cancel changes nothing and says nothing.
    p.engine.log.clear();
    prompts.clear();
    prompts.cancel().cancel();
    p.window.Open1Click();
    p.window.Save1Click();
    EXPECT_TRUE(p.engine.log.isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A site saved under a name whose extension is in small letters is offered
// under that name again by the next save, not as another file in capitals
// beside it.
TEST(Galern2_2, TheNextSaveOffersTheNameAsTheUserSpeltIt) {
    ScriptedPrompts prompts;
    Program p;
    const QString folder = testsupport::freshFolder("sites");
    prompts.answer(folder + "/site1.gln");
    p.window.SaveBtn->setEnabled(true);
    p.window.Save1Click();
    prompts.clear();
    prompts.cancel();
    p.window.Save1Click();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text.toStdString(), (folder + "/site1.gln").toStdString());
}

// A site that could not be saved writes no settings beside the file either:
// saved over another site's file, that site's heights and report choices stay
// with it, as its site does.
TEST(Galern2_2, AFailedSaveSaysSoAndLeavesTheSettingsBesideTheFileAsTheyWere) {
    ScriptedPrompts prompts;
    Program p;
    const QString folder = testsupport::freshFolder("sites");
    p.engine.saveResult = false;
    p.engine.saveError = QStringLiteral("the disk is full");
    prompts.answer(folder + "/c.gln").answer(vb::vbOK);
    p.window.SaveBtn->setEnabled(true);
    p.window.Save1Click();
    EXPECT_TRUE(p.saveEnabled());
    // Why, so that the user knows where else the site may go.
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"The site could not be saved to " + folder + "/c.gln: the disk is full."});
    EXPECT_FALSE(QFileInfo::exists(folder + "/c.INI"));

    // Another site's file, refused: its settings are its own still.
    const QByteArray theirs = "[Reporting]\r\nHeights=2,7,3\r\nQA=1\r\n";
    writeAll(folder + "/b.GLN", "their site");
    writeAll(folder + "/b.INI", theirs);
    p.engine.saveError = QStringLiteral("the file is read-only");
    prompts.clear();
    prompts.answer(folder + "/b.GLN").answer(vb::vbOK);
    p.window.Save1Click();
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"The site could not be saved to " + folder + "/b.GLN: the file is read-only."});
    EXPECT_EQ(readAll(folder + "/b.INI"), theirs);
    EXPECT_TRUE(p.saveEnabled());

    // Saved after all: the settings go beside it.
    p.engine.saveResult = true;
    prompts.clear();
    prompts.answer(folder + "/b.GLN");
    p.window.Save1Click();
    EXPECT_TRUE(messageTexts(prompts).isEmpty());
    EXPECT_NE(readAll(folder + "/b.INI"), theirs);
    EXPECT_FALSE(p.saveEnabled());

    // A folder that cannot be written: the site's failure is said, once.
    p.engine.saveResult = false;
    writeAll(folder + "/file", "not a folder");
    prompts.clear();
    prompts.answer(folder + "/file/d.GLN").answer(vb::vbOK);
    const QString titleBefore = p.window.windowTitle();
    p.engine.saveError.clear(); // an engine that does not say why
    p.window.Save1Click();
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"The site could not be saved to " + folder + "/file/d.GLN."});
    EXPECT_EQ(p.window.windowTitle(), titleBefore);
    // The next save proposes the last name.
    prompts.clear();
    prompts.cancel();
    p.window.Save1Click();
    EXPECT_EQ(prompts.records()[0].text, folder + "/file/d.GLN");

    // A site saved beside settings that are read-only: only the settings' failure, with its file.
    writeAll(folder + "/e.INI", "[Options]\r\n");
    QFile(folder + "/e.INI").setPermissions(QFileDevice::ReadOwner);
    p.engine.saveResult = true;
    prompts.clear();
    prompts.answer(folder + "/e.GLN").answer(vb::vbOK);
    p.window.Save1Click();
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"Error writing INI file\n\nThe settings could not be saved to " + folder +
                          "/e.INI: the file is read-only."});
    EXPECT_EQ(readAll(folder + "/e.INI"), "[Options]\r\n");
}

TEST(Galern2_2, ClosingAsksOnlyWhileThereAreChanges) {
    ScriptedPrompts prompts;
    auto p = std::make_unique<Program>();
    p->window.show();
    p->window.SetSaveEnabled(true);
    prompts.answer(vb::vbNo);
    EXPECT_FALSE(p->window.close()); // the title bar's close box asks too
    EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbExclamation | vb::vbYesNo);
    EXPECT_FALSE(QFileInfo::exists(p->settingsPath));
    prompts.clear();
    prompts.answer(vb::vbYes);
    p->window.Exit1Click();
    EXPECT_FALSE(p->window.isVisible());
    EXPECT_TRUE(QFileInfo::exists(p->settingsPath)); // written at close, folder made

    p = std::make_unique<Program>();
    p->window.show();
    prompts.clear();
    p->window.Exit1Click();
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(p->window.isVisible());
}

// Opening a site, starting a new one or taking the default replaces the site in hand:
// unsaved changes are asked about first, as closing asks, and No keeps the site as it is.
TEST(Galern2_2, ANewOrOpenedSiteAsksFirstWhileThereAreChanges) {
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/a.GLN", "site");
    struct Case {
        const char* name;
        void (TGalern2_2F::*command)();
        QString done; // the engine's call that replaces the site
    };
    const Case cases[] = {{"Open", &TGalern2_2F::Open1Click, "LoadSite " + folder + "/a.GLN"},
                          {"New, Browse", &TGalern2_2F::Browse1Click, "BrowseSite"},
                          {"New, Enter", &TGalern2_2F::Enter1Click, "EnterNGR"},
                          {"Data, Default", &TGalern2_2F::Default1Click, "SetDefaultSite"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool changed : {false, true})
            for (const bool discard : {false, true}) {
                if (!changed && !discard) continue;
                ScriptedPrompts prompts;
                Program p;
                p.window.SetSaveEnabled(changed);
                if (changed) prompts.answer(discard ? vb::vbYes : vb::vbNo);
                if (discard) prompts.answer(folder + "/a.GLN");
                (p.window.*c.command)();
                EXPECT_EQ(messageTexts(prompts),
                          changed ? QStringList{"OK to discard site and reporting data?"} : QStringList{});
                EXPECT_EQ(p.engine.log.contains(c.done), discard) << "changed " << changed;
                if (!discard) {
                    EXPECT_TRUE(p.saveEnabled()) << "the changes are still there to save";
                }
            }
    }
}

// The window becomes active again each time a dialog closes, and offers Save again; that
// is no change to lose, so closing asks only after a change the user made.
TEST(Galern2_2, ClosingAfterADialogAsksOnlyAboutRealChanges) {
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/a.GLN", "site");
    const auto openSite = [&](ScriptedPrompts& prompts, TGalern2_2F& w) {
        prompts.answer(folder + "/a.GLN");
        w.Open1Click();
    };
    const auto moveMarker = [](TGalern2_2F& w) {
        testsupport::whenModal([](QWidget* d) {
            static_cast<THaEditF*>(d)->Edit1->setText("7");
            static_cast<THaEditF*>(d)->done(THaEditF::mrOk);
        });
        w.SeriesClick(HeightsChart::Heights, 0);
    };
    const struct {
        const char* session;
        std::function<void(ScriptedPrompts&, TGalern2_2F&)> run;
        bool asks;
    } cases[] = {
        {"site opened", openSite, false},
        {"site opened, then saved",
         [&](ScriptedPrompts& prompts, TGalern2_2F& w) {
             openSite(prompts, w);
             moveMarker(w);
             prompts.answer(folder + "/b.GLN");
             w.Save1Click();
         },
         false},
        {"site opened, a marker moved",
         [&](ScriptedPrompts& prompts, TGalern2_2F& w) {
             openSite(prompts, w);
             moveMarker(w);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.session);
        ScriptedPrompts prompts;
        Program p;
        p.window.show();
        p.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
        c.run(prompts, p.window);
        // Help > About, closed again: the window is active once more and offers Save.
        bool aboutShown = false;
        testsupport::whenModal([&aboutShown](QWidget* d) {
            aboutShown = true;
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            d->close();
        });
        p.window.About2->trigger();
        ASSERT_TRUE(aboutShown);
        p.window.activateWindow();
        for (int i = 0; i < 200 && !p.window.isActiveWindow(); ++i)
            QTest::qWait(10);
        ASSERT_TRUE(p.window.isActiveWindow());
        EXPECT_TRUE(p.saveEnabled());
        prompts.clear();
        if (c.asks) prompts.answer(vb::vbNo);
        p.window.Exit1Click();
        EXPECT_EQ(messageTexts(prompts),
                  c.asks ? QStringList{"OK to discard site and reporting data?"} : QStringList{});
        EXPECT_EQ(p.window.isVisible(), c.asks);
    }
}

// The desktop session ending with site changes: the question where the session
// manager lets the program ask, else the end called off and the site kept.
TEST(Galern2_2, TheEndOfTheDesktopSessionAsksAboutChangesOrCallsTheEndOff) {
    struct Case {
        bool changes;
        bool interaction;
        int answer; // 0: nothing asked
        QStringList calls;
        bool closes;
    };
    const Case cases[] = {
        {true, true, vb::vbNo, {"allowsInteraction", "cancel"}, false},
        {true, true, vb::vbYes, {"allowsInteraction", "release"}, true},
        {true, false, 0, {"allowsInteraction", "cancel"}, false},
        {false, false, 0, {"allowsInteraction"}, false},
        {false, true, 0, {"allowsInteraction", "release"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.changes).arg(c.interaction).arg(c.answer).toStdString());
        ScriptedPrompts prompts;
        Program p;
        p.window.show();
        p.window.SetSaveEnabled(c.changes);
        if (c.answer) prompts.answer(c.answer);
        testsupport::SessionEndStandIn session(c.interaction);
        p.window.SessionEnding(session);
        EXPECT_EQ(session.calls, c.calls);
        EXPECT_EQ(messageTexts(prompts),
                  c.answer ? QStringList{"OK to discard site and reporting data?"} : QStringList{});
        EXPECT_EQ(p.window.isVisible(), !c.closes);
        EXPECT_EQ(p.saveEnabled(), c.changes);                  // the site left as it was
        EXPECT_EQ(QFileInfo::exists(p.settingsPath), c.closes); // written as the window closes
    }
}

TEST(Galern2_2, TheSettingsFileWrittenAndReadBack) {
    ScriptedPrompts prompts;
    const QString path = testsupport::freshFolder("galern") + "/Galern2_2.ini";
    {
        Program p(path);
        p.window.RepQA = true;
        p.window.DG->setChecked(false);
        p.engine.setUnits(1);
        p.engine.setBrowseMap(2);
        p.window.WriteSettings(path);
    }
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(
        bytes,
        QByteArray("[Screen]\r\nMaximized=1\r\n[Options]\r\nGuide=0\r\nBrowseMap=2\r\nAutoWiz=0\r\n"
                   "AutoSite=0\r\n[Reporting]\r\nGust=1\r\nMean=0\r\nStandard=1\r\nDirectional=0\r\nDG=0\r\n"
                   "V1=0\r\nHybrid=1\r\nQA=1\r\nSeason=0\r\nMonth=0\r\nTopog=0\r\nUnits=1\r\nUKSd=1\r\n"
                   "Obstructions=1\r\nHeights=8,2,5,10,15,20,30,50,100\r\nDiagonals=3,5,20,50\r\n"));
    Program back(path);
    EXPECT_TRUE(back.window.RepQA);
    EXPECT_FALSE(back.window.DG->isChecked());
    EXPECT_TRUE(back.engine.log.contains("Units=1"));
    EXPECT_TRUE(back.window.LandChk->isChecked());
    EXPECT_FALSE(back.window.CatChk->isChecked());
    EXPECT_TRUE(prompts.records().isEmpty());
}

// The first start maximises the window; restored, it goes back to the place and
// size it was made with (as wide as the screen, the report pane short), not to a
// window as large as the screen that only looks maximised.
TEST(Galern2_2, StartedMaximisedItIsRestoredToItsOwnSize) {
    Program p;
    p.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.window.isMaximized(); }));
    const QRect screen = p.window.screen()->availableGeometry();
    p.window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.window.isMaximized(); }));
    QTest::qWait(50);
    EXPECT_LT(p.window.frameGeometry().height(), screen.height() / 2) << p.window.frameGeometry().height();
    EXPECT_EQ(p.window.frameGeometry().topLeft(), screen.topLeft() + QPoint(1, 1));
    EXPECT_EQ(p.window.frameGeometry().width(), screen.width());
}

// Started as it was left, not maximised, the window stands with its frame at the
// screen's top left corner and as wide as the screen: its title bar, by which it is
// moved and closed, is on the screen.
TEST(Galern2_2, StartedNotMaximisedItsTitleBarIsOnTheScreen) {
    const QString path = testsupport::freshFolder("galern") + "/Galern2_2.ini";
    writeAll(path, "[Screen]\r\nMaximized=0\r\n");
    Program p(path);
    p.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.window));
    ASSERT_FALSE(p.window.isMaximized());
    const QRect screen = p.window.screen()->availableGeometry();
    // The window system draws a frame here too, so the test tells the two places apart.
    ASSERT_NE(p.window.frameGeometry().top(), p.window.geometry().top());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return p.window.frameGeometry().topLeft() == screen.topLeft() + QPoint(1, 1);
    })) << p.window.frameGeometry().x()
        << "," << p.window.frameGeometry().y();
    EXPECT_EQ(p.window.frameGeometry().width(), screen.width());
}

// Bad lists: the report cannot use a count below 1 or a value not above 0, so the
// defaults take their place; an unsorted list is sorted.
TEST(Galern2_2, ListsFromASettingsFile) {
    struct Case {
        const char* heights;
        QList<float> list;
        const char* text;
        const char* message;
    } cases[] = {
        {"3,10,20,50", {10, 20, 50}, "3,10,20,50", nullptr},
        {"3,50,10,20", {10, 20, 50}, "3,50,10,20", nullptr},
        {"3,10,x,50", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
        {"0", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
        {"2,5,-1", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
        {"2,5,7,9", {5, 7}, "2,5,7,9", nullptr}, // numbers beyond the count are not read
        // Refused at the count: the defaults' text too, or the message would come back at every start.
        {"-1,5", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
        {"", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
        {"256,1", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
        {"x", windlists::defaultHeights(), "8,2,5,10,15,20,30,50,100", "Error initialising heights"},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        const QString path = testsupport::freshFolder("galern") + "/Galern2_2.ini";
        writeAll(path, QByteArray("[Reporting]\r\nHeights=") + c.heights + "\r\n");
        Program p(path);
        EXPECT_EQ(p.window.HeightList, c.list) << c.heights;
        EXPECT_EQ(p.window.HeightsText, QLatin1String(c.text)) << c.heights;
        EXPECT_EQ(messageTexts(prompts), c.message ? QStringList{c.message} : QStringList()) << c.heights;
        EXPECT_EQ(p.window.DiagonalList, windlists::defaultDiagonals());
    }
}

// A site's settings replace the program's, and are what the program writes at close.
TEST(Galern2_2, ASitesSettingsComeWithItFromTheCommandLine) {
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/yard.gln", "site");
    writeAll(folder + "/yard.ini", "[Reporting]\r\nHeights=2,7,3\r\nQA=1\r\n"); // any case of the extension
    const QString settings = testsupport::freshFolder("galern") + "/Galern2_2.ini";
    {
        Program p(settings);
        p.window.OpenCommandLine({folder + "/yard.gln", "ignored.gln"});
        EXPECT_TRUE(p.engine.log.contains("LoadSite " + folder + "/yard.gln"));
        EXPECT_EQ(p.window.HeightList, QList<float>({3, 7}));
        EXPECT_TRUE(p.window.RepQA);
        EXPECT_TRUE(p.reportingEnabled());
        EXPECT_FALSE(p.saveEnabled());
        EXPECT_TRUE(p.window.LastFolder.isEmpty());
        p.window.close();
    }
    EXPECT_TRUE(readAll(settings).contains("Heights=2,7,3\r\n"));
    EXPECT_TRUE(readAll(settings).contains("QA=1\r\n"));

    Program other;
    other.window.OpenCommandLine({folder + "/yard.txt"});
    other.window.OpenCommandLine({});
    EXPECT_FALSE(other.engine.log.join(' ').contains("LoadSite"));
    EXPECT_EQ(TGalern2_2F::siteSettingsPath(folder + "/yard.gln"), folder + "/yard.ini");
    EXPECT_EQ(TGalern2_2F::siteSettingsPath(folder + "/new.GLN"), folder + "/new.INI");
}

// "B1" and "b1" are two sites on this system: each keeps its own settings. A new
// site saved as b1 beside B1 wrote its settings over B1's, and opening b1 read them.
TEST(Galern2_2, SitesNamedAlikeInOtherCaseKeepTheirOwnSettings) {
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder("sites");
    const QByteArray theirs = "[Reporting]\r\nHeights=2,7,70\r\nQA=1\r\n";
    writeAll(folder + "/B1.GLN", "site");
    writeAll(folder + "/B1.INI", theirs);
    writeAll(folder + "/b1.GLN", "site");
    Program p;
    prompts.answer(folder + "/b1.GLN");
    p.window.Open1Click();
    EXPECT_TRUE(p.engine.log.contains("LoadSite " + folder + "/b1.GLN"));
    EXPECT_FALSE(p.window.RepQA);
    EXPECT_EQ(p.window.HeightList, windlists::defaultHeights());

    p.engine.EditSite();
    prompts.answer(folder + "/b1.GLN");
    p.window.Save1Click();
    EXPECT_EQ(readAll(folder + "/B1.INI"), theirs);
    EXPECT_TRUE(QFileInfo::exists(folder + "/b1.INI"));

    // Only the extension may differ in case.
    EXPECT_EQ(TGalern2_2F::siteSettingsPath(folder + "/B1.gln"), folder + "/B1.INI");
    QFile::remove(folder + "/b1.INI");
    EXPECT_EQ(TGalern2_2F::siteSettingsPath(folder + "/b1.GLN"), folder + "/b1.INI");
    prompts.answer(folder + "/B1.GLN");
    p.window.Open1Click();
    EXPECT_TRUE(p.window.RepQA);
    EXPECT_EQ(p.window.HeightList, QList<float>({7, 70}));
}

// Settings beside a site that cannot be read (a folder in their place): the
// message names them, and the site still opens.
TEST(Galern2_2, SettingsThatCannotBeReadAreNamed) {
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/yard.GLN", "site");
    QDir().mkpath(folder + "/yard.INI");
    Program p;
    prompts.answer(folder + "/yard.GLN").answer(vb::vbOK);
    p.window.Open1Click();
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"Error reading INI file\n\nThe settings could not be read from " + folder +
                          "/yard.INI."});
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbCritical | vb::vbOKOnly);
    EXPECT_EQ(prompts.messages()[0].title, "Galern2_2");
    EXPECT_TRUE(p.engine.log.contains("LoadSite " + folder + "/yard.GLN"));
}

// A site file refused beside a settings file that is read all the same: the report in
// the pane was written for the heights and choices those settings replace, so it goes.
TEST(Galern2_2, ARefusedSitesSettingsDropTheReportWrittenBeforeThem) {
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder("sites");
    writeAll(folder + "/yard.GLN", "site");
    const struct {
        const char* settings;
        bool kept;
    } cases[] = {
        {"[Reporting]\r\nHeights=2,7,70\r\n", false},
        {"[Reporting]\r\nQA=1\r\n", false},
        {"[Reporting]\r\nUnits=1\r\n", false},
        {"[Options]\r\nAutoSite=1\r\n", true}, // nothing the report shows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Program p;
        p.window.SetReportingEnabled(true);
        p.window.Report2Click();
        ASSERT_FALSE(p.window.RepMem->isEmpty());
        writeAll(folder + "/yard.INI", c.settings);
        p.engine.loadResult = false;
        prompts.answer(folder + "/yard.GLN");
        p.window.Open1Click();
        EXPECT_EQ(p.status(), "  ERROR loading " + folder + "/yard.GLN");
        EXPECT_EQ(p.window.RepMem->isEmpty(), !c.kept);
    }
}

TEST(Galern2_2, MarkerEditsMoveAddAndDelete) {
    ScriptedPrompts prompts;
    Program p;
    const auto edit = [&](int series, int index, const QString& typed, int button) {
        testsupport::whenModal([=](QWidget* w) {
            auto* dialog = qobject_cast<THaEditF*>(w);
            ASSERT_NE(dialog, nullptr);
            if (!typed.isNull()) dialog->Edit1->setText(typed);
            dialog->done(button);
        });
        p.window.SeriesClick(series, index);
    };
    edit(HeightsChart::Heights, 0, "12.5", THaEditF::mrAll); // New
    EXPECT_EQ(p.window.HeightList, QList<float>({2, 5, 10, 12.5, 15, 20, 30, 50, 100}));
    EXPECT_EQ(p.window.HeightsText, "9,2.0,5.0,10.0,12.5,15.0,20.0,30.0,50.0,100.0");
    EXPECT_TRUE(p.saveEnabled());
    edit(HeightsChart::Heights, 0, "lots", THaEditF::mrAll); // New with no number adds nothing
    EXPECT_EQ(p.window.HeightList.size(), 9);
    // A decimal comma locale's user types the comma.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    edit(HeightsChart::Heights, 4, "17,5", THaEditF::mrOk); // Move 15 to 17.5
    QLocale::setDefault(saved);
    EXPECT_EQ(p.window.HeightList, QList<float>({2, 5, 10, 12.5, 17.5, 20, 30, 50, 100}));
    edit(HeightsChart::Diagonals, 1, "70", THaEditF::mrOk); // Move 20 to 70
    EXPECT_EQ(p.window.DiagonalList, QList<float>({5, 50, 70}));
    EXPECT_EQ(p.window.DiagonalsText, "3,5.0,50.0,70.0");
    edit(HeightsChart::Diagonals, 0, QString(), THaEditF::mrNo); // Delete 5
    EXPECT_EQ(p.window.DiagonalList, QList<float>({50, 70}));
    edit(HeightsChart::Diagonals, 0, QString(), THaEditF::mrNo);
    edit(HeightsChart::Diagonals, 0, QString(), THaEditF::mrNo); // the only value stays
    EXPECT_EQ(p.window.DiagonalList, QList<float>({70}));
    edit(HeightsChart::Diagonals, 0, "3", THaEditF::mrCancel);
    EXPECT_EQ(p.window.DiagonalList, QList<float>({70}));
    EXPECT_EQ(p.window.Chart1->points(HeightsChart::Diagonals), QList<float>({70}));

    // The dialog shows the marker's value and the scroll bar moves it.
    testsupport::whenModal([](QWidget* w) {
        auto* dialog = static_cast<THaEditF*>(w);
        EXPECT_EQ(dialog->windowTitle(), "Edit height above ground");
        EXPECT_EQ(dialog->Label1->text(), "Height above ground (m) :");
        EXPECT_EQ(dialog->Edit1->text(), "10.0");
        EXPECT_EQ(dialog->ScrollBar1->value(), 333);
        dialog->ScrollBar1->setSliderPosition(500);
        dialog->ScrollBar1->triggerAction(QAbstractSlider::SliderMove);
        EXPECT_EQ(dialog->Edit1->text(), "31.5");
        dialog->done(THaEditF::mrOk);
    });
    p.window.SeriesClick(HeightsChart::Heights, 2);
    EXPECT_TRUE(p.window.HeightList.contains(31.5f));
    EXPECT_FALSE(p.window.HeightList.contains(10.0f));
}

// The two list dialogs are made once and shown again and again; each opens in its value,
// ready to be typed over, whatever had the focus when it last closed. A marker dialog
// reopened on the Delete button pressed last time had Return delete the next marker.
TEST(Galern2_2, TheListDialogsOpenInTheirValueEachTime) {
    ScriptedPrompts prompts;
    Program p;
    p.window.show();
    const auto whenShown = [](auto act) {
        testsupport::whenModal([act](QWidget* w) {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            act(w);
        });
    };
    // Delete the 15 m marker with the mouse, then give the 30 m marker a new value and press Return.
    whenShown([](QWidget* w) { QTest::mouseClick(static_cast<THaEditF*>(w)->DeleteBtn, Qt::LeftButton); });
    p.window.SeriesClick(HeightsChart::Heights, 3);
    EXPECT_EQ(p.window.HeightList, QList<float>({2, 5, 10, 20, 30, 50, 100}));
    QWidget* focused = nullptr;
    whenShown([&](QWidget*) {
        focused = QApplication::focusWidget();
        QTest::keyClicks(focused, "35");
        QTest::keyClick(focused, Qt::Key_Return);
    });
    p.window.SeriesClick(HeightsChart::Heights, 4);
    EXPECT_EQ(focused, p.window.HaEditF->Edit1);
    EXPECT_EQ(p.window.HeightList, QList<float>({2, 5, 10, 20, 35, 50, 100}));

    // The text dialog opens in the heights, though it was left in the diagonals.
    whenShown([](QWidget* w) {
        auto* dialog = static_cast<THaEnterF*>(w);
        dialog->DiagonalMemo->setFocus();
        dialog->BitBtn2->click();
    });
    p.window.Setheights1Click();
    whenShown([&](QWidget* w) {
        focused = QApplication::focusWidget();
        static_cast<THaEnterF*>(w)->BitBtn2->click();
    });
    p.window.Setheights1Click();
    EXPECT_EQ(focused, p.window.HaEnterF->HeightMemo);
}

TEST(Galern2_2, HeightsAndDiagonalsAsText) {
    ScriptedPrompts prompts;
    Program p;
    testsupport::whenModal([](QWidget* w) {
        auto* dialog = qobject_cast<THaEnterF*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DiagonalMemo->toPlainText(), "5.0\n20.0\n50.0");
        dialog->HeightMemo->setPlainText("40\n\nten\n3.5\n12");
        dialog->DiagonalMemo->setPlainText("x\n \n");
        dialog->BitBtn1->click();
    });
    p.window.Setheights1Click();
    EXPECT_EQ(p.window.HeightList, QList<float>({3.5, 12, 40}));
    EXPECT_EQ(p.window.DiagonalList, QList<float>{5});
    EXPECT_EQ(p.window.HeightsText, "3,3.5,12.0,40.0");
    EXPECT_EQ(p.window.DiagonalsText, "1,5.0");
    EXPECT_TRUE(p.saveEnabled());

    // Set default, then Cancel: the lists the dialog opened with come back.
    testsupport::whenModal([&](QWidget* w) {
        auto* dialog = static_cast<THaEnterF*>(w);
        dialog->BitBtn3->click();
        EXPECT_EQ(p.window.HeightList, windlists::defaultHeights());
        EXPECT_EQ(dialog->HeightMemo->toPlainText().split('\n').size(), 8);
        dialog->BitBtn3->click();
        EXPECT_EQ(p.window.HeightList, QList<float>({3.5, 12, 40}));
        dialog->BitBtn3->click();
        dialog->BitBtn2->click();
    });
    p.window.Setheights1Click();
    EXPECT_EQ(p.window.HeightList, QList<float>({3.5, 12, 40}));
    EXPECT_EQ(p.window.Chart1->points(HeightsChart::Heights), QList<float>({3.5, 12, 40}));
    EXPECT_EQ(p.window.HeightsText, "3,3.5,12.0,40.0");

    // A double-click on the chart shows the defaults; the stored texts stay.
    p.window.Chart1DblClick();
    EXPECT_EQ(p.window.HeightList, windlists::defaultHeights());
    EXPECT_EQ(p.window.HeightsText, "3,3.5,12.0,40.0");
}

// The text dialog reads its lines as the marker dialog reads its value: a decimal
// comma typed in a comma locale is the decimal, never a line that silently goes; a
// number beyond what a height can hold, or spelt as no finite number, is refused by
// name, not dropped.
TEST(Galern2_2, HeightsAsTextReadAsTheMarkerDialogReadsThem) {
    struct Case {
        QLocale locale;
        const char* heights;
        QList<float> kept;
        const char* refused; // the message, or nullptr when the lines are taken
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "7,5\n12\n 3,5 ", {3.5f, 7.5f, 12}, nullptr},
        {QLocale(QLocale::German, QLocale::Germany), "7.5\n1,000", {1, 7.5f}, nullptr},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "7.5\n+12\n.5\n1e2\n5 m\n1,5\n1/2",
         {0.5f, 7.5f, 12, 100},
         nullptr},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "7.5\n1e39",
         {},
         "Heights must be above 0 m (to one decimal, as they are kept): 1e39"},
        // Numbers no height can be, spelt or past any range, are refused as well.
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "7.5\ninf\n-inf\n1e400\nInfinity",
         {},
         "Heights must be above 0 m (to one decimal, as they are kept): inf, -inf, 1e400"},
        {QLocale(QLocale::German, QLocale::Germany),
         "7,5\nNAN\n1,5e400",
         {},
         "Heights must be above 0 m (to one decimal, as they are kept): NAN, 1,5e400"},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        Program p;
        const QLocale saved;
        QLocale::setDefault(c.locale);
        testsupport::whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<THaEnterF*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->HeightMemo->setPlainText(QString::fromUtf8(c.heights));
            dialog->BitBtn1->click();
            if (dialog->isVisible()) dialog->BitBtn2->click(); // refused: Cancel
        });
        p.window.Setheights1Click();
        QLocale::setDefault(saved);
        if (c.refused) {
            EXPECT_EQ(messageTexts(prompts), QStringList{QString::fromUtf8(c.refused)}) << c.heights;
            EXPECT_EQ(p.window.HeightList, windlists::defaultHeights()) << c.heights;
        } else {
            EXPECT_TRUE(prompts.messages().isEmpty()) << c.heights;
            EXPECT_EQ(p.window.HeightList, c.kept) << c.heights;
        }
    }
}

// A site's settings with a list refused at its count replace the list in hand by the
// defaults, text and all: the text written at close reads again without a word.
TEST(Galern2_2, AListRefusedAtItsCountIsNotWrittenBack) {
    ScriptedPrompts prompts;
    const QString settings = testsupport::freshFolder("galern") + "/Galern2_2.ini";
    writeAll(settings, "[Reporting]\r\nHeights=2,7.5,12\r\n");
    const QString site = testsupport::freshFolder("sites");
    writeAll(site + "/bad.GLN", "site");
    writeAll(site + "/bad.INI", "[Reporting]\r\nDiagonals=-1,5\r\n");
    {
        Program p(settings);
        EXPECT_EQ(p.window.HeightList, QList<float>({7.5, 12}));
        prompts.answer(site + "/bad.GLN");
        p.window.Open1Click();
        EXPECT_EQ(messageTexts(prompts), QStringList{"Error initialising diagonals"});
        EXPECT_EQ(p.window.DiagonalList, windlists::defaultDiagonals());
        EXPECT_EQ(p.window.DiagonalsText, "3,5,20,50");
        EXPECT_EQ(p.window.Chart1->points(HeightsChart::Diagonals), windlists::defaultDiagonals());
        p.window.close();
    }
    EXPECT_TRUE(readAll(settings).contains("Diagonals=3,5,20,50\r\n"));
    prompts.clear();
    Program again(settings);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(again.window.DiagonalList, windlists::defaultDiagonals());
}

// The dialogs keep only what the settings give back at the next start: a height or
// diagonal must be above 0 (to the one decimal it is kept with), and a list must fit
// the 255 characters of its stored text.
TEST(Galern2_2, HeightsTheSettingsCannotGiveBackAreRefusedWhereTyped) {
    ScriptedPrompts prompts;
    const QString settings = testsupport::freshFolder("galern") + "/Galern2_2.ini";
    {
        Program p(settings);
        p.window.show();
        testsupport::whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<THaEnterF*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->HeightMemo->clear();
            dialog->HeightMemo->setFocus();
            for (const char* line : {"7.5", "12", "0", "-4", "0.04"}) {
                QTest::keyClicks(dialog->HeightMemo, line);
                QTest::keyClick(dialog->HeightMemo, Qt::Key_Return);
            }
            dialog->BitBtn1->click();
            EXPECT_TRUE(dialog->isVisible()); // still open, nothing taken
            EXPECT_EQ(p.window.HeightList, windlists::defaultHeights());
            // The focus is on the first value refused, selected to be typed over.
            EXPECT_EQ(dialog->focusWidget(), dialog->HeightMemo);
            EXPECT_EQ(dialog->HeightMemo->textCursor().selectedText(), "0");
            dialog->HeightMemo->setPlainText("7.5\n12");
            dialog->DiagonalMemo->setPlainText("5\n-1");
            dialog->BitBtn1->click();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->focusWidget(), dialog->DiagonalMemo);
            EXPECT_EQ(dialog->DiagonalMemo->textCursor().selectedText(), "-1");
            QStringList many;
            for (int i = 1; i <= 60; ++i)
                many << QString::number(100 + i);
            dialog->DiagonalMemo->setPlainText(many.join('\n'));
            dialog->BitBtn1->click();
            EXPECT_TRUE(dialog->isVisible());
            dialog->DiagonalMemo->setPlainText("5\n20");
            dialog->BitBtn1->click();
        });
        p.window.Setheights1Click();
        EXPECT_EQ(messageTexts(prompts),
                  QStringList({"Heights must be above 0 m (to one decimal, as they are kept): 0, -4, 0.04",
                               "Diagonals must be above 0 m (to one decimal, as they are kept): -1",
                               "Too many diagonals: the settings keep a list of at most 255 characters."}));
        EXPECT_EQ(prompts.messages()[0].title, "Enter heights and diagonals");
        EXPECT_EQ(p.window.HeightList, QList<float>({7.5, 12}));
        EXPECT_EQ(p.window.DiagonalList, QList<float>({5, 20}));

        // The marker dialog refuses the same values, and comes back with the value
        // refused selected in it, to be typed again or cancelled.
        prompts.clear();
        const auto edit = [&](int index, const QString& typed, int button) {
            QString again;
            testsupport::whenModal([=, &again](QWidget* w) {
                auto* dialog = qobject_cast<THaEditF*>(w);
                ASSERT_NE(dialog, nullptr);
                dialog->Edit1->setText(typed);
                dialog->done(button);
                testsupport::whenModal([&again](QWidget* w) {
                    auto* dialog = qobject_cast<THaEditF*>(w);
                    ASSERT_NE(dialog, nullptr);
                    again = dialog->Edit1->selectedText();
                    dialog->done(THaEditF::mrCancel);
                });
            });
            p.window.SeriesClick(HeightsChart::Heights, index);
            EXPECT_EQ(again, typed);
        };
        edit(0, "0", THaEditF::mrOk);
        edit(1, "-4", THaEditF::mrAll);
        EXPECT_EQ(messageTexts(prompts),
                  QStringList({"Heights must be above 0 m (to one decimal, as they are kept): 0",
                               "Heights must be above 0 m (to one decimal, as they are kept): -4"}));
        EXPECT_EQ(prompts.messages()[0].title, "Edit height above ground");
        EXPECT_EQ(p.window.HeightList, QList<float>({7.5, 12}));
        EXPECT_EQ(p.window.Chart1->points(HeightsChart::Heights), QList<float>({7.5, 12}));
        p.window.close();
    }
    // What was kept comes back as it was, without a word.
    prompts.clear();
    Program again(settings);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(again.window.HeightList, QList<float>({7.5, 12}));
    EXPECT_EQ(again.window.DiagonalList, QList<float>({5, 20}));
}

// A value typed finer than the settings keep it is kept as they will give it back: the
// report computes at the height it prints, and the next session computes at it too.
TEST(Galern2_2, TypedHeightsAreKeptAsTheSettingsGiveThemBack) {
    ScriptedPrompts prompts;
    const QString settings = testsupport::freshFolder("galern") + "/Galern2_2.ini";
    QList<float> heights, diagonals;
    {
        Program p(settings);
        testsupport::whenModal([](QWidget* d) {
            static_cast<THaEditF*>(d)->Edit1->setText("12.26");
            static_cast<THaEditF*>(d)->done(THaEditF::mrOk);
        });
        p.window.SeriesClick(HeightsChart::Heights, 0); // 2 m becomes 12.26 m
        testsupport::whenModal([](QWidget* d) {
            auto* dialog = qobject_cast<THaEnterF*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->DiagonalMemo->setPlainText("7.44\n20");
            dialog->BitBtn1->click();
        });
        p.window.Setheights1Click();
        EXPECT_EQ(p.window.HeightList, QList<float>({5, 10, 12.3f, 15, 20, 30, 50, 100}));
        EXPECT_EQ(p.window.DiagonalList, QList<float>({7.4f, 20}));

        p.window.SetReportingEnabled(true);
        p.engine.log.clear();
        p.window.Report2Click();
        EXPECT_TRUE(p.engine.log.contains("H=12.3"));
        EXPECT_FALSE(p.engine.log.contains("H=12.26"));
        EXPECT_TRUE(p.engine.log.contains("A=7.4"));
        EXPECT_TRUE(p.window.RepMem->toPlainText().contains("\n12.3\t"));
        heights = p.window.HeightList;
        diagonals = p.window.DiagonalList;
        p.window.SetSaveEnabled(false);
        p.window.close();
    }
    Program again(settings);
    EXPECT_EQ(again.window.HeightList, heights);
    EXPECT_EQ(again.window.DiagonalList, diagonals);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST(Galern2_2, ChartMarkersAreHitWhereTheyAreDrawn) {
    HeightsChart chart;
    chart.resize(800, 177);
    chart.setPoints(HeightsChart::Heights, {100, 2, 10});
    chart.setPoints(HeightsChart::Diagonals, {5, 20});
    EXPECT_EQ(chart.points(HeightsChart::Heights), QList<float>({2, 10, 100}));
    QList<std::pair<int, int>> clicked;
    QObject::connect(&chart, &HeightsChart::markerClicked, [&](int s, int i) { clicked << std::pair{s, i}; });
    int doubles = 0;
    QObject::connect(&chart, &HeightsChart::doubleClicked, [&] { ++doubles; });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chart.markerAt(chart.markerPosition(HeightsChart::Heights, i)),
                  (std::pair<int, int>{HeightsChart::Heights, i}));
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.markerPosition(HeightsChart::Diagonals, 1));
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked, (QList<std::pair<int, int>>{{HeightsChart::Diagonals, 1}}));
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, QPoint(400, 100));
    EXPECT_EQ(doubles, 1);
    // A row without markers: the keys move to it and name nothing.
    chart.setPoints(HeightsChart::Heights, {});
    QTest::keyClick(&chart, Qt::Key_Up);
    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Return);
    EXPECT_EQ(chart.current(), (std::pair<int, int>{HeightsChart::Heights, 0}));
    EXPECT_EQ(clicked.size(), 1);
    chart.setPoints(HeightsChart::Heights, {100, 2, 10});
    // The decades sit where a logarithmic axis puts them.
    const int x1 = chart.markerPosition(HeightsChart::Heights, 0).x();
    chart.setPoints(HeightsChart::Heights, {1, 10, 1000});
    const int left = chart.markerPosition(HeightsChart::Heights, 0).x();
    const int mid = chart.markerPosition(HeightsChart::Heights, 1).x();
    const int right = chart.markerPosition(HeightsChart::Heights, 2).x();
    EXPECT_NEAR(mid - left, (right - left) / 3.0, 1.0);
    EXPECT_GT(x1, left);
}

// Fifty heights a metre apart crowd the top of the axis: their labels are not printed over
// each other into one yellow strip; each label drawn stands clear of the next, and the
// markers without one are still there to click.
TEST(Galern2_2, CrowdedChartLabelsStandClearOfEachOther) {
    HeightsChart chart;
    chart.resize(800, 177);
    QList<float> heights;
    for (int i = 1; i <= 52; ++i)
        heights << float(i);
    chart.setPoints(HeightsChart::Heights, heights);
    chart.setPoints(HeightsChart::Diagonals, {5, 20, 50});
    const QImage image = chart.grab().toImage();
    int widest = 0;
    for (int i = 0; i < heights.size(); ++i)
        widest = std::max(widest, chart.labelRect(HeightsChart::Heights, i).width());
    const int y = chart.labelRect(HeightsChart::Heights, 0).center().y();
    int run = 0, runs = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == QColor(Qt::yellow)) {
            ++run;
            continue;
        }
        if (run > 0) {
            ++runs;
            EXPECT_LE(run, widest + 1) << "a label run into the next at x " << x;
        }
        run = 0;
    }
    const QList<int> labelled = chart.labelledMarkers(HeightsChart::Heights);
    EXPECT_EQ(labelled.value(0), 0);
    EXPECT_GT(labelled.size(), 10);
    EXPECT_LT(labelled.size(), heights.size());
    // Text in a label breaks its fill, so a label gives runs on both sides of its digits.
    EXPECT_GE(runs, labelled.size());
    // Spread out, every marker keeps its label.
    EXPECT_EQ(chart.labelledMarkers(HeightsChart::Diagonals), QList<int>({0, 1, 2}));
    for (int i = 0; i < heights.size(); ++i)
        EXPECT_EQ(chart.markerAt(chart.markerPosition(HeightsChart::Heights, i)).first,
                  HeightsChart::Heights);
}

// The chart lies on the window's colour: its frame, decades and titles are drawn
// in the window's text colour, so a dark desktop shows them light; the light
// desktop's chart is black on grey as ever.
TEST(Galern2_2, TheChartsAxesAndTitlesReadUnderEveryPalette) {
    for (const auto& [name, palette] :
         {std::pair{"light", QPalette(QApplication::palette())}, std::pair{"dark", desktoppalettes::dark()},
          std::pair{"high contrast", desktoppalettes::highContrast()}}) {
        SCOPED_TRACE(name);
        desktoppalettes::Scoped scoped(palette);
        HeightsChart chart;
        chart.resize(800, 177);
        chart.setPoints(HeightsChart::Heights, {2, 10});
        const QImage image = chart.grab().toImage();
        const QColor window = palette.color(QPalette::Window);
        // The plot area's top edge, clear of any marker.
        const QColor edge = image.pixelColor(chart.markerPosition(HeightsChart::Heights, 0).x() + 40, 44);
        EXPECT_GE(desktoppalettes::contrast(edge, window), 4.5) << edge.name().toStdString();
        // The title above it, and the axis's name below.
        for (const int top : {2, chart.height() - 18}) {
            double best = 1;
            for (int y = top; y < top + 16; ++y)
                for (int x = 0; x < image.width(); ++x)
                    best = std::max(best, desktoppalettes::contrast(image.pixelColor(x, y), window));
            EXPECT_GE(best, 4.5) << top;
        }
        if (QString::fromLatin1(name) == "light") {
            EXPECT_EQ(edge, QColor(Qt::black));
        }
    }
}

// Without a mouse: Tab reaches the chart, the arrow keys pick a marker and Return or
// Space opens its edit dialog, as a click on it does.
TEST(Galern2_2, ChartMarkersAreEditedFromTheKeyboard) {
    ScriptedPrompts prompts;
    Program p;
    p.window.show();
    p.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    ASSERT_EQ(p.window.HeightList, QList<float>({2, 5, 10, 15, 20, 30, 50, 100}));
    p.window.ExitBtn->setFocus();
    QTest::keyClick(p.window.ExitBtn, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), p.window.Chart1);

    QString shown;
    const auto answer = [&shown](const QString& typed, int button) {
        testsupport::whenModal([&shown, typed, button](QWidget* d) {
            auto* dialog = qobject_cast<THaEditF*>(d);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle() + ": " + dialog->Edit1->text();
            if (!typed.isNull()) dialog->Edit1->setText(typed);
            dialog->done(button);
        });
    };
    QTest::keyClick(p.window.Chart1, Qt::Key_Right);
    QTest::keyClick(p.window.Chart1, Qt::Key_Right);
    answer("12", THaEditF::mrOk);
    QTest::keyClick(p.window.Chart1, Qt::Key_Return);
    EXPECT_EQ(shown, "Edit height above ground: 10.0");
    EXPECT_EQ(p.window.HeightList, QList<float>({2, 5, 12, 15, 20, 30, 50, 100}));
    // The window's focus stays on the chart, for when the dialog has gone.
    EXPECT_EQ(p.window.focusWidget(), p.window.Chart1);

    // Down to the diagonal nearest 12 m, 20 m; Space opens it, Cancel leaves it.
    QTest::keyClick(p.window.Chart1, Qt::Key_Down);
    answer(QString(), THaEditF::mrCancel);
    QTest::keyClick(p.window.Chart1, Qt::Key_Space);
    EXPECT_EQ(shown, "Edit diagonal dimension: 20.0");
    EXPECT_EQ(p.window.DiagonalList, QList<float>({5, 20, 50}));

    // End and Home keep to the row; Up goes back to the height row at 20 m.
    QTest::keyClick(p.window.Chart1, Qt::Key_End);
    EXPECT_EQ(p.window.Chart1->current(), (std::pair<int, int>{HeightsChart::Diagonals, 2}));
    QTest::keyClick(p.window.Chart1, Qt::Key_Right);
    EXPECT_EQ(p.window.Chart1->current(), (std::pair<int, int>{HeightsChart::Diagonals, 2}));
    QTest::keyClick(p.window.Chart1, Qt::Key_Home);
    QTest::keyClick(p.window.Chart1, Qt::Key_Right);
    QTest::keyClick(p.window.Chart1, Qt::Key_Up);
    EXPECT_EQ(p.window.Chart1->current(), (std::pair<int, int>{HeightsChart::Heights, 4}));
    // Refused with its message; the dialog comes back with the value typed, selected,
    // and the focus in it: 25 typed over it and Return move the marker.
    QString again;
    testsupport::whenModal([&](QWidget* d) {
        auto* dialog = qobject_cast<THaEditF*>(d);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->windowTitle() + ": " + dialog->Edit1->text();
        dialog->Edit1->setText("0");
        QTest::keyClick(dialog->Edit1, Qt::Key_Return);
        testsupport::whenModal([&again](QWidget* d) {
            auto* dialog = qobject_cast<THaEditF*>(d);
            ASSERT_NE(dialog, nullptr);
            again = dialog->Edit1->selectedText();
            EXPECT_EQ(QApplication::focusWidget(), dialog->Edit1);
            QTest::keyClicks(dialog->Edit1, "25");
            QTest::keyClick(dialog->Edit1, Qt::Key_Return);
        });
    });
    prompts.answer(vb::vbOK);
    QTest::keyClick(p.window.Chart1, Qt::Key_Return);
    EXPECT_EQ(shown, "Edit height above ground: 20.0");
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"Heights must be above 0 m (to one decimal, as they are kept): 0"});
    EXPECT_EQ(again, "0");
    EXPECT_EQ(p.window.HeightList, QList<float>({2, 5, 12, 15, 25, 30, 50, 100}));
}

// An edit that sorts the marker elsewhere: the keyboard goes on from that marker,
// not from whichever value now stands at its old place.
TEST(Galern2_2, TheKeyboardFollowsAMarkerTheSortPutsElsewhere) {
    ScriptedPrompts prompts;
    Program p;
    p.window.show();
    p.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    p.window.Chart1->setFocus();
    QString shown;
    const auto answer = [&shown](const QString& typed, int button) {
        testsupport::whenModal([&shown, typed, button](QWidget* d) {
            auto* dialog = qobject_cast<THaEditF*>(d);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->Edit1->text();
            if (!typed.isNull()) dialog->Edit1->setText(typed);
            dialog->done(button);
        });
    };
    const auto open = [&](const QString& typed, int button) {
        answer(typed, button);
        QTest::keyClick(p.window.Chart1, Qt::Key_Return);
    };
    using Pick = std::pair<int, int>;
    const int heights = HeightsChart::Heights;

    // 10 m moved to 40 m: the cursor is on 40 m, and Return opens it again.
    QTest::keyClick(p.window.Chart1, Qt::Key_Right);
    QTest::keyClick(p.window.Chart1, Qt::Key_Right);
    open("40", THaEditF::mrOk);
    ASSERT_EQ(p.window.HeightList, QList<float>({2, 5, 15, 20, 30, 40, 50, 100}));
    EXPECT_EQ(p.window.Chart1->current(), (Pick{heights, 5}));
    open(QString(), THaEditF::mrCancel);
    EXPECT_EQ(shown, "40.0");

    // A new height below it: the cursor stays on the marker it was on.
    open("3", THaEditF::mrAll);
    ASSERT_EQ(p.window.HeightList, QList<float>({2, 3, 5, 15, 20, 30, 40, 50, 100}));
    EXPECT_EQ(p.window.Chart1->current(), (Pick{heights, 6}));

    // A delete: the next marker takes the place.
    open(QString(), THaEditF::mrNo);
    ASSERT_EQ(p.window.HeightList, QList<float>({2, 3, 5, 15, 20, 30, 50, 100}));
    EXPECT_EQ(p.window.Chart1->current(), (Pick{heights, 6}));
    open(QString(), THaEditF::mrCancel);
    EXPECT_EQ(shown, "50.0");

    // A diagonal clicked with the mouse and moved past the others.
    answer("60", THaEditF::mrOk);
    QTest::mouseClick(p.window.Chart1, Qt::LeftButton, {},
                      p.window.Chart1->markerPosition(HeightsChart::Diagonals, 0));
    ASSERT_EQ(p.window.DiagonalList, QList<float>({20, 50, 60}));
    EXPECT_EQ(p.window.Chart1->current(), (Pick{HeightsChart::Diagonals, 2}));
}

TEST(Galern2_2, MenuCommandsSetTheEngineAndTheirTicks) {
    ScriptedPrompts prompts;
    Program p;
    p.window.TopChk->trigger();
    EXPECT_EQ(p.engine.BrowseMap(), 1);
    EXPECT_TRUE(p.window.TopChk->isChecked());
    EXPECT_FALSE(p.window.CatChk->isChecked());
    p.window.AutoSiteChk->trigger();
    EXPECT_TRUE(p.engine.AutoSite());
    EXPECT_TRUE(p.window.AutoSiteChk->isChecked());
    p.window.AWizBtnClick();
    EXPECT_TRUE(p.engine.AutoWizard());
    EXPECT_TRUE(p.window.AutoWizChk->isChecked());
    p.window.MWizBtnClick();
    EXPECT_FALSE(p.engine.AutoWizard());
    EXPECT_FALSE(p.window.AutoWizChk->isChecked());
    const bool ticked = p.window.DG->isChecked();
    p.window.DG->trigger();
    EXPECT_EQ(p.window.DG->isChecked(), !ticked);
    EXPECT_EQ(p.engine.DGmode(), !ticked);
    EXPECT_EQ(p.window.RepDG, !ticked);
    EXPECT_EQ(p.window.DG->text(), "Recommended &Values");
}

// While a report is written every reporting command waits, menu items included; the
// version-1 choice is set before the report's numbers are computed.
TEST(Galern2_2, ReportingCommandsWaitWhileAReportIsWritten) {
    struct Watching : RecordingWindEngine {
        std::function<void()> onCalculate;
        void Calculate() override {
            RecordingWindEngine::Calculate();
            if (onCalculate) onCalculate();
        }
    };
    ScriptedPrompts prompts;
    Watching engine;
    TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2.ini");
    window.SetReportingEnabled(true);
    window.RepV1 = true;
    int checked = 0;
    engine.onCalculate = [&] {
        ++checked;
        for (QAction* a : {window.Report2, window.Print1, window.File2, window.Selectreport1})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        EXPECT_FALSE(window.ReportBtn->isEnabled());
    };
    engine.log.clear();
    window.Report2Click();
    EXPECT_GT(checked, 5);
    EXPECT_EQ(engine.log.first(), "V1Compatibility=true");
    EXPECT_TRUE(window.ReportBtn->isEnabled());
    EXPECT_TRUE(window.Report2->isEnabled());
    EXPECT_FALSE(window.RepMem->isEmpty());
    EXPECT_TRUE(window.RepMem->toPlainText().startsWith("Provenance\nReport generated by Galern"));
    window.SetSaveEnabled(false);
}

// The Report button and the Report item both write the report into the pane.
TEST(Galern2_2, TheReportButtonAndItemWriteTheReport) {
    const std::function<void(TGalern2_2F&)> commands[] = {[](TGalern2_2F& w) { w.ReportBtn->click(); },
                                                          [](TGalern2_2F& w) { w.Report2->trigger(); }};
    for (const auto& command : commands) {
        ScriptedPrompts prompts;
        RecordingWindEngine engine;
        TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2.ini");
        window.SetReportingEnabled(true);
        command(window);
        EXPECT_TRUE(window.RepMem->toPlainText().startsWith("Provenance\nReport generated by Galern"));
        window.SetSaveEnabled(false);
    }
}

// The pane keeps how each line stands in its table, which printing needs: groups that
// stay on one page and the heading lines repeated on the next.
TEST(Galern2_2, TheReportPaneMarksGroupsAndHeadings) {
    ScriptedPrompts prompts;
    Program p;
    p.window.SetReportingEnabled(true);
    p.window.Report2Click();
    QStringList marked;
    for (QTextBlock b = p.window.RepMem->document()->begin(); b.isValid(); b = b.next())
        if (const int flags = b.blockFormat().intProperty(reportlines::FlagsProperty))
            marked << QString::number(flags) + " " + b.text().section('\t', 0, 0);
    EXPECT_EQ(marked.mid(0, 7),
              QStringList({"1 Provenance", "1 EN 1991-1-4 Standard Method - Effective gust wind speeds",
                           "4 Height", "4 above", "4 ground", "4 (m)",
                           "3 EN 1991-1-4 Hybrid Method - Effective gust wind speeds"}));
    EXPECT_EQ(marked.mid(7, 2), QStringList({"5 Height above ground = 2.0 m", "4 Direction (\u00b0N) :"}));
}

TEST(Galern2_2, SelectingReportsEnablesAndCopiesBack) {
    ScriptedPrompts prompts;
    Program p;
    p.window.RepDirectional = false;
    p.window.RepDG = false;
    p.window.RepMean = true;
    p.engine.setDGmode(false);
    testsupport::whenModal([](QWidget* w) {
        auto* d = qobject_cast<TSelRepF*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->DGChk->isEnabled());
        EXPECT_FALSE(d->MeanChk->isEnabled());
        EXPECT_FALSE(d->GustChk->isEnabled());
        EXPECT_TRUE(d->MeanChk->isChecked()); // a disabled box keeps its tick
        d->DirChk->click();
        EXPECT_TRUE(d->MeanChk->isEnabled());
        EXPECT_TRUE(d->GustChk->isEnabled());
        d->QAChk->click();
        d->reject(); // however it closes, the ticks are taken
    });
    p.window.Selectreport1Click();
    EXPECT_TRUE(p.window.RepDirectional);
    EXPECT_TRUE(p.window.RepQA);
    EXPECT_TRUE(p.window.RepMean);
}

// A report stands only for the heights, diagonals, choices and options it was written
// with: a command that changes them takes it away, so Print and Report to file write it
// afresh; a command that changes nothing leaves it.
TEST(Galern2_2, AReportForOtherHeightsOrChoicesIsNotKept) {
    ScriptedPrompts prompts;
    Program p;
    p.window.SetReportingEnabled(true);
    const auto heightsText = [](const QString& memo) {
        return [memo](TGalern2_2F& w) {
            testsupport::whenModal([memo](QWidget* d) {
                auto* dialog = qobject_cast<THaEnterF*>(d);
                ASSERT_NE(dialog, nullptr);
                if (!memo.isNull()) dialog->HeightMemo->setPlainText(memo);
                (memo.isNull() ? dialog->BitBtn2 : dialog->BitBtn1)->click();
            });
            w.Setheights1Click();
        };
    };
    const auto marker = [](int button, const QString& typed) {
        return [=](TGalern2_2F& w) {
            testsupport::whenModal([=](QWidget* d) {
                static_cast<THaEditF*>(d)->Edit1->setText(typed);
                static_cast<THaEditF*>(d)->done(button);
            });
            w.SeriesClick(HeightsChart::Diagonals, 0);
        };
    };
    const auto selection = [](bool tickQA) {
        return [=](TGalern2_2F& w) {
            testsupport::whenModal([=](QWidget* d) {
                if (tickQA) static_cast<TSelRepF*>(d)->QAChk->click();
                static_cast<TSelRepF*>(d)->accept();
            });
            w.Selectreport1Click();
        };
    };
    const auto recommendedValues = [](TGalern2_2F& w) {
        w.DG->setEnabled(true);
        w.DG->trigger();
    };
    const struct {
        const char* command;
        std::function<void(TGalern2_2F&)> run;
        bool kept;
    } cases[] = {
        {"heights typed", heightsText("2\n12.5\n40"), false},
        {"heights dialog cancelled", heightsText(QString()), true},
        {"heights dialog, same heights", heightsText("2\n12.5\n40"), true},
        {"marker moved", marker(THaEditF::mrOk, "7"), false},
        {"marker dialog cancelled", marker(THaEditF::mrCancel, "9"), true},
        {"report choices changed", selection(true), false},
        {"report choices as they were", selection(false), true},
        {"options", [](TGalern2_2F& w) { w.SetOptions1Click(); }, false},
        {"recommended values unticked, its block not chosen", recommendedValues, true},
        {"recommended values ticked", recommendedValues, false},
        {"recommended values unticked", recommendedValues, false},
        {"chart double-clicked", [](TGalern2_2F& w) { w.Chart1DblClick(); }, false},
        {"chart double-clicked at the defaults", [](TGalern2_2F& w) { w.Chart1DblClick(); }, true},
    };
    ASSERT_TRUE(p.window.DG->isChecked());
    ASSERT_FALSE(p.window.RepDG);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        p.window.Report2Click();
        ASSERT_FALSE(p.window.RepMem->isEmpty());
        c.run(p.window);
        EXPECT_EQ(p.window.RepMem->isEmpty(), !c.kept);
    }

    // Typed heights, then Report to file: the file holds the heights typed.
    heightsText("3\n12.5")(p.window);
    const QString path = testsupport::freshFolder("reports") + "/r.RTF";
    prompts.answer(path);
    p.window.File2Click();
    EXPECT_TRUE(rtf::plainText(readAll(path)).contains("\n12.5\t"))
        << rtf::plainText(readAll(path)).toStdString();
}

TEST(Galern2_2, ReportToAnRtfFile) {
    ScriptedPrompts prompts;
    Program p;
    p.window.SetReportingEnabled(true);
    const QString folder = testsupport::freshFolder("reports");
    // An empty pane: the report is written first.
    prompts.answer(folder + "/r.RTF");
    p.window.File2Click();
    EXPECT_FALSE(p.window.RepMem->isEmpty());
    const QByteArray written = readAll(folder + "/r.RTF");
    EXPECT_TRUE(written.startsWith("{\\rtf1\\ansi"));
    EXPECT_EQ(rtf::plainText(written), p.window.RepMem->toPlainText());
    EXPECT_EQ(prompts.records()[0].filter, "Rich text files|*.RTF");
    EXPECT_FALSE(prompts.records()[0].confirmOverwrite); // the question below is the only one
    EXPECT_TRUE(prompts.messages().isEmpty());

    // An existing file: Cancel leaves it as it was.
    writeAll(folder + "/old.RTF", "old report");
    prompts.clear();
    prompts.answer(folder + "/old.RTF").answer(vb::vbCancel);
    p.window.File2Click();
    EXPECT_EQ(messageTexts(prompts), QStringList{"Existing file will be overwritten"});
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbQuestion | vb::vbYesCancel);
    EXPECT_EQ(readAll(folder + "/old.RTF"), "old report");
    prompts.clear();
    prompts.answer(folder + "/old.RTF").answer(vb::vbYes);
    p.window.File2Click();
    EXPECT_EQ(readAll(folder + "/old.RTF"), written);

    // A file open in a word processor (its lock beside it): one question, which names
    // who has it open; No leaves it as it was.
    writeAll(folder + "/open.RTF", "open in Writer");
    writeAll(folder + "/.~lock.open.RTF#", "Ann Smith,ann,bench7,19.12.2026 23:40,file:///home/ann;");
    prompts.clear();
    prompts.answer(folder + "/open.RTF").answer(vb::vbNo);
    p.window.File2Click();
    EXPECT_EQ(messageTexts(prompts),
              QStringList{folder + "/open.RTF is open in a word processor by Ann Smith."
                                   "\n\nClose it there, then save the report again. "
                                   "Replace it now anyway?"});
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbExclamation | vb::vbYesNo | vb::vbDefaultButton2);
    EXPECT_EQ(readAll(folder + "/open.RTF"), "open in Writer");
    prompts.clear();
    prompts.answer(folder + "/open.RTF").answer(vb::vbYes);
    p.window.File2Click();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(readAll(folder + "/open.RTF"), written);

    // A folder that cannot be written: said, and the pane stays.
    writeAll(folder + "/file", "not a folder");
    const QString pane = p.window.RepMem->toPlainText();
    prompts.clear();
    prompts.answer(folder + "/file/r.RTF").answer(vb::vbOK);
    p.window.File2Click();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].text.startsWith("The report could not be saved to " + folder +
                                                      "/file/r.RTF: "));
    EXPECT_EQ(p.window.RepMem->toPlainText(), pane);

    // The save dialog offers the last name with the extension of what is saved.
    prompts.clear();
    prompts.cancel();
    p.window.Save1Click();
    EXPECT_EQ(prompts.records()[0].text, folder + "/file/r.GLN");
}

// Until a file is chosen the file dialogs open in the user's documents, then in the folder
// of the file last chosen; they opened in the program's folder, which cannot be written.
TEST(Galern2_2, TheFileDialogsStartInTheUsersDocumentsThenWhereTheLastFileWas) {
    ScriptedPrompts prompts;
    Program p;
    p.window.SetReportingEnabled(true);
    prompts.cancel().cancel().cancel();
    p.window.Open1Click();
    p.window.Save1Click();
    p.window.File2Click();
    ASSERT_EQ(prompts.records().size(), 3);
    for (const auto& record : prompts.records())
        EXPECT_EQ(record.initDir, QString()) << record.title.toStdString();

    const QString folder = testsupport::freshFolder("reports");
    prompts.clear();
    prompts.answer(folder + "/r.RTF");
    p.window.File2Click();
    prompts.clear();
    prompts.cancel().cancel();
    p.window.Open1Click();
    p.window.File2Click();
    ASSERT_EQ(prompts.records().size(), 2);
    for (const auto& record : prompts.records())
        EXPECT_EQ(QDir::cleanPath(record.initDir), folder) << record.title.toStdString();
}

// The report file is laid out for the print form's page, A4 with 20 mm margins: on a
// reader's own default page (A4 with wider margins) the twelve direction columns did
// not fit between the margins, and the last of them wrapped onto a line of its own.
TEST(Galern2_2, TheRtfFileKeepsTheDirectionTablesWithinItsPage) {
    ScriptedPrompts prompts;
    Program p;
    p.window.SetReportingEnabled(true);
    p.window.RepHybrid = true;
    const QString path = testsupport::freshFolder("reports") + "/r.RTF";
    prompts.answer(path);
    p.window.File2Click();
    const QString rtf = QString::fromLatin1(readAll(path));
    ASSERT_TRUE(rtf.contains("\\tab 330\\'b0")) << "no direction table to measure";

    const auto number = [&](const QString& word) {
        const QRegularExpressionMatch m = QRegularExpression("\\\\" + word + "(\\d+)").match(rtf);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    EXPECT_EQ(number("paperw"), 11906);
    EXPECT_EQ(number("paperh"), 16838);
    for (const char* margin : {"margl", "margr", "margt", "margb"})
        EXPECT_EQ(number(margin), 1134) << margin;
    int widestTab = 0;
    QRegularExpressionMatchIterator tabs = QRegularExpression("\\\\tx(\\d+)").globalMatch(rtf);
    while (tabs.hasNext())
        widestTab = qMax(widestTab, tabs.next().captured(1).toInt());
    // Room after the last stop for a value such as "1010.250" at 8 points.
    EXPECT_LE(widestTab + 720, number("paperw") - number("margl") - number("margr"));
}

// The RTF of a small report, byte for byte.
TEST(Galern2_2, TheRtfOfASmallReport) {
    tRichEditEx pane;
    pane.SetReportTabs({85, 117});
    pane.setLinePointSize(10);
    pane.AddLine("\\BProvenance");
    pane.setLinePointSize(8);
    pane.AddLine("SV000000\\T\\TYard {north} \\\\ \u00b0");
    pane.AddLine("\\C$0000FFDirection factor, \\ISd\\I  :\\T0.780\\T0.730");
    pane.AddPlainLine(" ");
    const QByteArray rtf = rtf::fromDocument(*pane.document());
    EXPECT_EQ(rtf, readAll(testsupport::dataPath("wind/small_report.rtf")));
    EXPECT_EQ(rtf::plainText(rtf), pane.toPlainText());
}

// Print: the report written first when the pane is empty, shown in the preview with the
// print form's bands, and printed to a PDF with as many pages as the preview shows.
TEST(Galern2_2, PrintPreviewsTheReportAndPrintsItsPages) {
    ScriptedPrompts prompts;
    ApplicationPrinter::setInstalledPrinters({{"Office Laser", "laser", "USB1", true, true}}, "Office Laser");
    Program p;
    p.window.SetReportingEnabled(true);
    p.window.RepV1 = true;
    p.window.RepDirectional = true;
    p.window.RepMean = true;
    p.window.RepQA = true;
    p.engine.setSiteID("SV123456");
    p.engine.setTitle("Yard north");
    p.engine.log.clear();
    const QString folder = testsupport::freshFolder("print");
    int previewPages = 0;
    QStringList firstPage;
    whenPreviewReady([&](frmPreview* preview) {
        previewPages = preview->vspPreview->PageCount();
        for (const PrintOp& op : preview->vspPreview->control().page(1).ops)
            firstPage << op.text;
        PrintRequest all;
        all.outputFile = folder + "/report.pdf";
        all.copies = 1;
        prompts.answerPrint(all);
        preview->runButton(12);
        preview->runButton(18);
    });
    p.window.Print1Click();
    EXPECT_FALSE(p.window.RepMem->isEmpty());
    EXPECT_EQ(p.engine.log.first(), "V1Compatibility=true");
    EXPECT_EQ(p.engine.log.last(), "V1Compatibility=true");
    EXPECT_GE(previewPages, 2);
    EXPECT_TRUE(firstPage.contains("Galern2_2 : Version " + p.window.VersionInfo1.FileVersion() +
                                   " - Design wind speeds to EN 1991-1-4"));
    EXPECT_TRUE(firstPage.contains("SV123456"));
    EXPECT_TRUE(firstPage.contains("Page 1"));
    EXPECT_TRUE(firstPage.contains("Yard north"));
    EXPECT_TRUE(firstPage.contains("Provenance"));
    EXPECT_EQ(pdfPageCount(readAll(folder + "/report.pdf")), previewPages);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A pane that holds a report is printed as it stands.
    p.engine.log.clear();
    whenPreviewReady([](frmPreview* preview) { preview->runButton(18); });
    p.window.Print1Click();
    EXPECT_EQ(p.engine.log, QStringList{"V1Compatibility=true"});
    ApplicationPrinter::setInstalledPrinters({});
}

// Closed while a report is written (the close box, Alt+F4, told to stop by the
// system): the report is written to its end, then the closing question is asked
// and the window closes; from Print, no preview follows. The question came in
// the middle of the report and the window closed with the report still going
// on, Print then previewing for a program that had gone.
TEST(Galern2_2, ClosedWhileAReportIsWrittenItClosesOnceTheReportIsComplete) {
    struct Watching : RecordingWindEngine {
        std::function<void()> onCalculate;
        int calculations = 0;
        void Calculate() override {
            RecordingWindEngine::Calculate();
            ++calculations;
            if (onCalculate) onCalculate();
        }
    };
    struct Asking : ScriptedPrompts {
        std::function<void()> onAsked;
        int msgBox(const QString& prompt, int buttons, const QString& title) override {
            if (onAsked) onAsked();
            return ScriptedPrompts::msgBox(prompt, buttons, title);
        }
    };
    enum class Way { CloseBox, StopSignal };
    struct Case {
        Way way;
        bool print;
    };
    for (const Case c :
         {Case{Way::CloseBox, false}, Case{Way::StopSignal, false}, Case{Way::CloseBox, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.way)).arg(c.print).toStdString());
        Asking prompts;
        Watching engine;
        TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2.ini");
        window.show();
        window.SetReportingEnabled(true);
        window.SetSaveEnabled(true);
        prompts.answer(vb::vbYes);
        engine.onCalculate = [&] {
            if (engine.calculations != 1) return;
            if (c.way == Way::CloseBox)
                QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection); // the close box
            else
                ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        };
        int calculationsWhenAsked = -1;
        QString paneWhenAsked;
        prompts.onAsked = [&] {
            calculationsWhenAsked = engine.calculations;
            paneWhenAsked = window.RepMem->toPlainText();
        };
        bool previewShown = false;
        // In an event loop, as the program's own.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { c.print ? window.Print1Click() : void(window.Report2Click()); });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                previewShown = true;
                modal->close();
            }
            if (!window.isVisible()) loop.quit();
        });
        poll.start(50);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
        EXPECT_GT(engine.calculations, 5);
        EXPECT_EQ(calculationsWhenAsked, engine.calculations);
        EXPECT_TRUE(paneWhenAsked.startsWith("Provenance\nReport generated by Galern"));
        EXPECT_EQ(paneWhenAsked, window.RepMem->toPlainText());
        EXPECT_FALSE(previewShown);
        window.SetSaveEnabled(false);
    }
}

// Closed as a new site is chosen (the close box clicked as the site's dialog
// closes), with the site's data given up at the question: the window closes and
// the site is neither built nor taken through the wizard for a program gone.
TEST(Galern2_2, ClosedAsANewSiteIsChosenItBuildsNoSite) {
    ScriptedPrompts prompts;
    Program p;
    p.window.show();
    p.window.SetSaveEnabled(true);
    prompts.answer(vb::vbYes);
    p.engine.log.clear();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QMetaObject::invokeMethod(&p.window, "close", Qt::QueuedConnection); // the close box
        p.window.Enter1Click();
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(p.window.isVisible());
    EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
    EXPECT_EQ(p.engine.log, QStringList{"EnterNGR"});
}

// A second NGR entry clicked while the first one's site is taken in (the events
// then let through read the click) waits for the first: run at once, it built
// and wizarded a site inside the first one's, which then built its own over it.
TEST(Galern2_2, ANewSiteAskedWhileTheLastIsTakenInWaitsForIt) {
    ScriptedPrompts prompts;
    Program p;
    p.window.show();
    p.window.EnableMainControls();
    prompts.answer(vb::vbYes); // the first site's changes may go
    const auto siteSteps = [&p] {
        QStringList steps;
        for (const QString& entry : p.engine.log)
            if (entry == "EnterNGR" || entry == "BuildSite" || entry == "RunWizard") steps << entry;
        return steps;
    };
    p.engine.log.clear();
    QStringList byTheFirst;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, p.window.GridBtn, [&p] { p.window.GridBtn->click(); });
        p.window.GridBtn->click();
        byTheFirst = siteSteps();
        loop.quit();
    });
    loop.exec();
    const QStringList oneSite{"EnterNGR", "BuildSite", "RunWizard"};
    EXPECT_EQ(byTheFirst, oneSite);
    EXPECT_TRUE(QTest::qWaitFor([&] { return siteSteps().size() >= 6; }, 2000));
    EXPECT_EQ(siteSteps(), oneSite + oneSite);
    EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
}

// A command that fails is told as it fails and the program goes on: let out into
// the event loop, the error ended the program with the site unsaved. The command
// asked meanwhile runs once the failed one is over; it waited for whichever
// command the user started next.
TEST(Galern2_2, ACommandThatFailsIsToldAndTheCommandHeldMeanwhileRuns) {
    struct Failing : RecordingWindEngine {
        int entries = 0;
        void EnterNGR() override {
            RecordingWindEngine::EnterNGR();
            if (++entries > 1) return;
            // As the site is taken in, a second NGR entry clicked is held.
            BusyWork::letEventsThrough();
            throw vb::Error(5, QStringLiteral("The map data could not be read."));
        }
    };
    ScriptedPrompts prompts;
    Failing engine;
    TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2.ini");
    window.show();
    window.EnableMainControls();
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, window.GridBtn, [&window] { window.GridBtn->click(); });
        window.GridBtn->click();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (engine.entries >= 2) loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(engine.entries, 2);
    // The site the failed entry had selected is unsaved: the held entry asks before it goes.
    EXPECT_EQ(messageTexts(prompts),
              (QStringList{"The command could not be completed.\r\rThe map data could not be read.",
                           "OK to discard site and reporting data?"}));
    EXPECT_TRUE(window.isVisible());
    window.SetSaveEnabled(false);
}

// A new site that fails to be taken in leaves the site in hand to be asked about
// again: the site stood given up for good, so the changes made after it were
// closed away without a word. The reason reads as the user's, not the library's.
TEST(Galern2_2, ANewSiteThatFailsLeavesTheNextCloseToAsk) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString told;
    };
    const Case cases[] = {
        {"program error", [] { throw vb::Error(5, QStringLiteral("The map data could not be read.")); },
         "The map data could not be read."},
        {"no memory", [] { throw std::bad_alloc(); }, "Out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Failing : RecordingWindEngine {
            std::function<void()> fail;
            void EnterNGR() override { fail(); }
        };
        ScriptedPrompts prompts;
        Failing engine;
        engine.fail = c.fail;
        TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2.ini");
        window.show();
        window.EnableMainControls();
        window.GridBtn->click();
        EXPECT_EQ(messageTexts(prompts), QStringList{"The command could not be completed.\r\r" + c.told});

        // The site in hand is changed after; closing asks, and No keeps it.
        window.SetSaveEnabled(true);
        prompts.clear();
        prompts.answer(vb::vbNo);
        EXPECT_FALSE(window.close());
        EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
        EXPECT_TRUE(window.isVisible());
        window.SetSaveEnabled(false);
    }
}

// The commands held while one runs run after it in the order they were asked;
// one of them that fails is told as it fails, and the next still runs.
TEST(Galern2_2, HeldCommandsRunInTheirOrderAndOneThatFailsIsTold) {
    struct Holding : RecordingWindEngine {
        int entries = 0;
        void EnterNGR() override {
            RecordingWindEngine::EnterNGR();
            ++entries;
            // As the first site is taken in, a second entry and a browse are clicked.
            if (entries == 1) BusyWork::letEventsThrough();
            if (entries == 2) throw std::runtime_error("The grid reference is off the map.");
        }
    };
    ScriptedPrompts prompts;
    Holding engine;
    engine.raiseEvents = false; // no site taken in: nothing to ask about between them
    TGalern2_2F window(engine, testsupport::freshFolder("galern") + "/Galern2_2.ini");
    window.show();
    window.EnableMainControls();
    window.SetSaveEnabled(false);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(0, window.GridBtn, [&window] {
            window.GridBtn->click();
            window.BrowseBtn->click();
        });
        window.GridBtn->click();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (engine.log.contains("BrowseSite")) loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    QStringList commands;
    for (const QString& step : std::as_const(engine.log))
        if (step == "EnterNGR" || step == "BrowseSite") commands << step;
    EXPECT_EQ(commands, (QStringList{"EnterNGR", "EnterNGR", "BrowseSite"}));
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"The command could not be completed.\r\rThe grid reference is off the map."});
    EXPECT_TRUE(window.isVisible());
}
