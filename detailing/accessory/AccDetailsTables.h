#pragma once
// The details panel's side of the accessory type table, keyed by the same
// types and field numbers: for each field its description, kind, control and
// caption label, what its initialisation sets (help text, mask or list,
// width, tab places), where it sits and whether the show step shows it; for
// each type the order its fields are set up and placed in, the picture labels
// it lays out and shows, its picture frame's top, its set-up picture and its
// change and label rules. The model's table (AccessoryTypes) knows nothing of
// controls; this one knows nothing of slots.
#include "detailing/accessory/AccDetailsControls.h"
#include "detailing/accessory/AccessoryTypes.h"

#include <QString>
#include <QStringList>
#include <span>

class AccDetailsPanel;

// How the panel holds a field's value (the slot kind follows from it).
enum class AccPanelKind : quint8 { Text, Number, LongNumber, Check, Reference };

// Where a drop-down list's entries come from.
enum class AccListId : quint8 {
    None,
    Items,               // the field's own texts
    Depth,               // "145" .. "350"
    ShortDepth,          // "145" .. "265"
    SelvacDepth,         // "70" .. "350"
    Finish,              // "Uncoated", "Primer Paint", "Galvanised"
    Fixing,              // "Weld On", "Bolt On"
    EavesBeam,           // "E185", "E215", "E265"
    SelvacCleatRefs,     // "MS 145" .. "MD 270BX" (48)
    PurlinCleatRefs,     // "MS 145" .. "MD 350BX" (56)
    BasePlateRefs,       // "MPA 70" .. "MPC 350" (27)
    BaseCleatRefs,       // "SV 70" .. "SVH 350" (18)
    TorvaneSleeveDepths, // section catalogue
    TorvaneSleeveRefs,
    SelvacSleeveDepths,
    SelvacSleeveRefs,
};

// A place in the unit of the field's area.
struct AccPlace {
    enum Kind : quint8 {
        None,
        Fixed,        // left, top
        RightAligned, // a label ending 5 pixels before its control; top
        Bottom,       // left; top = top - the object's own height
    };
    Kind kind = None;
    double left = 0;
    double top = 0;
};

// A caption label's own look beyond the common settings.
enum class AccLabelStyle : quint8 { Plain, Opaque, Centred60 };

struct AccPanelField {
    const char* description;
    AccPanelKind kind;
    AccCtl control;
    AccCtl label;
    // Initialisation; a reference field has none.
    bool initialised = false;
    const char* help = "";
    const char* mask = "";    // text boxes
    const char* format = "0"; // text boxes
    AccListId list = AccListId::None;
    std::span<const char* const> items = {};
    double width = 0;                  // in the area's unit
    const char* widthSample = nullptr; // width = this text in the window's font + 100 twips
    qint16 labelTab = -1;              // offset from the tab base; -1 keeps the label's place
    qint16 controlTab = -1;
    AccLabelStyle labelStyle = AccLabelStyle::Plain;
    // Placing and showing.
    AccPlace controlAt = {};
    AccPlace labelAt = {};
    bool shown = false; // by the show step; false: its rules show it
};

// A picture label's layout at set-up; a negative value (kLeave) leaves that
// setting as it is.
struct AccLabelLayout {
    static constexpr double kLeave = -1e9;
    qint16 label;
    qint8 autoSize = -1;
    qint8 alignment = -1;
    qint8 colour = -1; // AccColour
    double left = kLeave;
    double top = kLeave;
    double width = kLeave;
    qint8 wordWrap = -1;
    bool topAboveOwnHeight = false; // top = top - the label's height
    bool emptyCaption = false;
};

using AccChangeRule = void (*)(AccDetailsPanel& panel, const QString& type, int n,
                               const QString& changedText);
using AccLabelRule = void (*)(AccDetailsPanel& panel, const QString& type);

struct AccPanelType {
    AccessoryType type;
    std::span<const AccPanelField> fields;
    // The order of set-up, placing and showing; empty: ascending.
    std::span<const qint8> order;
    // The picture labels the show step makes visible (bit i: label i).
    quint16 labelsShown;
    bool referencePair;
    double referenceX, referenceY;
    std::span<const AccLabelLayout> labelLayout;
    double frameTop;          // twips
    const char* setUpPicture; // null: the type's choices pick it
    AccChangeRule rule;
    AccLabelRule labels;
    // Single-field types run their rule for any control.
    bool anyControlIsField0;
};

namespace AccDetailsTables {

// The row of a type; null for None.
const AccPanelType* Type(AccessoryType type);
// The row of an exact type name; null for any other text.
const AccPanelType* Type(const QString& name);
// Field n of the type; null when it has none.
const AccPanelField* Field(const QString& name, int n);
// The field numbers of the type in set-up order.
QList<int> Order(const AccPanelType& type);
// A drop-down list's entries, in order.
QStringList ListItems(const AccPanelField& field);
QStringList SharedList(AccListId id);
// The pictures the set-ups load and the variants the rules load.
QStringList SetUpPictureNames();
QStringList VariantPictureNames();

} // namespace AccDetailsTables
