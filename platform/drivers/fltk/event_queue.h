// The input the user gave since the driver last returned from Wait. FLTK callbacks append to
// it; Wait hands the whole batch to the model. It does not interpret the events.
#pragma once

#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

class EventQueue {
 public:
  void Push(const InputEvent& event) { events_.push_back(event); }
  bool Empty() const { return events_.empty(); }
  // Returns the queued events in the order they happened and empties the queue.
  std::vector<InputEvent> Drain();

 private:
  std::vector<InputEvent> events_;
};

}  // namespace platform::fltk
