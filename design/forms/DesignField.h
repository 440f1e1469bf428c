#pragma once
#include <QString>
#include <QStringList>

// One control of a design window as the window's core holds it: a number box,
// a drop-down list or a label whose caption or state the rules change.
struct DesignField {
    enum class Kind { Number, List, Label };

    QString name; // the control's name: "txtArray(3)", "cboShape", "lblArray(14)"
    Kind kind = Kind::Number;
    bool enabled = true;
    bool visible = true;
    QString helpText; // as shown on the help line, diagnostics tag included

    // Number boxes: blank until first set, so the first value always counts as a change.
    float value = 0;
    bool blank = true;
    QString format; // display picture ("0.000")
    QString mask;   // typing picture ("##0.000"); empty for a read-only box
    bool signedValue = false;
    bool readOnly = false;

    // Lists: the entries, the chosen one (-1 none) and the text shown. A text
    // that is no entry is shown with nothing chosen.
    QStringList items;
    int listIndex = -1;
    QString text;

    // Labels.
    QString caption;
};
