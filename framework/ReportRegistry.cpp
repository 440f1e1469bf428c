/*
 * Keeps report procedures under their names in one shared map and prints the document a report
 * leaves on a print control. A program adds its reports first; run then finds one by name and
 * calls it on the caller's control. printHeldDocument comes after that and takes pages and copies
 * from the dialog, so the report must already be made. Failures travel as exceptions, which
 * printFailureText turns into the user's message.
 */
#include "framework/ReportRegistry.h"

#include "framework/clsRQCommonDialog.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintSample.h"
#include "platform/prompts/FailureReason.h"
#include "platform/vb/VbError.h"

const QString ReportRegistry::SampleReport = QStringLiteral("repPrintSample");

ReportRegistry& ReportRegistry::instance() {
    static ReportRegistry registry;
    return registry;
}

void ReportRegistry::add(const QString& name, Report report) {
    // A name already present has its report replaced.
    m_reports[name] = std::move(report);
}

void ReportRegistry::remove(const QString& name) {
    m_reports.erase(name);
}

bool ReportRegistry::contains(const QString& name) const {
    return m_reports.count(name) != 0;
}

QStringList ReportRegistry::names() const {
    QStringList out;
    for (const auto& [name, report] : m_reports)
        out << name;
    return out;
}

void ReportRegistry::run(const QString& name, PrintControl& control) const {
    const auto it = m_reports.find(name);
    // A name registered with an empty function is refused like an unknown one; calling it would
    // throw std::bad_function_call, which doesn't name the report.
    if (it == m_reports.end() || !it->second)
        throw vb::Error(438, QStringLiteral("There is no report called \"%1\".").arg(name));
    it->second(control);
}

void ReportRegistry::registerSample() {
    instance().add(SampleReport, [](PrintControl& control) { PrintSample::draw(control); });
}

void ReportRegistry::printHeldDocument(PrintControl& control, const clsRQCommonDialog& dialog) {
    int from = 1;
    int to = control.PageCount();
    if (dialog.Flags() & clsRQCommonDialog::PD_PAGENUMS) {
        from = dialog.FromPage();
        to = dialog.ToPage();
        // The dialog allows any page number, as the report may not be made yet
        // when it asks: a range past the last page would print nothing unsaid.
        const int count = control.PageCount();
        // The last page is not tested: of a 5-page report, 4 to 9 reaches PrintDoc unchanged,
        // while 6 to 9 throws.
        if (from > count)
            throw vb::Error(
                vb::errInvalidCall,
                QStringLiteral("There is nothing to print in pages %1 to %2: the report has %3.")
                    .arg(from)
                    .arg(to)
                    .arg(count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count)));
    }
    if (control.Collate() == 0 && dialog.PrinterCollate()) {
        const int copies = dialog.Copies();
        // Each PrintDoc call below must yield one copy, so that 3 copies of pages 2 to 4 come out
        // as 2 3 4 three times over. Every way out sets the control to the dialog's count.
        control.setCopies(1);
        const PrintBackend::OnePrint onePrint;
        int copy = 0;
        try {
            // copy counts the finished copies: when the third of 5 fails it is 2, the number the
            // user is told.
            for (; copy < copies; ++copy)
                control.PrintDoc(false, from, to);
        } catch (const std::exception& e) {
            control.setCopies(copies);
            // The copies before this one are printed: "not printed" would have
            // the user print them again.
            if (copy > 0) throw CopiesPartlyPrinted(copy, copies, e.what());
            throw;
        } catch (...) {
            control.setCopies(copies);
            throw;
        }
        control.setCopies(copies);
    } else {
        control.PrintDoc(false, from, to);
    }
}

QString ReportRegistry::printFailureText(const std::exception& e) {
    const QString why = FailureReason(e);
    if (const auto* partly = dynamic_cast<const CopiesPartlyPrinted*>(&e))
        return QStringLiteral("Only %1 of the %2 copies of the report %3 printed.\r\n\r\n")
                   .arg(partly->printed)
                   .arg(partly->copies)
                   .arg(partly->printed == 1 ? QStringLiteral("was") : QStringLiteral("were")) +
               why;
    return QStringLiteral("The report could not be printed.\r\n\r\n") + why;
}
