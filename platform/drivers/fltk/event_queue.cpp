/*
 * Hands over the queued input without copying events.
 */
#include "platform/drivers/fltk/event_queue.h"

#include <utility>

namespace platform::fltk {

std::vector<InputEvent> EventQueue::Drain() {
  std::vector<InputEvent> out;
  // The swap leaves `events_` empty for later pushes.
  out.swap(events_);
  return out;
}

}  // namespace platform::fltk
