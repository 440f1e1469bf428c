#pragma once
#include "design/forms/DesignFormWidget.h"

#include <map>

class ConninmsForm;
class RQ2Label;

// The beam-end connection window: the thin widget over ConninmsForm, laid out
// for its design type ("M" one reaction on the first row, "S" three).
class frmConninms : public DesignFormWidget {
    Q_OBJECT
public:
    explicit frmConninms(const QString& desType, QWidget* parent = nullptr);

    ConninmsForm& form() const;
    RQ2Label* resultLabel(int i) const;

protected:
    void showResults() override;

private:
    void buildSheet(double top, bool threeReactions);

    std::map<int, RQ2Label*> m_results;
};
