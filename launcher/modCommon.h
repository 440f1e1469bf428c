#pragma once
#include <QString>
#include <QStringList>

class LauncherDesktop;

// The launcher's file tests and its search for the setup program on the media:
// each mounted disc, then each volume mounted for a removable drive (see
// clsCommon::GetCDDrives), then the launcher's own folder, so an unpacked medium
// works without mounting anything. The working folder is never searched.
class modCommon {
public:
    static constexpr int kWaitMs = 3000; // the longest wait for a disc
    // Between two searches while waiting. A search wakes a sleeping program and
    // lists the volumes: four of them keep the wait's CPU time near that of a few
    // searches, and a disc takes longer than a second to mount anyway.
    static constexpr int kPollMs = 1000;

    explicit modCommon(LauncherDesktop& desktop) : m_desktop(desktop) {}

    // The CD prompt's last answer: "OK", "Cancel" or a folder ending with "/";
    // empty until the prompt gave one.
    QString PromptResult;

    // Whether the file exists: a plain, not hidden file in the path's folder whose
    // name is the path's file name in any letter case. Wildcards never match, and
    // a path without a folder is never looked for in the working folder.
    bool FileExists(const QString& path) const;
    // The real path of the file FileExists finds, the exact name first; empty when none.
    QString existingPath(const QString& path) const;
    // Searches the media every kPollMs until the file is found or kWaitMs have
    // passed, with the hourglass up and window messages handled between searches.
    void WaitForCDFile(const QString& fileName) const;
    // The real path of the file at the root of the first medium holding it; empty when none.
    QString CDFilePath(const QString& fileName) const;
    // The real paths of the file at the root of every medium holding it, in order.
    QStringList CDFilePaths(const QString& fileName) const;
    // The real path of the file in the folder (a folder ending with "/"); empty when
    // it is not there or the folder is empty or relative.
    QString FolderFilePath(const QString& folder, const QString& fileName) const;
    // The folders searched, in order, each ending with "/".
    QStringList mediaRoots() const;

private:
    LauncherDesktop& m_desktop;
};
