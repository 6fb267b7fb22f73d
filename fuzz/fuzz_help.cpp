// libFuzzer target for the help page reader: its output laid out and drawn by the toolkit's
// help view, as the help viewer shows a page, then Find and its mark over it. The view keeps
// tables in fixed arrays and reads attributes its own way; a page the reader lets through that
// the view cannot take crashes here (the sanitizers watch our code, the stack protector and
// the C library the toolkit's). Runs on an X display (make fuzz starts Xvfb).
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "platform/drivers/fltk/help/find.h"
#include "platform/drivers/fltk/help/page.h"

namespace {

using platform::fltk::ImageSize;

Fl_Double_Window* g_window = nullptr;
Fl_Help_View* g_view = nullptr;
std::set<std::string> g_images;  // the images the reader kept, the only files the view may open

// As the viewer answers the view: a kept image's path. Nothing is clicked here, so the view
// asks only for images. For one the reader did not keep (the view and the reader read the page
// differently) the viewer would answer nothing; here the view gets a file that does not exist,
// so that the run goes on into the layout.
const char* Link(Fl_Widget*, const char* uri) {
  return g_images.count(uri) != 0 ? uri : "/nonexistent/image-not-kept";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_window = new Fl_Double_Window(560, 460, "fuzz_help");
  g_view = new Fl_Help_View(0, 0, 560, 460);
  g_view->link(&Link);
  g_window->end();
  g_window->show();  // opens the display: the view measures text with the X server's fonts
  Fl::check();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string html(reinterpret_cast<const char*>(data), size);
  // Every image is taken as shown, at a size from its name, so that sizes and the budget are
  // exercised; no file exists, and the view draws its broken-image mark. As in the viewer, the
  // old page's images stay answered while the view swaps pages.
  std::set<std::string> images;
  const std::string page =
      platform::fltk::PrepareHelpPage(html, "/nonexistent", [&images](const std::string& path) {
        images.insert(path);
        const long side = 1 + static_cast<long>(path.size() % 5) * 1024;
        return std::optional<ImageSize>(ImageSize{side, side});
      });
  g_images.insert(images.begin(), images.end());
  g_view->value(page.c_str());
  g_images = std::move(images);
  g_view->redraw();
  Fl::flush();

  // Find: the first word of the input's text, marked as the viewer marks it.
  const std::string word = html.substr(0, std::min<std::size_t>(html.size(), 8));
  std::size_t length = 0;
  const std::size_t at = platform::fltk::FindInText(page, word, 0, &length);
  if (at != std::string::npos) {
    if (at + length > page.size()) std::abort();
    std::size_t markedAt = 0;
    const std::string marked = platform::fltk::MarkText(page, at, length, "#0000FF", &markedAt);
    g_view->value(marked.c_str());
    Fl::flush();
  }
  return 0;
}
