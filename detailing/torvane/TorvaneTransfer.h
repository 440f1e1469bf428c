#pragma once
// Torvane bars in the transfer files: one "TV" record per bar with a
// quantity, its holes written as punched-hole details; on import a bar per
// record, its holes recognised from the details by the Torvane hole types.
//
// An imported bar is always one single span without overhangs or fire slots,
// its length the finished length plus the two 5 mm allowances and its holes
// measured from datum point 1: the record carries no more of the bar's
// structure, so an export and import round trip keeps the mark, section,
// quantity, finished length and the holes' places and types, not the spans.
#include "detailing/project/FamilyDescriptor.h"

#include <QString>

class clsTorvanes;
class clsTVSection;
class clsTVHoles;
class clsTransfer;

namespace TorvaneTransfer {
// The family's transfer hooks: the export writes the open
// project's marks, the import reads its records into the project being built.
FamilyDescriptor::TransferHooks Hooks();

// Every bar with a quantity in the export (its phase, when phased); the
// extraction stamps are made once the files are written.
void TransferFile_Export(clsTorvanes& bars, clsTransfer& t);
void TransferFile_Export(clsTVSection& bar, clsTransfer& t);
void TransferFile_Export(const clsTVHoles& holes, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 leftAllowance);

// A new bar from the "TV" record in the buffer; false (and no bar kept) when
// the record cannot be read, error then saying why. Details no hole type
// explains are kept out and listed in error.
bool TransferFile_Import(clsTorvanes& bars, clsTransfer& t, QString& error);
bool TransferFile_Import(clsTVSection& bar, clsTransfer& t, QString& error);
void TransferFile_Import(clsTVHoles& holes, clsTransfer& t, QString& error, const QString& mark,
                         qint32 leftAllowance);
} // namespace TorvaneTransfer
