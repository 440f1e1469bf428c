#pragma once
#include "design/forms/frmSpanMember.h"

class RailInpForm;

// The side rail design window: the thin widget over RailInpForm.
class frmRailInp : public frmSpanMember {
    Q_OBJECT
public:
    explicit frmRailInp(QWidget* parent = nullptr);

    RailInpForm& form() const;

protected:
    void showResults() override;
};
