/*
 * Shows a help page in one window and loads the pages its links lead to. Show builds the window
 * once; it and a followed link both end in Load, which reads and prepares the file, fills the view
 * and sets the title. Load collects in images_ the image paths that pass the check, and FollowLink
 * answers the view from that set, leaving other local paths to LoadPending through a zero timeout.
 */
#include "platform/drivers/fltk/help_viewer.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>

#include <cstring>

#include "platform/drivers/fltk/help_page.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/window_hints.h"

namespace platform::fltk {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 460;

HelpViewer* g_viewer = nullptr;  // the one viewer, for the view's link callback

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// "help.html" gives ".", "/help.html" gives an empty text and "/doc/help.html" gives "/doc".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "" : path.substr(0, slash));
}

}  // namespace

HelpViewer::HelpViewer() {
  g_viewer = this;
}

HelpViewer::~HelpViewer() {
  // A timeout set by a followed link may still be waiting, and would call LoadPending with a
  // pointer to a destroyed viewer.
  Fl::remove_timeout(&HelpViewer::LoadPending, this);
  if (g_viewer == this) g_viewer = nullptr;
}

void HelpViewer::LoadPending(void* data) {
  auto* viewer = static_cast<HelpViewer*>(data);
  viewer->Load(viewer->pending_);
}

void HelpViewer::Show(const std::string& path, const std::vector<std::uint32_t>& iconRgba) {
  if (!window_) {
    window_ = std::make_unique<Fl_Double_Window>(kWidth, kHeight, "Help");
    window_->xclass("zonalume");
    // The window's constructor makes it FLTK's current group, so the view becomes its child and is
    // deleted with it; end() stops later widgets from joining.
    view_ = new Fl_Help_View(0, 0, kWidth, kHeight);
    view_->textsize(TheSystemFont().size);
    view_->link(&HelpViewer::FollowLink);
    window_->resizable(view_);
    window_->end();
    icon_ = MakeIconImage(iconRgba);
    if (icon_) window_->icon(icon_.get());
  }
  Load(path);
  window_->show();
  SetLegacyTitle(*window_);
}

void HelpViewer::Hide() {
  if (window_) window_->hide();
}

void HelpViewer::Load(const std::string& path) {
  std::string target = path;
  std::string fragment;
  if (target.compare(0, 5, "file:") == 0) target.erase(0, 5);
  // "file:/doc/a.html#use" is read as the file "/doc/a.html" and shown from the target "use".
  if (const std::size_t hash = target.find('#'); hash != std::string::npos) {
    fragment = target.substr(hash + 1);
    target.erase(hash);
  }
  const std::optional<std::string> html = ReadRegularFile(target, kMaxPageBytes);
  images_.clear();
  std::string page;
  if (html) {
    page = PrepareHelpPage(*html, DirectoryOf(target), [this](const std::string& image) {
      if (!IsShowableImage(image)) return false;
      // Filled before the page reaches the view below, because FollowLink looks the images up here
      // when the view asks for them.
      images_.insert(image);
      return true;
    });
  } else {
    page = "<html><head><title>Help</title></head><body><p>Cannot show " + Escaped(target) +
           ": it is not a readable help file of at most " + std::to_string(kMaxPageBytes >> 20) +
           " MiB.</p></body></html>";
  }
  view_->value(page.c_str());
  // The target is looked up in the page the view holds, so this has to follow value().
  if (!fragment.empty()) view_->topline(fragment.c_str());
  // Kept in a member because label() stores the pointer without copying the text.
  title_ = view_->title() != nullptr && view_->title()[0] != '\0' ? view_->title() : "Help";
  window_->label(title_.c_str());
  SetLegacyTitle(*window_);
}

// The view calls this for each file it would open: a page it follows a link to (shown after
// preparation, once the view has finished handling the click, so the view opens nothing
// itself), or an image of the page shown (only those checked when the page was prepared).
const char* HelpViewer::FollowLink(Fl_Widget*, const char* uri) {
  if (g_viewer == nullptr || uri == nullptr) return nullptr;
  const char* path = std::strncmp(uri, "file:", 5) == 0 ? uri + 5 : uri;
  if (g_viewer->images_.count(path) != 0) return path;
  // A colon anywhere counts as a scheme, so a relative file name containing one is not followed
  // either.
  if (std::strchr(uri, ':') != nullptr && std::strncmp(uri, "file:", 5) != 0) return nullptr;
  g_viewer->pending_ = path;
  Fl::add_timeout(0.0, &HelpViewer::LoadPending, g_viewer);
  return nullptr;
}

}  // namespace platform::fltk
