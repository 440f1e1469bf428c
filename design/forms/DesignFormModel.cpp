/*
 * Keeps a design window's fields as records by name and turns a real change of a value, choice or
 * text into one sequence: fieldChanged for the mirror, the frame's Edited, then the window's
 * onChange. The setters compare first and return when nothing would change, so a rule that sets a
 * field to what it already holds ends there. Enabled, visible, caption and help are not input:
 * they send fieldChanged alone and do not count as edits. The checks read the same fields and stop
 * at the first failure, giving its message and then asking for the focus. Live cores are also
 * listed together, so one window can find another by name.
 */
#include "design/forms/DesignFormModel.h"

#include "design/engine/clsSVDesign.h"
#include "design/engine/SectionTable.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"

#include <QList>
#include <stdexcept>

namespace {
// Built on first use, so it is ready however early a core is made. It holds plain pointers and
// owns nothing; the constructor and destructor keep it true.
QList<DesignFormModel*>& openForms() {
    static QList<DesignFormModel*> all;
    return all;
}
} // namespace

DesignFormModel::DesignFormModel(Traits traits, QObject* parent)
    : DesignFormFrame(std::move(traits), parent) {
    openForms().append(this);
}

DesignFormModel::~DesignFormModel() {
    openForms().removeAll(this);
}

// The list is in order of construction, so of two cores with one name the older is returned.
DesignFormModel* DesignFormModel::openForm(const QString& name) {
    for (DesignFormModel* form : std::as_const(openForms()))
        if (form->Name() == name) return form;
    return nullptr;
}

clsSVDesign& DesignFormModel::design() const {
    return SVDesign();
}

// An unknown name throws instead of reading as 0, so a misspelt control name shows at once. The
// getters and setters come through here.
const DesignField& DesignFormModel::field(const QString& name) const {
    const auto it = m_fields.find(name);
    if (it == m_fields.end()) throw std::logic_error("no field " + name.toStdString());
    return it->second;
}

// The cast is sound because the record lives in this object's own non-const map; it lets both
// forms share one lookup and its throw.
DesignField& DesignFormModel::mutableField(const QString& name) {
    return const_cast<DesignField&>(field(name));
}

// Add each name once: a second call resets the record but appends the name to m_order again. The
// returned reference stays valid while more fields are added, since std::map does not move its
// entries.
DesignField& DesignFormModel::addField(const QString& name, DesignField::Kind kind) {
    DesignField& f = m_fields[name];
    f = DesignField();
    f.name = name;
    f.kind = kind;
    m_order.append(name);
    return f;
}

DesignField& DesignFormModel::addNumber(const QString& name, const QString& mask, const QString& format) {
    DesignField& f = addField(name, DesignField::Kind::Number);
    f.mask = mask;
    f.format = format;
    // An empty mask marks a box the window works out itself; the widget then locks it.
    f.readOnly = mask.isEmpty();
    return f;
}

DesignField& DesignFormModel::addList(const QString& name, const QStringList& items) {
    DesignField& f = addField(name, DesignField::Kind::List);
    f.items = items;
    return f;
}

DesignField& DesignFormModel::addLabel(const QString& name, const QString& caption) {
    DesignField& f = addField(name, DesignField::Kind::Label);
    f.caption = caption;
    return f;
}

float DesignFormModel::number(const QString& name) const {
    return field(name).value;
}

void DesignFormModel::setNumber(const QString& name, float value) {
    DesignField& f = mutableField(name);
    // The blank test matters for 0: an emptied box also holds 0, so putting 0 into it is a change,
    // while 0 over a shown 0 is not.
    if (!f.blank && f.value == value) return;
    f.blank = false;
    f.value = value;
    raiseChange(name);
}

void DesignFormModel::clearNumber(const QString& name) {
    DesignField& f = mutableField(name);
    if (f.blank) return;
    f.blank = true;
    f.value = 0;
    raiseChange(name);
}

QString DesignFormModel::text(const QString& name) const {
    return field(name).text;
}

int DesignFormModel::listIndex(const QString& name) const {
    return field(name).listIndex;
}

// The first entry that matches wins and its own spelling is kept: with entries "C8" and "C10",
// "c10" gives index 1 and text "C10". "C12" gives index -1 and stays as text, which choicesPass
// refuses while the list is enabled and visible.
void DesignFormModel::setText(const QString& name, const QString& text) {
    DesignField& f = mutableField(name);
    int index = -1;
    for (int i = 0; i < f.items.size(); ++i)
        if (f.items[i].compare(text, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    const QString shown = index >= 0 ? f.items[index] : text;
    if (f.listIndex == index && f.text == shown) return;
    f.listIndex = index;
    f.text = shown;
    raiseChange(name);
}

void DesignFormModel::setListIndex(const QString& name, int index) {
    DesignField& f = mutableField(name);
    // An index outside the list means no choice, with an empty text.
    if (index < -1 || index >= f.items.size()) index = -1;
    const QString shown = index >= 0 ? f.items[index] : QString();
    if (f.listIndex == index && f.text == shown) return;
    f.listIndex = index;
    f.text = shown;
    raiseChange(name);
}

void DesignFormModel::fillList(const QString& name, const QStringList& items) {
    DesignField& f = mutableField(name);
    f.items = items;
    // Read before the clearing below. Only losing a choice or text counts as an edit; new entries
    // alone just refresh the control.
    const bool had = f.listIndex != -1 || !f.text.isEmpty();
    f.listIndex = -1;
    f.text.clear();
    if (had)
        raiseChange(name);
    else
        Q_EMIT fieldChanged(name);
}

void DesignFormModel::refillList(const QString& name, const QStringList& items) {
    // The position must be taken first, because fillList resets it. With entry 3 chosen, onChange
    // runs twice, at -1 and then at 3; if the new list has only three entries, 3 is out of range
    // and nothing stays chosen. An unlisted text is not brought back.
    const int before = listIndex(name);
    fillList(name, items);
    setListIndex(name, before);
}

QStringList DesignFormModel::sectionReferences(bool compound) const {
    return sectionReferences(compound, design().table());
}

QStringList DesignFormModel::sectionReferences(bool compound, const SectionTable& table) {
    QStringList references;
    const qint16 count = table.count();
    references.reserve(count);
    // The table counts from 1 and the list from 0, so list index 0 is section 1.
    for (qint16 i = 1; i <= count; ++i)
        references.append(clsSVDesign::referenceIn(table, i, compound));
    return references;
}

void DesignFormModel::setEnabled(std::initializer_list<const char*> names, bool enabled) {
    for (const char* n : names)
        setEnabled(QString::fromLatin1(n), enabled);
}

void DesignFormModel::setEnabled(const QString& name, bool enabled) {
    DesignField& f = mutableField(name);
    if (f.enabled == enabled) return;
    f.enabled = enabled;
    Q_EMIT fieldChanged(name);
}

void DesignFormModel::setVisible(const QString& name, bool visible) {
    DesignField& f = mutableField(name);
    if (f.visible == visible) return;
    f.visible = visible;
    Q_EMIT fieldChanged(name);
}

void DesignFormModel::setCaption(const QString& name, const QString& caption) {
    DesignField& f = mutableField(name);
    if (f.caption == caption) return;
    f.caption = caption;
    Q_EMIT fieldChanged(name);
}

void DesignFormModel::setHelp(const QString& name, const QString& text, const QString& tag) {
    // The default text is copied into the field now, so changing it later does not reach fields
    // already set.
    const QString help = HelpText(text, tag, m_defaultHelpText);
    DesignField& f = mutableField(name);
    if (f.helpText == help) return;
    f.helpText = help;
    Q_EMIT fieldChanged(name);
}

void DesignFormModel::setRange(const QString& range) {
    if (range == RangeOption()) return;
    setRangeOption(range);
    // Read back because the frame ignores a text that is not one of its options; only a range it
    // took counts as an edit.
    if (RangeOption() == range) Edited();
}

// Callers store the new value first, so the mirror and the rule both see it. onChange comes last,
// after a shown sheet has been hidden, and runs during a load too; only Edited heeds the Loading
// flag.
void DesignFormModel::raiseChange(const QString& name) {
    Q_EMIT fieldChanged(name);
    Edited();
    onChange(name);
}

void DesignFormModel::setFocusTo(const QString& name) {
    m_focus = name;
    Q_EMIT focusRequested(name);
}

void DesignFormModel::message(const QString& text, const QString& focus) {
    Say(text);
    setFocusTo(focus);
}

std::function<bool(float)> DesignFormModel::outside(float low, float high) {
    // The limits themselves pass: outside(1, 10) fails 0.5 and 10.5 but accepts 1 and 10.
    return [low, high](float v) { return v < low || v > high; };
}

bool DesignFormModel::checksPass(const QList<Check>& checks) {
    for (const Check& c : checks) {
        if (c.applies && !c.applies()) continue;
        // A blank box is tested as 0, so it fails a range that starts above 0. Each check needs
        // its fails function, since calling an empty one throws.
        if (!c.fails(number(c.field))) continue;
        message(c.message, c.field);
        return false;
    }
    return true;
}

bool DesignFormModel::choicesPass(const QList<std::pair<QString, QString>>& lists) {
    for (const auto& [name, what] : lists) {
        const DesignField& f = field(name);
        // A disabled or hidden list cannot hold up Select, as the user could not correct it.
        if (!f.enabled || !f.visible || f.listIndex != -1) continue;
        message(notAChoice(what, f.text), name);
        return false;
    }
    return true;
}

void DesignFormModel::closeDependentWindows() {
    for (const QString& name : traits().DependentWindows)
        DesignShell::current().CloseForm(name);
}
