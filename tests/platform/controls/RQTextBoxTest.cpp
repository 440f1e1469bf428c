#include "platform/controls/RQTextBox.h"

#include "platform/controls/RQColors.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQKeys.h"
#include "platform/controls/RQNumberText.h"
#include "QtPrinting.h"
#include "TypeText.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// A window with two boxes, a plain button and a help line, shown and active.
struct Window {
    QWidget w;
    RQTextBox* a = new RQTextBox(&w);
    RQTextBox* b = new RQTextBox(&w);
    QPushButton* button = new QPushButton("Go", &w);
    RQHelpLine* help = new RQHelpLine(&w);
    Window() {
        auto* layout = new QVBoxLayout(&w);
        for (QWidget* x : std::initializer_list<QWidget*>{a, b, button, help})
            layout->addWidget(x);
        a->setHelpLine(help);
        b->setHelpLine(help);
        a->setHelpText("Help for A");
        b->setHelpText("Help for B");
        help->setDefaultText("Company address");
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        button->setFocus(); // the first field took the focus as the window opened
    }
};
} // namespace

TEST(RQTextBox, NumericValueThroughFormat) {
    RQTextBox box;
    EXPECT_EQ(box.NumericValue(), 0.0f); // empty reads 0
    box.setNumericFormat(true);
    box.setFormat("0.000");
    box.setNumericValue(1.5);
    EXPECT_EQ(box.Text(), "1.500");
    EXPECT_FLOAT_EQ(box.NumericValue(), 1.5f);
    box.setNumericValue(0.1);
    EXPECT_EQ(box.Text(), "0.100");
    EXPECT_EQ(box.NumericValue(), 0.1f); // single precision, as the forms read it
    box.setFormatZeroAsBlank(true);
    box.setNumericValue(0);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.NumericValue(), 0.0f);

    RQTextBox whole; // a text box with a number picture but no numeric format
    whole.setFormat("0");
    whole.setFormatZeroAsBlank(true);
    whole.setNumericValue(12);
    EXPECT_EQ(whole.Text(), "12");
    whole.setNumericValue(0);
    EXPECT_EQ(whole.Text(), "");
    whole.setText("  7 ");
    EXPECT_EQ(whole.NumericValue(), 7.0f);
}

TEST(RQTextBox, ChangeIsRaisedForProgramAndUserEdits) {
    Window win;
    QSignalSpy change(win.a, &RQTextBox::Change);
    win.a->setText("abc");
    EXPECT_EQ(change.count(), 1);
    win.a->setText("abc"); // no change, no event
    EXPECT_EQ(change.count(), 1);
    win.a->setFocus();
    QTest::keyClicks(win.a, "d");
    EXPECT_EQ(change.count(), 2);

    // Reformatting on leaving the box changes the look, not the value.
    win.b->setNumericFormat(true);
    win.b->setFormat("0.000");
    EXPECT_EQ(win.b->Text(), "0.000");
    QSignalSpy changeB(win.b, &RQTextBox::Change);
    win.a->setFocus();
    QTest::keyClick(win.a, Qt::Key_Tab); // tabbing in selects the whole text
    QTest::keyClicks(win.b, "2.5");
    EXPECT_EQ(changeB.count(), 3);
    win.a->setFocus();
    EXPECT_EQ(win.b->Text(), "2.500");
    EXPECT_EQ(changeB.count(), 3);
}

TEST(RQTextBox, TypingFollowsMaskLengthAndRefusedKeys) {
    Window win;
    const struct {
        const char* mask;
        int maxLength;
        bool numeric;
        const char* refused;
        const char* typed;
        const char* result;
    } cases[] = {
        {"##0.000", 0, true, "", "12a.3456", "12.345"},
        {"##0.00", 0, true, "", "-5.25", "-5.25"}, // numeric boxes take a sign
        {"###0", 0, false, "", "-123456", "1234"}, // whole-number boxes do not
        {">", 0, false, "", "ab12c", "AB12C"},
        {">&&&&&&", 0, false, "", "abcdefgh", "ABCDEF"},
        {">", 3, false, "", "abcd", "ABC"},
        {">", 6, false, "!\"%.,", "A!B.C,D%", "ABCD"},
        {"", 0, false, "", "Mixed Case", "Mixed Case"},
    };
    for (const auto& c : cases) {
        RQTextBox* box = win.a;
        box->setInputMask(c.mask);
        box->setMaxLength(c.maxLength);
        box->setNumericFormat(c.numeric);
        box->setDisabledKeys(QString::fromUtf8(c.refused));
        box->setFocus();
        box->setText({});
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.result)) << c.mask << " / " << c.typed;
        EXPECT_EQ(box->MaxLength(), c.maxLength);
    }
}

// A decimal comma locale shows "0,000": the user types the comma (and is not
// read as forty-five), and can edit the value as shown.
TEST(RQTextBox, ANumberBoxTakesTheLocalesDecimalMark) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Window win;
    RQTextBox* box = win.b;
    box->setInputMask("##0.000");
    box->setNumericFormat(true);
    box->setFormat("0.000");
    box->setNumericValue(0);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "4,5");
    const QString typed = box->Text();
    const float value = box->NumericValue();
    box->setNumericValue(1.25);
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    const QString edited = box->Text();
    box->selectAll();
    QTest::keyClicks(box, "2.5"); // the point of the mask still reads as the decimal point
    const float pointed = box->NumericValue();
    QLocale::setDefault(saved);
    EXPECT_EQ(typed, "4,5");
    EXPECT_FLOAT_EQ(value, 4.5f);
    EXPECT_EQ(edited, "1,25");
    EXPECT_FLOAT_EQ(pointed, 2.5f);
}

// The mask takes either mark as the decimal point, and so does the value: "1.500"
// pasted on a German desktop is the 1,5 the mask took it as, never 1500 (typing puts
// the locale's mark in, a paste or a drop brings the mark it was copied with).
TEST(RQTextBox, ThePointTheMaskTookIsTheValuesDecimalPoint) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Window win;
    RQTextBox* box = win.b;
    box->setInputMask("##0.000");
    box->setNumericFormat(true);
    box->setFormat("0.000");
    struct Case {
        const char* entered;
        float value;
        const char* shown;
    } cases[] = {
        {"1.500", 1.5f, "1,500"},      {"1.5", 1.5f, "1,500"},      {"1,500", 1.5f, "1,500"},
        {"12.125", 12.125f, "12,125"}, {"250.", 250.0f, "250,000"}, {".5", 0.5f, "0,500"},
        {"-2.250", -2.25f, "-2,250"},  {"-0", 0.0f, "0,000"},
    };
    for (const Case& c : cases) {
        box->setNumericValue(0);
        box->setFocus();
        box->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(c.entered));
        box->pasteChecked();
        const QString pasted = box->Text();
        const float value = box->NumericValue();
        win.button->setFocus();
        EXPECT_EQ(pasted, QString::fromUtf8(c.entered));
        EXPECT_FLOAT_EQ(value, c.value) << c.entered;
        EXPECT_EQ(box->Text(), QString::fromUtf8(c.shown)) << c.entered;
        EXPECT_FLOAT_EQ(box->NumericValue(), c.value) << c.entered;
    }
    QLocale::setDefault(saved);
}

// An Arabic or Persian desktop: the box shows the value with the point, takes
// 0 to 9 and the point, and takes the keyboard's own digits and mark as those.
TEST(RQTextBox, ANumberBoxOnAnArabicOrPersianDesktopTakesWhatItsKeyboardTypes) {
    const QLocale saved;
    const std::pair<const char*, const char*> cases[] = {{"ar_EG", "\u0661\u0662\u066B\u0665"},
                                                         {"fa_IR", "\u06F1\u06F2\u066B\u06F5"}};
    for (const auto& [name, own] : cases) {
        SCOPED_TRACE(name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        Window win;
        RQTextBox* box = win.b;
        box->setInputMask("##0.000");
        box->setNumericFormat(true);
        box->setFormat("0.000");
        box->setNumericValue(1.25);
        EXPECT_EQ(box->Text(), "1.250");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "2.5");
        EXPECT_EQ(box->Text(), "2.5");
        EXPECT_FLOAT_EQ(box->NumericValue(), 2.5f);
        box->selectAll();
        for (const QChar c : QString::fromUtf8(own)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
        EXPECT_EQ(box->Text(), "12.5");
        EXPECT_FLOAT_EQ(box->NumericValue(), 12.5f);
        win.button->setFocus();
        EXPECT_EQ(box->Text(), "12.500");
    }
    QLocale::setDefault(saved);
}

TEST(RQTextBox, KeyPressAndKeyDownHandlersCanDropOrChangeKeys) {
    Window win;
    QObject::connect(win.a, &RQTextBox::KeyPress, [](int& key) {
        if (key == 'x')
            key = 0; // dropped
        else if (key == 'y')
            key = 'Z'; // typed as another character
    });
    int seenF1 = 0;
    QObject::connect(win.a, &RQTextBox::KeyDown, [&](int& code, int shift) {
        if (code == rqkeys::vbKeyF1) {
            ++seenF1;
            EXPECT_EQ(shift, rqkeys::vbShiftMask);
            code = 0;
        }
        if (code == 'Q') code = 0; // swallowed before it types
    });
    win.a->setFocus();
    QTest::keyClicks(win.a, "axbyq");
    EXPECT_EQ(win.a->Text(), "abZ");
    QTest::keyClick(win.a, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(seenF1, 1);

    int tabs = 0;
    QObject::connect(win.b, &RQTextBox::KeyDown, [&](int& code, int) {
        if (code == rqkeys::vbKeyTab) {
            ++tabs;
            code = 0; // a grid editor keeps the focus and handles Tab itself
        }
    });
    win.b->setFocus();
    QTest::keyClick(win.b, Qt::Key_Tab);
    EXPECT_EQ(tabs, 1);
    EXPECT_TRUE(win.b->hasFocus());
}

TEST(RQTextBox, ReturnMovesOnOrGoesToTheWindow) {
    QDialog dialog;
    auto* box = new RQTextBox(&dialog);
    auto* next = new RQTextBox(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(next);
    layout->addWidget(ok);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_TRUE(dialog.isVisible());

    next->setEnableReturn(false);
    QTest::keyClick(next, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The window system can deliver a dialog's activation after it has closed:
// its fields take the focus again, unseen, and must leave the help line alone.
TEST(RQTextBox, AFieldOfADialogAlreadyClosedLeavesTheHelpLineAlone) {
    Window win;
    QDialog dialog(&win.w);
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new RQTextBox(&dialog);
    auto* next = new RQTextBox(&dialog);
    for (RQTextBox* box : {field, next}) {
        layout->addWidget(box);
        box->setHelpLine(win.help);
    }
    field->setHelpText("Help for the dialog");
    next->setHelpText("Help for the next field");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    ASSERT_EQ(win.help->Text(), "Help for the dialog");
    dialog.hide();
    win.help->clearHelp(); // as the dialog's window control does when it hides
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(win.help->Text(), "Company address");
}

TEST(RQTextBox, FocusColourAndHelpLine) {
    Window win;
    const QColor window = rqcolors::windowBackground();
    EXPECT_EQ(win.help->Text(), "Company address");
    EXPECT_EQ(win.a->BackColor(), window);
    QSignalSpy gotA(win.a, &RQTextBox::GotFocus);
    QSignalSpy lostA(win.a, &RQTextBox::LostFocus);

    win.a->setFocus();
    EXPECT_EQ(rqcolors::toVb(win.a->BackColor()), 8454143);
    EXPECT_EQ(win.a->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(win.help->Text(), "Help for A");
    EXPECT_EQ(gotA.count(), 1);

    QTest::keyClick(win.a, Qt::Key_Tab);
    ASSERT_TRUE(win.b->hasFocus());
    EXPECT_EQ(win.a->BackColor(), window);
    EXPECT_EQ(rqcolors::toVb(win.b->BackColor()), 8454143);
    EXPECT_EQ(win.help->Text(), "Help for B");
    EXPECT_EQ(lostA.count(), 1);

    win.b->setHelpText({});
    win.a->setFocus();
    win.b->setFocus(); // a field without help text shows the default
    EXPECT_EQ(win.help->Text(), "Company address");
    win.button->setFocus();
    EXPECT_EQ(win.help->Text(), "Company address");
    EXPECT_EQ(win.b->BackColor(), window);

    // A message box over the window is no move between fields.
    win.a->setFocus();
    QSignalSpy gotAgain(win.a, &RQTextBox::GotFocus);
    QSignalSpy lostAgain(win.a, &RQTextBox::LostFocus);
    {
        QWidget box;
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        EXPECT_EQ(rqcolors::toVb(win.a->BackColor()), 8454143);
    }
    win.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win.w));
    EXPECT_EQ(gotAgain.count(), 0);
    EXPECT_EQ(lostAgain.count(), 0);
    win.button->setFocus();

    // The partner box of a pair shows the focus colour too.
    win.a->setFocusBy(3);
    EXPECT_EQ(win.a->palette().color(QPalette::Base), QColor(255, 255, 128));
    win.a->setFocusBy(1);
    EXPECT_EQ(win.a->palette().color(QPalette::Base), window);
}

TEST(RQColors, LongsAndSystemColours) {
    EXPECT_EQ(rqcolors::fromVb(8454143), QColor(255, 255, 128));
    EXPECT_EQ(rqcolors::fromVb(255), QColor(255, 0, 0));
    EXPECT_EQ(rqcolors::toVb(QColor(0, 0, 255)), 16711680);
    EXPECT_EQ(rqcolors::fromVb(rqcolors::WindowBackground), QGuiApplication::palette().color(QPalette::Base));
}

TEST(RQTextBox, ValidateCanKeepTheFocus) {
    Window win;
    QObject::connect(win.a, &RQTextBox::Validate, [&](bool& cancel) { cancel = win.a->Text() == "bad"; });
    QSignalSpy lostA(win.a, &RQTextBox::LostFocus);
    QSignalSpy gotB(win.b, &RQTextBox::GotFocus);
    win.a->setFocus();
    win.a->setText("bad");
    QTest::keyClick(win.a, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_TRUE(win.a->hasFocus());
    EXPECT_EQ(lostA.count(), 0);
    EXPECT_EQ(gotB.count(), 0);
    EXPECT_EQ(win.help->Text(), "Help for A");
    EXPECT_EQ(win.b->BackColor(), rqcolors::windowBackground());

    // A button that causes no validation (Cancel) takes the focus at once.
    win.button->setProperty("CausesValidation", false);
    win.button->setFocus();
    EXPECT_TRUE(win.button->hasFocus());
    EXPECT_EQ(lostA.count(), 1);

    win.a->setFocus();
    win.a->setText("good");
    QTest::keyClick(win.a, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_TRUE(win.b->hasFocus());
    EXPECT_EQ(lostA.count(), 2);
    EXPECT_EQ(gotB.count(), 1);
}

// What the Windows-1252 files cannot hold is refused as it is typed or pasted,
// so nothing turns into "?" on saving; the code page's own letters and signs pass.
TEST(RQTextBox, RefusesCharactersTheFilesCannotHold) {
    Window win;
    win.a->setFocus();
    typeText(win.a, QString::fromUtf8("Café €5 Ω ł 中 ok"));
    EXPECT_EQ(win.a->Text(), QString::fromUtf8("Café €5    ok"));
    win.b->setFocus();
    win.b->insert(QString::fromUtf8("Łódź")); // a paste: refused whole
    EXPECT_EQ(win.b->Text(), "");
    win.b->insert(QString::fromUtf8("Zürich"));
    EXPECT_EQ(win.b->Text(), QString::fromUtf8("Zürich"));
}

// A letter and its accent written as two characters (e then U+0301, as some
// keyboards type it and texts from other systems carry it) is the letter the
// files hold: typed or pasted, the field takes it as one character.
TEST(RQTextBox, TakesALetterWithASeparateAccentAsOneLetter) {
    Window win;
    win.a->setFocus();
    typeText(win.a, QString::fromUtf8("Cafe\u0301 ok"));
    EXPECT_EQ(win.a->Text(), QString::fromUtf8("Caf\u00E9 ok"));
    win.b->setFocus();
    win.b->setMaxLength(6);
    QApplication::clipboard()->setText(QString::fromUtf8("Zu\u0308rich"));
    QTest::keyClick(win.b, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(win.b->Text(), QString::fromUtf8("Z\u00FCrich"));
}

// A refused character is said beside the field, not dropped without a word
// (it felt like a dead key); a text the program puts in unasked says nothing.
TEST(RQTextBox, SaysWhichCharactersItRefused) {
    Window win;
    win.b->setText(QString::fromUtf8("\u0142"));
    QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
    win.a->setFocus();
    typeText(win.a, "Lodz");
    QApplication::clipboard()->setText(
        QString::fromUtf8("\u0141\u00F3d\u017A \u0141\u00F3d\u017A \U0001F600"));
    QTest::keyClick(win.a, Qt::Key_V, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(win.a->Text(), "Lodz");
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              QString::fromUtf8("\u0141, \u017A, \U0001F600 cannot be typed here: the program's "
                                "files keep Windows-1252 characters only."));
    QToolTip::hideText();
}

// Alt and a letter no caption claims types nothing (the line edit put the bare
// letter into the field: Alt+A in the job number gave "J100a"); plain letters
// still type.
TEST(RQTextBox, AltWithALetterNoCaptionTakesTypesNothing) {
    Window win;
    win.a->setFocus();
    typeText(win.a, "J100");
    QTest::keyClick(win.a, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(win.a, Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(win.a->Text(), "J100");
    QTest::keyClick(win.a, Qt::Key_A);
    EXPECT_EQ(win.a->Text(), "J100a");
}

// The pictures the design windows show values and limits through: "0" a digit
// always, "#" a digit when significant, "." always written, anything else as
// it stands; rounded to the last digit, halves away from zero.
TEST(RQNumberText, PicturesOfTheDesignWindows) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    struct Case {
        double value;
        const char* picture;
        const char* shown;
    };
    const Case cases[] = {{6.1, "##.#", "6.1"},
                          {15, "##.#", "15."},
                          {8, "##.#", "8."},
                          {3.85, "(0.000 kg/m)", "(3.850 kg/m)"},
                          {-2.5, "0.00 mm", "-2.50 mm"},
                          {-12.34, "0.0 (Span/n)", "-12.3 (Span/n)"},
                          {16, "0", "16"},
                          {4.6, "0.0", "4.6"},
                          {0.7905, "0.000", "0.791"},
                          {2.5, "0", "3"},
                          {0.25, "#0.0", "0.3"}};
    for (const Case& c : cases)
        EXPECT_EQ(rqnumbertext::formatNumber(c.value, QLatin1String(c.picture)), QLatin1String(c.shown))
            << c.value << " " << c.picture;
}

TEST(RQTextBox, ASignIsTypedOnlyWhereAllowed) {
    Window win;
    for (RQTextBox* box : {win.a, win.b}) {
        box->setNumericFormat(true);
        box->setInputMask("##0.00");
    }
    win.b->setSignAllowed(false);
    for (RQTextBox* box : {win.a, win.b}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "-12.5");
    }
    EXPECT_EQ(win.a->Text(), "-12.5");
    EXPECT_EQ(win.b->Text(), "12.5");
}

namespace {
// What a layout's decimal keys send: the keypad's (Num Lock on) carries the
// keypad state, a German keypad's mark is ",", a British or US one's ".".
QKeyEvent decimalKey(bool keypad, QChar mark) {
    return QKeyEvent(QEvent::KeyPress, mark == u',' ? Qt::Key_Comma : Qt::Key_Period,
                     keypad ? Qt::KeypadModifier : Qt::NoModifier, QString(mark));
}

// Types digits, the decimal key, digits.
void typeWithDecimal(QWidget* field, const char* before, bool keypad, QChar mark, const char* after) {
    field->setFocus();
    QTest::keyClicks(field, before);
    QKeyEvent press = decimalKey(keypad, mark);
    QApplication::sendEvent(field, &press);
    QTest::keyClicks(field, after);
}
} // namespace

// A number box reads the decimal whichever key typed it: the keypad's decimal
// key types the locale's mark in any number box, and where the mask takes
// decimals "," and "." both do. Neither is dropped (12,5 read as 125) nor left
// as a mark the value does not read (1.500 read as 1500 where "." groups).
TEST(RQTextBox, EveryLayoutsDecimalKeyTypesTheLocalesMark) {
    struct Case {
        bool german;      // the locale: de_DE, else C
        const char* mask; // "" a number box with no mask
        bool keypad;
        char mark;
        const char* after; // typed after "12" and the decimal key
        const char* shown;
        float value;
    };
    const Case cases[] = {
        {false, "##0.000", true, ',', "5", "12.5", 12.5f},     // German keypad, point locale
        {false, "##0.000", false, ',', "5", "12.5", 12.5f},    // comma from the main keys
        {false, "##0.000", true, '.', "5", "12.5", 12.5f},     // British keypad
        {false, "", true, ',', "5", "12.5", 12.5f},            // no mask: the keypad still
        {true, "##0.000", true, '.', "5", "12,5", 12.5f},      // US keypad, comma locale
        {true, "##0.000", false, '.', "500", "12,500", 12.5f}, // the mask's point, not a group
        {true, "##0.000", true, ',', "5", "12,5", 12.5f},      // German keypad, German locale
        {true, "", true, '.', "5", "12,5", 12.5f},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(c.german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        Window win;
        RQTextBox* box = win.b;
        box->setNumericFormat(true);
        box->setInputMask(QLatin1String(c.mask));
        box->selectAll();
        typeWithDecimal(box, "12", c.keypad, QChar(c.mark), c.after);
        EXPECT_EQ(box->Text(), QLatin1String(c.shown))
            << c.german << " " << c.mask << " " << c.keypad << c.mark;
        EXPECT_FLOAT_EQ(box->NumericValue(), c.value)
            << c.german << " " << c.mask << " " << c.keypad << c.mark;
    }
    QLocale::setDefault(saved);
}

// A text box keeps the mark the layout gives: a keypad "," in a title is a comma.
TEST(RQTextBox, TheKeypadsMarkStaysInATextBox) {
    Window win;
    typeWithDecimal(win.a, "A", true, u',', "B");
    EXPECT_EQ(win.a->Text(), "A,B");
}

// The plain number fields of the wind and pressure windows get the same keypad.
TEST(RQKeys, APlainNumberFieldsKeypadTypesTheLocalesMark) {
    const QLocale saved;
    struct Case {
        bool german;
        char mark;
        const char* shown;
    };
    for (const Case& c : {Case{false, ',', "12.5"}, Case{false, '.', "12.5"}, Case{true, '.', "12,5"},
                          Case{true, ',', "12,5"}}) {
        QLocale::setDefault(c.german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        QWidget w;
        auto* field = new QLineEdit(&w);
        rqkeys::typeDecimalFromKeypad(field);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        typeWithDecimal(field, "12", true, QChar(c.mark), "5");
        EXPECT_EQ(field->text(), QLatin1String(c.shown)) << c.german << " " << c.mark;
    }
    QLocale::setDefault(saved);
}

// Caps Lock with Shift types small letters: a capitals-only box takes each as
// its capital, before the window's own key rule (capitals only) sees it, and a
// small-letters box the other way round; other boxes keep the letter typed.
TEST(RQTextBox, ALetterIsTypedInTheMasksCaseBeforeTheWindowSeesIt) {
    struct Case {
        const char* mask;
        const char* typed; // each with Shift, as Caps Lock leaves it
        const char* shown;
    };
    const Case cases[] = {{">", "ab", "AB"}, {">", "AB", "AB"}, {"<", "AB", "ab"}, {"", "ab", "ab"}};
    for (const Case& c : cases) {
        Window win;
        win.a->setInputMask(QLatin1String(c.mask));
        QString seen;
        QObject::connect(win.a, &RQTextBox::KeyPress, win.a, [&](int& ascii) {
            seen += QChar(ascii);
            if (QLatin1String(c.mask) == QLatin1String(">") && (ascii < 'A' || ascii > 'Z')) ascii = 0;
        });
        win.a->setFocus();
        for (const char* p = c.typed; *p; ++p) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (QChar(*p).toUpper().unicode() - 'A'),
                            Qt::ShiftModifier, QString(QChar(*p)));
            QApplication::sendEvent(win.a, &press);
        }
        EXPECT_EQ(win.a->Text(), QLatin1String(c.shown)) << c.mask << " " << c.typed;
        EXPECT_EQ(seen, QLatin1String(c.shown)) << c.mask << " " << c.typed;
    }
}

// A letter the files' code page has no single capital for stays as typed in a
// capitals-only box: "ß" became "SS", two letters from one key that ran past the
// box's length (cut to "S" at its last place) and that KeyPress never saw; "µ"
// became a Greek capital the files cannot hold and was refused.
TEST(RQTextBox, ALetterWithNoCapitalInTheCodePageStaysAsTyped) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* seen; // by KeyPress
    };
    const Case cases[] = {
        {"abß", "ABß", "ABß"}, {"ßßßß", "ßßß", "ßßßß"}, {"5µm", "5µM", "5µM"}, {"ÿé", "ŸÉ", "ŸÉ"}};
    for (const Case& c : cases) {
        Window win;
        win.a->setInputMask(QStringLiteral(">"));
        win.a->setMaxLength(3);
        QString seen;
        QObject::connect(win.a, &RQTextBox::KeyPress, win.a, [&](int& ascii) { seen += QChar(ascii); });
        win.a->setFocus();
        typeText(win.a, QString::fromUtf8(c.typed));
        EXPECT_EQ(win.a->Text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(seen, QString::fromUtf8(c.seen)) << c.typed;
    }
    // Pasted, the same: whole, in the box's length.
    Window win;
    win.a->setInputMask(QStringLiteral(">"));
    win.a->setMaxLength(3);
    win.a->setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("aßb"));
    QTest::keySequence(win.a, QKeySequence::Paste);
    EXPECT_EQ(win.a->Text(), QString::fromUtf8("AßB"));
}

// A value given as stored ("t1" read from a file, another mark than T1) is shown
// in its own letters; what is typed into it takes the mask's case.
TEST(RQTextBox, AStoredValueKeepsItsLettersWhereTypingTakesTheMasksCase) {
    Window win;
    win.a->setInputMask(QStringLiteral(">"));
    win.a->setStoredText(QStringLiteral("t1"));
    EXPECT_EQ(win.a->text(), "t1");
    win.a->setFocus();
    win.a->end(false);
    QTest::keyClicks(win.a, "x");
    EXPECT_EQ(win.a->text(), "T1X");
    win.a->setStoredText(QStringLiteral("b2"));
    EXPECT_EQ(win.a->text(), "b2");
    win.a->selectAll();
    QTest::keyClicks(win.a, "b2");
    EXPECT_EQ(win.a->text(), "B2");
}

// A decimal typed into a whole-number box, from either mark or the keypad, is
// refused and said on the help line; the digits after it no longer run on
// unseen (12,5 read as 125). A box with decimals takes it and says nothing.
TEST(RQTextBox, ADecimalInAWholeNumberBoxIsRefusedWithAWord) {
    struct Case {
        const char* mask;
        bool keypad;
        char mark;
        const char* shown;
        bool said;
    };
    const Case cases[] = {{"#####", false, ',', "125", true},
                          {"#####", false, '.', "125", true},
                          {"###0", true, ',', "125", true},
                          {"##0.0", false, ',', "12.5", false}};
    for (const Case& c : cases) {
        Window win;
        win.b->setNumericFormat(true);
        win.b->setInputMask(QLatin1String(c.mask));
        win.b->selectAll();
        typeWithDecimal(win.b, "12", c.keypad, QChar(c.mark), "5");
        EXPECT_EQ(win.b->Text(), QLatin1String(c.shown)) << c.mask << " " << c.mark;
        EXPECT_EQ(win.help->Text(), c.said ? RQTextBox::WholeNumbersOnly() : QStringLiteral("Help for B"))
            << c.mask << " " << c.mark;
    }
}
