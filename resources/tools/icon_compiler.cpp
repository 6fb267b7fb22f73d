// icon_compiler SOURCE OUTPUT VARIABLE HEADER: turns a readable icon source (rows of palette
// letters) into a .cpp that defines `const IconResource VARIABLE`, including HEADER for its
// declaration. Run by the build; exits 1 with one line on standard error when the source is bad.
#include <cstdio>
#include <fstream>
#include <string>

#include "resources/tools/icon_emit.h"
#include "resources/tools/icon_source.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: icon_compiler SOURCE OUTPUT VARIABLE HEADER\n");
    return 1;
  }
  iconc::SourceIcon icon;
  std::string error;
  if (!iconc::LoadIconSource(argv[1], &icon, &error)) {
    std::fprintf(stderr, "icon_compiler: %s\n", error.c_str());
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << iconc::EmitIconSource(icon, argv[3], argv[4]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "icon_compiler: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
