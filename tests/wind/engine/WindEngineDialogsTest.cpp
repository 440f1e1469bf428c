// The wind engine's dialogs, opened offscreen: typed into, their buttons pressed, the
// site and options checked with the exact messages; and the events of a new site.
#include "wind/engine/WindEngineDialogs.h"

#include "DragAndDrop.h"
#include "LayoutChecks.h"
#include "Mnemonics.h"
#include "ModalDialogs.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "TestSupport.h"
#include "wind/engine/DirectionDataTable.h"
#include "wind/engine/SiteEditorDialog.h"
#include "wind/engine/SiteFieldsPanel.h"
#include "wind/engine/SiteWizard.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindDialog.h"
#include "wind/engine/WindOptionsDialog.h"
#include "wind/engine/WindSiteFile.h"
#include "wind/maplib/MapImage.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/TCategF.h"
#include "wind/maplib/TCkmEN_dialog.h"
#include "wind/maplib/TGBSQ_dialog.h"
#include "wind/maplib/ZORorIdi.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

namespace {

using Kind = ScriptedPrompts::Kind;

struct Engine : TGln2_2X {
    Engine() : TGln2_2X(nullptr, testsupport::freshFolder("windengine") + "/WindEngine.ini") {}
};

void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Types the text into the box as a user would and presses Return.
void type(RQTextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void press(QDialogButtonBox* buttons, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

QStringList messageTexts(const ScriptedPrompts& prompts) {
    QStringList texts;
    for (const auto& r : prompts.messages())
        texts << r.title + ": " + r.text;
    return texts;
}

} // namespace

TEST(WindEngineDialogs, EnterNGRAsksUntilAReferenceOrCancel) {
    Engine engine;
    WindEngineDialogs ui;
    engine.setUi(&ui);
    int selected = 0;
    QObject::connect(&engine, &IWindEngine::OnSelected, [&] { ++selected; });

    ScriptedPrompts prompts;
    prompts.answer(QStringLiteral("SU12345"))
        .answer(vb::vbOK)
        .answer(QStringLiteral("tw 123 456"))
        .answer(vb::vbOK)
        .answer(QStringLiteral("su 123 456"));
    engine.EnterNGR();
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(engine.pickedReference());
    EXPECT_EQ(engine.pickedReference()->text(), "SU123456");
    ASSERT_EQ(prompts.records().size(), 5);
    EXPECT_EQ(prompts.records()[0].kind, Kind::InputBox);
    EXPECT_EQ(prompts.records()[0].title, "Enter new site NGR");
    EXPECT_EQ(prompts.records()[0].text,
              "National Grid reference of the new site: the two letters of its 100 km "
              "square and six digits (for example SU123456):");
    EXPECT_EQ(
        messageTexts(prompts),
        QStringList(
            {"Enter new site NGR: \"SU12345\" is not a grid reference: give the two letters of a 100 km "
             "square of Great Britain and six digits.",
             // Well formed, but off the map: the square is said, not the form.
             "Enter new site NGR: \"tw 123 456\" is outside the map: TW is not one of the 100 km squares "
             "of Great Britain it covers."}));
}

// Browsing: the square picker, then the location picker on the engine's map; adopting
// both gives OnBrowsed with the picked reference, cancelling either ends quietly. On
// synthetic map data the site built from the reference says so.
TEST(WindEngineDialogs, BrowseSitePicksASquareThenAPointOnTheMap) {
    Engine engine;
    WindEngineDialogs ui;
    engine.setUi(&ui);
    int browsed = 0;
    QObject::connect(&engine, &IWindEngine::OnBrowsed, [&] { ++browsed; });
    const QString mapFolder = testsupport::freshFolder("maps");
    maplib::SetMapDataFolder(mapFolder);

    const auto pickSquare = [](QPoint at, bool adopt) {
        testsupport::whenModal([at, adopt](QWidget* modal) {
            auto* squares = qobject_cast<TGBSQ_dialog*>(modal);
            ASSERT_NE(squares, nullptr);
            QTest::mouseClick(squares->Image1, Qt::LeftButton, {}, at);
            QTest::mouseClick(adopt ? squares->Acceptbtn : squares->Cancelbtn, Qt::LeftButton);
        });
    };
    const auto pickPoint = [](int mapType, bool* mapShown, QPoint at, bool adopt) {
        testsupport::whenModal([=](QWidget* modal) {
            auto* location = qobject_cast<TCkmEN_dialog*>(modal);
            ASSERT_NE(location, nullptr);
            EXPECT_EQ(location->SiteMapType, mapType);
            *mapShown = location->mapShown();
            location->Image1MouseMove(at);
            location->Image1Click();
            QTest::mouseClick(adopt ? location->Accept : location->Cancel, Qt::LeftButton);
        });
    };

    // No map data: a square and a position are still picked.
    bool mapShown = true;
    pickSquare({130, 340}, true); // SU
    pickPoint(0, &mapShown, {100, 300}, true);
    engine.BrowseSite();
    EXPECT_EQ(browsed, 1);
    EXPECT_FALSE(mapShown);
    ASSERT_TRUE(engine.pickedReference());
    EXPECT_EQ(engine.pickedReference()->text(), "SU250249");
    EXPECT_TRUE(engine.pickedMapNote().isEmpty());

    // Cancelled at either step: nothing picked anew, no event.
    pickSquare({130, 340}, false);
    engine.BrowseSite();
    pickSquare({160, 340}, true);
    pickPoint(0, &mapShown, {0, 0}, false);
    engine.BrowseSite();
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(engine.pickedReference()->text(), "SU250249");

    // The synthetic island, on the engine's map type.
    for (const char* file : {"GBBCAT.QWL", "GBBTOP.QWL", "UK10CAT.QWL", "MapData.ini"})
        QFile::copy(testsupport::dataPath(QStringLiteral("mapdata/") + QLatin1String(file)),
                    mapFolder + QLatin1Char('/') + QLatin1String(file));
    ASSERT_TRUE(engine.setBrowseMap(1));
    pickSquare({160, 340}, true); // TQ
    pickPoint(1, &mapShown, {40, 200}, true);
    QObject::connect(&engine, &IWindEngine::OnBrowsed, &engine, &IWindEngine::BuildSite);
    engine.BrowseSite();
    EXPECT_EQ(browsed, 2);
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(engine.SiteID(), "TQ100499");
    EXPECT_EQ(engine.site().MapNote, "synthetic map data - not for design");
    engine.Calculate();
    EXPECT_TRUE(engine.StdText().endsWith("; synthetic map data - not for design"))
        << engine.StdText().toStdString();
    maplib::MapDataFolder.clear();
}

// The program's answers to the events, as its main window gives them; the wizard
// is run from inside the handler of OnSiteBuilt.
TEST(WindEngineDialogs, ANewSiteRaisesSelectedBuiltAndWizardRunInOrder) {
    Engine engine;
    WindEngineDialogs ui;
    engine.setUi(&ui);
    ASSERT_TRUE(engine.setBaseV(23));
    ASSERT_TRUE(engine.setSiteAltWarn(true));
    ASSERT_TRUE(engine.setAutoWizard(true));
    QStringList events;
    QObject::connect(&engine, &IWindEngine::OnSelected, [&] {
        events << "selected";
        engine.BuildSite();
    });
    QObject::connect(&engine, &IWindEngine::OnSiteBuilt, [&] {
        events << "built";
        engine.RunWizard();
        events << "built handler ends";
    });
    QObject::connect(&engine, &IWindEngine::OnWizardRun, [&] { events << "wizard run"; });

    ScriptedPrompts prompts;
    prompts.answer(QStringLiteral("TQ301801"))
        .answer(QStringLiteral("250"))
        .answer(vb::vbOK)
        .answer(QStringLiteral("0"))
        .answer(vb::vbOK)
        .answer(QStringLiteral("21.5"));
    engine.EnterNGR();
    EXPECT_EQ(events, QStringList({"selected", "built", "wizard run", "built handler ends"}));
    EXPECT_EQ(engine.SiteID(), "TQ301801");
    EXPECT_EQ(engine.Title(), "New site");
    EXPECT_EQ(engine.BaseV(), 21.5f);
    EXPECT_TRUE(engine.site().BaseVConfirmed);
    EXPECT_EQ(engine.site().Direction, WindSite::defaultSite().Direction);
    EXPECT_EQ(messageTexts(prompts),
              QStringList(
                  {"Site wizard: \"250\" is not a basic wind speed: give a number above 0, at most 100 m/s.",
                   "Site wizard: \"0\" is not a basic wind speed: give a number above 0, at most 100 m/s.",
                   "Site wizard: The site altitude is 0 m. Check it in the site editor: the altitude factor "
                   "depends on it."}));
    const auto question = prompts.records()[1];
    EXPECT_EQ(prompts.records()[3].text, question.text); // asked again after 0
    EXPECT_EQ(question.kind, Kind::InputBox);
    EXPECT_EQ(question.text, "Basic wind speed of this site, vb,map from the national wind map (m/s):");

    // A speed that has no exact single-precision form is kept as typed, in the editor
    // and in the site file alike.
    engine.setBaseVConfirmed(false);
    engine.setSiteAltWarn(false);
    prompts.clear();
    prompts.answer(QStringLiteral("25.3"));
    engine.RunWizard();
    EXPECT_EQ(engine.site().BaseV, 25.3);
    EXPECT_TRUE(WindSiteFile::toBytes(engine.site(), engine.options()).contains("\r\nBaseV=25.3\r\n"));
    // and offered as it reads when the wizard asks again.
    engine.setBaseVConfirmed(false);
    prompts.clear();
    prompts.answer(QStringLiteral("25.3"));
    engine.RunWizard();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].filter.toStdString(), "25.3"); // the text the box opens with

    // Once confirmed, the automatic wizard asks nothing more.
    prompts.clear();
    engine.setSiteAltWarn(false);
    events.clear();
    engine.RunWizard();
    EXPECT_EQ(events, QStringList{"wizard run"});
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST(SiteEditorDialog, TypedValuesAreCheckedWhereTheyAreTyped) {
    Engine engine;
    const WindSite before = engine.site();
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    SiteFieldsPanel* fields = dialog.siteFields;
    struct Case {
        RQTextBox* box;
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {fields->txtBaseV, "250", "Basic wind speed must be above 0 and at most 100 m/s.", "25"},
        {fields->txtBaseV, "0", "Basic wind speed must be above 0 and at most 100 m/s.", "25"},
        {fields->txtBaseV, "-3", "Basic wind speed must be above 0 and at most 100 m/s.", "25"},
        {fields->txtBaseV, "fast", "\"fast\" is not a number.", "25"},
        {fields->txtRisk, "0", "Annual risk must be above 0 and below 1.", "0.02"},
        {fields->txtRisk, "1", "Annual risk must be above 0 and below 1.", "0.02"},
        {fields->txtSiteAltitude, "9000", "Site altitude must be -500 to 5000 m.", "0"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        prompts.answer(vb::vbOK);
        type(c.box, QLatin1String(c.typed));
        EXPECT_EQ(messageTexts(prompts),
                  QStringList{QStringLiteral("Site editor: ") + QLatin1String(c.message)})
            << c.typed;
        EXPECT_EQ(c.box->text(), QLatin1String(c.shown)) << c.typed;
        // The focus stays in the field with its value selected, so the next value typed
        // takes its place (typed after it, 12 over an altitude of 0 made 012).
        EXPECT_EQ(QApplication::focusWidget(), c.box) << c.typed;
        EXPECT_EQ(c.box->selectedText(), QLatin1String(c.shown)) << c.typed;
    }
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(fields->txtSiteAltitude->text(), "12");
    prompts.clear();
    type(fields->txtBaseV, "27.5");
    type(fields->txtTitle, "Yard");
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(engine.site(), before); // nothing reaches the engine before OK
    press(dialog.buttons(), QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(engine.BaseV(), 27.5f);
    EXPECT_EQ(engine.Title(), "Yard");
}

// Text dragged into the site's fields is checked as typed text is: several
// lines or a file are refused whole; a speed taken is checked when the field
// is left, with the typed value's message, and while it keeps the focus no
// other field takes a drop; a title taken reaches the engine on OK.
TEST(SiteEditorDialog, DroppedValuesAreCheckedAsTypedOnesAre) {
    Engine engine;
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    SiteFieldsPanel* fields = dialog.siteFields;
    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile(testsupport::freshFolder("dropped") + "/Yard.GLN")});
    file->setText(file->urls().first().toLocalFile());
    EXPECT_FALSE(testsupport::drop(fields->txtTitle, file));
    EXPECT_FALSE(testsupport::dropText(fields->txtTitle, "Yard\nNorth side"));
    EXPECT_EQ(fields->txtTitle->text(), "Default site");

    prompts.answer(vb::vbOK);
    EXPECT_TRUE(testsupport::dropText(fields->txtBaseV, "1", {1, fields->txtBaseV->height() / 2}));
    EXPECT_EQ(fields->txtBaseV->text(), "125");
    EXPECT_TRUE(fields->txtBaseV->hasFocus());
    // The speed refused as the focus leaves it keeps the focus: the title takes nothing.
    EXPECT_FALSE(testsupport::dropText(fields->txtTitle, " (yard)"));
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"Site editor: Basic wind speed must be above 0 and at most 100 m/s."});
    EXPECT_EQ(fields->txtBaseV->text(), "25");
    EXPECT_EQ(fields->txtTitle->text(), "Default site");
    prompts.clear();
    fields->txtTitle->setFocus();
    EXPECT_TRUE(testsupport::dropText(fields->txtTitle, " (yard)"));
    EXPECT_EQ(fields->txtTitle->text(), "Default site (yard)");
    press(dialog.buttons(), QDialogButtonBox::Ok);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(engine.Title(), "Default site (yard)");
    EXPECT_EQ(engine.BaseV(), 25.0f);
}

// On a screen too narrow for every column (a small one, or a large scale) the direction
// table scrolls sideways: the dialog, its band buttons and OK and Cancel stay on the screen.
TEST(SiteEditorDialog, ItsButtonsStayOnANarrowScreen) {
    Engine engine;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    const QRect screen = dialog.screen()->availableGeometry();
    ASSERT_LT(screen.width(), 1000); // narrower than the seven columns and the bands need
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    const auto onScreen = [&](QWidget* w) {
        return screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    };
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(dialog.buttons()->button(QDialogButtonBox::Ok)),
          static_cast<QAbstractButton*>(dialog.buttons()->button(QDialogButtonBox::Cancel)),
          static_cast<QAbstractButton*>(dialog.directionData->cmdDeleteBand)})
        EXPECT_TRUE(onScreen(b)) << b->text().toStdString();
    // The last column can be scrolled into view.
    QTableWidget* table = dialog.directionData->directions;
    table->scrollToItem(table->item(0, table->columnCount() - 1));
    const QRect cell = table->visualItemRect(table->item(0, table->columnCount() - 1));
    EXPECT_TRUE(table->viewport()->rect().intersects(cell));
}

// A user of a decimal comma locale types the comma and is understood.
TEST(SiteEditorDialog, TheLocalesDecimalCommaIsUnderstood) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Engine engine;
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    SiteFieldsPanel* fields = dialog.siteFields;
    type(fields->txtRisk, "0,01");
    type(fields->txtBaseV, "27.5");
    prompts.answer(vb::vbOK);
    type(fields->txtSiteAltitude, "1,2.5");
    EXPECT_EQ(messageTexts(prompts), QStringList{"Site editor: \"1,2.5\" is not a number."});
    press(dialog.buttons(), QDialogButtonBox::Ok);
    QLocale::setDefault(saved);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(float(engine.site().Risk), 0.01f);
    EXPECT_EQ(engine.BaseV(), 27.5f);
    EXPECT_EQ(engine.SiteAltitude(), 0.0f);
}

// A German keypad's decimal key types "," (KP_Separator): in a point locale the
// wind speed and a direction's cell read it as the decimal they show, where the
// cell said "is not a number" and the speed was refused.
TEST(SiteEditorDialog, AGermanKeypadsDecimalIsTheDecimalInTheFieldsAndTheCells) {
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    Engine engine;
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    const auto keypadComma = [](QWidget* to) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
        QApplication::sendEvent(to, &press);
    };
    RQTextBox* speed = dialog.siteFields->txtBaseV;
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, "27");
    keypadComma(speed);
    QTest::keyClicks(speed, "5");
    EXPECT_EQ(speed->Text(), "27.5");

    QTableWidget* table = dialog.directionData->directions;
    QTableWidgetItem* crest = table->item(2, DirectionDataTable::Crest);
    table->setCurrentItem(crest);
    table->editItem(crest);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "12");
    keypadComma(editor);
    QTest::keyClicks(editor, "5");
    EXPECT_EQ(editor->text(), "12.5");
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter commits the cell
    QCoreApplication::processEvents();
    QLocale::setDefault(saved);
    EXPECT_EQ(table->item(2, DirectionDataTable::Crest)->text(), "12.5"); // shown again from the site
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Site files are Windows-1252: a title or reference character they cannot hold is
// refused where it is typed (keys, an input method, a paste), and the message names it.
TEST(SiteEditorDialog, CharactersASiteFileCannotHoldAreRefusedByName) {
    Engine engine;
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    RQTextBox* title = dialog.siteFields->txtTitle;
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, "Yard ");
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u65e5"));
    QApplication::sendEvent(title, &key);
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(QString::fromUtf8("\u65e5\u672c\u65e5"));
    QApplication::sendEvent(title, &composed);
    QApplication::clipboard()->setText(QString::fromUtf8("Mont \u00e9 \u0152 \U0001F32C"));
    title->paste();
    QApplication::clipboard()->setText(QString::fromUtf8("Hill"));
    title->paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(messageTexts(prompts),
              QStringList({"Site editor: The site title cannot hold \u65e5: site files keep Windows-1252 "
                           "characters only.",
                           "Site editor: The site title cannot hold \u65e5, \u672c: site files keep "
                           "Windows-1252 characters only.",
                           "Site editor: The site title cannot hold \U0001F32C: site files keep "
                           "Windows-1252 characters only."}));
    EXPECT_EQ(title->text(),
              "Yard Hill"); // \u00e9 and \u0152 are Windows-1252: the rest of the paste stays out
    prompts.clear();
    QInputMethodEvent reference(QString(), {});
    reference.setCommitString(QString::fromUtf8("\u00d8\u0416"));
    dialog.siteFields->txtSiteID->setFocus();
    dialog.siteFields->txtSiteID->selectAll();
    QApplication::sendEvent(dialog.siteFields->txtSiteID, &reference);
    QCoreApplication::processEvents();
    EXPECT_EQ(messageTexts(prompts),
              QStringList{"Site editor: The site reference cannot hold \u0416: site files "
                          "keep Windows-1252 characters only."});
    press(dialog.buttons(), QDialogButtonBox::Ok);
    EXPECT_EQ(engine.Title(), "Yard Hill");
    EXPECT_EQ(engine.SiteID(), "SV000000"); // the "\u00d8" typed was not committed

    // The engine keeps the same rule, so no other way in saves "??".
    EXPECT_FALSE(engine.setTitle(QString::fromUtf8("\u65e5\u672c")));
    EXPECT_EQ(engine.Title(), "Yard Hill");
    EXPECT_EQ(windlimits::codePageProblem("site title", QString::fromUtf8("a\u65e5b\u65e5")),
              QString::fromUtf8(
                  "The site title cannot hold \u65e5: site files keep Windows-1252 characters only."));
}

TEST(SiteEditorDialog, DirectionDataAndBandsAreChecked) {
    Engine engine;
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    DirectionDataTable* table = dialog.directionData;
    table->setCurrentDirection(3);
    const auto edit = [&](QTableWidget* grid, int row, int column, const QString& text) {
        prompts.clear();
        prompts.answer(vb::vbOK);
        grid->item(row, column)->setText(text); // what committing the cell editor does
    };
    struct Case {
        QTableWidget* grid;
        int row, column;
        const char* typed;
        const char* message;
    } refused[] = {
        {table->bands, 0, 0, "7",
         "Site editor: Direction 90\u00b0: Terrain band 1: the map category must be 0 to 5."},
        {table->bands, 1, 1, "0.5",
         "Site editor: Direction 90\u00b0: Terrain band 2: the distances must increase, up "
         "to 200 km."},
        {table->bands, 0, 1, "x", "Site editor: Direction 90\u00b0: \"x\" is not a number."},
        {table->directions, 3, DirectionDataTable::Upwind, "0", nullptr}, // fine while there is no crest
        {table->directions, 3, DirectionDataTable::Crest, "20",
         "Site editor: Direction 90\u00b0: Upwind length must be above 0 where the crest height is above 0."},
        {table->directions, 5, DirectionDataTable::ObstHeight, "-2",
         "Site editor: Direction 150\u00b0: Obstruction height must be 0 to 1000 m."},
    };
    for (const Case& c : refused) {
        edit(c.grid, c.row, c.column, QString::fromUtf8(c.typed));
        if (c.message)
            EXPECT_EQ(messageTexts(prompts), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        else
            EXPECT_TRUE(prompts.messages().isEmpty()) << c.typed;
    }
    // The cells show the site's values again.
    EXPECT_EQ(table->bands->item(0, 0)->text(), "2");
    EXPECT_EQ(table->bands->item(1, 1)->text(), "200");
    EXPECT_EQ(table->directions->item(3, DirectionDataTable::Crest)->text(), "0");
    // The last cell refused is the one selected, to be typed again.
    EXPECT_EQ(table->currentDirection(), 5);
    EXPECT_EQ(table->directions->currentColumn(), int(DirectionDataTable::ObstHeight));
    table->setCurrentDirection(3);

    // Bands: add one before the first, change it, then copy the direction to all.
    table->bands->setCurrentCell(0, 0);
    QTest::mouseClick(table->cmdAddBand, Qt::LeftButton);
    ASSERT_EQ(table->bands->rowCount(), 3);
    EXPECT_EQ(table->bands->item(0, 1)->text(), "0.5");
    edit(table->bands, 0, 0, "5");
    edit(table->directions, 3, DirectionDataTable::Upwind, "150");
    edit(table->directions, 3, DirectionDataTable::Crest, "30");
    EXPECT_TRUE(prompts.messages().isEmpty());
    QTest::mouseClick(table->cmdCopyToAll, Qt::LeftButton);
    press(dialog.buttons(), QDialogButtonBox::Ok);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    for (const WindDirectionData& d : engine.site().Direction) {
        ASSERT_EQ(d.Bands.size(), 3);
        EXPECT_EQ(d.Bands[0].mapCategory, 5);
        EXPECT_EQ(d.Bands[0].outerDistance, 0.5);
        EXPECT_EQ(d.CrestHeight, 30);
        EXPECT_EQ(d.UpwindLength, 150);
    }
}

// A size kept from an earlier session never narrows a column: each shows as wide as its
// heading and values need, as far as the screen holds the table (the test's screen is
// too narrow for all of them: ItsButtonsStayOnANarrowScreen).
TEST(SiteEditorDialog, AKeptSizeNeverNarrowsAColumn) {
    Engine engine;
    WindSite site = engine.site();
    site.Direction[4].UpwindLength = 99999.5; // a wide number
    ASSERT_TRUE(engine.setSite(site, engine.options()));
    QFile::remove(WindDialog::windowPositionsPath());
    int tableWidth = 0;
    for (const bool keptSmall : {false, true}) {
        if (keptSmall)
            testsupport::writeAll(
                WindDialog::windowPositionsPath(),
                "[SiteEditorDialog]\r\nLeft=300\r\nTop=300\r\nWidth=7950\r\nHeight=6300\r\n");
        SiteEditorDialog dialog(engine);
        showActive(dialog);
        QCoreApplication::processEvents();
        QTableWidget* table = dialog.directionData->directions;
        if (!keptSmall) tableWidth = table->width();
        EXPECT_EQ(table->width(), tableWidth) << keptSmall;
        const int last = table->columnCount() - 1;
        for (int c = 0; c < last; ++c)
            EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c)) << c;
        dialog.reject();
    }
}

TEST(SiteEditorDialog, CancelLeavesTheSiteAsItWas) {
    Engine engine;
    const WindSite before = engine.site();
    ScriptedPrompts prompts;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    type(dialog.siteFields->txtTitle, "Changed");
    dialog.directionData->directions->item(0, DirectionDataTable::ObstHeight)->setText("12");
    press(dialog.buttons(), QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(engine.site(), before);
}

// A cell still being typed in when OK is pressed by its Alt key (the focus staying in
// the cell) is taken as a click on OK takes it; a cell refused as it is taken keeps
// the dialog open. Escape in the cell puts it back and leaves the dialog open.
TEST(SiteEditorDialog, OkTakesTheCellStillBeingTyped) {
    const auto typeInCell = [](QTableWidget* grid, int row, int column, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        grid->editItem(grid->item(row, column));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, grid);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
        QTest::keyClicks(editor, text);
    };
    const struct {
        const char* way;
        std::function<void(SiteEditorDialog&)> ok;
    } ways[] = {
        {"Alt+O",
         [](SiteEditorDialog&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
             QTest::qWait(250); // the button's click, shown pressed first
         }},
        {"OK clicked from code",
         [](SiteEditorDialog& d) { d.buttons()->button(QDialogButtonBox::Ok)->click(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        Engine engine;
        ScriptedPrompts prompts;
        SiteEditorDialog dialog(engine);
        showActive(dialog);
        QTableWidget* grid = dialog.directionData->directions;

        typeInCell(grid, 4, DirectionDataTable::ObstHeight, "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(grid->item(4, DirectionDataTable::ObstHeight)->text(), "0");

        prompts.answer(vb::vbOK);
        typeInCell(grid, 4, DirectionDataTable::ObstHeight, "x");
        w.ok(dialog);
        EXPECT_EQ(messageTexts(prompts),
                  QStringList{"Site editor: Direction 120\u00b0: \"x\" is not a number."});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(engine.site().Direction[4].ObstHeight, 0.0);

        prompts.clear();
        typeInCell(grid, 4, DirectionDataTable::ObstHeight, "12");
        w.ok(dialog);
        EXPECT_TRUE(prompts.messages().isEmpty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(engine.site().Direction[4].ObstHeight, 12.0);
    }

    // The wizard's Finish likewise.
    Engine engine;
    ScriptedPrompts prompts;
    SiteWizard wizard(engine);
    showActive(wizard);
    type(wizard.siteFields->txtSiteAltitude, "120");
    wizard.next();
    wizard.next();
    wizard.next();
    ASSERT_EQ(wizard.currentId(), SiteWizard::ObstructionsPage);
    typeInCell(wizard.obstructions->directions, 2, 0, "9");
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(engine.site().Direction[2].ObstHeight, 9.0);
}

TEST(SiteEditorDialog, EditSiteRaisesOnEditedOnlyOnOK) {
    Engine engine;
    WindEngineDialogs ui;
    engine.setUi(&ui);
    int edited = 0;
    QObject::connect(&engine, &IWindEngine::OnEdited, [&] { ++edited; });
    ScriptedPrompts prompts;
    testsupport::whenModal([](QWidget* w) {
        auto* dialog = qobject_cast<SiteEditorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->siteFields->txtTitle->setText("Edited");
        press(dialog->buttons(), QDialogButtonBox::Ok);
    });
    engine.EditSite();
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(engine.Title(), "Edited");
    testsupport::whenModal(
        [](QWidget* w) { press(static_cast<SiteEditorDialog*>(w)->buttons(), QDialogButtonBox::Cancel); });
    engine.EditSite();
    EXPECT_EQ(edited, 1);
}

TEST(WindOptionsDialog, ChoicesReachTheEngineOnOK) {
    Engine engine;
    ScriptedPrompts prompts;
    {
        WindOptionsDialog dialog(engine);
        showActive(dialog);
        EXPECT_FALSE(dialog.cboStartMonth->isEnabled());
        dialog.cboSeason->setCurrentIndex(3);
        EXPECT_TRUE(dialog.cboStartMonth->isEnabled());
        dialog.cboStartMonth->setCurrentIndex(5);
        dialog.cboUnits->setCurrentIndex(1);
        dialog.cboAirDensity->setCurrentIndex(1);
        dialog.chkUKSd->setChecked(false);
        dialog.chkAltitudeFactor->setChecked(false);
        press(dialog.buttons(), QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const WindOptions& o = engine.options();
    EXPECT_EQ(o.Season, 3);
    EXPECT_EQ(o.StartMonth, 5);
    EXPECT_EQ(o.Units, 1);
    EXPECT_EQ(o.AirDensity, 1.25);
    EXPECT_FALSE(o.UKSd);
    EXPECT_TRUE(o.Obstructions);
    EXPECT_FALSE(o.AltitudeFactor);

    const WindOptions before = engine.options();
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    dialog.cboUnits->setCurrentIndex(0);
    press(dialog.buttons(), QDialogButtonBox::Cancel);
    EXPECT_EQ(engine.options(), before);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST(WindOptionsDialog, AnOrographyFileIsCheckedWhenChosen) {
    Engine engine;
    const QString folder = testsupport::freshFolder("orography");
    QByteArray good;
    for (int b = 0; b < 360; b += 30)
        good += QByteArray::number(b) + " 10 1.2\r\n";
    testsupport::writeAll(folder + "/good.txt", good);
    testsupport::writeAll(folder + "/bad.txt", "0 10 1.2\r\n");
    ScriptedPrompts prompts;
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    const auto choose = [&](int mode) {
        dialog.cboTopography->setCurrentIndex(mode);
        Q_EMIT dialog.cboTopography->activated(mode);
    };
    prompts.answer(folder + "/bad.txt").answer(vb::vbOK);
    choose(1);
    EXPECT_EQ(
        messageTexts(prompts),
        QStringList{
            "Options: The orography file is refused: the orography file gives no factor for bearing 30."});
    EXPECT_EQ(dialog.cboTopography->currentIndex(), 0);
    prompts.clear();
    prompts.cancel();
    choose(1);
    EXPECT_EQ(dialog.cboTopography->currentIndex(), 0);
    prompts.clear();
    prompts.answer(folder + "/good.txt");
    choose(1);
    EXPECT_EQ(dialog.cboTopography->currentIndex(), 1);
    EXPECT_EQ(dialog.txtShFile->text(), folder + "/good.txt");
    press(dialog.buttons(), QDialogButtonBox::Ok);
    EXPECT_EQ(engine.TopogMode(), 1);
    EXPECT_EQ(engine.ShFile(), folder + "/good.txt");
}

// A site names its orography file without a folder: the file lies beside the
// site file, where the engine reads it. Choosing "External data file" again
// takes it from there without a question, and Browse opens in that folder,
// wherever the program was started.
// From the keyboard the arrow keys pass over "External data file" to "None (flat)"
// without its file being asked for; stopped on it, the file is asked for once the list
// is left, or at OK. (Each key asked at once and, cancelled, put the list back where it
// was: "None (flat)" could not be reached with the arrow keys.)
TEST(WindOptionsDialog, TheArrowKeysPassOverTheExternalFile) {
    Engine engine;
    ScriptedPrompts prompts;
    {
        WindOptionsDialog dialog(engine);
        showActive(dialog);
        QComboBox* list = dialog.cboTopography;
        list->setFocus();
        ASSERT_EQ(list->currentIndex(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentText(), "None (flat)");
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::qWait(20);
        EXPECT_TRUE(prompts.records().isEmpty());
        press(dialog.buttons(), QDialogButtonBox::Ok);
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(engine.TopogMode(), 2);
    }
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    QComboBox* list = dialog.cboTopography;
    const struct {
        const char* way;
        Qt::Key key;
    } leaving[] = {{"Tab", Qt::Key_Tab}, {"Return for OK", Qt::Key_Return}};
    for (const auto& l : leaving) {
        SCOPED_TRACE(l.way);
        prompts.clear();
        prompts.cancel();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        ASSERT_EQ(list->currentText(), "External data file");
        EXPECT_TRUE(prompts.records().isEmpty()); // not yet
        QTest::keyClick(list, l.key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !prompts.records().isEmpty(); }));
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records()[0].title, "Orography file");
        // Cancelled: the list goes back, and OK does not close the dialog on it.
        EXPECT_EQ(list->currentText(), "None (flat)");
        EXPECT_TRUE(dialog.isVisible());
    }
    // Escape with it chosen cancels the dialog and asks nothing.
    prompts.clear();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(list->currentText(), "External data file");
    QTest::keyClick(list, Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(engine.TopogMode(), 2);
}

// The wheel over the list in hand passes over "External data file" as the arrow
// keys do: each notch asked for the file at once and, cancelled, turned the list
// back, so the wheel never reached "None (flat)". Stopped on it, the file is asked
// for at OK.
TEST(WindOptionsDialog, TheWheelPassesOverTheExternalFile) {
    Engine engine;
    ScriptedPrompts prompts;
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    QComboBox* list = dialog.cboTopography;
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    const auto notch = [list](bool down) {
        const QPointF at = QRectF(list->rect()).center();
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    };
    notch(true);
    EXPECT_EQ(list->currentText(), "External data file");
    notch(true);
    EXPECT_EQ(list->currentText(), "None (flat)");
    EXPECT_TRUE(prompts.records().isEmpty());

    notch(false);
    ASSERT_EQ(list->currentText(), "External data file");
    QTest::qWait(20);
    EXPECT_TRUE(prompts.records().isEmpty()); // not yet
    prompts.cancel();
    press(dialog.buttons(), QDialogButtonBox::Ok);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].title, "Orography file");
    EXPECT_EQ(list->currentText(), "None (flat)");
    EXPECT_TRUE(dialog.isVisible());
    press(dialog.buttons(), QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(engine.TopogMode(), 2);
}

TEST(WindOptionsDialog, AnOrographyFileNamedWithoutAFolderIsTheOneBesideTheSite) {
    Engine engine;
    const QString folder = testsupport::freshFolder("orography") + "/Job";
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray good;
    for (int b = 0; b < 360; b += 30)
        good += QByteArray::number(b) + " 10 1.2\r\n";
    testsupport::writeAll(folder + "/hills.txt", good);
    WindSite site = engine.site();
    site.ShFile = QStringLiteral("hills.txt");
    WindOptions options = engine.options();
    options.TopogMode = 0;
    ASSERT_TRUE(WindSiteFile::save(folder + "/site.gsd", site, options));
    ASSERT_TRUE(engine.LoadSite(folder + "/site.gsd")) << engine.lastError().toStdString();
    ASSERT_NE(QDir::currentPath(), folder);

    ScriptedPrompts prompts;
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    dialog.cboTopography->setCurrentIndex(1);
    Q_EMIT dialog.cboTopography->activated(1);
    EXPECT_TRUE(prompts.records().isEmpty()) << "the file beside the site is read, nothing asked";
    EXPECT_EQ(dialog.cboTopography->currentIndex(), 1);
    EXPECT_EQ(dialog.txtShFile->text(), "hills.txt");
    ASSERT_TRUE(dialog.cmdBrowseShFile->isEnabled());

    prompts.cancel();
    QTest::mouseClick(dialog.cmdBrowseShFile, Qt::LeftButton);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, Kind::OpenFile);
    EXPECT_EQ(prompts.records()[0].initDir, folder);

    press(dialog.buttons(), QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(engine.TopogMode(), 1);
    EXPECT_EQ(engine.ShFile(), "hills.txt") << "the site keeps the name as it gives it";
}

// The orography file a site names without a folder is gone from beside the
// site file: choosing "External data file" asks for it, and the question opens
// in the site's folder, where it was to be, as Browse does.
TEST(WindOptionsDialog, AMissingOrographyFileIsAskedForBesideTheSite) {
    Engine engine;
    const QString folder = testsupport::freshFolder("orography-gone") + "/Job";
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray good;
    for (int b = 0; b < 360; b += 30)
        good += QByteArray::number(b) + " 10 1.2\r\n";
    testsupport::writeAll(folder + "/hills.txt", good);
    WindSite site = engine.site();
    site.ShFile = QStringLiteral("hills.txt");
    WindOptions options = engine.options();
    options.TopogMode = 0;
    ASSERT_TRUE(WindSiteFile::save(folder + "/site.gsd", site, options));
    ASSERT_TRUE(engine.LoadSite(folder + "/site.gsd")) << engine.lastError().toStdString();
    ASSERT_TRUE(QFile::remove(folder + "/hills.txt"));
    ASSERT_NE(QDir::currentPath(), folder);

    ScriptedPrompts prompts;
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    prompts.cancel();
    dialog.cboTopography->setCurrentIndex(1);
    Q_EMIT dialog.cboTopography->activated(1);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, Kind::OpenFile);
    EXPECT_EQ(prompts.records()[0].title, "Orography file");
    EXPECT_EQ(prompts.records()[0].initDir, folder);
    EXPECT_EQ(dialog.cboTopography->currentIndex(), 0) << "cancelled: the choice is refused";

    // A site naming no file: the question opens where file dialogs always do,
    // not in the folder the program was started in.
    Engine fresh;
    ASSERT_TRUE(fresh.ShFile().isEmpty());
    WindOptionsDialog first(fresh);
    showActive(first);
    prompts.cancel();
    first.cboTopography->setCurrentIndex(1);
    Q_EMIT first.cboTopography->activated(1);
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records()[1].initDir, QString());
}

// The site file keeps the orography file's name in Windows-1252: a name it
// could keep only with "?" in it (a folder named in Polish) is refused where
// it is chosen, since the saved site would not open again.
TEST(WindOptionsDialog, AnOrographyFileNameTheSiteFileCannotHoldIsRefused) {
    Engine engine;
    const QString folder = testsupport::freshFolder("orography") + QString::fromUtf8("/Dane \u0142");
    ASSERT_TRUE(QDir().mkpath(folder));
    QByteArray good;
    for (int b = 0; b < 360; b += 30)
        good += QByteArray::number(b) + " 10 1.2\r\n";
    testsupport::writeAll(folder + "/good.txt", good);
    ScriptedPrompts prompts;
    WindOptionsDialog dialog(engine);
    showActive(dialog);
    prompts.answer(folder + "/good.txt").answer(vb::vbOK);
    dialog.cboTopography->setCurrentIndex(1);
    Q_EMIT dialog.cboTopography->activated(1);
    EXPECT_EQ(messageTexts(prompts),
              QStringList{QString::fromUtf8("Options: The orography file name cannot hold "
                                            "\u0142: site files keep Windows-1252 "
                                            "characters only.")});
    EXPECT_EQ(dialog.cboTopography->currentIndex(), 0);
    EXPECT_TRUE(dialog.txtShFile->text().isEmpty());
    EXPECT_FALSE(engine.setShFile(folder + "/good.txt"));
    EXPECT_TRUE(engine.ShFile().isEmpty());
}

TEST(SiteWizard, ManualPagesThenFinish) {
    Engine engine;
    engine.setSiteAltWarn(true);
    const WindSite before = engine.site();
    ScriptedPrompts prompts;
    {
        SiteWizard wizard(engine);
        showActive(wizard);
        EXPECT_EQ(wizard.currentId(), SiteWizard::LocationPage);
        prompts.answer(vb::vbOK);
        type(wizard.siteFields->txtBaseV, "0");
        EXPECT_EQ(wizard.siteFields->txtBaseV->text(), "25");
        type(wizard.siteFields->txtBaseV, "24");
        prompts.answer(vb::vbOK);
        wizard.next();
        EXPECT_EQ(messageTexts(prompts),
                  QStringList({"Site wizard: Basic wind speed must be above 0 and at most 100 m/s.",
                               "Site wizard: The site altitude is 0 m. Check it: the altitude "
                               "factor depends on it."}));
        ASSERT_EQ(wizard.currentId(), SiteWizard::TerrainPage);
        wizard.terrain->bands->item(0, 0)->setText("3");
        wizard.next();
        ASSERT_EQ(wizard.currentId(), SiteWizard::TopographyPage);
        wizard.next();
        ASSERT_EQ(wizard.currentId(), SiteWizard::ObstructionsPage);
        wizard.obstructions->directions->item(2, 0)->setText("9");
        wizard.button(QWizard::CancelButton)->click();
        EXPECT_EQ(engine.site(), before); // Cancel keeps the site
    }
    prompts.clear();
    SiteWizard wizard(engine);
    showActive(wizard);
    type(wizard.siteFields->txtSiteAltitude, "120");
    wizard.next();
    wizard.terrain->bands->item(0, 0)->setText("3");
    wizard.next();
    wizard.next();
    wizard.obstructions->directions->item(2, 0)->setText("9");
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(engine.SiteAltitude(), 120.0f);
    EXPECT_EQ(engine.site().Direction[0].Bands[0].mapCategory, 3);
    EXPECT_EQ(engine.site().Direction[2].ObstHeight, 9.0);
    EXPECT_TRUE(engine.site().BaseVConfirmed);
}

// A field's help is read whole on the help line of a dialog at its default size.
TEST(WindEngineDialogs, AFieldsHelpShowsWhole) {
    Engine engine;
    QFile::remove(WindDialog::windowPositionsPath());
    const auto shownWhole = [](RQHelpLine* line) {
        const QRect room = line->contentsRect();
        const QRect needed = line->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 10000), line->wordWrap() ? int(Qt::TextWordWrap) : 0, line->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    const auto helpOf = [&](QWidget* field, RQHelpLine* line) {
        field->setFocus();
        QCoreApplication::processEvents();
        EXPECT_NE(line->text(), line->DefaultText()) << field->objectName().toStdString();
        EXPECT_TRUE(shownWhole(line)) << line->text().toStdString();
    };
    {
        // Each page's table says what its own columns hold.
        SiteWizard wizard(engine);
        showActive(wizard);
        const auto line = [&] { return wizard.currentPage()->findChild<RQHelpLine*>(); };
        wizard.next();
        ASSERT_EQ(wizard.currentId(), SiteWizard::TerrainPage);
        helpOf(wizard.terrain->directions, line());
        EXPECT_EQ(line()->text(),
                  "Data of each wind direction; select a direction to edit its terrain bands");
        helpOf(wizard.terrain->bands, line());
        wizard.next();
        const int heightBefore = wizard.topography->directions->height();
        helpOf(wizard.topography->directions, line());
        EXPECT_EQ(line()->text(),
                  "Data of each wind direction; X is negative upwind of the crest, a downwind "
                  "length of 0 marks a cliff or escarpment");
        EXPECT_EQ(wizard.topography->directions->height(), heightBefore); // nothing moves
        wizard.next();
        // Obstructions count in dense town only: the page does not promise them in suburbs.
        EXPECT_EQ(wizard.currentPage()->subTitle(),
                  "For each direction the average height and spacing of the buildings upwind (used in "
                  "dense town terrain).");
        helpOf(wizard.obstructions->directions, line());
        EXPECT_EQ(line()->text(), "Data of each wind direction; the average height and spacing of the "
                                  "buildings upwind, used in dense town terrain");
        wizard.reject();
    }
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    helpOf(dialog.directionData->directions, dialog.helpLine());
    helpOf(dialog.directionData->bands, dialog.helpLine());
    dialog.reject();
}

// A dialog opens in its first field; OK and Cancel come after the last field, so
// Shift+Tab from the first field reaches Cancel, then OK, and Tab from Cancel the first field.
TEST(WindEngineDialogs, ADialogOpensInItsFirstFieldWithItsButtonsLastInTheTabOrder) {
    Engine engine;
    const auto check = [](WindDialog& dialog, QWidget* first, const char* name) {
        SCOPED_TRACE(name);
        showActive(dialog);
        EXPECT_EQ(QApplication::focusWidget(), first);
        QWidget* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
        QWidget* cancel = dialog.buttons()->button(QDialogButtonBox::Cancel);
        QTest::keyClick(first, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), cancel);
        QTest::keyClick(cancel, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QTest::keyClick(cancel, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), ok); // the next field
        dialog.reject();
    };
    {
        SiteEditorDialog editor(engine);
        check(editor, editor.siteFields->txtSiteID, "site editor");
    }
    WindOptionsDialog options(engine);
    check(options, options.cboSeason, "options");
}

// The options and the site editor, opened from the program's window as the program opens
// them: every caption whole, and nothing laid over its neighbour (the season table's last
// rows were under its note).
TEST(WindEngineDialogs, DialogsShowTheirTextsWhole) {
    Engine engine;
    QWidget window;
    window.showMaximized();
    WindEngineDialogs dialogs(&window);
    engine.setUi(&dialogs);
    const auto check = [](QWidget* dialog) {
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(dialog->objectName().toStdString());
        QCoreApplication::processEvents();
        EXPECT_EQ(testsupport::labelsTouchingOrClipped(dialog).join('\n').toStdString(), "");
        EXPECT_EQ(testsupport::controlsCutByTheirHolders(dialog).join('\n').toStdString(), "");
        EXPECT_EQ(testsupport::buttonCaptionsCut(dialog).join('\n').toStdString(), "");
        for (const QWidget* holder : dialog->findChildren<QWidget*>()) {
            QList<const QWidget*> shown;
            for (const QObject* o : holder->children())
                if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisible())
                    shown << static_cast<const QWidget*>(o);
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                        << shown[i]->objectName().toStdString() << " " << shown[i]->metaObject()->className()
                        << " and " << shown[j]->objectName().toStdString() << " "
                        << shown[j]->metaObject()->className();
        }
    };
    testsupport::whenModal([&](QWidget* d) {
        check(d);
        static_cast<QDialog*>(d)->reject();
    });
    engine.SetOptions();
    testsupport::whenModal([&](QWidget* d) {
        check(d);
        static_cast<QDialog*>(d)->reject();
    });
    engine.EditSite();
}

// Every Alt+letter of a dialog, and of each page of the wizard, reaches one control.
TEST(WindEngineDialogs, NoTwoCaptionsShareTheirAltKey) {
    Engine engine;
    {
        SiteEditorDialog editor(engine);
        showActive(editor);
        EXPECT_EQ(testsupport::clashingMnemonics(&editor).join("; ").toStdString(), "") << "site editor";
        editor.reject();
    }
    {
        WindOptionsDialog options(engine);
        showActive(options);
        EXPECT_EQ(testsupport::clashingMnemonics(&options).join("; ").toStdString(), "") << "options";
        options.reject();
    }
    SiteWizard wizard(engine);
    showActive(wizard);
    for (int page = SiteWizard::LocationPage; page <= SiteWizard::ObstructionsPage; ++page) {
        ASSERT_EQ(wizard.currentId(), page);
        EXPECT_EQ(testsupport::clashingMnemonics(&wizard).join("; ").toStdString(), "")
            << "wizard page " << page;
        wizard.next();
    }
    wizard.reject();
}

// Without a mouse: Tab from where a dialog or wizard page opens goes once round all its
// controls, into each direction table and out again to the buttons beside and below it,
// and comes back to where it began. (Moving from cell to cell, Tab never left a table.)
TEST(WindEngineDialogs, TabGoesOnceRoundEveryControlThroughTheTables) {
    Engine engine;
    // Each control Tab gives the focus to, in turn, until it is back where it began;
    // nullptr last when it never came back.
    const auto round = [] {
        QWidget* first = QApplication::focusWidget();
        QList<QWidget*> reached;
        for (int presses = 0; presses < 60; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first) return reached;
            reached << QApplication::focusWidget();
        }
        return reached << nullptr;
    };
    const auto check = [&](QWidget* window, const QList<QWidget*>& controls, const char* name) {
        SCOPED_TRACE(name);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->window(), window);
        const QList<QWidget*> reached = round();
        ASSERT_FALSE(reached.contains(nullptr))
            << "Tab stays in " << reached.at(reached.size() - 2)->objectName().toStdString();
        EXPECT_EQ(QSet<QWidget*>(reached.begin(), reached.end()).size(), reached.size()); // each once
        for (QWidget* control : controls)
            EXPECT_TRUE(reached.contains(control) || control == QApplication::focusWidget())
                << control->objectName().toStdString();
    };
    {
        SiteEditorDialog editor(engine);
        showActive(editor);
        const DirectionDataTable* t = editor.directionData;
        check(&editor,
              {t->directions, t->cmdCopyToAll, t->bands, t->cmdAddBand, t->cmdDeleteBand,
               editor.buttons()->button(QDialogButtonBox::Ok),
               editor.buttons()->button(QDialogButtonBox::Cancel)},
              "site editor");
        editor.reject();
    }
    {
        WindOptionsDialog options(engine);
        showActive(options);
        check(&options,
              {options.grdSeasonFactors, options.chkAltitudeFactor,
               options.buttons()->button(QDialogButtonBox::Ok)},
              "options");
        options.reject();
    }
    SiteWizard wizard(engine);
    showActive(wizard);
    wizard.next();
    check(&wizard,
          {wizard.terrain->directions, wizard.terrain->cmdCopyToAll, wizard.terrain->bands,
           wizard.button(QWizard::NextButton)},
          "terrain page");
    wizard.next();
    wizard.next();
    check(&wizard,
          {wizard.obstructions->directions, wizard.obstructions->cmdCopyToAll,
           wizard.button(QWizard::FinishButton)},
          "obstructions page");
    wizard.reject();
}

// A value refused in a cell is said in a message box; once the box is answered the focus
// is back in that cell, so the value typed next goes there. (It was left to whichever
// control the window system gave it, and the keys typed next went nowhere.)
TEST(SiteEditorDialog, ARefusedCellHasTheFocusOnceTheMessageIsAnswered) {
    QtPrompts boxes; // a real message box, which takes the focus while it is up
    Prompts* before = Prompts::install(&boxes);
    Engine engine;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    DirectionDataTable* table = dialog.directionData;
    const struct {
        QTableWidget* grid;
        int row, column;
    } cells[] = {{table->bands, 1, 1}, {table->directions, 2, DirectionDataTable::ObstHeight}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        c.grid->setFocus();
        c.grid->setCurrentCell(c.row, c.column);
        QTest::keyClicks(c.grid, "x"); // opens the cell's editor with the letter
        ASSERT_NE(QApplication::focusWidget(), c.grid);
        QString said;
        testsupport::whenModal([&said](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box)) said = message->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the cell is taken after the key
        ASSERT_TRUE(QTest::qWaitFor([&said] { return !said.isEmpty(); }));
        EXPECT_TRUE(said.endsWith("\"x\" is not a number.")) << said.toStdString();
        // The window system gives the dialog back its activation once the box has gone,
        // and with it the cell's editor.
        QTest::qWait(50);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget(), c.grid);
        EXPECT_EQ(c.grid->currentRow(), c.row);
        EXPECT_EQ(c.grid->currentColumn(), c.column);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&c] { return c.grid->item(c.row, c.column)->text() == "9"; }))
            << c.grid->item(c.row, c.column)->text().toStdString();
    }
    dialog.reject();
    Prompts::install(before);
}

// Tab and Shift+Tab in a cell being typed take the value and go on to the control
// Tab goes to from the table, as from a cell not being typed; a value refused keeps
// the focus in its cell. (The editor took Tab for the next cell and opened that one:
// a value typed and Tab went round the table's cells, never to the next control.)
TEST(SiteEditorDialog, TabInACellBeingTypedGoesOnToTheNextControl) {
    QtPrompts boxes; // a real message box, which takes the focus while it is up
    Prompts* before = Prompts::install(&boxes);
    Engine engine;
    SiteEditorDialog dialog(engine);
    showActive(dialog);
    DirectionDataTable* table = dialog.directionData;
    const struct {
        QTableWidget* grid;
        int row, column;
        const char* typed;
    } cells[] = {{table->bands, 0, 1, "7.5"}, {table->directions, 2, DirectionDataTable::ObstHeight, "12"}};
    for (const auto& c : cells)
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(c.grid->objectName().toStdString() + (key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
            c.grid->setFocus();
            c.grid->setCurrentCell(c.row, c.column);
            QTest::keyClick(c.grid, key);
            QWidget* next = QApplication::focusWidget();
            ASSERT_NE(next, c.grid);

            c.grid->setFocus();
            c.grid->setCurrentCell(c.row, c.column);
            const QString typed = QString::fromLatin1(c.typed);
            QTest::keyClicks(c.grid, typed.left(1)); // opens the cell's editor with the first key
            ASSERT_NE(QApplication::focusWidget(), c.grid);
            QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(QApplication::focusWidget(), next)
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                : "none");
            EXPECT_EQ(c.grid->item(c.row, c.column)->text(), c.typed);
            EXPECT_EQ(c.grid->currentRow(), c.row);
            EXPECT_EQ(c.grid->currentColumn(), c.column);
        }

    // Refused: the focus stays in the cell, not in the next one nor the next control.
    QTableWidget* grid = table->directions;
    grid->setFocus();
    grid->setCurrentCell(3, DirectionDataTable::ObstHeight);
    const QString old = grid->item(3, DirectionDataTable::ObstHeight)->text();
    QTest::keyClicks(grid, "x");
    QString said;
    testsupport::whenModal([&said](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) said = message->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&said] { return !said.isEmpty(); }));
    EXPECT_TRUE(said.endsWith("\"x\" is not a number.")) << said.toStdString();
    QTest::qWait(50);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), int(DirectionDataTable::ObstHeight));
    EXPECT_EQ(grid->item(3, DirectionDataTable::ObstHeight)->text(), old);
    dialog.reject();
    Prompts::install(before);
}

// A new site with Auto site: its terrain comes from the roughness analysis on the map
// data (sea towards the coast, town towards the towns), its altitude from the topography
// with TopogAuto, and its report says the data are synthetic. Without data the site
// editor takes over with the default terrain.
TEST(WindEngineDialogs, AutoSiteBuildsTheTerrainFromTheMap) {
    Engine engine;
    WindEngineDialogs ui;
    engine.setUi(&ui);
    ASSERT_TRUE(engine.setAutoSite(true));
    ASSERT_TRUE(engine.setTopogAuto(true));
    const int pause = TCategF::PauseMs;
    TCategF::PauseMs = 0;
    const QString mapFolder = testsupport::freshFolder("maps");
    maplib::SetMapDataFolder(mapFolder);
    const auto site = *maplib::GridReference::parse("SU900700"); // 490 km E, 170 km N

    // No data: the analysis closes by itself and the editor opens on the default terrain.
    bool editorOpened = false;
    testsupport::whenModalOf<SiteEditorDialog>([&](SiteEditorDialog* editor) {
        editorOpened = true;
        editor->reject();
    });
    engine.setPickedReference(site);
    engine.BuildSite();
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(engine.SiteID(), "SU900700");
    EXPECT_EQ(engine.site().Direction, WindSite::defaultSite().Direction);
    EXPECT_TRUE(engine.site().MapNote.isEmpty());
    engine.Calculate();
    const float defaultSea = engine.SeaDistance(6);

    for (const char* file : {"GBBCAT.QWL", "GBBTOP.QWL", "UK10CAT.QWL", "MapData.ini"})
        ASSERT_TRUE(QFile::copy(testsupport::dataPath(QStringLiteral("mapdata/") + QLatin1String(file)),
                                mapFolder + QLatin1Char('/') + QLatin1String(file)));
    engine.setPickedReference(site);
    engine.BuildSite();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const WindSite& built = engine.site();
    EXPECT_EQ(built.MapNote, "synthetic map data - not for design");
    EXPECT_TRUE(built.problem().isEmpty()) << built.problem().toStdString();
    // South: country, then the sea about 20 km off; east: the marsh and the sea beyond 60 km.
    engine.Calculate();
    EXPECT_NE(engine.SeaDistance(6), defaultSea);
    EXPECT_GT(engine.SeaDistance(6), 15.0f);
    EXPECT_LT(engine.SeaDistance(6), 27.0f);
    EXPECT_EQ(built.Direction[6].Bands.first().mapCategory, 2);
    EXPECT_GT(engine.SeaDistance(3), 55.0f);
    // West: the port town (categories 4 and 5) 10 to 26 km off.
    bool town = false;
    for (const auto& band : built.Direction[9].Bands)
        town = town || (band.mapCategory >= 4 && band.outerDistance > 8 && band.outerDistance < 30);
    EXPECT_TRUE(town) << WindSiteFile::toBytes(built, engine.options()).constData();
    for (const auto& direction : built.Direction)
        EXPECT_EQ(direction.Bands.last().outerDistance, 200.0);
    // The analysis works in single precision: a distance is taken to the metre, so the
    // editor and the site file show 7.984, not the 7.9843597412109375 it widens to.
    for (const auto& direction : built.Direction)
        for (const auto& band : direction.Bands)
            EXPECT_EQ(QString::number(band.outerDistance, 'f', 3).toDouble(), band.outerDistance)
                << WindDialog::numberText(band.outerDistance).toStdString();
    // The altitude of the site's topography cell.
    maplib::CellGrid topography;
    ASSERT_TRUE(maplib::GBCkmBytes(topography, maplib::TopographyMap, site.square()));
    EXPECT_EQ(built.SiteAltitude, 10.0 * (maplib::cell(topography, 90, 70) - '('));
    EXPECT_GT(built.SiteAltitude, 0.0);
    EXPECT_TRUE(engine.StdText().endsWith("; synthetic map data - not for design"));

    TCategF::PauseMs = pause;
    maplib::MapDataFolder.clear();
}

// F1 in each of the engine's windows asks the program's help for the engine's page.
TEST(WindEngineDialogs, F1InEachWindowAsksForTheEnginesPage) {
    Engine engine;
    WindEngineDialogs ui;
    engine.setUi(&ui);
    ScriptedPrompts prompts;
    QList<int> asked;
    MapLibHelp::setHandler([&](int context) { asked.append(context); });
    const auto pressF1ThenCancel = [](QWidget* w) {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_F1);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    testsupport::whenModal(pressF1ThenCancel);
    engine.EditSite();
    testsupport::whenModal(pressF1ThenCancel);
    engine.SetOptions();
    testsupport::whenModal(pressF1ThenCancel);
    ASSERT_FALSE(engine.AutoWizard());
    engine.RunWizard();
    MapLibHelp::setHandler({});
    EXPECT_EQ(asked, QList<int>({72, 72, 72}));
}

// Numbers as people type them: each one taken is the value the field and the
// direction's cell show again, and "-0" is nought, never shown or saved as "-0";
// text that is no plain number, or a value past a limit, is refused by name.
TEST(SiteEditorDialog, NumbersAsPeopleTypeThemAreTakenOrRefusedWhole) {
    struct Case {
        const char* typed;
        const char* shownAgain; // nullptr: refused with the message
        const char* message;
    } cases[] = {
        {".5", "0.5", nullptr},
        {"5.", "5", nullptr},
        {"+5", "5", nullptr},
        {"-0", "0", nullptr},
        {"-0.0", "0", nullptr},
        {"0.0", "0", nullptr},
        {"  5 ", "5", nullptr},
        {"007", "7", nullptr},
        {"1e3", "1000", nullptr},
        {"1E-2", "0.01", nullptr},
        {"5000", "5000", nullptr},
        {"-500", "-500", nullptr},
        {"5 m", nullptr, "\"5 m\" is not a number."},
        {"5mm", nullptr, "\"5mm\" is not a number."},
        {"1d2", nullptr, "\"1d2\" is not a number."},
        {"&H10", nullptr, "\"&H10\" is not a number."},
        {"1,000", nullptr, "\"1,000\" is not a number."},
        {"1.000.5", nullptr, "\"1.000.5\" is not a number."},
        {"1/2", nullptr, "\"1/2\" is not a number."},
        {"123456789012345678901234567890", nullptr, "Site altitude must be -500 to 5000 m."},
        {"5000.1", nullptr, "Site altitude must be -500 to 5000 m."},
        {"-500.1", nullptr, "Site altitude must be -500 to 5000 m."},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        Engine engine;
        ScriptedPrompts prompts;
        {
            SiteEditorDialog dialog(engine);
            showActive(dialog);
            prompts.answer(vb::vbOK);
            type(dialog.siteFields->txtSiteAltitude, typed);
            if (!c.shownAgain) {
                EXPECT_EQ(messageTexts(prompts), QStringList{QStringLiteral("Site editor: ") + c.message})
                    << c.typed;
                EXPECT_EQ(dialog.siteFields->txtSiteAltitude->text(), "0") << c.typed;
                continue;
            }
            dialog.directionData->setCurrentDirection(2);
            dialog.directionData->directions->item(2, DirectionDataTable::Location)->setText(typed);
            EXPECT_TRUE(prompts.messages().isEmpty()) << c.typed;
            press(dialog.buttons(), QDialogButtonBox::Ok);
            ASSERT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
        }
        for (const double kept : {engine.site().SiteAltitude, engine.site().Direction[2].SiteLocation})
            EXPECT_FALSE(WindSiteFile::numberText(kept).startsWith(QStringLiteral("-0"))) << c.typed;
        SiteEditorDialog again(engine);
        showActive(again);
        EXPECT_EQ(again.siteFields->txtSiteAltitude->text(), QLatin1String(c.shownAgain)) << c.typed;
        again.directionData->setCurrentDirection(2);
        EXPECT_EQ(again.directionData->directions->item(2, DirectionDataTable::Location)->text(),
                  QLatin1String(c.shownAgain))
            << c.typed;
    }
}
