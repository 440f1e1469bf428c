#pragma once
// The channel design program's one design object. Start-up makes the first;
// File New and Open replace it with a fresh one from NewSVDesign.
#include <functional>
#include <memory>

class clsSVDesign;

// The design object in force. When none was set, one is made by NewSVDesign.
clsSVDesign& SVDesign();
bool HasSVDesign();
// Replaces the design object (null releases it).
void SetSVDesign(std::unique_ptr<clsSVDesign> design);
// A design object at its defaults, made the way the program makes them (its
// section tables, settings, trace and menus); without a maker set, one with
// no settings, trace or menus that looks for its tables in the program folder.
std::unique_ptr<clsSVDesign> NewSVDesign();
void SetSVDesignMaker(std::function<std::unique_ptr<clsSVDesign>()> maker);
