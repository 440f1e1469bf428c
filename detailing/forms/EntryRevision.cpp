#include "detailing/forms/EntryRevision.h"

#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"

QString EntryRevision::AcceptedRevCode(const QString& shown, const QString& stored) {
    return shown.trimmed() == stored.trimmed() ? Common().NextLetters(shown.trimmed()) : shown.trimmed();
}

void EntryRevision::PhaseQtys_StampRevision(clsProject& project, clsPhaseQtys& PhaseQtys,
                                            const QString& RevCode, const QDateTime& Revised) {
    clsPhases& phases = project.Phases();
    if (!project.IsPhased()) {
        if (phases.Count() >= 1) phases.Item(1).setRevised(Revised);
        return;
    }
    for (clsPhaseQty& row : PhaseQtys) {
        if (row.QtyDirty()) {
            row.setQtyDirty(false);
            row.setRevCode(RevCode);
            row.setRevised(Revised);
        }
        const qint32 i = phases.IndexByRef(row.PhaseRef());
        if (i != 0 && Revised > phases.Item(i).revised()) phases.Item(i).setRevised(Revised);
    }
}
