// Icons: the 16-colour image with its mask as alpha, for window and dialog icons.
#include "platform/model/icon_image.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using platform::model::IconToPngs;
using platform::model::IconToRgba;

// The result holds one 32-bit value per pixel, row by row, so pixel (x, y) is at y * 32 + x. Red
// is in the top byte and alpha in the lowest: 0x0000FFFF is full blue with full alpha, and a
// masked pixel is 0 throughout.
TEST(IconImageTest, PicksTheSixteenColourImageAndMasksIt) {
  const IconResource& globe = TestResources()->icons[0];
  const std::vector<std::uint32_t> rgba = IconToRgba(globe);
  ASSERT_EQ(rgba.size(), 32u * 32u);
  // The first, a middle and the last row are sampled on both sides of the mask's edge, between
  // columns 15 and 16.
  for (int y : {0, 17, 31}) {
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 0)], 0u) << "masked: transparent";
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 15)], 0u);
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 16)], 0x0000FFFFu) << "palette 9: blue, opaque";
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 31)], 0x0000FFFFu);
  }
}

TEST(IconImageTest, MonochromeAloneIsUsedAndMalformedImagesGiveNothing) {
  const IconImage* images = TestResources()->icons[0].images;
  // A count of 1 hides the images after the monochrome one, so there is no 16-colour image to
  // prefer.
  const IconResource mono{"M", images, 1};
  const auto rgba = IconToRgba(mono);
  ASSERT_EQ(rgba.size(), 32u * 32u);
  EXPECT_EQ(rgba[16], 0xFFFFFFFFu) << "white, opaque";

  // Works on a copy, so the shared resource stays intact for other tests. It is copied afresh
  // before the second change so that only one field is wrong at a time.
  IconImage broken = images[1];
  broken.pixels = nullptr;
  EXPECT_TRUE(IconToRgba(IconResource{"B", &broken, 1}).empty());
  broken = images[1];
  broken.bitsPerPixel = 8;
  EXPECT_TRUE(IconToRgba(IconResource{"B", &broken, 1}).empty());
  // A null image array gives an empty result even though the count says 3.
  EXPECT_TRUE(IconToRgba(IconResource{"E", nullptr, 3}).empty());
}

TEST(IconImageTest, PngSizesAreTheResourcesOwnBytesInOrderAndEmptyOnesLeftOut) {
  const BYTE a[] = {1, 2, 3};
  const BYTE b[] = {4, 5};
  // Three entries must drop out: the one with size 0, the one with null bytes and the one with
  // length 0. The first and the last remain.
  const IconPngImage pngs[] = {{16, a, 3}, {0, a, 3}, {32, nullptr, 3}, {48, b, 0}, {48, b, 2}};
  const IconResource icon{"P", nullptr, 0, pngs, 5};
  const std::vector<platform::IconPng> out = IconToPngs(icon);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].size, 16);
  // Comparing addresses shows that the bytes are not copied, so the resource must outlive the
  // result.
  EXPECT_EQ(out[0].bytes.data(), a);
  EXPECT_EQ(out[0].bytes.size(), 3u);
  EXPECT_EQ(out[1].size, 48);
  EXPECT_EQ(out[1].bytes.data(), b);
  EXPECT_EQ(out[1].bytes.size(), 2u);
  EXPECT_TRUE(IconToPngs(TestResources()->icons[0]).empty()) << "an icon without PNG sizes";
}

class LoadIconTest : public PlatformTest {};

// The name is matched without regard to case, and loading the same icon again gives the same
// handle. An unknown name, a null name or no module gives 0; the arrow cursor needs no module.
TEST_F(LoadIconTest, ByNameFromTheModuleCursorBuiltIn) {
  const HICON globe = LoadIcon(instance, "GLOBE");
  EXPECT_NE(globe, 0);
  EXPECT_EQ(LoadIcon(instance, "globe"), globe);
  EXPECT_EQ(LoadIcon(instance, "NOSUCH"), 0);
  EXPECT_EQ(LoadIcon(0, "GLOBE"), 0) << "no module, no icon";
  EXPECT_NE(LoadCursor(0, IDC_ARROW), 0);
  EXPECT_EQ(LoadIcon(instance, nullptr), 0);
}

}  // namespace
}  // namespace platform_test
