// Icons: the 16-colour image with its mask as alpha, for window and dialog icons.
#include "platform/model/icon_image.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using platform::model::IconToRgba;
using platform::model::IconToRgbaSizes;

// Pixels are packed as 0xRRGGBBAA, so opaque blue is 0x0000FFFF. Columns 15 and 16 lie on either
// side of the mask's edge, and a masked pixel is zero in its colour as well as its alpha.
TEST(IconImageTest, PicksTheSixteenColourImageAndMasksIt) {
  const IconResource& globe = TestResources()->icons[0];
  const std::vector<std::uint32_t> rgba = IconToRgba(globe);
  ASSERT_EQ(rgba.size(), 32u * 32u);
  for (int y : {0, 17, 31}) {
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 0)], 0u) << "masked: transparent";
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 15)], 0u);
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 16)], 0x0000FFFFu) << "palette 9: blue, opaque";
    EXPECT_EQ(rgba[static_cast<size_t>(y * 32 + 31)], 0x0000FFFFu);
  }
}

// A count of 1 hides every image after the first, which leaves the monochrome one alone.
TEST(IconImageTest, MonochromeAloneIsUsedAndMalformedImagesGiveNothing) {
  const IconImage* images = TestResources()->icons[0].images;
  const IconResource mono{"M", images, 1};
  const auto rgba = IconToRgba(mono);
  ASSERT_EQ(rgba.size(), 32u * 32u);
  EXPECT_EQ(rgba[16], 0xFFFFFFFFu) << "white, opaque";

  IconImage broken = images[1];
  broken.pixels = nullptr;
  EXPECT_TRUE(IconToRgba(IconResource{"B", &broken, 1}).empty());
  // Starting again from the good image leaves the depth as the only fault under test.
  broken = images[1];
  broken.bitsPerPixel = 8;
  EXPECT_TRUE(IconToRgba(IconResource{"B", &broken, 1}).empty());
  // The count claims three images but the pointer is null, so the count alone must not be relied
  // on.
  EXPECT_TRUE(IconToRgba(IconResource{"E", nullptr, 3}).empty());
}

TEST(IconImageTest, RgbaSizesAreTheResourcesOwnBytesInOrderAndBadOnesLeftOut) {
  static const BYTE a[2 * 2 * 4] = {1, 2, 3};
  static const BYTE b[3 * 3 * 4] = {4, 5};
  // Only {2, a} and {3, b} are usable. The others have a zero or negative size, no bytes, or a
  // side of 1 << 20, whose 2^42 bytes would overflow a 32-bit length.
  const IconRgbaImage images[] = {{2, a}, {0, a}, {-3, b}, {2, nullptr}, {3, b}, {1 << 20, b}};
  const IconResource icon{"P", nullptr, 0, images, 6};
  const std::vector<platform::IconRgbaSize> out = IconToRgbaSizes(icon);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].size, 2);
  // Equal addresses show that the result refers to the resource's bytes without copying them, so
  // those bytes must outlive it.
  EXPECT_EQ(out[0].rgba.data(), a);
  EXPECT_EQ(out[0].rgba.size(), sizeof a);
  EXPECT_EQ(out[1].size, 3);
  EXPECT_EQ(out[1].rgba.data(), b);
  EXPECT_EQ(out[1].rgba.size(), sizeof b);
  EXPECT_TRUE(IconToRgbaSizes(TestResources()->icons[0]).empty()) << "an icon without sizes";
}

class LoadIconTest : public PlatformTest {};

// Icon names ignore case and give the same handle each time. An icon needs a module, while the
// arrow cursor loads with none.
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
