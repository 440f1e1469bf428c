// The detailing program's start-up procedure.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/clsWinAPI.h"
#include "framework/frmTitle.h"
#include "framework/RQMdiBackground.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQStyle.h"
#include "platform/drawing/PictureFile.h"
#include "platform/drawing/SystemFonts.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbVariant.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QThreadPool>
#include <system_error>
#include <thread>

namespace basDetailing {

namespace {

// Errors of the program's own range end start-up with their description.
bool isProgramError(const vb::Error& e) {
    const quint32 number = quint32(e.number());
    return number >= 0x800403E8u && number <= 0x800403EBu;
}

// Makes one optional object between its two log lines; a failure abandons it
// and start-up goes on with the next. False when it failed.
bool makeOptional(const QString& logName, const std::function<void()>& make) {
    if (!make) return true;
    ErrorLog().Output("Instantiating: " + logName);
    try {
        make();
    } catch (...) {
        return false;
    }
    ErrorLog().Output("Instantiated: " + logName);
    return true;
}

// While the font configuration loads, a message waits for it before it is
// shown, as it measures text; the first one hands back to the prompts it
// stood in for.
class PromptsAfterFonts final : public Prompts {
public:
    PromptsAfterFonts() : m_previous(Prompts::install(this)) {}
    ~PromptsAfterFonts() override { handBack(); }
    PromptsAfterFonts(const PromptsAfterFonts&) = delete;
    PromptsAfterFonts& operator=(const PromptsAfterFonts&) = delete;

    int msgBox(const QString& prompt, int buttons, const QString& title) override {
        return next().msgBox(prompt, buttons, title);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        return next().inputBox(prompt, title, defaultText);
    }
    std::optional<QString> openFile(FileDialogRequest& request) override { return next().openFile(request); }
    std::optional<QString> saveFile(FileDialogRequest& request) override { return next().saveFile(request); }
    std::optional<QString> browseForFolder(const QString& title, const QString& startFolder) override {
        return next().browseForFolder(title, startFolder);
    }
    bool printDialog(PrintRequest& request) override { return next().printDialog(request); }

    void handBack() {
        if (&Prompts::current() == this) Prompts::install(m_previous);
    }

private:
    Prompts& next() {
        SystemFonts::Ready();
        handBack();
        return Prompts::current();
    }

    Prompts* m_previous;
};

// Work that needs no window, done on a thread of its own meanwhile; what it
// leaves is taken only after join. Without a thread it is done at once.
class ReadBeside {
public:
    explicit ReadBeside(std::function<void()> work) {
        const auto guarded = [work = std::move(work)] {
            try {
                work();
            } catch (...) {
                // Reading ahead is only a head start: what failed is read again where it is used.
            }
        };
        try {
            m_thread = std::thread(guarded);
        } catch (const std::system_error&) {
            guarded();
        }
    }
    ~ReadBeside() { join(); }
    ReadBeside(const ReadBeside&) = delete;
    ReadBeside& operator=(const ReadBeside&) = delete;

    void join() {
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::thread m_thread;
};

void run(clsMousePointer& busy) {
    // Text is measured and drawn from the main window's showing on, and by
    // any message on the way there: the font configuration, loading
    // meanwhile, is waited for first. The window is built before that, as
    // building it measures no text.
    PromptsAfterFonts promptsAfterFonts;
    struct FontsReadyOnLeaving {
        ~FontsReadyOnLeaving() { SystemFonts::Ready(); }
    } fontsReady;

    // 2-3. The helpers, then the log.
    clsErrorLog& log = ErrorLog();
    log.StartProgramLog(Common().userFolderWithSlash() + ProgramName() + QStringLiteral(".LOG"),
                        ApplicationTitle() + " " + Common().AppVersion());

    // 4. The company object and the program's paths.
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(ApplicationTitle());
    haldor.SetProgramPaths(ProgramName());

    // 5. Options and project; the project's caption loads the main window.
    log.Output(QStringLiteral("Instantiating: Detailing"));
    SetDetailing(std::make_unique<clsDetailing>(haldor.PathToApplicationINI(), ApplicationTitle()));
    log.Output(QStringLiteral("Instantiated: Detailing"));
    log.Output(QStringLiteral("Instantiating: Project"));
    RegisterFamilies();
    // The pictures and the catalogues need no fonts: they are read while those
    // load. The title picture and the catalogues, first used once the main
    // window shows, are read on a thread beside the window being built.
    ReadBeside readBeside(
        [logo = Common().existingFile(haldor.PathToLogoBMP()), folder = Common().AppPathWithSlash()] {
            PictureFile::ReadAhead(logo);
            Catalogues::readAhead(folder);
        });
    if (!Detailing().InHouseDataServices()) {
        PictureFile::ReadAhead(RQMdiBackground::StandardBackImageFile());
        for (int i = 1; i <= 2; ++i)
            PictureFile::ReadAhead(RQMdiBackground::StandardForeImageFile(i));
    }
    QPointer<mdiMain> main = mdiMain::instance() ? mdiMain::instance() : new mdiMain();
    SetNewProject();
    log.Output(QStringLiteral("Instantiated: Project"));

    // 6-8. Menus off until the end, the background, the help line.
    Detailing().setMenusAndToolbarEnabled(false);
    const bool inHouse = Detailing().InHouseDataServices();
    if (!inHouse) main->setAutoRefreshMDIBackground(true);
    const QString developer = QStringLiteral("Software developed by Tarvane");
    main->hlpMain()->setDefaultText(developer);
    main->hlpMain()->setText(developer);

    // 9. A main window closed minimised comes back maximised.
    const QString state = clsWinAPI().API_PrivateProfileString(
        haldor.PathToWindowPositionsINI(), main->objectName(), QStringLiteral("WindowState"),
        QString::number(main->rqForm()->DefaultWindowState()));
    const bool maximise = Common().MakeNumeric(state, 0).toDouble() == 1;

    // 10. Show the main window.
    SystemFonts::Ready();
    promptsAfterFonts.handBack();
    main->show();
    if (maximise) main->setWindowState(main->windowState() | Qt::WindowMaximized);

    // 11. The title picture.
    readBeside.join();
    QPointer<frmTitle> title = new frmTitle(main);
    QElapsedTimer titleShown;
    if (title->OpenImage(haldor.PathToLogoBMP())) {
        title->show();
        titleShown.start();
    } else {
        delete title;
    }

    // 12. Objects that may fail without stopping the program.
    const QString folder = Common().AppPathWithSlash();
    const StartupObjects& later = Startup();
    // A catalogue that cannot be loaded is told to the user once the title has gone.
    QStringList catalogueProblems;
    const auto catalogue = [&](auto load) {
        return [&, load] {
            try {
                load(folder);
            } catch (const CatalogueError& e) {
                if (!catalogueProblems.contains(e.message())) catalogueProblems << e.message();
                throw;
            }
        };
    };
    makeOptional(QStringLiteral("HoleTypes"), catalogue(&Catalogues::loadHoleTypes));
    // An order database that cannot be opened was said as it failed.
    const bool orders = !inHouse || makeOptional(QStringLiteral("OrderSelection"), later.OrderSelection);
    makeOptional(QStringLiteral("WordReports"), later.WordReports);
    makeOptional(QStringLiteral("Reports"), later.Reports);
    makeOptional(QStringLiteral("Sections"), catalogue(&Catalogues::loadSections));
    // Then the catalogues the families keep of their own.
    for (const QString& name : Catalogues::familyCatalogues())
        makeOptional(name, catalogue([name](const QString& from) { Catalogues::load(name, from); }));
    makeOptional(QStringLiteral("CommonDialog"),
                 [] { SetCommonDialog(std::make_unique<clsRQCommonDialog>()); });

    // 13.
    busy.setPointerType(clsMousePointer::vbDefault);

    // 14. The title stays until dismissed or the time is up.
    frmTitle::WaitWhileShown(title, TitleWaitLimit() - titleShown.elapsed());
    // Closed during the wait, the window may not have been deleted yet; the next
    // dialog's event loop would then delete it, and the dialog with it, under
    // that dialog. Delete it here and end start-up.
    if (main && main->closeApproved()) delete main.data();
    if (!main || !mdiMain::instance()) return;

    if (!catalogueProblems.isEmpty())
        Common().MsgBox(
            QStringLiteral("The catalogues cannot be used:\r\r") +
                catalogueProblems.join(QStringLiteral("\r\r")) +
                QStringLiteral("\r\rCommands that need them will not work until the files are mended."),
            vb::vbExclamation | vb::vbOKOnly, ApplicationTitle());

    // "Client.DAT" is read and saved with its own messages.
    Common().TellIfUserFolderUnwritable(
        ApplicationTitle(),
        {haldor.PathToApplicationINI(), haldor.PathToWindowPositionsINI(), log.PathToErrorLog()});
    if (!main) return;

    // 15. The disclaimer.
    haldor.SetDetailingDisclaimerTexts();
    haldor.ShowDisclaimer();
    if (!main) return;

    // 16. The client's company details.
    if (!haldor.LoadClientOrReport()) {
        if (Common().MsgBox(QStringLiteral("Include Your Company Name And Address On Each Report?"),
                            vb::vbQuestion | vb::vbYesNo, QStringLiteral("Client Details")) == vb::vbYes)
            haldor.ShowClient();
    }
    if (!main) return;

    // 17. The new project's properties.
    if (Detailing().NewProjectDialogAtStart()) Detailing().ShowProjectProperties(true);
    if (!main) return;

    // 18.
    Detailing().setMenusAndToolbarEnabled(true);

    // 19. The order lines, or the user in the main window.
    if (inHouse) {
        // An order database that cannot be worked with (another program holds
        // it, it cannot be read) is told, and the program goes on without
        // order lines, as when it fails later in the loop.
        try {
            // Without the order selection the loop would find no line and end
            // the program: the user stays in the main window instead.
            if (orders && later.OrderLine_Entry) later.OrderLine_Entry();
        } catch (const CatalogueError& e) {
            ErrorLog().Output(QStringLiteral("Order lines: ") + e.message());
            Common().MsgBox(e.message() + QStringLiteral("\r\rThere are no order lines to work through."),
                            vb::vbExclamation | vb::vbOKOnly, ApplicationTitle());
        }
        return;
    }
    if (main->isVisible()) {
        main->activateWindow();
        main->setFocus();
    }
    const QString address = haldor.CompanyAddress();
    main->hlpMain()->setDefaultText(address);
    main->hlpMain()->setText(address);
}

} // namespace

// Qt spreads large fills and picture conversions over the global thread pool.
// Start-up's few are cheaper done by one worker than by starting a thread per
// core, so the pool is held to one thread until the program is up, and that
// includes the main window's first paint after start-up returns.
class OneWorkerDuringStartUp {
public:
    OneWorkerDuringStartUp() {
        // Started again before the last hold was let go, keep its size.
        if (s_threads == 0) s_threads = QThreadPool::globalInstance()->maxThreadCount();
        ++s_holds;
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    // Widget updates are posted at low priority; this lets go below that, so
    // after the paints start-up left pending.
    ~OneWorkerDuringStartUp() {
        auto* release = new Release;
        QCoreApplication::postEvent(release, new QEvent(QEvent::User), Qt::LowEventPriority - 1);
    }
    OneWorkerDuringStartUp(const OneWorkerDuringStartUp&) = delete;
    OneWorkerDuringStartUp& operator=(const OneWorkerDuringStartUp&) = delete;

private:
    class Release : public QObject {
    protected:
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            if (--s_holds == 0) {
                QThreadPool::globalInstance()->setMaxThreadCount(s_threads);
                s_threads = 0;
            }
            deleteLater();
            return true;
        }
    };
    static inline int s_threads = 0;
    static inline int s_holds = 0;
};

void Main() {
    const OneWorkerDuringStartUp workers;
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

} // namespace basDetailing
