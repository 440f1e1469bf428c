/*
 * Holds marks in memory and answers the project's MarkFamily calls by passing each phase change on
 * to the rows of its marks. OpenFile creates marks through add, so a loaded mark already has its
 * phase rows when the stored ones are read. Weights come from two sources: the total from each
 * mark's quantity, the share of a phase from the rows.
 */
#pragma once
// A bar family the program has never heard of, as a test registers it.
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbVariant.h"

#include <QString>
#include <vector>

namespace testfamily {

// A family the project core has never heard of, written as a new family
// would be: marks with a quantity each and their rows by phase, which a new
// mark takes from the project its family belongs to.
class StandInFamily : public MarkFamily {
public:
    struct Mark {
        QString name;
        qint16 qty = 0;
        clsPhaseQtys rows;
    };
    std::vector<Mark> marks;

    // The address of the static identifies the family; its value is never read. There is one such
    // variable in the program, so each call returns the same pointer.
    static const void* Type() {
        static const char tag = 0;
        return &tag;
    }
    const void* SectionType() const override { return Type(); }

    // The reference points into the vector, so it holds only until the next add, which may move
    // the marks. Without an owner project the mark starts with no rows.
    Mark& add(const QString& name, qint16 qty) {
        Mark& m = marks.emplace_back();
        m.name = name;
        m.qty = qty;
        if (OwnerProject())
            for (const clsPhase& phase : OwnerProject()->Phases())
                m.rows.Add(phase.Ref());
        return m;
    }

    void SaveFile(clsSaveFile& store, const QString& section) override {
        store.setData(section, "Count", QString::number(marks.size()));
        int n = 0;
        for (const Mark& m : marks) {
            const QString prefix = QString::number(++n) + "_";
            store.setData(section, prefix + "Mark", m.name);
            store.setData(section, prefix + "Qty", QString::number(m.qty));
            m.rows.SaveFile(store, section, prefix + "PhaseQtys");
        }
    }
    void OpenFile(clsSaveFile& store, const QString& section) override {
        const qint32 count = vb::Variant(store.Data(section, "Count", "0")).toInt32();
        // Numbers start at 1 to match the ++n in SaveFile: the first mark is read from 1_Mark,
        // 1_Qty and 1_PhaseQtys. Marks already held stay in front of the loaded ones.
        for (qint32 n = 1; n <= store.CountPresent(section, "", count); ++n) {
            const QString prefix = QString::number(n) + "_";
            Mark& m = add(store.Data(section, prefix + "Mark", ""),
                          vb::Variant(store.Data(section, prefix + "Qty", "0")).toInt16());
            m.rows.OpenFile(store, section, prefix + "PhaseQtys");
        }
    }
    void PhaseDelete(const QString& ref) override {
        for (Mark& m : marks)
            m.rows.MarkPhaseDelete(ref, m.qty);
    }
    void PhaseAdd(const QString& ref) override {
        for (Mark& m : marks)
            m.rows.PhaseAdd(ref);
    }
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override {
        for (Mark& m : marks)
            m.rows.PhaseUpdate(oldRef, newRef);
    }
    void ClearPhaseQtys() override {
        for (Mark& m : marks)
            m.rows.Clear();
    }
    double WeightByPhase(const QString& ref) override {
        double total = 0;
        for (Mark& m : marks)
            total += 2.5 * m.rows.QtyByPhase(ref, false);
        return total;
    }
    // Marks of 4 and 2 weigh 10 + 5 = 15, whatever their rows hold.
    double Weight() override {
        double total = 0;
        for (const Mark& m : marks)
            total += 2.5 * m.qty;
        return total;
    }
};

} // namespace testfamily
