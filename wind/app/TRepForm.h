#pragma once
// The print form of the site report: A4 portrait with 20 mm margins. A title band on
// the first page; the detail band, with a rule along its top, the site's ID and title
// and below them the report pane's text, which flows over as many pages as it needs;
// and on every page a footer with the site, the print date and time and the page
// number. The pane's runs keep their face, size, style and colour and its lines their
// tab stops; a line wider than the page wraps at a blank.
#include "platform/rtf/RtfWriter.h"

#include <QDateTime>
#include <QString>

class PrintControl;
class QTextDocument;

class TRepForm {
public:
    QString repTitle;
    QString ID;
    QString Title;
    QString footID;
    // The time the footers show; when unset, the time the form is printed.
    QDateTime printedAt;

    // The rich text the detail band prints; not owned.
    const QTextDocument* Data() const { return m_data; }
    void setData(const QTextDocument* source) { m_data = source; }

    // Lays the form out as a document on control.
    void Print(PrintControl& control) const;

    // The footer's date and time.
    static QString footerTime(const QDateTime& when);
    // The form's page, for the report saved as rich text: its tables are laid out for
    // the text width between these margins.
    static rtf::PageSetup RtfPage();

private:
    const QTextDocument* m_data = nullptr;
};
