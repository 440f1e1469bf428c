/*
 * Stands in for the program's dialogs by answering each question from a queue and keeping a record
 * of it. The constructor installs a Seam as the current prompts; a question reaches the Seam,
 * which passes it to the script's virtual method of the same name. That method first appends its
 * record, then takes the next answer from the Seam's queue and turns it into the dialog's result.
 * Answers are taken strictly in order, one per question, so a test queues them in the order the
 * questions will come.
 */
#include "platform/prompts/ScriptedPrompts.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <deque>

// Passes each question to the script and holds its queue of answers.
class ScriptedPrompts::Seam final : public Prompts {
public:
    // One queued answer; type says which of the other members counts, and those not belonging to
    // it keep their defaults.
    struct Answer {
        enum class Type { None, Button, Text, Cancel, Print } type = Type::None;
        int button = 0;
        QString text;
        PrintRequest print;
    };

    explicit Seam(ScriptedPrompts& script) : m_script(script) {}

    // This and the calls below go through the script's virtual methods, so an override in a
    // derived script sees the question first.
    int msgBox(const QString& prompt, int buttons, const QString& title) override {
        return m_script.msgBox(prompt, buttons, title);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        return m_script.inputBox(prompt, title, defaultText);
    }
    std::optional<QString> openFile(FileDialogRequest& request) override {
        return m_script.openFile(request);
    }
    std::optional<QString> saveFile(FileDialogRequest& request) override {
        return m_script.saveFile(request);
    }
    std::optional<QString> browseForFolder(const QString& title, const QString& startFolder) override {
        return m_script.browseForFolder(title, startFolder);
    }
    bool printDialog(PrintRequest& request) override { return m_script.printDialog(request); }

    // Gives back the script rather than the Seam, so that calls can be chained, as in
    // answer(6).cancel().
    ScriptedPrompts& queue(Answer a) {
        answers.push_back(std::move(a));
        return m_script;
    }
    Answer next() { // Type::None when the queue is empty
        if (answers.empty()) return {};
        Answer a = std::move(answers.front());
        answers.pop_front();
        return a;
    }
    // Only a text answer gives a value, and an empty text still counts as one. A button, print or
    // cancel answer is used up all the same and reads as a cancelled dialog, as does an empty
    // queue.
    std::optional<QString> textAnswer() {
        Answer a = next();
        if (a.type == Answer::Type::Text) return a.text;
        return std::nullopt;
    }

    std::deque<Answer> answers;
    // The prompts that were current before this Seam, kept so that the destructor can put them
    // back.
    Prompts* previous = nullptr;

private:
    ScriptedPrompts& m_script;
};

// The Seam must exist before it can be installed; it only stores the reference to the script here
// and calls nothing on it yet.
ScriptedPrompts::ScriptedPrompts() : m_seam(std::make_unique<Seam>(*this)) {
    m_seam->previous = Prompts::install(m_seam.get());
}

// Scripts that overlap must go in the reverse order of their making: each puts back the prompts it
// found, which for an inner script is the outer one's Seam.
ScriptedPrompts::~ScriptedPrompts() {
    Prompts::install(m_seam->previous);
}

Prompts& ScriptedPrompts::seam() {
    return *m_seam;
}

QList<ScriptedPrompts::Record> ScriptedPrompts::messages() const {
    QList<Record> out;
    for (const Record& r : m_records)
        if (r.kind == Kind::MsgBox) out << r;
    return out;
}

int ScriptedPrompts::pending() const {
    return int(m_seam->answers.size());
}

// Forgets both records and waiting answers, but the Seam stays installed, so later questions still
// come here.
void ScriptedPrompts::clear() {
    m_records.clear();
    m_seam->answers.clear();
}

ScriptedPrompts& ScriptedPrompts::answer(int button) {
    Seam::Answer a;
    a.type = Seam::Answer::Type::Button;
    a.button = button;
    return m_seam->queue(std::move(a));
}

ScriptedPrompts& ScriptedPrompts::answer(const QString& text) {
    Seam::Answer a;
    a.type = Seam::Answer::Type::Text;
    a.text = text;
    return m_seam->queue(std::move(a));
}

// Holds a copy of the whole request, which later replaces the one the program passes to
// printDialog.
ScriptedPrompts& ScriptedPrompts::answerPrint(const PrintRequest& r) {
    Seam::Answer a;
    a.type = Seam::Answer::Type::Print;
    a.print = r;
    return m_seam->queue(std::move(a));
}

ScriptedPrompts& ScriptedPrompts::cancel() {
    Seam::Answer a;
    a.type = Seam::Answer::Type::Cancel;
    return m_seam->queue(std::move(a));
}

int ScriptedPrompts::msgBox(const QString& prompt, int buttons, const QString& title) {
    // Recorded before the answer is taken, so a question is on record even when nothing was queued
    // for it.
    m_records << Record{Kind::MsgBox, title, prompt, buttons, {}};
    Seam::Answer a = m_seam->next();
    if (a.type == Seam::Answer::Type::Button) return a.button;
    if (a.type == Seam::Answer::Type::Cancel) {
        // A cancel picks the Cancel button where the box has one and otherwise the last button of
        // its set, so a box without Cancel still gets an answer it offers.
        const QList<int> set = vb::buttonsOf(buttons);
        return set.contains(vb::vbCancel) ? vb::vbCancel : set.last();
    }
    // Reached with an empty queue, and also with a text or print answer, which has been used up by
    // then.
    return vb::defaultAnswer(buttons);
}

std::optional<QString> ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    // The default text is kept in the record's filter member; it is never given back as the
    // answer, so a test that wants it accepted must queue it.
    m_records << Record{Kind::InputBox, title, prompt, 0, defaultText};
    return m_seam->textAnswer();
}

std::optional<QString> ScriptedPrompts::openFile(FileDialogRequest& request) {
    // An open dialog has no overwrite question to report, so that member is simply true here,
    // while saveFile records what the request says.
    m_records << Record{Kind::OpenFile, request.title, request.fileName, 0,
                        request.filter, true,          request.initDir};
    return m_seam->textAnswer();
}

std::optional<QString> ScriptedPrompts::saveFile(FileDialogRequest& request) {
    m_records << Record{Kind::SaveFile,           request.title,  request.fileName, 0, request.filter,
                        request.confirmOverwrite, request.initDir};
    return m_seam->textAnswer();
}

std::optional<QString> ScriptedPrompts::browseForFolder(const QString& title, const QString& startFolder) {
    // The text member holds the start folder here, as a folder dialog has no proposed file name.
    m_records << Record{Kind::BrowseFolder, title, startFolder, 0, {}};
    return m_seam->textAnswer();
}

bool ScriptedPrompts::printDialog(PrintRequest& request) {
    // The request is recorded as the program filled it in; a print answer overwrites it further
    // down, so this has to come first.
    m_records << Record{Kind::Print,
                        request.setupOnly ? QStringLiteral("Print Setup") : QStringLiteral("Print"),
                        request.printerName,
                        0,
                        {},
                        true,
                        {},
                        request.docName};
    Seam::Answer a = m_seam->next();
    if (a.type == Seam::Answer::Type::Print) {
        request = a.print;
        return true;
    }
    // A queued OK accepts the dialog with the request left unchanged; another button, like a
    // cancel or an empty queue, counts as cancelled.
    if (a.type == Seam::Answer::Type::Button) return a.button == vb::vbOK;
    return false;
}
