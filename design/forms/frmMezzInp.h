#pragma once
#include "design/forms/frmSpanMember.h"

class MezzInpForm;

// The mezzanine floor beam design window: the thin widget over MezzInpForm.
class frmMezzInp : public frmSpanMember {
    Q_OBJECT
public:
    explicit frmMezzInp(QWidget* parent = nullptr);

    MezzInpForm& form() const;

protected:
    void showResults() override;
};

// Makes the floor beam, side rail and beam-end connection windows known to the
// program (DesignFormRegistry), so its menus and buttons open them.
void registerBeamDesignForms();
