// Report rows: a mark's rows per selected phase, priced from the program-wide
// price list, gathered family by family and put in report order.
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPrices.h"
#include "detailing/project/OpenProject.h"
#include "detailing/reports/clsReports.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/vb/VbDate.h"

#include <algorithm>

namespace {
void price(sReportItem& row) {
    const auto prices = clsReports::PriceList();
    row.Price = prices ? prices->PriceByRef(row.SecRef, row.Mark, row.AccType, double(row.Length) / 1000.0)
                       : vb::Currency();
}

sReportItem rowOf(const clsReports::ReportMark& m, const QString& phaseRef) {
    sReportItem row;
    row.FamilyCode = m.FamilyCode;
    row.PhaseRef = phaseRef;
    row.SecRef = m.SecRef;
    row.Mark = m.Mark;
    row.AssemblyMark = m.AssemblyMark;
    row.AssemblyQty = m.AssemblyQty;
    row.AccType = m.AccType;
    row.RevCode = m.RevCode;
    row.Revised = m.Revised;
    row.ExtCode = m.ExtCode;
    row.Extracted = m.Extracted;
    row.Qty = m.Qty;
    row.Length = m.Length;
    row.Length2 = m.Length2;
    row.UnitWeight = m.UnitWeight;
    return row;
}

// A mark of a family without assemblies or a second length.
template <class Mark> clsReports::ReportMark barMark(const Mark& m, const char* family) {
    clsReports::ReportMark r;
    r.PhaseQtys = &m.PhaseQtys();
    r.FamilyCode = QString::fromLatin1(family);
    r.SecRef = m.SecRef();
    r.Mark = m.mark();
    r.Length = m.Length_mm();
    r.UnitWeight = m.Weight();
    r.Qty = m.Qty();
    r.RevCode = m.RevCode();
    r.Revised = m.revised();
    r.ExtCode = m.ExtCode();
    r.Extracted = m.extracted();
    return r;
}

// The project's marks of one family, as the reports read them.
template <class List> void visitMarks(const List* marks, const clsReports::MarkVisitor& visit) {
    if (!marks) return;
    for (const auto& bar : *marks) {
        clsReports::ReportMark m = clsReports::reportMark(bar);
        visit(m);
    }
}

void eavesBeamMarks(const clsReports::MarkVisitor& visit) {
    visitMarks(EavesBeamProject::eavesBeamsOf(&Project()), visit);
}

void torvaneMarks(const clsReports::MarkVisitor& visit) {
    visitMarks(TorvaneProject::torvanesOf(&Project()), visit);
}

void selvacMarks(const clsReports::MarkVisitor& visit) {
    visitMarks(SelvacProject::selvacsOf(&Project()), visit);
}
} // namespace

clsReports::ReportMark clsReports::reportMark(const clsTVSection& bar) {
    return barMark(bar, "TV");
}

clsReports::ReportMark clsReports::reportMark(const clsEBSection& beam) {
    return barMark(beam, "EB");
}

clsReports::ReportMark clsReports::reportMark(const clsSVSection& bar) {
    ReportMark m = barMark(bar, "SV");
    m.AssemblyMark = bar.assembly();
    m.AssemblyQty = bar.AssemblyQty();
    return m;
}

void clsReports::sReportItem_Add(std::vector<sReportItem>& rows, ReportMark& mark) {
    trace(QStringLiteral("sReportItem_Add - A"));
    if (!OpenProject::IsPhased()) {
        trace(QStringLiteral("sReportItem_Add - B"));
        trace(QStringLiteral("sReportItem_Add - C"));
        sReportItem row = rowOf(mark, QString());
        for (QChar step = u'D'; step <= u'R'; step = QChar(step.unicode() + 1))
            trace(QStringLiteral("sReportItem_Add - ") + step);
        if (PriceList()) {
            price(row);
            trace(QStringLiteral("sReportItem_Add - S"));
        }
        trace(QStringLiteral("sReportItem_Add - T"));
        rows.push_back(std::move(row));
        return;
    }
    m_selectedPhases = Detailing().SelectedPhases();
    for (qsizetype i = 0; i + 1 < m_selectedPhases.size(); ++i) {
        const QString& phase = m_selectedPhases[i];
        if (!mark.PhaseQtys) continue;
        for (const clsPhaseQty& q : *mark.PhaseQtys) {
            if (q.PhaseRef() != phase) continue;
            mark.Qty = q.Qty();
            if (vb::toDateSerial(q.revised()) > vb::toDateSerial(mark.Revised)) {
                mark.RevCode = q.RevCode();
                mark.Revised = q.revised();
            }
            mark.ExtCode = q.ExtCode();
            mark.Extracted = q.extracted();
            sReportItem row = rowOf(mark, phase);
            price(row);
            rows.push_back(std::move(row));
        }
    }
}

std::vector<sReportItem> clsReports::gatherRows() {
    std::vector<sReportItem> rows;
    for (const char* code : {"AC", "EB", "TV", "SV"}) {
        const auto it = familyMarks().find(QString::fromLatin1(code));
        FamilyMarks marks = it != familyMarks().end() ? it->second : FamilyMarks();
        // The bar families the program has from the start; accessories join when they come.
        if (!marks && QLatin1String(code) == QLatin1String("EB")) marks = eavesBeamMarks;
        if (!marks && QLatin1String(code) == QLatin1String("TV")) marks = torvaneMarks;
        if (!marks && QLatin1String(code) == QLatin1String("SV")) marks = selvacMarks;
        if (!marks) continue;
        marks([&](ReportMark& m) { sReportItem_Add(rows, m); });
    }
    return rows;
}

namespace {
int familyOrder(const QString& code) {
    if (code == QLatin1String("AC")) return 0;
    if (code == QLatin1String("EB")) return 1;
    if (code == QLatin1String("TV")) return 2;
    if (code == QLatin1String("SV")) return 3;
    return 4;
}

bool ordersBefore(const sReportItem& a, const sReportItem& b) {
    const int fa = familyOrder(a.FamilyCode), fb = familyOrder(b.FamilyCode);
    if (fa != fb) return fa < fb;
    if (const int c = a.SecRef.compare(b.SecRef); c != 0) return c < 0;
    if (const int c = a.Mark.compare(b.Mark); c != 0) return c < 0;
    return a.PhaseRef.compare(b.PhaseRef) < 0;
}
} // namespace

std::vector<int> clsReports::sortIndex(const std::vector<sReportItem>& rows) {
    const int n = int(rows.size());
    // Each row's place among the distinct keys first, so the exchange sort
    // below compares whole numbers: the same decisions, without comparing
    // texts n x n times.
    std::vector<int> byKey(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        byKey[size_t(i)] = i;
    std::sort(byKey.begin(), byKey.end(),
              [&](int a, int b) { return ordersBefore(rows[size_t(a)], rows[size_t(b)]); });
    std::vector<int> rank(static_cast<size_t>(n));
    for (int i = 0, r = 0; i < n; ++i) {
        if (i > 0 && ordersBefore(rows[size_t(byKey[size_t(i - 1)])], rows[size_t(byKey[size_t(i)])])) ++r;
        rank[size_t(byKey[size_t(i)])] = r;
    }

    std::vector<int> index(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        index[size_t(i)] = i;
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k)
            if (rank[size_t(index[size_t(k)])] < rank[size_t(index[size_t(j)])])
                std::swap(index[size_t(j)], index[size_t(k)]);
    return index;
}
