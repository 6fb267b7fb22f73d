// The lines of zonalume.dat and zonalume.ini as the clock reads them (LocationParser,
// SettingsReader): cut at line feeds, a run of them counting as one and leading ones skipped,
// so the n-th line is the n-th run of bytes between line feeds. For the tools that edit a
// file line by line and must find the line the clock finds.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

struct TextLine {
  std::size_t start = 0;  // its first byte
  std::size_t end = 0;    // the byte after its last one: its line feed, or the text's end
};

// Line `index` (0-based) of `text`, or nothing when the text has fewer lines.
std::optional<TextLine> LineOfText(std::string_view text, int index);
