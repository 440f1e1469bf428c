#include "launcher/Launcher.h"

#include "framework/cls2000Registry.h"
#include "framework/clsCommon.h"
#include "framework/clsWinAPI.h"
#include "launcher/LauncherDesktop.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kTitle = QStringLiteral("Orlesk Toolkit");
const QString kErrorTitle = QStringLiteral("Orlesk Toolkit - Error");
const QString kNotInstalled = QStringLiteral("NA");
} // namespace

Launcher::Launcher(const LauncherBuild& build, LauncherDesktop& desktop)
    : m_build(build), m_desktop(desktop), m_common(desktop) {}

QString Launcher::promptMessage() {
    return QStringLiteral(
        "Please insert the Orlesk Toolkit CD and press OK. Alternatively you may need to browse "
        "to a location which represents the root of the CD.");
}

QString Launcher::browseErrorMessage() {
    return QStringLiteral("The path you browsed to does not contain the Orlesk Toolkit CD files. Please try "
                          "another path or cancel.");
}

QString Launcher::status(const QString& verb) const {
    return verb + u' ' + m_build.productPhrase + QStringLiteral("...");
}

QString Launcher::registryKey() const {
    return QStringLiteral("SOFTWARE\\Haldor Building Components\\") + m_build.keyName;
}

QString Launcher::versionsFile() const {
    return Common().AppPathWithSlash() + QStringLiteral("versions.ini");
}

void Launcher::setOnTop(bool onTop) {
    m_onTop = onTop;
    m_desktop.setOnTop(onTop);
}

int Launcher::message(const QString& text, int buttons, const QString& title) {
    const bool onTop = m_onTop;
    if (onTop) setOnTop(false);
    const int answer = Common().MsgBox(text, buttons, title);
    if (onTop) setOnTop(true);
    return answer;
}

void Launcher::Load() {
    // Another launcher of the product goes first; this one waits unseen, so its
    // window covers neither that one's boxes nor its prompt.
    if (!m_loaded) m_desktop.waitForTurn(m_build.keyName, m_build.captionPart);
    setOnTop(true);
    if (m_loaded) return;
    m_loaded = true;
    m_desktop.setStatus(status(QStringLiteral("Searching for")));
    m_productPath = ProductPath();
    if (m_productPath == kNotInstalled) {
        m_desktop.setStatus(status(QStringLiteral("Installing")));
        InstallFromCD();
    } else if (m_desktop.isWindowOpen(m_build.captionPart)) {
        m_desktop.setStatus(status(QStringLiteral("Activating")));
        m_desktop.appActivate(m_build.captionPart);
    } else if (!m_desktop.programFileExists(m_productPath)) {
        // The install folder was moved or deleted: nothing could be started, and
        // the recorded version would never ask for the medium again.
        m_desktop.setStatus(status(QStringLiteral("Installing")));
        InstallFromCD();
    } else {
        m_desktop.setStatus(QStringLiteral("Checking ") + m_build.productPhrase +
                            QStringLiteral(" version..."));
        CheckVersion();
    }
}

QString Launcher::ProductPath() const {
    cls2000Registry registry;
    registry.setRootKey(registry::HKEY_LOCAL_MACHINE);
    registry.setSubKey(registryKey());
    registry.setValueName(QStringLiteral("Path"));
    if (registry.ValueNameExists(0, QString(), QString())) return registry.Value();
    return kNotInstalled;
}

std::optional<qint16> Launcher::wholeNumber(const QString& text) {
    bool ok = false;
    const qint16 value = text.trimmed().toShort(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

qint16 Launcher::InstalledVersion() const {
    cls2000Registry registry;
    registry.setRootKey(registry::HKEY_LOCAL_MACHINE);
    registry.setSubKey(registryKey());
    registry.setValueName(QStringLiteral("Version"));
    if (!registry.ValueNameExists(0, QString(), QString())) return kMissingInstalledVersion;
    return wholeNumber(registry.Value()).value_or(kMissingInstalledVersion);
}

qint16 Launcher::CDVersion() const {
    const QString text = clsWinAPI().API_PrivateProfileString(versionsFile(), m_build.keyName,
                                                              QStringLiteral("version"), QString());
    if (text.isEmpty()) return kMissingCDVersion;
    return wholeNumber(text).value_or(kMissingCDVersion);
}

QString Launcher::UpdateQuestion() const {
    return QStringLiteral("The Orlesk Toolkit has detected that the version of ") + m_build.productPhrase +
           QStringLiteral(" installed on your machine is out of date") + QStringLiteral("\r\r\r") +
           QStringLiteral("Do you want the Orlesk Toolkit to update ") + m_build.updateWord +
           QStringLiteral(" now? (Strongly recommended)");
}

void Launcher::CheckVersion() {
    if (InstalledVersion() < CDVersion()) {
        setOnTop(false);
        const int answer = Common().MsgBox(UpdateQuestion(), vb::vbYesNo | vb::vbExclamation, kTitle);
        setOnTop(true);
        if (answer == vb::vbYes)
            InstallFromCD();
        else
            LaunchProduct(m_build.declinedLaunchPhrase);
        return;
    }
    LaunchProduct(m_build.productPhrase);
}

void Launcher::LaunchProduct(const QString& phrase) {
    m_desktop.setStatus(QStringLiteral("Launching ") + phrase + QStringLiteral("..."));
    if (m_desktop.shellExecute(m_productPath, Common().ExtractPathName(m_productPath)))
        m_desktop.productStarted(m_build.keyName);
    else
        reportError(QStringLiteral("Unable to start ") + m_productPath + u'.');
}

void Launcher::reportError(const QString& text) {
    message(text, vb::vbExclamation | vb::vbOKOnly, kErrorTitle);
}

bool Launcher::setupMatchesList(const QString& path) const {
    const QString listed =
        clsWinAPI()
            .API_PrivateProfileString(versionsFile(), QStringLiteral("Setup"), QStringLiteral("sha256"), {})
            .trimmed();
    if (listed.isEmpty()) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return false;
    return QString::fromLatin1(hash.result().toHex()).compare(listed, Qt::CaseInsensitive) == 0;
}

bool Launcher::mediumHoldsCDVersion(const QString& setupPath) const {
    const qint16 wanted = CDVersion();
    if (wanted == kMissingCDVersion) return true;
    const QString versions = Common().ExtractPathName(setupPath) + QStringLiteral("versions.ini");
    if (!QFileInfo(versions).isFile()) return true;
    const auto held = wholeNumber(
        clsWinAPI().API_PrivateProfileString(versions, m_build.keyName, QStringLiteral("version"), {}));
    return held && *held >= wanted;
}

void Launcher::reportNotSetup(const QString& path) {
    reportError(
        QStringLiteral("The file ") + path +
        QStringLiteral(" is not the setup program of this Orlesk Toolkit CD, so it has not been started."));
}

bool Launcher::StartSetup(const QString& path) {
    if (!setupMatchesList(path)) {
        reportNotSetup(path);
        return false;
    }
    RunSetup(path);
    return true;
}

bool Launcher::productOnMedium(const QString& setupPath) const {
    const QString versions = Common().ExtractPathName(setupPath) + QStringLiteral("versions.ini");
    if (!QFileInfo(versions).isFile()) return true;
    return !clsWinAPI()
                .API_PrivateProfileString(versions, m_build.keyName, QStringLiteral("program"), {})
                .trimmed()
                .isEmpty();
}

void Launcher::RunSetup(const QString& path) {
    // A medium without this product installs nothing, not the other products it holds.
    if (!productOnMedium(path)) {
        message(m_build.productPhrase + QStringLiteral(" is not on this medium."),
                vb::vbExclamation | vb::vbOKOnly, kTitle);
        return;
    }
    // The setup is a shell script, run by the shell rather than trusted to carry
    // an execute permission, which discs and sticks often drop. It is asked for
    // this product only, so nothing else is reinstalled.
    QFile file(path);
    const bool script = file.open(QIODevice::ReadOnly) && file.read(2) == "#!";
    file.close();
    LauncherDesktop::ProgramRun run;
    m_desktop.setStatus(status(QStringLiteral("Installing")));
    if (script)
        run = m_desktop.runProgram(QStringLiteral("/bin/sh"), {path, m_build.keyName});
    else if (QFileInfo(path).isExecutable())
        run = m_desktop.runProgram(path, {m_build.keyName});
    if (!run.started) {
        reportError(QStringLiteral("Unable to start ") + path + u'.');
        return;
    }
    const auto lines = [](const QString& text) {
        return text.trimmed().split(u'\n', Qt::SkipEmptyParts).join(u'\r');
    };
    if (run.exitCode != 0) {
        QString text = m_build.productPhrase + QStringLiteral(" has not been installed.");
        if (!run.errors.trimmed().isEmpty()) text += QStringLiteral("\r\r") + lines(run.errors);
        reportError(text);
        return;
    }
    const QString said = lines(run.output);
    message(said.isEmpty() ? m_build.productPhrase + QStringLiteral(" has been installed.") : said,
            vb::vbInformation | vb::vbOKOnly, kTitle);
    m_productPath = ProductPath();
    if (m_productPath != kNotInstalled) LaunchProduct(m_build.productPhrase);
}

void Launcher::InstallFromCD() {
    const QString fileName = setupFileName();
    bool settled = false;
    while (!settled) {
        m_desktop.setStatus(QStringLiteral("Searching for Orlesk Toolkit CD..."));
        m_common.WaitForCDFile(fileName);
        // The first setup on the media that is this medium's own; one that is not
        // (another disc's, an older disc's, or tampered with) is passed over for the next.
        QString rejected;
        for (const QString& onMedium : m_common.CDFilePaths(fileName)) {
            if (setupMatchesList(onMedium) && mediumHoldsCDVersion(onMedium)) {
                RunSetup(onMedium);
                settled = true;
                break;
            }
            if (rejected.isEmpty()) rejected = onMedium;
        }
        if (settled) continue;
        if (!rejected.isEmpty()) reportNotSetup(rejected);
        m_desktop.setStatus(QStringLiteral("Prompting user for location of Orlesk files..."));
        if (m_build.promptLeavesTop) setOnTop(false);
        bool prompting = true;
        while (prompting) {
            m_desktop.showPrompt(promptMessage(), m_common.PromptResult);
            if (m_build.promptLeavesTop) m_desktop.processEvents();
            const QString answer = m_common.PromptResult.toUpper();
            if (answer == QStringLiteral("OK")) {
                prompting = false;
            } else if (answer == QStringLiteral("CANCEL")) {
                prompting = false;
                settled = true;
            } else if (!answer.isEmpty()) {
                // An empty answer (the folder browser cancelled before any other
                // answer) names no folder: the prompt simply returns.
                const QString inFolder = m_common.FolderFilePath(m_common.PromptResult, fileName);
                if (inFolder.isEmpty())
                    message(browseErrorMessage(), vb::vbExclamation | vb::vbOKOnly, kErrorTitle);
                else if (StartSetup(inFolder)) {
                    prompting = false;
                    settled = true;
                }
            }
        }
        if (m_build.promptLeavesTop) setOnTop(true);
    }
}
