#pragma once
// The program's heap, made ready before start-up writes its first buffers.

namespace ProgramHeap {

// Grows the heap by its first 16 MB in one step, asks the system to back that
// part with large pages, and has the heap grow and shrink in steps that size
// from then on. Start-up writes some megabytes of memory for the first time
// (the main window's buffer, its background, the title picture), and memory
// written for the first time costs a page fault for every 4 KB, but one for
// every 2 MB in large pages. Call once, at the start of the program's main;
// true when done, false where the C library or the system has no such
// control (the heap then grows as it always does).
bool UseLargePages();

// Whether UseLargePages was done: the heap's blocks then lie in large pages
// without asking for them one by one.
bool InLargePages();

} // namespace ProgramHeap
