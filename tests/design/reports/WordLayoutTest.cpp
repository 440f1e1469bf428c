// Every Word report reads as laid out in a word processor that takes the
// document's fonts at the Liberation fonts' metrics (LibreOffice on Linux):
// with the widest texts each report sends, and every number as wide as four
// whole digits, no tabbed column runs into the next and no tabbed line
// past the right margin.
#include "SpanReportFixture.h"
#include "tests/platform/word/DocxLayout.h"
#include "WordReportFixture.h"

#include <QRegularExpression>

namespace designreports {

namespace {

// Sends each number as wide as four whole digits (the widest a report shows),
// the rest of each value as the report made it.
class WideningWordOutput : public RecordingWordOutput {
public:
    // Hands the base class the value with its whole part swapped for 8888, so the record and the
    // document both hold the wide text. "3.500" goes on as "8888.500" and "-12" as "8888", since
    // the match takes the sign too. "H300090320" stays as it is for want of a leading digit, and
    // "1,234.5" because more than one decimal part follows the 1.
    void PopulateBookMark(const QString& bookmark, const QString& value, int unused, bool& cancel) override {
        // A value that is a number, not the digits of a reference or a caption.
        static const QRegularExpression number(QStringLiteral("^-?\\d+(?=([.,]\\d+)?$)"));
        QString wide = value;
        wide.replace(number, QStringLiteral("8888"));
        // The class name is needed: an unqualified call would come straight back to this override
        // and recurse without end.
        RecordingWordOutput::PopulateBookMark(bookmark, wide, unused, cancel);
    }
};

// Adds a second output beside the fixture's m_output, with a reports object of its own, because
// the widening has to happen in the class that receives the values. Both outputs share m_log,
// m_prompts and m_dir.
class WordLayoutTest : public WordReportTestOf<SpanReportTest> {
protected:
    // The base SetUp runs first, as it prepares the design fixture and the default locale. It
    // wires m_output alone, so the same steps follow here for m_wide. The fixed clock keeps the
    // date text, and so its width, the same on every run.
    void SetUp() override {
        WordReportTestOf<SpanReportTest>::SetUp();
        m_wide.setReportObject(&m_wideReports);
        m_wide.setLogger([this](const QString& line) { m_log << line; });
        m_wide.setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
    }

    QStringList faultsOf(const char* reportName) { return layoutOf(reportName).faults(); }

    // Saves the report through m_wide and lays out the file read back from disk. The path is
    // queued as the prompt's answer before the save that asks for it. An older file of that name
    // is removed first: a test lays out the same report several times, and after a failed save the
    // earlier document would pass for the new one. m_log is not cleared here, so it gathers the
    // lines of all layouts in a test.
    wordtest::DocxLayout layoutOf(const char* reportName) {
        const QString path = m_dir.filePath(QLatin1String(reportName) + QStringLiteral("_wide.docx"));
        QFile::remove(path);
        m_prompts.answer(path);
        m_wide.setReportName(QLatin1String(reportName));
        bool flag = false;
        m_wide.OutputToDocumentFile(flag);
        QFile file(path);
        return wordtest::DocxLayout(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }

    WideningWordOutput m_wide;
    // Declared after m_wide, so that the output is constructed before the reports object takes it.
    // The lambda reads m_designFile when it is called, not when the fixture is built.
    clsWordReports m_wideReports{m_wide, [this] { return m_designFile; }};
};

// Tries the checker itself on four small documents, so that an empty fault list in the tests below
// carries weight: a row that fits, a label too long for its column, a package with no styles part,
// and a tab with no stop to go to.
TEST(DocxLayoutCheck, FindsAColumnThatRunsIntoTheNextAndADocumentWithoutItsFont) {
    // Builds a document from the template's own parts, with the page header emptied and the body
    // replaced by the given paragraph, so that no line of the template can add a fault. The page
    // leaves 11906 - 900 - 746 = 10260 twips between its margins.
    const auto docx = [](const QByteArray& paragraph, bool styles) {
        QList<QPair<QString, QByteArray>> parts = wordtest::templateParts();
        for (auto& [name, bytes] : parts)
            if (name == QLatin1String("word/header1.xml"))
                bytes = "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>";
            else if (name == QLatin1String("word/document.xml"))
                bytes =
                    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                    "<w:body>" +
                    paragraph +
                    "<w:sectPr><w:pgSz w:w=\"11906\"/><w:pgMar w:left=\"900\" w:right=\"746\"/></w:sectPr>"
                    "</w:body></w:document>";
        // The size is in half-points, so 20 means 10 points. With styles false nothing is added,
        // and the checker is expected to report the gap.
        if (styles)
            parts.append(
                {QStringLiteral("word/styles.xml"),
                 "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                 "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/>"
                 "<w:sz w:val=\"20\"/></w:rPr></w:rPrDefault></w:docDefaults></w:styles>"});
        return DocxDocument::pack(parts);
    };
    // Positions are in twips, twentieths of a point: the stops stand 65 and 160 points in.
    const QByteArray stops = "<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"1300\"/>"
                             "<w:tab w:val=\"left\" w:pos=\"3200\"/></w:tabs></w:pPr>";
    // A label that ends before 1300 lets the tab carry the number to that stop. A label of about
    // 2500 twips has already passed it, so the tab goes on to 3200 and the number lands one column
    // too far right.
    const auto row = [&](const char* label) {
        return "<w:p>" + stops + "<w:r><w:t>" + QByteArray(label) +
               "</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>1.000</w:t></w:r></w:p>";
    };
    EXPECT_EQ(wordtest::DocxLayout(docx(row("Span:"), true)).faults(), QStringList());
    // "Type of use:" takes about 1100 twips at 10 points, the text below about 2500.
    const QStringList overflow = wordtest::DocxLayout(docx(row("Single span between beams"), true)).faults();
    // An assertion, because the next line indexes the first fault and would read past an empty
    // list.
    ASSERT_EQ(overflow.size(), 1);
    EXPECT_TRUE(overflow[0].contains("past its stop at 1300")) << overflow[0].toStdString();
    EXPECT_EQ(wordtest::DocxLayout(docx(row("Span:"), false)).faults(),
              QStringList{"no styles part: the reader chooses the font and its size"});
    // The styles part is present this time, so the one fault expected has to come from the tab.
    const QByteArray noStop = "<w:p><w:r><w:t>Span:</w:t></w:r><w:r><w:tab/></w:r></w:p>";
    EXPECT_EQ(wordtest::DocxLayout(docx(noStop, true)).faults().size(), 1);
}

// Each block fills the inputs of one report with long choices and expects no fault from its
// layout. The column and connection blocks set the stored fields by hand, without a design run, so
// the texts are exactly those written here.
TEST_F(WordLayoutTest, EveryReportsColumnsKeepToTheirTabStops) {
    design().setQuistor(false);
    // Floor beams: with and without the bearing line, the bolt warnings.
    for (const char* type : {"Single span between beams", "Single span - no cleats"}) {
        SCOPED_TRACE(type);
        designBeam(type, 3.5f, 1.2f, 0.5f, 2.5f);
        EXPECT_EQ(faultsOf("repfrmMezzInp"), QStringList());
    }
    for (const char* type : {"Single span between columns", "Double span on cleats"}) {
        SCOPED_TRACE(type);
        designRail(type, 4, 1.5f, 0.8f, 0.6f);
        EXPECT_EQ(faultsOf("repfrmRailInp"), QStringList());
    }

    ColmInpValues& column = design().ColmInp();
    column.Shape = QStringLiteral("Compound");
    column.FlangeRestriction = QStringLiteral("No restriction");
    column.Slenderness = QStringLiteral("180");
    column.AxialLoadType = QStringLiteral("Compression, flange fixed");
    // Both loads are non-zero so that the deflection rows carry their texts; with both at zero,
    // WordReportsTest expects the second row's caption and value to be empty.
    column.UDL1 = 1;
    column.UDL2 = 1;
    column.SectionReference = QStringLiteral("H300090320");
    column.SectionSelected = true;
    EXPECT_EQ(faultsOf("repfrmColmInp"), QStringList());

    ColmTopValues& top = design().ColmTop();
    top.Initialize();
    top.SectionReference = QStringLiteral("H300090320");
    top.Shape = QStringLiteral("Compound");
    top.Surface = QStringLiteral("Web both sides");
    top.BoltGroupType = QStringLiteral("Double line");
    top.SectionSelected = true;
    EXPECT_EQ(faultsOf("repfrmColmTop"), QStringList());

    ConninpcValues& base = design().Conninpc();
    base.SectionReference = QStringLiteral("H300090320");
    base.Shape = QStringLiteral("Compound");
    base.AxialLoadType = QStringLiteral("Compression");
    base.ConnectionType = QStringLiteral("Double cleats - cold formed");
    base.BoltGrade = QStringLiteral("8.8");
    base.AdditionalPlates = QStringLiteral("Yes");
    base.BearingSupportCondition = QStringLiteral("Steel to steel");
    base.SectionSelected = true;
    EXPECT_EQ(faultsOf("repfrmConninpc"), QStringList());

    // Four passes: the design type picks between the templates repfrmConninms_M and
    // repfrmConninms_S, and the right end is either worded as a copy of the left or given a type
    // of its own.
    for (const char* type : {"M", "S"}) {
        for (const char* right : {"As left hand", "Double cleats"}) {
            SCOPED_TRACE(testing::Message() << type << " / " << right);
            design().setConninms_DesignType(QLatin1String(type));
            design().Conninms_M().SectionReference = QStringLiteral("H300090320");
            design().Conninms_S().SectionReference = QStringLiteral("H300090320");
            ConninmsStore& in = design().Conninms();
            in.ConnectionTypeLeft = QStringLiteral("Double cleats");
            in.ConnectionTypeRight = QLatin1String(right);
            in.TopNotchDepthLeft = 32;
            in.TopNotchDepthRight = 26;
            ConninmsResults& r = design().Conninms_Results();
            r.SectionSelected = true;
            r.CurrentCleatThicknessLeft = r.CurrentCleatThicknessRight = 3.2f;
            r.CurrentBoltDiameterLeft = r.CurrentBoltDiameterRight = 16;
            r.CurrentBoltGradeLeft = r.CurrentBoltGradeRight = 8.8f;
            r.CurrentNumberOfWebBoltsLeft = r.CurrentNumberOfWebBoltsRight = 6;
            EXPECT_EQ(faultsOf("repfrmConninms"), QStringList());
        }
    }
    // One check serves all the layouts above, since layoutOf leaves the log to build up.
    EXPECT_EQ(m_log, QStringList());
}

// The load tables of the floor-beam and side-rail reports: each caption stands over its
// column. The captions stood one column to the left, "Unfactored" over the span and
// "Factored" over the unfactored loads, and the factored loads had none.
TEST_F(WordLayoutTest, TheLoadTablesCaptionsStandOverTheirColumns) {
    designBeam("Single span between beams", 3.5f, 1.2f, 0.5f, 2.5f);
    wordtest::DocxLayout beam = layoutOf("repfrmMezzInp");
    designRail("Single span on cleats", 5, 1.5f, 0.8f, 0.6f);
    wordtest::DocxLayout rail = layoutOf("repfrmRailInp");
    // Faults are ruled out before positions are compared: a text pushed past its stop would stand
    // at the next one and make the comparison misleading.
    ASSERT_EQ(beam.faults(), QStringList());
    ASSERT_EQ(rail.faults(), QStringList());
    // Pairs a caption with the two bookmarks that belong beneath it. The layouts are held by
    // reference, so beam and rail must outlive the table.
    const struct {
        wordtest::DocxLayout& layout;
        QString caption;
        QStringList column;
    } cases[] = {
        {beam, "Unfactored (kN/m2)", {"DeadLoadUnfactored_kNm2", "SuperLoadUnfactored_kNm2"}},
        {beam, "Load Factors", {"DeadLoad_LoadFactor", "SuperLoad_LoadFactor"}},
        {beam, "Factored (kN/m2)", {"DeadLoadFactored_kNm2", "SuperLoadFactored_kNm2"}},
        {rail, "Unfactored (kN/m2)", {"WindPressureUnfactored_kNm2", "WindSuctionUnfactored_kNm2"}},
        {rail, "Load Factors", {"WindPressure_LoadFactor", "WindSuction_LoadFactor"}},
        {rail, "Factored (kN/m2)", {"WindPressureFactored_kNm2", "WindSuctionFactored_kNm2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // A layout gives the positions of a text as a list, and a bookmark is looked up by its
        // name in square brackets. The caption must occur once; comparing whole lists then also
        // fails a bookmark that is missing or stands twice.
        const QList<double> caption = c.layout.at(c.caption);
        ASSERT_EQ(caption.size(), 1);
        for (const QString& bookmark : c.column)
            EXPECT_EQ(c.layout.at(u'[' + bookmark + u']'), caption) << bookmark.toStdString();
    }
    EXPECT_EQ(m_log, QStringList());
}

// The beam-end report puts each end's ratios and message under its own end's heading:
// the right end's stood under "Left Connection", and the left end's under the labels.
TEST_F(WordLayoutTest, EachEndsRatiosAndMessageStandUnderItsOwnHeading) {
    for (const char* type : {"M", "S"}) {
        SCOPED_TRACE(type);
        design().setConninms_DesignType(QLatin1String(type));
        design().Conninms_M().SectionReference = QStringLiteral("H300090320");
        design().Conninms_S().SectionReference = QStringLiteral("H300090320");
        ConninmsStore& in = design().Conninms();
        in.ConnectionTypeLeft = QStringLiteral("Crimpend");
        in.ConnectionTypeRight = QStringLiteral("Double cleats");
        ConninmsResults& r = design().Conninms_Results();
        r.SectionSelected = true;
        r.ConnectionCapacityRatioPressureLeft = 0.457f;
        r.ConnectionCapacityRatioPressureRight = 0.9f;
        r.ConnectionCapacityRatioSuctionLeft = 0.333f;
        r.ConnectionCapacityRatioSuctionRight = 0.75f;
        wordtest::DocxLayout layout = layoutOf("repfrmConninms");
        ASSERT_EQ(layout.faults(), QStringList());

        // The -1 stands in for a heading that was not found. If the right one is missing, the
        // assertion below fails; if only the left is, -1 passes there but fails against the
        // position of ConnectionTypeLeft.
        const double left = layout.at(QStringLiteral("Left Connection")).value(0, -1);
        const double right = layout.at(QStringLiteral("Right Connection")).value(0, -1);
        ASSERT_LT(left, right);
        EXPECT_EQ(layout.at(QStringLiteral("[ConnectionTypeLeft]")), QList<double>{left});
        EXPECT_EQ(layout.at(QStringLiteral("[ConnectionTypeRight]")), QList<double>{right});
        // The label is expected twice, once under each heading, with the left position first.
        EXPECT_EQ(layout.at(QStringLiteral("Connection Capacity Ratio")), (QList<double>{left, right}));
        // The %1 takes the end's name, giving for example PressureConnectionCapacityLeft_Ratio.
        QStringList perEnd{QStringLiteral("PressureConnectionCapacity%1_Ratio"),
                           QStringLiteral("ConnectionMessage%1")};
        // Type S reports wind suction as well as pressure, so it has one more ratio for each end
        // and a caption for each case.
        if (QLatin1String(type) == QLatin1String("S")) {
            perEnd << QStringLiteral("SuctionConnectionCapacity%1_Ratio");
            EXPECT_EQ(layout.at(QStringLiteral("Wind Pressure:")), (QList<double>{left, right}));
            EXPECT_EQ(layout.at(QStringLiteral("Wind Suction:")), (QList<double>{left, right}));
        }
        for (const QString& bookmark : std::as_const(perEnd)) {
            SCOPED_TRACE(bookmark.toStdString());
            const QList<double> l = layout.at(u'[' + bookmark.arg(QStringLiteral("Left")) + u']');
            // Within this loop r is the list of right-hand positions and hides the results object
            // r above.
            const QList<double> r = layout.at(u'[' + bookmark.arg(QStringLiteral("Right")) + u']');
            ASSERT_EQ(l.size(), 1);
            ASSERT_EQ(r.size(), 1);
            // A range, not equality, as a value may stand to the right of its heading's edge. The
            // left end's must start before the right heading, the right end's at or after it.
            EXPECT_GE(l[0], left);
            EXPECT_LT(l[0], right);
            EXPECT_GE(r[0], right);
        }
    }
    EXPECT_EQ(m_log, QStringList());
}

} // namespace

} // namespace designreports
