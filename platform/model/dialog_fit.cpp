#include "platform/model/dialog_fit.h"

#include <algorithm>

namespace platform::model {

int FitControls(std::vector<FitControl>* controls, int clientWidth) {
  if (controls->empty()) return clientWidth;
  auto left = [&] {
    int x = controls->front().rect.x;
    for (const FitControl& c : *controls) x = std::min(x, c.rect.x);
    return x;
  };
  auto right = [&] {
    int x = controls->front().rect.x + controls->front().rect.width;
    for (const FitControl& c : *controls) x = std::max(x, c.rect.x + c.rect.width);
    return x;
  };
  const int leftBefore = left(), rightBefore = right();
  for (FitControl& c : *controls) {
    const int grow = c.needed - c.rect.width;
    if (grow <= 0) continue;
    if (c.centred) c.rect.x -= grow / 2;
    c.rect.width = c.needed;
  }
  // Back inside the template's left margin (or the client's edge), then as much wider as the
  // controls now reach further right.
  if (const int leftAfter = left(); leftAfter < leftBefore) {
    const int shift = std::max(0, leftBefore) - leftAfter;
    for (FitControl& c : *controls) c.rect.x += shift;
  }
  return clientWidth + std::max(0, right() - rightBefore);
}

}  // namespace platform::model
