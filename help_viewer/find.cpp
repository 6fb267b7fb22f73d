#include "help_viewer/find.h"

#include "base/ascii.h"
#include "help_viewer/entity.h"

namespace platform::fltk {
namespace {

using base::AsciiLower;
using base::IsAsciiSpace;

constexpr const char* kMarkOpen = "<FONT COLOR=\"#CC0000\">";
constexpr const char* kMarkClose = "</FONT>";

// Where the text of the page's body starts: after </TITLE>, when there is one.
std::size_t TextStart(const std::string& html) {
  for (std::size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1)) {
    if (html.size() - i >= 8) {
      std::string tag = html.substr(i, 8);
      for (char& c : tag) c = AsciiLower(c);
      if (tag == "</title>") return i + 8;
    }
  }
  return 0;
}

// Where the next tag named `name` (lower case, "a" or "/a") starts at or after `from`.
std::size_t NextTag(const std::string& html, const std::string& name, std::size_t from) {
  for (std::size_t i = html.find('<', from); i != std::string::npos; i = html.find('<', i + 1)) {
    std::size_t n = 0;
    while (n < name.size() && i + 1 + n < html.size() && AsciiLower(html[i + 1 + n]) == name[n])
      ++n;
    const char after = i + 1 + n < html.size() ? html[i + 1 + n] : '>';
    if (n == name.size() && (after == '>' || IsAsciiSpace(after))) {
      return i;
    }
  }
  return std::string::npos;
}

// Whether byte `at` is inside a link's text.
bool InLink(const std::string& html, std::size_t at) {
  std::size_t open = std::string::npos;
  for (std::size_t i = NextTag(html, "a", 0); i != std::string::npos && i < at;
       i = NextTag(html, "a", i + 1)) {
    open = i;
  }
  if (open == std::string::npos) return false;
  const std::size_t close = NextTag(html, "/a", open);
  std::string tag = html.substr(open, html.find('>', open) - open);
  for (char& c : tag) c = AsciiLower(c);
  return (close == std::string::npos || close > at) && tag.find("href") != std::string::npos;
}

// The text a reader sees for the page's character at `at` (a character reference stands for
// its character; a no-break space reads as a space), and where the next one starts.
std::string Seen(const std::string& html, std::size_t at, std::size_t* next) {
  if (const auto entity = EntityAt(html, at)) {
    *next = at + entity->length;
    return entity->code == 0xA0 ? std::string(" ") : Utf8(entity->code);
  }
  *next = at + 1;
  return std::string(1, html[at]);
}

// Where a match of `word` that starts at `at` ends in the page; npos when there is none there.
// A tag ends the text searched, as it does a word.
std::size_t MatchEnd(const std::string& html, const std::string& word, std::size_t at) {
  std::size_t n = 0;
  while (n < word.size()) {
    if (at >= html.size() || html[at] == '<') return std::string::npos;
    std::size_t next = 0;
    const std::string seen = Seen(html, at, &next);
    if (seen.size() > word.size() - n) return std::string::npos;
    for (char c : seen) {
      if (AsciiLower(c) != AsciiLower(word[n++])) return std::string::npos;
    }
    at = next;
  }
  return at;
}

}  // namespace

std::size_t FindInText(const std::string& html, const std::string& word, std::size_t from,
                       std::size_t* length) {
  if (word.empty()) return std::string::npos;
  std::size_t i = TextStart(html);
  while (i < html.size()) {
    if (html[i] == '<') {
      const bool comment = html.compare(i, 4, "<!--") == 0;
      const std::size_t close = comment ? html.find("-->", i) : html.find('>', i);
      if (close == std::string::npos) return std::string::npos;
      i = close + (comment ? 3 : 1);
      continue;
    }
    std::size_t next = i + 1;
    if (const auto entity = EntityAt(html, i)) next = i + entity->length;
    if (i >= from) {
      const std::size_t end = MatchEnd(html, word, i);
      if (end != std::string::npos) {
        if (length != nullptr) *length = end - i;
        return i;
      }
    }
    i = next;
  }
  return std::string::npos;
}

std::string MarkText(const std::string& html, std::size_t at, std::size_t length,
                     const std::string& linkColor, std::size_t* markedAt) {
  const std::string open = kMarkOpen;
  *markedAt = at + open.size();
  std::string rest = html.substr(at + length);
  if (InLink(html, at)) {
    // The view draws the rest of a link in the text colour after a font change inside it:
    // the link's colour is given back up to its end.
    const std::size_t close = NextTag(rest, "/a", 0);
    rest = "<FONT COLOR=\"" + linkColor + "\">" +
           (close == std::string::npos ? rest + "</FONT>"
                                       : rest.substr(0, close) + "</FONT>" + rest.substr(close));
  }
  return html.substr(0, at) + open + html.substr(at, length) + kMarkClose + rest;
}

}  // namespace platform::fltk
