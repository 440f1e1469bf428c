/*
 * Checks how a design is turned into the bytes of a file and back. Saving goes from the design
 * through DesignFile::Write into a clsSaveFile, whose WriteData puts it on disk; opening goes
 * through ReadData and then DesignFile::Read. The tests compare whole files, set the entries of
 * the key table one by one, and feed in files with missing, wrong or foreign content. Number text
 * follows the default locale, and the update log carries the program version and the time, so the
 * fixture pins these three before a test and resets the clock and locale after it.
 */
#include "design/file/DesignFile.h"

#include "design/engine/clsSVDesign.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QLocale>
#include <QTemporaryDir>

// Lets a failed comparison print a QString as readable text. It stands outside the unnamed
// namespace, beside QString itself, so that the test library's templates find it by argument
// lookup.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

namespace {

// The text of a new design saved with no window open, "." as decimal point.
const char* const kNewDesign =
    "[MezzInp]\r\nSpan=0\r\nCentres=0\r\nTypeOfUse=Single span between beams\r\nBearingLength=0\r\n"
    "FlangeWidthRestriction=No restriction\r\nUDLDeadLoad=0\r\nUDLSuperLoad=0\r\nDLF=1.4\r\nSLF=1.6\r\n"
    "DeflectionLimit=250\r\nRange=Dedezar\r\n\r\n"
    "[RailInp]\r\nSpan=0\r\nCentres=0\r\nTypeOfUse=Single span on cleats\r\n"
    "FlangeWidthRestriction=No restriction\r\nWindPressure=0\r\nWindSuction=0\r\nPLF=1.4\r\nSLF=1.4\r\n"
    "DeflectionLimit=150\r\nRange=Dedezar\r\n\r\n"
    "[ColmInp]\r\nHeight=0\r\nEffectiveLengthAxial=1\r\nEffectiveLengthBend=1\r\nLoad1=0\r\nLoad2=0\r\n"
    "LFac1=1.4\r\nLFac2=1.6\r\nex=0\r\ney=0\r\nUDL1=0\r\nUDL2=0\r\nUFac1=1.4\r\nUFac2=1.4\r\ncbx=1\r\n"
    "cby=1\r\nDeflectionLimitUDL1=0\r\nDeflectionLimitUDL2=0\r\nyyDeflectionLimit=0\r\n"
    "xxDeflectionLimit=0\r\nShape=Single\r\nFlangeRestriction=No restriction\r\nSlenderness=180\r\n"
    "AxialLoadType=Compression - concentric\r\nWhichFlangeFixed=- flange\r\nRange=Dedezar\r\n\r\n"
    "[ColmTop]\r\nShape=Single\r\nSectionReference=\r\nSurface=Flange\r\nBoltDiameter=12\r\n"
    "BoltGrade=4.6\r\nBoltGroupType=Single line\r\nNumberOfBoltRowsSide1=0\r\nNumberOfBoltRowsSide2=0\r\n"
    "TopBoltEndDistance=0\r\nVerticalBoltSpacing=0\r\nHorizontalBoltSpacing=0\r\n"
    "HorizontalDistanceFromDatum=0\r\nUltimateVerticalLoadConnectionSurface1=0\r\n"
    "UltimateVerticalLoadConnectionSurface2=0\r\nOutstandOfVerticalLoadToBoltLine=0\r\n"
    "MaximumUltimateHorizontalReaction=0\r\n\r\n"
    "[Conninpc]\r\nShape=Single\r\nSectionReference=\r\nAxialLoadType=Compression\r\n"
    "ConnectionType=Crimpend\r\nBoltGrade=4.6\r\nAdditionalPlates=No\r\n"
    "BearingSupportCondition=Concrete C25\r\nUltimateAxialLoad=0\r\n"
    "UltimateMaximumBaseShearParallelToWeb=0\r\nUltimateBaseShearTransverseToWeb=0\r\n\r\n";

// Both beam end stores start with the same values, so the section name is the one thing that
// differs. The order of the keys counts, as the result is compared byte for byte.
QByteArray beamEnd(const char* section) {
    return QByteArray("[") + section +
           "]\r\nSectionReference=\r\nCleatThicknessLeft=2.4\r\nBoltDiameterLeft=12\r\nBoltGradeLeft=4.6\r\n"
           "NumberOfWebBoltsLeft=Min\r\nConnectionTypeLeft=Crimpend\r\nCleatThicknessRight=2.4\r\n"
           "BoltDiameterRight=12\r\nBoltGradeRight=4.6\r\nNumberOfWebBoltsRight=Min\r\n"
           "ConnectionTypeRight=As left hand\r\nUltimateEndReactionWindPressure=0\r\n"
           "UltimateEndReactionWindSuction=0\r\nUltimateEndReactionVertical=0\r\nTopNotchDepthLeft=0\r\n"
           "BottomNotchDepthLeft=0\r\nNotchLengthLeft=0\r\nTopNotchDepthRight=0\r\n"
           "BottomNotchDepthRight=0\r\nNotchLengthRight=0\r\n\r\n";
}

// The locale, the clock and the program version are global to the process, so a test that changes
// one would affect those that run after it.
class DesignFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        clsCommon::setProgramVersion(1, 0, 0);
        // A running clock could move on a second between the save and the moment the expected
        // stamp is built, and the two texts would then differ.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        m_folder = testsupport::freshFolder(QStringLiteral("designs"));
    }
    void TearDown() override {
        Clock::clearFixed();
        // Some tests switch the default locale, and this puts it back even when a check in them
        // has failed.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    // The folder holds no section tables. A design object works without them, so these tests check
    // the name of a table but not its sections.
    clsSVDesign newDesign() const { return clsSVDesign(m_tables.path()); }

    // Writes the design to a file and gives its bytes.
    QByteArray save(clsSVDesign& design, clsSaveFile& file, const QString& name = QStringLiteral("d.SVW")) {
        // Write fills the save file object in memory and WriteData puts that on disk, so their
        // order cannot be swapped. The caller passes the object in, which lets it save again with
        // content from an earlier read.
        DesignFile::Write(file, design);
        file.WriteData(m_folder + "/" + name);
        return testsupport::readAll(m_folder + "/" + name);
    }

    // Opens the bytes into a new design object.
    void open(const QByteArray& bytes, clsSVDesign& design, clsSaveFile* into = nullptr) {
        testsupport::writeAll(m_folder + "/in.SVW", bytes);
        clsSaveFile local;
        // Without an object from the caller, the local one takes the file and is gone when the
        // method returns. A caller that wants to save the same file again passes its own. An
        // exception from Read goes straight through to the test.
        clsSaveFile& file = into ? *into : local;
        file.ReadData(m_folder + "/in.SVW");
        DesignFile::Read(file, design);
    }

    QTemporaryDir m_tables;
    QString m_folder;
};

TEST_F(DesignFileTest, ANewDesignIsWrittenByteForByte) {
    clsSVDesign design = newDesign();
    clsSaveFile file;
    const QByteArray expected =
        QByteArray(kNewDesign) + beamEnd("Conninms_M") + beamEnd("Conninms_S") +
        "[UpdateLog]\r\nv1.0.0=" + clsSaveFile::UpdateLogStamp(Clock::now()).toLatin1() + "\r\n";
    EXPECT_EQ(save(design, file), expected);
    // The count is the sum of the sections in order: 11 + 10 + 25 + 16 + 10, and 20 for each of
    // the two beam ends. A new key changes both this number and the expected text.
    EXPECT_EQ(DesignFile::Keys().size(), 112);
    EXPECT_EQ(DesignFile::Sections(), QStringList({"MezzInp", "RailInp", "ColmInp", "ColmTop", "Conninpc",
                                                   "Conninms_M", "Conninms_S"}));
}

// Every key set to a value of its own, saved and read back under each decimal
// separator; an Arabic or Persian one, which the file cannot hold, writes the point.
TEST_F(DesignFileTest, EveryKeyComesBackUnderEitherDecimalSeparator) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German),
                                  QLocale(QStringLiteral("ar_EG")), QLocale(QStringLiteral("fa_IR"))}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        clsSVDesign design = newDesign();
        int n = 0;
        for (const DesignFile::Key& key : DesignFile::Keys()) {
            // The number grows for skipped ranges too, so a value depends on the place of its key
            // in the table. Centres is second and gets 2 / 3, written as 0.6666667; odd places are
            // shifted by -250 to cover negative numbers, the first becoming -249.6667.
            ++n;
            // A made-up text names no range and would load no table, so the ranges are set to real
            // ones after the loop.
            if (key.name == QLatin1String("Range")) continue;
            if (key.isNumber())
                key.number(design) = float(n) / 3.0f + (n % 2 ? -250.0f : 0.0f);
            else
                key.setText(design, key.name + " " + QString::number(n) + QChar(0xE9));
        }
        design.setMezzInp_Range(QStringLiteral("Extended"));
        design.setRailInp_Range(QStringLiteral("Special"));
        design.setColmInp_Range(QStringLiteral("Extended"));
        clsSaveFile file;
        const QByteArray bytes = save(design, file);
        // German writes a comma, and the other three locales must write a point. The file is read
        // back while the same locale is still in force.
        if (locale.language() == QLocale::German)
            EXPECT_TRUE(bytes.contains("Centres=0,6666667\r\n")) << bytes.constData();
        else
            EXPECT_TRUE(bytes.contains("Centres=0.6666667\r\n")) << bytes.constData();

        clsSVDesign back = newDesign();
        open(bytes, back);
        for (const DesignFile::Key& key : DesignFile::Keys()) {
            SCOPED_TRACE((key.section + "." + key.name).toStdString());
            // Numbers come back to the seven significant digits they are written with.
            if (key.isNumber())
                EXPECT_EQ(DesignFile::NumberText(key.number(back)),
                          DesignFile::NumberText(key.number(design)));
            else
                EXPECT_EQ(key.text(back), key.text(design));
        }
        // The column range, read last, names the table in force.
        EXPECT_EQ(back.SectionTableName(), "Channorm");
    }
}

TEST_F(DesignFileTest, NumbersReadWithEitherSeparatorAndRefuseWhatIsNoNumber) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Spaces round the number are dropped and either separator is taken, but not both at once as
    // in "1.000,5". "1e99" is refused because it is beyond the range of a float, and "12 mm"
    // because of what follows the number.
    const Case cases[] = {{"1.4", 1.4f},          {"1,4", 1.4f},          {" 250 ", 250.0f},
                          {"-0.5", -0.5f},        {"1E+07", 1e7f},        {"1,234568E+07", 1.234568e7f},
                          {"", std::nullopt},     {"abc", std::nullopt},  {"1.000,5", std::nullopt},
                          {"1e99", std::nullopt}, {"12 mm", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DesignFile::ParseNumber(QString::fromLatin1(c.text)), c.value);
    }
    EXPECT_EQ(DesignFile::NumberText(1.4f), "1.4");
    EXPECT_EQ(DesignFile::NumberText(250.0f), "250");
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(DesignFile::NumberText(1.4f), "1,4");
}

TEST_F(DesignFileTest, MissingKeysAndSectionsTakeTheirFixedValues) {
    clsSVDesign design = newDesign();
    // A design full of other values: every missing key must overwrite them.
    design.RailInp().Span = 9;
    // Values other than the fixed ones, so that a key the read skipped would show.
    design.RailInp().PLF = 2;
    design.RailInp().DeflectionLimit = 99;
    design.RailInp().TypeOfUse = QStringLiteral("x");
    // For this key the value taken when it is missing, "66 flange only", is not the "No
    // restriction" of a new design, so the two must not be merged into one default.
    design.MezzInp().FlangeWidthRestriction = QStringLiteral("No restriction");
    design.MezzInp().Span = 5;
    // The lower case span is another key and must not replace 3.5. The RailInp under [Other] is a
    // key and not a section, so the rail still counts as missing.
    open("[MezzInp]\r\nSpan=3.5\r\nspan=7\r\n[Other]\r\nRailInp=1\r\n", design);

    EXPECT_EQ(design.MezzInp().Span, 3.5f);
    EXPECT_EQ(design.MezzInp().FlangeWidthRestriction, "66 flange only");
    EXPECT_EQ(design.MezzInp().DLF, 1.4f);
    const RailInpValues& r = design.RailInp();
    EXPECT_EQ(r.Span, 0);
    EXPECT_EQ(r.Centres, 0);
    EXPECT_EQ(r.TypeOfUse, "Single span on cleats");
    EXPECT_EQ(r.FlangeWidthRestriction, "No restriction");
    EXPECT_EQ(r.WindPressure, 0);
    EXPECT_EQ(r.WindSuction, 0);
    EXPECT_EQ(r.PLF, 1.4f);
    EXPECT_EQ(r.SLF, 1.4f);
    EXPECT_EQ(r.DeflectionLimit, 150);
    EXPECT_EQ(design.RailInp_Range(), "Dedezar");
    EXPECT_EQ(design.ColmInp().LFac2, 1.6f);
    EXPECT_EQ(design.Conninms_S().ConnectionTypeRight, "As left hand");

    // A key spelt in other letter case is not the key.
    clsSVDesign cased = newDesign();
    // The section holds a key, though none the program knows, so the file is accepted and Height
    // falls back to 0.
    open("[ColmInp]\r\nheight=4\r\nHEIGHT=5\r\n", cased);
    EXPECT_EQ(cased.ColmInp().Height, 0);
}

TEST_F(DesignFileTest, ABadNumberIsNamedAndStopsTheRead) {
    // A key that is there with an empty value is an error, unlike a missing key, which takes its
    // fixed value.
    for (const char* value : {"", "four", "1.2.3"}) {
        SCOPED_TRACE(value);
        clsSVDesign design = newDesign();
        try {
            open(QByteArray("[ColmInp]\r\nHeight=") + value + "\r\n", design);
            ADD_FAILURE() << "read a bad number";
        } catch (const DesignFile::BadNumber& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("The value of Height in section [ColmInp] is not a number: \"%1\".")
                          .arg(QLatin1String(value)));
        }
    }
}

// Some other text file is no design: without one section of a design holding a
// key it is refused, the design object untouched; one such section is enough.
TEST_F(DesignFileTest, AFileWithNoSectionOfADesignIsRefused) {
    // A section name without a key under it is not enough, as the bare [MezzInp] shows. Any key
    // will do, even one the program does not know: height=4 under [ColmInp] is accepted.
    const struct {
        const char* bytes;
        bool refused;
    } cases[] = {
        {"", true},
        {"Dear Sir,\r\nplease find the drawings.\r\n", true},
        {"[Settings]\r\nHeight=4\r\n[Project]\r\nName=x\r\n", true},
        {"[MezzInp]\r\n", true},
        {"[Conninms_S]\r\nSectionReference=H150066200\r\n", false},
        {"[colminp]\r\nHeight=4\r\n", true}, // section names keep their letter case
        {"[Other]\r\nKeep=1\r\n[ColmInp]\r\nheight=4\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        clsSVDesign design = newDesign();
        // 7 is neither the default 0 nor the 4 in the files, so finding it after a refusal shows
        // that the read neither reset nor filled the design.
        design.ColmInp().Height = 7;
        bool refused = false;
        try {
            open(QByteArray(c.bytes), design);
        } catch (const DesignFile::NoDesignSection& e) {
            refused = true;
            EXPECT_EQ(e.message(), "The file holds none of the sections of a design file.");
        }
        EXPECT_EQ(refused, c.refused);
        if (c.refused) {
            EXPECT_EQ(design.ColmInp().Height, 7);
        }
    }
}

TEST_F(DesignFileTest, ASavedFileKeepsWhatTheProgramDoesNotUse) {
    // The byte c5 is a letter outside ASCII and has to come back unchanged. The escape ends there
    // because the s after it is no hex digit.
    const QByteArray foreign = "[Notes]\r\nWho=\xc5sa\r\n\r\n[ColmInp]\r\nOwnKey=keep me\r\nHeight=3\r\n\r\n"
                               "[UpdateLog]\r\nv0.9.1=01 January 2001, 10:00:00\r\n";
    clsSaveFile file;
    clsSVDesign design = newDesign();
    open(foreign, design, &file);
    design.ColmInp().Height = 4.25f;
    // The save file object is the one that read the file, and it carries the foreign section, the
    // foreign key and the old log entry into the new file.
    const QByteArray bytes = save(design, file, QStringLiteral("in.SVW"));

    EXPECT_TRUE(
        bytes.startsWith("[Notes]\r\nWho=\xc5sa\r\n\r\n[ColmInp]\r\nOwnKey=keep me\r\nHeight=4.25\r\n"))
        << bytes.constData();
    EXPECT_TRUE(bytes.contains("v0.9.1=01 January 2001, 10:00:00\r\n"));
    EXPECT_TRUE(bytes.contains("v1.0.0=" + clsSaveFile::UpdateLogStamp(Clock::now()).toLatin1()));
    EXPECT_TRUE(bytes.contains("[Conninms_S]\r\n"));
    // A changed value replaces the old one where it stood; a second Height line would mean that it
    // had been added instead.
    EXPECT_EQ(bytes.count("Height="), 1);
}

} // namespace
