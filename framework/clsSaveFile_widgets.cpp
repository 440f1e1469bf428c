#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/drawing/SystemFonts.h"
#include "platform/files/DiskAnswer.h"
#include "platform/ini/IniFile.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

// The recent files stand between the separator before MenuIndexToFileExit and
// one after them, ahead of the menu's last item (Exit), which stays the same
// action. Items before MenuIndexToFileExit are never touched.
void clsSaveFile::RecentFileRefresh(QMenu* fileMenu) {
    if (!fileMenu || fileMenu->actions().isEmpty()) return;
    QAction* exitAction = fileMenu->actions().last();
    const int first = qBound(0, int(m_MenuIndexToFileExit), int(fileMenu->actions().size()) - 1);
    // The settings file read once for the whole list, rather than once for
    // its count and again for every entry (each a read from the disk while
    // the file is new).
    QStringList entries;
    if (!m_PathToApplicationINI.isEmpty()) {
        const IniFile file = ini::load(m_PathToApplicationINI);
        while (entries.size() < 32767) {
            const QString entry =
                file.value(m_ApplicationName, "RecentFile" + QString::number(entries.size() + 1));
            if (entry.trimmed().isEmpty()) break;
            entries << entry;
        }
    }
    const int n = int(entries.size());
    const int wanted = n > 0 ? n + 1 : 0; // the files and a separator

    int have = int(fileMenu->actions().size()) - 1 - first;
    for (; have < wanted; ++have) {
        auto* action = new QAction(fileMenu);
        action->setEnabled(true);
        fileMenu->insertAction(exitAction, action);
    }
    for (; have > wanted; --have) {
        QAction* action = fileMenu->actions().at(first + have - 1);
        fileMenu->removeAction(action);
        // The action may be the one whose click led here.
        if (action->parent() == fileMenu) action->deleteLater();
    }

    const QList<QAction*> actions = fileMenu->actions();
    // A long path is shown with its middle left out: shown whole, it made the
    // menu wider than the screen and cut off the file's name and "Find...".
    // Measured only when there are files to show, and after the fonts have
    // loaded: the main window builds this menu as the program starts, and text
    // measured before then has the font library load its configuration twice.
    if (n > 0) SystemFonts::Ready();
    const QFontMetrics metrics(fileMenu->font());
    const int widest = n > 0 ? metrics.averageCharWidth() * 80 : 0;
    // A file on a network share whose server is gone is not looked for here:
    // the look held the program for minutes as it started, and at each
    // opening of the File menu. Its entry is shown as it stands.
    QStringList paths;
    for (const QString& entry : std::as_const(entries))
        paths << entry.trimmed();
    const QList<bool> answering = files::answering(paths, std::chrono::milliseconds(300));
    for (int i = 1; i <= n; ++i) {
        QAction* action = actions.at(first + i - 1);
        const QString& entry = entries.at(i - 1);
        const QString shown = metrics.elidedText(entry, Qt::ElideMiddle, widest);
        QString caption = "&" + QString::number(i) + " " + QString(shown).replace('&', QStringLiteral("&&"));
        if (answering.at(i - 1) && !Common().FileExists(entry.trimmed()))
            caption += QStringLiteral("\tFind...");
        action->setSeparator(false);
        action->setText(caption);
        action->setData(i);
        action->setVisible(true);
    }
    if (n > 0) {
        QAction* separator = actions.at(first + n);
        separator->setText(QString());
        separator->setData(QVariant());
        separator->setSeparator(true);
    }
}
