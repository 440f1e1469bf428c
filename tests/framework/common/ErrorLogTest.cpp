/*
 * Checks clsErrorLog down to the bytes of the file it writes: line endings, date stamps, elapsed
 * seconds, encoding, and what happens when the file cannot be written. The fixture freezes Clock
 * at 14:05:09 on 31 December 2003 and provides a path in a fresh folder, so stamps can be compared
 * as literal text. Tests move the time with Clock::advance, write through Output (bare lines) or
 * LogError (stamped lines), and read the file back. Clear empties the file and restarts the
 * elapsed count.
 */
#include "framework/Clock.h"
#include "framework/clsErrorLog.h"
#include "LocalZone.h"
#include "platform/vb/VbDate.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

using testsupport::freshFolder;
using testsupport::readAll;
using testsupport::writeAll;

namespace {
class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setFixed(QDateTime(QDate(2003, 12, 31), QTime(14, 5, 9, 0)));
        path = freshFolder("log") + "/Detailing.LOG";
    }
    // The fixed time is static state, so it has to be released here or later tests would run on a
    // frozen clock.
    void TearDown() override { Clock::clearFixed(); }
    QString path;
};
} // namespace

TEST_F(ErrorLogTest, LinesByteForByte) {
    clsErrorLog log;
    log.setPathToErrorLog(path);
    writeAll(path, "old text");
    ASSERT_TRUE(log.Clear());
    EXPECT_EQ(readAll(path), QByteArray());

    EXPECT_TRUE(log.Output("Program: Detailing Software v1.0.181"));
    EXPECT_TRUE(log.Output(""));
    // Elapsed time runs from the last Clear or LogError: 16 ms gives 0.016, then 500 + 1500 ms
    // gives 2.000, because the Output in between does not count as a stamp. The last step of
    // 1234500 ms is 20 min 34.5 s, which takes 14:05:11 to 14:25:45.
    Clock::advance(16);
    EXPECT_TRUE(log.LogError("SaveFile.OpenFile {"));
    Clock::advance(500);
    EXPECT_TRUE(log.Output("Instantiating: Project")); // does not restart the clock
    Clock::advance(1500);
    EXPECT_TRUE(log.LogError(""));
    Clock::advance(1234500);
    EXPECT_TRUE(log.LogError("Caf\u00e9 \u20ac"));

    // The seconds are padded to seven characters with three decimals, and a longer figure such as
    // 1234.500 widens the field instead of being cut. In Windows-1252 the e acute is the byte E9
    // and the euro sign is 80.
    const QByteArray expected = "Program: Detailing Software v1.0.181\r\n"
                                "\r\n"
                                "31/12/2003 14:05:09, Seconds Elapsed:  0.016 - SaveFile.OpenFile {\r\n"
                                "Instantiating: Project\r\n"
                                "31/12/2003 14:05:11, Seconds Elapsed:  2.000 - \r\n"
                                "31/12/2003 14:25:45, Seconds Elapsed:1234.500 - Caf\xe9 \x80\r\n";
    EXPECT_EQ(readAll(path).toStdString(), expected.toStdString());
}

TEST_F(ErrorLogTest, AProgramLogStartsAfreshWithTheProgramAndItsStart) {
    clsErrorLog log;
    writeAll(path, "last run's lines\r\n");
    ASSERT_TRUE(log.StartProgramLog(path, "Plan Program v2.0.1"));
    EXPECT_EQ(log.PathToErrorLog(), path);
    const QDateTime at = Clock::now();
    const QString expected = "Program: Plan Program v2.0.1\r\nStarted: " + vb::longDateText(at.date()) +
                             ", " + vb::longTimeText(at.time()) + "\r\n\r\n";
    EXPECT_EQ(QString::fromLatin1(readAll(path)).toStdString(), expected.toStdString());

    // A log that cannot be written says so and goes on.
    const QString blocked = QFileInfo(path).absolutePath() + "/blocked";
    writeAll(blocked, "a file, not a folder");
    EXPECT_FALSE(log.StartProgramLog(blocked + "/Plan.LOG", "Plan Program v2.0.1"));
    EXPECT_EQ(log.PathToErrorLog(), blocked + "/Plan.LOG");
}

// The log is Windows-1252: a desktop whose dates it can hold logs them in its
// own form; one whose digits or names it cannot, in the British form, so the
// log stays readable instead of a run of "?".
TEST_F(ErrorLogTest, DatesTheLogCannotHoldAreLoggedInTheBritishForm) {
    const QLocale saved;
    // The short stamp and the long start date are judged separately. Turkish digits and dots fit
    // Windows-1252, so the stamp keeps its own form, but the Turkish names for Wednesday and
    // December contain letters it lacks, so the long date turns British. The digits used for ar_EG
    // and fa_IR do not fit, so there both forms change.
    const struct {
        const char* locale;
        const char* stamp;
        const char* started;
    } cases[] = {
        {"de_DE", "31.12.03 14:05:09", "Mittwoch, 31. Dezember 2003, 14:05:09"},
        {"tr_TR", "31.12.2003 14:05:09", "Wednesday, 31 December 2003, 14:05:09"},
        {"ar_EG", "31/12/2003 14:05:09", "Wednesday, 31 December 2003, 14:05:09"},
        {"fa_IR", "31/12/2003 14:05:09", "Wednesday, 31 December 2003, 14:05:09"},
        {"he_IL", "31.12.2003 14:05:09", "Wednesday, 31 December 2003, 14:05:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        clsErrorLog log;
        ASSERT_TRUE(log.StartProgramLog(path, "Plan Program v2.0.1"));
        Clock::advance(500);
        ASSERT_TRUE(log.LogError("Saved"));
        // Goes back to the fixed time, so the next locale starts from the same 14:05:09.
        Clock::advance(-500);
        const QByteArray bytes = readAll(path);
        EXPECT_FALSE(bytes.contains('?')) << bytes.constData();
        EXPECT_TRUE(bytes.contains(QByteArray("Started: ") + c.started + "\r\n")) << bytes.constData();
        EXPECT_TRUE(bytes.contains(QByteArray(c.stamp) + ", Seconds Elapsed:")) << bytes.constData();
    }
    QLocale::setDefault(saved);
}

TEST_F(ErrorLogTest, FirstStampCountsFromCreationOrClear) {
    clsErrorLog log;
    log.setPathToErrorLog(path);
    Clock::advance(3000);
    log.LogError("a");
    Clock::advance(1000);
    log.Clear();
    Clock::advance(250);
    log.LogError("b");
    // Clear dropped line a and restarted the count, so b shows the 250 ms since then and not the
    // 1.250 s since a. The clock stands 3 + 1 + 0.25 s past 14:05:09.
    EXPECT_EQ(readAll(path), QByteArray("31/12/2003 14:05:13, Seconds Elapsed:  0.250 - b\r\n"));
}

// The seconds elapsed are the time that passed, across midnight and across the
// clocks going forward or back; a clock put back by hand counts its step.
TEST_F(ErrorLogTest, SecondsElapsedAreTheTimePassedAcrossMidnightAndClockChanges) {
    // Has to come before the table, whose times are built as local time and depend on the zone's
    // clock changes.
    const testsupport::LocalZone zone("Europe/London");
    // On 29 March, 00:59:59 plus 2 s jumps to 02:00:01. On 25 October the start is given in UTC
    // because 01:59:59 local time comes twice that night; 2 s later the clock shows 01:00:01. The
    // step of -90000 ms is logged by its size, 90.000, with no sign.
    struct Case {
        const char* what;
        QDateTime from;
        qint64 advanceMs;
        const char* line;
    } cases[] = {
        {"midnight", QDateTime(QDate(2003, 12, 31), QTime(23, 59, 59)), 2000,
         "01/01/2004 00:00:01, Seconds Elapsed:  2.000 - x\r\n"},
        {"clocks forward", QDateTime(QDate(2026, 3, 29), QTime(0, 59, 59)), 2000,
         "29/03/2026 02:00:01, Seconds Elapsed:  2.000 - x\r\n"},
        {"clocks back", QDateTime(QDate(2026, 10, 25), QTime(0, 59, 59), Qt::UTC).toLocalTime(), 2000,
         "25/10/2026 01:00:01, Seconds Elapsed:  2.000 - x\r\n"},
        {"set back by hand", QDateTime(QDate(2026, 6, 1), QTime(10, 0, 0)), -90000,
         "01/06/2026 09:58:30, Seconds Elapsed: 90.000 - x\r\n"},
    };
    for (const Case& c : cases) {
        Clock::setFixed(c.from);
        clsErrorLog log;
        log.setPathToErrorLog(path);
        // Cleared after the clock is set, so counting starts at c.from and the line of the case
        // before is gone.
        log.Clear();
        Clock::advance(c.advanceMs);
        log.LogError("x");
        EXPECT_EQ(readAll(path).toStdString(), std::string(c.line)) << c.what;
    }
}

TEST_F(ErrorLogTest, ALogThatCannotBeWrittenIsNotFatal) {
    const QString folder = freshFolder("blocked");
    writeAll(folder + "/file", "x"); // a file where the log's folder should be
    clsErrorLog log;
    log.setPathToErrorLog(folder + "/file/Detailing.LOG");
    EXPECT_FALSE(log.Clear());
    EXPECT_FALSE(log.lastFailure().isEmpty());
    EXPECT_FALSE(log.Output("line"));
    EXPECT_FALSE(log.LogError("line"));

    log.setPathToErrorLog(path); // and it recovers once the path is good
    EXPECT_TRUE(log.Output("line"));
    EXPECT_TRUE(log.lastFailure().isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("line\r\n"));
}

TEST_F(ErrorLogTest, DefaultPathIsInTheUsersFolderAndMadeOnWrite) {
    clsErrorLog log;
    EXPECT_TRUE(log.PathToErrorLog().startsWith(testsupport::homeFolder()));
    EXPECT_TRUE(log.PathToErrorLog().endsWith("/ERROR.LOG"));
    // Neither a nor b exists yet, so the first write has to create the whole chain of folders.
    const QString nested = freshFolder("nested") + "/a/b/Program.LOG";
    log.setPathToErrorLog(nested);
    EXPECT_TRUE(log.Output("x"));
    EXPECT_TRUE(QFile::exists(nested));
}

// The file holds every line as soon as the call returns, whatever happened to
// it in between: emptied, removed, replaced or cut short behind the log's
// back, or the log pointed elsewhere and back.
TEST_F(ErrorLogTest, EachLineIsInTheFileTheMomentItIsWritten) {
    const QString other = QFileInfo(path).absolutePath() + "/Other.LOG";
    const QString movedAway = QFileInfo(path).absolutePath() + "/Moved.LOG";
    clsErrorLog log;
    log.setPathToErrorLog(path);
    // The steps share one log and build on each other, so their order matters: "xe" needs the "x"
    // written just before, and the moved file must hold what the earlier step left in it.
    const struct {
        const char* step;
        std::function<void()> act;
        QString file;
        QByteArray expected;
    } steps[] = {
        {"first line", [&] { log.Output("a"); }, path, "a\r\n"},
        {"second line", [&] { log.Output("b"); }, path, "a\r\nb\r\n"},
        {"cleared", [&] { log.Clear(); }, path, ""},
        {"after clearing", [&] { log.Output("c"); }, path, "c\r\n"},
        {"removed behind its back",
         [&] {
             QFile::remove(path);
             log.Output("d");
         },
         path, "d\r\n"},
        {"cut short behind its back",
         [&] {
             writeAll(path, "x");
             log.Output("e");
         },
         path, "xe\r\n"},
        {"replaced behind its back",
         [&] {
             // On POSIX systems an open handle follows a renamed file, so a log that kept writing
             // through its old handle would put f into Moved.LOG. A later step checks that this
             // file is unchanged.
             QFile::rename(path, movedAway);
             writeAll(path, "new\r\n");
             log.Output("f");
         },
         path, "new\r\nf\r\n"},
        {"the replaced file is left as it was", [] {}, movedAway, "xe\r\n"},
        {"pointed elsewhere",
         [&] {
             log.setPathToErrorLog(other);
             log.Output("g");
         },
         other, "g\r\n"},
        {"the first file untouched", [] {}, path, "new\r\nf\r\n"},
        {"pointed back",
         [&] {
             log.setPathToErrorLog(path);
             log.LogError("h");
         },
         path, "new\r\nf\r\n31/12/2003 14:05:09, Seconds Elapsed:  0.000 - h\r\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_TRUE(log.lastFailure().isEmpty());
        EXPECT_EQ(readAll(step.file).toStdString(), step.expected.toStdString());
    }
}

// A line the disk would not take is a failure, not a success found out only
// when the file is closed.
TEST_F(ErrorLogTest, ALineTheDiskRefusesIsReportedAsFailed) {
    // Every write to this Linux device fails for lack of space, but a buffered write seems to
    // succeed until it is flushed, so the log must flush before it answers.
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    clsErrorLog log;
    log.setPathToErrorLog("/dev/full");
    EXPECT_FALSE(log.Output("line"));
    EXPECT_FALSE(log.lastFailure().isEmpty());
    EXPECT_FALSE(log.LogError("line"));
}
