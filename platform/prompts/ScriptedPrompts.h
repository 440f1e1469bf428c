#pragma once
#include "platform/prompts/Prompts.h"

#include <QList>
#include <deque>
#include <variant>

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
    struct Cancel {};
    using Answer = std::variant<int, QString, Cancel, PrintRequest>;

    ScriptedPrompts();                 // installs itself
    ~ScriptedPrompts() override;       // restores the previous implementation

    ScriptedPrompts& answer(int button) { m_answers.emplace_back(button); return *this; }
    ScriptedPrompts& answer(const QString& text) { m_answers.emplace_back(text); return *this; }
    ScriptedPrompts& answerPrint(const PrintRequest& r) { m_answers.emplace_back(r); return *this; }
    ScriptedPrompts& cancel() { m_answers.emplace_back(Cancel{}); return *this; }

    const QList<Record>& records() const { return m_records; }
    QList<Record> messages() const; // message boxes only
    int pending() const { return int(m_answers.size()); }
    void clear() { m_records.clear(); m_answers.clear(); }

    int msgBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(FileDialogRequest& request) override;
    std::optional<QString> saveFile(FileDialogRequest& request) override;
    std::optional<QString> browseForFolder(const QString& title, const QString& startFolder) override;
    bool printDialog(PrintRequest& request) override;

private:
    std::optional<Answer> next();
    std::optional<QString> textAnswer();

    std::deque<Answer> m_answers;
    QList<Record> m_records;
    Prompts* m_previous = nullptr;
};
