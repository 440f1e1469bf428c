#pragma once
// The accessory window's Selected grid, field by field: the text a field's
// cell shows, which of the grid's two editors (the list or the text box)
// edits it, and how that editor is prepared each time a cell of the field is
// entered (help line, format and mask, or the list's items). Fields are
// numbered from 0 as in the type table; a field without an editor (a
// reference the window builds) is shown but never typed.
#include "detailing/accessory/AccessoryTypes.h"
#include "detailing/entry/GridCells.h"
#include "platform/vb/VbVariantFwd.h"

#include <QString>
#include <QStringList>

class AccessoryGridEditors {
public:
    // The cell text of a value of field n: "Yes" or "No" for a Boolean, a
    // whole number without leading zeros and empty for 0, a text unchanged;
    // empty for a field the type does not have.
    static QString FieldValue_Grid(AccessoryType type, int n, const vb::Variant& value);
    // Which editor edits field n; None for a field without editor or no field n.
    static GridCells::EditorKind FieldControl_Grid(AccessoryType type, int n);
    // The editor of field n as a cell of it is entered, its list fetched now
    // (the sleeve lists from the section catalogue as it stands); of kind None
    // when the field has no editor.
    static GridCells::Editor FieldInit_Grid(AccessoryType type, int n);

    // The lists the editors offer.
    static QStringList CleatReferences(AccessoryType type); // Selvac and Purlin/Rail cleats
    static QStringList BaseCleatReferences();
    static QStringList BasePlateReferences();
    static QStringList EndCleatReferences();
};
