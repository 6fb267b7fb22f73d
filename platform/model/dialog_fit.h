// Dialog controls grown to fit their labels, so that a label longer than the template allows
// (a translation, a larger font) is shown whole rather than cut. A control whose label needs
// more width widens: a centred one about its centre, a left-aligned one to the right. Then all
// the controls move right by what they now pass the template's left margin, and the dialog
// widens by as much as they now reach further right. Heights and vertical places are kept.
#pragma once

#include <vector>

#include "platform/drivers/driver.h"

namespace platform::model {

struct FitControl {
  Rect rect;       // in the dialog's client area, in pixels
  int needed = 0;  // the width its label needs; 0: none (a list box, an icon)
  bool centred = true;
};

// Fits `controls` in place and returns the client width that holds them all with the
// template's margins: `clientWidth` when every label fits already.
int FitControls(std::vector<FitControl>* controls, int clientWidth);

}  // namespace platform::model
