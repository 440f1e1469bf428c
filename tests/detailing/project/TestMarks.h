/*
 * Gives tests a family whose phase calls can be checked afterwards. A test sets up the current
 * project, installs a collection in one of its family slots and adds marks through the reference
 * it gets back. The project then calls the collection, which logs each phase addition, deletion or
 * renaming and forwards it to its marks, and these work on their own rows. Saving and loading go
 * through numbered keys that both methods build alike.
 */
#pragma once
// A small mark collection that behaves as the project's mark families do with
// quantities by phase, for tests of the project core.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbVariant.h"

#include <memory>
#include <QStringList>
#include <vector>

struct TestMark : PhaseFollower {
    QString Mark;
    qint16 Qty = 0;
    double Weight = 0;
    QString RevCode;
    QDateTime revised = vb::zeroDate();
    QString ExtCode;
    QDateTime extracted = vb::zeroDate();
    clsPhaseQtys PhaseQtys;

    // A new mark starts with a zero row for each phase of the project.
    TestMark() {
        // The phases are read from the current project once, at construction. Phases added later
        // reach the mark only through PhaseAdd.
        for (const clsPhase& phase : Project().Phases())
            PhaseQtys.Add(phase.Ref());
    }
    void PhaseDelete(const QString& r) override { PhaseQtys.MarkPhaseDelete(r, Qty); }
    void PhaseAdd(const QString& r) override { PhaseQtys.PhaseAdd(r); }
    // A renamed phase is handled with the mark's quantity, revision and extraction details as well
    // as its rows, so these fields need their values before the call.
    void PhaseUpdate(const QString& r, const QString& r2) override {
        PhaseQtys.MarkPhaseUpdate(r, r2, Qty, RevCode, revised, ExtCode, extracted);
    }
    // Rows as "ref:qty" for comparisons.
    QStringList rows() const {
        QStringList out;
        for (const clsPhaseQty& row : PhaseQtys)
            out << row.PhaseRef() + ":" + QString::number(row.Qty());
        return out;
    }
};

class TestMarks : public MarkFamily {
public:
    // Each mark is allocated on its own, so a reference from add stays good while the vector
    // grows.
    std::vector<std::unique_ptr<TestMark>> marks;
    // Entries read "add P1", "delete P1" or "update P1>P2". ClearPhaseQtys, saving and loading
    // leave no entry.
    QStringList calls; // phase calls in order

    TestMark& add(const QString& mark, qint16 qty, double weight = 1.0) {
        marks.push_back(std::make_unique<TestMark>());
        marks.back()->Mark = mark;
        marks.back()->Qty = qty;
        marks.back()->Weight = weight;
        return *marks.back();
    }

    void SaveFile(clsSaveFile& store, const QString& section) override {
        store.setData(section, "Count", QString::number(marks.size()));
        int i = 0;
        for (const auto& m : marks) {
            const QString p = QString::number(++i) + "_";
            store.setData(section, p + "Mark", m->Mark);
            store.setData(section, p + "Qty", QString::number(m->Qty));
            // QString::number keeps six significant digits by default, so a weight of 1234.567 is
            // stored as 1234.57.
            store.setData(section, p + "Weight", QString::number(m->Weight));
            m->PhaseQtys.SaveFile(store, section, p + "PhaseQtys");
        }
    }
    void OpenFile(clsSaveFile& store, const QString& section) override {
        const qint32 n =
            store.CountPresent(section, "", vb::Variant(store.Data(section, "Count", "0")).toInt32());
        for (qint32 i = 1; i <= n; ++i) {
            const QString p = QString::number(i) + "_";
            // A missing weight loads as 0, not as the 1.0 that add uses when a test gives none.
            TestMark& m = add(store.Data(section, p + "Mark", ""),
                              vb::Variant(store.Data(section, p + "Qty", "0")).toInt16(),
                              vb::Variant(store.Data(section, p + "Weight", "0")).toDouble());
            m.PhaseQtys.OpenFile(store, section, p + "PhaseQtys");
        }
    }
    void PhaseDelete(const QString& r) override {
        // Logged once per call and before the marks are touched, so the entry appears even when
        // the collection is empty.
        calls << "delete " + r;
        for (auto& m : marks)
            m->PhaseDelete(r);
    }
    void PhaseAdd(const QString& r) override {
        calls << "add " + r;
        for (auto& m : marks)
            m->PhaseAdd(r);
    }
    void PhaseUpdate(const QString& r, const QString& r2) override {
        calls << "update " + r + ">" + r2;
        for (auto& m : marks)
            m->PhaseUpdate(r, r2);
    }
    void ClearPhaseQtys() override {
        for (auto& m : marks)
            if (m->PhaseQtys.Count() > 0) m->PhaseQtys.Clear();
    }
    double WeightByPhase(const QString& ref) override {
        double total = 0;
        for (auto& m : marks)
            total += m->Weight * m->PhaseQtys.QtyByPhase(ref, false);
        return total;
    }
    double Weight() override {
        double total = 0;
        for (auto& m : marks)
            total += m->Weight * m->Qty;
        return total;
    }
    // The second argument is ignored. The first mark with the name answers, so field 3 of A1 gives
    // "field 3 of A1"; an unknown mark gives no value.
    std::optional<QString> ItemField_String(const QString& mark, const QString&, int fieldNo) const override {
        for (const auto& m : marks)
            if (m->Mark == mark) return QString("field %1 of %2").arg(fieldNo).arg(mark);
        return std::nullopt;
    }
};

// The project file's four family sections, by family index.
namespace slot {
constexpr int Accessories = 0, EavesBeams = 1, Torvanes = 2, Selvacs = 3;
}

// Installs fresh test collections in the current project and hands them out.
inline TestMarks& installTestMarks(int which) {
    auto marks = std::make_unique<TestMarks>();
    // Taken before the move, which leaves the local pointer empty. The project owns the collection
    // from then on, so the reference is good only as long as the project keeps it.
    TestMarks& ref = *marks;
    Project().setFamily(which, std::move(marks));
    return ref;
}
