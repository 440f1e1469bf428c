#pragma once
// The frame every design input window of the channel design program is built
// on (column, column base, column top, beam-end connection, mezzanine floor
// beam, side rail), and the select-another-section dialog as far as it shares
// it. A window is two classes, as everywhere in the programs:
//
//   - a core class deriving from DesignFormFrame (Qt Core only, testable
//     without a display). It holds the window's field values, its checks in
//     their order, its rules between fields and its Select, and reads and
//     writes the design object (SVDesign()). The frame gives it the flags and
//     rules below; it overrides SaveFields, ResetFields and DisplayResults and,
//     where its row of the per-window table says so, ApplySheetButtons and
//     ZeroResultBoxes.
//   - a widget deriving from frmDesignForm, which lays out the fields and
//     mirrors the core (see frmDesignForm.h).
//
// The frame's rules, for the core to call or rely on:
//   - Loading: set while the window fills its own fields (its load, its
//     DisplayResults, its reset of values); use LoadingScope so it is put back
//     on every path. Edits made meanwhile do not count.
//   - Edited(): the change rule. Call it first thing in every field's change
//     handler and every range option click, whoever made the change; when not
//     Loading it sets Changed: the design file becomes dirty and a shown
//     results sheet is hidden (which closes the dependent windows and zeroes
//     the result boxes). The window's own reaction follows the call.
//   - ResultsSheetVisible: setting it shows or hides the sheet (signal
//     ResultsSheetVisibleChanged, which the widget mirrors), re-applies the
//     window's buttons (ApplySheetButtons), gives the print permission and,
//     when hidden, closes the dependent windows and zeroes the result boxes.
//   - RangeOption: "Dedezar", "Extended", "Special" or "" (none chosen); any
//     other text is ignored. The window shows it; only the design file changes it.
//   - HelpText(): the text a field puts on the help line (with the field's tag
//     when the design object's WinDiagnostics is on).
//   - Activate() / Unload(): what the main window's menus and print
//     permission do when the window becomes active and when it closes; the
//     widget base calls them.
//   - FinishLoad(): the end of every load: the sheet hidden, the reset item on.
//   - Say(): a failed check or an engine message: OK only, no icon, the
//     program's title; one message at a time.
// Opening other windows (Select Another, Base Connection, Connection Design)
// goes through DesignShell::current().ShowForm(name, variant), with the
// hand-over done on the design object first.
#include <QObject>
#include <QString>
#include <QStringList>

class DesignShell;

class DesignFormFrame : public QObject {
    Q_OBJECT
public:
    // One window's row of the per-window table.
    struct Traits {
        QString Name;    // the window's name: "frmColmInp"; reports are "rep" + Name
        QString Caption; // "Column Design"
        // Windows closed when the sheet is hidden and when this window unloads,
        // in this order ("frmSelAnotherSect", "frmConninpc", "frmColmTop").
        QStringList DependentWindows;
        bool HasRange = false;
        // The select-another dialog: on activation printing and the reset
        // item go off instead of following a sheet.
        bool IsDialog = false;
    };

    explicit DesignFormFrame(Traits traits, QObject* parent = nullptr);
    ~DesignFormFrame() override;

    const Traits& traits() const { return m_traits; }
    QString Name() const { return m_traits.Name; }
    QString Caption() const { return m_traits.Caption; }
    // Some windows change their caption by variant (the beam-end window).
    void setCaption(const QString& caption);

    // ---- the window's own members, called by name from the main window
    // Copies the fields into the design object (before a save, and by Select).
    virtual void SaveFields() {}
    // Puts the window's default inputs back into its fields (Options
    // "Reset Current Window Entry"); these count as edits.
    virtual void ResetFields() {}
    // Writes the current result into the sheet (Select, and the select-another dialog).
    virtual void DisplayResults() {}

    // ---- flags
    bool Loading() const { return m_loading; }
    void setLoading(bool loading) { m_loading = loading; }
    class LoadingScope {
    public:
        explicit LoadingScope(DesignFormFrame& frame) : m_frame(frame), m_was(frame.Loading()) {
            frame.setLoading(true);
        }
        ~LoadingScope() { m_frame.setLoading(m_was); }
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        DesignFormFrame& m_frame;
        bool m_was;
    };

    // The change rule (see above).
    void Edited();
    bool Changed() const { return m_changed; }
    // True marks the design dirty and hides a shown sheet; the windows never set it back.
    void setChanged(bool changed);

    bool ResultsSheetVisible() const { return m_sheetVisible; }
    void setResultsSheetVisible(bool visible);

    QString RangeOption() const { return m_range; }
    void setRangeOption(const QString& range);
    // Whether the "Special" option is offered (the design object's SpecialRange).
    static bool SpecialRangeShown();

    // ---- help texts
    // The text of a field with its own text: the text, and " [tag]" with
    // WinDiagnostics on. A field without one (empty ownText) reads "Help not
    // defined [tag]" with WinDiagnostics on, else defaultText (the help line's).
    static QString HelpText(const QString& ownText, const QString& tag, const QString& defaultText);
    // The same with WinDiagnostics given.
    static QString HelpText(const QString& ownText, const QString& tag, const QString& defaultText,
                            bool diagnostics);
    // Every list's own text.
    static QString ListHelpText();

    // ---- life of the window
    // The end of the load: the sheet hidden, the main window's reset item on.
    void FinishLoad();
    // The window became the active child.
    void Activate();
    // The window unloads; wasActive when it was the active child then.
    void Unload(bool wasActive);

    // A message box with only an OK button, no icon and the program's title.
    static void Say(const QString& message);
    static QString ApplicationTitle() { return QStringLiteral("Selvac Design Software"); }

Q_SIGNALS:
    void ResultsSheetVisibleChanged(bool visible);
    void RangeOptionChanged(const QString& range);
    void CaptionChanged(const QString& caption);

protected:
    // The window's buttons that follow the sheet (its row of the table);
    // called each time the sheet is set, with the design object's conditions
    // read afresh.
    virtual void ApplySheetButtons(bool /*shown*/) {}
    // Zeroes the result boxes of the window's row when the sheet is hidden;
    // runs with Loading set, so the boxes' changes are not counted as edits.
    virtual void ZeroResultBoxes() {}

private:
    void closeDependents();

    Traits m_traits;
    bool m_loading = false;
    bool m_changed = false;
    bool m_sheetVisible = false;
    QString m_range;
};
