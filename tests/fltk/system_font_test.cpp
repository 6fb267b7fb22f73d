// The system font: chosen from two measured sizes at most, it must still be the size a search
// of every size would choose (the line height first, then the closest average width).
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/fl_draw.H>

#include <cmath>
#include <cstdlib>

#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk::testing {
namespace {

class SystemFontTest : public DisplayTest {};

TEST_F(SystemFontTest, IsTheSizeASearchOfEverySizeChooses) {
  const SystemFont& chosen = TheSystemFont();
  const Metrics& target = TheDisplayMetrics();

  Fl_Fontsize best = 0;
  int bestHeightError = 1 << 30;
  double bestWidthError = 1e9;
  for (Fl_Fontsize size = 1; size <= 3 * target.fontHeight; ++size) {
    fl_font(FL_HELVETICA, size);
    const int heightError = std::abs(fl_height() - target.fontHeight);
    const double widthError =
        std::fabs(fl_width("abcdefghijklmnopqrstuvwxyz") / 26.0 - target.aveCharWidth);
    if (heightError < bestHeightError ||
        (heightError == bestHeightError && widthError < bestWidthError)) {
      best = size;
      bestHeightError = heightError;
      bestWidthError = widthError;
    }
  }
  EXPECT_EQ(chosen.face, FL_HELVETICA);
  EXPECT_EQ(chosen.size, best);
  fl_font(chosen.face, chosen.size);
  EXPECT_EQ(fl_height(), target.fontHeight);
}

}  // namespace
}  // namespace platform::fltk::testing
