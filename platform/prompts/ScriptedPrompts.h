#pragma once
#include "platform/prompts/Prompts.h"

#include <deque>
#include <QList>

// Answers prompts from a queue and records each one, so tests check the exact
// words the user would read. An empty queue answers the default button and
// cancels every dialog.
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { MsgBox, InputBox, OpenFile, SaveFile, BrowseFolder, Print };
    struct Record {
        Kind kind;
        QString title;
        QString text;    // the prompt, or the proposed file name
        int buttons = 0; // message boxes: the button and icon flags
        QString filter;  // file dialogs
    };
    struct Answer {
        enum class Type { None, Button, Text, Cancel, Print } type = Type::None;
        int button = 0;
        QString text;
        PrintRequest print;
    };

    ScriptedPrompts();           // installs itself
    ~ScriptedPrompts() override; // restores the previous implementation

    ScriptedPrompts& answer(int button);
    ScriptedPrompts& answer(const QString& text);
    ScriptedPrompts& answerPrint(const PrintRequest& r);
    ScriptedPrompts& cancel();

    const QList<Record>& records() const { return m_records; }
    QList<Record> messages() const; // message boxes only
    int pending() const { return int(m_answers.size()); }
    void clear() {
        m_records.clear();
        m_answers.clear();
    }

    int msgBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(FileDialogRequest& request) override;
    std::optional<QString> saveFile(FileDialogRequest& request) override;
    std::optional<QString> browseForFolder(const QString& title, const QString& startFolder) override;
    bool printDialog(PrintRequest& request) override;

private:
    ScriptedPrompts& queue(Answer a);
    Answer next(); // Type::None when the queue is empty
    std::optional<QString> textAnswer();

    std::deque<Answer> m_answers;
    QList<Record> m_records;
    Prompts* m_previous = nullptr;
};
