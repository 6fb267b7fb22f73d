// One tag of a help page ("<img src=x.gif alt='a'>"): its element's name and its attributes,
// read exactly as the toolkit's help view reads them, and written back so that the view reads
// what was meant. Standard library only.
#pragma once

#include <cstddef>
#include <string>

namespace platform::fltk {

// An attribute's value: where its text is in the tag and what the view takes it for. The view
// reads a value up to the next blank or '>', joining quoted pieces ("a"b'c' is abc); a value
// whose quote is still open at the end of the tag it reads on into the page.
struct Attribute {
  std::size_t begin = std::string::npos;  // the value's first byte (a quote included)
  std::size_t end = std::string::npos;
  std::string value;
  bool assigned = false;  // written with '='; the view takes an attribute without one as empty
  bool found() const { return begin != std::string::npos; }
};

// The element's name in lower case ("img", "/td"; "!--" for a comment).
std::string TagName(const std::string& tag);

// The value of attribute `name` (lower case) in `tag`, the first one of that name; not found
// when it is missing. One without '=' ("<td nowrap>", and "<a href =x>" as the view reads it)
// is found, empty.
Attribute FindAttribute(const std::string& tag, const char* name);

// Whether a quoted value is still open at the end of `tag`: the view would read past the tag.
bool HasOpenQuote(const std::string& tag);

// The tag with the value of `attribute` replaced by `value`, quoted.
std::string WithValue(const std::string& tag, const Attribute& attribute, const std::string& value);

// The tag with every attribute value longer than `limit` bytes cut to `limit` bytes.
std::string WithValuesCut(const std::string& tag, std::size_t limit);

}  // namespace platform::fltk
