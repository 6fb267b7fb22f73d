// A bounded read of a regular file, from its start or its end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

enum class FilePart { kStart, kEnd };

// Up to `limit` bytes of the regular file `path`, from its start or from its end (all of it
// when it is shorter). Nothing when the file cannot be opened or read, or is not a regular
// file: it is opened without blocking, so a FIFO or a device never stalls the launcher.
std::optional<std::string> ReadFilePart(const std::string& path, std::size_t limit,
                                        FilePart part = FilePart::kStart);
