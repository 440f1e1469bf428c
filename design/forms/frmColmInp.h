#pragma once
#include "design/forms/DesignFormWidget.h"

class ColmInpForm;

// The column design window: the thin widget over ColmInpForm.
class frmColmInp : public DesignFormWidget {
    Q_OBJECT
public:
    explicit frmColmInp(QWidget* parent = nullptr);

    ColmInpForm& form() const;
    QPushButton* cmdSelSect = nullptr;
    QPushButton* cmdBaseConn = nullptr;
    QPushButton* cmdTopConn = nullptr;
    RQ2Label* resultLabel(int i) const;

protected:
    void showResults() override;

private:
    void buildFields();
    void buildSheet();
    void updateButtons();

    std::map<int, RQ2Label*> m_results;
};

// Makes the column, column base, column top and select-another windows known
// to the program (DesignFormRegistry), so its menus and buttons open them.
void registerColumnDesignForms();
