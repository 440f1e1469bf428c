#pragma once
// Eaves beams in the transfer files: one "EB" record per beam with a
// quantity; on import a beam per record, its holes recognised from the
// details by the "Additional Hole" types. An imported beam has no standard
// hole options and every hole measured from its left end.
#include "detailing/project/FamilyDescriptor.h"

#include <QString>

class clsEavesBeams;
class clsEBSection;
class clsEBHoles;
class clsTransfer;

namespace EavesBeamTransfer {
// The family's transfer hooks: the export writes the open
// project's marks, the import reads its records into the project being built.
FamilyDescriptor::TransferHooks Hooks();

void TransferFile_Export(clsEavesBeams& beams, clsTransfer& t);
void TransferFile_Export(clsEBSection& beam, clsTransfer& t);
void TransferFile_Export(const clsEBHoles& holes, clsTransfer& t, qint32 span, qint32 leftAllowance);

// A new beam from the "EB" record in the buffer; false (and no beam kept)
// when the record cannot be read or names a section other than the four.
bool TransferFile_Import(clsEavesBeams& beams, clsTransfer& t, QString& error);
bool TransferFile_Import(clsEBSection& beam, clsTransfer& t, QString& error);
void TransferFile_Import(clsEBHoles& holes, clsTransfer& t, QString& error, const QString& mark,
                         qint32 leftAllowance);
} // namespace EavesBeamTransfer
