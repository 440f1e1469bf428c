#pragma once
// Accessories in the manufacturing transfer files. The export writes one
// record per accessory with a quantity (AN, CR, CT, VB, or SV for the
// G140/150 bar), and an extra record first for a pair of Quellons and for an
// angle strut system's backing plates; the import (AccessoryImport) reads
// each back by its record type and part reference.
//
// The export checks no value itself: one that does not fit its field stops
// the whole export with the mark and field named, as for every family. So do
// the values for which no record is defined (a tie, stay or system type that
// is not in the entry lists).
#include "detailing/project/FamilyDescriptor.h"

#include <QString>

class clsAccessories;
class clsAccessory;
class clsTransfer;

namespace AccessoryTransfer {
// The family's transfer hooks: the export writes the open project's
// accessories, the import reads into the project being built.
FamilyDescriptor::TransferHooks Hooks();

// Every accessory in collection order, all types mixed. An accessory with no
// quantity in the export writes nothing; its extraction stamps (or those of
// its rows of the exported phase) are still made once the files are written.
void TransferFile_Export(clsAccessories& list, clsTransfer& t);
void TransferFile_Export(clsAccessory& a, clsTransfer& t);

// A new accessory from the record in the buffer; false, and no accessory kept
// (its key number is used up all the same), when the record cannot be read,
// error then holding the one line that says why. A G140/150 in the Selvac
// record's form whose mark the list holds already is passed over (true).
bool TransferFile_Import(clsAccessories& list, clsTransfer& t, QString& error);

// The angle code of a "TRHD" diagonal tie: the angle of Dim X over Dim Y in
// degrees, to the nearest 5 (halves to even), in two digits. Empty when Dim Y
// is 0, where there is no angle.
QString DiagonalAngleCode(qint32 dimX, qint32 dimY);
} // namespace AccessoryTransfer
