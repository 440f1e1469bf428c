#pragma once
#include "design/forms/DesignField.h"

#include <map>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class clsSVDesign;
class DesignFormHost;

// The core of a design input window: its fields by control name, the Loading
// and Changed flags, the results sheet, messages and the field that is to get
// the focus. Setting a field raises its change, as the in-house controls do
// whether the user or the program sets them: the change rule (a counted edit
// marks the design changed and hides the results) and then the window's own
// rule. The widget mirrors the fields and forwards what the user types.
class DesignFormModel : public QObject {
    Q_OBJECT
public:
    static QString applicationTitle() { return QStringLiteral("Selvac Design Software"); }
    static QString listHelpText() {
        return QStringLiteral("Press F4 key (or click arrow to right of field with mouse) to view choices");
    }

    DesignFormModel(QString formName, clsSVDesign& design, DesignFormHost& host);
    ~DesignFormModel() override;

    const QString& formName() const { return m_formName; }
    clsSVDesign& design() const { return *m_design; }
    DesignFormHost& host() const { return *m_host; }

    // ---- public procedures the main window calls by name
    virtual void Load() = 0;
    virtual void SaveFields() = 0;
    virtual void ResetFields() = 0;
    virtual void Select() = 0;

    // ---- fields
    bool has(const QString& name) const { return m_fields.count(name) != 0; }
    const DesignField& field(const QString& name) const;
    // In the order they were added.
    const QStringList& fieldNames() const { return m_order; }

    float number(const QString& name) const;
    void setNumber(const QString& name, float value);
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

    bool isEnabled(const QString& name) const { return field(name).enabled; }
    bool isVisible(const QString& name) const { return field(name).visible; }
    void setEnabled(std::initializer_list<const char*> names, bool enabled);
    void setVisible(const QString& name, bool visible);
    void setCaption(const QString& name, const QString& caption);
    // The help text with the diagnostics tag when diagnostics are on; an empty
    // text reads "Help not defined" there, else the help line's own text.
    void setHelp(const QString& name, const QString& text, const QString& tag);

    // ---- frame
    bool Loading() const { return m_loading > 0; }
    bool Changed() const { return m_changed; }
    void setChanged();
    bool ResultsSheetVisible() const { return m_resultsSheetVisible; }
    void setResultsSheetVisible(bool visible);
    // The window became the active child: its sheet state is applied again.
    void Activate() { setResultsSheetVisible(m_resultsSheetVisible); }

    // The last field asked for the focus (empty: none since the window loaded).
    const QString& focusTarget() const { return m_focus; }
    void setFocusTo(const QString& name);
    // A box with only OK, no icon and the program's title; then the focus.
    void message(const QString& text, const QString& focus);

Q_SIGNALS:
    void fieldChanged(const QString& name);
    void resultsChanged();
    void focusRequested(const QString& name);

protected:
    DesignField& addField(const QString& name, DesignField::Kind kind);
    DesignField& addNumber(const QString& name, const QString& mask, const QString& format);
    DesignField& addList(const QString& name, const QStringList& items);
    DesignField& addLabel(const QString& name, const QString& caption);
    DesignField& mutableField(const QString& name);

    // The window's own rule after the frame's change rule.
    virtual void onChange(const QString& name) { Q_UNUSED(name); }
    // The window's part of showing or hiding the results (buttons, windows
    // opened from it, boxes zeroed), after the sheet and print permission.
    virtual void applyResultsSheet(bool visible) { Q_UNUSED(visible); }

    // Loading on for the life of the guard.
    class LoadingGuard {
    public:
        explicit LoadingGuard(DesignFormModel& m) : m_m(m) { ++m_m.m_loading; }
        ~LoadingGuard() { --m_m.m_loading; }
        LoadingGuard(const LoadingGuard&) = delete;
        LoadingGuard& operator=(const LoadingGuard&) = delete;

    private:
        DesignFormModel& m_m;
    };

    void emitResults() { Q_EMIT resultsChanged(); }

private:
    void raiseChange(const QString& name);

    QString m_formName;
    clsSVDesign* m_design;
    DesignFormHost* m_host;
    std::map<QString, DesignField> m_fields;
    QStringList m_order;
    int m_loading = 0;
    bool m_changed = false;
    bool m_resultsSheetVisible = false;
    QString m_focus;
};
