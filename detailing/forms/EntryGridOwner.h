#pragma once
// The base of the entry windows' grid owners: each window has a Selected grid
// (every bar of the project) and a hole grid (the buffered bar's holes), each
// driven through its own controller with a text box and a list as editors.
// The owner of both lays them out, fills them and answers their callbacks.
#include "detailing/forms/GridCells.h"
#include "detailing/grid/IGridOwner.h"

#include <memory>
#include <QObject>
#include <QString>
#include <vector>

class MSGrid;
class QEvent;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

class EntryGridOwner : public QObject, public IGridOwner {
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
    ~EntryGridOwner() override;

    clsRQGrid& RQGrid_SelSections() const { return *m_sel; }
    clsRQGrid& RQGrid_HoleGroups() const { return *m_holes; }

protected:
    EntryGridOwner(const Controls& controls, QObject* parent);

    // Each column's editor: the text box or the list its description names.
    static void addEditorCells(clsRQGrid& rq, const std::vector<GridCells::Column>& columns, RQTextBox* text,
                               RQComboBox* list);
    // A key the Selected grid's revision-letter cell refuses: it takes
    // capitals, Backspace and the keys that move on only.
    static bool refusedRevisionKey(const QEvent* event);
    // The hole-grid editor's text differs from the one it took its cell with
    // (which it then becomes).
    bool holeEditorChanged(const QString& text);

    Controls m_c;
    std::unique_ptr<clsRQGrid> m_sel;
    std::unique_ptr<clsRQGrid> m_holes;
    // The hole-grid editor's text when it took its cell.
    QString m_holeMemo;
};
