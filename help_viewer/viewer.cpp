#include "help_viewer/viewer.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Shared_Image.H>
#include <FL/fl_ask.H>

#include <strings.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/ascii.h"
#include "base/text_format.h"
#include "base/translation.h"
#include "help_viewer/find.h"
#include "help_viewer/memory_file.h"
#include "help_viewer/page.h"
#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/window_hints.h"

namespace platform::fltk {
namespace {

// Sizes at 96 dpi; the window scales them to the desktop's resolution (ScaledPixels).
constexpr int kWidth = 560;
constexpr int kHeight = 460;
constexpr int kGap = 4;  // around and between the buttons
constexpr int kFindWidth = 160;
constexpr int kButtonMargin = 12;  // a button is this much higher than the font's size
constexpr int kTextStep = 2;       // pixels per press of Smaller or Larger text
// The target that marks the place Find shows; a name no help page is expected to use.
constexpr const char* kFoundTarget = "zonalume-found";

HelpViewer* g_viewer = nullptr;  // the one viewer, for the view's link callback

using base::Translate;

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

// The page has a <TITLE> element (the view's own title is "Untitled" when it has none).
bool HasTitle(const std::string& html) {
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    if (html.size() - at >= 7 && (html[at + 6] == '>' || base::IsAsciiSpace(html[at + 6])) &&
        strncasecmp(html.c_str() + at + 1, "title", 5) == 0)
      return true;
  }
  return false;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "" : path.substr(0, slash));
}

}  // namespace

HelpViewer::HelpViewer() {
  g_viewer = this;
}

HelpViewer::~HelpViewer() {
  // The view lets go of the page's images as it goes, asking for each through FollowLink:
  // it goes first, while the viewer still answers.
  window_.reset();
  Fl::remove_timeout(&HelpViewer::LoadPending, this);
  if (g_viewer == this) g_viewer = nullptr;
}

void HelpViewer::LoadPending(void* data) {
  auto* viewer = static_cast<HelpViewer*>(data);
  viewer->Visit(viewer->pending_);
}

void HelpViewer::Show(const std::string& path, const std::vector<std::uint32_t>& iconRgba) {
  if (!window_) Make(iconRgba);
  Visit(path);
  window_->show();
  SetLegacyTitle(*window_);
}

void HelpViewer::Hide() {
  if (window_) window_->hide();
}

// The window: Back, Forward, Smaller and Larger text and Find in a row over the view.
void HelpViewer::Make(const std::vector<std::uint32_t>& iconRgba) {
  // PNG and JPEG images (the toolkit reads GIF and BMP itself), here rather than at start-up:
  // only the help viewer shows images.
  fl_register_images();
  const SystemFont& font = TheSystemFont();
  const int bar = font.size + ScaledPixels(kButtonMargin);
  const int width = ScaledPixels(kWidth);
  const int height = ScaledPixels(kHeight);
  const int gap = ScaledPixels(kGap);
  window_ = std::make_unique<Fl_Double_Window>(width, height, Translate("Help"));
  window_->xclass("zonalume");
  const int top = bar + 2 * gap;
  auto* row = new Fl_Group(0, 0, width, top);
  const auto button = [&](int x, const char* label, const char* tip, int size, Fl_Font face) {
    auto* b = new Fl_Button(x, gap, bar, bar, label);
    b->labelfont(face);
    b->labelsize(size);
    b->tooltip(tip);
    b->callback(&HelpViewer::Pressed, this);
    return b;
  };
  const int step = bar + gap;
  back_ = button(gap, "@<-", Translate("Back"), font.size, font.face);
  forward_ = button(gap + step, "@->", Translate("Forward"), font.size, font.face);
  smaller_ = button(3 * gap + 2 * step, "F", Translate("Smaller text"), font.size - ScaledPixels(2),
                    font.face);
  larger_ = button(3 * gap + 3 * step, "F", Translate("Larger text"), font.size + ScaledPixels(4),
                   font.face + FL_BOLD);
  const int findWidth = ScaledPixels(kFindWidth);
  const int findX = width - gap - findWidth;
  auto* glass = new Fl_Box(findX - bar, gap, bar, bar, "@search");
  glass->labelsize(font.size);
  glass->tooltip(Translate("Find"));
  find_ = new Fl_Input(findX, gap, findWidth, bar);
  find_->textfont(font.face);
  find_->textsize(font.size);
  find_->maximum_size(128);  // a word or a phrase: a search stays quick on the largest page
  find_->tooltip(Translate("Find"));
  find_->when(FL_WHEN_ENTER_KEY_ALWAYS);
  find_->callback(&HelpViewer::Pressed, this);
  // Only the space between the buttons and the field grows with the window.
  const int springX = 3 * gap + 4 * step;
  row->resizable(new Fl_Box(springX, gap, findX - bar - springX, bar));
  row->end();
  view_ = new Fl_Help_View(0, top, width, height - top);
  view_->textsize(font.size);
  view_->link(&HelpViewer::FollowLink);
  view_->callback(&HelpViewer::ViewChanged, this);
  window_->end();
  window_->resizable(view_);
  icon_ = MakeIconImage(iconRgba);
  if (icon_) window_->icon(icon_.get());
}

void HelpViewer::Pressed(Fl_Widget* widget, void* data) {
  auto* viewer = static_cast<HelpViewer*>(data);
  if (widget == viewer->back_ && viewer->history_.CanGoBack()) {
    viewer->history_.SetTop(viewer->view_->topline());
    viewer->Return(viewer->history_.Back());
  } else if (widget == viewer->forward_ && viewer->history_.CanGoForward()) {
    viewer->history_.SetTop(viewer->view_->topline());
    viewer->Return(viewer->history_.Forward());
  } else if (widget == viewer->smaller_) {
    viewer->ChangeTextSize(-kTextStep);
  } else if (widget == viewer->larger_) {
    viewer->ChangeTextSize(kTextStep);
  } else if (widget == viewer->find_) {
    viewer->FindNext();
  }
}

// The view reports each move of its top line: a scroll (kept as the current place's top line)
// or a link to a place in the same page (a new place, so that Back returns from it).
void HelpViewer::ViewChanged(Fl_Widget*, void* data) {
  auto* viewer = static_cast<HelpViewer*>(data);
  if (viewer->loading_) return;
  if (viewer->view_->changed()) {
    viewer->history_.Visit(viewer->page_);
    viewer->UpdateButtons();
  }
  viewer->history_.SetTop(viewer->view_->topline());
}

// Goes to a new page (from the program or a followed link), remembering where this one was.
void HelpViewer::Visit(const std::string& path) {
  history_.SetTop(view_->topline());
  history_.Visit(path);
  Load(path);
  UpdateButtons();
}

// Goes back or forward to a page, read and prepared again, at the top line it had.
void HelpViewer::Return(const HelpHistory::Place& place) {
  loading_ = true;
  Load(place.path);
  view_->topline(place.top);
  loading_ = false;
  UpdateButtons();
}

// The text between a little smaller and twice the system font, the page laid out again.
void HelpViewer::ChangeTextSize(int step) {
  const int base = TheSystemFont().size;
  const int size = std::clamp(view_->textsize() + step, std::max(8, base - 4), 2 * base);
  if (size == view_->textsize()) return;
  loading_ = true;        // the top line stays as it was
  view_->textsize(size);  // lays the page out again
  loading_ = false;
  UpdateButtons();
}

// Shows and marks the next place where the field's text occurs, wrapping to the top after
// the last. A target put just before the mark scrolls the view to it (the view's own find
// loses its place after a character reference).
void HelpViewer::FindNext() {
  const std::string text = find_->value() != nullptr ? find_->value() : "";
  if (text.empty()) return;
  if (text != found_) foundAt_ = 0;
  found_ = text;
  std::size_t length = 0;
  std::size_t at = FindInText(prepared_, text, foundAt_, &length);
  if (at == std::string::npos && foundAt_ > 0) at = FindInText(prepared_, text, 0, &length);
  if (at == std::string::npos) {
    fl_beep();
    return;
  }
  foundAt_ = at + 1;
  std::size_t markedAt = 0;
  unsigned char r = 0, g = 0, b = 0;
  Fl::get_color(FL_SELECTION_COLOR, r, g, b);  // the view's link colour
  char linkColor[8];
  std::snprintf(linkColor, sizeof linkColor, "#%02X%02X%02X", r, g, b);
  std::string marked = MarkText(prepared_, at, length, linkColor, &markedAt);
  marked.insert(at, std::string("<A NAME=\"") + kFoundTarget + "\">");
  loading_ = true;
  view_->value(marked.c_str());
  view_->topline(kFoundTarget);
  loading_ = false;
  history_.SetTop(view_->topline());
}

void HelpViewer::UpdateButtons() {
  const auto enable = [](Fl_Widget* w, bool on) {
    if (on)
      w->activate();
    else
      w->deactivate();
  };
  enable(back_, history_.CanGoBack());
  enable(forward_, history_.CanGoForward());
  const int base = TheSystemFont().size;
  enable(smaller_, view_->textsize() > std::max(8, base - 4));
  enable(larger_, view_->textsize() < 2 * base);
}

void HelpViewer::Load(const std::string& path) {
  if (beforePage_ != nullptr) beforePage_();
  const bool wasLoading = loading_;
  loading_ = true;
  std::string target = path;
  std::string fragment;
  if (target.compare(0, 5, "file:") == 0) target.erase(0, 5);
  if (const std::size_t hash = target.find('#'); hash != std::string::npos) {
    fragment = target.substr(hash + 1);
    target.erase(hash);
  }
  const std::optional<std::string> html = ReadRegularFile(target, kMaxPageBytes);
  // While the view swaps pages it asks for the old page's images (to let go of them) and the
  // new page's (to load them); both stay answered until it is done, then only the new ones.
  // Each image file is read once, checked, and shown from a copy of the checked bytes.
  std::set<std::string> images;
  std::map<std::string, ImageCopy> copies;
  std::string page;
  if (html) {
    const auto check = [&images, &copies](const std::string& image) -> std::optional<ImageSize> {
      if (auto made = copies.find(image); made != copies.end()) {
        return ImageSize(made->second.size.width, made->second.size.height,
                         made->second.copy->name());
      }
      const std::optional<std::string> bytes = ReadRegularFile(image, kMaxImageBytes);
      if (!bytes) return std::nullopt;
      std::optional<ImageSize> size = ShowableImage(*bytes);
      if (!size) return std::nullopt;
      std::unique_ptr<MemoryFile> copy = MemoryFile::Holding(*bytes);
      if (!copy) return std::nullopt;
      size->source = copy->name();
      images.insert(size->source);
      copies.emplace(image, ImageCopy{*size, std::move(copy)});
      return size;
    };
    page = PrepareHelpPage(*html, DirectoryOf(target), check);
  } else {
    // The path is put in the sentence first, and the whole escaped: a translation's own
    // characters are text too.
    const std::string sentence =
        base::Format(Translate("Cannot show %s: it is not a readable help file of at most %d MiB."),
                     target.c_str(), static_cast<int>(kMaxPageBytes >> 20));
    page = "<html><head><title>" + Escaped(Translate("Help")) + "</title></head><body><p>" +
           Escaped(sentence) + "</p></body></html>";
  }
  images_.insert(images.begin(), images.end());
  view_->value(page.c_str());
  images_ = std::move(images);
  copies_ = std::move(copies);  // the old page's copies go once the view has let go of them
  prepared_ = std::move(page);
  if (!fragment.empty()) view_->topline(fragment.c_str());
  page_ = target;
  foundAt_ = 0;
  loading_ = wasLoading;
  // The view names a page without a title "Untitled"; the viewer calls it "Help".
  title_ = HasTitle(prepared_) && view_->title() != nullptr && view_->title()[0] != '\0'
               ? view_->title()
               : Translate("Help");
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
  if (std::strchr(uri, ':') != nullptr && std::strncmp(uri, "file:", 5) != 0) return nullptr;
  g_viewer->pending_ = path;
  Fl::add_timeout(0.0, &HelpViewer::LoadPending, g_viewer);
  return nullptr;
}

}  // namespace platform::fltk
