#pragma once
// The detailing program's options: the in-house flag read once when the object
// is made, the user options of the application INI read on every get and
// written on every let, the report choices held in memory, and the window
// operations the program asks of it.
#include <QString>
#include <QStringList>

class clsDetailing {
public:
    // Options live in the section applicationName of the INI file at pathToApplicationINI.
    clsDetailing(const QString& pathToApplicationINI = QString(),
                 const QString& applicationName = QStringLiteral("Detailing Software"));

    void setMdiParentMenus(bool value);
    bool MdiParentMenus() const { return m_MdiParentMenus; }
    void setMenusAndToolbarEnabled(bool value);
    bool Diagnostics() const;
    void setDiagnostics(bool value);
    bool NewProjectDialogAtStart() const;
    void setNewProjectDialogAtStart(bool value);
    void ShowProjectProperties(bool newProjectDialog);
    // In in-house mode: the order database: the setting "OrderDatabase", else
    // "Orders.db" in the user's folder of the program (or, while that has
    // none, one beside the program).
    QString PathToOrderDatabase() const;
    bool ShowReportDetails();
    QString ReportingScreen() const { return m_ReportingScreen; }
    void setReportingScreen(const QString& value) { m_ReportingScreen = value; }
    QString ChosenReport() const { return m_ChosenReport; }
    void setChosenReport(const QString& value) { m_ChosenReport = value; }
    bool AllDetailedMarks() const { return m_AllDetailedMarks; }
    void setAllDetailedMarks(bool value) { m_AllDetailedMarks = value; }
    QStringList SelectedPhases() const { return m_SelectedPhases; }
    void setSelectedPhases(const QStringList& value) { m_SelectedPhases = value; }
    bool InHouseDataServices() const { return m_InHouseDataServices; }

    // A family's own options, under the keys its folder gives them
    // (SelvacOptions and the like), read on every get and written on every let.
    // The tab its entry window opens on; absent: 2 in in-house mode, else 1.
    qint32 ChosenTab(const QString& key) const;
    void setChosenTab(const QString& key, qint32 value);
    // A yes/no option; absent is the text an absent key reads as ("True").
    bool Option(const QString& key, const QString& absent) const;
    void setOption(const QString& key, bool value);
    // A text option, as stored; absent: absent.
    QString TextOption(const QString& key, const QString& absent) const;
    void setTextOption(const QString& key, const QString& value);

    QString PathToApplicationINI() const { return m_ini; }
    QString ApplicationName() const { return m_section; }

private:
    QString m_ini;
    QString m_section;
    bool m_InHouseDataServices = false;
    bool m_MdiParentMenus = true;
    QString m_ReportingScreen;
    QString m_ChosenReport;
    bool m_AllDetailedMarks = false;
    QStringList m_SelectedPhases;
};
