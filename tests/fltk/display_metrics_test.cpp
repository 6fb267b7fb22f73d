// The display's metrics from the resolution resource and the window manager's frame.
#include "platform/drivers/fltk/display_metrics.h"

#include <gtest/gtest.h>

namespace platform::fltk::testing {
namespace {

TEST(DisplayMetricsTest, ResolutionResourceInWholeDotsOrTheDefault) {
  const struct {
    const char* value;
    int dpi;
  } table[] = {{"96", 96},     {"192", 192},  {"144.0", 144}, {"120.6", 121},
               {" 110 ", 110}, {nullptr, 96}, {"", 96},       {"abc", 96},
               {"96dpi", 96},  {"-192", 96},  {"0", 96},      {"1e9", 96},
               {"nan", 96},    {"inf", 96},   {"23", 96},     {"960", 960}};
  for (const auto& c : table) {
    EXPECT_EQ(DpiFromResource(c.value), c.dpi) << (c.value ? c.value : "(none)");
  }
}

TEST(DisplayMetricsTest, WindowManagerFrameGivesBorderAndCaption) {
  const Metrics scaled;  // 96 dpi: border 1, caption 19
  // openbox's default theme: sides of 1, a bottom handle of 5 and a top of 20.
  const Metrics framed = WithFrame(scaled, FrameExtents{1, 1, 20, 5});
  EXPECT_EQ(framed.borderWidth, 1);
  EXPECT_EQ(framed.borderHeight, 5);
  EXPECT_EQ(framed.captionHeight, 15);  // 20 - 5: the top holds the border and the caption
  EXPECT_EQ(framed.captionButtonWidth, 34) << "not part of the frame's answer";
  EXPECT_EQ(framed.menuHeight, 25);
  EXPECT_EQ(framed.fontHeight, 17);

  // Frames that cannot be read as border and caption keep the scaled values; so do hostile
  // replies, whose sums would overflow.
  constexpr int kHuge = 0x7fffffff;
  constexpr int kLeast = -kHuge - 1;
  for (const FrameExtents& odd :
       {FrameExtents{0, 0, 0, 0}, FrameExtents{1, 1, 5, 5}, FrameExtents{0, 0, 20, 0},
        FrameExtents{1, 1, 5000, 5}, FrameExtents{kHuge, kHuge, 20, 5},
        FrameExtents{1, 1, kHuge, kHuge}, FrameExtents{1, 1, 20, kLeast},
        FrameExtents{-1, 3, 20, 5}, FrameExtents{kLeast, kLeast, kLeast, kLeast}}) {
    const Metrics kept = WithFrame(scaled, odd);
    EXPECT_EQ(kept.borderWidth, 1);
    EXPECT_EQ(kept.borderHeight, 1);
    EXPECT_EQ(kept.captionHeight, 19);
  }
}

}  // namespace
}  // namespace platform::fltk::testing
