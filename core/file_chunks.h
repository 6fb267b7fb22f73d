// Reads a file in fixed-size chunks, so memory stays the same whatever the file's size.
#pragma once

#include <cstddef>
#include <functional>

// Called with each chunk read; returns false when it needs no more text.
using ChunkSink = std::function<bool(const char* data, std::size_t size)>;

// Opens `path` read-only and hands its content to `sink` in chunks of at most 64 KiB.
// Returns false when the file cannot be opened for reading (a directory counts as such).
// A read error after a good open ends the text: what was read so far stands.
bool ReadFileInChunks(const char* path, const ChunkSink& sink);
