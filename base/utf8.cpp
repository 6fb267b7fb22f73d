/*
 * Checks and decodes one sequence at a time; Utf8CodePoint tests nothing itself and relies on a
 * length from Utf8SequenceLength.
 */
#include "base/utf8.h"

namespace base {

std::size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t length = Utf8LeadLength(text[0]);
  if (length <= 1) return length;
  if (text.size() < length) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto second = static_cast<unsigned char>(text[1]);
  // The second byte's range, narrowed for the leads that could start an overlong form, a
  // surrogate or a value above U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  // E0 80 80 would be an overlong U+0000 and fails here, as 80 is below A0; ED A0 80 would be
  // U+D800 and fails on the next line.
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsUtf8Continuation(text[i])) return 0;
  }
  return length;
}

char32_t Utf8CodePoint(std::string_view text, std::size_t length) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The mask drops the lead's length bits. E2 82 AC: 2, then 0x82, then 0x20AC.
  char32_t code = static_cast<unsigned char>(text[0]) & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return code;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    // Also ends the loop, since removing zero bytes would never shorten the text.
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace base
