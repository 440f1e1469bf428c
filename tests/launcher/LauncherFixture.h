#pragma once
#include "framework/clsCommon.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherDesktop.h"
#include "platform/registry/RegistryStore.h"
#include "platform/shell/Shell.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The desktop as a script: it records what the launcher does, in order, answers
// the CD prompt from a queue and keeps a clock that only moves when the launcher waits.
struct FakeDesktop : LauncherDesktop {
    QStringList log;      // every call, in order
    QStringList statuses; // the status lines
    bool running = false;
    bool startsSucceed = true;
    qint64 now = 0;
    std::function<void(qint64 now)> onWait;            // e.g. a disc arrives
    std::deque<std::function<void(QString&)>> prompts; // answers, in order
    int promptsShown = 0;

    void setStatus(const QString& text) override {
        statuses << text;
        log << "status:" + text;
    }
    void setOnTop(bool onTop) override { log << (onTop ? "top:on" : "top:off"); }
    void setBusy(bool busy) override { log << (busy ? "busy:on" : "busy:off"); }
    void processEvents() override { log << "events"; }
    bool isWindowOpen(const QString& captionPart) override {
        log << "find:" + captionPart;
        return running;
    }
    void appActivate(const QString& captionPart) override { log << "activate:" + captionPart; }
    QStringList missingFiles; // program files not there; any other is
    bool programFileExists(const QString& path) override { return !missingFiles.contains(path); }
    bool shellExecute(const QString& file, const QString& folder) override {
        log << "open:" + file + "|" + folder;
        return startsSucceed;
    }
    // How a program run ends; by default it starts when startsSucceed and ends at once with 0.
    std::function<ProgramRun(const QString& program, const QStringList& arguments)> onRun;
    ProgramRun runProgram(const QString& program, const QStringList& arguments) override {
        log << "start:" + (QStringList{program} + arguments).join("|");
        if (onRun) return onRun(program, arguments);
        ProgramRun run;
        run.started = startsSucceed;
        if (run.started) run.exitCode = 0;
        return run;
    }
    void showPrompt(const QString& message, QString& promptResult) override {
        ++promptsShown;
        log << "prompt:" + message;
        if (prompts.empty()) {
            promptResult = "Cancel";
            return;
        }
        auto answer = std::move(prompts.front());
        prompts.pop_front();
        answer(promptResult);
    }
    qint64 elapsedMs() override { return now; }
    void wait(int milliseconds) override {
        log << "wait:" + QString::number(milliseconds);
        now += milliseconds;
        if (onWait) onWait(now);
    }

    QStringList calls(const QString& prefix) const { return log.filter(QRegularExpression("^" + prefix)); }
    qint64 waited() const {
        qint64 total = 0;
        for (const QString& w : calls("wait:"))
            total += w.mid(5).toLongLong();
        return total;
    }
};

// A fresh registry, a fresh folder the launcher runs from, and no media.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override {
        registry::RegistryStore::setFolderOverride({});
        clsCommon::overrideAppPath({});
        shell::clearRemovableMediaFoldersOverride();
    }

    static void setInstalled(const QString& key, const std::optional<QString>& path,
                             const std::optional<QString>& version) {
        registry::RegistryStore store;
        const QString subKey = "SOFTWARE\\Haldor Building Components\\" + key;
        ASSERT_TRUE(store.createKey(registry::HKEY_LOCAL_MACHINE, subKey));
        if (path)
            store.setValue(registry::HKEY_LOCAL_MACHINE, subKey, "Path",
                           registry::RegistryValue::string(*path));
        if (version)
            store.setValue(registry::HKEY_LOCAL_MACHINE, subKey, "Version",
                           registry::RegistryValue::string(*version));
    }
    void writeVersions(const QByteArray& text) const;
    // A program file that is there but cannot be started (no program inside).
    static void unstartableProduct(const QString& path);

    // A folder standing for a medium, holding the setup program under the given name.
    static QString medium(const QString& setupName = Launcher::setupFileName(),
                          const QByteArray& bytes = "#!/bin/sh\nexit 0\n");

    QString own; // the launcher's folder, ending with "/"
};
