/*
 * Recognises an HTML character reference at a given byte of a page, and encodes code points as
 * UTF-8. EntityAt looks for the closing ';' within a bounded reach, then hands a body that starts
 * with '#' to Number and looks any other up in the sorted table kNamed. Its result carries the
 * length of the whole reference, so a caller can step past it. Utf8 is a separate step that turns
 * such a code into bytes.
 */
#include "help_viewer/entity.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace platform::fltk {
namespace {

struct Named {
  const char* name;
  char32_t code;
};

// Sorted by name (byte order), for a binary search.
constexpr Named kNamed[] = {
    {"AElig", 198},  {"Aacute", 193}, {"Acirc", 194},  {"Agrave", 192}, {"Aring", 197},
    {"Atilde", 195}, {"Auml", 196},   {"Ccedil", 199}, {"ETH", 208},    {"Eacute", 201},
    {"Ecirc", 202},  {"Egrave", 200}, {"Euml", 203},   {"Iacute", 205}, {"Icirc", 206},
    {"Igrave", 204}, {"Iuml", 207},   {"Ntilde", 209}, {"Oacute", 211}, {"Ocirc", 212},
    {"Ograve", 210}, {"Oslash", 216}, {"Otilde", 213}, {"Ouml", 214},   {"THORN", 222},
    {"Uacute", 218}, {"Ucirc", 219},  {"Ugrave", 217}, {"Uuml", 220},   {"Yacute", 221},
    {"aacute", 225}, {"acirc", 226},  {"acute", 180},  {"aelig", 230},  {"agrave", 224},
    {"amp", 38},     {"aring", 229},  {"atilde", 227}, {"auml", 228},   {"brvbar", 166},
    {"ccedil", 231}, {"cedil", 184},  {"cent", 162},   {"copy", 169},   {"curren", 164},
    {"deg", 176},    {"divide", 247}, {"eacute", 233}, {"ecirc", 234},  {"egrave", 232},
    {"eth", 240},    {"euml", 235},   {"frac12", 189}, {"frac14", 188}, {"frac34", 190},
    {"gt", 62},      {"iacute", 237}, {"icirc", 238},  {"iexcl", 161},  {"igrave", 236},
    {"iquest", 191}, {"iuml", 239},   {"laquo", 171},  {"lt", 60},      {"macr", 175},
    {"micro", 181},  {"middot", 183}, {"nbsp", 160},   {"not", 172},    {"ntilde", 241},
    {"oacute", 243}, {"ocirc", 244},  {"ograve", 242}, {"ordf", 170},   {"ordm", 186},
    {"oslash", 248}, {"otilde", 245}, {"ouml", 246},   {"para", 182},   {"plusmn", 177},
    {"pound", 163},  {"quot", 34},    {"raquo", 187},  {"reg", 174},    {"sect", 167},
    {"shy", 173},    {"sup1", 185},   {"sup2", 178},   {"sup3", 179},   {"szlig", 223},
    {"thorn", 254},  {"times", 215},  {"uacute", 250}, {"ucirc", 251},  {"ugrave", 249},
    {"uml", 168},    {"uuml", 252},   {"yacute", 253}, {"yen", 165},    {"yuml", 255},
};

constexpr std::size_t kLongestName = 6;    // "curren", "middot", "plusmn", ...
constexpr std::size_t kLongestNumber = 8;  // "#x10FFFF"

// Takes what follows the '#', such as "233" or "xE9". EntityAt passes at most seven characters, so
// the sum cannot overflow: the largest are 9999999 and 0xFFFFFF.
std::optional<char32_t> Number(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  // "&#;" and "&#x;" have no digits and are no reference.
  if (digits.empty()) return std::nullopt;
  char32_t code = 0;
  for (char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // Also reached by a hexadecimal letter in a decimal number, as in "&#1F;", since d stays -1
    // there.
    if (d < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<char32_t>(d);
  }
  // Surrogates and values past 0x10FFFF have no valid UTF-8 form, and a zero would put a NUL into
  // the text.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return code;
}

}  // namespace

std::optional<Entity> EntityAt(const std::string& html, std::size_t at) {
  if (at >= html.size() || html[at] != '&') return std::nullopt;
  // The ';' is looked for only as far as the longest reference reaches, so that a page of
  // '&'s is still searched in linear time.
  const std::size_t reach = std::min(html.size(), at + 2 + std::max(kLongestName, kLongestNumber));
  std::size_t semi = at + 1;
  while (semi < reach && html[semi] != ';') ++semi;
  // With reach at most at + 10, the last ';' accepted is at at + 9, just enough for the eight
  // bytes of "#x10FFFF".
  if (semi >= reach) return std::nullopt;
  const std::string_view body(html.data() + at + 1, semi - at - 1);
  if (!body.empty() && body[0] == '#') {
    if (body.size() > kLongestNumber) return std::nullopt;
    const auto code = Number(body.substr(1));
    if (!code) return std::nullopt;
    // The 2 counts the '&' and the ';': "&#233;" has a body of 4 bytes and a length of 6.
    return Entity{*code, body.size() + 2};
  }
  if (body.empty() || body.size() > kLongestName) return std::nullopt;
  // The search compares bytes, so case matters: "Eacute" and "eacute" are two entries. A new name
  // must go in at its sorted place or the search can miss it.
  const auto* found = std::lower_bound(
      std::begin(kNamed), std::end(kNamed), body,
      [](const Named& n, std::string_view name) { return std::string_view(n.name) < name; });
  // lower_bound gives the first name not less than the body, so "ab" lands on "acirc" and must
  // still be compared.
  if (found == std::end(kNamed) || std::string_view(found->name) != body) return std::nullopt;
  return Entity{found->code, body.size() + 2};
}

// Does not check its argument: the caller passes a valid code point, as EntityAt returns. For
// example 0xE9 takes the two-byte form, 0xC3 0xA9.
std::string Utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace platform::fltk
