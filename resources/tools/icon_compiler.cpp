// icon_compiler SOURCE OUTPUT VARIABLE HEADER [SIZE=PNG...]: turns a readable icon source (rows
// of palette letters) into a .cpp that defines `const IconResource VARIABLE`, including HEADER
// for its declaration; each SIZE=PNG adds that PNG file, decoded to RGBA here so that the
// program runs no image decoder at start, as the icon's full-colour image of SIZE x SIZE
// pixels. Run by the build; exits 1 with one line on standard error when an input is bad.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "resources/tools/icon_emit.h"
#include "resources/tools/icon_source.h"

namespace {

// Reads a SIZE=PATH argument and decodes the PNG file to 8-bit RGBA; false (with *error set)
// when it is malformed, unreadable, not a PNG file or not SIZE x SIZE pixels.
bool LoadPng(const std::string& arg, iconc::RgbaImage* image, std::string* error) {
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
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    *error = "cannot read " + path + " as a PNG file: " + png.message;
    return false;
  }
  if (static_cast<long>(png.width) != size || static_cast<long>(png.height) != size) {
    *error = path + " is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
             " pixels, not " + std::to_string(size) + " x " + std::to_string(size);
    png_image_free(&png);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  image->size = size;
  image->rgba.assign(PNG_IMAGE_SIZE(png), 0);
  // The reader frees its state whether or not the pixels were read.
  if (png_image_finish_read(&png, nullptr, image->rgba.data(), 0, nullptr) == 0) {
    *error = "cannot decode " + path + ": " + png.message;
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
  std::vector<iconc::RgbaImage> pngs(static_cast<std::size_t>(argc - 5));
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
