// Reads a file in fixed-size chunks, so memory stays the same whatever the file's size.
#pragma once

#include <cstddef>
#include <functional>

// Called with each chunk read; returns false when it needs no more text.
using ChunkSink = std::function<bool(const char* data, std::size_t size)>;

// How long a FIFO (or another file that is not a regular one) may stay silent, in milliseconds.
inline constexpr int kQuietWaitMs = 2000;

// Opens `path` read-only and hands its content to `sink` in chunks of at most 64 KiB.
// Returns false when the file cannot be opened for reading (a directory counts as such).
// A read error after a good open ends the text: what was read so far stands. A FIFO is read
// as its writer writes; one that gives nothing for kQuietWaitMs counts as a file that cannot
// be opened, and a writer that goes quiet that long after some text ends the text.
bool ReadFileInChunks(const char* path, const ChunkSink& sink);
