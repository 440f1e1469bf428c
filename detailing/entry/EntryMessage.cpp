/*
 * Builds the text of a failed check and turns it into a message box. A caller begins with Start,
 * adds lines with Append or AppendOnce, and passes the result to Report, which uses WarningPhrase
 * to choose between an error and a question. Lines are recognised by their text, so a warning's
 * line must match the appended text exactly.
 */
#include "detailing/entry/EntryMessage.h"

#include "framework/clsCommon.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

QString EntryMessage::Start() {
    return QStringLiteral("Invalid Entry!\r");
}

void EntryMessage::Append(QString& message, const QString& text) {
    message += QStringLiteral("\r- ") + text;
}

bool EntryMessage::HoldsLine(const QString& message, const QString& line) {
    // Whole lines are compared: one text may begin another.
    qsizetype from = 0;
    // Starts after the first CR, so the heading itself is never compared. Stepping past each CR
    // makes the search end, and the last line runs to the end of the message.
    while ((from = message.indexOf(QLatin1Char('\r'), from)) >= 0) {
        ++from;
        const qsizetype end = message.indexOf(QLatin1Char('\r'), from);
        const qsizetype length = (end < 0 ? message.size() : end) - from;
        if (length == line.size() && QStringView(message).mid(from, length) == line) return true;
    }
    return false;
}

bool EntryMessage::AppendOnce(QString& message, const QString& text) {
    if (HoldsLine(message, QStringLiteral("- ") + text)) return false;
    Append(message, text);
    return true;
}

QString EntryMessage::WarningPhrase(const QString& message, const QList<Warning>& warnings,
                                    bool& errorsLeft) {
    // Start ends in a CR and each line begins with its own, so after the cut the first line still
    // has the CR that the search below needs.
    QString rest = message.startsWith(Start()) ? message.mid(Start().size()) : message;
    QString phrase;
    for (const Warning& w : warnings) {
        const QString wanted = QStringLiteral("\r- ") + w.line;
        const qsizetype at = rest.indexOf(wanted);
        if (at < 0) continue;
        if (phrase.isEmpty())
            phrase = w.phrase;
        else
            phrase += QStringLiteral(" and ") + (w.joined.isEmpty() ? w.phrase : w.joined);
        // A found warning is blanked with as many spaces. If "\r- A" was the only line, four
        // spaces remain, trimming leaves nothing, and errorsLeft is false; any other line's text
        // would survive.
        rest.replace(at, wanted.size(), QString(wanted.size(), QLatin1Char(' ')));
    }
    errorsLeft = !rest.trimmed().isEmpty();
    return phrase;
}

QString EntryMessage::TitlePrefix(const QString& mark) {
    const QString m = mark.trimmed();
    return m.isEmpty() ? QString() : QStringLiteral("Mark: ") + m + QStringLiteral(" - ");
}

bool EntryMessage::Report(const QString& message, const QList<Warning>& warnings, const QString& mark) {
    bool errorsLeft = false;
    const QString phrase = WarningPhrase(message, warnings, errorsLeft);
    const QString prefix = TitlePrefix(mark);
    // One real error is enough to show the whole message, warnings included. A message with no
    // known warning also ends here, even if it holds no line at all.
    if (errorsLeft || phrase.isEmpty()) {
        Common().MsgBox(message, vb::vbOKOnly | vb::vbCritical, prefix + QStringLiteral("Cannot Proceed"));
        return false;
    }
    return Common().MsgBox(phrase + QStringLiteral(" - Proceed?"), vb::vbYesNo | vb::vbQuestion,
                           prefix + QStringLiteral("Warning")) == vb::vbYes;
}

void EntryMessage::Refuse(const QString& text) {
    QString message = Start();
    Append(message, text);
    Common().MsgBox(message, vb::vbOKOnly | vb::vbCritical, QStringLiteral("Cannot Proceed"));
}

void EntryMessage::ReportMarkGone(const QString& mark) {
    QString message = Start();
    Append(message,
           QStringLiteral("The mark you've changed is no longer in the project, so the changes cannot "
                          "be accepted"));
    Common().MsgBox(message, vb::vbOKOnly | vb::vbCritical,
                    TitlePrefix(mark) + QStringLiteral("Cannot Proceed"));
}
