// The compiled-in resources as the platform finds them, and the icon compiler's checks.
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>

#include "platform/api/resources.h"
#include "resources/tools/icon_source.h"

namespace {

// Walks the compiled-in table in order and returns a pointer into it, or null when no name
// matches. The comparison is case-sensitive, and callers must assert on the result before they use
// it.
const IconResource* FindIcon(const char* name) {
  const ResourceTable* t = ZonalumeResources();
  for (int i = 0; i < t->iconCount; ++i) {
    if (std::strcmp(t->icons[i].name, name) == 0) return &t->icons[i];
  }
  return nullptr;
}

// The mask has one bit per pixel, the leftmost in the high bit, and each row is padded to whole
// bytes. In a 32-pixel row of 4 bytes, x = 10 is bit 5 of byte 1. A set bit means transparent.
bool MaskBit(const IconImage& img, int x, int y) {
  int rowBytes = (img.width + 7) / 8;
  return (img.mask[y * rowBytes + x / 8] >> (7 - x % 8)) & 1;
}

// Pixels are packed from the high bits down, with rows padded to whole bytes. At 4 bits, x = 0 is
// shifted by 4 and x = 1 by 0, then masked with 15; at 1 bit, x = 0 is shifted by 7. The depth has
// to divide 8, or a pixel would straddle two bytes.
int PixelIndex(const IconImage& img, int x, int y) {
  int perByte = 8 / img.bitsPerPixel;
  int rowBytes = (img.width + perByte - 1) / perByte;
  int shift = 8 - img.bitsPerPixel * (x % perByte + 1);
  return (img.pixels[y * rowBytes + x / perByte] >> shift) & ((1 << img.bitsPerPixel) - 1);
}

// A PNG file's width and height, from its IHDR chunk (0 when the bytes are not a PNG file).
std::pair<int, int> PngSize(const BYTE* bytes, int count) {
  static const BYTE kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length is tested first so that neither the comparisons nor the reads below run past the
  // end. 24 bytes cover the 8 of the signature, the chunk's length and type, and the width and
  // height at 16 and 20.
  if (count < 24 || std::memcmp(bytes, kSignature, 8) != 0 ||
      std::memcmp(bytes + 12, "IHDR", 4) != 0) {
    return {0, 0};
  }
  // PNG stores its integers with the high byte first: 00 00 00 30 is 48.
  auto be32 = [&](int at) {
    return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
  };
  return {be32(16), be32(20)};
}

TEST(GlobeIcon, CarriesTheDesktopGlobeAsPngFilesOf16_32And48Pixels) {
  const IconResource* globe = FindIcon("GLOBE");
  ASSERT_NE(globe, nullptr);
  ASSERT_EQ(globe->pngCount, 3);
  const int sizes[] = {16, 32, 48};
  for (int i = 0; i < 3; ++i) {
    const IconPngImage& png = globe->pngImages[i];
    EXPECT_EQ(png.size, sizes[i]);
    EXPECT_EQ(PngSize(png.bytes, png.byteCount), std::make_pair(sizes[i], sizes[i]))
        << "image " << i << " is a PNG file of its size";
  }
}

TEST(GlobeIcon, HasAMonochromeAn8AndA16ColourImageOfARoundGlobe) {
  const IconResource* globe = FindIcon("GLOBE");
  ASSERT_NE(globe, nullptr);
  ASSERT_EQ(globe->count, 3);
  const int colours[] = {2, 8, 16};
  // Eight colours would fit in 3 bits but are stored in 4, so a pixel could hold 8 to 15 and name
  // no colour. The loop over all pixels below catches that.
  const int bits[] = {1, 4, 4};
  for (int i = 0; i < 3; ++i) {
    const IconImage& img = globe->images[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(img.width, 32);
    EXPECT_EQ(img.height, 32);
    EXPECT_EQ(img.colorCount, colours[i]);
    EXPECT_EQ(img.bitsPerPixel, bits[i]);
    // Transparent corners, an opaque middle, and no colour beyond those it is listed for.
    EXPECT_TRUE(MaskBit(img, 0, 0));
    EXPECT_TRUE(MaskBit(img, 31, 31));
    EXPECT_FALSE(MaskBit(img, 16, 16));
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) ASSERT_LT(PixelIndex(img, x, y), img.colorCount);
    }
  }
}

struct BadSourceCase {
  const char* name;
  std::string text;
  const char* error;  // the start of the expected message
};
void PrintTo(const BadSourceCase& c, std::ostream* os) {
  *os << c.name;
}

class IconSourceTest : public ::testing::TestWithParam<BadSourceCase> {};

TEST_P(IconSourceTest, RejectsBadSourceWithTheLine) {
  iconc::SourceIcon icon;
  std::string error;
  EXPECT_FALSE(iconc::ParseIconSource(GetParam().text, &icon, &error));
  // With a start position of 0, rfind can match only at the very beginning, so this tests for a
  // prefix and leaves the rest of the message free.
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

const std::string kHead = "icon T\nimage 2x2 2 1\ncolour K 000000\ntransparent .\nrows\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, IconSourceTest,
    ::testing::Values(
        BadSourceCase{"ShortRow", kHead + "K.\nK\n", "line 7: a row must have exactly 2"},
        BadSourceCase{"UnknownLetter", kHead + "K.\nKX\n", "line 7: letter 'X'"},
        BadSourceCase{"MissingRows", kHead + "K.\n", "end of file: the last image has 1 of 2"},
        BadSourceCase{"TooManyColours",
                      "icon T\nimage 1x1 2 1\ncolour A 000000\ncolour B 111111\n"
                      "colour C 222222\n",
                      "line 5: more colours"},
        BadSourceCase{"BadDepth", "icon T\nimage 2x2 8 1\n", "line 2: an image is"},
        BadSourceCase{"BadColour", "icon T\nimage 1x1 2 1\ncolour A 00000G\n", "line 3: a colour"},
        BadSourceCase{"NoImage", "icon T\n", "no icon or no image"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(IconSource, ParsesLettersIntoIndicesAndMask) {
  iconc::SourceIcon icon;
  std::string error;
  ASSERT_TRUE(iconc::ParseIconSource(kHead + "K.\n.K\n", &icon, &error)) << error;
  ASSERT_EQ(icon.images.size(), 1u);
  EXPECT_EQ(icon.name, "T");
  // The mask runs row by row: "K." gives false, true and ".K" gives true, false. The transparent
  // letter adds nothing to the palette.
  EXPECT_EQ(icon.images[0].transparent, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(icon.images[0].palette, (std::vector<std::uint32_t>{0}));
}

}  // namespace
