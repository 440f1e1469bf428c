#pragma once
// The programs' help. The help window and Qt's help engine live in a module
// of their own beside the program (liborlesk_help.so), loaded the first time
// help is asked for, so starting a program does not load them. What cannot be
// shown (the module, a collection missing or unreadable) is told to the user.
#include <functional>
#include <QString>
#include <QWidget>

class QEvent;

namespace help {

// The collection of a program beside the running program: <dir>/help/<name>.qhc.
QString collectionBeside(const QString& programFolder, const QString& name);

// The collection's contents; its index with its search, the key typed into
// the index's lookup field; the page of a topic (a context number or a
// window's name), else the contents naming the topic; the page of the window
// in hand. False when nothing could be shown or the topic has no page.
bool showContents(const QString& collection);
bool showSearch(const QString& collection, const QString& key = {});
bool showTopic(const QString& collection, const QString& topic);
bool showPageOf(const QString& collection, const QWidget* inHand);
// Closes every help window, when the module was ever loaded.
void closeAll();

// F1 anywhere in the application hands the widget with the focus (or the
// active window) to the handler; the keys' own shortcuts do not fire for it.
// An empty handler takes the key away again.
// Whether the event is F1, pressed or about to be taken by a shortcut.
bool isHelpKey(const QEvent* event);

void installHelpKey(std::function<void(QWidget* inHand)> handler);

// The topic of a window: its class name without a namespace.
inline QString topicOf(const QWidget* window) {
    if (!window) return {};
    const QString name = QString::fromLatin1(window->metaObject()->className());
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

} // namespace help
