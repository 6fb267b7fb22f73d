#include "platform/drivers/fltk/complex_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform::fltk {
namespace {

// Ranges, in order, that need the layout: Hebrew to the Indic scripts, Sinhala, Thai and Lao,
// Tibetan and Myanmar, Hangul Jamo (composed syllables are drawn as they are), Khmer and
// Mongolian, the zero-width joiners and bidi marks and embeddings, the bidi isolates, Hebrew
// and Arabic presentation forms, and the right-to-left scripts beyond the first plane.
constexpr std::array<std::pair<unsigned, unsigned>, 12> kRanges{{
    {0x0590, 0x0DFF},
    {0x0E00, 0x0EFF},
    {0x0F00, 0x109F},
    {0x1100, 0x11FF},
    {0x1780, 0x18AF},
    {0x200C, 0x200F},
    {0x202A, 0x202E},
    {0x2066, 0x2069},
    {0xA960, 0xA97F},
    {0xD7B0, 0xD7FF},
    {0xFB1D, 0xFEFF},
    {0x10800, 0x10FFF},
}};

}  // namespace

bool NeedsShapingOrBidi(unsigned codePoint) {
  const auto it = std::upper_bound(
      kRanges.begin(), kRanges.end(), codePoint,
      [](unsigned c, const std::pair<unsigned, unsigned>& range) { return c < range.first; });
  return it != kRanges.begin() && codePoint <= std::prev(it)->second;
}

}  // namespace platform::fltk
