#pragma once
// The Torvane entry window's two editable grids, driven by their controllers
// from the entry core: the Selected grid (every bar of the project) and the
// hole grid (the buffered bar's holes). This object is the grids' owner.
#include "detailing/grid/IGridOwner.h"

#include <memory>
#include <QObject>

class MSGrid;
class RQComboBox;
class RQTextBox;
class SecEntry;
class clsRQGrid;

class SecEntryGrids : public QObject, public IGridOwner {
    Q_OBJECT
public:
    // The grids and their editors belong to the window; the controllers to this object.
    struct Controls {
        MSGrid* selGrid = nullptr;
        RQTextBox* txtSel = nullptr;
        RQComboBox* cboSel = nullptr;
        MSGrid* holeGrid = nullptr;
        RQTextBox* txtHole = nullptr;
        RQComboBox* cboHole = nullptr;
    };
    SecEntryGrids(SecEntry& core, const Controls& controls, QObject* parent = nullptr);
    ~SecEntryGrids() override;

    clsRQGrid& RQGrid_SelSections() const { return *m_sel; }
    clsRQGrid& RQGrid_HoleGroups() const { return *m_holes; }

private:
    SecEntry& m_core;
    Controls m_c;
    std::unique_ptr<clsRQGrid> m_sel;
    std::unique_ptr<clsRQGrid> m_holes;
};
