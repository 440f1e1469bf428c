// Reading and writing files, the New, Open and Save commands, and the recent files.
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskAnswer.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <condition_variable>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QStandardPaths>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Records every event in order, and cancels the commands it is told to.
struct EventLog : QObject {
    QStringList events;
    bool cancelNew = false, cancelOpen = false, cancelSave = false;

    explicit EventLog(clsSaveFile& store) {
        connect(&store, &clsSaveFile::BlankUpdated, this,
                [this](bool v) { events << QString("Blank %1").arg(v); });
        connect(&store, &clsSaveFile::DirtyUpdated, this,
                [this](bool v) { events << QString("Dirty %1").arg(v); });
        connect(&store, &clsSaveFile::FileNameUpdated, this,
                [this](const QString& v) { events << "FileName " + v; });
        connect(&store, &clsSaveFile::NewFileEvent, this, [this](bool& cancel) {
            events << "New";
            cancel = cancelNew;
        });
        connect(&store, &clsSaveFile::OpenFileEvent, this, [this](bool& cancel, const QString& name) {
            events << "Open " + name;
            cancel = cancelOpen;
        });
        connect(&store, &clsSaveFile::SaveFileEvent, this, [this](bool& cancel, const QString& name) {
            events << "Save " + name;
            cancel = cancelSave;
        });
    }
};

// A prompts stand-in that keeps the whole file-dialog request.
struct DialogSpy : ScriptedPrompts {
    QList<FileDialogRequest> requests;
    std::optional<QString> openFile(FileDialogRequest& r) override {
        requests << r;
        return ScriptedPrompts::openFile(r);
    }
    std::optional<QString> saveFile(FileDialogRequest& r) override {
        requests << r;
        return ScriptedPrompts::saveFile(r);
    }
};

class SaveFileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::freshFolder("savefile");
        store.setApplicationName("Detailing Software");
        store.setPathToApplicationINI(folder + "/Detailing.INI");
        store.setFileExtension("HQN");
        store.setFileDescription("Project");
        store.setMenuIndexToFileExit(19);
        QCoreApplication::setApplicationVersion("1.0.181");
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }
    void TearDown() override { Clock::clearFixed(); }

    QString iniValue(const QString& key) const {
        return ini::readString(folder + "/Detailing.INI", "Detailing Software", key, "<absent>");
    }

    QString folder;
    clsSaveFile store;
};

TEST_F(SaveFileCommands, WriteStampsTheUpdateLogAndReplacesTheFileWhole) {
    const QString path = folder + "/job.HQN";
    testsupport::writeAll(path, QByteArray(500, 'x')); // longer than the new text
    store.setData("Project", "ProjectName", "Depot");
    store.WriteData(path);
    EXPECT_EQ(testsupport::readAll(path),
              "[Project]\r\nProjectName=Depot\r\n\r\n[UpdateLog]\r\nv1.0.181=05/03/2024 14:07:09\r\n");

    Clock::advance(61000);
    store.WriteData(path); // same version: one line, later time
    Clock::advance(1000);
    QCoreApplication::setApplicationVersion("1.1.2");
    store.WriteData(path); // another version: a further line
    EXPECT_EQ(testsupport::readAll(path), "[Project]\r\nProjectName=Depot\r\n\r\n[UpdateLog]\r\n"
                                          "v1.0.181=05/03/2024 14:08:10\r\nv1.1.2=05/03/2024 14:08:11\r\n");

    clsSaveFile reread;
    reread.ReadData(path);
    EXPECT_EQ(reread.FileText(), testsupport::readAll(path));
}

TEST_F(SaveFileCommands, FailedWriteLeavesTheOldFileAndSaysSo) {
    const QString path = folder + "/job.HQN";
    testsupport::writeAll(path, "old contents\r\n");
    store.setData("S", "A", QString(20000, 'x'));
    // A disk that fills up part way through the write.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    bool thrown = false;
    try {
        store.WriteData(path);
    } catch (const vb::Error& e) {
        thrown = true;
        EXPECT_EQ(e.description(), "The file could not be written, because the file would be larger than the "
                                   "system allows.");
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(testsupport::readAll(path), "old contents\r\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"job.HQN"})); // no temporary left behind
    EXPECT_THROW(store.ReadData(folder + "/missing.HQN"), vb::Error);
}

TEST_F(SaveFileCommands, StateEventsComeInOrder) {
    EventLog log(store);
    store.setData("S", "A", "1");
    store.setDirty(true);
    EXPECT_EQ(log.events, QStringList({"Dirty 1", "Blank 0"}));

    log.events.clear();
    EXPECT_TRUE(store.NewFile());
    EXPECT_EQ(log.events, QStringList({"New", "Blank 1", "Dirty 0", "Dirty 0", "FileName "}));
    EXPECT_TRUE(store.FileText().isEmpty());

    log.events.clear();
    log.cancelNew = true;
    store.setData("S", "A", "1");
    EXPECT_FALSE(store.NewFile());
    EXPECT_EQ(log.events, QStringList({"New"}));
    EXPECT_FALSE(store.FileText().isEmpty());
}

TEST_F(SaveFileCommands, OpenAsksForAFileAndRaisesItsEvent) {
    const QString path = folder + "/docs/Depot.HQN";
    QDir().mkpath(folder + "/docs");
    testsupport::writeAll(path, "[Project]\r\n");
    DialogSpy prompts;
    prompts.answer(path);
    EventLog log(store);

    EXPECT_TRUE(store.OpenFile("  "));
    ASSERT_EQ(prompts.requests.size(), 1);
    const FileDialogRequest& r = prompts.requests.first();
    EXPECT_EQ(r.title, "Open Project");
    EXPECT_EQ(r.filter, "Project Files (*.HQN)|*.HQN;*.hqn|All Files (*.*)|*.*");
    EXPECT_EQ(r.flags, 6144);
    EXPECT_EQ(r.defaultExt, "HQN");
    EXPECT_EQ(log.events, QStringList({"Open " + path, "Blank 0", "Dirty 0", "FileName " + path}));
    EXPECT_EQ(store.FileName(), path);
    EXPECT_EQ(iniValue("PathToSaveFiles"), folder + "/docs/");

    // The next dialog starts in that folder with the current name.
    prompts.cancel();
    EXPECT_FALSE(store.SaveFile(QString()));
    const FileDialogRequest& s = prompts.requests.last();
    EXPECT_EQ(s.title, "Save Project As");
    EXPECT_EQ(s.flags, 2050);
    EXPECT_EQ(s.initDir, folder + "/docs/");
    EXPECT_EQ(s.fileName, "Depot");
    EXPECT_EQ(store.FileName(), path);
}

// The program's folder is read only: until a file was opened or saved the
// dialogs start in the user's documents.
TEST_F(SaveFileCommands, TheFirstDialogStartsInTheUsersDocuments) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    QDir().mkpath(documents);
    DialogSpy prompts;
    prompts.cancel();
    EXPECT_FALSE(store.OpenFile(""));
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests.first().initDir, documents);
    EXPECT_NE(QDir(prompts.requests.first().initDir), QDir(Common().AppPathWithSlash()));
}

TEST_F(SaveFileCommands, OpenOfAMissingFileChangesNothing) {
    ScriptedPrompts prompts;
    store.setData("S", "A", "1");
    store.setDirty(true);
    EventLog log(store);
    EXPECT_FALSE(store.OpenFile(folder + "/gone.HQN "));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Unable to Access Save File: " + folder + "/gone.HQN");
    EXPECT_EQ(prompts.messages()[0].title, "Cannot Continue");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbCritical | vb::vbOKOnly);
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(store.FileName(), QString());
    EXPECT_EQ(iniValue("PathToSaveFiles"), folder + "/");
}

// The folder kept for the dialogs is saved only when it names another folder:
// the same folder spelt with or without its closing slash leaves the settings
// file as it was, so commands that spell it differently do not each save it.
TEST_F(SaveFileCommands, TheFolderKeptIsSavedOnlyWhenItNamesAnotherFolder) {
    const QString ini = folder + "/Detailing.INI";
    // An atomic save puts a new file in place; a file left alone keeps its inode.
    const auto inode = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(ini).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    struct Case {
        QString given;
        QString kept;
        bool saved;
    };
    const QString docs = folder + "/docs";
    const Case cases[] = {
        {docs + "/", docs + "/", true}, // first time: saved as given
        {docs, docs + "/", false},      // the same folder without its slash
        {docs + "//", docs + "/", false},
        {docs + "/", docs + "/", false},
        {folder + "/docs2", folder + "/docs2", true}, // another folder, whose name starts alike
        {folder + "/docs2/", folder + "/docs2", false},
        {"/", "/", true},
        {"", "", true}, // no folder at all is still kept as given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const ino_t was = inode();
        store.setPathToSaveFiles(c.given);
        EXPECT_EQ(iniValue("PathToSaveFiles"), c.kept);
        EXPECT_EQ(inode() != was, c.saved);
    }
}

TEST_F(SaveFileCommands, OpenFindsAFileNamedInAnotherLetterCase) {
    testsupport::writeAll(folder + "/Depot.hqn", "[Project]\r\n");
    EventLog log(store);
    EXPECT_TRUE(store.OpenFile(folder + "/DEPOT.HQN"));
    EXPECT_EQ(store.FileName(), folder + "/Depot.hqn");
}

TEST_F(SaveFileCommands, CancelledCommandsLeaveEverythingAlone) {
    ScriptedPrompts prompts; // cancels every dialog
    store.setData("S", "A", "1");
    store.setFileName(folder + "/a.HQN");
    EventLog log(store);
    EXPECT_FALSE(store.OpenFile(""));
    EXPECT_FALSE(store.SaveFile(""));
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(iniValue("PathToSaveFiles"), "<absent>");

    log.cancelSave = true;
    EXPECT_FALSE(store.SaveFile(folder + "/b.HQN"));
    EXPECT_EQ(log.events, QStringList({"Save " + folder + "/b.HQN"}));
    EXPECT_EQ(store.FileName(), folder + "/a.HQN");

    log.events.clear();
    log.cancelSave = false;
    EXPECT_TRUE(store.SaveFile(folder + "/b.HQN")); // no existence check
    EXPECT_EQ(log.events, QStringList({"Save " + folder + "/b.HQN", "Blank 0", "Dirty 0",
                                       "FileName " + folder + "/b.HQN"}));
}

TEST_F(SaveFileCommands, AnErrorInAnEventHandlerReachesTheCommandsCaller) {
    testsupport::writeAll(folder + "/a.HQN", "[Project]\r\n");
    store.setData("S", "A", "1");
    store.setFileName(folder + "/old.HQN");
    store.setDirty(true);
    EventLog log(store);
    const auto fail = [] { throw vb::Error(75, QStringLiteral("Path/File access error")); };
    QObject::connect(&store, &clsSaveFile::NewFileEvent, &store, [&](bool&) { fail(); });
    QObject::connect(&store, &clsSaveFile::OpenFileEvent, &store, [&](bool&, const QString&) { fail(); });
    QObject::connect(&store, &clsSaveFile::SaveFileEvent, &store, [&](bool&, const QString&) { fail(); });
    const std::function<void()> commands[] = {
        [&] { store.NewFile(); },
        [&] { store.OpenFile(folder + "/a.HQN"); },
        [&] { store.SaveFile(folder + "/b.HQN"); },
    };
    for (const auto& command : commands) {
        try {
            command();
            ADD_FAILURE() << "the handler's error did not reach the caller";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 75);
        }
    }
    // Each handler ran; no state was changed after it.
    EXPECT_EQ(log.events, QStringList({"New", "Open " + folder + "/a.HQN", "Save " + folder + "/b.HQN"}));
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(store.FileName(), folder + "/old.HQN");
    EXPECT_EQ(store.Data("S", "A"), "1");
}

TEST_F(SaveFileCommands, RecentFilesKeepTheirOrderAndLimit) {
    const auto list = [&]() {
        QStringList out;
        for (int i = 1; i <= store.RecentFileCount(); ++i)
            out << store.RecentFile(qint16(i));
        return out;
    };
    EXPECT_EQ(store.RecentFileLimit(), 8);
    for (const char* name : {"/p/e.HQN", "/p/d.HQN", "/p/c.HQN", "/p/b.HQN", "/p/a.HQN"})
        store.RecentFileAdd(name);
    EXPECT_EQ(list(), QStringList({"/p/a.HQN", "/p/b.HQN", "/p/c.HQN", "/p/d.HQN", "/p/e.HQN"}));

    store.RecentFileAdd("  /P/C.hqn "); // entry 3, in another case: moves to the top as given
    EXPECT_EQ(list(), QStringList({"/P/C.hqn", "/p/a.HQN", "/p/b.HQN", "/p/d.HQN", "/p/e.HQN"}));

    for (const char* name : {"/p/f.HQN", "/p/g.HQN", "/p/h.HQN", "/p/i.HQN"})
        store.RecentFileAdd(name);
    EXPECT_EQ(store.RecentFileCount(), 8); // the ninth name dropped the oldest
    EXPECT_EQ(list().first(), "/p/i.HQN");
    EXPECT_EQ(list().last(), "/p/d.HQN");

    store.setRecentFileLimit(4);
    store.RecentFileAdd("/p/new.HQN"); // overwrites entry 4; 5 to 8 stay
    EXPECT_EQ(list(), QStringList({"/p/new.HQN", "/p/i.HQN", "/p/h.HQN", "/p/g.HQN", "/P/C.hqn", "/p/a.HQN",
                                   "/p/b.HQN", "/p/d.HQN"}));
    EXPECT_EQ(iniValue("RecentFileLimit"), "4");
}

// A name the settings file cannot spell is not listed, and the user is told; a
// settings file that cannot be written is told of once, however many settings fail.
TEST_F(SaveFileCommands, RecentFilesRefuseWhatTheSettingsFileCannotHold) {
    ScriptedPrompts prompts;
    store.RecentFileAdd("/p/Caf\u00e9 \u20ac.HQN"); // both have a Windows-1252 byte
    store.RecentFileAdd(QString::fromUtf8("/p/\u0394\u03b5\u03c0\u03cc.HQN"));
    store.RecentFileAdd(QString::fromUtf8("/p/\u0394\u03b5\u03c0\u03cc.HQN")); // saved again: said once
    EXPECT_EQ(store.RecentFileCount(), 1);
    EXPECT_EQ(store.RecentFile(1), QString::fromUtf8("/p/Caf\u00e9 \u20ac.HQN"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              QString::fromUtf8("The file /p/\u0394\u03b5\u03c0\u03cc.HQN cannot be listed among the recent "
                                "files, because its name holds characters the settings file cannot store."));
    store.setPathToSaveFiles(QString::fromUtf8("/p/\u0394/"));
    EXPECT_EQ(iniValue("PathToSaveFiles"), "<absent>");

    prompts.clear();
    QDir(folder).mkdir("Locked.INI"); // a folder where the file should be
    store.setPathToApplicationINI(folder + "/Locked.INI");
    store.RecentFileAdd("/p/a.HQN");
    store.setPathToSaveFiles("/p/");
    store.setRecentFileLimit(4);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "Unable to Write Settings File: " + folder +
                  "/Locked.INI\r\rThe recent files and the folder last used cannot "
                  "be kept until it can be written.");
}

// The settings file refused by the disk is told of while another copy of the
// program goes on saving its own settings beside it: the message waiting for
// the user holds none of them up.
TEST_F(SaveFileCommands, ARefusedRecentFileIsToldWithoutHoldingUpAnotherCopysSettings) {
    struct OtherCopy : ScriptedPrompts {
        QString settings;
        qint64 waitedMs = -1;
        bool locked = false;
        int msgBox(const QString& prompt, int buttons, const QString& title) override {
            // What the other copy's save of a window's place does meanwhile.
            QElapsedTimer clock;
            clock.start();
            const ini::FolderLock other(settings);
            locked = other.held();
            waitedMs = clock.elapsed();
            return ScriptedPrompts::msgBox(prompt, buttons, title);
        }
    } prompts;
    prompts.settings = folder + "/WindowPositions.INI";
    files::AtomicFile::setFaultForTests([](files::AtomicFile::Step step, const QString&) {
        return step == files::AtomicFile::Step::Create ? ENOSPC : 0;
    });
    store.RecentFileAdd(folder + "/a.HQN");
    files::AtomicFile::setFaultForTests({});
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(
        prompts.messages()[0].text.startsWith("Unable to Write Settings File: " + folder + "/Detailing.INI"));
    EXPECT_TRUE(prompts.locked);
    EXPECT_LT(prompts.waitedMs, 1000);
}

TEST_F(SaveFileCommands, RecentFilesFillTheFileMenu) {
    QMenu menu;
    for (int i = 0; i < 19; ++i)
        menu.addAction(QString("item %1").arg(i));
    QAction* exitAction = menu.addAction("E&xit");
    store.RecentFileRefresh(&menu);
    EXPECT_EQ(menu.actions().size(), 20); // no recent file: Exit stays at 19
    EXPECT_EQ(menu.actions().at(19), exitAction);

    testsupport::writeAll(folder + "/real.HQN", "");
    store.RecentFileAdd(folder + "/gone.HQN");
    store.RecentFileAdd(folder + "/real.HQN");
    store.RecentFileRefresh(&menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 23);
    EXPECT_EQ(items[18]->text(), "item 18");
    EXPECT_EQ(items[19]->text(), "&1 " + folder + "/real.HQN");
    EXPECT_EQ(items[20]->text(), "&2 " + folder + "/gone.HQN\tFind...");
    EXPECT_EQ(items[20]->data().toInt(), 2);
    EXPECT_TRUE(items[21]->isSeparator());
    EXPECT_EQ(items[22], exitAction);
    EXPECT_EQ(exitAction->text(), "E&xit");

    ini::deleteKey(folder + "/Detailing.INI", "Detailing Software", "RecentFile2");
    store.RecentFileRefresh(&menu);
    ASSERT_EQ(menu.actions().size(), 22);
    EXPECT_TRUE(menu.actions().at(20)->isSeparator());
    EXPECT_EQ(menu.actions().at(21), exitAction);

    // A path too long for the screen is shown with its middle left out, its
    // start, its file name and "Find..." kept.
    const QString name = QString(20, u'x').replace(u'x', QStringLiteral("Lagerhalle_")) + "Ende & Co.HQN";
    store.RecentFileAdd(folder + "/" + name);
    store.RecentFileRefresh(&menu);
    const QString shown = menu.actions().at(19)->text();
    EXPECT_TRUE(shown.startsWith("&1 " + folder.left(8))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("Ende && Co.HQN\tFind...")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    const QString path = shown.section('\t', 0, 0).mid(3).replace(QStringLiteral("&&"), QStringLiteral("&"));
    EXPECT_LE(QFontMetrics(menu.font()).horizontalAdvance(path),
              QFontMetrics(menu.font()).averageCharWidth() * 80);
    EXPECT_EQ(menu.actions().at(19)->data().toInt(), 1);
    EXPECT_EQ(store.RecentFile(1), folder + "/" + name);
}

// A recent file on a network share whose server is gone: a look at it does
// not come back for minutes. The menu is made without it, the entry shown as
// it stands, the others looked at as usual; opened again meanwhile, the menu
// does not wait for it again. Once the share answers, its entry is told again.
TEST_F(SaveFileCommands, ARecentFileOnAShareThatDoesNotAnswerDoesNotHoldUpTheMenu) {
    QMenu menu;
    for (int i = 0; i < 19; ++i)
        menu.addAction(QString("item %1").arg(i));
    menu.addAction("E&xit");
    const QString share = QStringLiteral("/net/gone-server/jobs/Job 7.HQN");
    store.RecentFileAdd(folder + "/gone.HQN");
    store.RecentFileAdd(share);
    // Shared with the look's thread, which may outlive a failed test.
    struct Server {
        std::mutex mutex;
        std::condition_variable back;
        bool up = false;
        int looks = 0;
        void comeBack() {
            {
                const std::lock_guard lock(mutex);
                up = true;
            }
            back.notify_all();
        }
    };
    const auto server = std::make_shared<Server>();
    struct Restore {
        std::shared_ptr<Server> server;
        ~Restore() {
            server->comeBack();
            files::setLookForTests({});
        }
    } restore{server};
    files::setLookForTests([server](const QString& path) {
        if (!path.startsWith("/net/gone-server/")) return;
        std::unique_lock lock(server->mutex);
        ++server->looks;
        server->back.wait(lock, [&server] { return server->up; });
    });

    QElapsedTimer timer;
    timer.start();
    store.RecentFileRefresh(&menu);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(menu.actions().at(19)->text(), "&1 " + share);
    EXPECT_EQ(menu.actions().at(20)->text(), "&2 " + folder + "/gone.HQN\tFind...");
    store.RecentFileRefresh(&menu);
    EXPECT_EQ(menu.actions().at(19)->text(), "&1 " + share);
    {
        const std::lock_guard lock(server->mutex);
        EXPECT_EQ(server->looks, 1);
    }

    server->comeBack();
    QElapsedTimer told;
    told.start();
    do
        store.RecentFileRefresh(&menu);
    while (!menu.actions().at(19)->text().endsWith("\tFind...") && told.elapsed() < 5000);
    EXPECT_EQ(menu.actions().at(19)->text(), "&1 " + share + "\tFind...");
}

} // namespace
