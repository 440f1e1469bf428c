#include "pressure/app/TForm1.h"

#include "platform/controls/RQField.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "pressure/app/CorvellCp2Text.h"
#include "QtPrinting.h"
#include "RecordingCorvellCp2.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

namespace {

struct Fixture {
    RecordingCorvellCp2* cp = nullptr;
    std::unique_ptr<TForm1> form;

    Fixture() {
        auto engine = std::make_unique<RecordingCorvellCp2>();
        cp = engine.get();
        cp->h = 5;
        cp->w = 20;
        form = std::make_unique<TForm1>(std::move(engine));
    }
    // Lets the event loop run the evaluation the last changes asked for.
    void settle() {
        for (int i = 0; i < 3 && form->evaluationPending(); ++i)
            QCoreApplication::processEvents();
    }
    int evaluations() const { return int(cp->log.filter("ZoneIndex 24").size()); }
    QStringList memo1() const { return form->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts); }
    QStringList memo2() const { return form->Memo2->toPlainText().split('\n', Qt::SkipEmptyParts); }
};

void type(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

} // namespace

TEST(TForm1, StartsUpWithTheSetsInOrderAndOneEvaluation) {
    Fixture f;
    const QStringList expected{"TypeIndex 0", "Method 0",       "Dim_H 5",           "Dim_L 20",
                               "Dim_W 20",    "Dim_gap 0",      "AutoBreadth false", "Breadth 20",
                               "Depth 20",    "Wall_Corner 90", "Theta 0",           "AutoBreadth false",
                               "Rough false", "Eaves_Pitch 90", "Eaves_Radius 0",    "Parapet_H 0",
                               "Barrel_r 0",  "Roof_Pitch 5",   "Wall_Pitch 90",     "Solidity 0",
                               "ZoneIndex 0", "Reporting 0",    "Suction false",     "Theta 0"};
    EXPECT_EQ(f.cp->log.mid(0, expected.size()), expected);
    // Then one evaluation: each zone in turn, pressure case then suction case.
    const QStringList evaluation = f.cp->log.mid(expected.size());
    ASSERT_EQ(evaluation.size(), 75);
    for (int z = 0; z < 25; ++z) {
        EXPECT_EQ(evaluation[3 * z], QString("ZoneIndex %1").arg(z));
        EXPECT_EQ(evaluation[3 * z + 1], "Suction false");
        EXPECT_EQ(evaluation[3 * z + 2], "Suction true");
    }
    // The engine is left at zone Y with suction on, and no evaluation waits.
    EXPECT_EQ(f.cp->zone, 24);
    EXPECT_TRUE(f.cp->suction);
    EXPECT_FALSE(f.form->evaluationPending());
    EXPECT_EQ(f.form->Lblb->text(), "b = 10.000");
    EXPECT_EQ(f.form->lblbarrel1->text(), "r/W = 0.000");
    EXPECT_EQ(f.form->lblbarrel2->text(), "H/W = 0.250");

    // The type list offers the twelve surface types and takes no typed text.
    EXPECT_FALSE(f.form->CBtypes->isEditable());
    ASSERT_EQ(f.form->CBtypes->count(), 12);
    EXPECT_EQ(f.form->CBtypes->itemText(0), "Vertical wall");
    EXPECT_EQ(f.form->CBtypes->itemText(11), "Barrel Vault");
    EXPECT_EQ(f.form->windowTitle(), "CorvellCp2 Application");
}

TEST(TForm1, EditBoxesSendNumbersAsTypedAndNothingForOtherText) {
    Fixture f;
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {f.form->EdH, "Dim_H"},          {f.form->EdL, "Dim_L"},
        {f.form->EdW, "Dim_W"},          {f.form->EdGap, "Dim_gap"},
        {f.form->EdB, "Breadth"},        {f.form->EdD, "Depth"},
        {f.form->EdparapH, "Parapet_H"}, {f.form->EdEavesradius, "Eaves_Radius"},
        {f.form->Edbarrel, "Barrel_r"},  {f.form->EdSolidity, "Solidity"}};
    f.form->show();
    for (const auto& [box, property] : boxes) {
        box->clear();
        f.cp->log.clear();
        // Each keystroke is sent and evaluated on its own turn of the event loop.
        type(box, "1");
        f.settle();
        type(box, "2");
        f.settle();
        EXPECT_EQ(RecordingCorvellCp2::inputs(f.cp->log),
                  QStringList({QString("%1 1").arg(property), QString("%1 12").arg(property)}));
        EXPECT_EQ(f.evaluations(), 2) << property;
        // Text that is no number, and empty text, send nothing and redraw nothing.
        f.cp->log.clear();
        for (const char* bad : {"x", ""}) {
            box->setText(bad);
            Q_EMIT box->editingFinished(); // leaving the box runs its handler too
            f.settle();
        }
        EXPECT_EQ(f.cp->log, QStringList()) << property;
        box->setFocus();
    }
}

// A German keyboard's decimal, from the main keys or the keypad (KP_Separator
// types ","), sends the number shown: the height was left at 12 while the box
// showed "12,5".
TEST(TForm1, AHeightTypedWithAGermanKeyboardsDecimalIsSentWhole) {
    for (const bool keypad : {false, true}) {
        Fixture f;
        f.form->show();
        f.form->EdH->clear();
        type(f.form->EdH, "12");
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, keypad ? Qt::KeypadModifier : Qt::NoModifier,
                        QStringLiteral(","));
        QCoreApplication::sendEvent(f.form->EdH, &comma);
        type(f.form->EdH, "5");
        f.settle();
        EXPECT_EQ(f.form->EdH->text(), keypad ? "12.5" : "12,5");
        EXPECT_EQ(RecordingCorvellCp2::inputs(f.cp->log).last(), "Dim_H 12.5") << keypad;
    }
}

TEST(TForm1, SpinBoxesSendWholeNumbersAndNothingForOtherText) {
    Fixture f;
    const std::pair<QSpinBox*, const char*> boxes[] = {{f.form->Winddir, "Theta"},
                                                       {f.form->wallcorner, "Wall_Corner"},
                                                       {f.form->roofpitch, "Roof_Pitch"},
                                                       {f.form->wallpitch, "Wall_Pitch"},
                                                       {f.form->Eavespitch, "Eaves_Pitch"}};
    f.form->show();
    for (const auto& [box, property] : boxes) {
        f.cp->log.clear();
        box->setValue(-30);
        f.settle();
        EXPECT_EQ(RecordingCorvellCp2::inputs(f.cp->log), QStringList(QString("%1 -30").arg(property)));
        EXPECT_EQ(f.evaluations(), 1);
        // A lone minus sign is no whole number: nothing is sent (not 0).
        box->setFocus();
        box->selectAll();
        f.settle();
        f.cp->log.clear();
        QTest::keyClick(box, Qt::Key_Minus);
        ASSERT_EQ(box->text(), "-");
        f.settle();
        EXPECT_EQ(f.cp->log, QStringList()) << property;
    }
}

// Arabic, Persian and Hebrew write the minus with direction marks, which the
// locale's own reading refused: a negative angle was never sent, one shown
// could not be edited, and the walls' negative values were listed positive.
TEST(TForm1, NegativeNumbersUnderALocaleWhoseMinusCarriesMarks) {
    const QLocale saved;
    for (const char* name : {"he_IL", "ar_EG", "fa_IR"}) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        {
            TForm1 form;
            const QString first = form.Memo1->toPlainText().split('\n').first();
            EXPECT_EQ(CorvellCp2Text::toSingle(first.mid(first.indexOf(u':') + 1).section(u'&', 0, 0)), -1.2f)
                << first.toStdString();
        }
        Fixture f;
        f.form->show();
        f.cp->log.clear();
        f.form->Winddir->setValue(-30);
        f.settle();
        EXPECT_EQ(RecordingCorvellCp2::inputs(f.cp->log), QStringList("Theta -30"));
        f.form->Winddir->setFocus();
        QTest::keyClick(f.form->Winddir, Qt::Key_End);
        QTest::keyClick(f.form->Winddir, Qt::Key_Backspace);
        f.settle();
        EXPECT_EQ(f.form->Winddir->value(), -3);
        EXPECT_TRUE(RecordingCorvellCp2::inputs(f.cp->log).contains("Theta -3"));
        EXPECT_EQ(CorvellCp2Text::toWhole(QLocale().toString(-45)), -45);
        EXPECT_EQ(CorvellCp2Text::toSingle(QLocale().toString(-2.5)), -2.5f);
        EXPECT_EQ(CorvellCp2Text::fixed(-0.0004, 3), CorvellCp2Text::fixed(0, 3));
    }
    QLocale::setDefault(saved);
}

// The angles are whole degrees: "12,5" pasted was read as 125; then it was
// refused without a word. Now the box says why beside itself.
TEST(TForm1, AnAngleTakesNoMarkBetweenDigits) {
    Fixture f;
    f.form->show();
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    const std::pair<QSpinBox*, QString> boxes[] = {{f.form->Winddir, "Theta"},
                                                   {f.form->wallcorner, "Wall_Corner"},
                                                   {f.form->roofpitch, "Roof_Pitch"},
                                                   {f.form->wallpitch, "Wall_Pitch"},
                                                   {f.form->Eavespitch, "Eaves_Pitch"}};
    for (const auto& [box, property] : boxes) {
        box->setValue(30);
        f.settle();
        f.cp->log.clear();
        box->setFocus();
        QApplication::clipboard()->setText("12,5");
        QTest::keySequence(box, QKeySequence::SelectAll);
        QToolTip::hideText();
        for (int i = 0; i < 50 && QToolTip::isVisible(); ++i)
            QTest::qWait(20);
        QTest::keySequence(box, QKeySequence::Paste);
        for (int i = 0; i < 10 && !QToolTip::isVisible(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(QToolTip::isVisible()) << property.toStdString();
        EXPECT_EQ(QToolTip::text(), rqfield::notANumberText()) << property.toStdString();
        box->clearFocus();
        f.settle();
        EXPECT_EQ(box->text(), "30") << property.toStdString();
        EXPECT_FALSE(f.cp->log.contains(property + " 125")) << property.toStdString();
    }
}

TEST(TForm1, TheOtherInputsSendTheirState) {
    Fixture f;
    f.form->show();
    f.cp->log.clear();
    f.form->RGmethodDirectional->click();
    f.form->CBtypes->setCurrentIndex(4);
    f.form->CBrough->click();
    f.settle();
    EXPECT_EQ(RecordingCorvellCp2::inputs(f.cp->log), QStringList({"Method 1", "TypeIndex 4", "Rough true"}));
    EXPECT_EQ(f.evaluations(), 1) << "changes in one turn are evaluated once";

    // The window's activation hides the engine.
    f.cp->log.clear();
    f.form->FormActivate();
    EXPECT_EQ(f.cp->log, QStringList({"Enabled false", "Visible false"}));
}

TEST(TForm1, AutoBreadthShowsTheEnginesBreadthAndDepthWhenItSaysSo) {
    const struct {
        qint16 answer;
        bool boxesShown;
    } cases[] = {{-1, false}, {0, true}, {1, true}};
    for (const auto& c : cases) {
        Fixture f;
        f.form->show();
        f.cp->breadth = 12.34f;
        f.cp->autoBreadthAnswer = c.answer;
        f.form->CBautoB->click();
        f.settle();
        EXPECT_TRUE(f.cp->log.contains("AutoBreadth true"));
        EXPECT_EQ(f.form->EdB->isVisible(), c.boxesShown) << c.answer;
        EXPECT_EQ(f.form->EdD->isEnabled(), c.boxesShown) << c.answer;
        EXPECT_EQ(f.form->lblBB->isVisible(), !c.boxesShown) << c.answer;
        EXPECT_EQ(f.form->lblDD->isVisible(), !c.boxesShown) << c.answer;
        EXPECT_EQ(f.form->lblBB->text(), "12.3");
    }
}

// The parapet and eaves ratios are those the flat-roof table is entered by: over the
// height h, not over the scaling length.
TEST(TForm1, RatioLabelsGuardTheirDivisors) {
    const struct {
        float scaleB, h, w, parapet, radius, barrel;
        const char *b, *parap, *rad, *barrel1, *barrel2;
    } cases[] = {
        {10, 5, 20, 0.5f, 1, 4, "b = 10.000", "hp/h = 0.100", "r/h = 0.200", "r/W = 0.200", "H/W = 0.250"},
        {8, 10, 20, 2.5f, 1, 0, "b = 8.000", "hp/h = 0.250", "r/h = 0.100", "r/W = 0.000", "H/W = 0.500"},
        {0, 0, 20, 2.5f, 1, 0, "b = 0.000", "hp/h = error (H=0)", "r/h = error (H=0)", "r/W = 0.000",
         "H/W = 0.000"},
        {0, -3, 0, 0, 0, 0, "b = 0.000", "hp/h = error (H=0)", "r/h = error (H=0)", "r/W = error (W=0)",
         "H/W = error (W=0)"},
        {1234567, 5, -5, 0, 0, 0, "b = 1.23457E+06", "hp/h = 0.000", "r/h = 0.000", "r/W = error (W=0)",
         "H/W = error (W=0)"},
        // A divisor typed so near zero, or a part so large, that the ratio overflows: once "inf".
        {10, 1e-40f, 20, 0.5f, 0, 0, "b = 10.000", "hp/h = error (H=0)", "r/h = 0.000", "r/W = 0.000",
         "H/W = 0.000"},
        {10, 0.5f, 1e-40f, 3e38f, 1, 0, "b = 10.000", "hp/h = error (H=0)", "r/h = 2.000", "r/W = 0.000",
         "H/W = error (W=0)"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.cp->scaleB = c.scaleB;
        f.cp->h = c.h;
        f.cp->w = c.w;
        f.cp->parapet = c.parapet;
        f.cp->radius = c.radius;
        f.cp->barrel = c.barrel;
        f.form->Evaluate();
        EXPECT_EQ(f.form->Lblb->text(), c.b);
        EXPECT_EQ(f.form->lblparap->text(), c.parap);
        EXPECT_EQ(f.form->lblradius->text(), c.rad);
        EXPECT_EQ(f.form->lblbarrel1->text(), c.barrel1);
        EXPECT_EQ(f.form->lblbarrel2->text(), c.barrel2);
    }
}

// A height typed below 0 gives no scaling length, and the long error texts of the
// ratios leave the Miscellaneous group's captions whole.
TEST(TForm1, ANegativeHeightShowsNoScalingLengthAndTheCaptionsStayWhole) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QLabel* solidity = nullptr;
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->text() == "Canopy / wall solidity :") solidity = label;
    ASSERT_NE(solidity, nullptr);
    const int miscWidth = solidity->parentWidget()->width();
    form.EdH->selectAll();
    type(form.EdH, "-3");
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Lblb->text(), "b = 0.000");
    EXPECT_EQ(form.lblparap->text(), "hp/h = error (H=0)");
    EXPECT_EQ(form.lblradius->text(), "r/h = error (H=0)");
    EXPECT_TRUE(form.Memo2->toPlainText().contains("the height H must be greater than 0"));
    form.adjustSize();
    QCoreApplication::processEvents();
    EXPECT_GE(solidity->width(), solidity->sizeHint().width());
    EXPECT_EQ(solidity->parentWidget()->width(), miscWidth);
    for (QLabel* ratio : {form.lblparap, form.lblradius, form.lblbarrel1, form.lblbarrel2})
        EXPECT_GE(ratio->width(), ratio->sizeHint().width()) << ratio->text().toStdString();
}

TEST(TForm1, ListsAZoneWhenEitherCaseHasAValue) {
    Fixture f;
    auto& z = f.cp->zones;
    z[{0, false}] = {true, 0.7f, {}, {}};
    z[{0, true}] = {true, -1.3f, {}, {}};
    z[{1, false}] = {false, 5.0f, {}, {}}; // pressure case invalid
    z[{1, true}] = {true, -0.5f, {}, {}};
    z[{2, false}] = {true, 0.2f, {}, {}};
    z[{2, true}] = {false, 5.0f, {}, {}}; // suction case invalid
    z[{24, false}] = {true, -0.0004f, {}, {}};
    z[{24, true}] = {true, -0.2f, {}, {}};
    f.form->Evaluate();
    EXPECT_EQ(f.memo1(), QStringList({"A : 0.700 & -1.300", "B : -999.000 & -0.500", "C : 0.200 & 999.000",
                                      "Y : 0.000 & -0.200"}));
}

TEST(TForm1, ProvenanceListsErrorsAndCaveatsPerCaseAndWarningsOnce) {
    Fixture f;
    auto& z = f.cp->zones;
    f.cp->warnings = QStringList({": first warning", ": second warning"});
    z[{0, false}] = {true, 0.7f, {": surface error"}, {": caveat A pressure"}};
    z[{0, true}] = {true, -1.3f, {}, {": caveat A suction"}};
    z[{3, false}] = {false, 0, {}, {": same caveat"}};
    z[{3, true}] = {false, 0, {": D error"}, {": same caveat"}};
    f.form->Evaluate();
    EXPECT_EQ(f.memo2(), QStringList({"Zone A: surface error", "WARNING - All zones: first warning",
                                      "WARNING - All zones: second warning", "Zone A: caveat A pressure",
                                      "Zone A: caveat A suction", "Zone D: same caveat", "Zone D: D error",
                                      "Zone D: same caveat"}));
}

TEST(TForm1, AnInputThatFailsIsShownOnlyWhereItHasNoGuard) {
    Fixture f;
    ScriptedPrompts prompts;
    f.form->show();
    // An edit box's failure is silent and evaluates nothing.
    f.cp->throwOn = "Dim_H";
    f.cp->log.clear();
    type(f.form->EdH, "7");
    f.settle();
    EXPECT_EQ(f.cp->log, QStringList());
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The method's is shown in the standard error box.
    f.cp->throwOn = "Method";
    f.form->RGmethodDirectional->click();
    f.settle();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Method refused");
    EXPECT_EQ(prompts.messages()[0].title, "CorvellCp2");
    EXPECT_EQ(f.cp->log, QStringList());
}

TEST(TForm1, AnEvaluationRunsNoOtherEventsInside) {
    Fixture f;
    // A change that arrives while the lists are being refilled waits for the next turn.
    bool queued = false;
    f.cp->log.clear();
    f.cp->onSet = [&](const QString& entry) {
        if (entry == "ZoneIndex 0" && !queued) {
            queued = true;
            QMetaObject::invokeMethod(
                f.form.get(), [&] { f.cp->log << "queued change"; }, Qt::QueuedConnection);
        }
    };
    f.form->Evaluate();
    EXPECT_EQ(f.cp->log.last(), "Suction true");
    EXPECT_FALSE(f.cp->log.contains("queued change"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.cp->log.contains("queued change"));
}

TEST(CorvellCp2Text, ReadsAndWritesNumbers) {
    const std::pair<double, const char*> fixed3[] = {
        {20, "20.000"},     {-1.3f, "-1.300"},       {0.7333333, "0.733"},     {-0.0004, "0.000"},
        {-999, "-999.000"}, {1234.5678, "1234.570"}, {999999.4, "999999.000"}, {1234567, "1.23457E+06"}};
    for (const auto& [value, text] : fixed3)
        EXPECT_EQ(CorvellCp2Text::fixed(value, 3), text) << value;
    EXPECT_EQ(CorvellCp2Text::fixed(12.34, 1), "12.3");

    const std::pair<const char*, std::optional<float>> singles[] = {
        {"12", 12.0f},
        {" 2.5 ", 2.5f},
        {"-0.5", -0.5f},
        {"1e2", 100.0f},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1,000", std::nullopt},
        {"inf", std::nullopt},
        {"1e39", std::nullopt},
        // a German keyboard's comma: the decimal, unless it could group thousands
        {"12,5", 12.5f},
        {"0,25", 0.25f},
        {"-1,5", -1.5f},
        {"1,5,0", std::nullopt},
        {"1,5.0", std::nullopt},
        {"1,0000", 1.0f}};
    for (const auto& [text, value] : singles)
        EXPECT_EQ(CorvellCp2Text::toSingle(text), value) << text;
    EXPECT_EQ(CorvellCp2Text::toWhole("-45"), -45);
    EXPECT_EQ(CorvellCp2Text::toWhole("-"), std::nullopt);
    EXPECT_EQ(CorvellCp2Text::toWhole("2.5"), std::nullopt);
}

// An Arabic or Persian desktop shows its own digits and mark; its keyboards
// type those, or 0 to 9 and the point.
TEST(TForm1, ALocaleOfItsOwnDigitsReadsThemAndThePlainForm) {
    const QLocale saved;
    const std::pair<const char*, const char*> typed[] = {
        {"ar_EG", "\u0661\u0662\u066B\u0665"}, {"fa_IR", "\u06F1\u06F2\u066B\u06F5"}};
    for (const auto& [name, own] : typed) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(CorvellCp2Text::toSingle(QString::fromUtf8(own)), 12.5f);
        EXPECT_EQ(CorvellCp2Text::toSingle(QStringLiteral("12.5")), 12.5f);
        EXPECT_EQ(CorvellCp2Text::toSingle(QStringLiteral("-0.25")), -0.25f);
        EXPECT_EQ(CorvellCp2Text::toSingle(QStringLiteral("1,000")), std::nullopt);
        EXPECT_EQ(CorvellCp2Text::toSingle(CorvellCp2Text::fixed(12.5, 3)), 12.5f);
    }
    QLocale::setDefault(saved);
}

TEST(TForm1, WithItsOwnEngineListsTheWallsOfTheDefaultBuilding) {
    TForm1 form;
    EXPECT_EQ(form.Lblb->text(), "b = 10.000");
    EXPECT_EQ(form.Memo1->toPlainText().split('\n'),
              QStringList({"A : -1.200 & -1.200", "B : -0.800 & -0.800", "C : -0.500 & -0.500",
                           "D : 0.700 & 0.700", "E : -0.300 & -0.300"}));
    EXPECT_TRUE(
        form.Memo2->toPlainText().contains("Zone A: cpe,1 = -1.400 for loaded areas of 1 m² or less"));
    // A duo-pitch roof of 15 degrees, wind along the ridge.
    form.CBtypes->setCurrentIndex(4);
    form.roofpitch->setValue(15);
    form.Winddir->setValue(90);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Memo1->toPlainText().split('\n'),
              QStringList({"F : -1.300 & -1.300", "G : -1.300 & -1.300", "H : -0.600 & -0.600",
                           "I : -0.500 & -0.500"}));
}

// A decimal comma locale shows every number of the window with the comma,
// the engine's notes as well as the window's own lists and labels.
TEST(TForm1, TheProvenanceWritesNumbersAsTheWindowDoes) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TForm1 form;
    const QString lists = form.Memo1->toPlainText();
    const QString notes = form.Memo2->toPlainText();
    QLocale::setDefault(saved);
    EXPECT_EQ(form.Lblb->text(), "b = 10,000");
    EXPECT_TRUE(lists.startsWith("A : -1,200 & -1,200")) << lists.toStdString();
    EXPECT_TRUE(notes.contains("Zone A: cpe,1 = -1,400 for loaded areas of 1 m² or less"))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains("lack-of-correlation factor of 0,850 (h/d = 0,25)")) << notes.toStdString();
}

// A refusal concerns the whole surface; it is listed under the surface's first zone, so a
// roof's never names a zone A the roof does not have.
TEST(TForm1, ARefusalNamesAZoneTheSurfaceHas) {
    TForm1 form;
    form.show();
    const auto typeInto = [](QAbstractSpinBox* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QCoreApplication::processEvents();
    };
    const auto refusal = [&] { return form.Memo2->toPlainText().split('\n').first(); };
    struct Case {
        int type;
        const char* pitch;
        const char* height;
        const char* line;
    } cases[] = {
        {4, "0", "5",
         "Zone F: a roof pitch of 0° is outside the table (-45° to -5° and 5° to 75°; between -5° and 5° "
         "the roof is flat); no values given"},
        {3, "76", "5",
         "Zone F: a roof pitch of 76° is outside the table (5° to 75°; below 5° the roof is flat); no "
         "values given"},
        {2, "5", "0", "Zone F: the height H must be greater than 0; no values given"},
        {0, "5", "0", "Zone A: the height H must be greater than 0; no values given"},
        {11, "5", "5",
         "Zone A: barrel vaults are not covered - EN 1991-1-4 7.2.8 gives them as a chart only; no values "
         "given"},
    };
    for (const Case& c : cases) {
        form.CBtypes->setCurrentIndex(c.type);
        typeInto(form.roofpitch, c.pitch);
        form.EdH->setFocus();
        form.EdH->selectAll();
        QTest::keyClicks(form.EdH, QString::fromLatin1(c.height));
        QCoreApplication::processEvents();
        EXPECT_EQ(refusal().toStdString(), c.line) << c.type;
        EXPECT_EQ(form.Memo1->toPlainText(), "") << c.type;
    }
}

// Across the ridge each slope of a duo-pitch roof is half the depth deep: H lies
// beyond the windward e/10 strip and I beyond the leeward one, so a roof whose
// slopes are no deeper than e/10 lists neither.
TEST(TForm1, ANarrowDuoPitchRoofListsOnlyTheZonesItHas) {
    TForm1 form;
    form.show();
    form.CBtypes->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(form.CBtypes, Qt::Key_Down);
    ASSERT_EQ(form.CBtypes->currentText(), "Duo-pitch roof");
    const auto typeInto = [](QWidget* box, const char* text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
        QCoreApplication::processEvents();
    };
    typeInto(form.roofpitch, "15");
    typeInto(form.EdD, "4"); // e = 10: slopes of 2 m
    EXPECT_EQ(form.Memo1->toPlainText().split('\n'),
              QStringList({"F : 0.200 & -0.900", "G : 0.200 & -0.800", "H : 0.200 & -0.300",
                           "I : 0.000 & -0.400", "J : 0.000 & -1.000"}));
    typeInto(form.EdD, "1.5"); // slopes of 0.75 m, within the 1 m strips
    EXPECT_EQ(form.Lblb->text(), "b = 10.000");
    EXPECT_EQ(form.Memo1->toPlainText().split('\n'),
              QStringList({"F : 0.200 & -0.900", "G : 0.200 & -0.800", "J : 0.000 & -1.000"}));
}
