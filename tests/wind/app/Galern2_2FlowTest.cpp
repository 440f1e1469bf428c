// A new user's first session with the real engine and its dialogs: no settings yet, a
// site made by grid reference through the wizard, saved, the program closed, the site
// opened again from the command line and a height added on the chart.
#include "ModalDialogs.h"
#include "platform/controls/RQTextBox.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"
#include "wind/app/HeightsChart.h"
#include "wind/app/TGalern2_2F.h"
#include "wind/app/THaEditF.h"
#include "wind/app/tRichEditEx.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteFieldsPanel.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindEngineDialogs.h"
#include "wind/engine/WindOptionsDialog.h"
#include "wind/engine/WindSiteFile.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// The program as the user sees it at start: its engine with the real dialogs,
// the window shown and active.
struct ShownProgram {
    explicit ShownProgram(const QString& home)
        : engine(nullptr, home + "/WindEngine.ini"), window(engine, home + "/Galern2_2.ini"),
          dialogs(&window) {
        engine.setUi(&dialogs);
        window.show();
        window.activateWindow();
    }
    TGln2_2X engine;
    TGalern2_2F window;
    WindEngineDialogs dialogs;
};

QStringList messageTexts(const ScriptedPrompts& prompts) {
    QStringList texts;
    for (const auto& r : prompts.messages())
        texts << r.text;
    return texts;
}

} // namespace

TEST(Galern2_2Flow, ANewSiteSavedAndOpenedAgain) {
    const QString home = testsupport::freshFolder("user");
    const QString settings = home + "/config/Orlesk/Galern2_2/Galern2_2.ini";
    const QString engineSettings = home + "/config/Orlesk/Galern2_2/WindEngine.ini";
    const QString site = home + "/sites/yard.GLN";
    QDir().mkpath(home + "/sites");
    ScriptedPrompts prompts;
    {
        TGln2_2X engine(nullptr, engineSettings);
        TGalern2_2F window(engine, settings);
        WindEngineDialogs dialogs(&window);
        engine.setUi(&dialogs);
        window.EnableMainControls();

        prompts.answer(QStringLiteral("SU 123 456")).answer(vb::vbOK); // the reference, the altitude warning
        testsupport::whenModal([](QWidget* w) {
            auto* wizard = qobject_cast<SiteWizard*>(w);
            ASSERT_NE(wizard, nullptr);
            wizard->siteFields->txtTitle->setText("Yard");
            wizard->siteFields->txtBaseV->setText("22");
            wizard->next(); // the altitude of 0 is warned about
            wizard->next();
            wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        });
        window.Enter1Click();
        EXPECT_EQ(engine.SiteID(), "SU123456");
        EXPECT_EQ(engine.Title(), "Yard");
        EXPECT_EQ(engine.BaseV(), 22.0f);
        EXPECT_TRUE(window.ReportBtn->isEnabled());
        EXPECT_TRUE(window.SaveBtn->isEnabled());
        EXPECT_EQ(window.windowTitle(), "Galern2_2 : Yard");
        EXPECT_EQ(window.StatusMessage->text(), "  Current site: Yard, at: SU123456, for Vb = 22.0 m/s");

        prompts.answer(site);
        window.Save1Click();
        EXPECT_FALSE(window.SaveBtn->isEnabled());
        window.close();
        EXPECT_EQ(prompts.pending(), 0);
    }
    EXPECT_TRUE(QFileInfo::exists(site));
    EXPECT_TRUE(QFileInfo::exists(home + "/sites/yard.INI"));
    EXPECT_TRUE(QFileInfo::exists(settings));

    prompts.clear();
    TGln2_2X engine(nullptr, engineSettings);
    TGalern2_2F window(engine, settings);
    WindEngineDialogs dialogs(&window);
    engine.setUi(&dialogs);
    window.OpenCommandLine({site});
    EXPECT_EQ(engine.SiteID(), "SU123456");
    EXPECT_EQ(engine.Title(), "Yard");
    EXPECT_TRUE(engine.site().BaseVConfirmed);
    EXPECT_TRUE(window.ReportBtn->isEnabled());

    testsupport::whenModal([](QWidget* w) {
        auto* dialog = qobject_cast<THaEditF*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->Edit1->setText("12.5");
        dialog->NewBtn->click();
    });
    window.SeriesClick(HeightsChart::Heights, 3);
    EXPECT_TRUE(window.HeightList.contains(12.5f));
    prompts.answer(vb::vbYes); // the height edit made a change to lose
    window.close();
    EXPECT_TRUE(
        testsupport::readAll(settings).contains("Heights=9,2.0,5.0,10.0,12.5,15.0,20.0,30.0,50.0,100.0\r\n"));
    EXPECT_TRUE(prompts.messages().size() == 1);
}

// A file manager or a desktop entry hands the site over as a file:// address, spaces
// written %20. The address was taken for a file name: the site stayed the default and
// the status bar said "ERROR loading file:///...%20...".
TEST(Galern2_2Flow, ASiteHandedOverAsAFileAddressIsOpened) {
    const QString home = testsupport::freshFolder("user");
    const QString folder = home + "/my jobs";
    QDir().mkpath(folder);
    ScriptedPrompts prompts;
    {
        TGln2_2X engine(nullptr, home + "/WindEngine.ini");
        ASSERT_TRUE(engine.setTitle("Big Yard"));
        ASSERT_TRUE(engine.SaveSite(folder + "/big yard.GLN"));
    }
    testsupport::writeAll(folder + "/big yard.INI", "[Reporting]\r\nHeights=2,7,3\r\n");
    const QString address = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
    ASSERT_TRUE(address.contains("my%20jobs"));
    const struct {
        QString argument;
        QString title;
        QString status;
    } cases[] = {
        {address + "/big%20yard.GLN", "Galern2_2 : Big Yard",
         "  Current site: Big Yard, at: SV000000, for Vb = 25.0 m/s"},
        // Some hand the spaces over as they are.
        {"file://" + folder + "/big yard.GLN", "Galern2_2 : Big Yard",
         "  Current site: Big Yard, at: SV000000, for Vb = 25.0 m/s"},
        // The path the user knows, not the address, names a site that is not there.
        {address + "/no%20such%20site.GLN", "Galern2_2 : Default site",
         "  ERROR loading " + folder + "/no such site.GLN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        // Each start with settings of its own: a closing writes the heights it read.
        ShownProgram program(testsupport::freshFolder("user"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));
        program.window.OpenCommandLine({c.argument});
        EXPECT_EQ(program.window.windowTitle(), c.title);
        EXPECT_EQ(program.window.StatusMessage->text(), c.status);
        EXPECT_EQ(program.window.HeightList.size(), c.title.endsWith("Big Yard") ? 2 : 8);
        program.window.SetSaveEnabled(false);
        program.window.close();
    }
    EXPECT_EQ(prompts.messages().size(), 0);
}

// A site file the engine refuses leaves the site as it was, and the status bar says so;
// the window's activation as the dialog closes does not write the current site over it.
TEST(Galern2_2Flow, ARefusedSiteFileIsSaidAndStaysSaid) {
    const QString home = testsupport::freshFolder("user");
    const QString folder = home + "/sites";
    QDir().mkpath(folder);
    ScriptedPrompts prompts;
    ShownProgram program(home);
    TGln2_2X& engine = program.engine;
    TGalern2_2F& window = program.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(engine.setTitle("Yard"));
    ASSERT_TRUE(engine.SaveSite(folder + "/good.GLN"));
    const QByteArray good = testsupport::readAll(folder + "/good.GLN");
    const QByteArray refused[] = {QByteArray(good).replace("Risk=0.02", "Risk=1.5"),
                                  QByteArray(good).replace("BaseV=25.0", "BaseV=abc"),
                                  QByteArray(good).replace("Bands=2:1.0,0:200.0", "Bands=2:5.0,0:1.0")};
    for (const QByteArray& bytes : refused) {
        ASSERT_NE(bytes, good);
        testsupport::writeAll(folder + "/bad.GLN", bytes);
        ASSERT_TRUE(engine.setTitle("Before"));
        prompts.answer(folder + "/bad.GLN");
        window.Open1Click();
        // The file dialog had the focus; as it closes the window is active again.
        QWidget dialog;
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.hide();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.StatusMessage->text(), "  ERROR loading " + folder + "/bad.GLN")
            << bytes.toStdString();
        EXPECT_EQ(engine.Title(), "Before");
        EXPECT_EQ(window.windowTitle(), "Galern2_2 : Before");
    }
    // The next command that says something says it.
    window.Default1Click();
    EXPECT_EQ(window.StatusMessage->text(), "  Current site: Default site, at: SV000000, for Vb = 25.0 m/s");
    window.SetSaveEnabled(false);
    window.close();
}

// The options dialog left without OK, whichever way, leaves the options, the written
// report and the site's saved state as they were, so closing asks nothing; OK takes the
// change and the report written with the old options goes.
TEST(Galern2_2Flow, OptionsLeftWithoutOkChangeNothing) {
    const struct {
        const char* way;
        std::function<void(QDialog*)> leave;
        bool taken;
    } ways[] = {
        {"Cancel",
         [](QDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); },
         false},
        {"Escape",
         [](QDialog* d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape); }, false},
        {"close box", [](QDialog* d) { d->close(); }, false},
        {"OK", [](QDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); },
         true},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const QString home = testsupport::freshFolder("user");
        ScriptedPrompts prompts;
        ShownProgram program(home);
        TGln2_2X& engine = program.engine;
        TGalern2_2F& window = program.window;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.SetReportingEnabled(true);
        window.Report2Click();
        ASSERT_FALSE(window.RepMem->isEmpty());
        const WindOptions before = engine.options();

        testsupport::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<WindOptionsDialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "not the options dialog";
                return static_cast<QDialog*>(modal)->reject();
            }
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            dialog->cboUnits->setCurrentIndex(1);
            dialog->chkUKSd->setChecked(false);
            w.leave(dialog);
        });
        window.SetOptions1Click();
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_EQ(engine.options().Units, w.taken ? 1 : before.Units);
        EXPECT_EQ(engine.options().UKSd, !w.taken);
        EXPECT_EQ(window.RepMem->isEmpty(), w.taken);
        EXPECT_TRUE(prompts.records().isEmpty());
        if (w.taken) prompts.answer(vb::vbNo);
        EXPECT_EQ(window.close(), !w.taken);
        if (w.taken) {
            ASSERT_EQ(prompts.messages().size(), 1);
            EXPECT_EQ(prompts.messages()[0].text, "OK to discard site and reporting data?");
            window.SetSaveEnabled(false);
        } else {
            EXPECT_TRUE(prompts.records().isEmpty());
        }
    }
}

// Data, Default puts the default site in place of the one in hand. A site typed in the
// editor and not yet saved went at one click, without a word: it is asked about first,
// as a new or opened site asks, and No keeps the site, its report and its Save.
TEST(Galern2_2Flow, TheDefaultSiteAsksBeforeAnUnsavedSiteGoes) {
    const QString home = testsupport::freshFolder("user");
    ScriptedPrompts prompts;
    ShownProgram program(home);
    TGln2_2X& engine = program.engine;
    TGalern2_2F& window = program.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto typeSite = [&] {
        testsupport::whenModal([](QWidget* modal) {
            auto* editor = qobject_cast<SiteEditorDialog*>(modal);
            if (!editor) {
                ADD_FAILURE() << "not the site editor";
                return static_cast<QDialog*>(modal)->reject();
            }
            editor->siteFields->txtTitle->setText("Warehouse");
            editor->siteFields->txtSiteAltitude->setText("120");
            editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        window.Edit1->trigger();
    };
    typeSite();
    ASSERT_EQ(engine.Title(), "Warehouse");
    window.ReportBtn->click();
    ASSERT_FALSE(window.RepMem->isEmpty());

    prompts.answer(vb::vbNo);
    window.Default1->trigger();
    EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
    EXPECT_EQ(engine.Title(), "Warehouse");
    EXPECT_EQ(engine.SiteAltitude(), 120.0f);
    EXPECT_EQ(window.windowTitle(), "Galern2_2 : Warehouse");
    EXPECT_FALSE(window.RepMem->isEmpty()) << "the report of the site kept stays";
    EXPECT_TRUE(window.ReportBtn->isEnabled());
    EXPECT_TRUE(window.SaveBtn->isEnabled());

    prompts.clear();
    prompts.answer(vb::vbYes);
    window.Default1->trigger();
    EXPECT_EQ(messageTexts(prompts), QStringList{"OK to discard site and reporting data?"});
    EXPECT_EQ(engine.Title(), "Default site");
    EXPECT_EQ(engine.SiteAltitude(), 0.0f);
    EXPECT_EQ(window.windowTitle(), "Galern2_2 : Default site");
    EXPECT_TRUE(window.RepMem->isEmpty());
    EXPECT_FALSE(window.ReportBtn->isEnabled());

    // The default site holds nothing to lose: the next default, or closing, asks nothing.
    prompts.clear();
    window.Default1->trigger();
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Saved, the site is not lost by the default either.
    typeSite();
    ASSERT_EQ(engine.Title(), "Warehouse");
    prompts.answer(home + "/kept.GLN");
    window.Save1->trigger();
    ASSERT_FALSE(window.SaveBtn->isEnabled());
    window.Default1->trigger();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(engine.Title(), "Default site");
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.pending(), 0);
}

// The automatic wizard asks for the basic wind speed of a site that has none confirmed.
// Cancelled there, it went on as if it had run: it warned about the altitude it had not
// been asked to check, threw away the report and left the site to save, unchanged.
// Cancelled, it is not run, as the manual wizard is not.
TEST(Galern2_2Flow, TheAutomaticWizardCancelledChangesNothing) {
    const QString home = testsupport::freshFolder("user");
    const QString site = home + "/unconfirmed.GLN";
    testsupport::writeAll(site, WindSiteFile::toBytes(WindSite::defaultSite(), WindSite::defaultOptions()));
    ScriptedPrompts prompts;
    ShownProgram program(home);
    TGln2_2X& engine = program.engine;
    TGalern2_2F& window = program.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(engine.setSiteAltWarn(true));
    prompts.answer(site);
    window.OpenBtn->click();
    ASSERT_FALSE(engine.site().BaseVConfirmed);
    window.ReportBtn->click();
    ASSERT_FALSE(window.RepMem->isEmpty());
    ASSERT_FALSE(window.SaveBtn->isEnabled());

    prompts.clear();
    prompts.cancel();
    window.AWizBtn->click();
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records()[0].text,
              "Basic wind speed of this site, vb,map from the national wind map (m/s):");
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.messages().isEmpty()) << "no altitude warning after the cancel";
    EXPECT_TRUE(window.AutoWizChk->isChecked());
    EXPECT_FALSE(engine.site().BaseVConfirmed);
    EXPECT_FALSE(window.RepMem->isEmpty()) << "the report of the unchanged site stays";
    EXPECT_FALSE(window.SaveBtn->isEnabled());
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(prompts.messages().isEmpty());
}
