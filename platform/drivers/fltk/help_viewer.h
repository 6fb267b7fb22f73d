// The help viewer: one FLTK help dialog, made on first use and reused. It shows an HTML file
// (FLTK's HTML 2.0 subset); links resolve relative to the file, the title comes from <TITLE>.
#pragma once

#include <memory>
#include <string>

class Fl_Help_Dialog;

namespace platform::fltk {

class HelpViewer {
 public:
  HelpViewer();
  ~HelpViewer();

  // Loads `path` and shows the viewer (raising it when it is already shown).
  void Show(const std::string& path);
  void Hide();

 private:
  std::unique_ptr<Fl_Help_Dialog> dialog_;
};

}  // namespace platform::fltk
