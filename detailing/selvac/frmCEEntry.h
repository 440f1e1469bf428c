#pragma once
// "Crimpend & Notch Entry": the forming and notches of both ends of the bar an
// entry core holds, chosen from picture buttons with their lengths and depths
// typed in. The values live in a CEEntry; this window shows them and passes
// the user's actions on. The result is the function's value:
//     if (auto v = frmCEEntry::Ask(core, this)) { CEEntry::Apply(core, *v); ... }
// OK hands back the values only when every check passed; Cancel, Esc and the
// close box hand back nothing, so no earlier answer can be read again.
#include "detailing/selvac/CEEntry.h"

#include <array>
#include <memory>
#include <optional>
#include <QDialog>

class QLabel;
class QPushButton;
class RQ2CheckBox;
class RQComboBox;
class RQForm;
class RQTextBox;
class SVEntry;

class frmCEEntry : public QDialog {
    Q_OBJECT
public:
    frmCEEntry(const SVEntry& entry, QWidget* parent = nullptr);
    ~frmCEEntry() override;

    // Shows the dialog modally over the entry core's buffer.
    static std::optional<CEEntry::Values> Ask(const SVEntry& entry, QWidget* parent);
    // What an entry window's ShowCEEntry does: asks, and on OK applies the
    // answer to the entry core; true after OK.
    static bool AskAndApply(SVEntry& entry, QWidget* parent);
    // The values after OK; empty before and after Cancel.
    const std::optional<CEEntry::Values>& Result() const { return m_result; }

    CEEntry& Core() { return *m_core; }
    // Forming button i of an end (the picture buttons).
    QWidget* FormingButton(bool left, int forming) const;

    // Controls by their window names: 0 left, 1 right for the check boxes;
    // 0 right, 1 left for the notch lists.
    std::array<RQ2CheckBox*, 2> chkArray{};
    std::array<RQComboBox*, 2> cboArray{};
    std::array<QLabel*, 3> lblArray{};
    std::array<RQTextBox*, CEEntry::BoxCount> txtArray{};
    // 0 left profile, 1 right profile, 2 the notch picture.
    std::array<QWidget*, 3> picArray{};
    std::array<QPushButton*, 2> cmdArray{};
    RQForm* rqfrm = nullptr;

    // The pictures' own drawing and the buttons' events.
    void Refresh();
    void FormingClicked(bool left, int forming);
    void FormingSpace(bool left, int forming);
    void FormingHover(bool left, int forming, bool on);

private:
    void Form_Load();
    void placeNotchTypes();
    void cboArray_Change(int index);
    void chkArray_Click(int index);
    void txtArray_Change(int index);
    void cmdOK_Click();

    std::unique_ptr<CEEntry> m_core;
    std::array<std::array<QWidget*, 3>, 2> m_forming{};
    std::optional<CEEntry::Values> m_result;
    bool m_refreshing = false;
};
