#pragma once
#include "platform/prompts/Prompts.h"

#include <QSize>
#include <QString>

class QWidget;

// The programs' prompts: Qt's standard dialogs, parented to the active window.
class QtPrompts : public Prompts {
public:
    int msgBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(FileDialogRequest& request) override;
    std::optional<QString> saveFile(FileDialogRequest& request) override;
    std::optional<QString> browseForFolder(const QString& title, const QString& startFolder) override;
    bool printDialog(PrintRequest& request) override;

    // The least size of the open and save dialogs.
    static QSize fileDialogSize();
    // The width a message box needs for its title bar to show the title whole.
    static int titleWidth(const QString& title);
    // A message as its box shows it: a long run without a blank (a path) may
    // break between lines, after a "/" or "\" or where it has to.
    static QString breakableText(const QString& text);
};
