/*
 * Finds a line by scanning the text from its start.
 */
#include "core/text_lines.h"

std::optional<TextLine> LineOfText(std::string_view text, int index) {
  if (index < 0) return std::nullopt;
  int seen = -1;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t next = text.find('\n', at);
    if (next == std::string_view::npos) next = text.size();
    // Empty lines are not counted: in "\nA\n\nB", index 1 gives {4, 5}.
    if (next > at && ++seen == index) return TextLine{at, next};
    at = next + 1;
  }
  return std::nullopt;
}
