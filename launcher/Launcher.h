#pragma once
#include "launcher/LauncherBuild.h"
#include "launcher/modCommon.h"

#include <optional>
#include <QString>

class LauncherDesktop;

// What a launcher does once, while its start form is up: bring the running
// product forward, install it from the medium when it is missing, offer the
// medium's newer version, or start the installed product. The start form
// (frmProgress) shows the status line and answers for the desktop.
//
// The installed product is the registry key "SOFTWARE\Haldor Building
// Components\<key>" under HKEY_LOCAL_MACHINE, values "Path" and "Version"; the
// medium's versions are "versions.ini" beside the launcher, section <key>, key
// "version", and, when the medium lists one, the setup program's SHA-256 under
// [Setup] sha256. Versions are whole numbers compared as 16-bit signed values.
class Launcher {
public:
    static constexpr qint16 kMissingInstalledVersion = 99;
    static constexpr qint16 kMissingCDVersion = 0;

    Launcher(const LauncherBuild& build, LauncherDesktop& desktop);

    const LauncherBuild& build() const { return m_build; }
    modCommon& common() { return m_common; }

    // The start form's load steps; a second call does nothing.
    void Load();
    // The installed product's program file, or "NA" when the registry has none.
    QString ProductPath() const;
    // The version check, then the update question or the launch.
    void CheckVersion();
    // Finds the medium's setup program, on a medium or through the CD prompt, runs
    // it for this launcher's product, says what it did and starts the product it
    // installed; ends then, or when the user cancelled.
    void InstallFromCD();

    qint16 InstalledVersion() const;
    qint16 CDVersion() const;
    // The whole number the text holds as a 16-bit signed value, blanks around it
    // allowed; nullopt for anything else.
    static std::optional<qint16> wholeNumber(const QString& text);

    QString UpdateQuestion() const;
    QString registryKey() const;
    QString versionsFile() const;

    static QString setupFileName() { return QStringLiteral("VADevod.exe"); }
    static QString promptMessage();
    static QString browseErrorMessage();

private:
    QString status(const QString& verb) const;
    void LaunchProduct(const QString& phrase);
    // Starts the setup program after checking it against the medium's list;
    // false when it is not the medium's own (the user has been told).
    bool StartSetup(const QString& path);
    bool setupMatchesList(const QString& path) const;
    // Whether the medium the setup is on holds the product at no lower a version
    // than the launcher's own list gives it, so that an update found by the search
    // never runs an older disc's setup, which would install that disc's version
    // again. True when the launcher's list gives no version, or the setup has no
    // list beside it (the setup then says).
    bool mediumHoldsCDVersion(const QString& setupPath) const;
    void reportNotSetup(const QString& path);
    // Runs the medium's setup for this launcher's product alone, says what it
    // did and starts the product it installed.
    void RunSetup(const QString& path);
    // Whether the versions.ini beside the setup lists this launcher's product;
    // true when there is none to ask (the setup then says).
    bool productOnMedium(const QString& setupPath) const;
    void setOnTop(bool onTop);
    // A message box the always-on-top start form does not cover.
    int message(const QString& text, int buttons, const QString& title);
    void reportError(const QString& text);

    const LauncherBuild& m_build;
    LauncherDesktop& m_desktop;
    modCommon m_common;
    bool m_loaded = false;
    bool m_onTop = false;
    QString m_productPath;
};
