/*
 * Runs the shared life of the span-member windows from the Member table given by each subclass.
 * Load copies the design's values into the fields and SaveFields copies them back; Select checks
 * the fields, saves them, runs the engine and shows the outcome. Subclasses add their own rules,
 * checks and results through overrides. Span and centres stand at positions 0 and 1 of the inputs,
 * and several methods here rely on that.
 */
#include "design/forms/SpanMemberForm.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignVocabulary.h"
#include "design/forms/DesignShell.h"
#include "platform/vb/VbNumbers.h"

// The base class is initialised before m_member, so it reads the name and caption before the move
// empties the argument.
SpanMemberForm::SpanMemberForm(Member member)
    : DesignFormModel({member.name,
                       member.caption,
                       {QStringLiteral("frmSelAnotherSect"), QStringLiteral("frmConninms")},
                       true,
                       false}),
      m_member(std::move(member)) {
    // The span and the centres, which the selection writes back.
    using V = SpanMemberValues;
    const auto& values = m_member.engine.values;
    // Centres are prepended first and span second, which leaves span at index 0 and centres at 1,
    // ahead of the subclass's own inputs.
    m_member.inputs.prepend(numberInput(m_member.centresField, "0.000", "0.000", values, &V::Centres,
                                        V::Centres_Default(), "txtInpFld1"));
    m_member.inputs.prepend(
        numberInput(spanField(), "#0.000", "0.000", values, &V::Span, V::Span_Default(), "txtInpFld0"));
    for (const Input& in : std::as_const(m_member.inputs)) {
        if (in.list)
            addList(in.field, in.list->texts());
        else
            addNumber(in.field, in.mask, in.format);
    }
    // These boxes show results. Staying out of the inputs keeps them out of loading, saving and
    // the focus order.
    for (const QString& box : std::as_const(m_member.factoredBoxes))
        addNumber(box, QString(), QStringLiteral("0.000"));
}

QStringList SpanMemberForm::focusOrder() const {
    QStringList order;
    for (const Input& in : m_member.inputs)
        order.append(in.field);
    return order;
}

QString SpanMemberForm::defaultHelp(const char* value) {
    return QStringLiteral("Default value is ") + QLatin1String(value);
}

// One decimal place hides the single-precision error: 6.1f widens to about 6.0999999 and still
// prints as 6.1.
QString SpanMemberForm::limitText(float limit) {
    return vb::Format(double(limit), QStringLiteral("##.#"));
}

void SpanMemberForm::Load() {
    for (const Input& in : std::as_const(m_member.inputs))
        setHelp(in.field, in.list ? ListHelpText() : in.help, in.list ? in.field : in.helpTag);
    {
        // Keeps the stored values from counting as the user's edits; the scope closes before
        // FinishLoad runs.
        LoadingScope loading(*this);
        clsSVDesign& d = design();
        for (const Input& in : std::as_const(m_member.inputs)) {
            if (in.list)
                setText(in.field, in.text(d));
            else
                setNumber(in.field, in.number(d));
        }
        setRangeOption((d.*m_member.engine.range)());
        // The stored values come first: the rules hold over them.
        applyRules();
    }
    FinishLoad();
}

// Unlike Load, this opens no loading scope of its own. The rules run after the defaults are in,
// because they depend on the type of use just set and may clear a default that does not apply to
// it.
void SpanMemberForm::ResetFields() {
    for (const Input& in : std::as_const(m_member.inputs)) {
        if (in.list)
            setText(in.field, in.defaultText);
        else
            setNumber(in.field, in.defaultNumber);
    }
    applyRules();
    setRange(m_member.engine.rangeDefault());
    setFocusTo(m_member.inputs[0].field);
}

// in.text and in.number return references into the design's values, so the assignments write
// straight to the design. Shut fields are saved too.
void SpanMemberForm::SaveFields() {
    clsSVDesign& d = design();
    for (const Input& in : std::as_const(m_member.inputs)) {
        if (in.list)
            in.text(d) = text(in.field);
        else
            in.number(d) = number(in.field);
    }
    (d.*m_member.engine.setRange)(RangeOption());
}

void SpanMemberForm::Select() {
    QList<std::pair<QString, QString>> lists;
    for (const Input& in : std::as_const(m_member.inputs))
        if (in.list) lists.append({in.field, in.what});
    // Lists are checked before numbers, and the first failure stops here with the design's inputs
    // and results untouched.
    if (!choicesPass(lists) || !checksPass(inputChecks())) return;
    SaveFields();
    clsSVDesign& d = design();
    (d.*m_member.engine.select)();
    const SpanMemberValues& v = m_member.engine.values(d);
    if (v.SectionSelected) {
        {
            // The selection's own span and centres are no edit of the user's.
            LoadingScope loading(*this);
            setNumber(m_member.inputs[0].field, v.Span);
            setNumber(m_member.inputs[1].field, v.Centres);
        }
        DisplayResults();
        // Said after the results are displayed: exceeding the joint capacity is a warning and does
        // not withhold the section.
        if (!v.Warning_LoadingExceedsJointCapacity.isEmpty()) Say(v.Warning_LoadingExceedsJointCapacity);
    } else {
        // The flange restriction list is always shut, so the focus stays where it is.
        if (!v.Error_FlangeRestrictionInconsistent.isEmpty()) Say(v.Error_FlangeRestrictionInconsistent);
        if (!v.Error_NoSectionFound.isEmpty()) message(v.Error_NoSectionFound, m_member.inputs[0].field);
    }
    // Also hides the sheet left by an earlier selection when this one finds no section.
    setResultsSheetVisible(v.SectionSelected);
}

// Takes its values from the design rather than from Select, because SelAnotherSectModel::choose
// calls it too after changing the current section.
void SpanMemberForm::DisplayResults() {
    LoadingScope loading(*this);
    const SpanMemberValues& v = m_member.engine.values(design());
    showResults({v.SectionReference, v.SectionWeight, v.SectionMessage, v.Warning});
    emitResults();
}

void SpanMemberForm::ZeroResultBoxes() {
    for (const QString& box : std::as_const(m_member.factoredBoxes))
        setNumber(box, 0);
}

// A hidden sheet or failed bolts shut both buttons; the connection button must also satisfy
// connectionPossible. The tests short-circuit, so the subclass is not asked about a sheet that is
// not shown.
void SpanMemberForm::ApplySheetButtons(bool shown) {
    const bool bolts = shown && !boltsFailed();
    m_selectAnotherEnabled = bolts;
    m_connectionEnabled = bolts && connectionPossible();
    Q_EMIT buttonsChanged();
}

// An open dialog would merely be brought forward with its old columns and rows, as it reads them
// at construction. Hence the order: close it, set the type, build the list, then show it.
void SpanMemberForm::SelectAnother() {
    closeDependentWindows();
    design().setSelectAnother_Type(m_member.type);
    (design().*m_member.engine.selectAnother)();
    DesignShell::current().ShowForm(QStringLiteral("frmSelAnotherSect"));
}

void SpanMemberForm::ConnectionDesign() {
    closeDependentWindows();
    (design().*m_member.engine.connectionDesign)();
    // The type letter goes along as the variant, telling the connection window which member it is
    // designing for.
    DesignShell::current().ShowForm(QStringLiteral("frmConninms"), m_member.type);
}
