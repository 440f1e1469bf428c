#include "design/forms/SpanMemberForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignShell.h"
#include "platform/vb/VbNumbers.h"

SpanMemberForm::SpanMemberForm(Traits traits, QString type, QString spanField, QString centresField)
    : DesignFormModel(std::move(traits)), m_type(std::move(type)), m_span(std::move(spanField)),
      m_centres(std::move(centresField)) {}

QString SpanMemberForm::limitText(float limit) {
    return vb::Format(double(limit), QStringLiteral("##.#"));
}

void SpanMemberForm::finishSelect(const Outcome& outcome) {
    if (outcome.selected) {
        {
            // The selection's own span and centres are no edit of the user's.
            LoadingScope loading(*this);
            setNumber(m_span, outcome.span);
            setNumber(m_centres, outcome.centres);
        }
        DisplayResults();
        if (!outcome.jointWarning.isEmpty()) Say(outcome.jointWarning);
    } else {
        // The flange restriction list is always shut, so the focus stays where it is.
        if (!outcome.flangeError.isEmpty()) Say(outcome.flangeError);
        if (!outcome.noSectionError.isEmpty()) message(outcome.noSectionError, m_span);
    }
    setResultsSheetVisible(outcome.selected);
}

void SpanMemberForm::ApplySheetButtons(bool shown) {
    const bool bolts = shown && !boltsFailed();
    m_selectAnotherEnabled = bolts;
    m_connectionEnabled = bolts && connectionPossible();
    Q_EMIT buttonsChanged();
}

void SpanMemberForm::SelectAnother() {
    closeDependentWindows();
    design().setSelectAnother_Type(m_type);
    engineSelectAnother();
    DesignShell::current().ShowForm(QStringLiteral("frmSelAnotherSect"));
}

void SpanMemberForm::ConnectionDesign() {
    closeDependentWindows();
    engineConnectionDesign();
    DesignShell::current().ShowForm(QStringLiteral("frmConninms"), m_type);
}
