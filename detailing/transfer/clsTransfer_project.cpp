// What the transfer commands use of the open project, the design-file object
// and the families' hooks; the import's new project is built here, aside from
// the open one.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"

#include <algorithm>

namespace {
// The registered families' items, by family index.
qint32 familiesCount() {
    qint32 count = 0;
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.Count) count += family->Transfer.Count();
    return count;
}
// The project the last import made, while it is the open one.
quint64 s_imported = 0;
} // namespace

struct clsTransfer::ImportSwap {
    std::unique_ptr<clsProject> project;
    QString name;
    QString contractNo;
};

clsProject& clsTransfer::ImportProject() const {
    return m_swap ? *m_swap->project : Project();
}

// ---------------------------------------------------------------------------
// Export

bool clsTransfer::projectHasLooseItems() const {
    qint32 count = 0;
    for (const FamilyDescriptor* family : ProjectFamilies::All()) {
        const FamilyDescriptor::TransferHooks& hooks = family->Transfer;
        if (hooks.LooseItemCount)
            count += hooks.LooseItemCount();
        else if (hooks.Count)
            count += hooks.Count();
    }
    return count > 0;
}

bool clsTransfer::projectHasAssemblies() const {
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.HasAssemblies && family->Transfer.HasAssemblies()) return true;
    return false;
}

bool clsTransfer::projectIsPhased() const {
    return Project().IsPhased();
}

std::optional<QString> clsTransfer::projectPhase(const QString& typed) const {
    const clsPhases& phases = Project().Phases();
    if (phases.IndexByRef(typed) != 0) return typed;
    // Blanks around a reference do not show in the phase list, so a reference
    // typed without them (or with them) names the one phase that reads the same.
    std::optional<QString> found;
    for (const clsPhase& phase : phases) {
        if (phase.Ref().trimmed() != typed.trimmed()) continue;
        if (found) return std::nullopt;
        found = phase.Ref();
    }
    return found;
}

QString clsTransfer::pathToSaveFiles() const {
    clsSaveFile* store = SaveFileObject();
    return store ? store->PathToSaveFiles() : QString();
}

void clsTransfer::setPathToSaveFiles(const QString& folder) {
    if (clsSaveFile* store = SaveFileObject()) store->setPathToSaveFiles(folder);
}

QString clsTransfer::clientName() const {
    return Haldor().ClientName();
}

QString clsTransfer::projectName() const {
    return Project().ProjectName();
}

QString clsTransfer::contractNo() const {
    return Project().ContractNo();
}

QList<clsTransfer::AssemblyHeader> clsTransfer::assemblyHeaders() const {
    QList<AssemblyHeader> headers;
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.AssemblyHeaders)
            for (const auto& h : family->Transfer.AssemblyHeaders(m_phaseRef))
                headers.append({h.reference, h.quantity, h.connections});
    return headers;
}

void clsTransfer::exportFamilies() {
    // An item takes a record or two: room for that many at once, rather than
    // the output growing (and being copied) step by step. Room never written
    // takes no memory.
    const qint64 items = familiesCount();
    qint64 room = (2 * items + 8) * qint64(transfer::RecordLength);
    // Records that go out to their file a part at a time need room for a part.
    if (m_hqfFile || m_pdzFile) room = std::min<qint64>(room, kStreamPart + transfer::RecordLength);
    if (room < (qint64(1) << 30)) {
        if (m_useHQF) m_hqfOut.reserve(m_hqfOut.size() + qsizetype(room));
        if (m_usePDZ) m_pdzOut.reserve(m_pdzOut.size() + qsizetype(room));
    }
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.TransferFile_Export) family->Transfer.TransferFile_Export(*this);
}

void clsTransfer::stampPhaseExtracted(const QString& ref, const QDateTime& exported) {
    clsPhases& phases = Project().Phases();
    if (const qint32 i = phases.IndexByRef(ref); i != 0) phases.Item(i).setExtracted(exported);
}

void clsTransfer::markProjectDirty() {
    Project().setDirty(true);
}

// ---------------------------------------------------------------------------
// Import

bool clsTransfer::storeDirty() const {
    clsSaveFile* store = SaveFileObject();
    return store && store->Dirty();
}

QString clsTransfer::storeDescription() const {
    clsSaveFile* store = SaveFileObject();
    return store && !store->FileDescription().isEmpty() ? store->FileDescription()
                                                        : QStringLiteral("Project");
}

void clsTransfer::beginImportProject() {
    m_swap = std::make_shared<ImportSwap>();
    m_swap->project = std::make_unique<clsProject>();
    m_importState.clear();
}

void clsTransfer::setImportedProjectNames(const QString& name, const QString& contractNo) {
    if (!m_swap) {
        Project().setProjectName(name);
        Project().setContractNo(contractNo);
        return;
    }
    m_swap->name = name;
    m_swap->contractNo = contractNo;
}

void clsTransfer::commitImportProject() {
    std::unique_ptr<clsProject> project = std::move(m_swap->project);
    QString name = m_swap->name;
    QString contractNo = m_swap->contractNo;
    m_swap.reset();
    m_importState.clear();
    // A new project, never saved, keeps the name and contract number the user
    // gave it; the files' names fill only what was left blank. A project an
    // earlier import made takes the new files' names.
    clsSaveFile* store = SaveFileObject();
    if (HasProject() && Project().Serial() != s_imported && store && store->FileName().trimmed().isEmpty()) {
        if (!Project().ProjectName().trimmed().isEmpty()) name = Project().ProjectName();
        if (!Project().ContractNo().trimmed().isEmpty()) contractNo = Project().ContractNo();
    }
    // Every project has a phase, as the properties dialog leaves it: the
    // entry windows open at once.
    if (project->Phases().Count() == 0) {
        clsPhases phases;
        phases.Add();
        project->setPhases(std::move(phases));
    }
    SetProject(std::move(project));
    s_imported = Project().Serial();
    // The setters retitle the main window, so they wait until the project is the open one.
    Project().setProjectName(name);
    Project().setContractNo(contractNo);
    // The imported project belongs to no file yet: Save asks for a name.
    if (store) {
        store->ResetToNew();
        store->setDirty(true);
    }
    Project().setDirty(true);
}

void clsTransfer::abandonImportProject() {
    m_swap.reset();
    m_importState.clear();
    // The project made aside retitled the main window as it was made: the open
    // project, kept, puts its own caption back.
    if (HasProject()) Project().setProjectName(Project().ProjectName());
}
