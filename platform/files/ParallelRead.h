#pragma once
// Reading a large file into memory in parts side by side: the copy out of
// the system's cache and the first touch of fresh memory cost as much as the
// read itself, and both go as fast as the cores that share them.
#include <cstddef>
#include <functional>

namespace files {

// Runs work(k) for every k below parts, each on a thread of its own but
// k = 0, which runs on the calling thread (as does any part no thread can be
// had for); returns when all are done. work must not throw.
void runInParts(std::size_t parts, const std::function<void(std::size_t)>& work);

// Reads bytes [0, size) of the file open as fd into `into`, cut into `parts`
// pieces each read on a thread of its own (the calling thread reads one).
// False when a read failed or the file ended sooner: the caller then reads
// it the usual way. Touches nothing but the file and the bytes at `into`.
bool readInParts(int fd, char* into, std::size_t size, std::size_t parts);

} // namespace files
