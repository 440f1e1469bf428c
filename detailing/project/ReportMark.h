#pragma once
// One mark as a family hands it to the summary and costing reports' row
// builder: what a row shows of it, and its quantities by phase.
#include <functional>
#include <QDateTime>
#include <QString>

class clsPhaseQtys;

struct ReportMark {
    const clsPhaseQtys* PhaseQtys = nullptr;
    QString FamilyCode;
    QString SecRef;
    QString Mark;
    QString AssemblyMark;
    qint32 AssemblyQty = -1;
    QString AccType = QStringLiteral("0");
    qint32 Length = -1;
    qint32 Length2 = -1;
    // Whether its length counts toward the linear metres (an accessory's does not).
    bool LinearLength = true;
    double UnitWeight = -1;
    qint32 Qty = 0;
    QString RevCode;
    QDateTime Revised;
    QString ExtCode;
    QDateTime Extracted;
};

using ReportMarkVisitor = std::function<void(ReportMark&)>;

// A bar of a family without assemblies or a second length, under the
// family's code.
template <class Bar> ReportMark barReportMark(const Bar& bar, const QString& familyCode) {
    ReportMark r;
    r.PhaseQtys = &bar.PhaseQtys();
    r.FamilyCode = familyCode;
    r.SecRef = bar.SecRef();
    r.Mark = bar.mark();
    // A bar whose spans are not entered yet, or shorter than its end
    // allowances, has no length to cut: its report rows show 0, not the
    // allowances as a negative length and weight.
    const qint32 length = bar.Length_mm();
    r.Length = length > 0 ? length : 0;
    r.UnitWeight = length > 0 ? bar.Weight() : 0.0;
    r.Qty = bar.Qty();
    r.RevCode = bar.RevCode();
    r.Revised = bar.revised();
    r.ExtCode = bar.ExtCode();
    r.Extracted = bar.extracted();
    return r;
}

// Visits a family's collection (none when null) in its order, each mark as
// toReportMark gives it.
template <class List, class ToReportMark>
void visitReportMarks(const List* marks, const ReportMarkVisitor& visit, ToReportMark toReportMark) {
    if (!marks) return;
    for (const auto& bar : *marks) {
        ReportMark m = toReportMark(bar);
        visit(m);
    }
}
