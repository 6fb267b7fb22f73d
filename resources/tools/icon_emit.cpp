#include "resources/tools/icon_emit.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace iconc {

namespace {

std::vector<std::uint8_t> PackBits(const std::vector<int>& values, int width, int height,
                                   int bits) {
  const int perByte = 8 / bits;
  const int rowBytes = (width + perByte - 1) / perByte;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(rowBytes * height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int v = values[static_cast<std::size_t>(y * width + x)] & ((1 << bits) - 1);
      int shift = 8 - bits * (x % perByte + 1);
      out[static_cast<std::size_t>(y * rowBytes + x / perByte)] |=
          static_cast<std::uint8_t>(v << shift);
    }
  }
  return out;
}

void AppendBytes(std::string* out, const char* type, const std::string& name,
                 const std::vector<std::uint8_t>& bytes) {
  *out += "const " + std::string(type) + " " + name + "[] = {";
  char buf[8];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0) *out += "\n   ";
    std::snprintf(buf, sizeof buf, " 0x%02X,", bytes[i]);
    *out += buf;
  }
  *out += "\n};\n";
}

}  // namespace

std::string EmitIconSource(const SourceIcon& icon, const std::string& variable,
                           const std::string& header, const std::vector<RgbaImage>& sizes) {
  std::string out = "// Generated from the icon source by icon_compiler; do not edit.\n";
  out += "#include \"" + header + "\"\n\nnamespace {\n\n";
  for (std::size_t i = 0; i < icon.images.size(); ++i) {
    const SourceImage& img = icon.images[i];
    const std::string n = std::to_string(i);

    std::vector<std::uint32_t> palette = img.palette;
    palette.resize(static_cast<std::size_t>(1) << img.bitsPerPixel, 0);
    out += "const COLORREF kPalette" + n + "[] = {";
    char buf[40];
    for (std::size_t p = 0; p < palette.size(); ++p) {
      if (p % 4 == 0) out += "\n   ";
      std::snprintf(buf, sizeof buf, " RGB(0x%02X, 0x%02X, 0x%02X),", (palette[p] >> 16) & 0xFF,
                    (palette[p] >> 8) & 0xFF, palette[p] & 0xFF);
      out += buf;
    }
    out += "\n};\n";

    AppendBytes(&out, "BYTE", "kPixels" + n,
                PackBits(img.indices, img.width, img.height, img.bitsPerPixel));
    std::vector<int> mask(img.transparent.begin(), img.transparent.end());
    AppendBytes(&out, "BYTE", "kMask" + n, PackBits(mask, img.width, img.height, 1));
    out += "\n";
  }
  out += "const IconImage kImages[] = {\n";
  for (std::size_t i = 0; i < icon.images.size(); ++i) {
    const SourceImage& img = icon.images[i];
    const std::string n = std::to_string(i);
    out += "    {" + std::to_string(img.width) + ", " + std::to_string(img.height) + ", " +
           std::to_string(img.colourCount) + ", " + std::to_string(img.bitsPerPixel) +
           ", kPalette" + n + ", kPixels" + n + ", kMask" + n + "},\n";
  }
  out += "};\n";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    out += "\n";
    AppendBytes(&out, "BYTE", "kRgba" + std::to_string(i), sizes[i].rgba);
  }
  if (!sizes.empty()) {
    out += "\nconst IconRgbaImage kRgbaImages[] = {\n";
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      out += "    {" + std::to_string(sizes[i].size) + ", kRgba" + std::to_string(i) + "},\n";
    }
    out += "};\n";
  }
  out += "\n}  // namespace\n\n";
  out += "const IconResource " + variable + " = {\"" + icon.name + "\", kImages, " +
         std::to_string(icon.images.size());
  if (!sizes.empty()) out += ", kRgbaImages, " + std::to_string(sizes.size());
  out += "};\n";
  return out;
}

}  // namespace iconc
