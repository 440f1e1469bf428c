#pragma once
#include "design/forms/DesignField.h"
#include "design/forms/DesignFormFrame.h"

#include <functional>
#include <map>
#include <QList>
#include <QString>
#include <QStringList>

class SectionTable;
class clsSVDesign;

// A design window's core on the frame, holding its fields by control name:
// number boxes, lists and the labels its rules change. Setting a field raises
// its change, as the in-house controls do whether the user or the program sets
// them: the frame's change rule first, then the window's own rule (onChange).
// The widget (DesignFormWidget) mirrors the fields and forwards what the user
// types, so a window's rules, checks and results are tested without a screen.
class DesignFormModel : public DesignFormFrame {
    Q_OBJECT
public:
    explicit DesignFormModel(Traits traits, QObject* parent = nullptr);
    ~DesignFormModel() override;

    // The open window's core of that name, or null.
    static DesignFormModel* openForm(const QString& name);

    clsSVDesign& design() const;

    // Fills the fields from the design object and ends with the frame's FinishLoad.
    virtual void Load() = 0;
    virtual void Select() = 0;

    // ---- fields
    bool has(const QString& name) const { return m_fields.count(name) != 0; }
    const DesignField& field(const QString& name) const;
    // In the order they were added.
    const QStringList& fieldNames() const { return m_order; }

    float number(const QString& name) const;
    void setNumber(const QString& name, float value);
    // Empties a number box (its value reads 0), as a rule that shuts a field does.
    void clearNumber(const QString& name);
    QString text(const QString& name) const;
    int listIndex(const QString& name) const;
    // Chooses the entry with that text (compared without case) or shows it unlisted.
    void setText(const QString& name, const QString& text);
    void setListIndex(const QString& name, int index);
    // Clears the list and adds the entries: nothing is chosen.
    void fillList(const QString& name, const QStringList& items);
    // Fills the list anew and chooses the entry at the position chosen before,
    // so a section stays chosen in its other form after a change of shape.
    void refillList(const QString& name, const QStringList& items);
    // The references of the section table in force, each in its compound form
    // when asked.
    QStringList sectionReferences(bool compound) const;
    // The same of table.
    static QStringList sectionReferences(bool compound, const SectionTable& table);

    bool isEnabled(const QString& name) const { return field(name).enabled; }
    bool isVisible(const QString& name) const { return field(name).visible; }
    void setEnabled(std::initializer_list<const char*> names, bool enabled);
    void setEnabled(const QString& name, bool enabled);
    void setVisible(const QString& name, bool visible);
    void setCaption(const QString& name, const QString& caption);
    // The field's help text as the frame words it (tag under diagnostics; an
    // empty text reads the help line's own text, set before the load).
    void setHelp(const QString& name, const QString& text, const QString& tag);
    void setDefaultHelpText(const QString& text) { m_defaultHelpText = text; }

    // A range option set by the window counts as a click on it.
    void setRange(const QString& range);

    // The last field asked for the focus (empty: none since the window loaded).
    const QString& focusTarget() const { return m_focus; }
    void setFocusTo(const QString& name);
    // A failed check or an engine message, then the focus to its field.
    void message(const QString& text, const QString& focus);

    // Closes the windows of the frame's dependent list.
    void closeDependentWindows();

Q_SIGNALS:
    void fieldChanged(const QString& name);
    // The sheet's values were written.
    void resultsChanged();
    void focusRequested(const QString& name);

protected:
    DesignField& addField(const QString& name, DesignField::Kind kind);
    DesignField& addNumber(const QString& name, const QString& mask, const QString& format);
    DesignField& addList(const QString& name, const QStringList& items);
    DesignField& addLabel(const QString& name, const QString& caption);
    DesignField& mutableField(const QString& name);

    // One input check of Select: the field it fails on (and the focus), when
    // it applies (always when empty), the test of the field's value and the message.
    struct Check {
        QString field;
        std::function<bool()> applies;
        std::function<bool(float)> fails;
        QString message;
    };
    // Fails below low or above high.
    static std::function<bool(float)> outside(float low, float high);
    // Runs the checks in order; false after the first failure was said.
    bool checksPass(const QList<Check>& checks);
    // Each open list, given with what it chooses, holds one of its entries: a
    // text a design file gave that none of them is, is said before any check.
    bool choicesPass(const QList<std::pair<QString, QString>>& lists);

    // The window's own rule after the frame's change rule.
    virtual void onChange(const QString& name) { Q_UNUSED(name); }
    void emitResults() { Q_EMIT resultsChanged(); }

private:
    void raiseChange(const QString& name);

    std::map<QString, DesignField> m_fields;
    QStringList m_order;
    QString m_focus;
    QString m_defaultHelpText;
};
