#pragma once
// The program's families without their windows: what a test, benchmark or
// tool that brings the windows it wants (or none) registers instead of the
// program's whole wiring (basDetailing::WireProgram).
namespace basDetailing {

// Registers every family's model with ProjectFamilies (no window hooks), for
// every project made afterwards. keepRegistered: a family already registered
// (a test's own descriptor, with a fake hook) stays as it is.
void RegisterFamilyModels(bool keepRegistered = false);

} // namespace basDetailing
