#pragma once
// Dating a change of a mark's quantities, shared by the entry windows.
#include <QDateTime>
#include <QString>

class clsPhaseQtys;
class clsProject;

class EntryRevision {
public:
    // The revision letters a changed mark is accepted with on a Details tab:
    // the next letters when the user left them as stored (blank gives "A"),
    // else the letters typed.
    static QString AcceptedRevCode(const QString& shown, const QString& stored);

    // A revision date as a mark keeps it: the zero date for none, else to the
    // second, as the box shows it.
    static QDateTime KeptRevised(const QDateTime& value);
    // A revision date in the given format; none shows blank.
    static QString RevisedText(const QDateTime& when, const QString& format);

    // What a Selected-grid row commit does to a mark's revision: the letters
    // step only for a mark revised before whose letters the user left alone
    // (stepped tells that the row's cell must show them); the date becomes now,
    // to the second. A change of either is a revision to stamp.
    struct RowRevision {
        QString letters;
        bool stepped = false;
        bool lettersChanged = false;
        bool dateChanged = false;
        QDateTime now;
        bool revised() const { return lettersChanged || dateChanged; }
    };
    static RowRevision SelectedRowRevision(const QString& typed, const QString& storedCode,
                                           const QDateTime& storedRevised, const QDateTime& now);

    // A copied mark's quantity rows start a history of their own: no
    // revision or export letters or dates.
    static void ClearStamps(clsPhaseQtys& PhaseQtys);

    // Stamps a revision of a mark: in a phased project every changed quantity
    // row takes the revision letters and date, and every phase the mark has a
    // row for is dated Revised when that is later than its own date; in an
    // unphased project the first phase is dated Revised, earlier or not.
    static void PhaseQtys_StampRevision(clsProject& project, clsPhaseQtys& PhaseQtys, const QString& RevCode,
                                        const QDateTime& Revised);
};
