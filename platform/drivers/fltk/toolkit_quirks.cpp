#include "platform/drivers/fltk/toolkit_quirks.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <fontconfig/fontconfig.h>
#if FL_API_VERSION >= 10400
#include <FL/Fl_Preferences.H>
#endif

namespace platform::fltk {

#if FL_API_VERSION >= 10400

void PresetToolkitOptions() {
  Fl_Preferences::file_access(Fl_Preferences::NONE);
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

#endif

void InitFontconfig() {
  // A failure (no configuration) is reported by fontconfig itself; the toolkit then falls
  // back to its core X fonts as it would have anyway.
  FcInit();
}

}  // namespace platform::fltk
