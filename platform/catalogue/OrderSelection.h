#pragma once
// The order selection of the in-house mode: the order lines the detailing
// program works through, one at a time, and the marks of each line, read and
// handed back as record sets. The lines and marks live in a local SQLite
// database (its layout: tools/orderdb/FORMAT.md). A missing database, or one
// without order lines, has no lines; a damaged or locked one is a
// CatalogueError that says so, and a failed save leaves the stored marks as
// they were.
#include "platform/catalogue/SqlService.h"
#include "platform/recordset/RecordSet.h"

#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class OrderSelection {
public:
    explicit OrderSelection(const QString& databasePath);
    ~OrderSelection();
    OrderSelection(const OrderSelection&) = delete;
    OrderSelection& operator=(const OrderSelection&) = delete;

    // Makes the next line not yet worked through current, the current one
    // counting as worked through; false when none is left. The four values are
    // the order system's own and are left as they are.
    bool NextLine(QString& first, QString& second, qint32& third, qint32& fourth);
    // The current line was not worked through: the next NextLine moves on
    // without counting it done, so it comes back the next time the lines are
    // worked through.
    void LeaveLine() { m_leaveLine = true; }

    // The current line's texts ("" before the first line).
    QString OrderNumber() const { return m_line.orderNumber; }
    QString OrderLine() const { return m_line.orderLine; }
    QString CustomerPONumber() const { return m_line.purchaseOrder; }
    QString SecRef() const { return m_line.secRef; }
    QString SectionName() const { return m_line.sectionName; }
    // The eaves-beam line's flange angle in degrees, as the order system
    // wrote it ("+03", "-6"); "" for other lines.
    QString FlangeAngle() const { return m_line.flangeAngle; }
    // The current line's type into the value (-1 before the first line).
    void LineType(qint32& lineType) const { lineType = m_line.type; }
    // Why the current line cannot be detailed (a line type that is not a
    // number), as the end of a sentence naming the line; empty when it can.
    // No window opens for such a line.
    QString LineProblem() const { return m_line.problem; }
    // The lines the last NextLine passed over because another running
    // program had claimed them, each in a sentence for the user.
    const QStringList& SkippedLines() const { return m_skipped; }
    // How many rows of the family's marks last read had no mark: they are
    // not detailed, and a hand-back keeps them in the database as they are.
    qint32 RowsWithoutMark() const { return m_rowsWithoutMark; }

    // The current line's marks of one family ("Selvac", "Torvane",
    // "EavesBeam" or any other a family stores under its own name), or nothing
    // when there is no current line. A line never saved gives the order's marks
    // as entered.
    std::optional<RecordSet> Marks(const QString& family);
    // Replaces the current line's marks of the family by the set's rows (all
    // or nothing); 0 when stored.
    qint16 SaveMarks(const QString& family, RecordSet& marks);

    // The database layout; an empty database made with it has no lines.
    static QString Schema();

    // The program's one order selection (in-house mode only; null otherwise).
    static OrderSelection* current();
    static void setCurrent(std::unique_ptr<OrderSelection> selection);

    // Whether the process that made a claim is still running.
    static bool claimerRunning(const QString& claim);
    // This process's claim, without the selection's own part.
    static QString processClaim();

private:
    std::optional<RecordSet> storedMarks(const QString& family);
    qint16 saveMarks(const QString& family, const RecordSet& marks);
    // The stored rows of the family without a mark, each as (place in the
    // fields given, value); fields they have that the given ones lack are added.
    using HeldRow = QList<std::pair<qint64, QVariant>>;
    std::vector<HeldRow> heldRows(SqlService::Connection& db, const QString& family,
                                  std::vector<FieldDef>& fields) const;
    void beginImmediate(SqlService::Connection& db) const;
    void commit(SqlService::Connection& db) const;
    static void rollback(SqlService::Connection& db);
    static QString processStart(qint64 pid);

    struct Line {
        qint64 id = -1;
        QString orderNumber, orderLine, purchaseOrder, secRef, sectionName, flangeAngle, problem;
        qint32 type = -1;
    };
    QString m_path;
    std::unique_ptr<SqlService::Connection> m_db;
    // What this selection writes into the lines it takes: the process and the selection.
    QString m_claim;
    QStringList m_skipped;
    qint32 m_rowsWithoutMark = 0;
    bool m_hasLines = false;
    bool m_hasFlangeAngle = false;
    bool m_leaveLine = false;
    Line m_line;
};
