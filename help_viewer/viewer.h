// The help viewer: one window with a row of buttons over FLTK's HTML view, made on first use
// and reused. It shows a help file (FLTK's HTML 2.0 subset) prepared by help/page.h: only
// regular files are read, images are shown only when their size is checked, and long runs of
// text are broken. Links are followed through the same preparation, and so are the pages
// Back and Forward return to. The title comes from <TITLE>.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "help_viewer/history.h"
#include "help_viewer/image_size.h"
#include "help_viewer/memory_file.h"

class Fl_Button;
class Fl_Double_Window;
class Fl_Help_View;
class Fl_Input;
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
  // `call` runs before each page is read and laid out: one the program shows, or a link leads to.
  void BeforeEachPage(void (*call)()) { beforePage_ = call; }

 private:
  struct ImageCopy {
    ImageSize size;
    std::unique_ptr<MemoryFile> copy;
  };
  void Make(const std::vector<std::uint32_t>& iconRgba);
  static const char* FollowLink(Fl_Widget* view, const char* uri);
  static void LoadPending(void* data);
  static void Pressed(Fl_Widget* widget, void* data);
  static void ViewChanged(Fl_Widget* view, void* data);
  void Visit(const std::string& path);
  void Return(const HelpHistory::Place& place);
  void ChangeTextSize(int step);
  void FindNext();
  void Load(const std::string& path);
  void UpdateButtons();

  std::unique_ptr<Fl_Double_Window> window_;
  // Owned by window_.
  Fl_Button* back_ = nullptr;
  Fl_Button* forward_ = nullptr;
  Fl_Button* smaller_ = nullptr;
  Fl_Button* larger_ = nullptr;
  Fl_Input* find_ = nullptr;
  Fl_Help_View* view_ = nullptr;

  void (*beforePage_)() = nullptr;
  std::unique_ptr<Fl_RGB_Image> icon_;
  std::string title_;
  std::string page_;              // the file shown
  std::string prepared_;          // its text as prepared, unmarked
  bool loading_ = false;          // while the viewer itself changes the view
  std::string pending_;           // the page a followed link leads to
  std::set<std::string> images_;  // the image names of the page shown, all checked copies
  // The copies, by the file each was read from.
  std::map<std::string, ImageCopy> copies_;
  HelpHistory history_;
  std::string found_;  // the text Find looked for last, and where in the page it was found
  std::size_t foundAt_ = 0;
};

}  // namespace platform::fltk
