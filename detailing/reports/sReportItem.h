#pragma once
// One report row: a mark, or in a phased project a mark in one selected phase,
// as the reports print and total it.
#include "platform/vb/VbCurrency.h"

#include <QDateTime>
#include <QString>

struct sReportItem {
    QString FamilyCode; // its family's report code
    QString PhaseRef;   // empty in an unphased project
    QString SecRef;
    QString Mark;
    QString AssemblyMark;
    qint32 AssemblyQty = 0; // -1 for the families without assemblies
    QString AccType;        // "0" for the bar families
    QString RevCode;
    QDateTime Revised;
    QString ExtCode;
    QDateTime Extracted;
    qint32 Qty = 0;
    qint32 Length = 0;        // mm; -1 none
    qint32 Length2 = 0;       // mm; -1 none
    bool LinearLength = true; // the length counts toward the linear metres
    double UnitWeight = 0;    // kg; -1 none
    vb::Currency Price;       // -1 not priced; 0 while no price list is loaded
};
