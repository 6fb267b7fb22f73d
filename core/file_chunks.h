// Reads a file in fixed-size chunks, so memory stays the same whatever the file's size.
#pragma once

#include <cstddef>
#include <functional>

// Called with each chunk read; returns false when it needs no more text.
using ChunkSink = std::function<bool(const char* data, std::size_t size)>;

// How long reading a file that is not a regular one (a FIFO, a terminal) may take in all, in
// milliseconds, from its open to its end.
inline constexpr int kReadBoundMs = 2000;

// Opens `path` read-only and hands its content to `sink` in chunks of at most 64 KiB.
// Returns false when the file cannot be opened for reading (a directory counts as such).
// A read error after a good open ends the text: what was read so far stands; so does a
// regular file that has nothing to read yet (EAGAIN: a kernel file such as /proc/kmsg), at
// once. A FIFO is read as its writer writes, for kReadBoundMs in all: one whose writer has
// not closed it by then (silent, or slow however steady) counts as a file that cannot be
// opened.
bool ReadFileInChunks(const char* path, const ChunkSink& sink);
