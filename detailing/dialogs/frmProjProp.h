#pragma once
// "New Project" / "Project Properties": names the project, gives its contract
// number, makes it phased or not and keeps its phases. The phases are edited
// in a copy that OK writes into the project (which brings every mark's
// quantities by phase into line); Cancel leaves the project as it was.
//
// Opened through clsDetailing::ShowProjectProperties, which calls ShowDialog.
#include "detailing/grid/IGridOwner.h"

#include <functional>
#include <memory>
#include <QDialog>
#include <QString>

class MSGrid;
class QFrame;
class QGroupBox;
class QPushButton;
class RQ2CheckBox;
class RQ2Label;
class RQForm;
class RQResize;
class RQTextBox;
class clsPhases;
class clsRQGrid;

class frmProjProp : public QDialog, public IGridOwner {
    Q_OBJECT
public:
    // The result of exec() when the user asked to open an existing project.
    static constexpr int OpenExistingResult = 2;

    explicit frmProjProp(QWidget* parent = nullptr);
    ~frmProjProp() override;

    // Shows a fresh dialog of that variant modally and returns when it has
    // closed. Open Existing closes the dialog first and then runs the File
    // Open command; when that open is abandoned the dialog comes back as it was.
    static void ShowDialog(bool newProjectDialog);
    // The File Open command Open Existing runs; the main window puts its own in.
    // Without one, nothing is opened and the dialog comes back.
    static void setOpenExistingCommand(std::function<void()> command);

    bool NewProjectDialog() const { return m_NewProjectDialog; }
    void setNewProjectDialog(bool value) { m_NewProjectDialog = value; }
    bool SkipClick() const { return m_SkipClick; }
    void setSkipClick(bool value) { m_SkipClick = value; }
    QString ProjectName() const;
    void setProjectName(const QString& value);
    QString ContractNo() const;
    void setContractNo(const QString& value);
    bool IsPhased() const;
    void setIsPhased(bool value);
    bool ShowAtStart() const;
    void setShowAtStart(bool value);
    clsPhases& Buffer_Phases() { return m_Buffer_Phases; }
    void setBuffer_Phases(clsPhases phases);

    // Appends a line per problem of the buffered phases; true when there is none.
    bool ValOK_Buffer_Phases(QString& strErrMsg) const;
    // Checks the dialog and shows what is wrong.
    bool ValOK();

    // The phases grid's controller (replaced whenever Phases is ticked or cleared).
    clsRQGrid* RQGrid_Phases() const { return m_grid.get(); }

    // IGridOwner
    void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                            bool& blnCancel) override;
    void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) override;
    void GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) override;

    void setVisible(bool visible) override;

    QGroupBox* fraClient;
    RQ2Label* lblClientNameCaption;
    RQ2Label* lblClientName;
    RQ2Label* lblClientTelCaption;
    RQ2Label* lblClientTel;
    RQ2Label* lblClientFaxCaption;
    RQ2Label* lblClientFax;
    QPushButton* cmdClientDetails;
    RQ2Label* lblProjectName;
    RQTextBox* txtProjectName;
    RQ2Label* lblContractNo;
    RQTextBox* txtContractNo;
    QGroupBox* fraPhases;
    RQ2CheckBox* chkPhases;
    QPushButton* cmdPhaseNew;
    QPushButton* cmdPhaseDelete;
    RQ2Label* lblWeightCaption;
    RQ2Label* lblWeight;
    MSGrid* grdPhases;
    QFrame* linShadow;
    QFrame* linHighLight;
    RQTextBox* txtPhaseRef;
    QPushButton* cmdOpenExisting;
    RQ2CheckBox* chkShowAtStart;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    RQForm* rqfrm;
    RQResize* rqResize;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void SetupPhasesGrid();
    void RefreshPhasesGrid();
    void ShowPhaseRow(int lngIndex);
    void placeGridLines();
    // Writes an open reference editor's text into its cell and phase, as leaving it would.
    void commitEditor();
    void chkPhases_Click();
    void cmdPhaseNew_Click();
    void cmdPhaseDelete_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdClientDetails_Click();
    void cmdOpenExisting_Click();

    bool m_NewProjectDialog = false;
    bool m_SkipClick = false;
    bool m_loaded = false;
    // Held apart so that the files that open the dialog need not see the phases.
    std::unique_ptr<clsPhases> m_heldPhases;
    clsPhases& m_Buffer_Phases;
    std::unique_ptr<clsRQGrid> m_grid;
};
