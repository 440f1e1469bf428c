#pragma once
// Layout of the 1538-byte manufacturing transfer record: every field as a
// column and a width on the record's bytes. Shared by clsTransfer and its
// tests; nothing else should need a column number.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace transfer {

constexpr int RecordLength = 1538; // 1536 characters, CR, LF
constexpr int DataLength = 1536;
constexpr int HeaderLength = 95;
constexpr int BodyLength = 1441;
constexpr int BodyColumn = 96;

constexpr int DetailSlots = 150; // CR, EB, TV and VB records
constexpr int SVDetailsInRecord = 110;
constexpr int SVDetailsMax = 220; // with the continuation record
constexpr int SVDetailWidth = 12;

// Which record view a field belongs to. Setting a field of AN, CT, CR, EB, TV
// or VB rewrites the body as that type sees it (everything past its fields
// blank); AH and SV fields change only their own columns.
enum class View { Header, Filler, AH, AN, CT, CR, EB, TV, VB, SV };

struct Field {
    const char* name;    // the property name
    const char* caption; // what the user is told when a value does not fit
    View view;
    int column; // 1-based record column (of item 1 for detail fields)
    int width;
    int stride = 0; // item stride of a detail field, 0 otherwise
};

// Every field: name, caption, view, column, width, stride.
#define TRANSFER_PLAIN_FIELDS(X)                                                                             \
    X(SW_RECORD_TYPE, "Record Type", Header, 1, 2)                                                           \
    X(SW_PART_REFERENCE, "Part Reference", Header, 3, 10)                                                    \
    X(SW_CUSTOMER_NAME, "Customer Name", Header, 13, 20)                                                     \
    X(SW_CUSTOMER_PROJECT, "Project Name", Header, 33, 20)                                                   \
    X(SW_CUSTOMER_ORDER_NO, "Contract No", Header, 53, 10)                                                   \
    X(SW_HALDOR_CONTRACT_NO, "Phase Reference", Header, 63, 8)                                               \
    X(SW_DRAWING_NO, "Drawing No", Header, 71, 6)                                                            \
    X(SW_ITEM_MARK, "Mark", Header, 77, 6)                                                                   \
    X(SW_QUANTITY_NO, "Quantity", Header, 83, 5)                                                             \
    X(SW_FINISHED_LENGTH, "Finished Length", Header, 88, 5)                                                  \
    X(SW_ANGLE, "Angle", Header, 93, 3)                                                                      \
    X(FILLER, "Record Body", Filler, 96, 1441)                                                               \
    X(SW_AH_ASSEMBLY_REF, "Assembly Mark", AH, 96, 15)                                                       \
    X(SW_AH_ASSEMBLY_QTY, "Assembly Quantity", AH, 111, 5)                                                   \
    X(SW_AH_CONNECTIONS, "Assembly Connections", AH, 116, 5)                                                 \
    X(SW_AN_SPECIAL_NOTES, "Special Notes", AN, 96, 21)                                                      \
    X(SW_WIRE_X_DIM, "Wire X Dimension", AN, 117, 5)                                                         \
    X(SW_WIRE_Y_DIM, "Wire Y Dimension", AN, 122, 5)                                                         \
    X(SW_CT_DIMENSION_X_LENGTH, "Cleat X Dimension", CT, 96, 3)                                              \
    X(SW_CT_DIMENSION_Y_LENGTH, "Cleat Y Dimension", CT, 99, 3)                                              \
    X(SW_CT_CLEAT_DATA, "Cleat Data", CT, 102, 3)                                                            \
    X(SW_CT_CLEAT_BOLT, "Cleat Bolt", CT, 105, 1)                                                            \
    X(SW_CT_CLEAT_FINISH, "Cleat Finish", CT, 106, 1)                                                        \
    X(SW_CT_CLEAT_EXTENDED, "Cleat Extended", CT, 107, 1)                                                    \
    X(SW_CT_CLEAT_STIFFENED, "Cleat Stiffened", CT, 108, 1)                                                  \
    X(SW_CT_CLEAT_CLAMP, "Cleat Clamp", CT, 109, 1)                                                          \
    X(T_FILE_EB_NOTE, "Eaves Beam Note", EB, 1446, 30)                                                       \
    X(SW_SV_CRIMPEND_1_DEPTH, "Left Crimpend Length", SV, 96, 3)                                             \
    X(SW_SV_CRIMPEND_1_IN_OUT, "Left Crimpend", SV, 99, 1)                                                   \
    X(SW_SV_CRIMPEND_2_DEPTH, "Right Crimpend Length", SV, 100, 3)                                           \
    X(SW_SV_CRIMPEND_2_IN_OUT, "Right Crimpend", SV, 103, 1)                                                 \
    X(SW_SV_NOTCH_1_DEPTH, "Top Left Notch Depth", SV, 104, 3)                                               \
    X(SW_SV_NOTCH_1_LENGTH, "Top Left Notch Length", SV, 107, 4)                                             \
    X(SW_SV_NOTCH_2_DEPTH, "Top Right Notch Depth", SV, 111, 3)                                              \
    X(SW_SV_NOTCH_2_LENGTH, "Top Right Notch Length", SV, 114, 4)                                            \
    X(SW_SV_NOTCH_3_DEPTH, "Bottom Left Notch Depth", SV, 118, 3)                                            \
    X(SW_SV_NOTCH_3_LENGTH, "Bottom Left Notch Length", SV, 121, 4)                                          \
    X(SW_SV_NOTCH_4_DEPTH, "Bottom Right Notch Depth", SV, 125, 3)                                           \
    X(SW_SV_NOTCH_4_LENGTH, "Bottom Right Notch Length", SV, 128, 4)                                         \
    X(SW_SV_DETAIL_FLAG, "Detail Flag", SV, 1452, 1)                                                         \
    X(SW_SV_ASSEMBLY_REF, "Assembly Mark", SV, 1453, 15)                                                     \
    X(SW_SV_ASSEMBLY_KEY, "Assembly Key", SV, 1468, 4)                                                       \
    X(SW_SV_BAR_CONNECTIONS, "Bar Connections", SV, 1472, 2)

// Detail-item fields: the column of item 1 and the item stride.
#define TRANSFER_DETAIL_FIELDS(X)                                                                            \
    X(SW_CR_DIMENSION_X_LENGTH, "Hole Position", CR, 96, 5, 7)                                               \
    X(SW_CR_HOLE_SHAPE, "Hole Shape", CR, 101, 2, 7)                                                         \
    X(SW_EB_DIMENSION_Y_CODE, "Hole Line", EB, 96, 2, 9)                                                     \
    X(SW_EB_DIMENSION_X_LENGTH, "Hole Position", EB, 98, 5, 9)                                               \
    X(SW_EB_HOLE_SHAPE, "Hole Shape", EB, 103, 2, 9)                                                         \
    X(SW_TV_DIMENSION_Y_CODE, "Hole Line", TV, 96, 2, 9)                                                     \
    X(SW_TV_DIMENSION_X_LENGTH, "Hole Position", TV, 98, 5, 9)                                               \
    X(SW_TV_HOLE_SHAPE, "Hole Shape", TV, 103, 2, 9)                                                         \
    X(SW_VB_DIMENSION_Y_CODE, "Hole Line", VB, 96, 2, 9)                                                     \
    X(SW_VB_DIMENSION_X_LENGTH, "Hole Position", VB, 98, 5, 9)                                               \
    X(SW_VB_HOLE_SHAPE, "Hole Shape", VB, 103, 2, 9)                                                         \
    X(SW_SV_DIMENSION_Y_CODE, "Hole Line", SV, 132, 2, 12)                                                   \
    X(SW_SV_DIMENSION_Y_LENGTH, "Hole Position Y", SV, 134, 3, 12)                                           \
    X(SW_SV_DIMENSION_X_LENGTH, "Hole Position X", SV, 137, 5, 12)                                           \
    X(SW_SV_HOLE_SHAPE, "Hole Shape", SV, 142, 2, 12)

namespace fields {
#define TRANSFER_DECLARE_PLAIN(name, caption, view, column, width)                                           \
    inline constexpr Field name{#name, caption, View::view, column, width, 0};
#define TRANSFER_DECLARE_DETAIL(name, caption, view, column, width, stride)                                  \
    inline constexpr Field name{#name, caption, View::view, column, width, stride};
TRANSFER_PLAIN_FIELDS(TRANSFER_DECLARE_PLAIN)
TRANSFER_DETAIL_FIELDS(TRANSFER_DECLARE_DETAIL)
#undef TRANSFER_DECLARE_PLAIN
#undef TRANSFER_DECLARE_DETAIL
} // namespace fields

// First body column that a set through this view blanks (0: none).
int blankFromColumn(View view);

// Windows-1252: one byte per character. Characters the code page lacks
// become '?' and set *lossless to false.
QByteArray toCp1252(const QString& text, bool* lossless = nullptr);
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* bytes, int length);

// The old language's number pictures used by the writers.
QString formatZeros(qint64 value, int digits);     // "00000": -5 -> "-00005"
QString formatAngle(qint64 value);                 // "00 ;00-": 5 -> "05 ", -5 -> "05-"
QString formatAlignRight(qint64 value, int width); // "##0" right-aligned

// Day first, whatever the locale: "dd/mm/yyyy hh:mm:ss".
QString formatStamp(const QDateTime& when);

} // namespace transfer
