/*
 * Reads and rewrites the attributes of one tag held as a string. A single scanner walks the tag
 * and hands each attribute, with its byte offsets, to a callback; lookup, the open-quote test and
 * value cutting all run on it. The rewriting functions splice by those offsets, so an Attribute
 * fits only the exact tag text it was found in and must be looked up again after a change.
 */
#include "help_viewer/tag.h"

#include "base/ascii.h"

namespace platform::fltk {
namespace {

using base::AsciiLower;
using base::IsAsciiSpace;

// Calls `visit(name, attribute)` for each attribute of `tag` in turn, as the view reads them,
// until it returns true. Returns false when a quoted value is still open at the tag's end.
template <typename Visit>
bool EachAttribute(const std::string& tag, Visit visit) {
  const std::size_t n = tag.size();
  std::size_t i = 1;
  while (i < n && !IsAsciiSpace(tag[i]) && tag[i] != '>') ++i;  // the element's name
  while (i < n && tag[i] != '>') {
    while (i < n && IsAsciiSpace(tag[i])) ++i;
    if (i >= n || tag[i] == '>') return true;
    std::string name;
    while (i < n && !IsAsciiSpace(tag[i]) && tag[i] != '=' && tag[i] != '>')
      name += AsciiLower(tag[i++]);
    Attribute attribute;
    // Without '=', the value is an empty range just after the name, which is where WithValue
    // inserts "=" and the new value.
    attribute.begin = attribute.end = i;
    if (i < n && tag[i] == '=') {
      attribute.assigned = true;
      ++i;
      attribute.begin = i;
      while (i < n && !IsAsciiSpace(tag[i]) && tag[i] != '>') {
        if (tag[i] == '"' || tag[i] == '\'') {
          const char quote = tag[i++];
          while (i < n && tag[i] != quote) attribute.value += tag[i++];
          // This returns before the visit, so an attribute with an open quote is not reported to
          // the callback.
          if (i >= n) return false;
          ++i;
        } else {
          attribute.value += tag[i++];
        }
      }
      attribute.end = i;
    }
    if (visit(name, attribute)) return true;
  }
  return true;
}

// Nothing is escaped: the value gets whichever quote it does not contain, and one containing both
// kinds loses its double quotes.
std::string Quoted(const std::string& value) {
  if (value.find('"') == std::string::npos) return '"' + value + '"';
  if (value.find('\'') == std::string::npos) return '\'' + value + '\'';
  std::string plain;
  for (char c : value) {
    if (c != '"') plain += c;
  }
  return '"' + plain + '"';
}

}  // namespace

std::string TagName(const std::string& tag) {
  std::string name;
  for (std::size_t i = 1; i < tag.size() && !IsAsciiSpace(tag[i]) && tag[i] != '>'; ++i) {
    name += AsciiLower(tag[i]);
  }
  return name;
}

Attribute FindAttribute(const std::string& tag, const char* name) {
  Attribute found;
  EachAttribute(tag, [&](const std::string& attr, const Attribute& attribute) {
    if (attr != name) return false;
    found = attribute;
    return true;
  });
  return found;
}

bool HasOpenQuote(const std::string& tag) {
  return !EachAttribute(tag, [](const std::string&, const Attribute&) { return false; });
}

// For "<td colspan=99>" the range is 12 to 14, so the value 64 gives "<td colspan="64">".
std::string WithValue(const std::string& tag, const Attribute& attribute,
                      const std::string& value) {
  return tag.substr(0, attribute.begin) + (attribute.assigned ? "" : "=") + Quoted(value) +
         tag.substr(attribute.end);
}

std::string WithValuesCut(const std::string& tag, std::size_t limit) {
  std::string out;
  std::size_t copied = 0;
  EachAttribute(tag, [&](const std::string&, const Attribute& attribute) {
    if (attribute.found() && attribute.value.size() > limit) {
      out.append(tag, copied, attribute.begin - copied);
      out += Quoted(attribute.value.substr(0, limit));
      copied = attribute.end;
    }
    return false;
  });
  // A cut value ends past the tag's first byte, so 0 means nothing was cut.
  if (copied == 0) return tag;
  out.append(tag, copied, std::string::npos);
  return out;
}

}  // namespace platform::fltk
