#pragma once
// The transfer tests' project for the family's own record tests, with the
// helpers typed on the family's classes.
#include "../transfer/TransferFixture.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"

class SelvacTransferFixture : public TransferFixture {
protected:
    static clsSelvacs& bars() { return SelvacProject::selvacs(); }
    static Assemblies& assemblies() { return SelvacProject::assemblies(); }

    static clsSVSection& addBar(const QString& mark, const QString& secRef, qint16 qty, qint32 span,
                                const QString& assemblyMark = QString()) {
        const int at = TransferFixture::bars().Count() + 1;
        TransferFixture::addBar(mark, secRef, qty, span, assemblyMark);
        return bars().Item(at);
    }

    // A hole group: position, datum, side, dimension, group, DimA, DimB, code.
    static void addHole(clsSVSection& bar, qint32 position, qint16 datum, qint16 side, qint32 dimension,
                        qint16 group, qint32 dimA, qint32 dimB, const QString& code) {
        TransferFixture::addHole(Bar(bar), position, datum, side, dimension, group, dimA, dimB, code);
    }
};
