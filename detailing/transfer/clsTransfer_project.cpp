// What the transfer commands use of the open project, the design-file object
// and the Selvac model; the import's new project is built here, aside from the
// open one.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/SelvacTransfer.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"

#include <QHash>
#include <QSet>

namespace {
clsSelvacs* selvacsOf(clsProject& project) {
    return SelvacProject::selvacsOf(&project);
}
Assemblies* assembliesOf(clsProject& project) {
    return SelvacProject::assembliesOf(&project);
}

// The registered families' items, by family index. The Selvac bars follow
// them: the frame writes those itself.
qint32 familiesCount() {
    qint32 count = 0;
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.Count) count += family->Transfer.Count();
    return count;
}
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
    qint32 count = familiesCount();
    if (clsSelvacs* bars = selvacsOf(Project())) count += bars->AssemblyMarkCount(QString());
    return count > 0;
}

bool clsTransfer::projectHasAssemblies() const {
    // A PDZ goes to manufacturing only with bars in it. Before the phase is chosen any
    // bar with an assembly mark may be among them; the choice is made again afterwards.
    const bool phased = Project().IsPhased();
    if (clsSelvacs* bars = selvacsOf(Project()))
        for (const clsSVSection& bar : *bars)
            if (!bar.assembly().trimmed().isEmpty() && (phased || bar.Qty() != 0)) return true;
    return false;
}

bool clsTransfer::projectIsPhased() const {
    return Project().IsPhased();
}

bool clsTransfer::projectHasPhase(const QString& ref) const {
    return Project().Phases().IndexByRef(ref) != 0;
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
    clsSelvacs* bars = selvacsOf(Project());
    if (!bars) return headers;
    // Only assemblies that go to manufacturing get a header: those whose mark a bar
    // of this export carries. Connection counts by assembly, in one pass over the bars.
    const bool phased = Project().IsPhased();
    QHash<QString, qint64> connections;
    QStringList carried; // marks in the order the bars carry them first
    QSet<QString> carriedKeys;
    for (clsSVSection& bar : *bars) {
        const QString mark = bar.assembly();
        if (mark.trimmed().isEmpty()) continue;
        const QString key = Assemblies::key(mark);
        connections[key] += bar.ConnectionCount();
        const qint32 quantity = phased ? bar.QtyByPhase(m_phaseRef, false) : bar.Qty();
        if (quantity != 0 && !carriedKeys.contains(key)) {
            carriedKeys.insert(key);
            carried.append(mark);
        }
    }
    QSet<QString> listed;
    const auto add = [&](const QString& reference, qint64 quantity) {
        const QString key = Assemblies::key(reference);
        listed.insert(key);
        headers.append({reference.trimmed(), quantity, connections.value(key)});
    };
    if (Assemblies* list = assembliesOf(Project()))
        for (const assembly& a : *list)
            if (carriedKeys.contains(Assemblies::key(a.Reference()))) add(a.Reference(), a.Quantity());
    // A mark the project holds no assembly for still has its header.
    for (const QString& mark : std::as_const(carried))
        if (!listed.contains(Assemblies::key(mark))) add(mark, 0);
    return headers;
}

void clsTransfer::exportFamilies() {
    // An item takes a record or two: room for that many at once, rather than
    // the output growing (and being copied) step by step. Room never written
    // takes no memory.
    qint64 items = familiesCount();
    if (clsSelvacs* bars = selvacsOf(Project())) items += bars->Count();
    const qint64 room = (2 * items + 8) * qint64(transfer::RecordLength);
    if (room < (qint64(1) << 30)) {
        if (m_useHQF) m_hqfOut.reserve(m_hqfOut.size() + qsizetype(room));
        if (m_usePDZ) m_pdzOut.reserve(m_pdzOut.size() + qsizetype(room));
    }
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Transfer.TransferFile_Export) family->Transfer.TransferFile_Export(*this);
    if (clsSelvacs* bars = selvacsOf(Project())) SelvacTransfer::TransferFile_Export(*bars, *this);
}

void clsTransfer::stampPhaseExtracted(const QString& ref) {
    clsPhases& phases = Project().Phases();
    if (const qint32 i = phases.IndexByRef(ref); i != 0) phases.Item(i).setExtracted(Clock::now());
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
    m_selvacIndex.clear();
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
    const QString name = m_swap->name;
    const QString contractNo = m_swap->contractNo;
    m_swap.reset();
    m_selvacIndex.clear();
    SetProject(std::move(project));
    // The setters retitle the main window, so they wait until the project is the open one.
    Project().setProjectName(name);
    Project().setContractNo(contractNo);
    // The imported project belongs to no file yet: Save asks for a name.
    if (clsSaveFile* store = SaveFileObject()) {
        store->ResetToNew();
        store->setDirty(true);
    }
    Project().setDirty(true);
}

void clsTransfer::abandonImportProject() {
    m_swap.reset();
    m_selvacIndex.clear();
    // The project made aside retitled the main window as it was made: the open
    // project, kept, puts its own caption back.
    if (HasProject()) Project().setProjectName(Project().ProjectName());
}

void clsTransfer::importAssembly(QString& error) {
    if (Assemblies* list = assembliesOf(ImportProject()))
        SelvacTransfer::TransferFile_Import(*list, *this, error);
}

void clsTransfer::importSelvac(QString& error) {
    if (clsSelvacs* bars = selvacsOf(ImportProject()))
        SelvacTransfer::TransferFile_Import(*bars, *this, error);
}
