#pragma once
// What the design windows ask of the channel design program's main window.
// The main window installs its implementation; until then (and in tests that
// install none) every call does nothing, as when no main window is loaded.
#include <QString>

class DesignShell {
public:
    virtual ~DesignShell() = default;

    // The design-file object's Dirty flag (the caption and Save items follow).
    virtual bool Dirty() const { return false; }
    virtual void setDirty(bool /*dirty*/) {}
    // Print, Print Preview and the Word items (the company object's AllowPrint).
    virtual void setAllowPrint(bool /*allow*/) {}
    // Options "Reset Current Window &Entry".
    virtual void setResetEntryEnabled(bool /*enabled*/) {}
    // Opens a design window by name, or brings it forward when it is open.
    // variant is handed to the window's maker (the beam-end window's design
    // type, "M" or "S"); false when the program has no such window.
    virtual bool ShowForm(const QString& /*name*/, const QString& /*variant*/ = {}) { return false; }
    // Unloads the named window when it is open (a window that is not is left alone).
    virtual void CloseForm(const QString& /*name*/) {}
    // True when the named window is loaded and visible.
    virtual bool FormVisible(const QString& /*name*/) const { return false; }

    // The installed implementation; never null.
    static DesignShell& current();
    // Installs shell (not owned), returning the previous one; null restores the default.
    static DesignShell* install(DesignShell* shell);
};
