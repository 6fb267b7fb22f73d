// The readable icon source (rows of palette letters) and its parser. Build-time tool code:
// standard library only, errors as messages with the line number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace iconc {

struct SourceImage {
  int width = 0;
  int height = 0;
  int colourCount = 0;                 // colours the image is listed for: 2, 8 or 16
  int bitsPerPixel = 0;                // 1 or 4
  std::vector<std::uint32_t> palette;  // 0xRRGGBB, in the order the letters were listed
  std::vector<int> indices;            // width * height palette indices, rows top to bottom
  std::vector<bool> transparent;       // width * height, true where the mask is set
};

struct SourceIcon {
  std::string name;
  std::vector<SourceImage> images;
};

// Parses the whole text of an icon source. On failure returns false and sets *error to one
// line naming the line number and the problem.
bool ParseIconSource(const std::string& text, SourceIcon* icon, std::string* error);

// Reads and parses the icon source file at `path`. On failure returns false and sets *error
// to one line that names the file.
bool LoadIconSource(const std::string& path, SourceIcon* icon, std::string* error);

}  // namespace iconc
