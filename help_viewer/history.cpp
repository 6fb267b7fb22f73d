/*
 * Keeps the visited pages in a vector with an index to the current one, which Visit, Back and
 * Forward move and SetTop writes through.
 */
#include "help_viewer/history.h"

namespace platform::fltk {

void HelpHistory::Visit(const std::string& path) {
  // Keeps the current place itself; on an empty list this would add a blank one.
  if (!places_.empty()) places_.resize(at_ + 1);
  places_.push_back(Place{path, 0});
  if (places_.size() > kMaxPlaces) places_.erase(places_.begin());
  at_ = places_.size() - 1;
}

void HelpHistory::SetTop(int top) {
  if (!places_.empty()) places_[at_].top = top;
}

const HelpHistory::Place& HelpHistory::Back() {
  if (CanGoBack()) --at_;
  return places_[at_];
}

const HelpHistory::Place& HelpHistory::Forward() {
  if (CanGoForward()) ++at_;
  return places_[at_];
}

}  // namespace platform::fltk
