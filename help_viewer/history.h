// Where the help viewer has been, for its Back and Forward buttons: each place is a page and
// the top line it was scrolled to. Standard library only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::fltk {

class HelpHistory {
 public:
  struct Place {
    std::string path;
    int top = 0;
  };
  // The most places kept; the oldest go first.
  static constexpr std::size_t kMaxPlaces = 100;

  // Goes to `path` at its top: the places after the current one are dropped.
  void Visit(const std::string& path);
  // Records where the current page is scrolled to, before the viewer leaves it.
  void SetTop(int top);

  bool CanGoBack() const { return at_ > 0; }
  bool CanGoForward() const { return at_ + 1 < places_.size(); }
  // Moves one place back or forward (when it can) and returns the place now current. Only
  // after a Visit.
  const Place& Back();
  const Place& Forward();

 private:
  std::vector<Place> places_;
  std::size_t at_ = 0;
};

}  // namespace platform::fltk
