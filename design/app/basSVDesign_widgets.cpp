// The channel design program's start-up procedure.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmTitle.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQStyle.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <QElapsedTimer>
#include <QPointer>

namespace basSVDesign {

namespace {

// Errors of the program's own range end start-up with their description.
bool isProgramError(const vb::Error& e) {
    const quint32 number = quint32(e.number());
    return number >= 0x800403E8u && number <= 0x800403EBu;
}

// Makes one optional object between its two log lines; one not given, or
// failing, is missing and start-up goes on with the next.
bool makeOptional(const QString& logName, const std::function<void()>& make) {
    ErrorLog().Output("Instantiating: " + logName);
    if (!make) return false;
    try {
        make();
    } catch (...) {
        return false;
    }
    ErrorLog().Output("Instantiated: " + logName);
    return true;
}

void setDisclaimerTexts(clsHaldor& haldor) {
    haldor.setDisclaimerText1(haldor.CompanyNameLong() +
                              QStringLiteral(" Ltd offers No Warranty in respect of this software product."));
    haldor.setDisclaimerText2(
        haldor.CompanyNameLong() +
        QStringLiteral(
            " Ltd will not accept any liabilities for any direct, indirect, or consequential loss or "
            "damage of any kind arising out of or in connection with the use of this software."));
    haldor.setDisclaimerText3(QStringLiteral(
        "Use of this software is acceptance of these conditions by the user and acceptance that "
        "such disclaimer of any warranty or liability is reasonable and acceptable."));
    haldor.setDisclaimerText4(QString());
    haldor.setDisclaimerText5(QString());
}

void run(clsMousePointer& busy) {
    // 2-3. The program log.
    clsErrorLog& log = ErrorLog();
    log.StartProgramLog(Common().userFolderWithSlash() + ProgramName() + QStringLiteral(".LOG"),
                        ApplicationTitle() + " " + Common().AppVersion());

    // 4. The trace log, empty at every start.
    TraceLog().setPathToErrorLog(Common().userFolderWithSlash() + QStringLiteral("Test.LIS"));
    TraceLog().Clear();

    // 5. The company object and the program's paths.
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(ApplicationTitle());
    haldor.SetProgramPaths(ProgramName());

    // 6-7. The design object, then the main window with its menus off.
    log.Output(QStringLiteral("Instantiating: SVDesign"));
    QPointer<svdesign::mdiMain> main =
        svdesign::mdiMain::instance() ? svdesign::mdiMain::instance() : new svdesign::mdiMain();
    SetUpDesignObjects(main.data());
    log.Output(QStringLiteral("Instantiated: SVDesign"));
    SVDesign().setMenusAndToolbarEnabled(false);

    // 8-9. The help line, and the window shown.
    const QString developer = QStringLiteral("Software developed by Tarvane");
    main->hlpMain()->setDefaultText(developer);
    main->hlpMain()->setText(developer);
    main->show();

    // 10. The title picture.
    QPointer<frmTitle> title = new frmTitle(main);
    QElapsedTimer titleShown;
    if (title->OpenImage(haldor.PathToLogoBMP())) {
        title->show();
        titleShown.start();
    } else {
        delete title;
    }

    // 11-14. Objects that may fail without stopping the program.
    const StartupObjects& later = Startup();
    makeOptional(QStringLiteral("WordReports"), later.WordReports);
    SetWordOutputAvailable(makeOptional(QStringLiteral("WordOutput"), later.WordOutput));
    makeOptional(QStringLiteral("Reports"), later.Reports);
    makeOptional(QStringLiteral("CommonDialog"),
                 [] { SetCommonDialog(std::make_unique<clsRQCommonDialog>()); });

    // 15.
    busy.setPointerType(clsMousePointer::vbDefault);

    // 16. The title stays until dismissed or the time is up.
    frmTitle::WaitWhileShown(title, TitleWaitLimit() - titleShown.elapsed());
    if (main && main->closeApproved()) delete main.data();
    if (!main) return;
    // "Client.DAT" is read and saved with its own messages.
    Common().TellIfUserFolderUnwritable(
        ApplicationTitle(),
        {haldor.PathToApplicationINI(), haldor.PathToWindowPositionsINI(), log.PathToErrorLog()});
    if (!main) return;

    // 17. The disclaimer.
    setDisclaimerTexts(haldor);
    haldor.ShowDisclaimer();
    if (!main) return;

    // 18. The client's company details, asked for once.
    if (!haldor.LoadClientOrReport()) {
        if (Common().MsgBox(QStringLiteral("Include Your Company Name And Address On Each Design Sheet?"),
                            vb::vbQuestion | vb::vbYesNo, QStringLiteral("Client Details")) == vb::vbYes)
            haldor.ShowClient();
    }
    if (!main) return;

    // 19-21. Menus on, the window in front, the company on the help line.
    SVDesign().setMenusAndToolbarEnabled(true);
    if (main->isVisible()) {
        main->activateWindow();
        main->setFocus();
    }
    const QString address = haldor.CompanyAddress();
    main->hlpMain()->setDefaultText(address);
    main->hlpMain()->setText(address);
}

} // namespace

void Main() {
    RQStyle::Install();
    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    try {
        run(busy);
    } catch (const vb::Error& e) {
        if (!isProgramError(e)) throw;
        Common().MsgBox(e.description(), vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Cannot Continue"));
    }
}

} // namespace basSVDesign
