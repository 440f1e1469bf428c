#pragma once
// The steps the new-user trials take through the program: events handled
// with closed windows deleted, a picture of each step on request, and a
// choice from a drop-down list.
#include "detailing/app/OutputTextForm.h"
#include "platform/controls/RQComboBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace trial {

inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Keeps a picture of a window when ORLESK_TRIAL_SHOTS names a folder.
inline void shot(QWidget* w, const QString& name) {
    const QString folder = qEnvironmentVariable("ORLESK_TRIAL_SHOTS");
    if (folder.isEmpty() || !w) return;
    QDir().mkpath(folder);
    w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Picks an entry of a drop-down list as a click on it would.
inline void pick(RQComboBox* list, const QString& text) {
    list->setFocus(Qt::TabFocusReason);
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setListIndex(index);
    settle();
}

// Runs an import that must show no log: an import with faults shows its log,
// which is kept as a picture and fails the trial with its text.
template <typename Import> void importWithoutLog(Import import, const QString& logShot) {
    QTimer logWatch;
    QObject::connect(&logWatch, &QTimer::timeout, [logShot] {
        if (auto* log = qobject_cast<OutputTextForm*>(QApplication::activeModalWidget())) {
            shot(log, logShot);
            ADD_FAILURE() << "import log: " << log->OutputText().toStdString();
            log->close();
        }
    });
    logWatch.start(20);
    import();
    logWatch.stop();
}

} // namespace trial
