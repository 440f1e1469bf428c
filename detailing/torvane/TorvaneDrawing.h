#pragma once
// What the bar-drawing object is given of a Torvane bar: the
// entry windows' previews and the detailed reports fill it the same way.
class SectionDrawing;
struct SectionDrawingFamily;
class clsTVSection;

namespace TorvaneDrawing {
// Family, section, options, segments and holes of the bar; the catalogues and
// the rectangle are the caller's.
void Fill(SectionDrawing& drawing, const clsTVSection& bar);
// How Torvane bars are drawn: the web as deep as the section catalogue's
// depth, holes placed by their hole type's punched holes.
const SectionDrawingFamily& Family();
} // namespace TorvaneDrawing
