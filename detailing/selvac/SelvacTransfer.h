#pragma once
// The Selvac family in the transfer files: its bars as SV and SQ records with
// their hole details, and its assemblies as AH records. These are the
// collections' transfer members, kept apart so that the model knows nothing
// of them.
#include "detailing/project/FamilyDescriptor.h"

#include <QString>

class Assemblies;
class assembly;
class clsSelvacs;
class clsSVHole;
class clsSVHoles;
class clsSVSection;
class clsTransfer;

namespace SelvacTransfer {

// The family's transfer hooks (FamilyDescriptor::Transfer): the open project's
// bars counted, exported and checked for assemblies, and the records read into
// the project being imported.
FamilyDescriptor::TransferHooks Hooks();

// Every bar's records, and a bar from the record in the buffer.
void TransferFile_Export(clsSelvacs& bars, clsTransfer& t);
bool TransferFile_Import(clsSelvacs& bars, clsTransfer& t, QString& error);

// The bar's SV or SQ record(s), and a new bar from the record in the buffer.
void TransferFile_Export(clsSVSection& bar, clsTransfer& t);
bool TransferFile_Import(clsSVSection& bar, clsTransfer& t, QString& error);
// A part reference in a looser form ("L145/65/16") in the catalogue's ten characters.
QString MakeTransferReference(const QString& reference);

// The bar's holes as hole details, measured from the left end less allowance
// G, on a web of depth D; and the details of the record in the buffer as new holes.
void TransferFile_Export(clsSVHoles& holes, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 G, qint32 D);
void TransferFile_Export(const clsSVHole& hole, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 G, qint32 D);
void TransferFile_Import(clsSVHoles& holes, clsTransfer& t, QString& error, const QString& assemblyMark,
                         const QString& mark, qint32 G, qint16 crimpendLeft, qint16 crimpendRight,
                         clsSVSection& bar);
// The checks of a bar's holes so far, for each hole an import adds to it
// (SelvacHoleChecks.h).
struct HoleChecks;
// The detail at the buffer's detail index, its Y code and shape read already.
bool TransferFile_Import(clsSVHole& hole, clsTransfer& t, const QString& yCode, const QString& shape,
                         qint32 G, qint16 crimpendLeft, qint16 crimpendRight, const QString& assemblyMark,
                         const QString& mark, clsSVSection& bar, const HoleChecks& checks, QString& error);

// AH records: one per assembly, and one new assembly per record unless its mark is held already.
void TransferFile_Export(const Assemblies& list, clsTransfer& t);
bool TransferFile_Import(Assemblies& list, clsTransfer& t, QString& error);
void TransferFile_Export(const assembly& item, clsTransfer& t);
bool TransferFile_Import(assembly& item, clsTransfer& t, QString& error);

} // namespace SelvacTransfer
