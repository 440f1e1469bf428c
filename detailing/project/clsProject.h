#pragma once
// The detailing project: its name, contract number and phased flag, its phases,
// a mark collection per family and the Selvac assemblies. It saves itself and
// every collection into the design-file object and opens them back in a fixed
// order, keeps every mark's quantity rows in line with the phase list, and
// adds up weights.
//
// The project names no family: a collection joins it through a MarkFamily
// (MarkFamilySection; the assemblies: ProjectSection) its family's descriptor
// registered with ProjectFamilies makes at start-up; its own library gives the typed
// accessor (SelvacProject::selvacs(project)).
#include <memory>
#include <optional>
#include <QList>
#include <QString>
#include <vector>

class clsPhases;
class clsSaveFile;
class MarkFamily;
class PhaseFollower;
class ProjectSection;
struct PhaseChange;

class clsProject {
public:
    clsProject();
    ~clsProject();
    clsProject(const clsProject&) = delete;
    clsProject& operator=(const clsProject&) = delete;

    // A number no other project of this run has, so a project can be told
    // from a later one made in its place.
    quint64 Serial() const { return m_serial; }

    // Any change of content sets it; it marks the design-file object dirty.
    bool Dirty() const { return m_Dirty; }
    void setDirty(bool value);

    // Writes "Project", "Phases", the collections by family index
    // ("Accessories", "EavesBeams", "Torvanes", "Selvacs", then those of
    // families registered beyond them) and "Assemblies", in that order.
    void SaveFile(clsSaveFile& store);
    // Reads them back in the same order. Throws vb::Error when a value makes the
    // file unreadable; the project is then half read and is to be dropped.
    void OpenFile(clsSaveFile& store);
    // The same on the program's design-file object.
    void SaveFile();
    void OpenFile();

    // Weight in kg of the marks in a phase (phased), or of all marks (unphased).
    double WeightByPhase(const QString& ref);
    double Weight();

    clsPhases& Phases() { return *m_Phases; }
    const clsPhases& Phases() const { return *m_Phases; }
    // Brings every mark's quantity rows into line with the new list, then keeps it.
    // A list that PhaseListRefusal refuses is refused (std::invalid_argument)
    // before anything changes.
    void setPhases(clsPhases newList);
    // Why the new list cannot be taken, or empty: a phase renamed onto a
    // reference that already has a row merges the two rows, and their sum
    // must fit a mark's quantity.
    QString PhaseListRefusal(const clsPhases& newList);
    // What the user loses when the project becomes phased (or not) with the new
    // list: the quantities of the phases it deletes, or every quantity by phase
    // when it stops being phased. Empty when no mark holds such a quantity.
    QString PhaseListLoss(const clsPhases& newList, bool phased) const;

    // The collection of that family index; null when the project has no slot
    // for it (a family registered after the project was made).
    MarkFamily* Family(int index) const;
    // Puts family in the slot of that index; an index without a slot is ignored.
    void setFamily(int index, std::unique_ptr<MarkFamily> family);
    // The family indices the project holds a collection for, in order.
    QList<int> FamilyIndices() const;
    ProjectSection& Assemblies() { return *m_Assemblies; }
    void setAssemblies(std::unique_ptr<ProjectSection> assemblies);

    QString ProjectName() const { return m_ProjectName; }
    void setProjectName(const QString& value);
    QString ContractNo() const { return m_ContractNo; }
    void setContractNo(const QString& value);
    bool IsPhased() const { return m_IsPhased; }
    void setIsPhased(bool value);

    // String field fieldNo (from 0) of the item with that mark and type, from
    // the first collection that knows one; nullopt when there is none.
    std::optional<QString> ItemField_String(const QString& mark, const QString& type, int fieldNo) const;

private:
    quint64 m_serial = 0;
    struct Slot {
        int index;
        QString section;
        std::unique_ptr<MarkFamily> marks;
    };

    void refreshCaption() const;
    // Every collection, each followed by its entry window's mark in hand, then
    // the quantity-by-phase dialog's rows, taken through rows (which the
    // caller keeps while it uses the list).
    std::vector<PhaseFollower*> phaseFollowers(std::unique_ptr<PhaseFollower>& rows);
    // The renames and deletions setPhases makes, in its order.
    QList<PhaseChange> phaseChanges(const clsPhases& newList) const;

    QString m_ProjectName;
    QString m_ContractNo;
    bool m_IsPhased = false;
    bool m_Dirty = false;
    std::vector<Slot> m_families;
    // Held apart so that only the files that use the phases need their type; never null.
    std::unique_ptr<clsPhases> m_Phases;
    std::unique_ptr<ProjectSection> m_Assemblies;
};
