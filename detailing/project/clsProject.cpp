/*
 * Holds one project's names, phase list, mark families and assemblies, and keeps the quantities by
 * phase in step with the phase list. phaseChanges compares a new list with the current one;
 * PhaseListRefusal and PhaseListLoss use the result to answer before anything is altered, and
 * setPhases applies it. The changes go to the families and also to the marks and rows that open
 * windows have buffered. Saving and opening pass one store through the phases, the families and
 * the assemblies in that order.
 */
#include "detailing/project/clsProject.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/DetailingWindows.h"
#include "detailing/project/MarkFamily.h"
#include "detailing/project/PhaseFollowerOf.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/project/ProjectSection.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"
#include "platform/vb/VbVariant.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace {
// These section names are used for both writing and reading, so a changed name would leave the
// values of files already saved unfound.
const QString kProject = QStringLiteral("Project");
const QString kPhases = QStringLiteral("Phases");
const QString kAssemblies = QStringLiteral("Assemblies");
} // namespace

clsProject::clsProject() : m_Phases(std::make_unique<clsPhases>()) {
    // The counter is shared by all projects of the run, so each one constructed gets its own
    // serial, starting at 1.
    static std::atomic<quint64> made{0};
    m_serial = ++made;
    setProjectName(QString());
    setContractNo(QString());
    for (int index : ProjectFamilies::Indices())
        m_families.push_back({index, ProjectFamilies::SectionName(index), nullptr});
    // The slots must exist before this loop, because setFamily only fills a slot that is already
    // there. From here on the other methods use slot.marks without checking for null.
    for (Slot& slot : m_families)
        setFamily(slot.index, ProjectFamilies::makeFamily(slot.index));
    setAssemblies(ProjectFamilies::makeAssemblies());
}

clsProject::~clsProject() = default;

MarkFamily* clsProject::Family(int index) const {
    for (const Slot& slot : m_families)
        if (slot.index == index) return slot.marks.get();
    return nullptr;
}

QList<int> clsProject::FamilyIndices() const {
    QList<int> indices;
    for (const Slot& slot : m_families)
        indices.append(slot.index);
    return indices;
}

void clsProject::setDirty(bool value) {
    m_Dirty = value;
    clsSaveFile* store = SaveFileObject();
    // Only a true value is passed on to the store. Clearing the project's flag leaves the store's
    // flag as it is.
    if (value && store && !store->Dirty()) store->setDirty(true);
}

void clsProject::SaveFile(clsSaveFile& store) {
    store.setData(kProject, QStringLiteral("ProjectName"), m_ProjectName);
    store.setData(kProject, QStringLiteral("ContractNo"), m_ContractNo);
    store.setData(kProject, QStringLiteral("IsPhased"),
                  m_IsPhased ? QStringLiteral("True") : QStringLiteral("False"));
    m_Phases->SaveFile(store, kPhases);
    for (Slot& slot : m_families)
        slot.marks->SaveFile(store, slot.section);
    m_Assemblies->SaveFile(store, kAssemblies);
}

// Phases are appended to those the project already holds, as clsPhases::OpenFile does not clear
// the list.
void clsProject::OpenFile(clsSaveFile& store) {
    setProjectName(store.Data(kProject, QStringLiteral("ProjectName"), QString()));
    setContractNo(store.Data(kProject, QStringLiteral("ContractNo"), QString()));
    setIsPhased(Common().MakeBoolean(
        store.Data(kProject, QStringLiteral("IsPhased"), QStringLiteral("False")), false));
    // Phases first: every mark read afterwards starts with a zero row per phase.
    m_Phases->OpenFile(store, kPhases);
    for (Slot& slot : m_families)
        slot.marks->OpenFile(store, slot.section);
    m_Assemblies->OpenFile(store, kAssemblies);
}

void clsProject::SaveFile() {
    if (clsSaveFile* store = SaveFileObject()) SaveFile(*store);
}

void clsProject::OpenFile() {
    if (clsSaveFile* store = SaveFileObject()) OpenFile(*store);
}

double clsProject::WeightByPhase(const QString& ref) {
    // An unphased project answers with its whole weight whatever the reference, so adding up the
    // results over several phases would count that weight several times.
    if (!m_IsPhased) return Weight();
    double total = 0;
    for (Slot& slot : m_families)
        total += slot.marks->WeightByPhase(ref);
    return total;
}

double clsProject::Weight() {
    double total = 0;
    for (Slot& slot : m_families)
        total += slot.marks->Weight();
    return total;
}

// Collects everything that must follow a phase change: each family, the mark a window has buffered
// for it, if any, and the rows of an open quantity dialog. Those rows are wrapped in a follower
// that the caller's rows pointer owns, so rows must live as long as the returned pointers are
// used.
std::vector<PhaseFollower*> clsProject::phaseFollowers(std::unique_ptr<PhaseFollower>& rows) {
    DetailingWindows& windows = DetailingWindows::current();
    std::vector<PhaseFollower*> targets;
    for (Slot& slot : m_families) {
        targets.push_back(slot.marks.get());
        if (PhaseFollower* held = windows.BufferedMark(slot.index)) targets.push_back(held);
    }
    if (clsPhaseQtys* dialogRows = windows.QtyEntryRows()) {
        rows = std::make_unique<PhaseFollowerOf<clsPhaseQtys>>(*dialogRows);
        targets.push_back(rows.get());
    }
    return targets;
}

// Lists the renames and deletions that lead from the current list to newList, in the order they
// must be applied. Phases are matched by ID, so newList must keep the IDs of the phases it
// retains. Phases that are only in newList are not reported; setPhases finds them itself. If P0
// goes from A to B and P1 from B to C, the first loop records A to B and puts P1 aside, because B
// is still listed. B is then taken, so the result is B to C, then A to B.
QList<PhaseChange> clsProject::phaseChanges(const clsPhases& newList) const {
    QList<PhaseChange> changes;
    // Phases whose reference stays in the list keep their rows, although their
    // own phase now has another reference (two references swapped move nothing).
    std::vector<const clsPhase*> keptByRef;
    for (const clsPhase& phase : *m_Phases) {
        const bool stays = newList.ItemAlreadyExists(phase.ID());
        if (newList.RefAlreadyExists(phase.Ref())) {
            if (stays && newList.Item(phase.ID()).Ref() != phase.Ref()) keptByRef.push_back(&phase);
            continue;
        }
        if (stays)
            changes.append({phase.Ref(), newList.Item(phase.ID()).Ref()});
        else
            changes.append({phase.Ref(), std::nullopt});
    }
    // But a phase renamed onto the reference of a phase that was itself renamed
    // (B to C, then A to B) takes the reference, not its rows: those move on with
    // their phase. Rows merge only where the phase whose reference is taken was
    // deleted.
    QList<PhaseChange> moved;
    const auto taken = [&](const QString& ref) {
        const auto onto = [&](const PhaseChange& c) { return c.newRef && *c.newRef == ref; };
        return std::any_of(changes.begin(), changes.end(), onto) ||
               std::any_of(moved.begin(), moved.end(), onto);
    };
    // Passes repeat because a move can take the reference of a phase already looked at. With C to
    // D, B to C and A to B in list order, the first pass leaves C alone and moves B; the second
    // finds C taken and moves it too. Each further pass needs a phase to have left keptByRef, so
    // the loop ends.
    for (bool more = true; more;) {
        more = false;
        for (auto it = keptByRef.begin(); it != keptByRef.end();) {
            if (!taken((*it)->Ref())) {
                ++it;
                continue;
            }
            // A move is appended after the change that takes its reference. Prepending them one by
            // one below reverses that order, which gives C to D, B to C, A to B in the example
            // above.
            moved.append({(*it)->Ref(), newList.Item((*it)->ID()).Ref()});
            it = keptByRef.erase(it);
            more = true;
        }
    }
    // Each reference is vacated before another phase takes it.
    for (const PhaseChange& c : std::as_const(moved))
        changes.prepend(c);
    return changes;
}

// Gives the message to show when a follower cannot take the changes, or an empty string when all
// can. Nothing is altered. An unphased project is not refused, since it has no rows to merge.
QString clsProject::PhaseListRefusal(const clsPhases& newList) {
    if (!m_IsPhased) return QString();
    const QList<PhaseChange> changes = phaseChanges(newList);
    std::unique_ptr<PhaseFollower> rows;
    for (const PhaseFollower* t : phaseFollowers(rows))
        if (!t->PhaseChangesFit(changes))
            return clsPhaseQtys::TotalQtyMessage(qint64(clsPhaseQtys::MaxTotalQty) + 1);
    return QString();
}

// Gives the question to put to the user when quantities would be lost, or an empty string when
// there is nothing to ask. phased is the state the project is to have, while m_IsPhased is still
// the present one.
QString clsProject::PhaseListLoss(const clsPhases& newList, bool phased) const {
    // Rows are kept only while the project is phased. Becoming phased, a mark's
    // own quantity goes into its one row when that row's phase is renamed; a
    // deleted phase sets it to what the rows hold, which is nothing.
    if (!m_IsPhased) {
        if (!phased) return QString();
        const QList<PhaseChange> changes = phaseChanges(newList);
        const auto renamed = [](const PhaseChange& c) { return c.newRef.has_value(); };
        // Only a list of changes made up of deletions goes on to the count. A sole change from A
        // to B returns here, as does an unchanged list.
        if (changes.isEmpty() || std::any_of(changes.begin(), changes.end(), renamed)) return QString();
        qint32 marks = 0;
        for (const Slot& slot : m_families)
            marks += slot.marks->MarksWithOwnQuantity();
        if (marks == 0) return QString();
        return "The project is to become phased without its first phase: the quantities of " +
               (marks == 1 ? QStringLiteral("1 mark") : QString::number(marks) + " marks") +
               " will be lost. Give that phase a reference instead of deleting it to keep them in it." +
               QStringLiteral("\r\rDo you want to continue?");
    }
    // Left unset when the project stops being phased, which concerns the rows of all phases;
    // otherwise it names the deleted phases only. Renames alone lose nothing and return early.
    std::optional<QStringList> refs;
    if (phased) {
        QStringList deleted;
        for (const PhaseChange& change : phaseChanges(newList))
            if (!change.newRef) deleted << change.oldRef;
        if (deleted.isEmpty()) return QString();
        refs = deleted;
    }
    qint32 marks = 0;
    for (const Slot& slot : m_families)
        marks += slot.marks->MarksWithQuantityIn(refs);
    if (marks == 0) return QString();
    const QString held = marks == 1 ? QStringLiteral("1 mark holds") : QString::number(marks) + " marks hold";
    QString text;
    if (!refs)
        text = "The project is to be no longer phased: " + held +
               " quantities by phase, which will be cleared (each mark keeps its total quantity).";
    else
        text =
            (refs->size() == 1 ? "Phase " + refs->first() + " is" : "Phases " + refs->join(", ") + " are") +
            " to be deleted: " + held + " quantities in " + (refs->size() == 1 ? "it" : "them") +
            ", which will be lost (each mark's total quantity goes down by as much).";
    return text + QStringLiteral("\r\rDo you want to continue?");
}

// Moves the quantity rows to the new references and then replaces the list. The replacement has to
// come last, because phaseChanges and held are both worked out from the old list.
void clsProject::setPhases(clsPhases newList) {
    DetailingWindows& windows = DetailingWindows::current();
    if (m_IsPhased) {
        // Tested before the first row is touched, so the exception leaves both the rows and the
        // list as they were.
        const QString refused = PhaseListRefusal(newList);
        if (!refused.isEmpty()) throw std::invalid_argument(refused.toStdString());
        std::unique_ptr<PhaseFollower> rows;
        const std::vector<PhaseFollower*> targets = phaseFollowers(rows);

        // The references the rows have once the changes are made.
        QStringList held;
        for (const clsPhase& phase : *m_Phases)
            held << phase.Ref();
        // With A and B held, A renamed to C, B deleted and D new, held goes from A, B to just C.
        // The loop after this one then skips C, whose rows came from A, and adds rows for D alone.
        // A rename onto a deleted phase's reference can put that reference in held twice, which
        // does not matter to contains.
        for (const PhaseChange& change : phaseChanges(newList)) {
            held.removeOne(change.oldRef);
            if (change.newRef) held << *change.newRef;
            for (PhaseFollower* t : targets) {
                if (change.newRef)
                    t->PhaseUpdate(change.oldRef, *change.newRef);
                else
                    t->PhaseDelete(change.oldRef);
            }
        }
        for (const clsPhase& phase : newList) {
            if (held.contains(phase.Ref())) continue;
            for (PhaseFollower* t : targets)
                t->PhaseAdd(phase.Ref());
        }
        // The windows are told after all renames, deletions and additions, so they follow the
        // finished rows.
        for (const Slot& slot : m_families)
            windows.FollowPhases(slot.index);
    } else {
        // An unphased project has no rows to carry over, so those left in the marks and in the
        // windows' buffers are cleared.
        for (Slot& slot : m_families)
            slot.marks->ClearPhaseQtys();
        for (const Slot& slot : m_families) {
            clsPhaseQtys* rows = windows.BufferedPhaseQtys(slot.index);
            if (rows && rows->Count() > 0) rows->Clear();
        }
    }
    *m_Phases = std::move(newList);
}

// Takes ownership and replaces the marks in the slot, so a pointer got earlier from Family(index)
// is no longer valid. A null family leaves the slot unchanged, and one whose index has no slot is
// destroyed on return.
void clsProject::setFamily(int index, std::unique_ptr<MarkFamily> family) {
    if (!family) return;
    for (Slot& slot : m_families) {
        if (slot.index != index) continue;
        family->setOwnerProject(this);
        slot.marks = std::move(family);
        return;
    }
}

void clsProject::setAssemblies(std::unique_ptr<ProjectSection> assemblies) {
    if (!assemblies) return;
    assemblies->setOwnerProject(this);
    m_Assemblies = std::move(assemblies);
}

void clsProject::setProjectName(const QString& value) {
    m_ProjectName = value;
    refreshCaption();
}

void clsProject::setContractNo(const QString& value) {
    m_ContractNo = value;
    refreshCaption();
}

// With the name "Mill" and the contract "12" the caption is the application's title followed by "
// - Mill, 12". If one of them is blank the comma is left out, and if both are, the title stands
// alone.
void clsProject::refreshCaption() const {
    QString t = m_ProjectName.trimmed();
    const QString contract = m_ContractNo.trimmed();
    if (!contract.isEmpty()) {
        if (!t.isEmpty()) t += QStringLiteral(", ");
        t += contract;
    }
    DetailingWindows& windows = DetailingWindows::current();
    windows.SetAppCaption(t.isEmpty() ? windows.AppTitle() : windows.AppTitle() + " - " + t);
}

// Sets the flag and switches each family's window, but only on a real change. setPhases goes by
// the flag as it stands when called, so the order of the two calls decides whether rows are moved
// or cleared.
void clsProject::setIsPhased(bool value) {
    if (value == m_IsPhased) return;
    m_IsPhased = value;
    DetailingWindows& windows = DetailingWindows::current();
    for (const Slot& slot : m_families)
        windows.SwitchPhased(slot.index, value);
}

std::optional<QString> clsProject::ItemField_String(const QString& mark, const QString& type,
                                                    int fieldNo) const {
    // The first family in slot order that knows the item answers. clsPrices relies on this when no
    // lookup of its own is set.
    for (const Slot& slot : m_families)
        if (std::optional<QString> field = slot.marks->ItemField_String(mark, type, fieldNo)) return field;
    return std::nullopt;
}
