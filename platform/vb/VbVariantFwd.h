#pragma once
// The loosely typed value, declared for headers that pass it only by reference
// or return it; its definition (VbVariant.h) brings the currency and date types.

namespace vb {
class Variant;
} // namespace vb
