// The floor the clock is measured against: the smallest FLTK 1.3 clock. One window, one box
// whose label is the time, and a one-shot timeout re-armed for the next whole second + 5 ms.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <ctime>

namespace {

char gText[16];

double UntilNextSecondPlusMargin() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto into = now - std::chrono::floor<std::chrono::seconds>(now);
  return 1.005 - std::chrono::duration<double>(into).count();
}

void Tick(void* data) {
  auto* box = static_cast<Fl_Box*>(data);
  const std::time_t now = std::time(nullptr);
  std::strftime(gText, sizeof gText, "%H:%M:%S", std::localtime(&now));
  box->label(gText);
  box->redraw();
  Fl::add_timeout(UntilNextSecondPlusMargin(), Tick, box);
}

}  // namespace

int main(int argc, char** argv) {
  Fl_Window window(160, 40, "floor clock");
  Fl_Box box(0, 0, 160, 40);
  window.end();
  Tick(&box);
  window.show(argc, argv);
  return Fl::run();
}
