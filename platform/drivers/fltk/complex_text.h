// Which characters the toolkit's one-font, left-to-right drawing cannot place right whatever the
// font: right-to-left scripts, scripts whose letters join or form clusters, and the marks that
// steer the bidirectional algorithm.
#pragma once

namespace platform::fltk {

bool NeedsShapingOrBidi(unsigned codePoint);

}  // namespace platform::fltk
