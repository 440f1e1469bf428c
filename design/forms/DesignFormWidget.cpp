/*
 * Ties the controls on the screen to the fields of a DesignFormModel in both directions. A
 * control's Change goes to the model's setNumber or setListIndex, and the model's fieldChanged
 * comes back to mirror, which writes the field onto its control. The counter m_mirroring is raised
 * on both paths, so a Change caused by such a write is not taken for new input. A window needs its
 * fields in the model before it makes their controls, then sets the focus order, and then calls
 * load.
 */
#include "design/forms/DesignFormWidget.h"

#include "design/forms/DesignFormModel.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {
// Held for a scope, however it ends: a rule that fails midway (told by the
// program's net) left the count up, and the window passed no field typed after
// to its rules, its checks and results going on the values before.
struct Mirroring {
    // A count and not a flag, because the scopes nest: a typed value raises it to 1, the mirror it
    // sets off to 2, and the end of the mirror returns it to 1, still closed to echoes.
    int& depth;
    explicit Mirroring(int& d) : depth(d) { ++depth; }
    ~Mirroring() { --depth; }
    Mirroring(const Mirroring&) = delete;
    Mirroring& operator=(const Mirroring&) = delete;
};
} // namespace

// The frame base takes ownership of the model; m_model is a plain pointer to that same object,
// which is why the static_cast holds.
DesignFormWidget::DesignFormWidget(std::unique_ptr<DesignFormModel> model, QWidget* parent)
    : frmDesignForm(std::unique_ptr<DesignFormFrame>(model.release()), parent),
      m_model(static_cast<DesignFormModel*>(&core())), m_helpLine(Haldor().HelpLine()) {
    setFont(rqfonts::msSansSerif());
    m_model->setDefaultHelpText(m_helpLine ? m_helpLine->DefaultText() : QString());
    connect(m_model, &DesignFormModel::fieldChanged, this, &DesignFormWidget::mirror);
    connect(m_model, &DesignFormModel::focusRequested, this, &DesignFormWidget::applyFocus);
    connect(m_model, &DesignFormModel::resultsChanged, this, [this] { showResults(); });
    // The sheet is filled each time it is shown, from the results as they then stand.
    connect(m_model, &DesignFormFrame::ResultsSheetVisibleChanged, this, [this](bool shown) {
        if (shown) showResults();
    });
}

DesignFormWidget::~DesignFormWidget() = default;

QWidget* DesignFormWidget::control(const QString& name) const {
    const auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second;
}

RQTextBox* DesignFormWidget::number(const QString& name, double left, double top, double width,
                                    double height) {
    auto* box = new RQTextBox(this);
    box->setObjectName(name);
    // The field must already exist, or this throws. Format, mask and the read-only flag are read
    // only here, so later changes to them do not reach the box.
    const DesignField& f = m_model->field(name);
    SetUpNumber(box, f.format, f.mask, f.signedValue);
    if (f.readOnly) {
        // A value the window works out: red, locked, never visited by Tab.
        box->setLocked(true);
        box->setForeColor(Qt::red);
        box->setFocusPolicy(Qt::NoFocus);
    } else {
        box->setHelpLine(m_helpLine);
    }
    rqunits::place(box, left, top, width, height);
    // Entered before the call of mirror below, which finds the control through this map.
    m_controls[name] = box;
    connect(box, &RQTextBox::Change, this, [this, name, box] {
        // A Change that comes while the count is up is an echo of a write already under way. The
        // name is captured by value because the handler outlives this call.
        if (m_mirroring) return;
        const Mirroring mirroring(m_mirroring);
        m_model->setNumber(name, box->NumericValue());
    });
    mirror(name);
    return box;
}

RQComboBox* DesignFormWidget::list(const QString& name, double left, double top, double width,
                                   double height) {
    auto* combo = new RQComboBox(this);
    combo->setObjectName(name);
    combo->setComboStyle(RQComboBox::DropdownList);
    combo->setHelpLine(m_helpLine);
    rqunits::place(combo, left, top, width, height);
    m_controls[name] = combo;
    connect(combo, &RQComboBox::Change, this, [this, name, combo] {
        if (m_mirroring) return;
        const Mirroring mirroring(m_mirroring);
        // Only the position is passed and the model takes the text from its own items, so both
        // lists must hold the same entries in the same order; mirror sees to that.
        m_model->setListIndex(name, combo->ListIndex());
    });
    mirror(name);
    return combo;
}

RQ2Label* DesignFormWidget::label(const QString& name, const QString& caption, double left, double top,
                                  double width, double height) {
    auto* l = new RQ2Label(caption, this);
    if (!name.isEmpty()) l->setObjectName(name);
    rqunits::place(l, left, top, width, height);
    // Only a label the model knows as a field follows it; the others stay fixed text.
    if (!name.isEmpty() && m_model->has(name)) {
        m_controls[name] = l;
        mirror(name);
    }
    return l;
}

// Only makes and places the button; the caller connects its click.
QPushButton* DesignFormWidget::button(const QString& name, const QString& caption, double left, double top,
                                      double width, double height) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    rqunits::place(b, left, top, width, height);
    return b;
}

void DesignFormWidget::separator(double top) {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Leaves 60 units free on each side: in a window 6000 wide the line runs from 60 to 5940. The
    // width is read now, so the window must have its size first.
    line->setGeometry(rqunits::toPixels(60), rqunits::toPixels(top), width() - rqunits::toPixels(120), 2);
}

void DesignFormWidget::placeSelectAndCancel(double selectLeft, double cancelLeft, double top) {
    rqunits::place(cmdSelect, selectLeft, top, 1575, 375);
    rqunits::place(cmdCancel, cancelLeft, top, 1575, 375);
    // Call this once per window, as a second connection would run Select twice for one click. A
    // click is dropped when LetPendingRun returns false.
    connect(cmdSelect, &QPushButton::clicked, this, [this] {
        if (LetPendingRun()) m_model->Select();
    });
}

void DesignFormWidget::placeResults(double left, double top, double width, double height) {
    rqunits::place(pnlResults, left, top, width, height);
}

RQ2Label* DesignFormWidget::sheetLabel(const QString& caption, double left, double top, double width,
                                       bool value, const QString& valueFormat) {
    // A child of the sheet, so it shows and hides with it.
    auto* l = new RQ2Label(caption, picResultsSheet);
    l->setBackStyle(0);
    rqunits::place(l, left, top, width, 255);
    if (value) {
        l->setForeColor(Qt::red);
        l->setAlignment(1);
        if (!valueFormat.isEmpty()) l->setValueFormat(valueFormat);
    }
    return l;
}

void DesignFormWidget::setFocusOrder(const QStringList& names) {
    QList<QWidget*> order;
    for (const QString& n : names)
        if (QWidget* w = control(n)) order.append(w);
    // Copied before the two buttons are added, so that load looks for its first open field among
    // the inputs only. Names without a control were skipped above.
    m_focusOrder = order;
    order.append(cmdSelect);
    order.append(cmdCancel);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void DesignFormWidget::load(int defaultPosition, const QString& sectionName) {
    SetUpWindowPosition(defaultPosition, sectionName);
    m_model->Load();
    // The setters signal only real changes, so a field that Load left as it was sent nothing; this
    // pass brings every control into line. It comes before fitCaptions, which needs the final
    // captions.
    for (const auto& entry : m_controls)
        mirror(entry.first);
    rqfonts::fitCaptions(this);
    // The window opens with the cursor in its first open field, as a form's first tab stop.
    for (QWidget* field : std::as_const(m_focusOrder))
        if (field->isEnabled() && !field->isHidden()) {
            // The test above asks isHidden and not isVisible, since a child of a window not yet
            // shown is never visible, though it may well be open for input.
            field->setFocus(Qt::TabFocusReason);
            // Typing replaces the value, as when the field is reached by Tab.
            if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
            break;
        }
}

bool DesignFormWidget::event(QEvent* event) {
    // The sub-window's frame exists only once the widget has been put into it, so its maximize
    // button is taken off at this moment. The event still goes on to the base class.
    if (event->type() == QEvent::ParentChange)
        if (QMdiSubWindow* frame = subWindow())
            frame->setWindowFlags(frame->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    return frmDesignForm::event(event);
}

void DesignFormWidget::mirror(const QString& name) {
    QWidget* w = control(name);
    if (!w || !m_model->has(name)) return;
    const DesignField& f = m_model->field(name);
    // Raised before the first write, because setting a value or a list entry can make the control
    // send its own Change.
    const Mirroring mirroring(m_mirroring);
    w->setEnabled(f.enabled);
    w->setVisible(f.visible);
    switch (f.kind) {
    case DesignField::Kind::Number: {
        auto* box = static_cast<RQTextBox*>(w);
        // A box that already reads the field's value is left alone, so what the user is typing is
        // not reformatted under the cursor. The empty-text test covers a field going from blank to
        // 0, where the numbers alone may agree.
        if (!f.blank && (box->NumericValue() != f.value || box->Text().isEmpty()))
            box->setNumericValue(f.value);
        else if (f.blank && !box->Text().isEmpty())
            box->setText(QString());
        if (!f.readOnly) box->setHelpText(f.helpText);
        break;
    }
    case DesignField::Kind::List: {
        auto* combo = static_cast<RQComboBox*>(w);
        QStringList shown;
        for (int i = 0; i < combo->ListCount(); ++i)
            shown.append(combo->List(i));
        // The entries are rebuilt only when they differ, so a mere change of choice does not clear
        // and refill a long section list.
        if (shown != f.items) {
            combo->Clear();
            combo->AddItems(f.items);
        }
        if (f.listIndex >= 0) {
            combo->setListIndex(f.listIndex);
        } else if (combo->ListIndex() != -1 || combo->Text() != f.text) {
            // The choice is dropped first and the unlisted text put in after it, so the user sees
            // what the design file gave although no entry matches.
            combo->setListIndex(-1);
            if (!f.text.isEmpty()) combo->setText(f.text);
        }
        combo->setHelpText(f.helpText);
        break;
    }
    case DesignField::Kind::Label: {
        auto* l = static_cast<RQ2Label*>(w);
        // An empty caption leaves the present words, so a field added without one keeps what was
        // given to label().
        if (!f.caption.isEmpty()) l->setCaption(f.caption);
        break;
    }
    }
}

// An empty or unknown name finds no control and leaves the focus where it is.
void DesignFormWidget::applyFocus(const QString& name) {
    QWidget* w = control(name);
    // A disabled or hidden field cannot take the focus: it stays where it is.
    if (!w || !w->isEnabled() || w->isHidden()) return;
    w->setFocus(Qt::OtherFocusReason);
    // Sent back to a field after its message, the user types the new value over
    // the refused one, as when the field is reached by Tab.
    if (auto* box = qobject_cast<QLineEdit*>(w)) box->selectAll();
}
