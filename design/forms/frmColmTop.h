#pragma once
#include "design/forms/DesignFormWidget.h"

class ColmTopForm;

// The column top connection window: the thin widget over ColmTopForm.
class frmColmTop : public DesignFormWidget {
    Q_OBJECT
public:
    explicit frmColmTop(QWidget* parent = nullptr);

    ColmTopForm& form() const;
    RQ2Label* resultLabel(int i) const { return m_results[i]; }

protected:
    void showResults() override;

private:
    RQ2Label* m_results[3] = {};
};
