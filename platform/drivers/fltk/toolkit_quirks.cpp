#include "platform/drivers/fltk/toolkit_quirks.h"

#include "platform/drivers/fltk/toolkit_atoms.h"
#include "platform/drivers/fltk/x_errors.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Browser_.H>
#include <FL/x.H>
#include <fontconfig/fontconfig.h>
#if FL_API_VERSION >= 10400
#include <FL/Fl_Preferences.H>
#endif

#include <cstdlib>
#include <cstring>

namespace platform::fltk {

#if FL_API_VERSION >= 10400

void PresetToolkitOptions() {
  Fl_Preferences::file_access(Fl_Preferences::NONE);
}

namespace {

// The backend FLTK 1.4 will take: X11 when forced or when no Wayland display is named.
bool ToolkitTakesX11() {
  const char* backend = std::getenv("FLTK_BACKEND");
  if (backend != nullptr && std::strcmp(backend, "x11") == 0) return true;
  if (backend != nullptr && std::strcmp(backend, "wayland") == 0) return false;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return wayland == nullptr || *wayland == '\0';
}

// Whether FLTK 1.4 has a Wayland connection: never for a build without its Wayland backend.
bool OnWayland() {
#if defined(FLTK_USE_WAYLAND)
  return fl_wl_display() != nullptr;
#else
  return false;
#endif
}

}  // namespace

bool OpenToolkitDisplay(const char* program) {
  if (fl_x11_display() != nullptr || OnWayland()) return true;
  if (ToolkitTakesX11()) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    fl_x11_use_display(display);
  }
  fl_open_display();
  if (fl_x11_display() != nullptr) {
    InstallXErrorHandlers(program);  // after the toolkit's open, which may set its own
    // FLTK 1.4 on X11 scales every window by Xft.dpi / 96, images blurred at a fractional
    // factor; the program scales its own layout and draws its images at a whole multiple
    // (display_metrics.h), as under FLTK 1.3. So the toolkit's factor stays 1, and its
    // ctrl +/- zoom is off.
    for (int screen = 0; screen < Fl::screen_count(); ++screen) Fl::screen_scale(screen, 1.0f);
    Fl::keyboard_screen_scaling(0);
  }
  return fl_x11_display() != nullptr || OnWayland();
}

bool OnX11() {
  return fl_x11_display() != nullptr;
}

#else

namespace {

// Fl::option(opt) reads the preferences when Fl::options_read_ is 0, and Fl::option(opt, val)
// calls it first, so no public call sets an option without the read. Both members are
// private statics of class Fl, exported by libfltk 1.3 (part of its ABI). An explicit
// instantiation may name private members (access checking does not apply to the names in
// its arguments); the friend functions it defines hand out their addresses.
using OptionValues = unsigned char[Fl::OPTION_LAST];
// The five options of FLTK 1.3, each given its default below: a toolkit with more fails here.
static_assert(Fl::OPTION_LAST == 5);
unsigned char* OptionsReadFlag();
OptionValues* OptionsTable();

template <unsigned char* ReadFlag, OptionValues* Values>
struct ToolkitOptionsAccess {
  friend unsigned char* OptionsReadFlag() { return ReadFlag; }
  friend OptionValues* OptionsTable() { return Values; }
};
template struct ToolkitOptionsAccess<&Fl::options_read_, &Fl::options_>;

}  // namespace

void PresetToolkitOptions() {
  // FLTK 1.3's defaults, the values Fl::option(opt) takes when no preferences file sets them.
  OptionValues& options = *OptionsTable();
  options[Fl::OPTION_ARROW_FOCUS] = 0;
  options[Fl::OPTION_VISIBLE_FOCUS] = 1;
  options[Fl::OPTION_DND_TEXT] = 1;
  options[Fl::OPTION_SHOW_TOOLTIPS] = 1;
  options[Fl::OPTION_FNFC_USES_GTK] = 1;
  *OptionsReadFlag() = 1;
}

bool OpenToolkitDisplay(const char* program) {
  if (fl_display != nullptr) return true;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  InstallXErrorHandlers(program);
  InternToolkitAtoms(display);
  fl_open_display(display);
  return true;
}

bool OnX11() {
  return fl_display != nullptr;
}

#endif

#if FL_API_VERSION >= 10400
int ListScrollTop(const Fl_Browser_& list) {
  return list.vposition();
}
void ListScrollTo(Fl_Browser_& list, int pixels) {
  list.vposition(pixels);
}
#else
int ListScrollTop(const Fl_Browser_& list) {
  return list.position();
}
void ListScrollTo(Fl_Browser_& list, int pixels) {
  list.position(pixels);
}
#endif

void InitFontconfig() {
  // A failure (no configuration) is reported by fontconfig itself; the toolkit then falls
  // back to its core X fonts as it would have anyway.
  FcInit();
}

}  // namespace platform::fltk
