#pragma once
// The bar-drawing object set up with a Selvac bar: section, options, segment
// lengths, formed ends, notches and holes, and the program's catalogues when
// they are loaded. The caller gives the rectangle and draws.
#include "platform/drawing/SectionDrawing.h"

class clsSVSection;

SectionDrawing SelvacBarDrawing(const clsSVSection& bar);

// How Selvac bars are drawn: proportioned by the section catalogue's web and
// lip depths, holes placed by position, DimA and DimB, each drawn by its hole
// type's shape (group 9, the compounding bolts, as bolts).
const SectionDrawingFamily& SelvacDrawingFamily();
