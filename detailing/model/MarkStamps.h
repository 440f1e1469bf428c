#pragma once
// What a mark of every family keeps alike: its ID (only the first one
// sticks), mark, quantity, revision and export stamps, notes and its
// quantities by phase, and how the quantity rows follow the project's phases
// (the calls of a PhaseFollower, which a PhaseFollowerOf hands on to a mark
// where one is taken as such).
#include <memory>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class BarKeyReader;
class BarKeyWriter;
class clsPhaseQtys;
struct PhaseChange;

class MarkStamps {
public:
    MarkStamps(const MarkStamps&) = delete;
    MarkStamps& operator=(const MarkStamps&) = delete;

    clsPhaseQtys& PhaseQtys() { return *m_PhaseQtys; }
    const clsPhaseQtys& PhaseQtys() const { return *m_PhaseQtys; }
    void setPhaseQtys(clsPhaseQtys rows);
    // Empties the quantity rows when there are any; the mark's own quantity stays.
    void ClearPhaseQtys();

    const QString& ID() const { return m_ID; }
    void setID(const QString& value) {
        if (m_IDSet) return;
        m_ID = value;
        m_IDSet = true;
    }
    const QString& mark() const { return m_mark; }
    void setMark(const QString& value) { m_mark = value; }
    qint16 Qty() const { return m_Qty; }
    void setQty(qint16 value) { m_Qty = value; }
    const QString& RevCode() const { return m_RevCode; }
    void setRevCode(const QString& value) { m_RevCode = value; }
    const QDateTime& revised() const { return m_revised; }
    void setRevised(const QDateTime& value) { m_revised = value; }
    const QString& ExtCode() const { return m_ExtCode; }
    void setExtCode(const QString& value) { m_ExtCode = value; }
    const QDateTime& extracted() const { return m_extracted; }
    void setExtracted(const QDateTime& value) { m_extracted = value; }
    const QString& Notes_2() const { return m_Notes_2; }
    void setNotes_2(const QString& value) { m_Notes_2 = value; }
    const QString& Notes_3() const { return m_Notes_3; }
    void setNotes_3(const QString& value) { m_Notes_3 = value; }

    // The quantity of that phase; with extract, its rows revised since their
    // last export are stamped as exported now.
    qint32 QtyByPhase(const QString& ref, bool extract);

    // The rows follow the phase list; the mark's own quantity and stamps are kept in line with them.
    void PhaseDelete(const QString& oldRef);
    void PhaseAdd(const QString& newRef);
    void PhaseUpdate(const QString& oldRef, const QString& newRef);
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const;
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const;
    qint32 MarksWithOwnQuantity() const { return m_Qty != 0 ? 1 : 0; }

protected:
    MarkStamps(); // revised and extracted on the zero date
    // Virtual: a family's mark is told from another's by its type (markInHand).
    virtual ~MarkStamps();

    // The values and quantity rows into a new mark, which takes the ID.
    void copyStampsInto(MarkStamps& copy) const;

    // The quantity and the four stamps, in the order every family stores them.
    void saveStamps(const BarKeyWriter& w) const;
    void openStamps(const BarKeyReader& r);

    // Held apart so that only the files that use the rows need their type; never null.
    std::unique_ptr<clsPhaseQtys> m_PhaseQtys;
    QString m_ID;
    bool m_IDSet = false;
    QString m_mark;
    qint16 m_Qty = 0;
    QString m_RevCode;
    QDateTime m_revised;
    QString m_ExtCode;
    QDateTime m_extracted;
    QString m_Notes_2;
    QString m_Notes_3;
};
