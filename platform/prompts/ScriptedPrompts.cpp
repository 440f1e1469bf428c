#include "platform/prompts/ScriptedPrompts.h"

ScriptedPrompts::ScriptedPrompts() { m_previous = Prompts::install(this); }

ScriptedPrompts::~ScriptedPrompts() { Prompts::install(m_previous); }

QList<ScriptedPrompts::Record> ScriptedPrompts::messages() const {
    QList<Record> out;
    for (const Record& r : m_records)
        if (r.kind == Kind::MsgBox) out << r;
    return out;
}

std::optional<ScriptedPrompts::Answer> ScriptedPrompts::next() {
    if (m_answers.empty()) return std::nullopt;
    Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompts::textAnswer() {
    const auto a = next();
    if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
    return std::nullopt;
}

int ScriptedPrompts::msgBox(const QString& prompt, int buttons, const QString& title) {
    m_records << Record{Kind::MsgBox, title, prompt, buttons, {}};
    const auto a = next();
    if (a && std::holds_alternative<int>(*a)) return std::get<int>(*a);
    if (a && std::holds_alternative<Cancel>(*a)) {
        const QList<int> set = vb::buttonsOf(buttons);
        return set.contains(vb::vbCancel) ? vb::vbCancel : set.last();
    }
    return vb::defaultAnswer(buttons);
}

std::optional<QString> ScriptedPrompts::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    m_records << Record{Kind::InputBox, title, prompt, 0, defaultText};
    return textAnswer();
}

std::optional<QString> ScriptedPrompts::openFile(FileDialogRequest& request) {
    m_records << Record{Kind::OpenFile, request.title, request.fileName, 0, request.filter};
    return textAnswer();
}

std::optional<QString> ScriptedPrompts::saveFile(FileDialogRequest& request) {
    m_records << Record{Kind::SaveFile, request.title, request.fileName, 0, request.filter};
    return textAnswer();
}

std::optional<QString> ScriptedPrompts::browseForFolder(const QString& title, const QString& startFolder) {
    m_records << Record{Kind::BrowseFolder, title, startFolder, 0, {}};
    return textAnswer();
}

bool ScriptedPrompts::printDialog(PrintRequest& request) {
    m_records << Record{Kind::Print, request.setupOnly ? QStringLiteral("Print Setup") : QStringLiteral("Print"),
                        request.printerName, 0, {}};
    const auto a = next();
    if (a && std::holds_alternative<PrintRequest>(*a)) {
        request = std::get<PrintRequest>(*a);
        return true;
    }
    if (a && std::holds_alternative<int>(*a)) return std::get<int>(*a) == vb::vbOK;
    return false;
}
