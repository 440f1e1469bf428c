#pragma once
// What a mark of every family keeps alike: its ID (only the first one
// sticks), mark, quantity, revision and export stamps, notes and its
// quantities by phase, and how the quantity rows follow the project's phases.
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/PhaseFollower.h"

#include <QDateTime>
#include <QString>
#include <utility>

class BarKeyReader;
class BarKeyWriter;

class MarkStamps : public PhaseFollower {
public:
    MarkStamps(const MarkStamps&) = delete;
    MarkStamps& operator=(const MarkStamps&) = delete;

    clsPhaseQtys& PhaseQtys() { return m_PhaseQtys; }
    const clsPhaseQtys& PhaseQtys() const { return m_PhaseQtys; }
    void setPhaseQtys(clsPhaseQtys rows) { m_PhaseQtys = std::move(rows); }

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
    qint32 QtyByPhase(const QString& ref, bool extract) { return m_PhaseQtys.QtyByPhase(ref, extract); }

    // The rows follow the phase list; the mark's own quantity and stamps are kept in line with them.
    void PhaseDelete(const QString& oldRef) override { m_PhaseQtys.MarkPhaseDelete(oldRef, m_Qty); }
    void PhaseAdd(const QString& newRef) override { m_PhaseQtys.PhaseAdd(newRef); }
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override {
        m_PhaseQtys.MarkPhaseUpdate(oldRef, newRef, m_Qty, m_RevCode, m_revised, m_ExtCode, m_extracted);
    }
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const override {
        return m_PhaseQtys.PhaseChangesFit(changes);
    }

protected:
    MarkStamps(); // revised and extracted on the zero date
    ~MarkStamps() override = default;

    // The values and quantity rows into a new mark, which takes the ID.
    void copyStampsInto(MarkStamps& copy) const {
        copy.setID(m_ID);
        copy.m_mark = m_mark;
        copy.m_Qty = m_Qty;
        copy.m_RevCode = m_RevCode;
        copy.m_revised = m_revised;
        copy.m_ExtCode = m_ExtCode;
        copy.m_extracted = m_extracted;
        copy.m_Notes_2 = m_Notes_2;
        copy.m_Notes_3 = m_Notes_3;
        copy.m_PhaseQtys = m_PhaseQtys.Clone();
    }

    // The quantity and the four stamps, in the order every family stores them.
    void saveStamps(const BarKeyWriter& w) const;
    void openStamps(const BarKeyReader& r);

    clsPhaseQtys m_PhaseQtys;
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
