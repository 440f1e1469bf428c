#pragma once
// The running message of an entry window's checks and the box it ends in.
// The message starts "Invalid Entry!" and a CR; each failed check adds a CR,
// "- " and its fixed text. Some texts are warnings: when only warnings
// failed, the user is asked whether to go on, with a phrase per warning;
// otherwise the whole message is shown as an error.
#include <QList>
#include <QString>

class EntryMessage {
public:
    // A warning's line as the message holds it (without "- ") and its phrase
    // in the question; joined, when given, is the phrase after " and ".
    struct Warning {
        QString line;
        QString phrase;
        QString joined = {};
    };

    // "Invalid Entry!" and a CR.
    static QString Start();
    // Adds a CR, "- " and the text.
    static void Append(QString& message, const QString& text);
    // The same, unless one of the message's lines is that text already; true when added.
    static bool AppendOnce(QString& message, const QString& text);
    // Whether one of the message's lines (after a CR) is the line, compared whole.
    static bool HoldsLine(const QString& message, const QString& line);

    // The phrases of the warnings the message holds, in the order of the
    // list, joined by " and ". errorsLeft tells whether anything besides those
    // warnings failed.
    static QString WarningPhrase(const QString& message, const QList<Warning>& warnings, bool& errorsLeft);
    // "Mark: ", the mark and " - "; empty for a blank mark.
    static QString TitlePrefix(const QString& mark);

    // Ends a failed check: with errors the whole message in an error box
    // titled "Cannot Proceed" (false); with warnings only the question
    // phrase + " - Proceed?" titled "Warning" (true on Yes).
    static bool Report(const QString& message, const QList<Warning>& warnings, const QString& mark);
    // One failure, in an error box titled "Cannot Proceed".
    static void Refuse(const QString& text);
    // The mark a changed buffer was cloned from is gone, so its changes cannot
    // be accepted: an error box titled with the mark.
    static void ReportMarkGone(const QString& mark);
};
