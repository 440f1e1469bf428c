#include "framework/clsHaldor.h"

#include "framework/cls2000Registry.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "framework/clsWinAPI.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/NameCase.h"
#include "platform/files/WholeRead.h"
#include "platform/ini/IniFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"
#include "platform/vb/Win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString g_applicationHelpFile;

const QString kSaveWindowPositions = QStringLiteral("SaveWindowPositions");
const QString kJobNumber = QStringLiteral("JobNumber");
const QString kJobDescription = QStringLiteral("JobDescription");
const QString kCompany = QStringLiteral("Company");

// The real path of root + relative, each name matched without letter case as
// on the CD's own system; empty when there is no such file.
QString findWithoutCase(const QString& root, const QString& relative) {
    QString path = root;
    if (path.endsWith('/')) path.chop(1);
    const QStringList parts = QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const QDir dir(path);
        QString found;
        const QStringList names = dir.entryList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : names)
            if (name.compare(parts[i], Qt::CaseInsensitive) == 0) {
                found = name;
                break;
            }
        if (found.isEmpty()) return {};
        path += '/' + found;
    }
    return parts.isEmpty() ? QString() : path;
}

// CR LF, LF and CR each end one line.
int lineEndCount(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++count;
        } else if (text[i] == '\r') {
            ++count;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return count;
}

// The group's products whose install paths the registry holds. Each is kept
// under the company's key by its name written as a word, its first letter a
// capital and the rest small ("T907A" under "...\\T907a").
constexpr const char* kProducts[] = {"TORVANE", "SELVAC", "PLENOR", "DETAILING", "T907", "T907A", "T334"};

QString productKey(const char* product) {
    const QString name = QString::fromLatin1(product);
    return QStringLiteral("SOFTWARE\\Haldor Building Components\\") + name.left(1) + name.mid(1).toLower();
}
} // namespace

clsHaldor::clsHaldor() = default;

clsHaldor& Haldor() {
    static clsHaldor haldor;
    return haldor;
}

// ---- paths

void clsHaldor::setPathToHelp(const QString& value) {
    m_PathToHelp = value;
    g_applicationHelpFile = value;
}

QString clsHaldor::ApplicationHelpFile() {
    return g_applicationHelpFile;
}

void clsHaldor::SetProgramPaths(const QString& programName) {
    const clsCommon& common = Common();
    const QString program = common.AppPathWithSlash();
    const QString user = common.userFolderWithSlash();
    QString name = programName;
    if (name.isEmpty()) name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // Files brought from the old programs keep working whatever case their names came in.
    setPathToApplicationINI(files::inNameCase(user + name + QStringLiteral(".INI")));
    setPathToClient(files::inNameCase(user + QStringLiteral("Client.DAT")));
    setPathToClientDefault(files::inNameCase(program + QStringLiteral("Client.DAT")));
    setPathToHelp(program + QStringLiteral("help/") + name + QStringLiteral(".qhc"));
    const QString handbook = GetPath(QStringLiteral("t907"));
    setPathToTechnicalHandbook(
        handbook != QLatin1String("NA") ? handbook : program + QStringLiteral("orlesk_torvane_products.exe"));
    setPathToLogoBMP(program + QStringLiteral("Logo.BMP"));
    setPathToWindowPositionsINI(files::inNameCase(user + QStringLiteral("WindowPositions.INI")));
}

QString clsHaldor::ApplicationTitle() const {
    return m_ApplicationTitle.isEmpty() ? QCoreApplication::applicationName() : m_ApplicationTitle;
}

// ---- disclaimer texts

void clsHaldor::SetDetailingDisclaimerTexts() {
    setDisclaimerText1(
        CompanyNameLong(QStringLiteral("Q")) +
        QStringLiteral(" have a continuing policy of development and improvement we reserve the "
                       "right to alter and amend the specification of the products as shown in "
                       "this software without notice."));
    setDisclaimerText2(QStringLiteral(
        "The details produced by this software are for guidance only. They should be checked by a competent "
        "person before they are used for manufacture or construction."));
    const CompanyTexts company = companyTexts(Company());
    setDisclaimerText3(company.nameLong.isEmpty()
                           ? QString()
                           : QStringLiteral("For technical advice please contact ") + company.nameLong +
                                 QStringLiteral(", ") + company.addressShort);
    setDisclaimerText4({});
    setDisclaimerText5({});
}

// ---- client details

bool clsHaldor::SaveClient() {
    const QStringList lines{m_ClientName,   m_ClientAdd[0], m_ClientAdd[1], m_ClientAdd[2],
                            m_ClientAdd[3], m_ClientTel,    m_ClientFax,    m_ClientEmail};
    m_SaveClientFailure = m_PathToClient.isEmpty()
                              ? QStringLiteral("no file is set for the client details")
                              : files::writeAtomically(m_PathToClient, vb::win1252Lines(lines));
    return m_SaveClientFailure.isEmpty();
}

void clsHaldor::clearClient() {
    m_ClientName.clear();
    for (QString& line : m_ClientAdd)
        line.clear();
    m_ClientTel.clear();
    m_ClientFax.clear();
    m_ClientEmail.clear();
}

bool clsHaldor::LoadClient() {
    QString path = m_PathToClient;
    if (!QFileInfo::exists(path) && !m_PathToClientDefault.isEmpty() &&
        QFileInfo(m_PathToClientDefault).isFile())
        path = m_PathToClientDefault;
    if (!QFileInfo::exists(path)) {
        clearClient();
        SaveClient();
        return false;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw vb::Error(75, QStringLiteral("Path/File access error: ") + path);
    // Line ends of any kind count, and a file saved by a desktop editor as
    // UTF-8 (with or without its byte order mark) reads as its letters, not
    // as "Ã¼" on every report.
    QString reason;
    const std::optional<QByteArray> bytes = files::readToEnd(file, &reason);
    if (!bytes) throw vb::Error(57, QStringLiteral("Device I/O error: %1 (%2)").arg(path, reason));
    const QString text = vb::fromEditedText(vb::withoutEndPadding(*bytes));
    const int endings = lineEndCount(text);
    const QStringList lines = vb::splitLines(text);
    int next = 0;
    // Reading past the end gives empty lines.
    auto readLine = [&] {
        const QString line = lines.value(next);
        ++next;
        return line;
    };
    m_ClientName = readLine();
    for (QString& line : m_ClientAdd)
        line = readLine();
    for (int skip = endings - 8; skip > 0; --skip)
        readLine();
    m_ClientTel = readLine();
    m_ClientFax = readLine();
    m_ClientEmail = readLine();
    return true;
}

bool clsHaldor::LoadClientOrReport() {
    try {
        return LoadClient();
    } catch (const vb::Error& e) {
        clearClient();
        Common().MsgBox(QStringLiteral("Unable to Read Client Details\r\r") + e.description(),
                        vb::vbExclamation, QStringLiteral("Client Details"));
        return true;
    }
}

// ---- INI-backed properties

QString clsHaldor::iniValue(const QString& key, const QString& fallback) const {
    clsWinAPI api;
    return api.API_PrivateProfileString(m_PathToApplicationINI, ApplicationTitle(), key, fallback);
}

bool clsHaldor::setIniValue(const QString& key, const QString& value) {
    if (m_PathToApplicationINI.isEmpty()) return false;
    clsWinAPI api;
    return api.setAPI_PrivateProfileString(m_PathToApplicationINI, ApplicationTitle(), key, QString(), value);
}

bool clsHaldor::SaveWindowPositions() const {
    return Common().MakeBoolean(vb::Variant(iniValue(kSaveWindowPositions, QStringLiteral("True"))),
                                vb::Variant(false));
}

bool clsHaldor::setSaveWindowPositions(bool value) {
    return setIniValue(kSaveWindowPositions, value ? QStringLiteral("True") : QStringLiteral("False"));
}

QString clsHaldor::JobNumber() const {
    return iniValue(kJobNumber, QString());
}
bool clsHaldor::setJobNumber(const QString& value) {
    return setIniValue(kJobNumber, value);
}
QString clsHaldor::JobDescription() const {
    return iniValue(kJobDescription, QString());
}
bool clsHaldor::setJobDescription(const QString& value) {
    return setIniValue(kJobDescription, value);
}
bool clsHaldor::setJobDetails(const QString& number, const QString& description) {
    m_JobDetailsFailure.clear();
    if (m_PathToApplicationINI.isEmpty()) return false;
    return ini::writeStrings(m_PathToApplicationINI, ApplicationTitle(),
                             {{kJobNumber, number}, {kJobDescription, description}}, &m_JobDetailsFailure);
}

QString clsHaldor::JobDetailsRefusal() const {
    // Where and why, so the user can free the disk or the folder and press OK again.
    const QString why = m_PathToApplicationINI.isEmpty()
                            ? QStringLiteral("No file is set for the job details.")
                            : QStringLiteral("The file ") + QDir::toNativeSeparators(m_PathToApplicationINI) +
                                  QStringLiteral(" could not be written, because ") + m_JobDetailsFailure +
                                  QLatin1Char('.');
    return QStringLiteral("Unable to Save Job Details\r\r") + why;
}

QString clsHaldor::Company() const {
    return iniValue(kCompany, QStringLiteral("Q"));
}

// ---- company texts

clsHaldor::CompanyTexts clsHaldor::companyTexts(const QString& code) {
    if (code == QLatin1String("Q"))
        return {QStringLiteral("Orlesk"), QStringLiteral("Orlesk Rodazavare Products"),
                QStringLiteral("Hallam Bridge, Westmarsh.  Tel.:01632 960410")};
    if (code == QLatin1String("Z"))
        return {QStringLiteral("Orlesk"), QStringLiteral("Orlesk Building Products"),
                QStringLiteral("Corby Fen, Lincolnshire.  Tel:01632 960520  Fax:01632 960521")};
    if (code == QLatin1String("H"))
        return {QStringLiteral("Orlesk"), QStringLiteral("Orlesk B.V."),
                QStringLiteral("Postbus 4120, 6800 AA Velderhoek  Tel:+31 26 555 0140  Fax:+31 26 555 0141")};
    return {};
}

QString clsHaldor::CompanyNameShort() const {
    return companyTexts(Company()).nameShort;
}
QString clsHaldor::CompanyNameLong() const {
    return companyTexts(Company()).nameLong;
}
QString clsHaldor::CompanyNameLong(const QString& whichCompany) const {
    return companyTexts(whichCompany).nameLong;
}
QString clsHaldor::CompanyAddressShort() const {
    return companyTexts(Company()).addressShort;
}

QString clsHaldor::CompanyAddress() const {
    const CompanyTexts texts = companyTexts(Company());
    return texts.nameLong + QStringLiteral(", ") + texts.addressShort;
}

// ---- installed products

QString clsHaldor::GetPath(const QString& strProduct) const {
    const QString wanted = strProduct.toUpper();
    for (const char* product : kProducts) {
        if (wanted != QLatin1String(product)) continue;
        cls2000Registry registry;
        registry.setRootKey(registry::HKEY_LOCAL_MACHINE);
        registry.setSubKey(productKey(product));
        registry.setValueName(QStringLiteral("Path"));
        if (registry.ValueNameExists(0, QString(), QString())) return registry.Value();
        return QStringLiteral("NA");
    }
    Common().MsgBox(QStringLiteral("Program error: Product name ") + strProduct +
                        QStringLiteral(" does not exist"),
                    vb::vbOKOnly | vb::vbSystemModal, QString());
    return {};
}

QString clsHaldor::CDFilePath(const QString& strFileName) const {
    QStringList drives;
    Common().GetCDDrives(drives);
    for (const QString& root : drives) {
        if (root.isEmpty()) continue;
        const QString found = findWithoutCase(root, strFileName);
        if (!found.isEmpty()) return found;
    }
    return {};
}

void clsHaldor::InstallAcrobat() const {
    const clsCommon& common = Common();
    if (common.MsgBox(
            QStringLiteral("You must install a .pdf viewer (e.g. Adobe Acrobat) before you can view the "
                           "Orlesk literature.  Would you like to install Adobe Acrobat now?"),
            vb::vbYesNo | vb::vbQuestion, QString()) != vb::vbYes)
        return;
    for (;;) {
        const QString setup = CDFilePath(QStringLiteral("Acrobat/Setup.exe"));
        if (!setup.isEmpty()) {
            clsWinAPI().API_ShellExecute(setup, nullptr, QStringLiteral("open"), QString(), QString(),
                                         clsWinAPI::SW_SHOWNORMAL);
            return;
        }
        if (common.MsgBox(QStringLiteral("Please insert the Toolkit CD-ROM and click Retry."),
                          vb::vbRetryCancel | vb::vbSystemModal, QStringLiteral("Insert CD")) != vb::vbRetry)
            return;
    }
}

// ---- design-file state read by the enabling rules

bool clsHaldor::saveBlank() const {
    return m_SaveFile ? m_SaveFile->Blank() : true;
}
bool clsHaldor::saveDirty() const {
    return m_SaveFile ? m_SaveFile->Dirty() : false;
}
