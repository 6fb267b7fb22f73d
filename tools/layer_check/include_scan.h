// The #include lines of a C++ file, as written. It does not preprocess: an include under an
// #if that is off counts too, which is what a rule about a folder wants.
#pragma once

#include <string>
#include <vector>

namespace layers {

struct Include {
  std::string name;  // between the quotes or the angle brackets
  bool angled = false;
  int line = 0;
};

// False when the file cannot be read.
bool ScanIncludes(const std::string& path, std::vector<Include>* includes);

}  // namespace layers
