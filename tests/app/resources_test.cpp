// The compiled-in resources as the platform finds them, and the icon compiler's checks.
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/resources.h"
#include "resources/tools/icon_source.h"

namespace {

// The name must match exactly, case included. The result points into the compiled-in table, so the
// caller does not free it; null means there is no such icon.
const IconResource* FindIcon(const char* name) {
  const ResourceTable* t = ZonalumeResources();
  for (int i = 0; i < t->iconCount; ++i) {
    if (std::strcmp(t->icons[i].name, name) == 0) return &t->icons[i];
  }
  return nullptr;
}

// One image of tests/app/fixtures/globe_icon.txt (made by make_globe_icon.py beside it).
struct FixtureImage {
  int width = 0, height = 0, colours = 0, bits = 0;
  std::vector<COLORREF> palette;
  std::vector<BYTE> pixels, mask;
};

// Reads the fixture line by line: "image" opens a new entry, "palette" fills its colours, and
// "pixels" or "mask" chooses the array that the following hex lines are added to. Blank lines and
// lines starting with # are skipped. An image line has to come before the others, because they
// write to images.back(). A file that cannot be opened gives an empty list, which the caller has
// to check.
std::vector<FixtureImage> ReadIconFixture(const std::string& path) {
  std::ifstream in(path);
  std::vector<FixtureImage> images;
  std::vector<BYTE>* rows = nullptr;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word.empty() || word[0] == '#') continue;
    if (word == "image") {
      images.emplace_back();
      FixtureImage& im = images.back();
      words >> im.width >> im.height >> im.colours >> im.bits;
      // rows points into an element of images, and emplace_back may have moved the elements, so
      // the old pointer must not be used again.
      rows = nullptr;
    } else if (word == "palette") {
      for (std::string rgb; words >> rgb;) {
        unsigned long v = std::stoul(rgb, nullptr, 16);
        // The file has RRGGBB, while a COLORREF keeps red in its low byte: "FF8000" becomes
        // RGB(255, 128, 0), which is 0x000080FF.
        images.back().palette.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
      }
    } else if (word == "pixels" || word == "mask") {
      rows = word == "pixels" ? &images.back().pixels : &images.back().mask;
    } else if (rows != nullptr) {
      // Two digits make one byte, so "0F80" adds 0x0F and 0x80. A single digit left at the end is
      // dropped.
      for (std::size_t i = 0; i + 1 < word.size(); i += 2) {
        rows->push_back(static_cast<BYTE>(std::stoul(word.substr(i, 2), nullptr, 16)));
      }
    }
  }
  return images;
}

// A PNG file's width and height, from its IHDR chunk (0 when the bytes are not a PNG file).
TEST(GlobeIcon, CarriesTheDesktopGlobeInFullColourAt16_32And48Pixels) {
  const IconResource* globe = FindIcon("GLOBE");
  ASSERT_NE(globe, nullptr);
  // An ASSERT, because the loop below indexes three images.
  ASSERT_EQ(globe->rgbaCount, 3);
  const int sizes[] = {16, 32, 48};
  for (int i = 0; i < 3; ++i) {
    const IconRgbaImage& image = globe->rgbaImages[i];
    EXPECT_EQ(image.size, sizes[i]);
    ASSERT_NE(image.rgba, nullptr);
    // The globe's middle is drawn (opaque), its corners are not (the window_test compares every
    // pixel with the PNG files).
    const int s = image.size;
    // Four bytes per pixel with the alpha last: for size 16 the middle is row 8, column 8, so the
    // index is (8 * 16 + 8) * 4 + 3 = 547. Index 3 in the next check is the alpha of the top-left
    // pixel.
    EXPECT_EQ(image.rgba[((s / 2) * s + s / 2) * 4 + 3], 255) << "image " << i;
    EXPECT_EQ(image.rgba[3], 0) << "image " << i;
  }
}

// The compiled images, byte for byte, against the fixture that an independent program wrote
// from the icon's source.
TEST(GlobeIcon, ImagesAreTheSourcesPackedAsTheFixtureHasThem) {
  const IconResource* globe = FindIcon("GLOBE");
  ASSERT_NE(globe, nullptr);
  const std::vector<FixtureImage> fixture = ReadIconFixture(ZL_TEST_FIXTURE_DIR "/globe_icon.txt");
  ASSERT_FALSE(fixture.empty()) << "the fixture is read";
  // The loop uses one index for both lists, so a difference in length has to stop the test here.
  ASSERT_EQ(globe->count, static_cast<int>(fixture.size()));
  for (int i = 0; i < globe->count; ++i) {
    const IconImage& img = globe->images[i];
    const FixtureImage& want = fixture[i];
    SCOPED_TRACE(i);
    ASSERT_EQ(img.width, want.width);
    ASSERT_EQ(img.height, want.height);
    ASSERT_EQ(img.bitsPerPixel, want.bits);
    EXPECT_EQ(img.colorCount, want.colours);
    // The fixture holds whole rows of its size, so no more is read of the compiled arrays than
    // they hold.
    const auto rows = static_cast<std::size_t>(want.height);
    // Rows are rounded up to whole bytes and no further: a row 16 pixels wide at 4 bits takes (64
    // + 7) / 8 = 8 bytes. The mask has one bit per pixel, so the same row takes 2 bytes there.
    ASSERT_EQ(want.pixels.size(),
              rows * static_cast<std::size_t>((want.width * want.bits + 7) / 8));
    ASSERT_EQ(want.mask.size(), rows * static_cast<std::size_t>((want.width + 7) / 8));
    ASSERT_LE(want.palette.size(), static_cast<std::size_t>(img.colorCount));
    // Only as many entries as the fixture lists are compared; the compiled palette may hold more.
    EXPECT_EQ(std::vector<COLORREF>(img.palette, img.palette + want.palette.size()), want.palette);
    EXPECT_EQ(std::vector<BYTE>(img.pixels, img.pixels + want.pixels.size()), want.pixels);
    EXPECT_EQ(std::vector<BYTE>(img.mask, img.mask + want.mask.size()), want.mask);
  }
}

struct BadSourceCase {
  const char* name;
  std::string text;
  const char* error;  // the start of the expected message
};
// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BadSourceCase& c, std::ostream* os) {
  *os << c.name;
}

class IconSourceTest : public ::testing::TestWithParam<BadSourceCase> {};

TEST_P(IconSourceTest, RejectsBadSourceWithTheLine) {
  iconc::SourceIcon icon;
  std::string error;
  EXPECT_FALSE(iconc::ParseIconSource(GetParam().text, &icon, &error));
  // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
  // rest of the message free to change.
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

// The rows "K." and ".K" are flattened from the top, giving false, true, true, false for
// transparency. The transparent letter takes no palette entry, so the one colour 000000 is all the
// palette holds, although the image allows two.
TEST(IconSource, ParsesLettersIntoIndicesAndMask) {
  iconc::SourceIcon icon;
  std::string error;
  ASSERT_TRUE(iconc::ParseIconSource(kHead + "K.\n.K\n", &icon, &error)) << error;
  ASSERT_EQ(icon.images.size(), 1u);
  EXPECT_EQ(icon.name, "T");
  EXPECT_EQ(icon.images[0].transparent, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(icon.images[0].palette, (std::vector<std::uint32_t>{0}));
}

}  // namespace
