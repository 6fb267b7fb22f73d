// icon_png SOURCE SIZE OUTPUT: writes the icon of a readable icon source as a SIZE x SIZE PNG
// (its richest image, resampled). Run by the build; exits 1 with one line on standard error
// when the source is bad or the file cannot be written.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "resources/tools/icon_png.h"
#include "resources/tools/icon_source.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png SOURCE SIZE OUTPUT\n");
    return 1;
  }
  const int size = std::atoi(argv[2]);
  if (size < 1 || size > 1024) {
    std::fprintf(stderr, "icon_png: size must be 1-1024, not %s\n", argv[2]);
    return 1;
  }
  iconc::SourceIcon icon;
  std::string error;
  if (!iconc::LoadIconSource(argv[1], &icon, &error)) {
    std::fprintf(stderr, "icon_png: %s\n", error.c_str());
    return 1;
  }
  const iconc::SourceImage* best = iconc::RichestImage(icon);
  if (!best) {
    std::fprintf(stderr, "%s: no image\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << iconc::EncodePng(iconc::ScaledRgba(*best, size), size, size);
  out.close();
  if (!out) {
    std::fprintf(stderr, "icon_png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
