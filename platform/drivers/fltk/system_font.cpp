#include "platform/drivers/fltk/system_font.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <cstdlib>

#include "platform/drivers/fltk/display_metrics.h"

namespace platform::fltk {
namespace {

// The mean advance of the lower-case letters, the usual measure of an average width.
double AverageLowerCaseWidth() {
  return fl_width("abcdefghijklmnopqrstuvwxyz") / 26.0;
}

SystemFont Choose() {
  const Metrics& target = TheDisplayMetrics();
  SystemFont best;
  int bestHeightError = 1 << 30;
  double bestWidthError = 1e9;
  for (Fl_Fontsize size = target.fontHeight / 2; size <= 2 * target.fontHeight; ++size) {
    fl_font(FL_HELVETICA, size);
    const int heightError = std::abs(fl_height() - target.fontHeight);
    const double widthError = std::fabs(AverageLowerCaseWidth() - target.aveCharWidth);
    if (heightError < bestHeightError ||
        (heightError == bestHeightError && widthError < bestWidthError)) {
      best = SystemFont{FL_HELVETICA, size};
      bestHeightError = heightError;
      bestWidthError = widthError;
    }
  }
  return best;
}

}  // namespace

const SystemFont& TheSystemFont() {
  static const SystemFont font = Choose();
  return font;
}

void UseSystemFont() {
  const SystemFont& font = TheSystemFont();
  fl_font(font.face, font.size);
}

}  // namespace platform::fltk
