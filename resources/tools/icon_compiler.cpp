// icon_compiler SOURCE OUTPUT VARIABLE HEADER [SIZE=PNG...]: turns a readable icon source (rows
// of palette letters) into a .cpp that defines `const IconResource VARIABLE`, including HEADER
// for its declaration; each SIZE=PNG adds that PNG file as the icon's full-colour image of
// SIZE x SIZE pixels. Run by the build; exits 1 with one line on standard error when an input
// is bad.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/tools/icon_emit.h"
#include "resources/tools/icon_source.h"

namespace {

// Reads a SIZE=PATH argument; false (with *error set) when it is malformed or unreadable.
bool LoadPng(const std::string& arg, iconc::PngImage* png, std::string* error) {
  const std::size_t eq = arg.find('=');
  std::size_t used = 0;
  int size = 0;
  try {
    size = eq == std::string::npos ? 0 : std::stoi(arg.substr(0, eq), &used);
  } catch (...) {
    size = 0;
  }
  if (size <= 0 || used != eq) {
    *error = "\"" + arg + "\" is not SIZE=PNG";
    return false;
  }
  const std::string path = arg.substr(eq + 1);
  std::ifstream in(path, std::ios::binary);
  png->size = size;
  if (in) png->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in || png->bytes.empty()) {
    *error = "cannot read " + path;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: icon_compiler SOURCE OUTPUT VARIABLE HEADER [SIZE=PNG...]\n");
    return 1;
  }
  iconc::SourceIcon icon;
  std::string error;
  if (!iconc::LoadIconSource(argv[1], &icon, &error)) {
    std::fprintf(stderr, "icon_compiler: %s\n", error.c_str());
    return 1;
  }
  std::vector<iconc::PngImage> pngs(static_cast<std::size_t>(argc - 5));
  for (int i = 5; i < argc; ++i) {
    if (!LoadPng(argv[i], &pngs[static_cast<std::size_t>(i - 5)], &error)) {
      std::fprintf(stderr, "icon_compiler: %s\n", error.c_str());
      return 1;
    }
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << iconc::EmitIconSource(icon, argv[3], argv[4], pngs);
  out.close();
  if (!out) {
    std::fprintf(stderr, "icon_compiler: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
