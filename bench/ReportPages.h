#pragma once
// The report benchmarks' shared set-up: the catalogues and logo a report
// draws with, its progress log, and every page drawn as the preview does.
#include "bench/BenchSupport.h"
#include "detailing/reports/clsReports.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/print/PrintControl.h"

#include <memory>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>

namespace bench {

inline double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

// Every page drawn once at the resolution; a checksum keeps the work.
inline qint64 renderAll(const PrintControl& c, double dpi) {
    qint64 checksum = 0;
    for (int p = 1; p <= c.PageCount(); ++p) {
        const QImage image = c.PageImage(p, dpi);
        checksum += image.width() + image.pixel(image.width() / 2, image.height() / 2);
    }
    return checksum;
}

inline void loadReportCatalogues() {
    Catalogues::setSections(std::make_shared<Sections>(resources() + QStringLiteral("/Sections.XML")));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(resources() + QStringLiteral("/HoleTypes.XML")));
    Haldor().setPathToLogoBMP(resources() + QStringLiteral("/Logo.BMP"));
}

// The reports' progress lines go to a log, as they do in the program: they
// are part of a report's run.
struct ReportLog {
    QTemporaryDir folder;
    clsErrorLog log;
    ReportLog() {
        log.setPathToErrorLog(folder.filePath(QStringLiteral("bench.LOG")));
        clsReports::TraceLog() = &log;
    }
    ~ReportLog() { clsReports::TraceLog() = nullptr; }
    ReportLog(const ReportLog&) = delete;
    ReportLog& operator=(const ReportLog&) = delete;
};

} // namespace bench
