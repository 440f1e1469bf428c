#pragma once
// The scripted prompts of the tests. They are installed through an
// implementation of the prompts interface held apart, so that a test which
// queues answers and reads the records does not take the interface, its
// requests and the message-box constants with them.
#include <memory>
#include <optional>
#include <QList>
#include <QString>

class Prompts;
struct FileDialogRequest;
struct PrintRequest;

// Answers prompts from a queue and records each one, so tests check the exact
// words the user would read. An empty queue answers the default button and
// cancels every dialog.
class ScriptedPrompts {
public:
    enum class Kind { MsgBox, InputBox, OpenFile, SaveFile, BrowseFolder, Print };
    struct Record {
        Kind kind;
        QString title;
        QString text;    // the prompt, or the proposed file name
        int buttons = 0; // message boxes: the button and icon flags
        QString filter;  // file dialogs
        // Save dialogs: whether the dialog asks its own question about an existing file.
        bool confirmOverwrite = true;
        QString initDir = {}; // file dialogs: the folder they open in (empty: the user's documents)
        QString document = {}; // print dialogs: the name of the document printed
    };

    ScriptedPrompts();          // installs itself
    virtual ~ScriptedPrompts(); // restores the previous implementation
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    ScriptedPrompts& answer(int button);
    ScriptedPrompts& answer(const QString& text);
    ScriptedPrompts& answerPrint(const PrintRequest& r);
    ScriptedPrompts& cancel();

    const QList<Record>& records() const { return m_records; }
    QList<Record> messages() const; // message boxes only
    int pending() const;
    void clear();

    // The installed implementation that asks these: the one a test installs
    // again after putting another in its place.
    Prompts& seam();

    // What the installed implementation asks, answered from the queue; a test
    // overrides one to watch or change the answers.
    virtual int msgBox(const QString& prompt, int buttons, const QString& title);
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText);
    virtual std::optional<QString> openFile(FileDialogRequest& request);
    virtual std::optional<QString> saveFile(FileDialogRequest& request);
    virtual std::optional<QString> browseForFolder(const QString& title, const QString& startFolder);
    virtual bool printDialog(PrintRequest& request);

private:
    class Seam;
    QList<Record> m_records;
    std::unique_ptr<Seam> m_seam;
};
