#pragma once
#include "design/forms/DesignFormWidget.h"

class ConninpcForm;

// The column base connection window: the thin widget over ConninpcForm.
class frmConninpc : public DesignFormWidget {
    Q_OBJECT
public:
    explicit frmConninpc(QWidget* parent = nullptr);

    ConninpcForm& form() const;
    RQ2Label* resultLabel(int i) const { return m_results[i]; }

protected:
    void showResults() override;

private:
    RQ2Label* m_results[9] = {};
};
