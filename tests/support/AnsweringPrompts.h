#pragma once
// The prompts of a seeded walk: each message box answered with one of its
// buttons at random, each file dialog with the next path given (cancelled
// when there is none), each print dialog and input box likewise.
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <algorithm>
#include <QList>
#include <QString>
#include <QStringList>
#include <random>

namespace testsupport {

class AnsweringPrompts : public ScriptedPrompts {
public:
    struct Asked {
        QString title, text;
        int answer;
    };
    std::mt19937 rng;
    QStringList paths;
    QList<PrintRequest> prints;
    QStringList inputs; // input boxes answered in turn, then cancelled
    QList<Asked> asked;
    bool quiet = false; // every box answered with its default button

    int msgBox(const QString& prompt, int buttons, const QString& title) override {
        const QList<int> set = vb::buttonsOf(buttons);
        const int a = quiet || set.isEmpty() ? vb::defaultAnswer(buttons) : set[int(rng() % set.size())];
        asked << Asked{title, prompt, a};
        answer(a);
        return ScriptedPrompts::msgBox(prompt, buttons, title);
    }
    std::optional<QString> openFile(FileDialogRequest& request) override {
        queuePath();
        return ScriptedPrompts::openFile(request);
    }
    std::optional<QString> saveFile(FileDialogRequest& request) override {
        queuePath();
        return ScriptedPrompts::saveFile(request);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        if (inputs.isEmpty())
            cancel();
        else
            answer(inputs.takeFirst());
        return ScriptedPrompts::inputBox(prompt, title, defaultText);
    }
    bool printDialog(PrintRequest& request) override {
        if (prints.isEmpty())
            cancel();
        else
            answerPrint(prints.takeFirst());
        return ScriptedPrompts::printDialog(request);
    }
    // A step begins: its answers drawn from its own argument, nothing asked or
    // queued yet.
    void newStep(quint32 arg) {
        rng.seed(arg ^ 0x9e3779b9u);
        asked.clear();
        paths.clear();
        prints.clear();
        inputs.clear();
    }
    // Whether that question was asked and given that answer.
    bool answered(const QString& text, int answer) const {
        return std::any_of(asked.begin(), asked.end(),
                           [&](const Asked& a) { return a.text == text && a.answer == answer; });
    }
    // The answer the question was given, or -1 when it was not asked.
    int answerTo(const QString& text) const {
        for (const Asked& a : asked)
            if (a.text == text) return a.answer;
        return -1;
    }

private:
    void queuePath() {
        if (paths.isEmpty())
            cancel();
        else
            answer(paths.takeFirst());
    }
};

} // namespace testsupport
