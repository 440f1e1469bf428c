/*
 * Passes clsDetailing's request for project properties on to the frmProjProp dialog.
 */
#include "detailing/dialogs/frmProjProp.h"
#include "detailing/project/clsDetailing.h"

void clsDetailing::ShowProjectProperties(bool newProjectDialog) {
    frmProjProp::ShowDialog(newProjectDialog);
}
