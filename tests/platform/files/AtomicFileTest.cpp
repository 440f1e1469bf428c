// Atomic writes: a failed write never replaces the old file, and says why.
#include "platform/files/AtomicFile.h"

#include "FileSizeLimit.h"
#include "TestSupport.h"

#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::readAll;
using testsupport::writeAll;

TEST(AtomicFile, WritesTheWholeFile) {
    const QString path = testsupport::freshFolder("atomic") + "/a.txt";
    writeAll(path, "old");
    const QByteArray bytes(100000, 'x');
    EXPECT_EQ(files::writeAtomically(path, bytes), QString());
    EXPECT_EQ(readAll(path), bytes);
}

// Under a file-size limit the write fails part way, as on a full disk; a file
// smaller than the write buffer used to be put in place empty and reported saved.
TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const QString folder = testsupport::freshFolder("atomic");
    for (const qsizetype size : {qsizetype(50), qsizetype(3000), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        const QString path = folder + "/a.txt";
        writeAll(path, "old contents");
        const auto child = testsupport::runWithFileSizeLimit(
            20, [&] { return files::writeAtomically(path, QByteArray(size, 'x')); });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, "the file would be larger than the system allows");
        EXPECT_EQ(readAll(path), "old contents");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"}); // nothing left aside
    }
}

// A write the disk could not complete after it took the bytes is told only
// by the sync before the file is put in place: the old file stays and the
// save says why, as for a write refused at once.
TEST(AtomicFile, AFailedSyncKeepsTheOldFileAndSaysWhy) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    for (const qsizetype size : {qsizetype(10), qsizetype(9) << 20}) {
        SCOPED_TRACE(size);
        writeAll(path, "old contents");
        const auto child = testsupport::runWithFailingSync(
            [&] { return files::writeAtomically(path, QByteArray(size, 'x')); });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, "the disk reported a read or write error");
        EXPECT_EQ(readAll(path), "old contents");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"}); // nothing left aside
    }
}

TEST(AtomicFile, ReasonsInPlainWords) {
    const QString folder = testsupport::freshFolder("atomic");
    EXPECT_EQ(files::writeAtomically(folder + "/none/a.txt", "x"), "the folder does not exist");
    EXPECT_EQ(files::writeAtomically(folder, "x"), "a folder of that name is in the way");
    EXPECT_EQ(files::plainReason(ENOSPC), "the disk is full");
    EXPECT_FALSE(files::plainReason(0, "Unknown error").contains("Unknown error"));
    // A disk pulled out while its folder is still there.
    for (const int gone : {ENODEV, ENXIO, ENOTCONN}) {
        SCOPED_TRACE(gone);
        files::AtomicFile::setFaultForTests([gone](files::AtomicFile::Step step, const QString&) {
            return step == files::AtomicFile::Step::Create ? gone : 0;
        });
        writeAll(folder + "/c.txt", "old");
        EXPECT_EQ(files::writeAtomically(folder + "/c.txt", "new"), "the disk is no longer connected");
        files::AtomicFile::setFaultForTests({});
        EXPECT_EQ(readAll(folder + "/c.txt"), "old");
    }
    // Pulled out while the file is put in place, the mount folder left behind:
    // the file written on the stick cannot be given a name in a folder now on
    // the disk beneath. Written aside with and without a name, new and replacing.
    for (const bool named : {false, true})
        for (const bool replacing : {false, true}) {
            SCOPED_TRACE(named ? "named aside" : "aside without a name");
            SCOPED_TRACE(replacing ? "replacing" : "new");
            files::AtomicFile::setNamedAsideForTests(named);
            files::AtomicFile::setFaultForTests([](files::AtomicFile::Step step, const QString&) {
                return step == files::AtomicFile::Step::Rename ? EXDEV : 0;
            });
            const QString path = folder + "/d.txt";
            QFile::remove(path);
            if (replacing) writeAll(path, "old");
            EXPECT_EQ(files::writeAtomically(path, "new"), "the disk is no longer connected");
            files::AtomicFile::setFaultForTests({});
            files::AtomicFile::setNamedAsideForTests(false);
            EXPECT_EQ(QFile::exists(path) ? readAll(path) : QByteArray(), replacing ? "old" : "");
        }
    QFile::remove(folder + "/d.txt");

    // A file dropped before it was committed leaves the old one alone.
    writeAll(folder + "/b.txt", "old");
    {
        files::AtomicFile file(folder + "/b.txt");
        EXPECT_TRUE(file.write("new"));
    }
    EXPECT_EQ(readAll(folder + "/b.txt"), "old");
}

// A large file written part by part (the disk asked to start on the first
// parts before the last is written) is the bytes of all parts, and a part
// refused midway keeps the old file, with the reason, and leaves nothing aside.
TEST(AtomicFile, AFileWrittenInPartsIsWholeOrNotAtAll) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/parts.txt";
    QByteArray whole;
    const auto writeParts = [&path, &whole] {
        files::AtomicFile file(path);
        whole.clear();
        for (int part = 0; part < 12; ++part) {
            // Parts of every size around the point where the disk is asked to start.
            const QByteArray bytes(qsizetype(part % 3 == 0 ? 3 << 20 : 1000 + part), char('a' + part));
            whole += bytes;
            if (!file.write(bytes)) return file.reason();
        }
        return file.commit() ? QString() : file.reason();
    };
    writeAll(path, "old contents");
    EXPECT_EQ(writeParts(), QString());
    EXPECT_EQ(readAll(path), whole);

    writeAll(path, "old contents");
    const auto child = testsupport::runWithFileSizeLimit(7 << 20, writeParts);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.text, "the file would be larger than the system allows");
    EXPECT_EQ(readAll(path), "old contents");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"parts.txt"});
}

// A large file written in many small parts of all sizes (as records are
// made) comes out with every part in its place; one dropped part way leaves
// the old file, nothing beside it, and no thread of its own behind.
TEST(AtomicFile, ManyPartsComeOutInOrderAndADroppedFileLeavesNothing) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/many.txt";
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const auto partOf = [](int i) {
        QByteArray part = QByteArray::number(i) + ':';
        part += QByteArray((i * 7919) % 70000, char('a' + i % 26));
        return part + '\n';
    };
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit);
        writeAll(path, "old contents");
        const qsizetype before = threads();
        QByteArray whole;
        {
            files::AtomicFile file(path);
            for (int i = 0; i < 600; ++i) {
                const QByteArray part = partOf(i);
                whole += part;
                ASSERT_TRUE(file.write(part)) << qPrintable(file.reason());
            }
            if (commit) {
                ASSERT_TRUE(file.commit()) << qPrintable(file.reason());
            }
        }
        EXPECT_EQ(readAll(path), commit ? whole : QByteArray("old contents"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"many.txt"});
        // A joined thread can still be listed for a moment while the system
        // takes it down; one left running stays listed.
        EXPECT_TRUE(testsupport::waitUntil([&] { return threads() <= before; }, 5000))
            << threads() << " threads, " << before << " before";
    }
}

// A part refused after write() took it, as the writing thread writes it (the
// disk full on the last part, a sync failed), is told by commit() or by
// syncTogether(), whichever comes first: never a file cut short in place of
// the old one.
TEST(AtomicFile, APartRefusedAfterWriteTookItIsToldBeforeTheFileIsInPlace) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/late.txt";
    const auto writeThree = [&path](bool together) {
        files::AtomicFile file(path);
        for (const char c : {'a', 'b', 'c'})
            if (!file.write(QByteArray(2 << 20, c))) return file.reason();
        const bool done = together ? files::syncTogether({&file}) && file.commit() : file.commit();
        return done ? QString() : file.reason();
    };
    struct Case {
        const char* name;
        bool together;
        bool failingSync;
        QString reason;
    };
    const Case cases[] = {
        {"disk full, commit", false, false, "the file would be larger than the system allows"},
        {"disk full, synced together", true, false, "the file would be larger than the system allows"},
        {"sync failed, commit", false, true, "the disk reported a read or write error"},
        {"sync failed, synced together", true, true, "the disk reported a read or write error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, "old contents");
        // The third part goes past the limit: write() has handed it on by then.
        const auto child =
            c.failingSync
                ? testsupport::runWithFailingSync([&] { return writeThree(c.together); })
                : testsupport::runWithFileSizeLimit(5 << 20, [&] { return writeThree(c.together); });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, c.reason);
        EXPECT_EQ(readAll(path), "old contents");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"late.txt"});
    }
}

// Where the system cannot write a file aside without a name, it is written
// under a name of its own beside the target: the same file comes out, and a
// failure leaves no such name behind.
TEST(AtomicFile, WrittenAsideUnderANameWhereTheSystemNeedsOne) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    files::AtomicFile::setNamedAsideForTests(true);
    const QByteArray bytes(3 << 20, 'n');
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing);
        QFile::remove(path);
        if (replacing) writeAll(path, "old");
        EXPECT_EQ(files::writeAtomically(path, bytes), QString());
        EXPECT_EQ(readAll(path), bytes);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
    writeAll(path, "old contents");
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped);
        const auto child = testsupport::runWithFailingSync([&] {
            files::AtomicFile file(path);
            if (!file.write(bytes)) return file.reason();
            if (dropped) return QStringLiteral("dropped"); // the destructor drops it
            return file.commit() ? QString() : file.reason();
        });
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.text, dropped ? "dropped" : "the disk reported a read or write error");
        EXPECT_EQ(readAll(path), "old contents");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
    files::AtomicFile::setNamedAsideForTests(false);
}

// The file put in place is the one the user had: a symbolic link stays a link
// to the file it named, which gets the new bytes, and the permissions the user
// gave the old file stay.
TEST(AtomicFile, ALinkAndThePermissionsOfTheOldFileStay) {
    const QString folder = testsupport::freshFolder("atomic");
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        files::AtomicFile::setNamedAsideForTests(named);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder + "/real"));
        writeAll(folder + "/real/a.txt", "old");
        ASSERT_EQ(::chmod(QFile::encodeName(folder + "/real/a.txt").constData(), 0640), 0);
        ASSERT_TRUE(QFile::link(folder + "/real/a.txt", folder + "/link.txt"));
        EXPECT_EQ(files::writeAtomically(folder + "/link.txt", "new"), QString());
        EXPECT_TRUE(QFileInfo(folder + "/link.txt").isSymLink());
        EXPECT_EQ(readAll(folder + "/real/a.txt"), "new");
        struct stat made {};
        ASSERT_EQ(::stat(QFile::encodeName(folder + "/real/a.txt").constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, 0640u);
        EXPECT_EQ(QDir(folder + "/real").entryList(QDir::Files), QStringList{"a.txt"});
    }
    files::AtomicFile::setNamedAsideForTests(false);
}

// Links as the system follows them: a link with a relative name in a folder
// that is itself a link leads from the folder it really is in; a link to a
// file on another disk has that file replaced there; a link that leads to no
// file yet has the file made where it leads. Each stays a link.
TEST(AtomicFile, EveryLinkLeadsWhereTheSystemFollowsIt) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                            ? QStringLiteral("/dev/shm/atomic-%1").arg(::getpid())
                            : QString();
    struct Case {
        const char* name;
        QString link, leadsTo, real;
        QByteArray old; // empty: no file there yet
    };
    QList<Case> cases{
        {"relative, in a linked folder", folder + "/shared/job.txt", "../archive/job.txt",
         folder + "/disk/archive/job.txt", "old"},
        {"to no file yet", folder + "/none.txt", "made/none.txt", folder + "/made/none.txt", {}},
    };
    if (!shm.isEmpty())
        cases.append(
            {"to another disk", folder + "/other.txt", shm + "/other.txt", shm + "/other.txt", "old"});
    ASSERT_TRUE(QDir().mkpath(folder + "/disk/archive") && QDir().mkpath(folder + "/disk/projects") &&
                QDir().mkpath(folder + "/made"));
    ASSERT_TRUE(QFile::link("disk/projects", folder + "/shared"));
    for (const bool named : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (named ? ", named aside" : ""));
            files::AtomicFile::setNamedAsideForTests(named);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(c.real).absolutePath()));
            QFile::remove(c.real);
            QFile::remove(c.link);
            if (!c.old.isEmpty()) writeAll(c.real, c.old);
            ASSERT_TRUE(QFile::link(c.leadsTo, c.link));
            EXPECT_EQ(files::writeAtomically(c.link, "new"), QString());
            EXPECT_TRUE(QFileInfo(c.link).isSymLink());
            EXPECT_EQ(readAll(c.real), "new");
            EXPECT_EQ(QDir(QFileInfo(c.real).absolutePath()).entryList(QDir::Files),
                      QStringList{QFileInfo(c.real).fileName()});
        }
    files::AtomicFile::setNamedAsideForTests(false);
    if (!shm.isEmpty()) QDir(shm).removeRecursively();

    // Links that lead round to each other name no file: neither is replaced.
    ASSERT_TRUE(QFile::link("round-b", folder + "/round-a") && QFile::link("round-a", folder + "/round-b"));
    EXPECT_EQ(files::writeAtomically(folder + "/round-a", "new"),
              "its symbolic links lead round in a circle");
    EXPECT_TRUE(QFileInfo(folder + "/round-a").isSymLink());
    EXPECT_TRUE(QFileInfo(folder + "/round-b").isSymLink());
}

// In a folder everyone may write and only owners may empty (/tmp), a link
// another user put under the name the user saves to is not followed: the
// user's own file it leads to stays as it was, and the save says it is
// refused. The user's own link there is followed.
TEST(AtomicFile, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user's takes the administrator to make";
    const QString folder = testsupport::freshFolder("atomic");
    ASSERT_TRUE(QDir().mkpath(folder + "/tmp") && QDir().mkpath(folder + "/home"));
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/tmp").constData(), 01777), 0);
    const QString link = folder + "/tmp/JOB.HQF";
    for (const bool named : {false, true})
        for (const uid_t owner : {uid_t(4242), ::geteuid()}) {
            SCOPED_TRACE(std::to_string(owner) + (named ? ", named aside" : ""));
            files::AtomicFile::setNamedAsideForTests(named);
            writeAll(folder + "/home/mine.txt", "mine");
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(folder + "/home/mine.txt", link));
            ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, uid_t(-1)), 0);
            const bool followed = owner == ::geteuid();
            EXPECT_EQ(files::writeAtomically(link, "new"),
                      followed ? QString() : QStringLiteral("permission to write there is refused"));
            EXPECT_EQ(readAll(folder + "/home/mine.txt"), followed ? "new" : "mine");
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(files::keepAside(link).isEmpty(), !followed);
            EXPECT_EQ(QDir(folder + "/tmp").entryList(QDir::Files | QDir::System), QStringList{"JOB.HQF"});
            for (const QString& kept : QDir(folder + "/home").entryList({"mine.txt.*"}, QDir::Files))
                QFile::remove(folder + "/home/" + kept);
        }
    files::AtomicFile::setNamedAsideForTests(false);
}

// A file replaced in a folder a team shares stays the team's: its owner and
// group stay where the system lets them (the group for any user in it, the
// owner for the administrator), with its permissions. A new file has the
// permissions the user's mask gives, as any program makes one.
TEST(AtomicFile, AReplacedFileKeepsItsOwnerAndGroup) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/team.txt";
    const QByteArray name = QFile::encodeName(path);
    // Another group this user may give a file: any for the administrator,
    // else one the user is in besides the first.
    gid_t other = ::getegid();
    if (::geteuid() == 0) {
        other = 4243;
    } else {
        gid_t groups[64];
        const int count = ::getgroups(64, groups);
        for (int i = 0; i < count; ++i)
            if (groups[i] != ::getegid()) other = groups[i];
    }
    if (other == ::getegid()) GTEST_SKIP() << "this user is in no second group";
    const uid_t owner = ::geteuid() == 0 ? 4242 : ::geteuid();
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        files::AtomicFile::setNamedAsideForTests(named);
        QFile::remove(path);
        writeAll(path, "old");
        ASSERT_EQ(::chown(name.constData(), owner, other), 0);
        ASSERT_EQ(::chmod(name.constData(), 0664), 0);
        EXPECT_EQ(files::writeAtomically(path, "new"), QString());
        EXPECT_EQ(readAll(path), "new");
        struct stat made {};
        ASSERT_EQ(::stat(name.constData(), &made), 0);
        EXPECT_EQ(made.st_uid, owner);
        EXPECT_EQ(made.st_gid, other);
        EXPECT_EQ(made.st_mode & 07777, 0664u);

        QFile::remove(path);
        const mode_t mask = ::umask(0007);
        const QString why = files::writeAtomically(path, "new");
        ::umask(mask);
        EXPECT_EQ(why, QString());
        ASSERT_EQ(::stat(name.constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, 0660u);
    }
    files::AtomicFile::setNamedAsideForTests(false);
}

// Files synced side by side are each the whole of their bytes once put in
// place, and not before; a sync the disk fails drops every file that failed,
// and the old files stay.
TEST(AtomicFile, FilesSyncedTogether) {
    const QString folder = testsupport::freshFolder("atomic");
    const QStringList names = {folder + "/a.txt", folder + "/b.txt", folder + "/c.txt"};
    const auto writeThree = [&](bool commit) {
        files::AtomicFile a(names[0]), b(names[1]), c(names[2]);
        QString out;
        if (!a.write(QByteArray(10, 'x')) || !b.write(QByteArray(5 << 20, 'y')) ||
            !c.write(QByteArray(10, 'z')))
            return QStringLiteral("not written");
        if (!files::syncTogether({&a, nullptr, &b, &c})) {
            for (files::AtomicFile* f : {&a, &b, &c})
                out += f->reason() + "|";
            return out;
        }
        if (commit)
            for (files::AtomicFile* f : {&a, &b, &c})
                if (!f->commit()) return f->reason();
        return out;
    };
    for (const QString& name : names)
        writeAll(name, "old");
    EXPECT_EQ(writeThree(false), QString()); // synced, never put in place
    for (const QString& name : names)
        EXPECT_EQ(readAll(name), "old");
    EXPECT_EQ(writeThree(true), QString());
    EXPECT_EQ(readAll(names[0]), QByteArray(10, 'x'));
    EXPECT_EQ(readAll(names[1]), QByteArray(5 << 20, 'y'));
    EXPECT_EQ(readAll(names[2]), QByteArray(10, 'z'));

    for (const QString& name : names)
        writeAll(name, "old");
    const auto child = testsupport::runWithFailingSync([&] { return writeThree(true); });
    ASSERT_TRUE(child.finished);
    const QString failed = "the disk reported a read or write error|";
    EXPECT_EQ(child.text, failed + failed + failed);
    for (const QString& name : names)
        EXPECT_EQ(readAll(name), "old");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"a.txt", "b.txt", "c.txt"}));
}

namespace {
int openFiles() {
    return int(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}
} // namespace

// An old file replaced or removed is given back to the system on a thread of
// its own: the new file is in place at once, the old one's bytes are gone from
// the name, and nothing of it is kept open for long.
TEST(AtomicFile, AnOldFileIsGivenBackWithoutKeepingItOpen) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/large.txt";
    const int before = openFiles();
    for (int round = 0; round < 20; ++round) {
        for (const bool named : {false, true}) {
            files::AtomicFile::setNamedAsideForTests(named);
            const QByteArray bytes(2 << 20, char('a' + round % 26));
            ASSERT_EQ(files::writeAtomically(path, bytes), QString());
            ASSERT_TRUE(readAll(path) == bytes);
        }
    }
    files::AtomicFile::setNamedAsideForTests(false);
    EXPECT_TRUE(files::remove(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(files::remove(path)); // gone already
    writeAll(folder + "/small.txt", "small");
    EXPECT_TRUE(files::remove(folder + "/small.txt"));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    // Once the releases are waited for, every old file is closed.
    files::waitForReleases();
    EXPECT_EQ(openFiles(), before);
}

namespace {
struct FaultScope {
    explicit FaultScope(files::AtomicFile::FaultHook hook) {
        files::AtomicFile::setFaultForTests(std::move(hook));
    }
    ~FaultScope() { files::AtomicFile::setFaultForTests({}); }
};
using Step = files::AtomicFile::Step;
} // namespace

// A disk mounted read-only is said as such, whichever step meets it first;
// the old file stays.
TEST(AtomicFile, AReadOnlyDiskIsSaidAsSuch) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    for (const Step step : {Step::Check, Step::Create, Step::Rename}) {
        SCOPED_TRACE(int(step));
        writeAll(path, "old");
        FaultScope fault([step](Step at, const QString&) { return at == step ? EROFS : 0; });
        EXPECT_EQ(files::writeAtomically(path, "new"), "the disk is read-only");
        EXPECT_EQ(readAll(path), "old");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
    EXPECT_EQ(files::plainReason(EROFS), "the disk is read-only");
    EXPECT_EQ(files::plainReason(EACCES), "permission to write there is refused");
}

// A file its owner marked read-only is kept and said to be so, also for a
// user the system lets write anything; once writable again it is saved.
TEST(AtomicFile, AFileMarkedReadOnlyIsKept) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    const QByteArray name = QFile::encodeName(path);
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        files::AtomicFile::setNamedAsideForTests(named);
        writeAll(path, "old");
        ASSERT_EQ(::chmod(name.constData(), 0444), 0);
        EXPECT_EQ(files::writeAtomically(path, "new"), "the file is read-only");
        EXPECT_EQ(readAll(path), "old");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
        ASSERT_EQ(::chmod(name.constData(), 0644), 0);
        EXPECT_EQ(files::writeAtomically(path, "new"), QString());
        EXPECT_EQ(readAll(path), "new");
    }
    files::AtomicFile::setNamedAsideForTests(false);
}

// A name as long as the disk allows, in one-byte or two-byte letters, is
// saved over again and again: the copy written aside under a name of its
// own fits the disk's longest name. The copy a killed save left under such a
// name is taken away by the next save, and a file whose long name begins
// alike is not taken for one.
TEST(AtomicFile, AFileWithTheLongestNameIsSavedAgain) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString ascii = QString(NAME_MAX - 4, u'a') + ".HQN";
    const QString accented = QString((NAME_MAX - 4) / 2, u'\u00e9') + ".HQN"; // two bytes each
    for (const bool named : {false, true})
        for (const QString& name : {ascii, accented}) {
            SCOPED_TRACE(named);
            files::AtomicFile::setNamedAsideForTests(named);
            QDir(folder).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + "/" + name;
            const QString alike = folder + "/" + name.chopped(5) + "b.HQN";
            ASSERT_EQ(files::writeAtomically(alike, "alike"), QString());
            ASSERT_EQ(files::writeAtomically(path, "first"), QString());
            EXPECT_EQ(files::writeAtomically(path, "second"), QString());
            EXPECT_EQ(readAll(path), "second");
            const auto killed = testsupport::runInChildProcess([&] {
                FaultScope fault([](Step at, const QString&) {
                    if (at == Step::Rename) _exit(9);
                    return 0;
                });
                return files::writeAtomically(path, "killed");
            });
            EXPECT_FALSE(killed.finished);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3); // the killed save's copy
            EXPECT_EQ(files::writeAtomically(path, "third"), QString());
            QStringList expected{name, QFileInfo(alike).fileName()};
            expected.sort();
            EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
            EXPECT_EQ(readAll(path), "third");
            EXPECT_EQ(readAll(alike), "alike");
        }
    files::AtomicFile::setNamedAsideForTests(false);
    EXPECT_EQ(files::plainReason(ENAMETOOLONG), "the file's name is longer than the disk allows");
}

// A save killed just as it puts its file in place leaves the whole old file
// and a whole copy beside it; the next save of the file takes that copy away,
// but not a copy another save is writing now, nor a file of another name.
TEST(AtomicFile, TheNextSaveRemovesTheCopiesOfAKilledOne) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        files::AtomicFile::setNamedAsideForTests(named);
        writeAll(path, "old");
        for (int kill = 0; kill < 2; ++kill) {
            const auto child = testsupport::runInChildProcess([&] {
                FaultScope fault([](Step at, const QString&) {
                    if (at == Step::Rename) _exit(9);
                    return 0;
                });
                return files::writeAtomically(path, "new");
            });
            EXPECT_FALSE(child.finished);
        }
        EXPECT_EQ(readAll(path), "old");
        QStringList left = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(left.size(), 2); // the second kill's save took the first's copy away
        for (const QString& name : left)
            if (name != "a.txt") {
                EXPECT_EQ(readAll(folder + "/" + name), "new");
            }

        writeAll(folder + "/a.txt.backup", "mine");  // a name of the user's, not a copy
        writeAll(folder + "/b.txt.Ab12Cd", "other"); // another file's
        files::AtomicFile running(path);             // a save of the file under way
        ASSERT_TRUE(running.write("running"));
        EXPECT_EQ(files::writeAtomically(path, "newer"), QString());
        EXPECT_EQ(readAll(path), "newer");
        QStringList expected = {"a.txt", "a.txt.backup", "b.txt.Ab12Cd"};
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (!expected.contains(name)) {
                EXPECT_TRUE(named) << name.toStdString(); // only the running save's own copy
                EXPECT_EQ(readAll(folder + "/" + name), "running");
                expected << name;
            }
        expected.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
        EXPECT_TRUE(running.commit());
        EXPECT_EQ(readAll(path), "running");
        QFile::remove(folder + "/a.txt.backup");
        QFile::remove(folder + "/b.txt.Ab12Cd");
    }
    files::AtomicFile::setNamedAsideForTests(false);
}

// A rename the disk refuses keeps the old file, says why and leaves nothing aside.
TEST(AtomicFile, ARefusedRenameKeepsTheOldFile) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    for (const bool named : {false, true}) {
        files::AtomicFile::setNamedAsideForTests(named);
        writeAll(path, "old");
        FaultScope fault([](Step at, const QString&) { return at == Step::Rename ? EIO : 0; });
        EXPECT_EQ(files::writeAtomically(path, "new"), "the disk reported a read or write error");
        EXPECT_EQ(readAll(path), "old");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
    files::AtomicFile::setNamedAsideForTests(false);
}

// The old file is compared at the replace: one another program wrote after
// the save looked at it (in place or by replacing it) stays.
TEST(AtomicFile, AFileChangedDuringTheSaveIsNotReplaced) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/a.txt";
    for (const bool replacedByOther : {false, true}) {
        SCOPED_TRACE(replacedByOther);
        writeAll(path, "old");
        const std::optional<files::FileIdentity> seen = files::identityOf(path);
        ASSERT_TRUE(seen);
        files::AtomicFile file(path);
        file.replaceOnlyIf(*seen);
        ASSERT_TRUE(file.write("mine"));
        if (replacedByOther)
            ASSERT_EQ(files::writeAtomically(path, "old"), QString()); // same bytes, another inode
        else
            writeAll(path, "theirs");
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.reason(), "another program changed the file while it was being saved");
        EXPECT_EQ(readAll(path), replacedByOther ? "old" : "theirs");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
    // Unchanged, or gone meanwhile: put in place.
    writeAll(path, "old");
    files::AtomicFile file(path);
    file.replaceOnlyIf(*files::identityOf(path));
    ASSERT_TRUE(file.write("mine"));
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(readAll(path), "mine");
}

// Where the disk gives a file one name only (FAT), the file kept aside is a
// whole copy and the file itself stays under its name: moved aside, a program
// stopped before the new file was in place left no file there at all.
TEST(AtomicFile, AFileKeptAsideWithoutASecondNameIsACopyBesideIt) {
    const QString folder = testsupport::freshFolder("atomic");
    const QString path = folder + "/JOB.HQF";
    const QByteArray old(200000, 'o');
    writeAll(path, old);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // As an export does: the new file written aside first, the old one kept, then replaced.
    files::AtomicFile file(path);
    ASSERT_TRUE(file.write("new"));
    files::AtomicFile::setFaultForTests([](files::AtomicFile::Step step, const QString&) {
        return step == files::AtomicFile::Step::Link ? EPERM : 0;
    });
    const QString kept = files::keepAside(path);
    files::AtomicFile::setFaultForTests({});
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(readAll(kept), old);
    EXPECT_EQ(QFileInfo(kept).permissions(), QFileInfo(path).permissions());
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &b), 0);
    EXPECT_NE(a.st_ino, b.st_ino); // a copy, not a second name

    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readAll(path), "new");
    EXPECT_TRUE(files::putBack(kept, path));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"JOB.HQF"});
}
