#pragma once
// What the bar-drawing object is given of an eaves beam: the entry window's
// preview and the detailed report fill it the same way.
class SectionDrawing;
class clsEBSection;

namespace EavesBeamDrawing {
// One span from the beam's left end (datum "1") to its right end (datum "2"),
// at its flange angle; the catalogues and the rectangle are the caller's.
void Fill(SectionDrawing& drawing, const clsEBSection& beam);
} // namespace EavesBeamDrawing
