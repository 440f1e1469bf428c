#pragma once
// What the program knows of a bar family: everything the layers above the
// project core reach a family through. A family fills one descriptor in its
// own folder and registers it once with ProjectFamilies; the main window's
// View menu, the in-house order-line loop, the project file, the transfer
// files and the detailed reports then find it there and never name it.
//
// Every hook may be left empty: the part of the program that would call it
// then treats the family as not offering that (a View item disabled, an order
// line left for another time, no records written).
#include <functional>
#include <memory>
#include <optional>
#include <QList>
#include <QString>

struct ReportMark;
class MarkFamily;
class MarkStamps;
class PrintControl;
class clsTransfer;

struct FamilyDescriptor {
    // ---- who it is
    // The family's name as the order selection knows it ("Selvac", "Torvane").
    QString Name;
    // The family index: the project holds, saves, opens and visits its
    // collections in this order, and the entry windows answer for their mark
    // in hand by it. The project file's four sections hold indices 0 to 3
    // ("Accessories", "EavesBeams", "Torvanes", "Selvacs"); a new family takes
    // the next free index and its section follows them.
    int Index = -1;
    // The project file section of its collection.
    QString SectionName;
    // A new, empty collection for every project made after registration;
    // empty (or a null answer): the project keeps the section as read.
    std::function<std::unique_ptr<MarkFamily>()> MakeMarks;

    // ---- the main window
    // Place in the View menu (0 first), its caption and the object name of the
    // window it opens; a family without a place has no View item.
    int ViewItem = -1;
    QString ViewCaption;
    QString WindowName;
    // Opens the family's entry window (the View item). Empty: the item is disabled.
    std::function<void()> OpenWindow;
    // What the main window's background says under the family's product
    // graphic, the quadrant of its View item.
    QString GraphicHelpText;

    // ---- the copy-mark dialog
    // A mark of the family can be copied opposite hand: the dialog its window
    // opens offers "Opposite Hand?".
    bool CopiesOppositeHand = false;

    // ---- in-house order lines
    // The order selection's line types the family details, and how a line of
    // them is named when it is left undone ("a line of Selvac bars").
    QList<qint32> OrderLineTypes;
    QString OrderLineText;
    // Opens the entry window on the current order line; false when it did not
    // open (a window that could not read the line's marks has said why).
    std::function<bool()> OrderLine_Entry;
    // The program's log frames the call ("Before: frmEBEntry.Entry", "After: ...").
    bool TraceOrderLine = false;

    // ---- reports
    // The working copy of the mark in hand in the family's open entry window,
    // which a detailed report prints without All Detailed Marks; null when the
    // window is closed or holds none.
    std::function<MarkStamps*()> MarkInHand;
    // The detailed report offered while the entry window has a mark in hand:
    // its name with the program's reports and the report itself.
    QString DetailedReportName;
    std::function<void(PrintControl&)> DetailedReport;
    // The summary and costing reports: the code its rows carry ("SV"), the
    // caption of its totals ("Selvac") and the open project's marks, visited
    // in collection order. Families are listed by index; a family without
    // ReportMarks has no rows.
    QString ReportCode;
    QString ReportCaption;
    std::function<void(const std::function<void(ReportMark&)>&)> ReportMarks;

    // ---- the costing report's prices
    // An item the price list prices: its reference, mark and type as the
    // report passes them (a bar's type is "0"), its length in metres, and its
    // string field n as the project's collections answer it.
    struct PricedItem {
        QString ref;
        QString mark;
        QString type;
        double length_m = 0;
        std::function<std::optional<QString>(int fieldNo)> field;
    };
    struct PriceHooks {
        // Makes the price key of an item of one of the family's types from the
        // key its reference gave; false, the key untouched, for any other type.
        std::function<bool(QString& key, const PricedItem& item)> Key;
        // The reference of the price list entry whose price is added to the
        // item's, unscaled; empty for none.
        std::function<QString(const PricedItem& item)> SurchargeRef;
    } Prices;

    // ---- transfer files
    struct TransferHooks {
        // The record types its items are written as (and read back from).
        QList<QString> RecordTypes;
        // The open project's items that go into an export.
        std::function<qint32()> Count;
        // Writes the open project's items.
        std::function<void(clsTransfer&)> TransferFile_Export;
        // Reads the record in the buffer into the project being imported; true
        // when the item made from it was kept. The error text gets the
        // reasons, each line ending in CR; a record refused without any is
        // counted as read all the same.
        std::function<bool(clsTransfer&, QString&)> TransferFile_Import;
        // True for a record of another family's type that is this family's
        // all the same (an accessory written as a Selvac record): the import
        // hands it here rather than to the family of its type.
        std::function<bool(const clsTransfer&)> ClaimsRecord;
        // How the import log's heading names the family ("The following
        // selvac details have been ignored: -"). Empty: the name the log has
        // always used for the family index, else Name.
        QString LogName;
        // Of the open project's items, those outside any assembly: they go to
        // the HQF file. Count stands for it when empty.
        std::function<qint32()> LooseItemCount;
        // True when the open project holds items in an assembly that an export
        // may carry: the PDZ file is written only then.
        std::function<bool()> HasAssemblies;
        // The PDZ file's assembly headers for an export of the phase (blank
        // when the project is not phased): those its items carry.
        struct AssemblyHeader {
            QString reference;
            qint64 quantity = 0;
            qint64 connections = 0;
        };
        std::function<QList<AssemblyHeader>(const QString& phaseRef)> AssemblyHeaders;
        // Reads the assembly record ("AH") in the buffer into the project being
        // imported; the error text as for TransferFile_Import.
        std::function<void(clsTransfer&, QString&)> ImportAssembly;
    } Transfer;
};
