#pragma once
// What the bar-drawing object is given of an eaves beam: the entry window's
// preview and the detailed report fill it the same way.
class SectionDrawing;
struct SectionDrawingFamily;
class clsEBSection;

namespace EavesBeamDrawing {
// One span from the beam's left end (datum "1") to its right end (datum "2"),
// at its flange angle; the catalogues and the rectangle are the caller's.
void Fill(SectionDrawing& drawing, const clsEBSection& beam);
// How eaves beams are drawn: the web as deep as the reference says ("E265/200"
// is 265 mm deep), holes placed by their hole type's punched holes, the
// flange angle in the title.
const SectionDrawingFamily& Family();
} // namespace EavesBeamDrawing
