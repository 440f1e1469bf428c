#pragma once
#include "design/forms/frmDesignForm.h"

#include <map>
#include <memory>
#include <QList>
#include <QString>

class DesignFormModel;
class QPushButton;
class RQ2Label;
class RQComboBox;
class RQHelpLine;
class RQTextBox;

// The thin widget of a design window whose core keeps its fields
// (DesignFormModel): it lays out the in-house controls, binds each to its
// field by control name, mirrors what the core changes and forwards what the
// user types. A field asked for the focus gets it only while it is enabled and
// shown; otherwise the focus stays where it is.
class DesignFormWidget : public frmDesignForm {
    Q_OBJECT
public:
    explicit DesignFormWidget(std::unique_ptr<DesignFormModel> model, QWidget* parent = nullptr);
    ~DesignFormWidget() override;

    DesignFormModel& model() const { return *m_model; }
    QWidget* control(const QString& name) const;

protected:
    // Layout helpers, positions in twips as the windows were designed.
    RQTextBox* number(const QString& name, double left, double top, double width, double height = 315);
    RQComboBox* list(const QString& name, double left, double top, double width, double height = 315);
    // A label bound to the core's field of that name when there is one (its
    // state, and its caption when the core keeps one), else a fixed caption.
    RQ2Label* label(const QString& name, const QString& caption, double left, double top, double width,
                    double height = 255);
    QPushButton* button(const QString& name, const QString& caption, double left, double top,
                        double width = 1575, double height = 375);
    void separator(double top);
    // Places Select (wired to the core's Select) and Cancel.
    void placeSelectAndCancel(double selectLeft, double cancelLeft, double top);
    // Places the grey panel; the sheet fills it but for the shadow.
    void placeResults(double left, double top, double width, double height);
    // A caption or value on the sheet; values red and right-aligned.
    RQ2Label* sheetLabel(const QString& caption, double left, double top, double width, bool value = false,
                         const QString& valueFormat = QString());
    // Focus order as listed, then Select and Cancel.
    void setFocusOrder(const QStringList& names);
    // The end of every window's constructor: the window position, then the
    // core's load, then every control put in line with it.
    void load(int defaultPosition, const QString& sectionName = {});

    // Writes the core's results onto the sheet.
    virtual void showResults() {}
    // The windows have a fixed border: their MDI frame offers no maximise button.
    bool event(QEvent* event) override;

private:
    void mirror(const QString& name);
    void applyFocus(const QString& name);

    DesignFormModel* m_model;
    RQHelpLine* m_helpLine;
    std::map<QString, QWidget*> m_controls;
    int m_mirroring = 0;
    QList<QWidget*> m_focusOrder;
};
