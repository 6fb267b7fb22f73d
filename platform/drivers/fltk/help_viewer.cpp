#include "platform/drivers/fltk/help_viewer.h"

#include <FL/Fl_Help_Dialog.H>

namespace platform::fltk {

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

void HelpViewer::Show(const std::string& path) {
  if (!dialog_) dialog_ = std::make_unique<Fl_Help_Dialog>();
  dialog_->load(path.c_str());
  dialog_->show();
}

void HelpViewer::Hide() {
  if (dialog_) dialog_->hide();
}

}  // namespace platform::fltk
