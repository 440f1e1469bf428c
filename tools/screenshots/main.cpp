// Renders registered windows offscreen to PNG files:
//   screenshots [--out FOLDER] [--size WxH] [--palette dark|contrast] [--fit] [--list] [NAME...]
// Without names every registered window is rendered. --size renders each at
// that size instead of its registered one (to look at small screens);
// --palette under a dark or a high-contrast desktop's colours. --fit
// renders nothing and says of each window whether it lies wholly on the screen
// (run it on a small or scaled one: QT_QPA_PLATFORM=offscreen:configfile=...,
// QT_SCALE_FACTOR). The program runs in a private home folder so no window
// reads or writes the user's settings.
#include "platform/prompts/ScriptedPrompts.h"
#include "tests/support/DesktopPalettes.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QWidget>

namespace {
void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    for (const char* sub : {"config", "data", "cache", "tmp"})
        QDir(home.path()).mkpath(sub);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    // Scratch files too stay private, so two runs side by side never share one.
    qputenv("TMPDIR", (home.path() + "/tmp").toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString folder = QDir::current().filePath(QStringLiteral("build/screenshots"));
    QStringList wanted;
    QSize size;
    bool fit = false;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            folder = args[++i];
        } else if (args[i] == "--size" && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
            if (!size.isValid() || size.isEmpty()) {
                err << "--size wants WIDTHxHEIGHT, e.g. 800x600\n";
                return 1;
            }
        } else if (args[i] == "--fit") {
            fit = true;
        } else if (args[i] == "--palette" && i + 1 < args.size()) {
            const QString which = args[++i];
            if (which == QLatin1String("dark")) {
                QApplication::setPalette(desktoppalettes::dark());
            } else if (which == QLatin1String("contrast")) {
                QApplication::setPalette(desktoppalettes::highContrast());
            } else {
                err << "--palette wants dark or contrast\n";
                return 1;
            }
        } else if (args[i] == "--list") {
            for (const auto& shot : ScreenshotRegistry::shots())
                out << shot.name << "\n";
            return 0;
        } else {
            wanted << args[i];
        }
    }
    if (!QDir().mkpath(folder)) {
        err << "Cannot make the folder " << folder << "\n";
        return 1;
    }

    // Windows that ask anything get the default answer, never a real dialog.
    ScriptedPrompts prompts;
    int failures = 0;
    for (const auto& shot : ScreenshotRegistry::shots()) {
        if (!wanted.isEmpty() && !wanted.contains(shot.name)) continue;
        std::unique_ptr<QWidget> window(shot.make());
        if (!window) {
            err << shot.name << ": no window\n";
            ++failures;
            continue;
        }
        window->show();
        settle();
        const QSize shown = size.isValid() ? size : shot.size;
        if (fit) {
            // Each window as it opens, by the place and size it gives itself.
            if (shot.afterShow) {
                shot.afterShow(window.get());
                settle();
            }
            const QRect screen = window->screen()->availableGeometry();
            const QRect frame = window->frameGeometry();
            const QSize least = window->minimumSize();
            out << (screen.contains(frame) ? "fits " : "OUT  ") << shot.name << ": frame " << frame.x() << ","
                << frame.y() << " " << frame.width() << "x" << frame.height() << ", least " << least.width()
                << "x" << least.height() << ", screen " << screen.width() << "x" << screen.height() << "\n";
            out.flush();
            window->close();
            continue;
        }
        if (shown.isValid()) {
            window->setWindowState(Qt::WindowNoState);
            window->resize(shown);
            settle();
        }
        if (shot.afterShow) {
            shot.afterShow(window.get());
            settle();
        }
        const QString path = QDir(folder).filePath(shot.name + ".png");
        if (!window->grab().save(path)) {
            err << shot.name << ": cannot write " << path << "\n";
            ++failures;
        } else {
            out << path << "\n";
        }
        window->close();
    }
    for (const QString& name : wanted) {
        bool known = false;
        for (const auto& shot : ScreenshotRegistry::shots())
            known = known || shot.name == name;
        if (!known) {
            err << name << ": no such window\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
