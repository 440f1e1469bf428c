#include "framework/clsWinAPI.h"
#include "platform/shell/ActivationEndpoint.h"

#include <future>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMainWindow>

namespace {
// Runs the event loop, so this program's endpoint can answer, until the other thread is done.
template <class T> T whileServing(std::future<T>& answer) {
    const QDeadlineTimer deadline(10000);
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           !deadline.hasExpired())
        QCoreApplication::processEvents();
    return answer.get();
}
} // namespace

TEST(clsWinAPI, OtherProgramsBringTheWindowForwardThroughTheEndpoint) {
    const QString caption = "Endpoint Detailing Software";
    QMainWindow main;
    main.setWindowTitle(caption + " - JOB 12");
    main.showMinimized();
    QDialog question(&main);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();

    ASSERT_TRUE(clsWinAPI::OpenActivationEndpoint(caption));
    EXPECT_FALSE(clsWinAPI::OpenActivationEndpoint(caption)); // already answering for it

    // Asked from elsewhere: the window comes forward, and the question stays open.
    auto asked =
        std::async(std::launch::async, [&] { return shell::ActivationEndpoint::requestActivation(caption); });
    EXPECT_TRUE(whileServing(asked));
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(question.isVisible());

    // No window of its own with that title: the endpoint is asked, never another title.
    const clsWinAPI api;
    EXPECT_TRUE(api.IsWindowOpen(caption.toUpper(), false)); // the endpoint's name is folded
    EXPECT_FALSE(api.IsWindowOpen("Torvane Design Software", true));
    main.setWindowTitle("Something else");
    main.showMinimized();
    auto none =
        std::async(std::launch::async, [&] { return shell::ActivationEndpoint::requestActivation(caption); });
    EXPECT_FALSE(whileServing(none)); // the endpoint found no window titled so
    EXPECT_TRUE(main.isMinimized());

    // The endpoint lives as long as the program; closed here, a later test may open it again.
    qDeleteAll(QCoreApplication::instance()->findChildren<shell::ActivationEndpoint*>());
}

TEST(clsWinAPI, BroughtForwardAWindowComesBackAsItWasBeforeItWasMinimised) {
    struct Case {
        const char* name;
        void (QWidget::*show)();
        bool maximised;
    };
    const Case cases[] = {{"maximised", &QWidget::showMaximized, true},
                          {"normal", &QWidget::showNormal, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        main.setWindowTitle("Front Detailing Software");
        (main.*c.show)();
        main.showMinimized();
        ASSERT_TRUE(main.isMinimized());
        clsWinAPI().AppActivate("front detailing", true);
        EXPECT_FALSE(main.isMinimized());
        EXPECT_EQ(main.isMaximized(), c.maximised);
        EXPECT_TRUE(main.isVisible());
        // Not minimised: it stays as it is.
        clsWinAPI().AppActivate("front detailing", true);
        EXPECT_EQ(main.isMaximized(), c.maximised);
    }
}

namespace {
// A main window that notes the activation token in the environment as it is brought forward.
class TokenWatchingWindow : public QMainWindow {
public:
    QByteArray tokenAtShow = "not shown";

protected:
    void showEvent(QShowEvent* event) override {
        tokenAtShow = qgetenv("XDG_ACTIVATION_TOKEN");
        QMainWindow::showEvent(event);
    }
};
} // namespace

// On Wayland a window comes forward only with the token of the user's action
// that started the launcher: the program uses it while bringing its window
// forward and leaves none behind for the programs it starts later.
TEST(clsWinAPI, TheCallersActivationTokenIsUsedWhereTheWindowSystemTakesOne) {
    const QString caption = "Token Detailing Software";
    ASSERT_TRUE(clsWinAPI::OpenActivationEndpoint(caption));
    struct Case {
        const char* name;
        bool takesToken;
        QByteArray sent, seen;
    };
    const Case cases[] = {{"wayland", true, "launcher-token-1", "launcher-token-1"},
                          {"wayland, none sent", true, "", ""},
                          {"x11", false, "launcher-token-2", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsWinAPI::setActivationTakesTokenForTests(c.takesToken);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        TokenWatchingWindow main; // hidden: brought forward, it is shown
        main.setWindowTitle(caption + " - JOB 7");
        auto asked = std::async(std::launch::async, [&] {
            return shell::ActivationEndpoint::requestActivation(caption, 3000, c.sent);
        });
        EXPECT_TRUE(whileServing(asked));
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(main.tokenAtShow, c.seen);
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }
    // Elsewhere the environment is not the program's to change.
    clsWinAPI::setActivationTakesTokenForTests(false);
    qputenv("XDG_ACTIVATION_TOKEN", "own-start-token");
    {
        TokenWatchingWindow main;
        main.setWindowTitle(caption);
        auto asked = std::async(std::launch::async, [&] {
            return shell::ActivationEndpoint::requestActivation(caption, 3000, "launcher-token-3");
        });
        EXPECT_TRUE(whileServing(asked));
        EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), "own-start-token");
    }
    qunsetenv("XDG_ACTIVATION_TOKEN");
    clsWinAPI::setActivationTakesTokenForTests(std::nullopt);
    qDeleteAll(QCoreApplication::instance()->findChildren<shell::ActivationEndpoint*>());
}
