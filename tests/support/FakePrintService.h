#pragma once
// The system's print service as a test sets it: it records the jobs, draws
// their pages and answers with the outcome set. Installed while it lives.
#include "platform/prompts/SystemPrintService.h"

#include <QImage>
#include <QPainter>

class FakePrintService final : public SystemPrintService {
public:
    // The system's printers and its default, as a test changes them.
    QList<Printer> list;
    QString defaultName;
    Outcome outcome = Outcome::Printed;
    QString reason;
    QList<Job> jobs;
    int pagesDrawn = 0;

    explicit FakePrintService(const QString& printer)
        : list{printerNamed(printer)}, defaultName(printer), m_previous(SystemPrintService::install(this)) {}
    ~FakePrintService() override { SystemPrintService::install(m_previous); }
    FakePrintService(const FakePrintService&) = delete;
    FakePrintService& operator=(const FakePrintService&) = delete;

    static Printer printerNamed(const QString& name) { return {name, QStringLiteral("laser"), true, 9}; }

    QList<Printer> printers() override { return list; }
    QStringList printerNames() override {
        QStringList names;
        for (const Printer& p : list)
            names << p.name;
        return names;
    }
    QString defaultPrinterName() override { return defaultName; }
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
    SystemPrintService* m_previous = nullptr;
};
