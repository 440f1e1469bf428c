#pragma once
// What the project core asks of the detailing program's windows. The main
// window installs its implementation; until then (and in tests) every call does
// nothing, as when no window is open.
#include <QString>

class PhaseFollower;
class clsPhaseQtys;

class DetailingWindows {
public:
    virtual ~DetailingWindows() = default;

    // Main window.
    virtual QString AppTitle() const { return QStringLiteral("Detailing Software"); }
    virtual void SetAppCaption(const QString& /*caption*/) {}
    virtual void SetMdiParentMenus(bool /*visible*/) {}
    virtual void SetMenusAndToolbarEnabled(bool /*enabled*/) {}
    // Modal dialogs; they return when closed.
    virtual void ShowProjectProperties(bool /*newProjectDialog*/) {}
    virtual bool ShowReportDetails() { return false; }

    // Entry windows, by family index (FamilyDescriptor::Index); each answers
    // only while its window is open and visible.
    // The working copy of the mark in hand, or null when none is held.
    virtual PhaseFollower* BufferedMark(int /*family*/) { return nullptr; }
    // The quantity rows of the mark in hand, or null.
    virtual clsPhaseQtys* BufferedPhaseQtys(int /*family*/) { return nullptr; }
    // After the phase list changed: show the mark in hand's total and, on the
    // Selected tab, refill the grid.
    virtual void FollowPhases(int /*family*/) {}
    // The project became phased or unphased.
    virtual void SwitchPhased(int /*family*/, bool /*isPhased*/) {}
    // The quantity-by-phase dialog's working rows while it is visible, or null.
    virtual clsPhaseQtys* QtyEntryRows() { return nullptr; }
    // An entry window was loaded (+1) or unloaded (-1); the main window counts them.
    virtual void ChildCountBy(int delta) { (void)delta; }
    // In-house mode: an entry window closed on its order line, having handed
    // its marks back; the main window goes on with the next line.
    virtual void StartOrderTimer() {}

    // The installed implementation; never null.
    static DetailingWindows& current();
    // Installs w (not owned), returning the previous one; nullptr restores the default.
    static DetailingWindows* install(DetailingWindows* w);
};
