#include "platform/ini/IniFile.h"

#include "FileSizeLimit.h"
#include "platform/files/WholeRead.h"
#include "TestSupport.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testsupport::freshFolder;
using testsupport::readAll;
using testsupport::writeAll;

namespace {
QString iniWith(const QByteArray& bytes) {
    const QString path = freshFolder("ini") + "/App.INI";
    writeAll(path, bytes);
    return path;
}
} // namespace

TEST(IniRead, NamesMatchWithoutCaseAndFirstMatchWins) {
    const QString path = iniWith("[Options]\r\nName = first \r\nNAME=second\r\n"
                                 "[options]\r\nName=third\r\nOther=x\r\n");
    EXPECT_EQ(ini::readString(path, "OPTIONS", "name", "d"), "first");
    // Only the first section of a name counts.
    EXPECT_EQ(ini::readString(path, "Options", "Other", "d"), "d");
    EXPECT_EQ(ini::sectionNames(path), (QStringList{"Options"}));
    EXPECT_EQ(ini::keyNames(path, "options"), (QStringList{"Name"}));
}

TEST(IniRead, ValuesTrimmedAndUnquoted) {
    const QString path = iniWith("[S]\r\nA=  padded  \r\nB=\"quoted \"\r\nC='x'\r\nD=\"half\r\n"
                                 "E=\r\n  F  =\t tab\t\r\nG=a=b\r\n;H=comment\r\n");
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"A", "padded"}, {"B", "quoted "}, {"C", "x"},   {"D", "\"half"},
        {"E", ""},       {"F", "tab"},     {"G", "a=b"}, {"H", "dflt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini::readString(path, "S", c.key, "dflt"), c.expected) << c.key;
}

TEST(IniRead, MissingSectionKeyOrFileGivesDefault) {
    const QString path = iniWith("[S]\r\nA=1\r\nEmpty=\r\n");
    EXPECT_EQ(ini::readString(path, "T", "A", "dflt"), "dflt");
    EXPECT_EQ(ini::readString(path, "S", "B", "dflt"), "dflt");
    EXPECT_EQ(ini::readString(path, "S", "Empty", "dflt"), "");
    EXPECT_EQ(ini::readString(path + ".none", "S", "A", "dflt"), "dflt");
    EXPECT_EQ(ini::readString(QString(), "S", "A", "dflt"), "dflt");
}

TEST(IniRead, LineEndsCrLfLfAndCrAlike) {
    for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        const QString path = iniWith("[S]" + eol + "A=1" + eol + "[T]" + eol + "B=2");
        EXPECT_EQ(ini::readString(path, "S", "A"), "1");
        EXPECT_EQ(ini::readString(path, "T", "B"), "2");
        EXPECT_EQ(ini::readString(path, "S", "B", "none"), "none");
    }
}

TEST(IniRead, DamagedOrUnreadableFileGivesDefaults) {
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 131) % 256));
    const QString damaged = iniWith(junk + "\0[\0=\0]" + QByteArray(3, '\0'));
    EXPECT_EQ(ini::readString(damaged, "S", "A", "dflt"), "dflt");
    EXPECT_EQ(ini::readInt(damaged, "S", "A", 7), 7);

    const QString folder = freshFolder("dir");
    EXPECT_EQ(ini::readString(folder, "S", "A", "dflt"), "dflt"); // a folder, not a file
    EXPECT_FALSE(ini::writeString(folder, "S", "A", "1"));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    const QString locked = iniWith("[S]\r\nA=1\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (!QFile(locked).open(QIODevice::ReadOnly)) { // running as root reads anyway
        EXPECT_EQ(ini::readString(locked, "S", "A", "dflt"), "dflt");
        // A write must not replace a file it could not read.
        EXPECT_FALSE(ini::writeString(locked, "S", "B", "2"));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(readAll(locked), "[S]\r\nA=1\r\n");
    }
}

// A settings file the disk fails to give whole is unreadable, not a shorter
// file: a write would put it back without all that came after the failure.
TEST(IniRead, AFileTheDiskFailsPartWayThroughIsUnreadable) {
    QByteArray text = "[S]\r\nA=1\r\n";
    for (int i = 0; i < 300; ++i)
        text += "[Recent" + QByteArray::number(i) + "]\r\nFile=/home/ann/jobs/job.HQN\r\n";
    text += "[T]\r\nB=2\r\n";
    const QString path = iniWith(text);
    const auto healthy = qScopeGuard([] { files::readfailure::failAfter(-1); });
    files::readfailure::failAfter(4096);
    EXPECT_EQ(IniFile::load(path).status(), IniFile::Status::Unreadable);
    EXPECT_EQ(ini::readString(path, "S", "A", "dflt"), "dflt");
    EXPECT_FALSE(ini::writeString(path, "S", "C", "3"));
    files::readfailure::failAfter(-1);
    EXPECT_EQ(readAll(path), text);
    EXPECT_EQ(ini::readString(path, "T", "B", "dflt"), "2");
}

TEST(IniRead, IntegersAsTheSystemReadThem) {
    const QString path = iniWith("[S]\r\nA=42\r\nB= -7 \r\nC=12abc\r\nD=abc\r\nE=\r\nF=+3\r\n");
    const struct {
        const char* key;
        int expected;
    } cases[] = {
        {"A", 42}, {"B", -7}, {"C", 12}, {"D", 0}, {"E", 99}, {"F", 3}, {"Missing", 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini::readInt(path, "S", c.key, 99), c.expected) << c.key;
}

TEST(IniWrite, CreatesFileFolderAndSectionWithCrLf) {
    const QString path = freshFolder("w") + "/sub/App.INI";
    ASSERT_TRUE(ini::writeString(path, "Detailing", "JobNumber", "J1"));
    ASSERT_TRUE(ini::writeInt(path, "Detailing", "RecentFileLimit", 5));
    ASSERT_TRUE(ini::writeString(path, "Other", "A", ""));
    EXPECT_EQ(readAll(path), "[Detailing]\r\nJobNumber=J1\r\nRecentFileLimit=5\r\n[Other]\r\nA=\r\n");
    EXPECT_EQ(ini::readString(path, "Detailing", "RecentFileLimit"), "5");
}

TEST(IniWrite, KeepsEveryOtherLineAsItWas) {
    const QByteArray before = "; settings\r\n[A]\r\nKeep = 1 \r\n  odd line\r\nx=old\r\n\r\n[B]\n"
                              "y=2\n\n[C]\r\nz=\xE9\r\n";
    const QString path = iniWith(before);
    ASSERT_TRUE(ini::writeString(path, "a", "X", "new"));   // replaced in place, spelling kept
    ASSERT_TRUE(ini::writeString(path, "B", "w", "added")); // after the section's last line
    EXPECT_EQ(readAll(path), "; settings\r\n[A]\r\nKeep = 1 \r\n  odd line\r\nx=new\r\n\r\n[B]\r\n"
                             "y=2\r\nw=added\r\n\r\n[C]\r\nz=\xE9\r\n");
}

// An end-of-file mark or NUL padding an old editor or copy left after the
// text is no part of it: not of the last value, and no line for a new key to
// follow.
TEST(IniWrite, WhatAnOldEditorLeftAfterTheTextIsNoPartOfIt) {
    for (const QByteArray& bytes : {QByteArray("[S]\r\nA=1\r\n\x1A"), QByteArray("[S]\r\nA=1\x1A\0\0", 12)}) {
        SCOPED_TRACE(bytes.size());
        const QString path = iniWith(bytes);
        EXPECT_EQ(ini::readString(path, "S", "A"), "1");
        ASSERT_TRUE(ini::writeString(path, "S", "B", "2"));
        EXPECT_EQ(readAll(path), "[S]\r\nA=1\r\nB=2\r\n");
    }
}

TEST(IniWrite, NoFinalLineEndIsMended) {
    const QString path = iniWith("[S]\r\nA=1");
    ASSERT_TRUE(ini::writeString(path, "T", "B", "2"));
    EXPECT_EQ(readAll(path), "[S]\r\nA=1\r\n[T]\r\nB=2\r\n");
}

TEST(IniWrite, LineBreaksInAValueCannotMakeNewKeysOrSections) {
    const QString path = freshFolder("w") + "/App.INI";
    ASSERT_TRUE(ini::writeString(path, "S", "Name", "a\r\n[Evil]\nInHouse=True"));
    EXPECT_EQ(ini::sectionNames(path), (QStringList{"S"}));
    EXPECT_EQ(ini::readString(path, "S", "Name"), "a  [Evil] InHouse=True");
    // Names the format cannot hold are refused and leave the file alone.
    EXPECT_FALSE(ini::writeString(path, "S]", "K", "v"));
    EXPECT_FALSE(ini::writeString(path, "S", "K=1", "v"));
    EXPECT_FALSE(ini::writeString(path, "S", "", "v"));
    EXPECT_EQ(readAll(path), "[S]\r\nName=a  [Evil] InHouse=True\r\n");
}

// Reading trims a value and takes off the quotes around it: a value written
// with blanks at its ends or quotes around it (a site titled "'The Grange'",
// a name typed after two spaces) comes back as it was written, and a plain
// value is written as it stands.
TEST(IniWrite, AValueComesBackWithItsEndBlanksAndQuotes) {
    const QString path = freshFolder("w") + "/App.INI";
    const struct {
        const char* value;
        const char* line;
    } cases[] = {
        {"plain", "plain"},
        {"  two before", "\"  two before\""},
        {"after\t", "\"after\t\""},
        {"'The Grange'", "\"'The Grange'\""},
        {"\"Rose Cottage\"", "\"\"Rose Cottage\"\""},
        {"\"half", "\"half"},
        {"mid \"q\" x", "mid \"q\" x"},
        {"\"", "\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ini::writeString(path, "S", "K", c.value));
        EXPECT_EQ(readAll(path), QByteArray("[S]\r\nK=") + c.line + "\r\n") << c.value;
        EXPECT_EQ(ini::readString(path, "S", "K", "dflt"), c.value) << c.value;
    }
}

TEST(IniWrite, DeleteKeyAndSection) {
    const QString path = iniWith("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[C]\r\nw=4\r\n");
    ASSERT_TRUE(ini::deleteKey(path, "a", "X"));
    ASSERT_TRUE(ini::deleteSection(path, "b"));
    EXPECT_TRUE(ini::deleteKey(path, "A", "missing"));
    EXPECT_TRUE(ini::deleteSection(path, "missing"));
    EXPECT_EQ(readAll(path), "[A]\r\ny=2\r\n[C]\r\nw=4\r\n");
    EXPECT_FALSE(ini::hasKey(path, "A", "x"));
    EXPECT_TRUE(ini::hasKey(path, "A", "y"));
}

TEST(IniWrite, Windows1252RoundTrip) {
    const QString path = freshFolder("w") + "/App.INI";
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5 \u2013 \u201cq\u201d");
    ASSERT_TRUE(ini::writeString(path, "S", "A", text));
    EXPECT_EQ(readAll(path), "[S]\r\nA=Caf\xE9 \x80"
                             "5 \x96 \x93q\x94\r\n");
    EXPECT_EQ(ini::readString(path, "S", "A"), text);
    ASSERT_TRUE(ini::writeString(path, "S", "B", QString::fromUtf8("\u4e2d")));
    EXPECT_EQ(ini::readString(path, "S", "B"), "?");
}

// A settings file saved by a desktop editor as UTF-8 with a byte order mark:
// its first section is found, and a write changes that section, in UTF-8,
// instead of adding a second one the program would never read.
TEST(IniWrite, AFileWithAByteOrderMarkKeepsItsFirstSection) {
    const QString path = iniWith("\xEF\xBB\xBF[S]\r\nA=Caf\xC3\xA9\r\n[T]\r\nB=2\r\n");
    EXPECT_EQ(ini::readString(path, "S", "A"), QString::fromUtf8("Café"));
    EXPECT_EQ(ini::readString(path, "T", "B"), "2");
    ASSERT_TRUE(ini::writeString(path, "S", "C", QString::fromUtf8("\u00e9t\u00e9")));
    EXPECT_EQ(readAll(path), "\xEF\xBB\xBF[S]\r\nA=Caf\xC3\xA9\r\nC=\xC3\xA9t\xC3\xA9\r\n[T]\r\nB=2\r\n");
    EXPECT_EQ(ini::readString(path, "S", "C"), QString::fromUtf8("\u00e9t\u00e9"));
}

// A write cut short by the disk (here a file-size limit) is refused and keeps the old file.
TEST(IniWrite, AWriteCutShortKeepsTheOldFile) {
    const QByteArray before = "[Detailing]\r\nJobNumber=J1\r\n";
    const QString path = iniWith(before);
    const auto child = testsupport::runWithFileSizeLimit(
        10, [&] { return ini::writeString(path, "Detailing", "JobNumber", "J2") ? "written" : "refused"; });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "refused");
    EXPECT_EQ(readAll(path), before);
}

// One file object read, edited and read again: every lookup sees the edits
// before it, also where lines moved under a later section.
TEST(IniFileObject, LookupsFollowEveryEdit) {
    IniFile f = IniFile::fromBytes("[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    EXPECT_EQ(f.value("a", "K"), "1");
    ASSERT_TRUE(f.setValue("C", "n", "3"));
    EXPECT_EQ(f.value("c", "N"), "3");
    ASSERT_TRUE(f.setValue("A", "new", "4"));
    EXPECT_EQ(f.value("A", "NEW"), "4");
    EXPECT_EQ(f.value("B", "k"), "2");
    ASSERT_TRUE(f.removeSection("a"));
    EXPECT_FALSE(f.find("A", "k").has_value());
    EXPECT_EQ(f.value("b", "K"), "2");
    EXPECT_EQ(f.value("C", "n"), "3");
    ASSERT_TRUE(f.removeKey("B", "K"));
    EXPECT_FALSE(f.find("B", "k").has_value());
    ASSERT_TRUE(f.addSection("A"));
    EXPECT_TRUE(f.hasSection("a"));
    EXPECT_EQ(f.sectionNames(), (QStringList{"B", "C", "A"}));
}

TEST(IniFileObject, EntriesAreTheKeysWithTheirValues) {
    const IniFile f =
        IniFile::fromBytes("[S]\r\nx=1\r\nX=2\r\n;c=3\r\n y = 'q' \r\n[s]\r\nz=4\r\n[T]\r\nt=5\r\n");
    const QList<std::pair<QString, QString>> expected{{"x", "1"}, {"y", "q"}};
    EXPECT_EQ(f.entries("s"), expected);
    EXPECT_EQ(f.keyNames("S"), (QStringList{"x", "y"}));
    EXPECT_TRUE(f.entries("Missing").isEmpty());
}

namespace {
// Puts the file's modification time back to what stat gave before a change.
void setModified(const QString& path, const struct timespec& modified) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct timespec modifiedOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}
} // namespace

// Files read through the kept copies: every change to the file, by this
// program or behind its back, shows at the next read, whether the file had
// settled (kept) or was changed a moment before (read afresh). The settled
// files are written once for the suite: settling takes two seconds.
class IniKept : public ::testing::Test {
protected:
    static constexpr int kFiles = 8;
    static QString settled(int i) { return folder() + QStringLiteral("/settled%1.INI").arg(i); }
    static QString settledUtf8() { return folder() + "/Utf8.INI"; }
    static void SetUpTestSuite() {
        for (int i = 0; i < kFiles; ++i)
            writeAll(settled(i), "[S]\r\nK=one\r\n");
        writeAll(settledUtf8(), "[S]\r\nK=caf\xC3\xA9\r\n");
        QThread::msleep(2100);
    }
    static const QString& folder() {
        static const QString f = freshFolder("inikept");
        return f;
    }
};

TEST_F(IniKept, AChangeToTheFileIsSeenAtTheNextRead) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"same size in place", [](const QString& p) { writeAll(p, "[S]\r\nK=two\r\n"); }, "two"},
        {"longer in place", [](const QString& p) { writeAll(p, "[S]\r\nK=three\r\n"); }, "three"},
        {"same size and time in place",
         [](const QString& p) {
             const auto modified = modifiedOf(p);
             writeAll(p, "[S]\r\nK=two\r\n");
             setModified(p, modified);
         },
         "two"},
        {"replaced, same size and time",
         [](const QString& p) {
             const auto modified = modifiedOf(p);
             writeAll(p + ".new", "[S]\r\nK=two\r\n");
             setModified(p + ".new", modified);
             ASSERT_EQ(::rename(QFile::encodeName(p + ".new").constData(), QFile::encodeName(p).constData()),
                       0);
         },
         "two"},
        {"removed", [](const QString& p) { QFile::remove(p); }, "dflt"},
        {"written here", [](const QString& p) { ini::writeString(p, "S", "K", "mine"); }, "mine"},
        {"written here, then same size behind its back",
         [](const QString& p) {
             ini::writeString(p, "S", "K", "two");
             EXPECT_EQ(ini::readString(p, "S", "K"), "two");
             writeAll(p, "[S]\r\nK=six\r\n");
         },
         "six"},
        {"saved here",
         [](const QString& p) {
             IniFile file = IniFile::load(p);
             file.setValue("S", "K", "two");
             file.save(p);
         },
         "two"},
    };
    ASSERT_EQ(int(cases.size()), kFiles);
    for (const bool isSettled : {true, false}) {
        for (int i = 0; i < kFiles; ++i) {
            SCOPED_TRACE(std::string(cases[i].name) + (isSettled ? ", settled" : ", fresh"));
            const QString p = isSettled ? settled(i) : folder() + QStringLiteral("/fresh%1.INI").arg(i);
            if (!isSettled) writeAll(p, "[S]\r\nK=one\r\n");
            ASSERT_EQ(ini::readString(p, "S", "K"), "one");
            ASSERT_EQ(ini::readString(p, "S", "K"), "one");
            cases[i].change(p);
            EXPECT_EQ(ini::readString(p, "s", "k", "dflt"), cases[i].expected);
        }
    }
}

TEST_F(IniKept, AFileReadInOneEncodingIsReadAfreshInTheOther) {
    EXPECT_EQ(ini::load(settledUtf8(), IniFile::Encoding::Utf8).value("S", "K"),
              QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(ini::load(settledUtf8()).value("S", "K"), QString::fromUtf8("caf\xC3\x83\xC2\xA9"));
}

TEST(IniWrite, AValueWrittenAsItStandsLeavesTheFileAlone) {
    // Nothing is saved, so nothing waits for the disk: the file keeps its
    // bytes (its LF line end too) and stays the same file.
    const QString path = iniWith("[S]\r\nA=1\n");
    const auto inode = [&] {
        struct stat s {};
        return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    ASSERT_TRUE(ini::writeString(path, "S", "A", "1"));
    ASSERT_TRUE(ini::writeString(path, "s", "a", "1"));
    EXPECT_EQ(readAll(path), "[S]\r\nA=1\n");
    EXPECT_EQ(inode(), before);
    ASSERT_TRUE(ini::writeString(path, "S", "A", "2"));
    EXPECT_EQ(readAll(path), "[S]\r\nA=2\r\n");
    // A missing file is made even for an empty value.
    const QString fresh = freshFolder("w") + "/New.INI";
    ASSERT_TRUE(ini::writeString(fresh, "S", "A", ""));
    EXPECT_EQ(readAll(fresh), "[S]\r\nA=\r\n");
}

// Two programs keeping their settings in one file at once (two copies of a
// program closing together) each keep what they wrote: without a lock over
// the read, change and save, one program's save put back the file it had
// read, without the other's keys.
TEST(IniWrite, TwoProgramsWritingOneFileAtOnceKeepEachOthersKeys) {
    const QString path = iniWith("[Positions]\r\nKept=1\r\n");
    constexpr int kWrites = 40;
    const auto writeKeys = [&](const QString& prefix) {
        bool all = true;
        for (int i = 0; i < kWrites; ++i)
            all = ini::writeString(path, "Positions", prefix + QString::number(i), QString::number(i)) && all;
        return all;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(writeKeys("Other") ? 0 : 1);
    EXPECT_TRUE(writeKeys("Own"));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const IniFile file = IniFile::load(path);
    QStringList missing;
    for (const QString& prefix : {QStringLiteral("Own"), QStringLiteral("Other")})
        for (int i = 0; i < kWrites; ++i)
            if (file.value("Positions", prefix + QString::number(i)) != QString::number(i))
                missing << prefix + QString::number(i);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
    EXPECT_EQ(file.value("Positions", "Kept"), "1");
}
