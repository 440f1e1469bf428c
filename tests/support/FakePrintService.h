#pragma once
// The system's print service as a test sets it: it records the jobs, draws
// their pages and answers with the outcome set. Installed while it lives.
#include "platform/prompts/SystemPrintService.h"

#include <QImage>
#include <QPainter>
#include <utility>

class FakePrintService final : public SystemPrintService {
public:
    Outcome outcome = Outcome::Printed;
    QString reason;
    QList<Job> jobs;
    int pagesDrawn = 0;

    explicit FakePrintService(QString printer) : m_printer(std::move(printer)) {
        m_previous = SystemPrintService::install(this);
    }
    ~FakePrintService() override { SystemPrintService::install(m_previous); }
    FakePrintService(const FakePrintService&) = delete;
    FakePrintService& operator=(const FakePrintService&) = delete;

    QList<Printer> printers() override { return {{m_printer, QStringLiteral("laser"), true, 9}}; }
    QStringList printerNames() override { return {m_printer}; }
    QString defaultPrinterName() override { return m_printer; }
    Outcome print(const Job& job, const PageDrawer& drawPage, QString& why) override {
        jobs << job;
        QImage page(200, 280, QImage::Format_RGB32);
        for (int i = 0; i < job.pages; ++i) {
            QPainter painter(&page);
            drawPage(painter, i, 24);
            ++pagesDrawn;
        }
        why = reason;
        return outcome;
    }
    bool printDialog(PrintRequest&, QWidget*) override { return false; }

private:
    QString m_printer;
    SystemPrintService* m_previous = nullptr;
};
