#include "platform/drivers/fltk/display_metrics.h"

#include "platform/drivers/window_metrics.h"

namespace platform::fltk {

const Metrics& TheDisplayMetrics() {
  static const Metrics metrics = ScaledMetrics(kDefaultDpi);
  return metrics;
}

}  // namespace platform::fltk
