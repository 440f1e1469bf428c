// A fifth bar family that the program knows only through the descriptor it
// registers here: the View menu offers its window, the project saves and
// opens its marks, the transfer export writes them and its assemblies, the summary report lists
// them and the order-line loop hands it its lines.
#include "../project/StandInFamily.h"

#include "../entry/OrderDatabaseCheck.h"
#include "../project/FamilyHooks.h"
#include "../selvac/SelvacTestBars.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/project/ReportMark.h"
#include "detailing/reports/clsReports.h"
#include "detailing/transfer/clsTransfer.h"
#include "MainWindowFixture.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbConstants.h"
#include "ReportRecordings.h"

using namespace mainwindow;

namespace {

using testfamily::StandInFamily;

// The key shared by registration, the project's section lookup, the hook changes in single tests
// and the unregistering in TearDown; all of them must use the same value.
constexpr int kIndex = 4;

class StandInFamilyTest : public MainWindowTest {
protected:
    // Registers the family before a test calls load(), so the window and project that load()
    // brings up already include it. A test that needs other hooks alters this descriptor through
    // familyhooks::change.
    void SetUp() override {
        MainWindowTest::SetUp();
        FamilyDescriptor family;
        family.Name = "StandIn";
        family.Index = kIndex;
        family.SectionName = "StandIns";
        family.MakeMarks = [] { return std::make_unique<StandInFamily>(); };
        // The menu test finds four captions ahead of this one, so item 4, counted from zero, is
        // the last entry.
        family.ViewItem = 4;
        family.ViewCaption = "&Stand-in Entry...";
        family.WindowName = "frmStandIn";
        // This hook and OrderLine_Entry capture the fixture, so the family must not stay
        // registered once the fixture is gone.
        family.OpenWindow = [this] { ++windowsOpened; };
        // The order-line test stores its line with line_type 7, which is what brings that line to
        // this family.
        family.OrderLineTypes = {7};
        family.OrderLineText = "a line of stand-ins";
        family.OrderLine_Entry = [this] {
            ++linesTaken;
            return true;
        };
        family.Transfer.RecordTypes = {"ZZ"};
        // Answers zero when no project is open, where marks() is null.
        family.Transfer.Count = [] { return marks() ? qint32(marks()->marks.size()) : 0; };
        // Uses marks() without a null check, so a project must be open when it runs. Each mark
        // fills the record's fields and is then written by RecordExport, giving one record per
        // mark.
        family.Transfer.TransferFile_Export = [](clsTransfer& t) {
            for (const StandInFamily::Mark& m : marks()->marks) {
                t.setSW_RECORD_TYPE("ZZ");
                t.setSW_PART_REFERENCE("STANDIN");
                t.setSW_DRAWING_NO(m.name);
                t.setSW_ITEM_MARK(m.name);
                // Pads with zeros to five digits: a quantity of 3 becomes "00003", the text the
                // export test looks for. A longer number would not be cut.
                t.setSW_QUANTITY_NO(QString::number(m.qty).rightJustified(5, '0'));
                t.setSW_FINISHED_LENGTH("01000");
                t.setFILLER(QString());
                t.RecordExport();
            }
        };
        family.ReportCode = "ZZ";
        family.ReportCaption = "Stand-in";
        family.ReportMarks = [](const ReportMarkVisitor& visit) {
            if (!marks()) return;
            // Taken by reference because PhaseQtys points into the mark's own rows; with a loop
            // copy it would point at rows that end with the iteration.
            for (StandInFamily::Mark& m : marks()->marks) {
                ReportMark r;
                r.PhaseQtys = &m.rows;
                r.FamilyCode = "ZZ";
                r.SecRef = "STANDIN";
                r.Mark = m.name;
                // The report prints this as "1.000", and three such pieces as "3.000".
                r.Length = 1000;
                r.UnitWeight = 2.5;
                r.Qty = m.qty;
                visit(r);
            }
        };
        ProjectFamilies::Register(family);
    }
    // The base tear-down runs while the family is still registered. The order selection is then
    // dropped, and the index is freed so that the next test's SetUp can register it again.
    void TearDown() override {
        MainWindowTest::TearDown();
        OrderSelection::setCurrent(nullptr);
        ProjectFamilies::Unregister(kIndex);
        registerFamilies(); // a test may have taken one away
    }

    // Exports the open project to path through t, as File > Export does.
    bool exportTo(clsTransfer& t, const QString& path) {
        // The path has to be queued first, since SaveFile takes it from the scripted prompts.
        m_prompts.answer(path);
        // The import test goes on to call OpenFile on the same object without setting the instance
        // again.
        t.setInstance(&t);
        return t.SaveFile();
    }

    // Static, so that the hooks without a capture can call it. It looks the section up afresh on
    // each call, so after another project is opened the caller gets that project's section and not
    // a stale pointer.
    static StandInFamily* marks() {
        return HasProject() ? sectionAs<StandInFamily>(Project().Family(kIndex)) : nullptr;
    }

    // GoogleTest makes a new fixture object for each test, so both counters start at zero every
    // time.
    int windowsOpened = 0;
    int linesTaken = 0;
};

} // namespace

TEST_F(StandInFamilyTest, TheViewMenuOffersItsWindowAfterTheOthers) {
    mdiMain& w = load();
    QStringList items;
    // The const view keeps the range loop from detaching the Qt container.
    for (QAction* view : std::as_const(w.mnuView))
        items << view->text();
    EXPECT_EQ(items, (QStringList{"&Torvane Entry...", "Selva&c Entry...", "&Eaves Beam Entry...",
                                  "&Accessory Entry...", "&Stand-in Entry..."}));
    QAction* item = w.mnuView.last();
    EXPECT_TRUE(item->isEnabled());
    clsPhases::NewPhase phase;
    phase.Ref = QStringLiteral("A");
    Project().Phases().Add(phase);
    item->trigger();
    EXPECT_EQ(windowsOpened, 1);
}

TEST_F(StandInFamilyTest, ItsMarksAreSavedAndOpenedWithTheProject) {
    load();
    ASSERT_NE(marks(), nullptr);
    // The section made by MakeMarks must be tied to the project that holds it.
    EXPECT_EQ(marks()->OwnerProject(), &Project());
    marks()->add("S1", 3);
    marks()->add("S2", 1);
    Project().setDirty(true);
    const QString path = m_files + "/STANDIN.HQN";
    saveAs(path);
    const QByteArray bytes = testsupport::readAll(path);
    const qsizetype section = bytes.indexOf("[StandIns]\r\nCount=2\r\n1_Mark=S1\r\n1_Qty=3\r\n");
    // indexOf gives -1 for missing text, so this stops the test before the order of the sections
    // is compared.
    ASSERT_GT(section, 0);
    // After the four sections every project file holds, before the assemblies.
    EXPECT_LT(bytes.indexOf("[Selvacs]"), section);
    EXPECT_GT(bytes.indexOf("[Assemblies]"), section);

    m_prompts.answer(path);
    m_window->mnuFile_Click(1);
    ASSERT_NE(marks(), nullptr);
    // Two and not four: the marks read from the file stand in place of those added above. The size
    // is asserted first because the lines below index the list.
    ASSERT_EQ(marks()->marks.size(), 2u);
    EXPECT_EQ(marks()->marks[0].name, "S1");
    EXPECT_EQ(marks()->marks[0].qty, 3);
    EXPECT_EQ(marks()->marks[1].name, "S2");
}

TEST_F(StandInFamilyTest, TheTransferExportWritesItsRecords) {
    load();
    marks()->add("S1", 3);
    const QString path = m_files + "/STANDIN.HQF";
    clsTransfer t;
    ASSERT_TRUE(exportTo(t, path));
    const QByteArray records = testsupport::readAll(path);
    // The record type and the part reference lie next to each other at the start of a record, so
    // the joined text finds the record itself.
    const qsizetype at = records.indexOf("ZZSTANDIN");
    ASSERT_GE(at, 0) << records.toStdString();
    // A remainder of zero means the match starts on a record boundary and not somewhere inside
    // another record.
    EXPECT_EQ(at % transfer::RecordLength, 0) << "a record of its own";
    EXPECT_TRUE(records.mid(at, transfer::RecordLength).contains("00003"));
}

// Its records come back to it on import, with a record of another family's
// type that it claims; what it refuses is listed under its own heading, after
// the four families a transfer file has always held.
TEST_F(StandInFamilyTest, TheTransferImportHandsItItsRecordsAndListsItsRefusals) {
    familyhooks::change(kIndex, [](FamilyDescriptor& family) {
        family.Transfer.LogName = "stand-in";
        // Claims a record of type SV only when its part reference is STANDIN, so other SV records
        // are not taken. The fields are padded with blanks, hence the trimming.
        family.Transfer.ClaimsRecord = [](const clsTransfer& t) {
            return t.SW_RECORD_TYPE() == "SV" && t.SW_PART_REFERENCE().trimmed() == "STANDIN";
        };
        // Returning false with a text in error refuses the record, and that text appears word for
        // word in the log checked below.
        family.Transfer.TransferFile_Import = [](clsTransfer& t, QString& error) {
            const QString mark = t.SW_ITEM_MARK().trimmed();
            if (mark == "S2") {
                error = "- Mark: S2 - Not Wanted\r";
                return false;
            }
            // Adds to the project being imported, not to the one marks() would find. toShort reads
            // decimal, so "00003" gives 3 despite its leading zeros.
            sectionAs<StandInFamily>(t.ImportProject().Family(kIndex))
                ->add(mark, t.SW_QUANTITY_NO().toShort());
            return true;
        };
    });
    load();
    marks()->add("S1", 3);
    marks()->add("S2", 1);
    const QString path = m_files + "/STANDIN.HQF";
    clsTransfer t;
    ASSERT_TRUE(exportTo(t, path));
    // A Selvac-form record of its own, and one of a family that is not registered.
    QByteArray claimed(transfer::DataLength, ' ');
    // Each replacement is as long as the text it puts in, so the record keeps its length and the
    // later offsets stay true. The first one covers two characters of type and seven of part
    // reference.
    claimed.replace(0, 9, "SVSTANDIN");
    claimed.replace(76, 2, "S3");
    claimed.replace(82, 5, "00004");
    QByteArray eaves(transfer::DataLength, ' ');
    eaves.replace(0, 2, "EB");
    eaves.replace(76, 2, "E1");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The EB record goes last and is reported as record 5, so writing more or fewer records ahead
    // of it changes the expected log.
    file.write(claimed + "\r\n" + eaves + "\r\n");
    file.close();

    // Done after the export and before the import, so that the EB record finds no family to read
    // it.
    ProjectFamilies::Unregister(EavesBeamProject::FamilyIndex);
    QString log;
    t.OutputTextViewer = [&log](const QString&, const QString& text) { log = text; };
    m_prompts.answer(path);
    ASSERT_TRUE(t.OpenFile());
    ASSERT_NE(marks(), nullptr);
    // S1 comes back by its own type and S3 through the claim, while S2 is refused.
    ASSERT_EQ(marks()->marks.size(), 2u);
    EXPECT_EQ(marks()->marks[0].name, "S1");
    EXPECT_EQ(marks()->marks[0].qty, 3);
    EXPECT_EQ(marks()->marks[1].name, "S3");
    EXPECT_EQ(marks()->marks[1].qty, 4);
    EXPECT_EQ(log, "The following eavesbeam details have been ignored: -\r\r"
                   "- Record: 5, Type: EB, Mark: E1 - Record Not Read\r\r\r"
                   "The following stand-in details have been ignored: -\r\r"
                   "- Mark: S2 - Not Wanted\r\r\r");
}

// A family with assemblies of its own: the export asks it whether a PDZ is
// needed and writes its headers there, and an assembly record read back is
// handed to it.
TEST_F(StandInFamilyTest, ItsAssembliesMakeThePdzAndItsAssemblyRecordsComeBack) {
    QStringList read;
    familyhooks::change(kIndex, [&read](FamilyDescriptor& family) {
        family.Transfer.LooseItemCount = [] { return 0; };
        // With no loose items, the assemblies alone have to bring about the PDZ.
        family.Transfer.HasAssemblies = [] { return true; };
        family.Transfer.AssemblyHeaders = [](const QString&) {
            return QList<FamilyDescriptor::TransferHooks::AssemblyHeader>{{"Z9", 2, 5}};
        };
        family.Transfer.ImportAssembly = [&read](clsTransfer& t, QString&) {
            read << t.SW_AH_ASSEMBLY_REF().trimmed();
        };
    });
    load();
    marks()->add("S1", 3);
    clsTransfer t;
    ASSERT_TRUE(exportTo(t, m_files + "/STANDIN.HQF"));
    const QByteArray pdz = testsupport::readAll(m_files + "/STANDIN.PDZ");
    QByteArray header;
    // Steps through whole records only, so a shorter tail is never examined. A header is known by
    // "AH" at its start and the reference at offset 95.
    for (qsizetype at = 0; at + transfer::RecordLength <= pdz.size(); at += transfer::RecordLength)
        if (pdz.mid(at, 2) == "AH" && pdz.mid(at + 95, 2) == "Z9")
            header = pdz.mid(at, transfer::RecordLength);
    ASSERT_FALSE(header.isEmpty()) << pdz.toStdString();
    // The reference fills 15 characters, followed by the header's 2 and 5 as five digits each: 15
    // + 5 + 5 = 25.
    EXPECT_EQ(header.mid(95, 25), "Z9             0000200005");

    std::map<int, QString> errors;
    // Feeds the written header straight back as the current record, without opening a file.
    t.setRecord(header);
    t.RecordImport(errors);
    EXPECT_EQ(read, QStringList{"Z9"});
}

TEST_F(StandInFamilyTest, TheOrderLineLoopHandsItItsLines) {
    // Makes a database holding a single line of type 7 and puts it in use. Each call is given its
    // own file name, so the second run starts with an untouched line.
    const auto lineOfType7 = [this](const QString& name) {
        const QString database = m_files + "/" + name;
        orderdb::create(database, {"INSERT INTO order_lines (order_number, order_line, purchase_order, "
                                   "line_type) VALUES ('A1', '1', 'PO9', 7)"});
        OrderSelection::setCurrent(std::make_unique<OrderSelection>(database));
    };
    // A fatal failure inside the helper would only leave the helper; this macro ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(lineOfType7("Orders.db"));
    load();
    basDetailing::OrderLine_Entry();
    EXPECT_EQ(linesTaken, 1);
    EXPECT_TRUE(m_prompts.messages().isEmpty());

    // Without its window the line is left, in the family's own words.
    familyhooks::change(kIndex, [](FamilyDescriptor& f) { f.OrderLine_Entry = nullptr; });
    ASSERT_NO_FATAL_FAILURE(lineOfType7("Orders2.db"));
    // This time a message is expected, so its answer must be waiting before the loop runs.
    m_prompts.answer(vb::vbOK);
    basDetailing::OrderLine_Entry();
    ASSERT_EQ(m_prompts.messages().size(), 1);
    EXPECT_TRUE(m_prompts.messages()[0].text.contains("it is a line of stand-ins, which this program cannot "
                                                      "detail yet."));
    // Still 1 from the first run: the second line never reached the removed hook.
    EXPECT_EQ(linesTaken, 1);
}

TEST_F(StandInFamilyTest, TheSummaryReportListsItsMarksAfterTheOthers) {
    load();
    // Added out of order on purpose, so that S1 ahead of S2 in the report shows sorting and not
    // the order of entry.
    marks()->add("S2", 1);
    marks()->add("S1", 3);
    selvacbars::addNewBar({.mark = "B1", .Qty = 2, .SecRef = "L145/65/16", .Datum_1t2 = 6000});

    PrintControl control;
    clsReports().repSummary(control);
    const QStringList texts = testsupport::textsOf(control);
    // Its rows in mark order under its own totals, after the Selvac bars'.
    ASSERT_TRUE(texts.contains("Stand-in Totals")) << texts.join(" | ").toStdString();
    EXPECT_LT(texts.indexOf("Selvac Totals"), texts.indexOf("S1"));
    EXPECT_LT(texts.indexOf("S1"), texts.indexOf("S2"));
    EXPECT_LT(texts.indexOf("S2"), texts.indexOf("Stand-in Totals"));
    const QStringList s1 = testsupport::lineOf(control, "S1");
    EXPECT_EQ(s1.mid(0, 5), (QStringList{"STANDIN", "S1", "3", "1.000", "3.000"}))
        << s1.join("|").toStdString();
    // The quantities 1 and 3 add up to 4. value(1) yields an empty string if the line is too
    // short, so the check fails without reading out of range.
    EXPECT_EQ(testsupport::lineOf(control, "Stand-in Totals").value(1), "4");
}
