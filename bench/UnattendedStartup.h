#pragma once
// The detailing start-up with nobody at the keyboard: no title wait, prompts
// answered from a script, and every dialog closed as soon as it opens, for as
// long as the object lives.
#include "detailing/app/basDetailing.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

class UnattendedStartup {
public:
    UnattendedStartup() {
        basDetailing::SetTitleWaitLimit(0);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        m_closer.start(0);
    }

private:
    ScriptedPrompts m_prompts;
    QTimer m_closer;
};
