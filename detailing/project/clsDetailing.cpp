#include "detailing/project/clsDetailing.h"

#include "detailing/project/DetailingWindows.h"
#include "framework/clsCommon.h"
#include "platform/ini/IniFile.h"
#include "platform/vb/VbVariant.h"

#include <QFileInfo>

clsDetailing::clsDetailing(const QString& pathToApplicationINI, const QString& applicationName)
    : m_ini(pathToApplicationINI), m_section(applicationName) {
    m_InHouseDataServices = readBoolean(QStringLiteral("InHouseDataServices"), QStringLiteral("False"));
}

bool clsDetailing::readBoolean(const QString& key, const QString& absent) const {
    const QString text = m_ini.isEmpty() ? absent : ini::readString(m_ini, m_section, key, absent);
    return Common().MakeBoolean(text, false);
}

void clsDetailing::writeBoolean(const QString& key, bool value) {
    if (!m_ini.isEmpty())
        ini::writeString(m_ini, m_section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

qint32 clsDetailing::readTab(const QString& key) const {
    const int absent = m_InHouseDataServices ? 2 : 1;
    return m_ini.isEmpty() ? absent : ini::readInt(m_ini, m_section, key, absent);
}

void clsDetailing::writeTab(const QString& key, qint32 value) {
    if (!m_ini.isEmpty()) ini::writeString(m_ini, m_section, key, QString::number(value));
}

void clsDetailing::setMdiParentMenus(bool value) {
    m_MdiParentMenus = value;
    DetailingWindows::current().SetMdiParentMenus(value);
}

void clsDetailing::setMenusAndToolbarEnabled(bool value) {
    DetailingWindows::current().SetMenusAndToolbarEnabled(value);
}

bool clsDetailing::Diagnostics() const {
    return readBoolean(QStringLiteral("Diagnostics"), QStringLiteral("False"));
}
void clsDetailing::setDiagnostics(bool value) {
    writeBoolean(QStringLiteral("Diagnostics"), value);
}

bool clsDetailing::NewProjectDialogAtStart() const {
    return readBoolean(QStringLiteral("NewProjectDialogAtStart"), QStringLiteral("True"));
}
void clsDetailing::setNewProjectDialogAtStart(bool value) {
    writeBoolean(QStringLiteral("NewProjectDialogAtStart"), value);
}

QString clsDetailing::PathToOrderDatabase() const {
    // The program writes to the database, so it belongs with the user's own
    // files; one an older installation keeps beside the program still serves
    // while the user's folder has none.
    const QString name = QStringLiteral("Orders.db");
    QString absent = Common().userFolderWithSlash() + name;
    const QString beside = Common().AppPathWithSlash() + name;
    if (!QFileInfo::exists(absent) && QFileInfo::exists(beside)) absent = beside;
    return m_ini.isEmpty() ? absent
                           : ini::readString(m_ini, m_section, QStringLiteral("OrderDatabase"), absent);
}

// ShowProjectProperties opens a window: clsDetailing_widgets.cpp.

QString clsDetailing::PathToAccessoryImages() const {
    const QString absent = Common().AppPathWithSlash() + QStringLiteral("AccPics/");
    return m_ini.isEmpty()
               ? absent
               : ini::readString(m_ini, m_section, QStringLiteral("PathToAccessoryImages"), absent);
}
void clsDetailing::setPathToAccessoryImages(const QString& value) {
    if (!m_ini.isEmpty()) ini::writeString(m_ini, m_section, QStringLiteral("PathToAccessoryImages"), value);
}

bool clsDetailing::ShowReportDetails() {
    return DetailingWindows::current().ShowReportDetails();
}

qint32 clsDetailing::EavesBeam_ChosenTab() const {
    return readTab(QStringLiteral("EavesBeam_ChosenTab"));
}
void clsDetailing::setEavesBeam_ChosenTab(qint32 value) {
    writeTab(QStringLiteral("EavesBeam_ChosenTab"), value);
}
qint32 clsDetailing::Torvane_ChosenTab() const {
    return readTab(QStringLiteral("Torvane_ChosenTab"));
}
void clsDetailing::setTorvane_ChosenTab(qint32 value) {
    writeTab(QStringLiteral("Torvane_ChosenTab"), value);
}
qint32 clsDetailing::Selvac_ChosenTab() const {
    return readTab(QStringLiteral("Selvac_ChosenTab"));
}
void clsDetailing::setSelvac_ChosenTab(qint32 value) {
    writeTab(QStringLiteral("Selvac_ChosenTab"), value);
}
qint32 clsDetailing::Accessories_ChosenTab() const {
    return readTab(QStringLiteral("Accessories_ChosenTab"));
}
void clsDetailing::setAccessories_ChosenTab(qint32 value) {
    writeTab(QStringLiteral("Accessories_ChosenTab"), value);
}

bool clsDetailing::Selvac_AbsoluteDimensionEntry() const {
    return readBoolean(QStringLiteral("Selvac_AbsoluteDimensionEntry"), QStringLiteral("True"));
}
void clsDetailing::setSelvac_AbsoluteDimensionEntry(bool value) {
    writeBoolean(QStringLiteral("Selvac_AbsoluteDimensionEntry"), value);
}
