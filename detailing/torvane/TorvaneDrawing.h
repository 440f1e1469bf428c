#pragma once
// What the bar-drawing object is given of a Torvane bar: the
// entry windows' previews and the detailed reports fill it the same way.
class SectionDrawing;
class clsTVSection;

namespace TorvaneDrawing {
// Kind, section, options, segments and holes of the bar; the catalogues and
// the rectangle are the caller's.
void Fill(SectionDrawing& drawing, const clsTVSection& bar);
} // namespace TorvaneDrawing
