/*
 * Keeps a design window's changed flag, results sheet and range option in step with the
 * application shell. An edit outside loading marks the design dirty and takes down a visible
 * sheet, which in turn withdraws printing, closes dependent windows and zeroes the result boxes.
 * Print and reset permissions belong to the one current shell, so Activate sets them again for the
 * window coming forward and Unload clears them only for the active one.
 */
#include "design/forms/DesignFormFrame.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"
#include "framework/clsCommon.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

DesignFormFrame::DesignFormFrame(Traits traits, QObject* parent)
    : QObject(parent), m_traits(std::move(traits)) {}

DesignFormFrame::~DesignFormFrame() = default;

void DesignFormFrame::setCaption(const QString& caption) {
    m_traits.Caption = caption;
    Q_EMIT CaptionChanged(caption);
}

void DesignFormFrame::Edited() {
    if (!m_loading) setChanged(true);
}

void DesignFormFrame::setChanged(bool changed) {
    m_changed = changed;
    // Clearing the flag stops here: the shell stays dirty and the sheet stays as it is.
    if (!changed) return;
    DesignShell& shell = DesignShell::current();
    if (!shell.Dirty()) shell.setDirty(true);
    // Results hold only for the inputs they were worked out from, so a change hides them.
    if (m_sheetVisible) setResultsSheetVisible(false);
}

void DesignFormFrame::setResultsSheetVisible(bool visible) {
    m_sheetVisible = visible;
    Q_EMIT ResultsSheetVisibleChanged(visible);
    ApplySheetButtons(visible);
    DesignShell::current().setAllowPrint(visible);
    if (visible) return;
    closeDependents();
    // The result boxes are the window's own output: zeroing them is no edit of the design.
    const LoadingScope quiet(*this);
    ZeroResultBoxes();
}

void DesignFormFrame::setRangeOption(const QString& range) {
    // An unknown range is ignored without a signal, and the earlier option stands.
    if (DesignVocabulary::Range().indexOf(range) == -1) return;
    m_range = range;
    Q_EMIT RangeOptionChanged(range);
}

bool DesignFormFrame::SpecialRangeShown() {
    return SVDesign().SpecialRange();
}

QString DesignFormFrame::ListHelpText() {
    return QStringLiteral("Press F4 key (or click arrow to right of field with mouse) to view choices");
}

QString DesignFormFrame::HelpText(const QString& ownText, const QString& tag, const QString& defaultText) {
    return HelpText(ownText, tag, defaultText, SVDesign().WinDiagnostics());
}

// With text "Pick" and tag "X", diagnostics give "Pick [X]" and otherwise "Pick". Without own text
// they give "Help not defined [X]", otherwise the default text.
QString DesignFormFrame::HelpText(const QString& ownText, const QString& tag, const QString& defaultText,
                                  bool diagnostics) {
    const QString tagged = " [" + tag + "]";
    if (ownText.isEmpty()) return diagnostics ? "Help not defined" + tagged : defaultText;
    return diagnostics ? ownText + tagged : ownText;
}

void DesignFormFrame::FinishLoad() {
    setResultsSheetVisible(false);
    DesignShell::current().setResetEntryEnabled(true);
}

void DesignFormFrame::Activate() {
    DesignShell& shell = DesignShell::current();
    if (m_traits.IsDialog) {
        shell.setAllowPrint(false);
        shell.setResetEntryEnabled(false);
    } else {
        // Reapplying the stored state restores this window's print permission after another window
        // has held the shell; a hidden sheet also has its dependents closed and boxes zeroed
        // again.
        setResultsSheetVisible(m_sheetVisible);
        shell.setResetEntryEnabled(true);
    }
    SVDesign().setMdiParentMenus(false);
}

void DesignFormFrame::Unload(bool wasActive) {
    // A window closed in the background must not disturb the permissions of the active one, but
    // its dependents close either way.
    if (wasActive) {
        DesignShell& shell = DesignShell::current();
        shell.setAllowPrint(false);
        shell.setResetEntryEnabled(false);
        SVDesign().setMdiParentMenus(true);
    }
    closeDependents();
}

void DesignFormFrame::closeDependents() {
    for (const QString& name : std::as_const(m_traits.DependentWindows))
        DesignShell::current().CloseForm(name);
}

void DesignFormFrame::Say(const QString& message) {
    Common().MsgBox(message, vb::vbOKOnly, ApplicationTitle());
}
