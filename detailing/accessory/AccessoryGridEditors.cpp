/*
 * Chooses the editor of a field cell in the accessory grid and turns a field's value into the
 * cell's text. A constant table gives, for an accessory type and field number, the kind of editor,
 * its help text and either an input mask or the source of its list items. The editor functions
 * look up that table only after AccessoryTypes has confirmed that the type has the field. List
 * items are put together on request from text in the table, shared depth lists or the reference
 * builders at the end. They depend on the type and field number alone, so the other cells of a row
 * never narrow them.
 */
#include "detailing/accessory/AccessoryGridEditors.h"

#include "detailing/accessory/AccessorySleeves.h"
#include "detailing/project/CopyMarkOwner.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbVariant.h"

#include <array>

namespace {

using T = AccessoryType;
using GridCells::EditorKind;

// Where a list editor's items come from: the items written in its row, or one
// of the shared lists.
enum class Items : quint8 {
    // The default of EditorRow::items, so a list row that names no source must carry its items in
    // maskOrItems, or its list comes out empty.
    Inline,
    YesNo,
    WeldBolt,
    DoubleSingle,
    Finish,
    EavesBeam,
    RailDepth,
    // Serves purlin fields of several types, and is also the depth field of PurlinRailCleats;
    // changing its list changes that type's cleat references too.
    PurlinDepth,
    // Narrower than SelvacSectionDepth: it lacks 70, 300 and 350, so the two are not
    // interchangeable.
    SelvacCleatDepth,
    SelvacSectionDepth,
    EndCleat,
    // The one reference source whose items differ by type, because the depths joined into them do.
    CleatRefs,
    BaseCleatRefs,
    BasePlateRefs,
    // For this source and SleeveRefs the type's own sleeves entry in AccessoryTypes picks the
    // items, which lets both sleeve types share the two sources.
    SleeveDepths,
    SleeveRefs,
};

// One field's editor. The pair of type and n is the key and should occur once, since the lookup
// stops at the first match. The n counts from 0 and is the field number, not the grid's column
// code, which is 4 higher.
struct EditorRow {
    T type;
    qint16 n;
    EditorKind kind;
    const char* help;
    // A text editor's input mask; a list's items separated by "|" (Inline).
    const char* maskOrItems;
    // Read for list editors only. Any value other than Inline makes maskOrItems unused, which is
    // why those rows leave it empty.
    Items items = Items::Inline;
};

// Short names for the table's kind column. None here is the editor kind of a cell without an
// editor, not the field kind of the same name that FieldValue_Grid tests.
constexpr EditorKind List = EditorKind::List;
constexpr EditorKind Text = EditorKind::Text;
constexpr EditorKind None = EditorKind::None;

// Every field of every type, with its editor.
constexpr EditorRow kRows[] = {
    {T::SleevesTorvane, 0, List, "Select the purlin depth for this sleeve (press F4 to view the options)", "",
     Items::SleeveDepths},
    {T::SleevesTorvane, 1, List, "Select the sleeve reference (press F4 to view the options)", "",
     Items::SleeveRefs},
    {T::SleevesSelvac, 0, List, "Select the channel depth for this sleeve (press F4 to view the options)", "",
     Items::SleeveDepths},
    {T::SleevesSelvac, 1, List, "Select the sleeve reference (press F4 to view the options)", "",
     Items::SleeveRefs},
    {T::BottomStrutBracket, 0, List, "Select the depth - dimension 'A' (press F4 to view the options)", "",
     Items::RailDepth},
    {T::BottomStrutBracket, 1, Text, "Enter the dimension 'X' in mm", "###0"},
    {T::BottomStrutBracket, 2, None, "", ""},
    {T::AngleCleats, 0, List, "Select the depth - dimension 'A' (press F4 to view the options)", "",
     Items::RailDepth},
    {T::AngleCleats, 1, None, "", ""},
    {T::StandardCleaderAngles, 0, List, "Select the cleader reference (press F4 to view the options)",
     "AC 45 mm x 45 mm, 2.0 mm|AR 70 mm x 70 mm, 2.7 mm"},
    {T::SelvacEndCleats, 0, List, "Select the Selvac end cleat reference (press F4 to view the options)",
     "SV 2|SV 3|SV 4|SV 5|SV 6"},
    {T::RodazavareCleaderAngles, 0, Text, "Enter the length in mm", "###0"},
    {T::RodazavareCleaderAngles, 1, Text, "Enter dimension A in mm", "###0"},
    {T::RodazavareCleaderAngles, 2, Text, "Enter dimension B in mm", "###0"},
    {T::RodazavareCleaderAngles, 3, Text, "Enter dimension C in mm", "###0"},
    {T::RodazavareCleaderAngles, 4, Text, "Enter dimension D in mm", "###0"},
    {T::RodazavareCleaderAngles, 5, Text, "Enter dimension E in mm", "###0"},
    {T::G140_150, 0, List,
     "Select the cleat reference required at the end marked X (press F4 to view the options)", "",
     Items::EndCleat},
    {T::G140_150, 1, List,
     "Select the cleat reference required at the end marked Y (press F4 to view the options)", "",
     Items::EndCleat},
    {T::G140_150, 2, Text, "Enter the overall length of the bar in mm", "###0"},
    {T::G140_150, 3, Text, "Enter dimension X in mm", "###0"},
    {T::G140_150, 4, Text, "Enter dimension Y in mm", "###0"},
    {T::EavesBeamCleats, 0, List,
     "Select whether this cleat is weld on or bolt on (press F4 to view the options)", "", Items::WeldBolt},
    {T::EavesBeamCleats, 1, List, "Select the finish of this cleat (press F4 to view the options)", "",
     Items::Finish},
    {T::EavesBeamCleats, 2, List, "Select the Eaves Beam reference (press F4 to view the options)", "",
     Items::EavesBeam},
    {T::EavesBeamCleats, 3, Text, "Enter the length in mm", "##0"},
    {T::EavesBeamCleats, 4, None, "", ""},
    {T::TubularTies, 0, List, "Select the tie type (press F4 to view the options)", "TSA|TSB|TS14"},
    {T::TubularTies, 1, Text, "Enter the bar centres in mm", "###0"},
    {T::TubularTies, 2, None, "", ""},
    {T::GrapnelTies, 0, Text, "Enter the bar centres in mm", "###0"},
    {T::GrapnelTies, 1, None, "", ""},
    {T::ClampPlates, 0, List, "Select the clamp plate reference (press F4 to view the options)", "CA 145|CA"},
    {T::Quellons, 0, List, "Select the quellon reference (press F4 to view the options)",
     "QL1 (Pair)|QL1A (Single)|QL1B (Single)"},
    {T::RafterStanchionRestraints, 0, List, "Select the tie type (press F4 to view the options)", "RNA|RNB"},
    {T::RafterStanchionRestraints, 1, Text, "Enter the distance between hole centres in mm", "###0"},
    {T::RafterStanchionRestraints, 2, None, "", ""},
    {T::ScrewedRodTies, 0, Text, "Enter the dimension 'A' in mm", "###0"},
    {T::ScrewedRodTies, 1, None, "", ""},
    {T::TorvaneSelvacStubs, 0, Text, "Enter the dimension 'A' in mm", "###0"},
    {T::TorvaneSelvacStubs, 1, None, "", ""},
    {T::EavesStrutCleatFlangeFix, 0, List, "Select the Eaves Beam reference (press F4 to view the options)",
     "", Items::EavesBeam},
    {T::ApexTies, 0, Text, "Enter the dimension 'B' in mm", "###0"},
    {T::ApexTies, 1, Text, "Enter the angle 'A' in degrees", "#0"},
    {T::ApexTies, 2, List, "Select the purlin depth (press F4 to view the options)", "", Items::PurlinDepth},
    {T::ApexTies, 3, Text, "Enter the overall imported length in mm", "###0"},
    {T::ApexTies, 4, None, "", ""},
    {T::AngleStrutSystemTiled, 0, List, "Select the type of tiled roof strut (press F4 to view the options)",
     "Rod Diagonal (TRSP)|Angle strut (SW)|Angle strut (SX)|Angle strut (SY)|Angle strut (SWF)"},
    {T::AngleStrutSystemTiled, 1, Text,
     "Enter the required qty of backing plates (where no eaves strut or SW provided)", "###0"},
    {T::AngleStrutSystemTiled, 2, Text, "Enter the backing plate mark", ">"},
    {T::AngleStrutSystemTiled, 3, List, "Select the backing plate type (press F4 to view the options)",
     "SWBP1|SWBP145|SWBP175"},
    {T::AngleStrutSystemTiled, 4, Text, "Enter the section centres in mm", "###0"},
    {T::AngleStrutSystemTiled, 5, List, "Select the section size (press F4 to view the options)", "",
     Items::PurlinDepth},
    {T::AngleStrutSystemTiled, 6, Text, "Enter the Hole to Hole dimension in mm", "###0"},
    {T::ValleyBeam, 0, List, "Select the valley beam reference (press F4 to view the options)",
     "H175/150|H175/170|H175/200|H205/165|H205/190|H205/200"},
    {T::ValleyBeam, 1, List, "Select the end cleat reference (press F4 to view the options)",
     "M 3161|M 3162"},
    {T::ValleyBeam, 2, List,
     "Select whether this valley beam has a centre cleat (press F4 to view the options)", "", Items::YesNo},
    {T::ValleyBeam, 3, Text, "Enter the overall length in mm", "####0"},
    {T::DiagonalTies, 0, List, "Select the type of diagonal tie (press F4 to view the options)", "",
     Items::DoubleSingle},
    {T::DiagonalTies, 1, List,
     "Select whether this diagonal tie has a counterformed hole - Selvac rails only (press F4 to view the "
     "options)",
     "", Items::YesNo},
    {T::DiagonalTies, 2, List, "Select the diagonal tie reference (press F4 to view the options)",
     "DA|DB|DACF|DBCF|TRHD"},
    {T::DiagonalTies, 3, Text, "Enter the dimension X in mm", "####0"},
    {T::DiagonalTies, 4, Text, "Enter the dimension Y in mm (increase by 50 mm if using single cleats)",
     "####0"},
    {T::DiagonalTies, 5, Text, "Enter the overall imported length in mm", "####0"},
    {T::SelvacBaseCleats, 0, List, "Select the method used to form this cleat (press F4 to view the options)",
     "Cold Rolled|Hot Rolled"},
    {T::SelvacBaseCleats, 1, List, "Select the Selvac section depth (press F4 to view the options)", "",
     Items::SelvacSectionDepth},
    {T::SelvacBaseCleats, 2, List, "Select the finish of this cleat (press F4 to view the options)", "",
     Items::Finish},
    {T::SelvacBaseCleats, 3, List, "Select the cleat reference (press F4 to view the options)", "",
     Items::BaseCleatRefs},
    {T::SelvacBasePlates, 0, List, "Select the type of base plate (press F4 to view the options)",
     "MPA|MPB|MPC"},
    {T::SelvacBasePlates, 1, List, "Select the Selvac section depth (press F4 to view the options)", "",
     Items::SelvacSectionDepth},
    {T::SelvacBasePlates, 2, List, "Select the base plate reference (press F4 to view the options)", "",
     Items::BasePlateRefs},
#define ORLESK_CLEAT_ROWS(TYPE, DEPTHS)                                                                        \
    {TYPE, 0,                                                                                                  \
     List, "Select whether this cleat is weld on or bolt on (press F4 to view the options)",                   \
     "",   Items::WeldBolt},                                                                                   \
        {TYPE, 1,                                                                                              \
         List, "Select whether this cleat is a double or single cleat (press F4 to view the options)",         \
         "",   Items::DoubleSingle},                                                                           \
        {TYPE, 2,           List, "Select whether this cleat is extended (press F4 to view the options)",      \
         "",   Items::YesNo},                                                                                  \
        {TYPE, 3, List, "Select the section depth for this cleat (press F4 to view the options)", "", DEPTHS}, \
        {TYPE, 4, List, "Select the cleat reference (press F4 to view the options)", "", Items::CleatRefs},    \
        {TYPE, 5,           List, "Select whether this cleat is stiffened (press F4 to view the options)",     \
         "",   Items::YesNo},                                                                                  \
        {TYPE, 6, List, "Select the finish of this cleat (press F4 to view the options)", "", Items::Finish},  \
        {TYPE, 7, Text, "Enter dimension X in mm", "##0"}, {                                                   \
        TYPE, 8, List, "Select the c/crs in mm (press F4 to view the options)", "50|60|70|80|90|100"           \
    }
    ORLESK_CLEAT_ROWS(T::SelvacCleats, Items::SelvacCleatDepth),
    ORLESK_CLEAT_ROWS(T::PurlinRailCleats, Items::PurlinDepth),
#undef ORLESK_CLEAT_ROWS
    {T::MS120x, 0, List, "Select whether this cleat is weld on or bolt on (press F4 to view the options)", "",
     Items::WeldBolt},
    {T::MS120x, 1, List, "Select whether this cleat is extended (press F4 to view the options)", "",
     Items::YesNo},
    {T::MS120x, 2, List, "Select the cleat reference (press F4 to view the options)",
     "MS 120|MS 120X|MS 120B|MS 120BX"},
    {T::MS120x, 3, List, "Select the finish of this cleat (press F4 to view the options)", "", Items::Finish},
    {T::MS120x, 4, Text, "Enter dimension X in mm", "##0"},
    {T::EavesStrut, 0, Text, "Enter the length in mm", "###0"},
};

// Finds a field's table row, or null when the type has no such field or the table has no row for
// it. The pointer leads into the constant table, so it stays valid and callers need not copy the
// row.
const EditorRow* rowOf(AccessoryType type, int n) {
    // AccessoryTypes has the last word on which fields exist: a row left in the table for a field
    // that the type does not have is never returned.
    if (!AccessoryTypes::Field(type, n)) return nullptr;
    for (const EditorRow& r : kRows)
        if (r.type == type && r.n == n) return &r;
    // A field known to AccessoryTypes but missing from the table ends here and is handled as a
    // cell without an editor, so a new field needs a row in both places.
    return nullptr;
}

QStringList split(const char* items) {
    return QString::fromUtf8(items).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Joins each prefix with each depth and the suffix. All depths of the first prefix come before the
// second prefix: "SV " and "SVH " with 70 and 145 give SV 70, SV 145, SVH 70, SVH 145. An empty
// prefix or depth list gives an empty result.
QStringList prefixed(const QStringList& prefixes, const QStringList& depths, const QString& suffix = {}) {
    QStringList out;
    for (const QString& p : prefixes)
        for (const QString& d : depths)
            out << p + d + suffix;
    return out;
}

// Built on the first call and then shared, like the three depth lists below. The reference
// returned stays valid while the program runs. These are the first five purlin depths.
const QStringList& railDepths() {
    static const QStringList l = split("145|175|205|235|265");
    return l;
}
const QStringList& purlinDepths() {
    static const QStringList l = split("145|175|205|235|265|300|350");
    return l;
}
const QStringList& selvacCleatDepths() {
    static const QStringList l = split("145|175|205|220|250|270");
    return l;
}
// These depths also form the base cleat and base plate references, so a depth added here appears
// in those lists as well as in the depth fields.
const QStringList& selvacSectionDepths() {
    static const QStringList l = split("70|145|175|205|220|250|270|300|350");
    return l;
}

// Resolves a list row's source to its items in the order they are offered. It is called only for
// rows of kind List; a text row's default source is Inline, so its mask would be split as if it
// were items.
QStringList itemsOf(const EditorRow& r) {
    // Looked up for every type, though only the two sleeve cases at the end use it.
    const AccessorySleeveList sleeves = AccessoryTypes::Info(r.type).sleeves;
    switch (r.items) {
    // Only here does the row's own text supply the items, as in "TSA|TSB|TS14".
    case Items::Inline:
        return split(r.maskOrItems);
    // Taken from GridCells, as is the text FieldValue_Grid writes for a Boolean field, so the
    // wording of both is kept in one place.
    case Items::YesNo:
        return GridCells::yesNoItems();
    case Items::WeldBolt:
        return split("Weld On|Bolt On");
    case Items::DoubleSingle:
        return split("Double|Single");
    case Items::Finish:
        return split("Uncoated|Primer Paint|Galvanised");
    case Items::EavesBeam:
        return split("E185|E215|E265");
    case Items::RailDepth:
        return railDepths();
    case Items::PurlinDepth:
        return purlinDepths();
    case Items::SelvacCleatDepth:
        return selvacCleatDepths();
    case Items::SelvacSectionDepth:
        return selvacSectionDepths();
    case Items::EndCleat:
        return AccessoryGridEditors::EndCleatReferences();
    case Items::CleatRefs:
        return AccessoryGridEditors::CleatReferences(r.type);
    case Items::BaseCleatRefs:
        return AccessoryGridEditors::BaseCleatReferences();
    case Items::BasePlateRefs:
        return AccessoryGridEditors::BasePlateReferences();
    case Items::SleeveDepths:
        return AccessorySleeves::SleeveDepths(sleeves);
    case Items::SleeveRefs:
        return AccessorySleeves::SleeveRefs(sleeves);
    }
    // Each source returns from its own case. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point to a source added without a case.
    return {};
}

} // namespace

// The text depends on the field's kind in AccessoryTypes, not on its editor: a list field may hold
// a Boolean, an integer or a string. An unknown field and one of kind None both give an empty
// text, whatever the value.
QString AccessoryGridEditors::FieldValue_Grid(AccessoryType type, int n, const vb::Variant& value) {
    const AccessoryField* f = AccessoryTypes::Field(type, n);
    if (!f) return {};
    switch (f->kind) {
    case AccessoryFieldKind::Boolean:
        return GridCells::yesNo(value.toBool());
    // The value is made numeric before it is narrowed to 16 bits, so the conversion to text works
    // on a number and not on whatever type the variant holds.
    case AccessoryFieldKind::Integer:
        return GridCells::blankZero(Common().MakeNumeric(value, qint32(0)).toInt16());
    case AccessoryFieldKind::String:
        return value.toString();
    case AccessoryFieldKind::None:
        break;
    }
    return {};
}

// Gives the kind without building the editor or its items. A field without a row reports None, the
// same answer as a derived field whose row says None.
GridCells::EditorKind AccessoryGridEditors::FieldControl_Grid(AccessoryType type, int n) {
    const EditorRow* r = rowOf(type, n);
    return r ? r->kind : EditorKind::None;
}

// Builds the complete editor of a field cell. The order of the tests matters: cells without an
// editor leave first, then lists, so the code after them deals with text fields only.
GridCells::Editor AccessoryGridEditors::FieldInit_Grid(AccessoryType type, int n) {
    const EditorRow* r = rowOf(type, n);
    // A default-constructed editor stands for no editor, both for an unknown field and for a field
    // whose row says None.
    if (!r || r->kind == EditorKind::None) return {};
    if (r->kind == EditorKind::List) {
        // The details panel offers these fields as lists only; a text typed
        // into the cell is completed from the list and held to it, so a row
        // cannot take a value (a depth, a finish) the panel could never show.
        return GridCells::listEditor(r->help, itemsOf(*r));
    }
    // The one text field that does not take a number: its mask is ">" where the others use digit
    // masks such as "###0". The test relies on the field number, so renumbering this type's fields
    // means changing it here as well as in the table.
    if (type == AccessoryType::AngleStrutSystemTiled && n == 2) {
        // The backing plate's mark is typed as any mark is.
        GridCells::Editor e =
            GridCells::textEditor(r->help, QString(), true, QString::fromLatin1(r->maskOrItems), 6);
        // The refused characters come from the project's shared mark rule, so a change to that
        // rule reaches this cell without an edit here.
        e.disabledKeys = CopyMarkRefusedCharacters();
        return e;
    }
    // The numeric fields. They pass "0" where the mark above passes an empty string, and their
    // mask sets how many digits can be typed: "##0" takes three, "####0" five.
    return GridCells::textEditor(r->help, QStringLiteral("0"), true, QString::fromLatin1(r->maskOrItems), 0);
}

// Every cleat reference of the type: prefix, depth and suffix joined. Seven purlin depths with two
// prefixes and four suffixes give 56 references for PurlinRailCleats, and six depths give 48 for
// any other type. The list covers all depths, whichever one the row's depth field holds.
QStringList AccessoryGridEditors::CleatReferences(AccessoryType type) {
    const QStringList& depths =
        type == AccessoryType::PurlinRailCleats ? purlinDepths() : selvacCleatDepths();
    // Filled by prefix, then suffix, then depth, so references of one form stay together: MS 145
    // to MS 350, then MS 145X to MS 350X for purlin cleats, with the MD ones after all the MS
    // ones.
    QStringList out;
    for (const char* prefix : {"MS ", "MD "})
        for (const char* suffix : {"", "X", "B", "BX"})
            out << prefixed({QString::fromLatin1(prefix)}, depths, QString::fromLatin1(suffix));
    return out;
}

// Two prefixes over nine section depths give 18 references, from SV 70 to SVH 350. The space in
// each prefix separates it from the depth.
QStringList AccessoryGridEditors::BaseCleatReferences() {
    return prefixed(split("SV |SVH "), selvacSectionDepths());
}

// Holds the references of all three plate types, 27 in total from MPA 70 to MPC 350, even when the
// row's first field already names one type.
QStringList AccessoryGridEditors::BasePlateReferences() {
    return prefixed(split("MPA |MPB |MPC "), selvacSectionDepths());
}

// Shared by both ends of a G140_150 bar. "None" is an ordinary item that puts that word in the
// cell, which is different from leaving the cell empty.
QStringList AccessoryGridEditors::EndCleatReferences() {
    return split("None|EBC1|QL1A|QL1B|MTC 145|MTC 175|MTC 205|MTC 220|MTC 235|MTC 250|MTC 265|MTC 270");
}
