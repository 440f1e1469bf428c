#pragma once
// The window every design input window derives from (see DesignFormFrame.h
// for the split into core and widget). The base makes the controls the frame
// names and keeps them in step with the core:
//   - picResultsSheet (white; put the result labels in it, with a layout of
//     your own) on picShadow inside the grey panel pnlResults: place
//     pnlResults below the buttons. Both pictures follow the core's
//     ResultsSheetVisible.
//   - cmdSelect "&Select" (connect it to your Select; call LetPendingRun()
//     first, and stop when it returns false) and cmdCancel "&Cancel" (closes
//     the window, already wired).
//   - fraRange "&Range" with optArray[0..2] "Dedezar", "Extended", "Special "
//     (only when the core's traits have HasRange): disabled, following the core's
//     RangeOption, placed by the design object's SpecialRange.
//   - rqfrm, the window-position memory.
// What the derived widget does, in its constructor:
//   1. Make its fields (RQTextBox, RQComboBox, RQ2Label) with their object
//      names as tags ("txtInpFld1", "cboShape"); register each entry field and
//      list with addField, before connecting its own Change handlers, so the
//      change rule runs first. Numbers: SetUpNumber.
//   2. Lay out the fields, the buttons, fraRange and pnlResults.
//   3. SetUpWindowPosition(defaultPosition, sectionName), then SetUpHelpLine(),
//      then fill lists and values from the design object under a LoadingScope,
//      then core().FinishLoad().
// Activation and unloading are handled here and by the main window: the main
// window calls core().Activate() when the window becomes the active child;
// closing the window (Cancel, close box, New/Open, a parent window) runs
// core().Unload(). Each window exists once: the main window makes it through
// DesignFormRegistry and it is deleted when it closes.
#include "design/forms/DesignFormFrame.h"

#include <array>
#include <memory>
#include <QList>
#include <QMap>
#include <QWidget>

class QFrame;
class QGroupBox;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class RQComboBox;
class RQForm;
class RQTextBox;

class frmDesignForm : public QWidget {
    Q_OBJECT
public:
    // Takes the window's core; the window's object name and caption are the core's.
    explicit frmDesignForm(std::unique_ptr<DesignFormFrame> core, QWidget* parent = nullptr);
    ~frmDesignForm() override;

    DesignFormFrame& core() const { return *m_core; }

    QWidget* pnlResults = nullptr;
    QFrame* picShadow = nullptr;
    QFrame* picResultsSheet = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* fraRange = nullptr; // null without a range
    std::array<QRadioButton*, 3> optArray{};
    RQForm* rqfrm = nullptr;

    // ---- load steps
    // The window-position set-up: the designed size (the widget's size hint
    // unless resized before), the default position code (1 top left, 4 top
    // centre, 5 centred), the section (the window's name when empty), no
    // last size, the last position when window positions are kept.
    void SetUpWindowPosition(int defaultPosition, const QString& sectionName = {});
    // Gives every registered field the help line and its help text.
    void SetUpHelpLine();

    // ---- fields
    // Registers an entry field with its own help text (empty: none of its
    // own); its Change runs the change rule.
    void addField(RQTextBox* box, const QString& helpText);
    // Registers a list; its help text is the lists' one.
    void addField(RQComboBox* list);
    const QList<QWidget*>& fields() const { return m_fields; }
    // A number box: shown through format ("0.000"), typed under mask
    // ("##0.000"), a leading "-" only when signedAllowed.
    static void SetUpNumber(RQTextBox* box, const QString& format, const QString& mask,
                            bool signedAllowed = false);
    // While one box of the pair has the focus, the other shows FocusBy 3.
    void addFocusPair(RQTextBox* a, RQTextBox* b);

    // Lets waiting window messages run, so a field being left finishes its
    // own change handling before a button reads the fields (keys and clicks
    // wait for the button's command). False when one of them closed the
    // window, or deleted it: the command is then not run for a window gone.
    bool LetPendingRun();

    // The MDI frame the window sits in, or null.
    QMdiSubWindow* subWindow() const;
    // Closes the window (its MDI frame when it has one).
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSheet(bool visible);
    void showRange(const QString& range);

    std::unique_ptr<DesignFormFrame> m_core;
    QList<QWidget*> m_fields;
    QMap<QWidget*, QString> m_helpTexts;
    bool m_unloaded = false;
};
