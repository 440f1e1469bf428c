#pragma once
// What the section and hole-type catalogues read of a Selvac bar while they
// judge it: the bar model offers it, and so does the Selvac entry window for
// the bar it edits. A bar handed to a catalogue (Sections::SelvacBar,
// HoleTypes::SelvacBar) is forgotten by it when the bar goes away.
#include "detailing/selvac/SelvacValidatorHoleList.h"

#include <QString>

class SelvacHoleTypeList;

class SelvacBarInterface {
public:
    SelvacBarInterface() = default;
    SelvacBarInterface(const SelvacBarInterface&) {}
    SelvacBarInterface& operator=(const SelvacBarInterface&) { return *this; }
    virtual ~SelvacBarInterface();

    virtual qint32 OverallSpan() const = 0;
    virtual qint32 WebDepth() const = 0;
    virtual qint32 FlangeDepth() const = 0;
    virtual qint32 CrimpendLeftDepth() const = 0;
    virtual qint32 CrimpendRightDepth() const = 0;
    virtual qint32 CrimpendDepth() const = 0;
    virtual double Thickness() const = 0;
    virtual bool LeftCrimpendNone() const = 0;
    virtual bool LeftCrimpendIn() const = 0;
    virtual bool LeftCrimpendOut() const = 0;
    virtual bool RightCrimpendNone() const = 0;
    virtual bool RightCrimpendIn() const = 0;
    virtual bool RightCrimpendOut() const = 0;
    virtual QString WizardReference() const = 0;
    // "Heavy", "Light", "Traditional", "Velmoor" or empty.
    virtual QString SectionLine() const = 0;
    // The bar's holes (its Buffer_SVHoles) in the catalogue's own form, in order.
    virtual SelvacValidatorHoleList BarHoles() const = 0;
    virtual const SelvacHoleTypeList& SelvacHoleTypes() const = 0;
};
