// The details panel's widgets mirror the panel's state and hand what the user
// does back to it: driven offscreen, checked against the panel.
#include "detailing/accessory/AccDetailsWidget.h"

#include "DesktopPalettes.h"
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryTypes.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/vb/VbVariant.h"
#include "tests/detailing/accessory/AccDetailsSamples.h"

#include <cmath>
#include <gtest/gtest.h>
#include <LayoutChecks.h>
#include <memory>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

using A = AccCtlArray;

AccCtl ctl(A array, int index) {
    return AccCtl{array, qint16(index)};
}

// The number is used as the AccessoryType value itself, and the loops over the types start at 1
// and end at 32, not at 0.
QString typeName(int i) {
    return AccessoryTypes::Name(AccessoryType(i));
}

// The panel and its widget as the window holds them, at the window's design
// size, with the shipped pictures beside the program.
class AccDetailsWidgetTest : public ::testing::Test {
protected:
    // The picture folder is set before the panel and widget are made. The widget gets the panel as
    // a plain pointer and the type as a function that reads the fixture's member when called, so
    // later type changes reach it without binding again.
    void SetUp() override {
        clsCommon::overrideAppPath(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/"));
        panel = std::make_unique<AccDetailsPanel>();
        widget = std::make_unique<AccDetailsWidget>();
        widget->resize(widget->sizeHint());
        widget->bind(panel.get(), [this] { return type; });
        widget->show();
    }
    void TearDown() override {
        // The widget goes first because it was bound to a plain pointer to the panel, which must
        // outlive it. The path override is changed back once both are gone.
        widget.reset();
        panel.reset();
        clsCommon::overrideAppPath(QString());
    }
    // What the window does when the user picks a type.
    void choose(const QString& t) {
        // The type is set before the panel runs, since the widget asks for it through the bound
        // function. If it were set after, a request made during the two calls would still get the
        // name of the type before.
        type = t;
        panel->AllFieldsInit_Dets(t);
        panel->AllFieldsShow_Dets(t);
    }
    // Gives null when the control's widget is not a W, so a caller that uses the result unchecked
    // relies on the array holding that class.
    template <class W> W* widgetOf(A array, int index) const {
        return qobject_cast<W*>(widget->controlWidget(ctl(array, index)));
    }
    // Field numbers belong to the type on show, and the panel turns them into a control. The same
    // number can be a list in one type and a text box in another, so the result must be cast to
    // the class expected there. A hidden field still has its widget.
    QWidget* fieldWidget(int n) const { return widget->controlWidget(panel->FieldControl_Dets(type, n)); }
    QString referenceShown() const { return widgetOf<QLabel>(A::vblblAccPic, 1)->text(); }

    // Every control's widget shows what the panel holds.
    void expectMirrored(const QString& where) const {
        // The panel keeps controls beside the picture in twips and those on it in pixels, so only
        // the former are divided. At 15 twips a pixel, a left of 300 beside the picture is
        // expected at x 20, while on the picture 300 stays 300.
        const double tpp = rqunits::twipsPerPixel();
        for (const AccCtl& c : AccDetailsPanel::AllControls()) {
            const AccControlState& s = panel->control(c);
            QWidget* w = widget->controlWidget(c);
            // A failed assertion leaves only this helper; the test that called it runs on.
            ASSERT_NE(w, nullptr);
            const std::string name = (w->objectName() + QStringLiteral(" in ") + where).toStdString();
            // Asked relative to the direct parent, this is the widget's own visibility. A control
            // on a hidden picture still has to match its own flag in the panel.
            EXPECT_EQ(w->isVisibleTo(w->parentWidget()), s.visible) << name;
            EXPECT_EQ(w->isEnabled(), s.enabled) << name;
            // For a hidden control only the visible and enabled flags must agree; its place and
            // contents are not compared.
            if (!s.visible) continue;
            const double scale = c.onPicture() ? 1.0 : tpp;
            EXPECT_EQ(w->x(), qRound(s.left / scale)) << name;
            EXPECT_EQ(w->y(), qRound(s.top / scale)) << name;
            if (!c.isLabel() || !s.autoSize) {
                // Both edges are rounded and then subtracted, so neighbouring controls keep
                // meeting at the same pixel. With left 7.4 and width 10.4 the edges round to 7 and
                // 18, giving 11, where rounding the width alone would give 10. Labels that size
                // themselves are left out.
                EXPECT_EQ(w->width(), qRound((s.left + s.width) / scale) - qRound(s.left / scale)) << name;
            }
            if (auto* box = qobject_cast<RQTextBox*>(w)) {
                EXPECT_EQ(box->Text(), s.text) << name;
                EXPECT_EQ(box->InputMask(), s.inputMask) << name;
                EXPECT_EQ(box->HelpText(), s.helpText) << name;
            } else if (auto* list = qobject_cast<RQComboBox*>(w)) {
                // The list is read back entry by entry, so a missing, extra or reordered entry
                // fails as well as a changed one.
                QStringList items;
                for (int i = 0; i < list->ListCount(); ++i)
                    items << list->List(i);
                EXPECT_EQ(items, s.items) << name;
                EXPECT_EQ(list->Text(), s.text) << name;
                EXPECT_EQ(list->HelpText(), s.helpText) << name;
            } else if (auto* check = qobject_cast<RQ2CheckBox*>(w)) {
                EXPECT_EQ(check->Caption(), s.text) << name;
                EXPECT_EQ(check->isChecked(), s.checked) << name;
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                QString caption = s.text;
                // The panel breaks caption lines with a carriage return and the label with a line
                // feed: "A\rB" in the panel must be "A\nB" on the label.
                caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
                EXPECT_EQ(label->text(), caption) << name;
                EXPECT_EQ(label->wordWrap(), s.wordWrap) << name;
            }
        }
        const AccPictureState& p = panel->picture();
        QLabel* picture = widget->picture();
        EXPECT_EQ(picture->isVisibleTo(widget->pictureFrame()), p.visible) << where.toStdString();
        if (p.visible && !p.name.isEmpty()) {
            // The picture's place is rounded down, unlike the controls, which go to the nearest
            // pixel: a left of 20.7 is expected at 20, not 21. Rounding down also differs from
            // cutting off the fraction when the place is negative: -3.2 gives -4.
            EXPECT_EQ(picture->pos(), QPoint(int(std::floor(p.left)), int(std::floor(p.top))))
                << where.toStdString();
            EXPECT_EQ(picture->pixmap().size(), p.size.toSize()) << where.toStdString();
        }
    }

    std::unique_ptr<AccDetailsPanel> panel;
    std::unique_ptr<AccDetailsWidget> widget;
    QString type;
};

TEST_F(AccDetailsWidgetTest, MirrorsThePanelOfEveryType) {
    // Each type after another, as the user goes down the type list: the
    // widgets of the type before never stay behind.
    for (int i = 1; i <= 32; ++i) {
        // One panel and one widget serve the whole run, so anything a type leaves behind shows up
        // in the check of the next.
        choose(typeName(i));
        expectMirrored(type);
        // Counts what can be seen from the widget itself, so a control whose picture is hidden
        // does not count even if its own flag is on. The expected count therefore takes a control
        // on the picture only while the picture is visible too.
        int shown = 0;
        for (const AccCtl& c : AccDetailsPanel::AllControls())
            shown += widget->controlWidget(c)->isVisibleTo(widget.get()) ? 1 : 0;
        int expected = 0;
        for (const AccCtl& c : AccDetailsPanel::AllControls())
            expected += panel->control(c).visible && (!c.onPicture() || panel->picture().visible) ? 1 : 0;
        EXPECT_EQ(shown, expected) << type.toStdString();
    }
}

TEST_F(AccDetailsWidgetTest, TypingIntoATextBoxRunsTheRulesAndShowsTheReference) {
    choose(QStringLiteral("Tubular Ties"));
    auto* tieType = qobject_cast<RQComboBox*>(fieldWidget(0));
    ASSERT_NE(tieType, nullptr);
    tieType->setListIndex(tieType->FindItem(QStringLiteral("TSB")));
    auto* centres = qobject_cast<RQTextBox*>(fieldWidget(1));
    ASSERT_NE(centres, nullptr);
    centres->setFocus();
    // The digits arrive one key at a time, so the rules also run on the unfinished values 4 and 45
    // before 450.
    QTest::keyClicks(centres, QStringLiteral("450"));
    // Field 2 is the reference, in which the centres are filled up to four digits: 450 becomes
    // 0450. The next line checks that the label on the picture shows the same text.
    EXPECT_EQ(panel->FieldValue_Dets(type, 2).toString(), QStringLiteral("TSB 0450"));
    EXPECT_EQ(referenceShown(), QStringLiteral("TSB 0450"));
    EXPECT_EQ(panel->picture().name, QStringLiteral("TT_TSB"));
    EXPECT_FALSE(widget->picture()->pixmap().isNull());
    // The dimension under the tube follows: centres less 2 mm.
    EXPECT_TRUE(widgetOf<QLabel>(A::vblblAccPic, 2)->text().contains(QStringLiteral("448")));
    // Clearing the centres clears the reference.
    QTest::keyClick(centres, Qt::Key_End);
    // One backspace for each of the three digits typed above; a longer value there needs more of
    // them here.
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(centres, Qt::Key_Backspace);
    EXPECT_EQ(referenceShown(), QString());
    expectMirrored(type);
}

TEST_F(AccDetailsWidgetTest, ChoosingListEntriesShowsAndHidesDependentFields) {
    choose(QStringLiteral("Purlin/Rail Cleats"));
    // Chooses through the list widget, so the change travels from the widget to the panel. The
    // assertions leave only this lambda: an entry that is not found is reported, and the test goes
    // on without choosing it.
    auto pick = [this](int n, const char* text) {
        auto* list = qobject_cast<RQComboBox*>(fieldWidget(n));
        ASSERT_NE(list, nullptr) << n;
        const int at = list->FindItem(QString::fromLatin1(text));
        ASSERT_GE(at, 0) << text;
        list->setListIndex(at);
    };
    pick(0, "Bolt On");
    pick(1, "Double");
    pick(3, "175");
    auto* extended = qobject_cast<RQ2CheckBox*>(fieldWidget(2));
    ASSERT_NE(extended, nullptr);
    // Clicks 8 pixels from the left edge, at the box. Without a position the click would go to the
    // middle of the widget, which can lie beyond a short caption.
    QTest::mouseClick(extended, Qt::LeftButton, {}, QPoint(8, extended->height() / 2));
    EXPECT_TRUE(panel->FieldValue_Dets(type, 2).toBool());
    // Bolt On, 175 and the tick together give MD 175BX. After the change to Weld On below, the B
    // drops out and MD 175X remains, though the size and the tick are not entered again.
    EXPECT_EQ(qobject_cast<RQComboBox*>(fieldWidget(4))->Text(), QStringLiteral("MD 175BX"));
    EXPECT_EQ(panel->picture().name, QStringLiteral("CP_DBolt"));
    EXPECT_TRUE(fieldWidget(8)->isVisibleTo(widget.get()));
    EXPECT_TRUE(fieldWidget(6)->isEnabled());
    // Welded: the finish greys out as "Uncoated" and C/CRS* goes.
    pick(0, "Weld On");
    EXPECT_FALSE(fieldWidget(6)->isEnabled());
    EXPECT_EQ(qobject_cast<RQComboBox*>(fieldWidget(6))->Text(), QStringLiteral("Uncoated"));
    // The field is still found by its number after it is hidden, because the lookup goes by type
    // and not by what is visible.
    EXPECT_FALSE(fieldWidget(8)->isVisibleTo(widget.get()));
    EXPECT_EQ(qobject_cast<RQComboBox*>(fieldWidget(4))->Text(), QStringLiteral("MD 175X"));
    expectMirrored(type);
}

TEST_F(AccDetailsWidgetTest, TickingACheckBoxBuildsTheReferenceAndPicksThePicture) {
    choose(QStringLiteral("Diagonal Ties"));
    auto* list = qobject_cast<RQComboBox*>(fieldWidget(0));
    list->setListIndex(list->FindItem(QStringLiteral("Double")));
    auto* cf = qobject_cast<RQ2CheckBox*>(fieldWidget(1));
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf->Caption(), QStringLiteral("C/F?"));
    QTest::mouseClick(cf, Qt::LeftButton, {}, QPoint(8, cf->height() / 2));
    // The tick alone turns the reference for Double into DACF and changes the picture with it;
    // nothing else is entered between the click and these checks.
    EXPECT_EQ(qobject_cast<RQComboBox*>(fieldWidget(2))->Text(), QStringLiteral("DACF"));
    EXPECT_EQ(panel->picture().name, QStringLiteral("DT_DACF"));
    // Ties the test to the size of the shipped picture: a redrawn DT_DACF of another size needs
    // new numbers here.
    EXPECT_EQ(widget->picture()->pixmap().size(), QSize(500, 324));
}

TEST_F(AccDetailsWidgetTest, ATypeWithoutAPictureOfItsOwnShowsNoneRatherThanThePreviousOne) {
    choose(QStringLiteral("Clamp Plates"));
    // The pointer is kept across the type changes below, which relies on the widgets being reused
    // from type to type and not made anew.
    auto* list = qobject_cast<RQComboBox*>(fieldWidget(0));
    list->setListIndex(list->FindItem(QStringLiteral("CA")));
    // There must be a picture on show first, or finding none later would prove nothing.
    ASSERT_FALSE(widget->picture()->pixmap().isNull());
    for (const char* without : {"Tubular Ties", "Rafter/Stanchion Restraints", "Angle Strut System (Tiled)",
                                "Selvac Base Plates"}) {
        // Clamp Plates is put back with its picture before each type, so that each is chosen
        // straight after a type that shows one. Going from one of the four to the next would start
        // from an empty picture and could not fail.
        choose(QStringLiteral("Clamp Plates"));
        list->setListIndex(list->FindItem(QStringLiteral("CA")));
        choose(QString::fromLatin1(without));
        EXPECT_TRUE(widget->picture()->pixmap().isNull()) << without;
    }
}

TEST_F(AccDetailsWidgetTest, TheHideStepUnticksCheckBoxesWithoutRunningTheirRules) {
    choose(QStringLiteral("Valley Beam"));
    auto* cleat = qobject_cast<RQComboBox*>(fieldWidget(1));
    cleat->setListIndex(cleat->FindItem(QStringLiteral("M 3162")));
    auto* centre = qobject_cast<RQ2CheckBox*>(fieldWidget(2));
    QTest::mouseClick(centre, Qt::LeftButton, {}, QPoint(8, centre->height() / 2));
    ASSERT_EQ(panel->picture().name, QStringLiteral("VB_62CC"));
    // Counting starts only now, after the choice and the click, and the picture requests are
    // cleared for the same reason. Whatever is recorded from here on comes from the hide step.
    int dirty = 0;
    panel->setDirtyHandler([&dirty] { ++dirty; });
    panel->clearPictureRequests();
    panel->AllFieldsHide_Dets();
    EXPECT_FALSE(centre->isChecked());
    EXPECT_FALSE(centre->isVisibleTo(widget.get()));
    // The box has lost its tick, yet no dirty mark was set and no picture asked for. An untick
    // handled like a user's click would run the field's rules here.
    EXPECT_EQ(dirty, 0);
    EXPECT_TRUE(panel->pictureRequests().isEmpty());
}

TEST_F(AccDetailsWidgetTest, TheKeyboardRunsThroughTheFieldsInTheirOrder) {
    choose(QStringLiteral("Valley Beam"));
    QWidget* first = fieldWidget(0);
    first->setFocus();
    // Lets the focus change take effect before the first Tab is sent.
    QApplication::processEvents();
    QStringList visited{first->objectName()};
    // Three Tabs from the first field give four names. They come from three control arrays, so the
    // order has to follow the type's fields and not run through one array after another.
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("cboArray_200"), QStringLiteral("cboArray_201"),
                                    QStringLiteral("chkArray_200"), QStringLiteral("txtArray_300")}));
}

TEST_F(AccDetailsWidgetTest, AResizeKeepsTheFrameMarginsAndCentresThePictureAgain) {
    choose(QStringLiteral("Eaves Strut"));
    const QRect before = widget->pictureFrame()->geometry();
    widget->resize(widget->width() + 120, widget->height() + 60);
    QApplication::processEvents();
    const QRect after = widget->pictureFrame()->geometry();
    EXPECT_EQ(after.top(), before.top());
    // The frame takes the whole growth of the window, 120 wide and 60 high, while its top stays.
    // One pixel is allowed for rounding.
    EXPECT_NEAR(after.width(), before.width() + 120, 1);
    EXPECT_NEAR(after.height(), before.height() + 60, 1);
    const QRect picture = widget->picture()->geometry();
    // The tolerance covers two roundings. A picture 500 wide in a frame 601 wide would start at
    // 50.5, which is rounded down to 50; its integer centre is then 299 against 300.5, just 1.5
    // away.
    EXPECT_NEAR(picture.center().x(), after.width() / 2.0, 1.5);
    EXPECT_NEAR(picture.center().y(), after.height() / 2.0, 1.5);
    // The box on the picture moved with it.
    QWidget* length = fieldWidget(0);
    EXPECT_EQ(length->parentWidget(), widget->picture());
    // The place is counted from the picture's corner, so it is the same before and after the
    // resize. The box moves only because it is the picture's child.
    EXPECT_EQ(length->pos(), QPoint(166, 100));
    expectMirrored(type);
}

TEST(AccDetailsWidgetHelp, AFieldWithTheFocusShowsItsHelpOnTheHelpLine) {
    RQHelpLine line;
    line.setDefaultText(QStringLiteral("Ready"));
    // The application object now points to a help line that lives in this test, so it is taken off
    // again at the end, before the line is destroyed.
    Haldor().setHelpLine(&line);
    // The panel is declared before the widget, so the widget that points to it is destroyed first.
    AccDetailsPanel panel;
    AccDetailsWidget widget;
    widget.bind(&panel);
    widget.show();
    const QString type = QStringLiteral("Apex Ties");
    panel.AllFieldsInit_Dets(type);
    panel.AllFieldsShow_Dets(type);
    QWidget* angle = widget.controlWidget(panel.FieldControl_Dets(type, 1));
    ASSERT_NE(angle, nullptr);
    angle->setFocus();
    // The help text follows from the focus event, so events are processed before the line is read.
    QApplication::processEvents();
    EXPECT_EQ(line.Text(), QStringLiteral("Enter the angle 'A' in degrees"));
    Haldor().setHelpLine(nullptr);
}

TEST_F(AccDetailsWidgetTest, ThePanelMeasuresTextsInTheWindowsFont) {
    // The backing plate mark box: "WWWWWW" in the window's font plus 100 twips.
    choose(QStringLiteral("Angle Strut System (Tiled)"));
    const double tpp = rqunits::twipsPerPixel();
    // The text is measured in pixels, turned into twips, and the fixed 100 twips are added last. A
    // text of 60 pixels at 15 twips a pixel gives 900 + 100 = 1000.
    const double expected =
        QFontMetricsF(widget->font()).horizontalAdvance(QStringLiteral("WWWWWW")) * tpp + 100;
    EXPECT_NEAR(panel->control(panel->FieldControl_Dets(type, 2)).width, expected, 1.0);
    QFont larger = widget->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    widget->setFont(larger);
    // The width is worked out when a type is set up, so the type is chosen again after the font
    // changes. If 60 pixels grow to 90, the box goes from 1000 to 1450 twips, well past the 100
    // extra asked for below.
    choose(type);
    EXPECT_GT(panel->control(panel->FieldControl_Dets(type, 2)).width, expected + 100);
}

TEST_F(AccDetailsWidgetTest, NoCaptionIsCutAndNoLabelRunsIntoAField) {
    // Each type with its lists chosen and its boxes filled, as a user leaves it.
    for (int i = 1; i <= 32; ++i) {
        choose(typeName(i));
        // Goes through field numbers 0 to 8 and skips those for which the type has no control.
        // Lists take their last entry and text boxes a short number; check boxes and empty lists
        // stay as they are. Each choice is made before the next field is looked at, so its effect
        // on later fields is already in place.
        for (int n = 0; n < 9; ++n) {
            const AccCtl c = panel->FieldControl_Dets(type, n);
            if (c.isNull()) continue;
            if (auto* list = qobject_cast<RQComboBox*>(widget->controlWidget(c));
                list && list->ListCount() > 0)
                list->setListIndex(list->ListCount() - 1);
            else if (qobject_cast<RQTextBox*>(widget->controlWidget(c)))
                panel->userSetText(c, QStringLiteral("12"));
        }
        QApplication::processEvents();
        const std::string t = type.toStdString();
        // The checks return the offenders as a list. Comparing the joined text with an empty one
        // makes a failure print their names.
        EXPECT_EQ(testsupport::labelsTouchingOrClipped(widget.get()).join('\n').toStdString(), "") << t;
        EXPECT_EQ(testsupport::buttonCaptionsCut(widget.get()).join('\n').toStdString(), "") << t;
        EXPECT_EQ(testsupport::listEntriesCut(widget.get()).join('\n').toStdString(), "") << t;
    }
}

// The text a label shows, in its parent's coordinates.
QRect textRect(const QLabel* label) {
    // A label is often larger than its text, and two labels may overlap in their blank parts
    // without harm. Only the text's own box counts, laid out with the label's alignment and
    // wrapping and cut to the area it can paint. A centred text 30 wide in a label 80 wide at x
    // 100 starts at 125, if the label has no margins.
    const QRect inner = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = QFontMetrics(label->font()).boundingRect(inner, flags, label->text());
    return text.intersected(inner).translated(label->pos());
}

TEST_F(AccDetailsWidgetTest, NoTextOnThePictureLiesOnAnotherOrOnAField) {
    // The section catalogue is loaded for the samples' choices and cleared at the end, so it does
    // not carry over into later tests.
    Catalogues::loadSections(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/"));
    // At the window's design size: every field lies inside it, the cleats'
    // c/crs list and a diagonal tie's Dim Y at the foot of the tallest
    // pictures and its reference list at the right edge included.
    widget->resize(widget->sizeHint());
    for (const accdetailssamples::Sample& sample : accdetailssamples::samples()) {
        // The samples do not go through the fixture's own type change, so the type is set by hand
        // here, before the fill sets up and shows the fields.
        type = QString::fromLatin1(sample.type);
        accdetailssamples::fill(*panel, sample);
        QApplication::processEvents();
        const std::string where = type.toStdString() + sample.suffix;
        QList<QWidget*> shown;
        for (QWidget* w : widget->picture()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A label without text is left out, as there is nothing of it to read or to cover.
            const auto* label = qobject_cast<QLabel*>(w);
            if (w->isVisibleTo(widget.get()) && (!label || !label->text().isEmpty())) shown << w;
        }
        const auto area = [](const QWidget* w) {
            const auto* label = qobject_cast<const QLabel*>(w);
            return label ? textRect(label) : w->geometry();
        };
        QStringList overlaps;
        // Starting the second index after the first compares each pair once and no control with
        // itself.
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (area(shown[i]).intersects(area(shown[j])))
                    overlaps << shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
        EXPECT_EQ(overlaps.join(QStringLiteral(", ")).toStdString(), "") << where;
        EXPECT_EQ(testsupport::controlsCutByTheirHolders(widget.get()).join('\n').toStdString(), "") << where;
    }
    Catalogues::clear();
}

// Every type's picture as a user leaves it, at the window's design size: the
// drawing's lines pass no caption or box laid on it (each is read on white),
// each lies whole inside the frame, and none lies on another. The apex tie
// at each of its three pictures (angles 5, 15 and 30).
TEST_F(AccDetailsWidgetTest, EveryPictureLeavesItsCaptionsAndBoxesWholeAndOnWhite) {
    Catalogues::loadSections(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/"));
    // A copy, because the shared sample list is constant and two angles are added here to the one
    // it already has.
    QList<accdetailssamples::Sample> cases = accdetailssamples::samples();
    cases.append({"Apex Ties", {{0, "300"}, {1, "5"}, {2, "175"}}, "_5"});
    cases.append({"Apex Ties", {{0, "300"}, {1, "30"}, {2, "175"}}, "_30"});
    for (const accdetailssamples::Sample& sample : cases) {
        type = QString::fromLatin1(sample.type);
        accdetailssamples::fill(*panel, sample);
        QApplication::processEvents();
        const std::string where = type.toStdString() + sample.suffix;
        QLabel* picture = widget->picture();
        // The pixmap holds only the drawing. A grab of the widget would include the captions
        // themselves, and each would then count as crossed.
        const QImage drawing = picture->pixmap().toImage();
        ASSERT_FALSE(drawing.isNull()) << where;
        // What the frame shows of the picture, in the picture's places.
        const QWidget* client = picture->parentWidget();
        // In the picture's coordinates, the part of the frame's inside that also lies within the
        // widget. For a picture at (-10, 5) in its parent, that inside begins at (10, -5), so
        // whatever lies left of x 10 on the picture is cut.
        const QRect seen = client->rect().translated(-picture->pos()) &
                           QRect(picture->mapFrom(widget.get(), QPoint(0, 0)), widget->size());
        QList<QWidget*> shown;
        for (QWidget* w : picture->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* label = qobject_cast<QLabel*>(w);
            if (w->isVisibleTo(widget.get()) && (!label || !label->text().isEmpty())) shown << w;
        }
        const auto area = [](const QWidget* w) {
            const auto* label = qobject_cast<const QLabel*>(w);
            return label ? textRect(label) : w->geometry();
        };
        QStringList crossed, cut, overlaps;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QRect r = area(shown[i]);
            const QString name = QStringLiteral("%1 (%2,%3 %4x%5)")
                                     .arg(shown[i]->objectName())
                                     .arg(r.x())
                                     .arg(r.y())
                                     .arg(r.width())
                                     .arg(r.height());
            if (!seen.contains(r)) cut << name;
            // Cut to the drawing so that no pixel outside it is read. A control that lies wholly
            // beside the drawing gives an empty area, and the loops below do not run.
            const QRect inked = r & drawing.rect();
            // The first pixel that is not pure white ends the search. Alpha is masked off, and
            // even a faint grey at the edge of a line counts as ink.
            bool ink = false;
            for (int y = inked.top(); y <= inked.bottom() && !ink; ++y)
                for (int x = inked.left(); x <= inked.right() && !ink; ++x)
                    ink = (drawing.pixel(x, y) & 0xffffffu) != 0xffffffu;
            // The cleader angle's boxes stand on their holes' lines, which run on
            // under them to their dimensions: each value is read on its line.
            const bool onItsLine =
                type == QLatin1String("Rodazavare Cleader Angles") && !qobject_cast<const QLabel*>(shown[i]);
            // The exemption covers only the boxes of that one type; its captions must still stand
            // on white.
            if (ink && !onItsLine) crossed << name;
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (r.intersects(area(shown[j])))
                    overlaps << name + QStringLiteral(" / ") + shown[j]->objectName();
        }
        EXPECT_EQ(crossed.join(QStringLiteral(", ")).toStdString(), "")
            << where << ": crossed by the drawing";
        EXPECT_EQ(cut.join(QStringLiteral(", ")).toStdString(), "")
            << where << ": cut by the frame, which shows " << seen.x() << "," << seen.y() << " "
            << seen.width() << "x" << seen.height();
        EXPECT_EQ(overlaps.join(QStringLiteral(", ")).toStdString(), "") << where << ": on each other";
    }
    Catalogues::clear();
}

} // namespace

// The picture is white whatever the desktop's colours: under a dark or a
// high-contrast desktop every caption on it still reads on white, a red one
// stays red, and every caption beside it reads on the window. The light
// desktop's captions are the colours the panel gives, as they always were.
TEST(AccDetailsWidgetColours, EveryCaptionReadsOnWhatItStandsOnUnderEveryPalette) {
    clsCommon::overrideAppPath(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/"));
    for (const auto& [name, palette] :
         {std::pair{"light", QPalette(QApplication::palette())}, std::pair{"dark", desktoppalettes::dark()},
          std::pair{"high contrast", desktoppalettes::highContrast()}}) {
        // The palette is set before the panel and widget are made, so this test covers widgets
        // built under it. A change while a type is on show is tested separately below.
        desktoppalettes::Scoped scoped(palette);
        AccDetailsPanel panel;
        AccDetailsWidget widget;
        QString type;
        widget.resize(widget.sizeHint());
        widget.bind(&panel, [&type] { return type; });
        widget.show();
        int onPicture = 0;
        for (int i = 1; i <= 32; ++i) {
            type = typeName(i);
            panel.AllFieldsInit_Dets(type);
            panel.AllFieldsShow_Dets(type);
            for (const AccCtl& c : AccDetailsPanel::AllControls()) {
                auto* label = qobject_cast<QLabel*>(widget.controlWidget(c));
                // Disabled captions are passed over, since the colour read below is the active one
                // and not the one they are drawn in.
                if (!label || !label->isVisibleTo(&widget) || !label->isEnabled() || label->text().isEmpty())
                    continue;
                const std::string what = (QString::fromLatin1(name) + ": " + type + ": " +
                                          label->objectName() + " \"" + label->text() + "\"")
                                             .toStdString();
                const QColor text = label->palette().color(QPalette::Active, QPalette::WindowText);
                const QColor behind = c.onPicture() ? QColor(Qt::white) : palette.color(QPalette::Window);
                EXPECT_GE(desktoppalettes::contrast(text, behind), 3.0) << what;
                const AccColour given = panel.control(c).foreColor;
                if (given == AccColour::Red) {
                    // The exact shade may change with the palette, but the hue must stay at 0 with
                    // clear saturation. A lightened (255, 100, 100) has hue 0 and saturation 155
                    // and passes; a grey has no hue and fails.
                    EXPECT_EQ(text.hsvHue(), 0) << what;
                    EXPECT_GT(text.hsvSaturation(), 100) << what;
                }
                if (QString::fromLatin1(name) == "light") {
                    const QColor expected = given == AccColour::Red     ? QColor(255, 0, 0)
                                            : given == AccColour::Black ? QColor(Qt::black)
                                                                        : palette.color(QPalette::WindowText);
                    EXPECT_EQ(text, expected) << what;
                }
                onPicture += c.onPicture() ? 1 : 0;
            }
        }
        // Guards against a run in which the conditions above skip nearly every label and the test
        // passes with little checked.
        EXPECT_GT(onPicture, 20) << name;
    }
    clsCommon::overrideAppPath(QString());
}

// The desktop turns dark with a type on show: the captions beside the picture
// take its light text, those on the picture stay dark on its white.
TEST_F(AccDetailsWidgetTest, CaptionsFollowTheDesktopsColoursChangedWithTheTypeOnShow) {
    int beside = 0, onPicture = 0;
    for (const char* shown : {"Angle Strut System (Tiled)", "Rodazavare Cleader Angles"}) {
        choose(QString::fromLatin1(shown));
        // Set only after the type is chosen, so the captions must change colour through the
        // palette change alone, with no new set-up of the fields.
        desktoppalettes::Scoped dark(desktoppalettes::dark());
        QApplication::processEvents();
        for (const AccCtl& c : AccDetailsPanel::AllControls()) {
            auto* label = qobject_cast<QLabel*>(widget->controlWidget(c));
            if (!label || !label->isVisibleTo(widget.get()) || !label->isEnabled() || label->text().isEmpty())
                continue;
            const QColor text = label->palette().color(QPalette::Active, QPalette::WindowText);
            const QColor behind =
                c.onPicture() ? QColor(Qt::white) : desktoppalettes::dark().color(QPalette::Window);
            EXPECT_GE(desktoppalettes::contrast(text, behind), 3.0)
                << shown << ": " << label->text().toStdString();
            // Counts the label under the place where it stands. The checks after the loop make
            // sure that captions of both kinds were really met.
            ++(c.onPicture() ? onPicture : beside);
        }
    }
    EXPECT_GT(beside, 0);
    EXPECT_GT(onPicture, 0);
}
