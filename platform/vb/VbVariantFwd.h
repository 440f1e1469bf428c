#pragma once
// The loosely typed value, declared for headers that pass it only by reference
// or return it; its definition (VbVariant.h) brings the date type.

namespace vb {
class Variant;
} // namespace vb
