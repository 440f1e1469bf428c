/*
 * Works out revision letters and dates for marks and writes them to phase quantity rows and
 * phases. Dates are cut to whole seconds before they are compared or kept, and the zero date
 * stands for "not revised".
 */
#include "detailing/entry/EntryRevision.h"

#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbDate.h"

// Letters left as stored, apart from outer spaces, move on to the next; letters the user changed
// are taken as typed.
QString EntryRevision::AcceptedRevCode(const QString& shown, const QString& stored) {
    return shown.trimmed() == stored.trimmed() ? Common().NextLetters(shown.trimmed()) : shown.trimmed();
}

EntryRevision::RowRevision EntryRevision::SelectedRowRevision(const QString& typed, const QString& storedCode,
                                                              const QDateTime& storedRevised,
                                                              const QDateTime& now) {
    RowRevision r;
    r.letters = typed;
    // Letters step on only if the row was revised before; a first revision keeps them. Unlike
    // AcceptedRevCode, this compares without trimming.
    if (typed == storedCode && storedRevised.isValid() && !vb::isZeroDay(storedRevised)) {
        r.letters = Common().NextLetters(typed);
        r.stepped = true;
    }
    r.lettersChanged = r.letters != storedCode;
    r.now = now;
    // Without this, 10:15:30.250 would differ from a stored 10:15:30 and count as a changed date.
    r.now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    r.dateChanged = storedRevised != r.now;
    return r;
}

void EntryRevision::ClearStamps(clsPhaseQtys& PhaseQtys) {
    for (clsPhaseQty& row : PhaseQtys) {
        row.setRevCode(QString());
        row.setRevised(vb::zeroDate());
        row.setExtCode(QString());
        row.setExtracted(vb::zeroDate());
    }
}

void EntryRevision::PhaseQtys_StampRevision(clsProject& project, clsPhaseQtys& PhaseQtys,
                                            const QString& RevCode, const QDateTime& Revised) {
    clsPhases& phases = project.Phases();
    if (!project.IsPhased()) {
        // Without phasing the first phase carries the date, and the quantity rows are left alone.
        if (phases.Count() >= 1) phases.Item(1).setRevised(Revised);
        return;
    }
    for (clsPhaseQty& row : PhaseQtys) {
        if (row.QtyDirty()) {
            // Clearing the flag keeps a later call from stamping the row again unless its quantity
            // changes.
            row.setQtyDirty(false);
            row.setRevCode(RevCode);
            row.setRevised(Revised);
        }
        const qint32 i = phases.IndexByRef(row.PhaseRef());
        // Runs for unchanged rows too. A phase's date only moves forward, and a row whose phase is
        // not found (index 0) is passed over.
        if (i != 0 && Revised > phases.Item(i).revised()) phases.Item(i).setRevised(Revised);
    }
}

// Invalid dates become the zero date, so callers get one form of "none".
QDateTime EntryRevision::KeptRevised(const QDateTime& value) {
    if (!value.isValid() || vb::isZeroDay(value)) return vb::zeroDate();
    QDateTime when = value;
    const QTime t = when.time();
    when.setTime(QTime(t.hour(), t.minute(), t.second()));
    return when;
}

QString EntryRevision::RevisedText(const QDateTime& when, const QString& format) {
    if (!when.isValid() || vb::isZeroDay(when)) return QString();
    return when.toString(format);
}
