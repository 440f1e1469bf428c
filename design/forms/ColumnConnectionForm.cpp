#include "design/forms/ColumnConnectionForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/ColmInpForm.h"
#include "design/forms/DesignShell.h"

bool ColumnConnectionForm::ColumnFormVisible() const {
    return DesignShell::current().FormVisible(ColmInpForm::name());
}

void ColumnConnectionForm::setUpLoad() {
    const bool columnMode = ColumnFormVisible();
    m_defaultPosition = columnMode ? 4 : 5;
    m_sectionName = columnMode ? Name() + QStringLiteral("_Design") : Name();
    setHelp(QStringLiteral("cboShape"), ListHelpText(), QStringLiteral("cboShape"));
    setHelp(QStringLiteral("txtSecRef"),
            QStringLiteral(
                "Select the Selvac section reference, press F4 key (or click arrow to right of field with "
                "mouse) to view choices"),
            QStringLiteral("txtSecRef"));
}

void ColumnConnectionForm::refillSections() {
    // The column's own range, beside the column or alone: the section it handed
    // over, or the one a design file holds, is listed whatever range another
    // case has switched in since.
    const bool compound = text(QStringLiteral("cboShape")) == DesignVocabulary::Shape().text(1);
    refillList(QStringLiteral("txtSecRef"),
               sectionReferences(compound, design().handOverTable(QStringLiteral("C"))));
}
