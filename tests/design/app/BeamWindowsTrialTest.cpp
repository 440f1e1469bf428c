// A floor beam and a side rail designed in the program the way a user does
// it: each window from the Design menu, its end connections checked from its
// Connection Design button with the section and reactions handed over, the
// design saved, opened again and the beam-end windows opened alone from the
// Connections menu with what was entered.
#include "design/forms/frmConninms.h"
#include "design/forms/frmMezzInp.h"
#include "design/forms/frmRailInp.h"
#include "design/reports/clsReports.h"
#include "DesignAppFixture.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmJobDetails.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "ReportRecordings.h"
#include "tests/design/forms/FormTables.h"

#include <QFile>
#include <QTest>

using namespace designapp;

namespace {

class BeamWindowsTrial : public DesignAppTest {
protected:
    void SetUp() override {
        DesignAppTest::SetUp();
        for (const char* table : {"Chanprem.bin", "Channorm.bin", "Chanfull.bin"})
            QFile::copy(m_tables.path() + "/" + table, m_programFolder + "/" + table);
        registerBeamDesignForms();
    }
    void TearDown() override {
        DesignAppTest::TearDown();
        for (const char* name : {"frmMezzInp", "frmRailInp", "frmConninms"})
            DesignFormRegistry::remove(QString::fromLatin1(name));
    }

    template <class T> T* active() { return dynamic_cast<T*>(m_window->ActiveDesignForm()); }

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
    static void choose(QWidget* field, const QString& text) {
        auto* list = static_cast<RQComboBox*>(field);
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == text) list->setListIndex(i);
    }
    void closeActive() {
        QTest::mouseClick(m_window->ActiveDesignForm()->cmdCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString lastMessage() const {
        return m_prompts.messages().isEmpty() ? QString() : m_prompts.messages().last().text;
    }

    // A floor beam 4 m long, checked: its window, or null when no section was shown.
    frmMezzInp* checkedBeam(mdiMain& w) {
        w.mnuDesign[0]->trigger();
        auto* beam = active<frmMezzInp>();
        if (!beam) return nullptr;
        type(beam->control("txtArray(0)"), "4");
        type(beam->control("txtArray(3)"), "0.6");
        type(beam->control("txtArray(8)"), "1.5");
        type(beam->control("txtArray(2)"), "3.5");
        QTest::mouseClick(beam->cmdSelect, Qt::LeftButton);
        EXPECT_TRUE(beam->picResultsSheet->isVisible()) << lastMessage().toStdString();
        return beam->picResultsSheet->isVisible() ? beam : nullptr;
    }
    // A side rail 5 m long between columns, checked.
    frmRailInp* checkedRail(mdiMain& w) {
        w.mnuDesign[1]->trigger();
        auto* rail = active<frmRailInp>();
        if (!rail) return nullptr;
        type(rail->control("txtArray(0)"), "5");
        type(rail->control("txtArray(2)"), "1.8");
        choose(rail->control("cboTypeSR"), "Single span between columns");
        type(rail->control("txtArray(1)"), "0.8");
        type(rail->control("txtArray(3)"), "0.6");
        QTest::mouseClick(rail->cmdSelect, Qt::LeftButton);
        EXPECT_TRUE(rail->picResultsSheet->isVisible()) << lastMessage().toStdString();
        return rail->picResultsSheet->isVisible() ? rail : nullptr;
    }

    FormTables m_tables;
};

TEST_F(BeamWindowsTrial, DesignABeamAndARailCheckTheirEndsSaveAndReopen) {
    mdiMain& w = load();
    w.show();

    // The floor beam and its ends, handed over.
    auto* beam = checkedBeam(w);
    ASSERT_NE(beam, nullptr);
    const QString beamSection = beam->resultLabel(15)->Caption().trimmed();
    QTest::mouseClick(beam->cmdConnDsn, Qt::LeftButton);
    auto* beamEnds = active<frmConninms>();
    ASSERT_NE(beamEnds, nullptr);
    EXPECT_EQ(beamEnds->windowTitle(), "Mezzanine Floor Beam Connection Design");
    EXPECT_EQ(shown(beamEnds->control("txtSecRef")), beamSection);
    EXPECT_FALSE(beamEnds->control("txtSecRef")->isEnabled());
    EXPECT_FALSE(beamEnds->control("txtArray(1)")->isEnabled());
    const QString beamReaction = shown(beamEnds->control("txtArray(1)"));
    choose(beamEnds->control("cboTypeL"), "Single cleat");
    QTest::mouseClick(beamEnds->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(beamEnds->picResultsSheet->isVisible()) << lastMessage().toStdString();
    EXPECT_EQ(beamEnds->resultLabel(8)->Caption(), "Connection Satisfactory");

    // The Design menu comes back once the beam's windows are closed.
    // Meanwhile the hidden menus give up their access keys to the window's buttons.
    EXPECT_FALSE(w.mnuMain[1]->menuAction()->isVisible());
    EXPECT_EQ(w.mnuMain[1]->title(), "Design");
    EXPECT_EQ(w.mnuMain[2]->title(), "Connections");
    closeActive();
    w.mdiArea()->setActiveSubWindow(beam->subWindow());
    closeActive();
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(w.mnuMain[1]->title(), "&Design");
    EXPECT_EQ(w.mnuMain[2]->title(), "&Connections");

    // The side rail between columns and its ends.
    auto* rail = checkedRail(w);
    ASSERT_NE(rail, nullptr);
    const QString railSection = rail->resultLabel(15)->Caption().trimmed();
    QTest::mouseClick(rail->cmdConnDsn, Qt::LeftButton);
    // A second click opens the ends afresh.
    w.mdiArea()->setActiveSubWindow(rail->subWindow());
    QTest::mouseClick(rail->cmdConnDsn, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* railEnds = active<frmConninms>();
    ASSERT_NE(railEnds, nullptr);
    EXPECT_EQ(railEnds->windowTitle(), "Siderail Connection Design");
    EXPECT_EQ(openWindows().count("frmConninms"), 1);
    EXPECT_EQ(shown(railEnds->control("txtSecRef")), railSection);
    EXPECT_FALSE(railEnds->control("txtArray(2)")->isEnabled());
    EXPECT_TRUE(railEnds->control("txtArray(3)")->isEnabled());
    type(railEnds->control("txtArray(3)"), "0.4");
    choose(railEnds->control("cboTypeR"), "Crimpend");
    QTest::mouseClick(railEnds->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(railEnds->picResultsSheet->isVisible()) << lastMessage().toStdString();

    // Saved, a new design, and the file opened again.
    const QString path = m_files + "/Mezzanine.SVW";
    saveAs(path);
    ASSERT_TRUE(QFile::exists(path));
    w.mnuFile[0]->trigger();
    EXPECT_TRUE(openWindows().isEmpty());
    w.mnuFile[14]->trigger();

    // The beam-end windows alone from the Connections menu: unlocked, as entered.
    w.mnuConnections[0]->trigger();
    beamEnds = active<frmConninms>();
    ASSERT_NE(beamEnds, nullptr);
    EXPECT_EQ(beamEnds->windowTitle(), "Mezzanine Floor Beam Connection Design");
    EXPECT_EQ(shown(beamEnds->control("txtSecRef")), beamSection);
    EXPECT_TRUE(beamEnds->control("txtSecRef")->isEnabled());
    EXPECT_EQ(shown(beamEnds->control("txtArray(1)")), beamReaction);
    EXPECT_EQ(shown(beamEnds->control("cboTypeL")), "Single cleat");
    EXPECT_EQ(shown(beamEnds->control("cboTypeR")), "As left hand");
    closeActive();
    w.mnuConnections[1]->trigger();
    railEnds = active<frmConninms>();
    ASSERT_NE(railEnds, nullptr);
    EXPECT_EQ(railEnds->windowTitle(), "Siderail Connection Design");
    EXPECT_EQ(shown(railEnds->control("txtSecRef")), railSection);
    EXPECT_EQ(shown(railEnds->control("txtArray(3)")), "0.400");
    EXPECT_EQ(shown(railEnds->control("cboTypeR")), "Crimpend");
    QTest::mouseClick(railEnds->cmdSelect, Qt::LeftButton);
    EXPECT_TRUE(railEnds->picResultsSheet->isVisible()) << lastMessage().toStdString();
    closeActive();

    // The member windows show their inputs and no results.
    w.mnuDesign[0]->trigger();
    beam = active<frmMezzInp>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(shown(beam->control("txtArray(0)")), "4.000");
    EXPECT_EQ(shown(beam->control("txtArray(2)")), "3.500");
    EXPECT_FALSE(beam->picResultsSheet->isVisible());
    closeActive();
    w.mnuDesign[1]->trigger();
    rail = active<frmRailInp>();
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(shown(rail->control("cboTypeSR")), "Single span between columns");
    EXPECT_EQ(shown(rail->control("txtArray(3)")), "0.600");
}

// The section table beside the program damaged: the floor beam's selection
// says which file is at fault and what to do, not that the flange restriction
// the user left alone is inconsistent, and shows no results.
TEST_F(BeamWindowsTrial, ADamagedSectionTableIsSaidWithItsPathWhenABeamIsSelected) {
    const QString table = m_programFolder + "/Chanprem.bin";
    const QByteArray whole = testsupport::readAll(table);
    ASSERT_GT(whole.size(), 2 * 132);
    const auto write = [&](const QByteArray& bytes) {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const struct {
        const char* damage;
        std::function<void()> make;
        QString says;
    } cases[] = {
        {"missing", [&] { QFile::remove(table); },
         "The section table Chanprem.bin is missing from " + m_programFolder},
        {"empty", [&] { write({}); }, "The section table " + table + " is empty."},
        {"cut halfway", [&] { write(whole.left((whole.size() / 132 / 2) * 132 + 66)); },
         "The section table " + table + " is damaged"},
        {"a folder", [&] { QFile::remove(table); QDir().mkdir(table); },
         "The section table " + table + " could not be read"},
    };
    mdiMain& w = load();
    w.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        QDir().rmdir(table);
        write(whole);
        c.make();
        w.mnuFile[0]->trigger(); // a new design reads the table afresh
        w.mnuDesign[0]->trigger();
        auto* beam = active<frmMezzInp>();
        ASSERT_NE(beam, nullptr);
        type(beam->control("txtArray(0)"), "4");
        type(beam->control("txtArray(3)"), "0.6");
        type(beam->control("txtArray(8)"), "1.5");
        type(beam->control("txtArray(2)"), "3.5");
        m_prompts.clear();
        QTest::mouseClick(beam->cmdSelect, Qt::LeftButton);
        EXPECT_FALSE(beam->picResultsSheet->isVisible());
        const QString said = lastMessage();
        EXPECT_TRUE(said.startsWith(c.says)) << said;
        EXPECT_TRUE(said.contains("reinstall the program")) << said;
        EXPECT_FALSE(said.contains("flange restriction")) << said;
        closeActive();
    }
    QDir().rmdir(table);
    write(whole);
}

// The beam's end connection changed beside the beam, then the beam's window
// brought to the front and the design saved: the file holds the ends as the
// end window shows them, so nothing on screen is lost once the design reads
// as saved.
TEST_F(BeamWindowsTrial, SavingFromTheBeamKeepsWhatItsEndWindowShows) {
    mdiMain& w = load();
    w.show();
    auto* beam = checkedBeam(w);
    ASSERT_NE(beam, nullptr);
    QTest::mouseClick(beam->cmdConnDsn, Qt::LeftButton);
    auto* ends = active<frmConninms>();
    ASSERT_NE(ends, nullptr);
    choose(ends->control("cboTypeL"), "Double cleats");
    choose(ends->control("cboClThkL"), "3.2");
    choose(ends->control("cboTypeR"), "Single cleat");
    type(ends->control("txtArray(7)"), "60");

    w.mdiArea()->setActiveSubWindow(beam->subWindow());
    ASSERT_EQ(m_window->ActiveDesignForm(), beam);
    const QString path = m_files + "/Ends.SVW";
    saveAs(path);
    EXPECT_FALSE(store().Dirty());
    const QString text = testsupport::readAll(path);
    const qsizetype section = text.indexOf("[Conninms_M]");
    ASSERT_NE(section, -1);
    const QString ends_ = text.mid(section, text.indexOf("[Conninms_S]") - section);
    for (const char* line : {"\r\nConnectionTypeLeft=Double cleats\r\n", "\r\nCleatThicknessLeft=3.2\r\n",
                             "\r\nConnectionTypeRight=Single cleat\r\n", "\r\nNotchLengthLeft=60\r\n"})
        EXPECT_TRUE(ends_.contains(QLatin1String(line))) << line;

    // Opened again, the ends window alone shows them.
    w.mnuFile[0]->trigger();
    EXPECT_TRUE(m_prompts.messages().isEmpty()) << lastMessage().toStdString();
    w.mnuFile[14]->trigger();
    w.mnuConnections[0]->trigger();
    ends = active<frmConninms>();
    ASSERT_NE(ends, nullptr);
    EXPECT_EQ(shown(ends->control("cboTypeL")), "Double cleats");
    EXPECT_EQ(shown(ends->control("cboClThkL")), "3.2");
    EXPECT_EQ(shown(ends->control("cboTypeR")), "Single cleat");
    EXPECT_EQ(shown(ends->control("txtArray(7)")), "60");
}

// Each checked case printed to a PDF file from the File menu: the floor beam,
// its ends, the side rail and its ends, each by its window's report; the
// beam-end window's report follows the window's design type. The preview
// shows what was printed.
TEST_F(BeamWindowsTrial, CheckedBeamsRailsAndTheirEndsPrintTheirReports) {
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
    // Prints the active window's case to a PDF file: the texts printed.
    const auto print = [&](const QString& name, const QString& caption) {
        const QString pdf = m_files + "/" + name + ".pdf";
        PrintRequest answer;
        answer.outputFile = pdf;
        m_prompts.answerPrint(answer);
        w.mnuFile_Click(7);
        EXPECT_TRUE(m_prompts.messages().isEmpty()) << lastMessage().toStdString();
        EXPECT_TRUE(testsupport::readAll(pdf).startsWith("%PDF")) << name.toStdString();
        EXPECT_EQ(w.vspMain().DocName(), caption);
        return testsupport::textsOf(w.vspMain());
    };

    auto* beam = checkedBeam(w);
    ASSERT_NE(beam, nullptr);
    const QString beamSection = beam->resultLabel(15)->Caption().trimmed();
    QStringList printed = print("beam", "Mezzanine Floor Beam Design Report");
    EXPECT_TRUE(printed.contains("Selvac Design Software  -  Mezzanine Floor Beam Design Report"));
    EXPECT_TRUE(printed.contains("Selected Section:      " + beamSection));

    QTest::mouseClick(beam->cmdConnDsn, Qt::LeftButton);
    auto* beamEnds = active<frmConninms>();
    ASSERT_NE(beamEnds, nullptr);
    choose(beamEnds->control("cboTypeL"), "Single cleat");
    QTest::mouseClick(beamEnds->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(beamEnds->picResultsSheet->isVisible()) << lastMessage().toStdString();
    printed = print("beam-ends", "Mezzanine Floor Beam Connection Design Report");
    EXPECT_TRUE(printed.contains(beamSection));
    EXPECT_EQ(printed.count("Connection Satisfactory"), 1);
    w.mnuFile_Click(8);
    EXPECT_TRUE(m_closer.closed().contains("frmPreview"));
    EXPECT_EQ(previewed, printed);
    closeActive();
    w.mdiArea()->setActiveSubWindow(beam->subWindow());
    closeActive();

    auto* rail = checkedRail(w);
    ASSERT_NE(rail, nullptr);
    printed = print("rail", "Siderail Design Report");
    EXPECT_TRUE(printed.contains("Restraint strut at mid span."));

    QTest::mouseClick(rail->cmdConnDsn, Qt::LeftButton);
    auto* railEnds = active<frmConninms>();
    ASSERT_NE(railEnds, nullptr);
    type(railEnds->control("txtArray(3)"), "0.4");
    choose(railEnds->control("cboTypeR"), "Crimpend");
    QTest::mouseClick(railEnds->cmdSelect, Qt::LeftButton);
    ASSERT_TRUE(railEnds->picResultsSheet->isVisible()) << lastMessage().toStdString();
    printed = print("rail-ends", "SideRail Connection Report");
    EXPECT_TRUE(printed.contains("Selvac Design Software  -  SideRail Connection Design Report"));
    EXPECT_EQ(printed.count("Connection Satisfactory"), 2);

    m_closer.answer = nullptr;
    basSVDesign::SetCommonDialog(nullptr);
    for (const char* name : {"repfrmColmInp", "repfrmColmTop", "repfrmConninpc", "repfrmConninms",
                             "repfrmMezzInp", "repfrmRailInp"})
        ReportRegistry::instance().remove(QString::fromLatin1(name));
}

} // namespace
