#include "platform/drivers/fltk/system_font.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/drivers/fltk/display_metrics.h"

namespace platform::fltk {
namespace {

// The mean advance of the lower-case letters, the usual measure of an average width.
double AverageLowerCaseWidth() {
  return fl_width("abcdefghijklmnopqrstuvwxyz") / 26.0;
}

// How far a size's line height and average width are from the targets; the height decides,
// the width breaks ties (two sizes can share a line height).
struct Fit {
  int heightError = 1 << 30;
  double widthError = 1e9;
  bool operator<(const Fit& o) const {
    return heightError != o.heightError ? heightError < o.heightError : widthError < o.widthError;
  }
};

Fit FitOf(double height, double width, int targetHeight, double targetWidth) {
  return Fit{static_cast<int>(std::lround(std::fabs(height - targetHeight))),
             std::fabs(width - targetWidth)};
}

// FLTK keeps every font it opens (about 110 KB each, and most of the start-up time), so the
// size is found with at most two: one guess is measured, the metrics of the other sizes are
// predicted from it (they grow in proportion to the size), and the predicted best is opened
// only when it differs from the guess; the better of the two measured wins.
SystemFont Choose() {
  const Metrics& target = TheDisplayMetrics();
  const int targetHeight = target.fontHeight;
  const double targetWidth = target.aveCharWidth;
  // The sizes considered: half to twice the line height.
  const Fl_Fontsize minSize = std::max(1, targetHeight / 2);
  const Fl_Fontsize maxSize = 2 * targetHeight;
  // A sans face's line height is about 1.2 times its size.
  const Fl_Fontsize guess = std::clamp<Fl_Fontsize>(
      static_cast<Fl_Fontsize>(std::lround(targetHeight / 1.2)), minSize, maxSize);
  fl_font(FL_HELVETICA, guess);
  const double guessHeight = fl_height();
  const double guessWidth = AverageLowerCaseWidth();
  const Fit guessFit = FitOf(guessHeight, guessWidth, targetHeight, targetWidth);

  Fl_Fontsize predicted = guess;
  Fit predictedFit = guessFit;
  for (Fl_Fontsize size = minSize; size <= maxSize; ++size) {
    const double scale = static_cast<double>(size) / guess;
    const Fit fit =
        FitOf(std::round(guessHeight * scale), guessWidth * scale, targetHeight, targetWidth);
    if (fit < predictedFit) {
      predicted = size;
      predictedFit = fit;
    }
  }
  if (predicted == guess) return SystemFont{FL_HELVETICA, guess};
  fl_font(FL_HELVETICA, predicted);
  const Fit measured = FitOf(fl_height(), AverageLowerCaseWidth(), targetHeight, targetWidth);
  return SystemFont{FL_HELVETICA, measured < guessFit ? predicted : guess};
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
