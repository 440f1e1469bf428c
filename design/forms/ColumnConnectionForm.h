#pragma once
#include "design/forms/DesignFormModel.h"

// What the column base and column top windows share: both take shape and
// section from a list of the table's references, and both work in column mode
// while the column design window is visible (shape and section handed over and
// locked, the window's position kept apart, reset and errors leave them).
class ColumnConnectionForm : public DesignFormModel {
    Q_OBJECT
public:
    using DesignFormModel::DesignFormModel;

    // Asked afresh at every use.
    bool ColumnFormVisible() const;
    // Fixed at load: the window-position section and default position.
    const QString& SectionName() const { return m_sectionName; }
    int DefaultPosition() const { return m_defaultPosition; }

protected:
    // The mode's window position and the help of the shape and section lists.
    void setUpLoad();
    // Shape rule: the section list refilled in the shape's form, the same entry chosen.
    void refillSections();

private:
    QString m_sectionName;
    int m_defaultPosition = 5;
};
