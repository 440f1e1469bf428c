#pragma once
#include "design/forms/frmDesignForm.h"

#include <QIcon>
#include <QList>

class SelAnotherSectModel;
class QTableWidget;
class RQHelpLine;

// The select-another-section dialog: the list of the case in a grid, the row
// of the section shown now chosen at opening. Enter or a double click takes
// the chosen row when it may be taken, and beeps otherwise; Escape closes it
// without a choice.
class frmSelAnotherSect : public frmDesignForm {
    Q_OBJECT
public:
    explicit frmSelAnotherSect(QWidget* parent = nullptr);

    SelAnotherSectModel& model() const { return *m_model; }
    QTableWidget* grid() const { return m_grid; }
    // Fills the grid from the model's list.
    void fill();
    // Enter, a double click or OK: the choice, or a beep when it is not allowed.
    void choose();

    // The three row icons: a further passing section, the one Select chose, a failing one.
    static QList<QIcon> icons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SelAnotherSectModel* m_model;
    RQHelpLine* m_helpLine;
    QTableWidget* m_grid;
};
