#pragma once
// What the bar-drawing object is given of a Torvane bar or an eaves beam: the
// entry windows' previews and the detailed reports fill it the same way.
class SectionDrawing;
class clsEBSection;
class clsTVSection;

namespace TorvaneDrawing {
// Kind, section, options, segments and holes of the bar; the catalogues and
// the rectangle are the caller's.
void Fill(SectionDrawing& drawing, const clsTVSection& bar);
// An eaves beam: one span from its left end (datum "1") to its right end
// (datum "2"), at its flange angle.
void Fill(SectionDrawing& drawing, const clsEBSection& beam);
} // namespace TorvaneDrawing
