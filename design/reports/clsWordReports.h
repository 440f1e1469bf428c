#pragma once
// The channel design program's Word reports. The Word output asks this object
// for a report's template and then runs the report, which sends the header
// texts and one value per bookmark back to the Word output. The object keeps
// no state of its own: every run reads the design object, the company object
// and the version afresh.
#include "platform/word/WordReportObject.h"

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

class WordOutput;

namespace svdesign {

class clsWordReports : public WordReportObject {
public:
    // `output` receives the values; `designFileName` gives the current design
    // file's full path (empty for a design never saved).
    clsWordReports(WordOutput& output, std::function<QString()> designFileName);
    // For start-up, which makes this object before the Word output: `output`
    // gives the Word output in force when a report runs (null: none was made).
    clsWordReports(std::function<WordOutput*()> output, std::function<QString()> designFileName);

    QString GetTemplateName(const QString& reportName, QVariant& extra) override;
    QByteArray GetTemplateData(const QString& templateName, bool& cancel) override;
    void ExecuteReport(const QString& reportName, QVariant& extra) override;

    // The report procedures, one per design window; the beam-end connection has
    // a floor-beam and a side-rail variant, chosen by the design type.
    void repfrmColmInp();
    void repfrmColmTop();
    void repfrmConninms();
    void repfrmConninms_M();
    void repfrmConninms_S();
    void repfrmConninpc();
    void repfrmMezzInp();
    void repfrmRailInp();

    // Where the side-rail report writes its trace lines (the program log).
    void setTrace(std::function<void(const QString&)> trace) { m_trace = std::move(trace); }

    // The 16 header texts every report sends first.
    QStringList headerTexts() const;

private:
    void SetWordHeaderFields();
    void put(const QString& bookmark, const QString& value);
    // A number written with one of the report patterns ("0.000", "##.##"...).
    static QString num(float value, const char* pattern);
    void trace(const QString& line) const;
    // The beam-end connection, either variant.
    void conninms(bool floorBeam);

    WordOutput& output() const;

    std::function<WordOutput*()> m_output;
    std::function<QString()> m_designFileName;
    std::function<void(const QString&)> m_trace;
};

} // namespace svdesign
