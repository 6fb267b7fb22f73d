// The help viewer: one window with FLTK's HTML view, made on first use and reused. It shows a
// help file (FLTK's HTML 2.0 subset) prepared by help_page.h: only regular files are read,
// images are shown only when their size is checked, and long runs of text are broken. Links
// are followed through the same preparation. The title comes from <TITLE>.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Fl_Double_Window;
class Fl_Help_View;
class Fl_Widget;

namespace platform::fltk {

class HelpViewer {
 public:
  HelpViewer();
  ~HelpViewer();

  // Loads `path` and shows the viewer (raising it when it is already shown), with `iconRgba`
  // (kIconSize square, may be empty) as its window icon.
  void Show(const std::string& path, const std::vector<std::uint32_t>& iconRgba);
  void Hide();

 private:
  static const char* FollowLink(Fl_Widget* view, const char* uri);
  static void LoadPending(void* data);
  void Load(const std::string& path);

  std::unique_ptr<Fl_Double_Window> window_;
  Fl_Help_View* view_ = nullptr;  // owned by window_
  std::unique_ptr<Fl_RGB_Image> icon_;
  std::string title_;
  std::string pending_;           // the page a followed link leads to
  std::set<std::string> images_;  // the image files of the page shown, all checked
};

}  // namespace platform::fltk
