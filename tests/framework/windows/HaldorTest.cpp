/*
 * Checks clsHaldor, the object that holds a detailing program's paths, client details, INI
 * settings, company texts and command states, against real files in fresh folders. A typical test
 * points the object at its files, calls it, and then reads the bytes on disk as well as the
 * getters, so that stored and reported values are both held to account. The program folder, the
 * registry folder, the removable media list and the simulated read failure are settings outside
 * the object: a test sets them before the calls that depend on them and puts them back at its end.
 * Prompts are caught by ScriptedPrompts, which must exist before the call that asks.
 */
#include "FileSizeLimit.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/files/WholeRead.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/registry/RegistryStore.h"
#include "platform/shell/Shell.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

namespace {
// A company object whose files live in a fresh folder.
struct Company {
    QString folder = testsupport::freshFolder("haldor");
    clsHaldor haldor;
    Company() {
        // The title doubles as the INI section name: the tests below write under [Detailing
        // Software] and expect the object to read it.
        haldor.setApplicationTitle("Detailing Software");
        haldor.setPathToApplicationINI(folder + "/Detailing.INI");
        haldor.setPathToClient(folder + "/Client.DAT");
    }
    QString ini() const { return folder + "/Detailing.INI"; }
    QString client() const { return folder + "/Client.DAT"; }
    // The order is that of the lines in the client file, so a field read from the wrong line shows
    // up as a shifted list.
    QStringList fields() const {
        return {haldor.ClientName(), haldor.ClientAdd1(), haldor.ClientAdd2(), haldor.ClientAdd3(),
                haldor.ClientAdd4(), haldor.ClientTel(),  haldor.ClientFax(),  haldor.ClientEmail()};
    }
};
} // namespace

TEST(clsHaldor, ProgramPathsSplitShippedFromWritten) {
    const QString program = testsupport::freshFolder("bin");
    // The program folder has to be set before SetProgramPaths, which builds the shipped paths
    // (default client file, help, logo) from it. What the user changes goes to the user's folder
    // instead.
    clsCommon::overrideAppPath(program);
    // A fresh registry holds no handbook key, so the first SetProgramPaths has to fall back on the
    // program beside the application.
    registry::RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
    clsHaldor haldor;
    haldor.SetProgramPaths("Detailing");
    const QString user = Common().userFolderWithSlash();
    EXPECT_TRUE(user.startsWith(QDir::homePath() + "/config/Orlesk/")) << user.toStdString();
    EXPECT_TRUE(QDir(user).exists());
    EXPECT_EQ(haldor.PathToApplicationINI(), user + "Detailing.INI");
    EXPECT_EQ(haldor.PathToClient(), user + "Client.DAT");
    EXPECT_EQ(haldor.PathToWindowPositionsINI(), user + "WindowPositions.INI");
    EXPECT_EQ(haldor.PathToClientDefault(), program + "/Client.DAT");
    EXPECT_EQ(haldor.PathToHelp(), program + "/help/Detailing.qhc");
    EXPECT_EQ(clsHaldor::ApplicationHelpFile(), program + "/help/Detailing.qhc");
    EXPECT_EQ(haldor.PathToLogoBMP(), program + "/Logo.BMP");
    EXPECT_EQ(haldor.PathToTechnicalHandbook(), program + "/orlesk_torvane_products.exe");

    // With the handbook installed, its registered path.
    registry::RegistryStore store;
    const QString key = "SOFTWARE\\Haldor Building Components\\T907";
    ASSERT_TRUE(store.createKey(registry::HKEY_LOCAL_MACHINE, key));
    ASSERT_TRUE(store.setValue(registry::HKEY_LOCAL_MACHINE, key, "Path",
                               registry::RegistryValue::string("/opt/t907/handbook.pdf")));
    // Called again so that the paths are worked out with the key now present; the registered path
    // then replaces the fallback.
    haldor.SetProgramPaths("Detailing");
    EXPECT_EQ(haldor.PathToTechnicalHandbook(), "/opt/t907/handbook.pdf");
    clsCommon::overrideAppPath({});
    registry::RegistryStore::setFolderOverride({});
}

// The files of a user who ran the old programs, copied across with their
// names in capitals, are the program's own files: read, and written in place,
// never beside them under the program's spelling as though they were missing.
TEST(clsHaldor, FilesBroughtWithTheirNamesInCapitalsAreTheProgramsFiles) {
    const QString program = testsupport::freshFolder("bin");
    clsCommon::overrideAppPath(program);
    registry::RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
    const QString user = Common().userFolderWithSlash();
    // The first three lie in the real user folder rather than a fresh one, which is why they are
    // removed by hand at the end of the test.
    const QStringList brought{user + "DETAILING.INI", user + "CLIENT.DAT", user + "WINDOWPOSITIONS.INI",
                              program + "/CLIENT.DAT"};
    // The files must be there before SetProgramPaths runs, because the names found on disk decide
    // the spelling of the paths it sets.
    testsupport::writeAll(brought[0], "[Detailing Software]\r\nJobNumber=J12\r\n");
    // Eight lines, one for each client field, with the three unused address lines left blank. The
    // byte A3 is the pound sign in Windows-1252.
    testsupport::writeAll(brought[1], "Smith \xA3 Sons\r\n1 High St\r\n\r\n\r\n\r\nT\r\nF\r\nE\r\n");
    testsupport::writeAll(brought[2], "[frmMain]\r\nLeft=0\r\n");
    testsupport::writeAll(brought[3], "Shipped\r\n");
    clsHaldor haldor;
    haldor.setApplicationTitle("Detailing Software");
    haldor.SetProgramPaths("Detailing");
    EXPECT_EQ(haldor.PathToApplicationINI(), brought[0]);
    EXPECT_EQ(haldor.PathToClient(), brought[1]);
    EXPECT_EQ(haldor.PathToWindowPositionsINI(), brought[2]);
    EXPECT_EQ(haldor.PathToClientDefault(), brought[3]);
    EXPECT_EQ(haldor.JobNumber(), "J12");
    EXPECT_TRUE(haldor.LoadClient());
    EXPECT_EQ(haldor.ClientName(), QString::fromUtf8("Smith \u00A3 Sons"));
    EXPECT_TRUE(haldor.setJobNumber("J13"));
    // Only the value changes: the section line, the key and the CR LF line ends stay as they were
    // brought.
    EXPECT_EQ(testsupport::readAll(brought[0]), "[Detailing Software]\r\nJobNumber=J13\r\n");
    // The listing is exact and sorted by name, so a second Detailing.INI made beside DETAILING.INI
    // would fail here, as would a file left over from elsewhere.
    EXPECT_EQ(QDir(user).entryList(QDir::Files),
              (QStringList{"CLIENT.DAT", "DETAILING.INI", "WINDOWPOSITIONS.INI"}));
    for (const QString& file : brought)
        QFile::remove(file);
    clsCommon::overrideAppPath({});
    registry::RegistryStore::setFolderOverride({});
}

// Saving writes one line for each field, in the order of Company::fields, with one byte for each
// accented letter: ü becomes FC, ö F6 and £ A3.
TEST(clsHaldor, ClientFileRoundTripInWindows1252WithCrLf) {
    Company c;
    c.haldor.setClientName(QString::fromUtf8("Müller & Söhne £"));
    c.haldor.setClientAdd1("1 High Street");
    // An empty field must still be written as a blank line. Left out, it would move Townsville and
    // everything after it up by one line.
    c.haldor.setClientAdd2("");
    c.haldor.setClientAdd3("Townsville");
    c.haldor.setClientAdd4("AB1 2CD");
    c.haldor.setClientTel("01632 960000");
    c.haldor.setClientFax("01632 960001");
    c.haldor.setClientEmail("office@example.com");
    ASSERT_TRUE(c.haldor.SaveClient());
    EXPECT_EQ(testsupport::readAll(c.client()),
              QByteArray("M\xFCller & S\xF6hne \xA3\r\n1 High Street\r\n\r\nTownsville\r\nAB1 2CD\r\n"
                         "01632 960000\r\n01632 960001\r\noffice@example.com\r\n"));
    // A second object is used so that the values can only have come from the file, not from what
    // the first one holds in memory.
    clsHaldor other;
    other.setPathToClient(c.client());
    EXPECT_TRUE(other.LoadClient());
    EXPECT_EQ(other.ClientName(), QString::fromUtf8("Müller & Söhne £"));
    EXPECT_EQ(other.ClientEmail(), "office@example.com");
    EXPECT_EQ(other.ClientAdd2(), "");
}

TEST(clsHaldor, ClientFilesOfOtherLengthsReadAsTheOldProgramsDid) {
    // The first five lines are the name and address. Line ends beyond eight are skipped after the
    // fifth line: ten ends skip two, so L6 and L7 go and T, F, E remain. Eight lines and an empty
    // one have nine ends, so T is skipped and the e-mail is blank. A last line without an end does
    // not count: in the case ending in X there are eight ends, nothing is skipped and X is
    // ignored. Missing lines read as blank fields.
    const struct {
        const char* name;
        // Literals need care here. A hex escape takes in every hex digit that follows, so the
        // literal is split after \x9F to keep the e of Straße out of it. Bytes containing NUL need
        // an explicit length, because a plain literal is read only up to the first NUL. A lone FC
        // or A3 is not valid UTF-8 while the pair C3 BC is, which lets the encoding be told
        // without a byte order mark.
        QByteArray bytes;
        QStringList expected; // name, add1..4, tel, fax, email
    } cases[] = {
        {"ten lines",
         "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nL6\r\nL7\r\nT\r\nF\r\nE\r\n",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"six lines", "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\n", {"N", "A1", "A2", "A3", "A4", "T", "", ""}},
        {"eight and an empty line",
         "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n\r\n",
         {"N", "A1", "A2", "A3", "A4", "F", "E", ""}},
        {"empty file", "", {"", "", "", "", "", "", "", ""}},
        {"nine lines, no final line end",
         "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\nX",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"line feeds only", "N\nA1\nA2\nA3\nA4\nT\nF\nE\n", {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        // Saved by a desktop editor: UTF-8, with or without a byte order mark;
        // the system's own Windows-1252 still reads as before.
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBFM\xC3\xBCller & S\xC3\xB6hne\nA1\nA2\nA3\nA4\nT\nF\nE\n",
         {QString::fromUtf8("Müller & Söhne"), "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"UTF-8 without a byte order mark",
         "N\n1 Stra\xC3\x9F"
         "e\nA2\nA3\nA4\nT\nF\n\xC3\xA9t\xC3\xA9@example.com\n",
         {"N", QString::fromUtf8("1 Straße"), "A2", "A3", "A4", "T", "F",
          QString::fromUtf8("été@example.com")}},
        {"byte order mark, ASCII only", "\xEF\xBB\xBFN\r\nA1\r\n", {"N", "A1", "", "", "", "", "", ""}},
        {"Windows-1252",
         "M\xFCller\r\n\xA3\r\n",
         {QString::fromUtf8("Müller"), QString::fromUtf8("£"), "", "", "", "", "", ""}},
        // Any line end counts for the lines beyond eight, not only CR LF.
        {"ten lines ended by line feeds",
         "N\nA1\nA2\nA3\nA4\nL6\nL7\nT\nF\nE\n",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"ten lines ended by carriage returns",
         "N\rA1\rA2\rA3\rA4\rL6\rL7\rT\rF\rE\r",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"nine lines of mixed ends",
         "N\r\nA1\nA2\rA3\r\nA4\nL6\rT\r\nF\nE\r",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"six lines ended by line feeds",
         "N\nA1\nA2\nA3\nA4\nT\n",
         {"N", "A1", "A2", "A3", "A4", "T", "", ""}},
        // What DOS editors and copies left after the text is none of it.
        {"eight lines and an end-of-file mark",
         "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n\x1A",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        {"no final line end, then an end-of-file mark and NULs",
         QByteArray("N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\x1A\0\0\0", 28),
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
    };
    for (const auto& t : cases) {
        // A new object for each case, so that fields expected to be blank cannot be hidden by, or
        // borrowed from, an earlier case.
        Company c;
        testsupport::writeAll(c.client(), t.bytes);
        // True even for the empty file: the result tells that the file was there, not that it held
        // any details.
        EXPECT_TRUE(c.haldor.LoadClient()) << t.name;
        EXPECT_EQ(c.fields(), t.expected) << t.name;
        EXPECT_EQ(testsupport::readAll(c.client()), t.bytes) << t.name << ": reading never writes";
    }
}

// A client file the disk fails to give whole is told of, not read as a
// client whose later lines (telephone, e-mail) are blank.
TEST(clsHaldor, AClientFileTheDiskFailsPartWayThroughIsToldOf) {
    Company c;
    const QByteArray bytes("Smith & Sons\r\n1 High St\r\n\r\n\r\n\r\n01632 960000\r\nF\r\nE\r\n");
    testsupport::writeAll(c.client(), bytes);
    ScriptedPrompts prompts;
    // The guard ends the simulated failure even if an ASSERT leaves the test early; otherwise
    // later reads in the same run would fail too.
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    // The first two lines take 14 and 11 bytes with their line ends, so 26 falls between the CR
    // and LF of the third. A name and a street could thus be had from what was read.
    files::readfailure::failAfter(26);
    // The result is true although the read failed; the failure is told by the message and the
    // blank fields.
    EXPECT_TRUE(c.haldor.LoadClientOrReport());
    // Reading is made healthy again before the file is read back below.
    files::readfailure::failAfter(-1);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().text,
              "Unable to Read Client Details\r\rDevice I/O error: " + c.client() + " (Input/output error)");
    // Nothing of the part that was read is kept, not even the complete first two lines.
    EXPECT_EQ(c.fields(), QStringList(8, QString()));
    EXPECT_EQ(testsupport::readAll(c.client()), bytes);
}

TEST(clsHaldor, MissingClientFileIsMadeEmptyAndReportedAsMissing) {
    Company c;
    // A value set beforehand shows that loading a missing file clears the fields and does not
    // merely leave them alone.
    c.haldor.setClientName("stale");
    EXPECT_FALSE(c.haldor.LoadClient());
    EXPECT_EQ(c.fields(), QStringList(8, QString()));
    // The file made is eight blank lines, one for each field, which is what saving an empty client
    // would write.
    EXPECT_EQ(testsupport::readAll(c.client()), QByteArray("\r\n").repeated(8));
    EXPECT_TRUE(c.haldor.LoadClient()); // now it exists

    // A client file the business ships beside the program is read until the user saves one.
    Company shipped;
    const QString program = testsupport::freshFolder("bin");
    testsupport::writeAll(program + "/Client.DAT", "Shipped Ltd\r\n");
    shipped.haldor.setPathToClientDefault(program + "/Client.DAT");
    // True, because the shipped file stands in for the user's own missing one.
    EXPECT_TRUE(shipped.haldor.LoadClient());
    EXPECT_EQ(shipped.haldor.ClientName(), "Shipped Ltd");
    // Reading the shipped file makes no copy and no empty file in the user's place, unlike the
    // case above without a default. The user's file first appears with SaveClient.
    EXPECT_FALSE(QFile::exists(shipped.client()));
    ASSERT_TRUE(shipped.haldor.SaveClient());
    EXPECT_TRUE(QFile::exists(shipped.client()));
}

TEST(clsHaldor, ClientFileThatCannotBeWrittenOrRead) {
    Company c;
    // With its folder absent the file can be neither saved nor created. Both calls answer false
    // and do not throw.
    c.haldor.setPathToClient(c.folder + "/no such folder/Client.DAT");
    EXPECT_FALSE(c.haldor.SaveClient());
    EXPECT_FALSE(c.haldor.LoadClient()); // missing, and the empty file cannot be made either

    // A folder under the file's name is there but cannot be read as a file. That is an error to
    // throw, not the false that stands for a missing file.
    QDir(c.folder).mkpath("Client.DAT.dir");
    c.haldor.setPathToClient(c.folder + "/Client.DAT.dir");
    EXPECT_THROW(c.haldor.LoadClient(), vb::Error);
}

// A save cut short by the disk (here a file-size limit) is refused and keeps the old file.
TEST(clsHaldor, AClientFileSaveCutShortKeepsTheOldFile) {
    Company c;
    c.haldor.setClientName("Old Client");
    ASSERT_TRUE(c.haldor.SaveClient());
    // Taken after a good save, since the refused save must leave exactly these bytes.
    const QByteArray before = testsupport::readAll(c.client());
    c.haldor.setClientName("A New Client With A Longer Name");
    // The new name alone has 31 characters and the eight line ends take 16 bytes, so the file
    // needs at least 47. A limit of 8 stops the write within the name. The outcome comes back as
    // text in child.text.
    const auto child = testsupport::runWithFileSizeLimit(
        8, [&] { return c.haldor.SaveClient() ? QStringLiteral("saved") : QStringLiteral("refused"); });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "refused");
    EXPECT_EQ(testsupport::readAll(c.client()), before);
}

// The job number and description go into the INI in one write, so a write cut
// short leaves the old pair, never a new number beside an old description.
TEST(clsHaldor, JobDetailsAreStoredTogetherOrNotAtAll) {
    Company c;
    ASSERT_TRUE(c.haldor.setJobDetails("J-1", "First job"));
    const QByteArray before = testsupport::readAll(c.ini());
    // Sixteen spare bytes are the point of the test. J-2 is as long as J-1, so the number written
    // alone would fit, while the description grows from 9 characters to 300 and cannot. Two
    // separate writes would therefore leave J-2 beside First job; one write leaves both old
    // values.
    const auto child = testsupport::runWithFileSizeLimit(before.size() + 16, [&] {
        return c.haldor.setJobDetails("J-2", QString(300, 'x')) ? QStringLiteral("saved")
                                                                : QStringLiteral("refused");
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "refused");
    EXPECT_EQ(testsupport::readAll(c.ini()), before);
    EXPECT_EQ(c.haldor.JobNumber(), "J-1");
    EXPECT_EQ(c.haldor.JobDescription(), "First job");
}

TEST(clsHaldor, IniPropertiesReadAfreshEachTime) {
    Company c;
    // With no entry in the INI the setting counts as true, whereas an entry with unknown text,
    // such as foo below, counts as false.
    EXPECT_TRUE(c.haldor.SaveWindowPositions()); // absent
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"No", false}, {"Y", true}, {"1", true}, {"True", true}, {"false", false}, {"foo", false}};
    for (const auto& t : cases) {
        // Written straight to the file, behind the object's back, so a value kept in memory from
        // the previous round would give the wrong answer.
        ini::writeString(c.ini(), "Detailing Software", "SaveWindowPositions", t.text);
        EXPECT_EQ(c.haldor.SaveWindowPositions(), t.expected) << t.text;
    }
    EXPECT_TRUE(c.haldor.setSaveWindowPositions(false));
    // The setter stores the words True and False, whichever spelling was there before.
    EXPECT_EQ(ini::readString(c.ini(), "Detailing Software", "SaveWindowPositions"), "False");
    c.haldor.setSaveWindowPositions(true);
    EXPECT_EQ(ini::readString(c.ini(), "Detailing Software", "SaveWindowPositions"), "True");

    EXPECT_EQ(c.haldor.JobNumber(), "");
    EXPECT_TRUE(c.haldor.setJobNumber("J-1042"));
    EXPECT_TRUE(c.haldor.setJobDescription("Warehouse extension"));
    EXPECT_EQ(ini::readString(c.ini(), "Detailing Software", "JobNumber"), "J-1042");
    // An outside change must win over the description the object itself has just stored.
    ini::writeString(c.ini(), "Detailing Software", "JobDescription", "Changed outside");
    EXPECT_EQ(c.haldor.JobDescription(), "Changed outside");

    // The path lies in a folder that does not exist, so the write fails, and the setter says so by
    // returning false.
    c.haldor.setPathToApplicationINI(c.folder + "/missing folder/x.INI/");
    EXPECT_FALSE(c.haldor.setJobNumber("lost"));
}

TEST(clsHaldor, CompanyTextsByCode) {
    Company c;
    // Without a Company entry the code is Q, and the texts without an argument follow it.
    EXPECT_EQ(c.haldor.Company(), "Q");
    EXPECT_EQ(c.haldor.CompanyNameLong(), "Orlesk Rodazavare Products");
    EXPECT_EQ(c.haldor.CompanyNameShort(), "Orlesk");
    // A code given as an argument is used in place of the one in the INI, which is still absent
    // here.
    EXPECT_EQ(c.haldor.CompanyNameLong("Z"), "Orlesk Building Products");
    EXPECT_EQ(c.haldor.CompanyNameLong("H"), "Orlesk B.V.");
    EXPECT_EQ(c.haldor.CompanyNameLong("q"), ""); // codes are case-sensitive
    EXPECT_EQ(c.haldor.CompanyAddress(), "Orlesk Rodazavare Products, " + c.haldor.CompanyAddressShort());
    EXPECT_TRUE(c.haldor.CompanyAddressShort().contains(".  Tel.:"));

    // The change takes effect at the next call, with no reload. The two companies punctuate the
    // telephone label differently (Tel.: for Q, Tel: for Z), so the checks tell their addresses
    // apart.
    ini::writeString(c.ini(), "Detailing Software", "Company", "Z");
    EXPECT_EQ(c.haldor.CompanyNameLong(), "Orlesk Building Products");
    EXPECT_TRUE(c.haldor.CompanyAddressShort().contains(".  Tel:"));
    EXPECT_TRUE(c.haldor.CompanyAddressShort().contains("  Fax:"));
    ini::writeString(c.ini(), "Detailing Software", "Company", "X");
    EXPECT_EQ(c.haldor.CompanyNameShort(), "");
    // An unknown code gives empty texts and no error, so the full address shrinks to the separator
    // between name and address.
    EXPECT_EQ(c.haldor.CompanyAddress(), ", ");

    // The code is put back before the disclaimers are set, because they contain the company's long
    // name.
    ini::writeString(c.ini(), "Detailing Software", "Company", "Q");
    c.haldor.SetDetailingDisclaimerTexts();
    EXPECT_EQ(c.haldor.DisclaimerText1(),
              "Orlesk Rodazavare Products have a continuing policy of development and improvement we reserve "
              "the right to alter and amend the specification of the products as shown in this software "
              "without notice.");
    EXPECT_FALSE(c.haldor.DisclaimerText2().isEmpty());
    EXPECT_TRUE(c.haldor.DisclaimerText3().contains("Orlesk Rodazavare Products"));
    EXPECT_EQ(c.haldor.DisclaimerText4(), "");
    // A number with no text behind it gives an empty string.
    EXPECT_EQ(c.haldor.DisclaimerText(6), "");
}

TEST(clsHaldor, InstalledProductPathsFromTheRegistry) {
    registry::RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
    registry::RegistryStore store;
    const QString torvane = "SOFTWARE\\Haldor Building Components\\Torvane";
    const QString t907a = "SOFTWARE\\Haldor Building Components\\T907a";
    store.createKey(registry::HKEY_LOCAL_MACHINE, torvane);
    store.setValue(registry::HKEY_LOCAL_MACHINE, torvane, "Path",
                   registry::RegistryValue::string("/opt/torvane"));
    store.createKey(registry::HKEY_LOCAL_MACHINE, t907a);
    store.setValue(registry::HKEY_LOCAL_MACHINE, t907a, "Path",
                   registry::RegistryValue::string("/opt/t907a"));

    ScriptedPrompts prompts;
    clsHaldor haldor;
    // Product names are matched without regard to case.
    for (const char* name : {"torvane", "Torvane", "TORVANE"})
        EXPECT_EQ(haldor.GetPath(name), "/opt/torvane");
    EXPECT_EQ(haldor.GetPath("t907a"), "/opt/t907a");
    // A known product that is not installed gives NA without a prompt. An unknown name, as with
    // Widget below, gives an empty string and a program error message, so callers can tell the two
    // apart.
    EXPECT_EQ(haldor.GetPath("Selvac"), "NA");
    // Checked before the Widget call, which is the one that adds a message.
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(haldor.GetPath("Widget"), "");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Program error: Product name Widget does not exist");
    EXPECT_EQ(prompts.messages()[0].title, "");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbOKOnly | vb::vbSystemModal);
    registry::RegistryStore::setFolderOverride({});
}

TEST(clsHaldor, EveryProductIsReadFromItsOwnKey) {
    registry::RegistryStore::setFolderOverride(testsupport::freshFolder("registry"));
    registry::RegistryStore store;
    const std::pair<const char*, const char*> products[] = {
        {"Torvane", "Torvane"}, {"Selvac", "Selvac"}, {"Plenor", "Plenor"}, {"Detailing", "Detailing"},
        {"T907", "T907"},       {"t907a", "T907a"},   {"T334", "T334"}};
    // The stored path repeats the key's own name, so a product read from another's key gives a
    // visibly wrong path. T907 and T907a matter most, as one name begins with the other.
    for (const auto& [name, key] : products) {
        const QString path = QStringLiteral("SOFTWARE\\Haldor Building Components\\") + key;
        store.createKey(registry::HKEY_LOCAL_MACHINE, path);
        store.setValue(registry::HKEY_LOCAL_MACHINE, path, "Path",
                       registry::RegistryValue::string(QStringLiteral("/opt/") + key));
    }
    ScriptedPrompts prompts;
    clsHaldor haldor;
    for (const auto& [name, key] : products)
        EXPECT_EQ(haldor.GetPath(name), QStringLiteral("/opt/") + key) << name;
    EXPECT_TRUE(prompts.records().isEmpty());
    registry::RegistryStore::setFolderOverride({});
}

namespace {
struct Commands {
    QMap<int, QAction*> menu;
    QMap<int, QAction*> buttons;
    // Parent of the actions, which it deletes when it is destroyed; the maps hold plain pointers
    // only.
    QObject owner;
    Commands() {
        for (int i = 0; i <= 19; ++i)
            menu.insert(i, new QAction(&owner));
        for (int i = 1; i <= 12; ++i)
            buttons.insert(i, new QAction(&owner));
    }
    // The number must be one the constructor inserted, 0 to 19 here and 1 to 12 for buttons.
    // Looking up a missing key in a const map gives a null pointer, which would then be
    // dereferenced.
    bool m(int i) const { return menu[i]->isEnabled(); }
    bool b(int i) const { return buttons[i]->isEnabled(); }
};
} // namespace

TEST(clsHaldor, SaveAndPrintEnablingFollowTheCaps) {
    Commands cmd;
    clsHaldor haldor;
    clsSaveFile file;
    haldor.setSaveFile(&file);
    // The commands must be handed over before the enabling calls, whose effect is read from these
    // actions.
    haldor.setMainWindow(nullptr, cmd.menu, cmd.buttons);

    haldor.setSaveEnabled(false, true);
    EXPECT_TRUE(cmd.m(3) && cmd.m(4) && cmd.b(3));
    EXPECT_TRUE(haldor.SaveEnabled());
    // Menu 3 and button 3 switch together, while menu 4 follows its own rule and stays on here.
    haldor.setSaveEnabled(true, false);
    EXPECT_FALSE(cmd.m(3) || cmd.b(3));
    EXPECT_TRUE(cmd.m(4));
    // Once saving is disallowed the cap outweighs the arguments of the next call, and menu 4 goes
    // off as well.
    haldor.setAllowSave(false);
    haldor.setSaveEnabled(true, true);
    EXPECT_FALSE(cmd.m(3) || cmd.m(4) || cmd.b(3));

    haldor.setPrintEnabled(true); // no Word-output component in this program
    EXPECT_TRUE(cmd.m(7) && cmd.m(8) && cmd.b(5) && cmd.b(6));
    EXPECT_FALSE(cmd.m(11) || cmd.m(12) || cmd.b(9) || cmd.b(10));
    // Printing counts as enabled even while the four Word commands are off.
    EXPECT_TRUE(haldor.PrintEnabled());
    bool wordReady = true;
    // The function refers to the local wordReady, which must outlive its use. Printing is enabled
    // again afterwards so that the Word commands are worked out with it in place.
    haldor.setWordOutputAvailable([&] { return wordReady; });
    haldor.setPrintEnabled(true);
    EXPECT_TRUE(cmd.m(11) && cmd.m(12) && cmd.b(9) && cmd.b(10));
    // Withdrawing permission switches the commands off at once, and the later request to enable
    // printing has no effect.
    haldor.setAllowPrint(false);
    EXPECT_FALSE(cmd.m(7) || cmd.m(8) || cmd.m(11) || cmd.b(5) || cmd.b(10));
    haldor.setPrintEnabled(true);
    EXPECT_FALSE(haldor.PrintEnabled());

    // AllowNew re-applies New from the design file's blank state.
    file.setBlank(false);
    // New is switched off by hand first, so that finding it on after setAllowNew(true) proves the
    // state came from the design file (not blank) and was not restored from before.
    haldor.setNewEnabled(false);
    haldor.setAllowNew(false);
    EXPECT_FALSE(cmd.m(0) || cmd.b(1));
    haldor.setAllowNew(true);
    EXPECT_TRUE(cmd.m(0) && cmd.b(1));
    EXPECT_TRUE(haldor.NewEnabled());
    // With a blank design the same off and on leaves New disabled.
    file.setBlank(true);
    haldor.setAllowNew(false);
    haldor.setAllowNew(true);
    EXPECT_FALSE(haldor.NewEnabled());

    // AllowSave back on re-applies Save from the design file: open and dirty.
    file.setBlank(false);
    file.setDirty(true);
    // Saving has been disallowed since early in the test. No setSaveEnabled call follows, so menus
    // 3 and 4 can only have come on through this one.
    haldor.setAllowSave(true);
    EXPECT_TRUE(cmd.m(3) && cmd.m(4));
}

TEST(clsHaldor, FilesOnTheToolkitCd) {
    const QString cd1 = testsupport::freshFolder("cd1");
    const QString cd2 = testsupport::freshFolder("cd2");
    QDir(cd2).mkpath("ACROBAT");
    testsupport::writeAll(cd2 + "/ACROBAT/SETUP.EXE", "x");
    // The first disc lacks the file, so the search has to go on to the second.
    shell::setRemovableMediaFoldersOverride({cd1, cd2});
    clsHaldor haldor;
    // The name asked for is matched without regard to case, but the path returned has the spelling
    // found on the disc, which a case-sensitive file system needs.
    EXPECT_EQ(haldor.CDFilePath("Acrobat/Setup.exe"), cd2 + "/ACROBAT/SETUP.EXE"); // the real name
    EXPECT_EQ(haldor.CDFilePath("missing.pdf"), "");

    // Only the empty disc is left, so the installer cannot be found in either run below.
    shell::setRemovableMediaFoldersOverride({cd1});
    ScriptedPrompts prompts;
    // Answering No ends it after the one question; the disc is not asked for.
    prompts.answer(vb::vbNo);
    haldor.InstallAcrobat();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(
        prompts.messages()[0].text,
        "You must install a .pdf viewer (e.g. Adobe Acrobat) before you can view the Orlesk literature.  "
        "Would you like to install Adobe Acrobat now?");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbYesNo | vb::vbQuestion);
    // Cleared so that the messages of the second run are counted from zero.
    prompts.clear();
    // Three answers for three prompts: Yes to installing, Retry to the request for the disc, and
    // Cancel when it is asked for again because the disc still lacks the file. Without the Cancel
    // nothing in this setup would end the asking.
    prompts.answer(vb::vbYes).answer(vb::vbRetry).answer(vb::vbCancel);
    haldor.InstallAcrobat();
    ASSERT_EQ(prompts.messages().size(), 3);
    EXPECT_EQ(prompts.messages()[1].text, "Please insert the Toolkit CD-ROM and click Retry.");
    EXPECT_EQ(prompts.messages()[1].title, "Insert CD");
    EXPECT_EQ(prompts.messages()[1].buttons, vb::vbRetryCancel | vb::vbSystemModal);
    shell::clearRemovableMediaFoldersOverride();
}
