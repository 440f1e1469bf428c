#pragma once
// Reading one accessory back from a transfer record: its type from the record
// type and the part reference (for AN records an ordered list of
// part-reference patterns, the first that matches deciding), its fields from
// the record's fields, the inverse of what AccessoryTransfer writes. Older
// forms are read too: Selvac sleeve references with their "/", the sleeve code
// "60", cleat references ending in "X" with a blank extended flag.
//
// What a record cannot carry comes back as the type's default. A record that
// fits no pattern is refused with "- Reference: <reference>, Mark: <mark>";
// so is one whose quantity is no number, or one with a value that does not
// fit the accessory's 16-bit fields, with the value named after it.
#include <QString>

class clsAccessory;
class clsTransfer;

namespace AccessoryImport {
// Reads the record in the buffer into the accessory; false, error then holding
// the line that says why, when the record is refused (the accessory is then
// half-read and must be dropped). The record's detail cursor moves.
bool TransferFile_Import(clsAccessory& a, clsTransfer& t, QString& error);
} // namespace AccessoryImport
