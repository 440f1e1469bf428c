#pragma once
// The project's Selvac bars in the order added, each under its ID ("SV" and a
// number). It saves and opens the Selvac section of the project file, passes
// phase changes to every bar, adds up weights and answers the assembly
// questions of the entry window and the transfer export.
#include "detailing/model/MarkFamilyList.h"

#include <optional>
#include <QSet>
#include <QStringList>

class Assemblies;
class clsSVSection;
class clsSaveFile;

extern template class MarkFamilyList<clsSVSection>;

class clsSelvacs : public MarkFamilyList<clsSVSection> {
public:
    clsSelvacs();
    clsSelvacs(clsSelvacs&&) noexcept;
    clsSelvacs& operator=(clsSelvacs&&) noexcept;
    ~clsSelvacs();

    // The values Add gives a new bar (clsSelvacsNewBar.h).
    struct NewBar;
    // A new bar at the end under its ID (NextID("SV") when none is given or it is
    // null). An ID already held is a CollectionError and no bar is kept. Setting
    // the assembly quantity changes the project's assembly of that mark, if any.
    clsSVSection& Add(NewBar values);
    clsSVSection& Add();
    // What Add() makes, without the values a caller that sets every one
    // sets anyway: a bar under the next ID with a zero row for each phase
    // reference given (the project's, OwnerPhaseRefs()), its section range
    // and reference left empty for the caller.
    clsSVSection& AddToFill(const QStringList& phaseRefs);

    // The keyed list itself: its users include framework/KeyedCollection.h.
    Marks& Selvacs();
    const Marks& Selvacs() const;
    void setSelvacs(Marks bars);

    // 1-based place of the first bar whose assembly mark names the same
    // assembly and whose mark equals barMark exactly; 0 when none.
    qint32 IndexByBothMarks(const QString& assemblyMark, const QString& barMark) const;
    // ... whose assembly mark names the same assembly.
    qint32 IndexByAssemblyMark(const QString& assemblyMark) const;

    std::unique_ptr<clsSelvacs> Clone() const;

    // The marks of the project's assemblies, in their order.
    QStringList AssemblyMarks() const;
    // Bars carrying the assembly mark (a blank mark counts the bars outside any assembly).
    qint32 AssemblyMarkCount(const QString& assemblyMark) const;
    // The assembly's quantity and found = true; 0 and found untouched when there is none.
    qint32 AssemblyQty(const QString& assemblyMark, bool& AssemblyMarkFound) const;
    // Makes the assembly when the mark is new; sets its quantity and Updated when
    // the quantity differs. Nothing for a blank mark.
    void UpdateAssemblyQty(const QString& assemblyMark, qint32 AssemblyQty, bool& Updated);
    // The assembly marks the bars, and the bars kept unread, carry, each in
    // the form Assemblies::key gives it.
    QSet<QString> CarriedAssemblyKeys() const;
    // Connection counts of the assembly's bars added up.
    qint32 AssemblyConnectionCount(const QString& assemblyMark) const;

    // Adds the bars of the section. Bars whose section the catalogue lacks, or
    // whose values cannot be read, are left out and listed in one message.
    // Both are kept as their stored keys and written back by SaveFile, so a
    // catalogue without them or a damaged value does not cost the project.
    void OpenFile(clsSaveFile& store, const QString& section);

    // The line that tells of a bar whose section the catalogue lacks.
    static QString SectionNotRecognised(const QString& mark, const QString& secRef);
    // The lines telling of the bars' sections and holes' types the catalogue
    // lacks, as opening a project file tells of them; empty when it has all.
    QString NotInCatalogue() const;

private:
    // The assemblies of the project holding the bars; the open project's while none does.
    Assemblies& projectAssemblies() const;
};
