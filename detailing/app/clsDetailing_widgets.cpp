/*
 * Opens the project properties dialog, passing on the caller's new-project flag unchanged.
 */
#include "detailing/app/clsDetailing.h"
#include "detailing/app/frmProjProp.h"

void clsDetailing::ShowProjectProperties(bool newProjectDialog) {
    frmProjProp::ShowDialog(newProjectDialog);
}
