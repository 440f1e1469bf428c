// Report rows: a mark's rows per selected phase, priced from the program-wide
// price list, gathered family by family and put in report order.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPrices.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/clsReports.h"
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
    row.LinearLength = m.LinearLength;
    row.UnitWeight = m.UnitWeight;
    return row;
}

} // namespace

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
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->ReportMarks) family->ReportMarks([&](ReportMark& m) { sReportItem_Add(rows, m); });
    return rows;
}

namespace {
// The registered families' report codes in order; a code none of them
// reports under sorts after them all.
struct FamilyOrder {
    QStringList codes;
    FamilyOrder() {
        for (const FamilyDescriptor* family : ProjectFamilies::All())
            if (!family->ReportCode.isEmpty()) codes << family->ReportCode;
    }
    qsizetype operator()(const QString& code) const {
        const qsizetype i = codes.indexOf(code);
        return i < 0 ? codes.size() : i;
    }
};

bool ordersBefore(const sReportItem& a, qsizetype fa, const sReportItem& b, qsizetype fb) {
    if (fa != fb) return fa < fb;
    if (const int c = a.SecRef.compare(b.SecRef); c != 0) return c < 0;
    if (const int c = a.Mark.compare(b.Mark); c != 0) return c < 0;
    return a.PhaseRef.compare(b.PhaseRef) < 0;
}
} // namespace

std::vector<int> clsReports::sortIndex(const std::vector<sReportItem>& rows) {
    const int n = int(rows.size());
    const FamilyOrder familyOrder;
    std::vector<qsizetype> family(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        family[size_t(i)] = familyOrder(rows[size_t(i)].FamilyCode);
    const auto before = [&](int a, int b) {
        return ordersBefore(rows[size_t(a)], family[size_t(a)], rows[size_t(b)], family[size_t(b)]);
    };
    // Each row's place among the distinct keys first, so the exchange sort
    // below compares whole numbers: the same decisions, without comparing
    // texts n x n times.
    std::vector<int> byKey(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        byKey[size_t(i)] = i;
    std::sort(byKey.begin(), byKey.end(), before);
    std::vector<int> rank(static_cast<size_t>(n));
    int r = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && before(byKey[size_t(i - 1)], byKey[size_t(i)])) ++r;
        rank[size_t(byKey[size_t(i)])] = r;
    }
    // With every key distinct the exchange sort can only end in key order,
    // which the sort above has made already; its n x n passes held a report
    // of 16,000 marks in 4 phases for seconds before the preview showed.
    if (n == 0 || r == n - 1) return byKey;

    std::vector<int> index(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        index[size_t(i)] = i;
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k)
            if (rank[size_t(index[size_t(k)])] < rank[size_t(index[size_t(j)])])
                std::swap(index[size_t(j)], index[size_t(k)]);
    return index;
}
