// The input the user gave since the driver last returned from Wait. FLTK callbacks append to
// it; Wait hands the whole batch to the model. It does not interpret the events.
#pragma once

#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

class EventQueue {
 public:
  // Queues an event of `kind` from `window` and returns it, for the caller to fill in what
  // that kind carries (commandId, control, index, key, frame).
  InputEvent& Push(InputEvent::Kind kind, WindowHandle window) {
    InputEvent& event = events_.emplace_back();
    event.kind = kind;
    event.window = window;
    return event;
  }
  bool Empty() const { return events_.empty(); }
  // Returns the queued events in the order they happened and empties the queue.
  std::vector<InputEvent> Drain();

 private:
  std::vector<InputEvent> events_;
};

}  // namespace platform::fltk
