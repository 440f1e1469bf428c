/*
 * Reads and writes the program's options in one section of an INI file, and passes menu and report
 * requests to the current DetailingWindows. Most options are not held in memory: each getter reads
 * the file again, so it sees what a setter wrote. With an empty INI path the setters do nothing
 * and the getters give their defaults.
 */
#include "detailing/project/clsDetailing.h"

#include "detailing/project/DetailingWindows.h"
#include "framework/clsCommon.h"
#include "platform/ini/IniFile.h"
#include "platform/vb/VbVariant.h"

#include <QFileInfo>

clsDetailing::clsDetailing(const QString& pathToApplicationINI, const QString& applicationName)
    : m_ini(pathToApplicationINI), m_section(applicationName) {
    // Option() uses m_ini and m_section, which the initializer list has set by now. This option is
    // read once and held for the object's life, so a later change in the file shows only in a new
    // object.
    m_InHouseDataServices = Option(QStringLiteral("InHouseDataServices"), QStringLiteral("False"));
}

bool clsDetailing::Option(const QString& key, const QString& absent) const {
    // The default is text too, so it takes the same conversion as a stored value.
    const QString text = m_ini.isEmpty() ? absent : ini::readString(m_ini, m_section, key, absent);
    return Common().MakeBoolean(text, false);
}

void clsDetailing::setOption(const QString& key, bool value) {
    if (!m_ini.isEmpty())
        ini::writeString(m_ini, m_section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

qint32 clsDetailing::ChosenTab(const QString& key) const {
    // The default tab depends on the in-house option: 2 with it, 1 without. A number stored under
    // the key overrides either.
    const int absent = m_InHouseDataServices ? 2 : 1;
    return m_ini.isEmpty() ? absent : ini::readInt(m_ini, m_section, key, absent);
}

void clsDetailing::setChosenTab(const QString& key, qint32 value) {
    if (!m_ini.isEmpty()) ini::writeString(m_ini, m_section, key, QString::number(value));
}

QString clsDetailing::TextOption(const QString& key, const QString& absent) const {
    return m_ini.isEmpty() ? absent : ini::readString(m_ini, m_section, key, absent);
}

void clsDetailing::setTextOption(const QString& key, const QString& value) {
    if (!m_ini.isEmpty()) ini::writeString(m_ini, m_section, key, value);
}

void clsDetailing::setMdiParentMenus(bool value) {
    // Kept here as well as passed on, while setMenusAndToolbarEnabled below only passes its value
    // on.
    m_MdiParentMenus = value;
    DetailingWindows::current().SetMdiParentMenus(value);
}

void clsDetailing::setMenusAndToolbarEnabled(bool value) {
    DetailingWindows::current().SetMenusAndToolbarEnabled(value);
}

bool clsDetailing::Diagnostics() const {
    return Option(QStringLiteral("Diagnostics"), QStringLiteral("False"));
}
// Without an INI path the value is lost, and Diagnostics() goes on reading "False".
void clsDetailing::setDiagnostics(bool value) {
    setOption(QStringLiteral("Diagnostics"), value);
}

// Counts as on until the file says otherwise, unlike Diagnostics.
bool clsDetailing::NewProjectDialogAtStart() const {
    return Option(QStringLiteral("NewProjectDialogAtStart"), QStringLiteral("True"));
}
void clsDetailing::setNewProjectDialogAtStart(bool value) {
    setOption(QStringLiteral("NewProjectDialogAtStart"), value);
}

QString clsDetailing::PathToOrderDatabase() const {
    // The program writes to the database, so it belongs with the user's own
    // files; one an older installation keeps beside the program still serves
    // while the user's folder has none.
    const QString name = QStringLiteral("Orders.db");
    QString absent = Common().userFolderWithSlash() + name;
    const QString beside = Common().AppPathWithSlash() + name;
    // The user's folder wins when both files exist, and also when neither does, so a new database
    // is looked for there.
    if (!QFileInfo::exists(absent) && QFileInfo::exists(beside)) absent = beside;
    // A path stored under OrderDatabase overrides both places, and is returned without a check
    // that the file exists.
    return m_ini.isEmpty() ? absent
                           : ini::readString(m_ini, m_section, QStringLiteral("OrderDatabase"), absent);
}

// ShowProjectProperties opens a window: clsDetailing_widgets.cpp.

bool clsDetailing::ShowReportDetails() {
    // The answer comes from whichever DetailingWindows is current at the call.
    return DetailingWindows::current().ShowReportDetails();
}
