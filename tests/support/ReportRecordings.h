#pragma once
// What a report drew on the print control, as tests read it: the texts with
// their places, the texts of one line, what falls outside the margins, and
// the whole recording compared with a kept one under tests/data.
#include "platform/print/PrintControl.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// One text the document shows: its page, place and words.
struct Shown {
    int page = 0;
    double x = 0, top = 0;
    QString text;
    PrintFontSpec font;
    QRgb colour = 0;
};

QList<Shown> shownTexts(const PrintControl& c);
QStringList textsOf(const PrintControl& c);

// The texts of one line, blanks trimmed and blank texts left out: those drawn
// at the same top as the occurrence of a text that trims to first, left to right.
QStringList lineOf(const PrintControl& c, const QString& first, int occurrence = 0);

// What a page draws outside the margins, left and right: "page n: text" for a
// text, "page n: shape x1-x2" for the rest.
QStringList outsideMargins(const PrintControl& control);

// Compares the recording with the kept one (tests/data/<name>.txt);
// ORLESK_UPDATE_GOLDEN=1 writes it instead, and ORLESK_REPORT_PNG=<folder>
// keeps the pages as pictures to look at.
void expectRecording(const PrintControl& control, const QString& name);

} // namespace testsupport
