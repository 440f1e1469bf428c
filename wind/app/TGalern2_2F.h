#pragma once
// The wind-speed program's main window: a tool bar, menus, the chart of report heights
// and diagonals, the report pane and a status bar around the wind engine, which holds
// the site and computes every number. It opens, saves, resets and edits sites through
// the engine, keeps the program settings and a settings file beside each site, and
// holds the state the reporting commands read.
#include "wind/app/TRepForm.h"
#include "wind/app/TVersionInfo.h"
#include "wind/app/WindSettings.h"

#include <memory>
#include <functional>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class HeightsChart;
class IWindEngine;
class PrintControl;
class clsRQCommonDialog;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class SessionEnd;
class TAboutF;
class THaEditF;
class THaEnterF;
class TSelRepF;
class tRichEditEx;

class TGalern2_2F : public QMainWindow {
    Q_OBJECT
public:
    // The engine is not owned. settingsPath is the program settings file.
    TGalern2_2F(IWindEngine& engine, const QString& settingsPath, QWidget* parent = nullptr);
    ~TGalern2_2F() override;

    // The command line: a first parameter naming a ".GLN" file (any case), by its
    // path or by a file:// address, is opened.
    void OpenCommandLine(const QStringList& arguments);
    // The desktop session is ending: the window closes, asking about unsaved
    // site changes where the session manager lets it ask, and calls the end
    // off where they would be lost.
    void SessionEnding(SessionEnd& session);

    // Unit state.
    QList<float> HeightList;
    QList<float> DiagonalList;
    QString HeightsText;
    QString DiagonalsText;
    bool RepGust = true, RepMean = false, RepStandard = true, RepDirectional = false, RepDG = false,
         RepV1 = false, RepHybrid = true, RepQA = false;
    QString LastFolder;
    QString ProgramFolder;
    int EditIndex = 0;
    double EditValue = 0;

    void ShowStatus(const QString& msg);
    void ShowSiteCaption();
    // Enables Save, and says whether there are changes to lose (what closing asks about).
    void SetSaveEnabled(bool flag);
    void SetReportingEnabled(bool flag);
    void EnableMainControls();
    void ReadSettings(const QString& path);
    void WriteSettings(const QString& path);
    void SetDefaultHeights();
    void RedrawHeightSeries();
    // The settings file beside a site file: "<site>.INI", or an existing one whose
    // extension differs only in case.
    static QString siteSettingsPath(const QString& sitePath);

    // Commands.
    void Browse1Click();
    void Enter1Click();
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    void Wizard1Click();
    void AWizBtnClick();
    void MWizBtnClick();
    void Edit1Click();
    void Default1Click();
    void SetOptions1Click();
    void Setheights1Click();
    void SeriesClick(int series, int index);
    void Chart1DblClick();
    void CatChkClick();
    void TopChkClick();
    void LandChkClick();
    void AutoSiteChkClick();
    void AutoWizChkClick();
    void DGClick();
    void About2Click();
    void Selectreport1Click();
    // False when the window was asked to close while the report was written.
    bool Report2Click();
    void Print1Click();
    void File2Click();

    // The name the print form runs under in the preview.
    static const QString RepFormReport;

    // Parts of the window.
    QWidget* SpeedPanel;
    QToolButton *BrowseBtn, *GridBtn, *OpenBtn, *SaveBtn, *AWizBtn, *MWizBtn, *EditBtn, *OptBtn, *HaBtn,
        *SelRepBtn, *ReportBtn, *PrintBtn, *FileBtn, *ExitBtn;
    QMenu *File1, *New1, *Data1, *Report1, *Options1, *Display1, *Help1;
    QAction *Enter1, *Browse1, *Open1, *Save1, *Exit1, *Wizard1, *Edit1, *Default1, *SetOptions1,
        *Setheights1, *Selectreport1, *Report2, *Print1, *File2, *CatChk, *TopChk, *LandChk, *AutoSiteChk,
        *AutoWizChk, *DG, *Contents1, *Intro, *Galern, *ActiveX1, *Support1, *About2;
    HeightsChart* Chart1;
    tRichEditEx* RepMem;
    QLabel* StatusVersion;
    QLabel* StatusMessage;
    TVersionInfo VersionInfo1;
    THaEditF* HaEditF;
    THaEnterF* HaEnterF;
    TAboutF* AboutF;
    TSelRepF* SelRepF;
    TRepForm RepForm;
    // The print setup the preview starts from and hands back, and the print dialog.
    std::unique_ptr<PrintControl> vspMain;
    std::unique_ptr<clsRQCommonDialog> PrintDialog;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The question before a site with unsaved changes goes; true when there are none.
    bool mayDiscardSite();
    // Runs a command that puts another site in place of the one in hand, once
    // its unsaved changes may go: a close that arrives during the command (its
    // dialog lets events through) does not ask about them again.
    void replaceSite(const std::function<void()>& command);
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a tool button's or menu item's command; one asked by the events another
    // command lets through (as the site chosen is taken in) waits for its end.
    void runCommand(const std::function<void()>& command);
    void runHeldCommands();
    // The current-site status with the title shortened to what the status bar shows, so
    // that the reference and the wind speed after it are never cut off.
    void showSiteStatus();
    void FormCreate();
    void FormActivate();
    void GlnX1Selected();
    void GlnX1SiteBuilt();
    void GlnX1WizardRun();
    void GlnX1Edited();
    void buildToolBar();
    void buildMenus();
    void tickBrowseMap();
    void applyList(const QString& text, QList<float>& list, QString& storedText, const QList<float>& defaults,
                   const QString& defaultText, const QString& message);
    QString saveFileName() const;
    // Opens a site and the settings beside it (the open command and the command line).
    void loadSite(const QString& path);
    void fillMemos();
    // A report written for other heights, diagonals or choices is taken away, so that
    // Print and Report to file write the report afresh.
    void clearReportIfListsChanged(const QList<float>& heights, const QList<float>& diagonals);
    // A failure said in the status bar, kept there when the window is activated again.
    void showFailure(const QString& msg);
    // The caption and current-site status of an activation, leaving a failure said.
    void activationCaption();
    bool HaEnterFListsKeepable();

    IWindEngine& m_engine;
    QString m_settingsPath;
    QString m_saveFileName; // the save dialog's last file name
    QString m_heldStatus;   // a failure the status bar keeps through activations
    bool m_siteStatusShown = false;
    QList<float> m_savedHeights, m_savedDiagonals;
    bool m_defaultsShown = false;
    bool m_closing = false;
    // Placed by its outer edges once the window system has framed it (FormCreate).
    bool m_placeByFrame = false;
    // The settings ask for a maximised window before it is first shown.
    bool m_maximiseWhenShown = false;
    void placeByFrame(bool framed);
    // The site or its reporting settings changed since the last open or save. The Save
    // button is enabled on every activation as well, so it cannot tell.
    bool m_unsaved = false;
    bool m_siteGivenUp = false;
    int m_commandDepth = 0;
    QList<std::function<void()>> m_heldCommands;
};
