// The detailing program's small dialogs: project properties (both variants),
// quantity by phase and copy mark, each over a phased project with marks.
#include "detailing/app/ProgramWiring.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/dialogs/frmQtyEntry.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/CopyMarkOwner.h"
#include "detailing/project/QtyEntryOwner.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/vb/VbDate.h"
#include "tools/screenshots/ScreenshotRegistry.h"
#include "detailing/project/clsPhases.h"

#include <QDateTime>

namespace {
QDateTime at(int day, int hour) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, 15, 40));
}

void phasedProject() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(QStringLiteral("Detailing Software"));
    haldor.SetProgramPaths(QStringLiteral("Detailing"));
    haldor.setClientName(QStringLiteral("Northfield Steel Frames Ltd"));
    haldor.setClientTel(QStringLiteral("01632 960123"));
    haldor.setClientFax(QStringLiteral("01632 960124"));
    // The path to the settings file is asked for only after SetProgramPaths has been given the
    // program name.
    SetDetailing(std::make_unique<clsDetailing>(haldor.PathToApplicationINI()));
    basDetailing::RegisterFamilyModels();
    auto project = std::make_unique<clsProject>();
    project->setProjectName(QStringLiteral("Warehouse Extension"));
    project->setContractNo(QStringLiteral("C-24-0117"));
    project->setIsPhased(true);
    clsPhases phases;
    const char* refs[] = {"Phase 1", "Phase 2", "Mezzanine"};
    for (int i = 0; i < 3; ++i) {
        clsPhase& phase = phases.Add();
        phase.setRef(QString::fromLatin1(refs[i]));
        phase.setCreated(at(4 + i, 9));
        // The phases get different histories. Phase 1 is created on the 4th, revised on the 11th
        // and extracted on the 12th; Phase 2 is created on the 5th and revised on the 12th;
        // Mezzanine is created on the 6th and has nothing more.
        if (i < 2) phase.setRevised(at(11 + i, 14));
        if (i == 0) phase.setExtracted(at(12, 16));
    }
    // The phases move into the project and the project then moves into the global state, so
    // neither local may be used afterwards.
    project->setPhases(std::move(phases));
    SetProject(std::move(project));
}

// An entry window with a Selvac bar in hand.
struct SelvacWindow : QWidget, QtyEntryOwner, CopyMarkOwner {
    clsPhaseQtys rows;
    SelvacWindow() {
        setObjectName(QStringLiteral("frmSVEntry"));
        // These rows repeat the phase names and dates of phasedProject(), and the two should be
        // changed together. Phase 1 is revised on the 11th at 14:15 and extracted on the 12th at
        // 16:15 in both places.
        rows.Add(clsPhaseQtys::NewRow{.PhaseRef = QStringLiteral("Phase 1"),
                                      .Qty = qint16(12),
                                      .RevCode = QStringLiteral("A"),
                                      .revised = at(11, 14),
                                      .ExtCode = QStringLiteral("A"),
                                      .extracted = at(12, 16)});
        rows.Add(clsPhaseQtys::NewRow{.PhaseRef = QStringLiteral("Phase 2"),
                                      .Qty = qint16(4),
                                      .RevCode = QStringLiteral("B"),
                                      .revised = at(12, 14)});
        rows.Add(clsPhaseQtys::NewRow{.PhaseRef = QStringLiteral("Mezzanine"), .Qty = qint16(0)});
    }
    // The dialog gets a pointer to the window's own rows, not a copy, so a change made through it
    // stays for later users of this window.
    clsPhaseQtys* QtyEntry_Buffer_PhaseQtys() override { return &rows; }
    void CopyMark_frmLoad(frmCopyMark& dialog) override {
        dialog.cboArray[0]->AddItems({"R101", "R102", "R103", "C201"});
        dialog.cboArray[0]->setText(QStringLiteral("R102"));
    }
};

SelvacWindow& selvacWindow() {
    // Made on the first call because a QWidget needs the application object, which does not exist
    // yet while the static entries are constructed. It is never deleted, so an owner pointer kept
    // by a dialog stays valid.
    static SelvacWindow* window = new SelvacWindow;
    return *window;
}
} // namespace

static const ScreenshotRegistry::Entry newProject(QStringLiteral("frmProjProp_new"), QSize(), [] {
    phasedProject();
    auto* dialog = new frmProjProp;
    // The same dialog class serves both variants; this switch alone separates this picture from
    // the plain properties one.
    dialog->setNewProjectDialog(true);
    return dialog;
});

static const ScreenshotRegistry::Entry properties(
    QStringLiteral("frmProjProp"), QSize(),
    [] {
        phasedProject();
        return new frmProjProp;
    },
    [](QWidget* w) {
        auto* dialog = static_cast<frmProjProp*>(w);
        dialog->txtProjectName->setFocus();
    });

static const ScreenshotRegistry::Entry quantities(QStringLiteral("frmQtyEntry"), QSize(), [] {
    phasedProject();
    return new frmQtyEntry(&selvacWindow());
});

static const ScreenshotRegistry::Entry copyMark(
    QStringLiteral("frmCopyMark"), QSize(),
    [] {
        phasedProject();
        return new frmCopyMark(&selvacWindow());
    },
    [](QWidget* w) {
        auto* dialog = static_cast<frmCopyMark*>(w);
        dialog->txtArray[0]->setFocus();
        // The focus is given first, and the new mark is then entered with insert.
        dialog->txtArray[0]->insert(QStringLiteral("R104"));
    });
