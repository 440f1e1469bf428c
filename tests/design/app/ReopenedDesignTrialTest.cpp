// Yesterday's design opened and only looked at: every design window opened
// from its menu, every field of it passed with Tab, the window cancelled.
// Nothing asks, the design stays unchanged and saves to the same bytes, and
// each window shows what it showed before the file was saved.
#include "design/forms/DesignFormWidget.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmMezzInp.h"
#include "DesignAppFixture.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "tests/design/forms/FormTables.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <tuple>

using namespace designapp;

namespace {

// The design form registry is reached through static calls and outlives a single test, so this
// fixture adds the forms in SetUp and takes them out by name in TearDown. A form newly registered
// in SetUp needs its name in the TearDown list as well.
class ReopenedDesignTrial : public DesignAppTest {
protected:
    void SetUp() override {
        DesignAppTest::SetUp();
        // QFile::copy does not overwrite, so these copies rely on the program folder not yet
        // holding tables of the same names.
        for (const char* table : {"Chanprem.bin", "Channorm.bin", "Chanfull.bin"})
            QFile::copy(m_tables.path() + "/" + table, m_programFolder + "/" + table);
        registerBeamDesignForms();
        registerColumnDesignForms();
    }
    void TearDown() override {
        DesignAppTest::TearDown();
        // The names go after the base TearDown has run, so the forms are still registered while
        // the base class cleans up.
        for (const char* name : {"frmMezzInp", "frmRailInp", "frmConninms", "frmColmInp", "frmConninpc",
                                 "frmColmTop", "frmSelAnotherSect"})
            DesignFormRegistry::remove(QString::fromLatin1(name));
    }

    // What each design window shows, field by field, opened from its menu item and cancelled.
    QStringList shownByEveryWindow(mdiMain& w, bool passFields) {
        QStringList shown;
        // The items are walked in a fixed order, so two lists taken by this method can be compared
        // entry by entry. A disabled item adds nothing to the list.
        for (QAction* item : {w.mnuDesign[0], w.mnuDesign[1], w.mnuDesign[2], w.mnuConnections[0],
                              w.mnuConnections[1], w.mnuConnections[2], w.mnuConnections[3]}) {
            SCOPED_TRACE(item->text().toStdString());
            if (!item->isEnabled()) continue;
            item->trigger();
            frmDesignForm* form = w.ActiveDesignForm();
            if (!form) {
                // ADD_FAILURE with continue stands in for an ASSERT, which cannot be used in a
                // function that returns a value. The remaining windows are still visited.
                ADD_FAILURE() << "no window";
                continue;
            }
            // The focus widget is asked for again at each step because Tab moves it. Forty presses
            // is an upper bound; a form with fewer fields is simply gone round again, and the loop
            // stops early if nothing has the focus.
            if (passFields)
                for (int i = 0; i < 40 && QApplication::focusWidget(); ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The texts are read after the Tab presses, so a field that rewrites its text on
            // losing the focus shows up as a difference.
            for (auto* box : form->findChildren<RQTextBox*>())
                shown << form->objectName() + "." + box->objectName() + "=" + box->Text();
            for (auto* list : form->findChildren<RQComboBox*>())
                shown << form->objectName() + "." + list->objectName() + "=" + list->Text();
            QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
            // No event loop runs here, so deletions posted with deleteLater are carried out by
            // hand before the next menu item is triggered.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return shown;
    }

    FormTables m_tables;
};

} // namespace

TEST_F(ReopenedDesignTrial, ADesignOnlyLookedAtStaysUnchanged) {
    // With the clock held still, a time taken from Clock is the same in both saves and cannot make
    // the two files differ.
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const auto fixedClock = qScopeGuard([] { Clock::clearFixed(); });
    mdiMain& w = load();
    w.show();
    // Key presses go to the widget with the focus, and Qt gives focus only within an active
    // window.
    QApplication::setActiveWindow(&w);
    // Values of more decimals than the windows show, and negatives where a case takes them.
    clsSVDesign& d = SVDesign();
    // If a window wrote its shown text back, say 6.123 for 6.12345, the design would turn dirty or
    // the second file would differ from the first.
    d.MezzInp().Span = 6.12345f;
    d.MezzInp().Centres = 1.23456f;
    d.MezzInp().UDLDeadLoad = 0.123456f;
    d.RailInp().Span = 5.55555f;
    d.RailInp().WindSuction = 0.987654f;
    d.ColmInp().Height = 3.14159f;
    d.ColmInp().Load1 = 12.3456f;
    d.ColmInp().Load2 = -4.56789f;
    d.ColmInp().ex = 12.345f;
    d.ColmInp().cbx = 0.85f;
    d.ColmTop().MaximumUltimateHorizontalReaction = -1.2345f;
    d.ColmTop().VerticalBoltSpacing = 62.5f;
    d.Conninpc().UltimateAxialLoad = 123.456f;
    d.Conninpc().UltimateBaseShearTransverseToWeb = -2.345f;
    d.Conninms_M().UltimateEndReactionVertical = 12.3456f;
    d.Conninms_M().TopNotchDepthLeft = 40.55f;
    d.Conninms_S().UltimateEndReactionWindSuction = -3.21f;
    store().setDirty(true);
    const QString first = m_files + "/Yesterday.SVW";
    saveAs(first);
    ASSERT_TRUE(QFile::exists(first));
    const QStringList before = shownByEveryWindow(w, false);
    // Without this check two empty lists would compare equal further down and the test would pass
    // having looked at nothing.
    ASSERT_FALSE(before.isEmpty());

    // The answer is queued first because the file name is asked for inside the click.
    m_prompts.answer(first);
    w.mnuFile_Click(1);
    ASSERT_EQ(store().FileName(), first);
    ASSERT_FALSE(store().Dirty());
    const QString shownCaption = caption();
    const QStringList looked = shownByEveryWindow(w, true);
    EXPECT_EQ(looked, before);
    // The text after << is evaluated only when the check fails, so first() is not called on an
    // empty list.
    EXPECT_TRUE(m_prompts.messages().isEmpty())
        << m_prompts.messages().first().title << ": " << m_prompts.messages().first().text;
    EXPECT_FALSE(store().Dirty());
    EXPECT_EQ(caption(), shownCaption);

    const QString again = m_files + "/Again.SVW";
    saveAs(again);
    // Latin-1 maps each byte to one character, so equal strings mean equal bytes, and a failure
    // prints readable text.
    EXPECT_EQ(QString::fromLatin1(testsupport::readAll(again)).toStdString(),
              QString::fromLatin1(testsupport::readAll(first)).toStdString());
}
