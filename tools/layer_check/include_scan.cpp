#include "tools/layer_check/include_scan.h"

#include <fstream>

namespace layers {
namespace {

// Skips spaces and tabs from `i`.
std::size_t SkipBlanks(const std::string& s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// The include a line holds, if it is an #include directive with a complete name.
bool ParseLine(const std::string& s, Include* include) {
  std::size_t i = SkipBlanks(s, 0);
  if (i >= s.size() || s[i] != '#') return false;
  i = SkipBlanks(s, i + 1);
  if (s.compare(i, 7, "include") != 0) return false;
  i = SkipBlanks(s, i + 7);
  if (i >= s.size() || (s[i] != '"' && s[i] != '<')) return false;
  const char close = s[i] == '"' ? '"' : '>';
  const std::size_t end = s.find(close, i + 1);
  if (end == std::string::npos || end == i + 1) return false;
  include->name = s.substr(i + 1, end - i - 1);
  include->angled = close == '>';
  return true;
}

}  // namespace

bool ScanIncludes(const std::string& path, std::vector<Include>* includes) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    Include include;
    if (ParseLine(line, &include)) {
      include.line = number;
      includes->push_back(include);
    }
  }
  return true;
}

}  // namespace layers
