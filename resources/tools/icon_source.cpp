/*
 * Parses the icon source text line by line and stops at the first problem. ParseIconSource has two
 * modes: while the newest ImageBuilder is in its rows, the raw line goes to ReadRow; otherwise the
 * line is split into words and ReadLine acts on the first one. Each builder gathers one image and
 * its letters, and Finish copies the images into the caller's icon after the last line. The name
 * is stored as soon as it is read, so a failed parse can leave the icon partly filled.
 */
#include "resources/tools/icon_source.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace iconc {

namespace {

// A blank line gives an empty list, which ParseIconSource skips, so ReadLine can rely on w[0]
// being there.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Takes one to four digits and nothing else, so signs and spaces are refused and the result is at
// most 9999, which cannot overflow.
bool ParseInt(const std::string& s, int* value) {
  if (s.empty() || s.size() > 4) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  *value = std::atoi(s.c_str());
  return true;
}

bool ParseColour(const std::string& s, std::uint32_t* rgb) {
  if (s.size() != 6) return false;
  std::uint32_t v = 0;
  for (char c : s) {
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else
      return false;
    // Each digit moves the earlier ones up four bits, so the first pair ends as red in the top
    // byte of 0xRRGGBB.
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  *rgb = v;
  return true;
}

// Letters: one printable character, not "#" (which starts a comment).
bool IsLetter(const std::string& s) {
  return s.size() == 1 && s[0] > ' ' && s[0] < 127 && s[0] != '#';
}

// The parse of one image: its header, its letters and the rows read so far.
struct ImageBuilder {
  SourceImage image;
  std::map<char, int> letters;  // letter -> palette index, or -1 for transparent
  // Set by the "rows" line and cleared by ReadRow after the last row.
  bool inRows = false;
  int rowsRead = 0;
};

// Each reader below takes one line and returns what is wrong with it (empty when nothing).

// One row of letters of the image being read.
std::string ReadRow(const std::string& line, ImageBuilder& b) {
  SourceImage& img = b.image;
  // The line is compared unsplit, so a trailing space or a blank line among the rows is an error.
  if (static_cast<int>(line.size()) != img.width) {
    return "a row must have exactly " + std::to_string(img.width) + " letters";
  }
  for (char c : line) {
    auto it = b.letters.find(c);
    if (it == b.letters.end())
      return std::string("letter '") + c + "' is not in this image's palette";
    // A transparent pixel still needs an index inside the palette. Index 0 exists because ReadLine
    // refuses "rows" until a colour is listed.
    img.indices.push_back(it->second < 0 ? 0 : it->second);
    img.transparent.push_back(it->second < 0);
  }
  // After the last row, lines are read as words again. rowsRead keeps its value, which makes later
  // palette or "rows" lines for this image fail.
  if (++b.rowsRead == img.height) b.inRows = false;
  return {};
}

// "image WIDTHxHEIGHT COLOURS BITS": starts a new image in *img.
std::string ReadImageLine(const std::vector<std::string>& w, SourceImage* img) {
  // A wrong word count is treated like a missing "x", so the words are indexed only when there are
  // four. In "32x16x2" the first "x" splits, and ParseInt then refuses "16x2".
  auto x = w.size() == 4 ? w[1].find('x') : std::string::npos;
  if (x == std::string::npos || !ParseInt(w[1].substr(0, x), &img->width) ||
      !ParseInt(w[1].substr(x + 1), &img->height) || !ParseInt(w[2], &img->colourCount) ||
      !ParseInt(w[3], &img->bitsPerPixel)) {
    return "expected: image WIDTHxHEIGHT COLOURS BITS";
  }
  if (img->width < 1 || img->width > 256 || img->height < 1 || img->height > 256) {
    return "the image size must be 1 to 256 pixels each way";
  }
  const bool mono = img->colourCount == 2 && img->bitsPerPixel == 1;
  const bool colour = (img->colourCount == 8 || img->colourCount == 16) && img->bitsPerPixel == 4;
  if (!mono && !colour) return "an image is 2 colours at 1 bit, or 8 or 16 at 4 bits";
  return {};
}

// "colour LETTER RRGGBB" or "transparent LETTER", for the image being read.
std::string ReadPaletteLine(const std::vector<std::string>& w, ImageBuilder* b) {
  if (b == nullptr || b->rowsRead > 0) {
    return "palette lines belong after an image line and before its rows";
  }
  const bool isColour = w[0] == "colour";
  if (w.size() != (isColour ? 3u : 2u) || !IsLetter(w[1])) {
    return isColour ? "expected: colour LETTER RRGGBB" : "expected: transparent LETTER";
  }
  const char letter = w[1][0];
  // Colours and transparent letters share one map, so a letter cannot be both.
  if (b->letters.count(letter) != 0) return "letter listed twice";
  if (!isColour) {
    b->letters[letter] = -1;
    return {};
  }
  std::uint32_t rgb;
  if (!ParseColour(w[2], &rgb)) return "a colour is six hex digits RRGGBB";
  SourceImage& img = b->image;
  // Checked before the letter is added, so indices stay below colourCount: with 16 colours the
  // highest is 15, which fits in 4 bits. Listing fewer colours is accepted.
  if (static_cast<int>(img.palette.size()) == img.colourCount) {
    return "more colours than the image is listed for";
  }
  b->letters[letter] = static_cast<int>(img.palette.size());
  img.palette.push_back(rgb);
  return {};
}

// Any line outside an image's rows; a new image is added to *builders.
std::string ReadLine(const std::vector<std::string>& w, SourceIcon* icon,
                     std::vector<ImageBuilder>* builders) {
  // This points into the vector, so it must not be used after the push_back below, which may move
  // the builders.
  ImageBuilder* current = builders->empty() ? nullptr : &builders->back();
  if (w[0] == "icon") {
    if (w.size() != 2) return "expected: icon NAME";
    if (!icon->name.empty()) return "only one icon per file";
    icon->name = w[1];
    return {};
  }
  if (w[0] == "image") {
    if (icon->name.empty()) return "an image must follow the icon line";
    SourceImage img;
    // The header is parsed into a local image, so a bad one adds no builder.
    if (std::string problem = ReadImageLine(w, &img); !problem.empty()) return problem;
    builders->push_back(ImageBuilder{img, {}, false, 0});
    return {};
  }
  if (w[0] == "colour" || w[0] == "transparent") return ReadPaletteLine(w, current);
  if (w[0] == "rows") {
    if (current == nullptr || current->rowsRead > 0) return "rows without an image";
    if (current->image.palette.empty()) return "an image needs at least one colour";
    current->inRows = true;
    return {};
  }
  return "unknown line \"" + w[0] + "\"";
}

// The whole file read: every image complete, then the icon itself.
std::string Finish(std::vector<ImageBuilder>& builders, SourceIcon* icon) {
  // Only the last builder can still be in its rows, because until they are complete even an
  // "image" line is read as a row.
  if (!builders.empty() && builders.back().inRows) {
    const ImageBuilder& last = builders.back();
    return "end of file: the last image has " + std::to_string(last.rowsRead) + " of " +
           std::to_string(last.image.height) + " rows";
  }
  if (icon->name.empty() || builders.empty()) return "no icon or no image in the file";
  for (std::size_t i = 0; i < builders.size(); ++i) {
    // Catches an image whose "rows" line never came or had no row after it before another image
    // began; its rowsRead is still 0.
    if (builders[i].rowsRead != builders[i].image.height) {
      return "image " + std::to_string(i + 1) + " has no rows";
    }
    icon->images.push_back(builders[i].image);
  }
  return {};
}

}  // namespace

bool ParseIconSource(const std::string& text, SourceIcon* icon, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::vector<ImageBuilder> builders;
  while (std::getline(in, line)) {
    ++lineNo;
    // Text with CRLF line ends keeps the "\r" after getline, and it would count as an extra letter
    // in a row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string problem;
    // Tested before the words are looked at, because a row may look like a keyword: in an image 4
    // pixels wide, "icon" is a row of four letters.
    if (!builders.empty() && builders.back().inRows) {
      problem = ReadRow(line, builders.back());
    } else if (std::vector<std::string> w = Words(line); !w.empty() && w[0][0] != '#') {
      problem = ReadLine(w, icon, &builders);
    }
    if (!problem.empty()) {
      *error = "line " + std::to_string(lineNo) + ": " + problem;
      return false;
    }
  }
  *error = Finish(builders, icon);
  // The result of Finish is stored even when empty, so success also clears any earlier text in
  // *error.
  return error->empty();
}

bool LoadIconSource(const std::string& path, SourceIcon* icon, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::ostringstream text;
  // An empty file leaves `text` empty, and Finish then reports that there is no icon.
  text << in.rdbuf();
  if (!ParseIconSource(text.str(), icon, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace iconc
