// The help viewer with hostile help files: a huge image, a word of a million letters, an image
// and a page that are FIFOs. Each is shown, the viewer stays up with the program's icon, and
// the driver goes on waiting (the clock keeps ticking) with its X connection alive. Its
// buttons, used with real X input: Back and Forward across links and pages, Larger and
// Smaller text, Find.
#include "platform/drivers/fltk/help/page.h"
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Help_View.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>
#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/drivers/fltk/help/find.h"
#include "platform/drivers/fltk/help/history.h"
#include "tests/support/scoped_temp_dir.h"

namespace platform::fltk::testing {
namespace {

namespace fs = std::filesystem;

class HelpViewerTest : public DisplayTest {
 protected:
  std::string Write(const std::string& name, const std::string& content) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  std::string Fifo(const std::string& name) {
    const fs::path path = dir_ / name;
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path.string();
  }
  // Shows `page`, lets the driver run, and finds the viewer by its title.
  Fl_Window* ShowHelp(const std::string& page, const char* title) {
    HelpRequest request{"TEST.HLP", page,
                        std::vector<std::uint32_t>(kIconSize * kIconSize, 0x3366CCFFu)};
    driver_->ShowHelp(request);
    Fl_Window* viewer = nullptr;
    PumpUntil([&] {
      for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        if (w->label() != nullptr && std::string(w->label()) == title) viewer = w;
      }
      return viewer != nullptr;
    });
    return viewer != nullptr && WaitFramed(viewer) ? viewer : nullptr;
  }

  // The viewer's widget of type T whose tooltip is `tip` (any tip when null).
  template <typename T>
  static T* Part(Fl_Window* viewer, const char* tip = nullptr) {
    std::vector<Fl_Widget*> todo{viewer};
    while (!todo.empty()) {
      Fl_Widget* w = todo.back();
      todo.pop_back();
      auto* t = dynamic_cast<T*>(w);
      if (t != nullptr && (tip == nullptr || (w->tooltip() && std::string(w->tooltip()) == tip))) {
        return t;
      }
      if (Fl_Group* g = w->as_group(); g != nullptr && dynamic_cast<Fl_Help_View*>(w) == nullptr) {
        for (int i = 0; i < g->children(); ++i) todo.push_back(g->child(i));
      }
    }
    return nullptr;
  }
  static void Press(Fl_Window* viewer, const char* tip) {
    Fl_Widget* b = Part<Fl_Widget>(viewer, tip);
    ASSERT_NE(b, nullptr) << tip;
    FakeClick(viewer, b->x() + b->w() / 2, b->y() + b->h() / 2);
  }
  bool TitleBecomes(Fl_Window* viewer, const std::string& title) {
    return PumpUntil([&] { return viewer->label() != nullptr && viewer->label() == title; });
  }

  ScopedTempDir temp_;
  const fs::path dir_ = temp_.path();
};

// Whether the view shows any of the red that marks a place Find found.
bool ShowsMark(Fl_Window* viewer) {
  int width = 0, height = 0;
  for (std::uint32_t rgb : ReadPixels(viewer, &width, &height)) {
    if ((rgb >> 16) > 0xA0 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) < 0x40) return true;
  }
  return false;
}

// A page of `lines` lines, each a link to `target` (so a click anywhere at the left follows it).
std::string LinkPage(const std::string& title, const std::string& target, int lines) {
  std::string html = "<title>" + title + "</title><body>";
  for (int i = 0; i < lines; ++i) {
    html += "<a href=\"" + target + "\">" + title + " to " + target + " " + std::to_string(i) +
            "</a><br>";
  }
  return html + "</body>";
}

// A PNG header that claims 60000 x 60000 pixels.
std::string HugePng() {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += std::string("\0\0\0\x0dIHDR", 8);
  png += std::string("\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 13);  // 60000 x 60000, RGBA
  png += std::string("\0\0\0\0", 4);                                 // (CRC not checked here)
  png += std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  return png;
}

// A GIF header that claims 60000 x 60000 pixels (the toolkit reads GIF without any plug-in).
std::string HugeGif() {
  std::string gif = "GIF89a";
  gif += std::string("\x60\xea\x60\xea\x80\0\0", 7);  // 60000 x 60000, a global palette
  gif += std::string(6, '\0');                        // two palette entries
  gif += std::string(",\0\0\0\0\x60\xea\x60\xea\0\x02\x02\x44\x01\0;", 17);
  return gif;
}

TEST_F(HelpViewerTest, HostileHelpFilesNeitherCrashNorHang) {
  Write("huge.png", HugePng());
  Write("huge.gif", HugeGif());
  Fifo("fifo.gif");
  const struct {
    const char* name;
    std::string html;
    const char* title;
  } pages[] = {
      {"image.htm",
       "<title>Huge images</title><p>Before<img src=\"huge.png\"><img src='huge.gif'>after</p>",
       "Huge images"},
      {"word.htm", "<title>Long word</title><p>" + std::string(1000000, 'w') + "</p>", "Long word"},
      {"pre.htm", "<title>Long line</title><pre>" + std::string(1000000, 'p') + "</pre>",
       "Long line"},
      {"fifo.htm", "<title>FIFO image</title><p><img src=\"fifo.gif\"></p>", "FIFO image"},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(p.name);
    Fl_Window* viewer = ShowHelp(Write(p.name, p.html), p.title);
    ASSERT_NE(viewer, nullptr) << "the viewer shows the page";
    EXPECT_TRUE(HasIconProperty(viewer)) << "the program's icon";
    XSync(fl_display, False);  // the X connection is still there
  }
  // A page that is itself a FIFO is not opened: the viewer says so.
  Fl_Window* viewer = ShowHelp(Fifo("page.htm"), "Help");
  ASSERT_NE(viewer, nullptr);
  XSync(fl_display, False);
}

TEST_F(HelpViewerTest, BackAndForwardReturnToPagesAndTopLinesFollowedOrOpened) {
  // Page two: links to a part further down the same page, as an index has.
  std::string two = LinkPage("Two", "#part", 5);
  for (int i = 0; i < 200; ++i) two += "<p>filler</p>";
  Write("two.htm", two + "<p><a name=\"part\">Part</a></p>");
  Write("three.htm", "<title>Three</title><p>three</p>");
  Fl_Window* viewer = ShowHelp(Write("one.htm", LinkPage("One", "two.htm", 200)), "One");
  ASSERT_NE(viewer, nullptr);
  auto* view = Part<Fl_Help_View>(viewer);
  Fl_Widget* back = Part<Fl_Widget>(viewer, "Back");
  Fl_Widget* forward = Part<Fl_Widget>(viewer, "Forward");
  ASSERT_TRUE(view && back && forward);
  EXPECT_FALSE(back->active()) << "nothing to go back to on the first page";
  EXPECT_FALSE(forward->active());

  // Scroll down, then follow a link to another page, then one to a part of that page.
  FakeWheel(viewer, view->x() + 40, view->y() + 60, 5);
  ASSERT_TRUE(PumpUntil([&] { return view->topline() > 0; }));
  Settle();  // every notch of the wheel is handled
  const int scrolled = view->topline();
  FakeClick(viewer, view->x() + 30, view->y() + 40);
  ASSERT_TRUE(TitleBecomes(viewer, "Two")) << "the link is followed";
  EXPECT_EQ(view->topline(), 0);
  EXPECT_TRUE(back->active());
  EXPECT_FALSE(forward->active());
  FakeClick(viewer, view->x() + 30, view->y() + 40);
  ASSERT_TRUE(PumpUntil([&] { return view->topline() > 0; })) << "the part is shown";

  Press(viewer, "Back");
  ASSERT_TRUE(PumpUntil([&] { return view->topline() == 0; })) << "back at the page's top";
  Press(viewer, "Back");
  ASSERT_TRUE(TitleBecomes(viewer, "One"));
  EXPECT_EQ(view->topline(), scrolled) << "back at the line it was left at";
  EXPECT_FALSE(back->active());
  EXPECT_TRUE(forward->active());

  Press(viewer, "Forward");
  ASSERT_TRUE(TitleBecomes(viewer, "Two"));
  EXPECT_TRUE(forward->active()) << "the part is still ahead";

  // A page the program opens joins the history too, and drops what was ahead.
  ShowHelp((dir_ / "three.htm").string(), "Three");
  EXPECT_FALSE(forward->active());
  Press(viewer, "Back");
  ASSERT_TRUE(TitleBecomes(viewer, "Two"));
}

TEST_F(HelpViewerTest, TextSizeLaysThePageOutAgainAndFindMovesToEachHitInTurn) {
  std::string html = "<title>Sizes</title>";
  for (int i = 0; i < 120; ++i) {
    html += "<p>Paragraph " + std::to_string(i) + (i == 40 || i == 90 ? " with a needle" : "") +
            " of filler text.</p>";
  }
  Fl_Window* viewer = ShowHelp(Write("sizes.htm", html), "Sizes");
  ASSERT_NE(viewer, nullptr);
  auto* view = Part<Fl_Help_View>(viewer);
  auto* find = Part<Fl_Input>(viewer, "Find");
  ASSERT_TRUE(view && find);

  const int length = view->size();
  Press(viewer, "Larger text");
  ASSERT_TRUE(PumpUntil([&] { return view->size() > length; })) << "laid out at a larger size";
  Press(viewer, "Smaller text");
  Press(viewer, "Smaller text");
  ASSERT_TRUE(PumpUntil([&] { return view->size() < length; })) << "and at a smaller one";
  for (int i = 0; i < 20; ++i) Press(viewer, "Smaller text");
  Settle();
  EXPECT_GE(view->textsize(), 8) << "the text stays readable";
  EXPECT_FALSE(Part<Fl_Widget>(viewer, "Smaller text")->active());

  // Enter on an empty field does nothing; with a word it goes to each hit, then to the first.
  FakeClick(viewer, find->x() + 10, find->y() + find->h() / 2);
  FakeKey(XK_Return, 0, 150);
  Settle();
  EXPECT_EQ(view->topline(), 0);
  EXPECT_FALSE(ShowsMark(viewer));
  for (unsigned long key : {XK_n, XK_e, XK_e, XK_d, XK_l, XK_e}) FakeKey(key);
  FakeKey(XK_Return, 0, 150);
  ASSERT_TRUE(PumpUntil([&] { return view->topline() > 0; })) << "the first hit is shown";
  EXPECT_TRUE(PumpUntil([&] { return ShowsMark(viewer); })) << "and marked";
  const int first = view->topline();
  FakeKey(XK_Return, 0, 150);
  ASSERT_TRUE(PumpUntil([&] { return view->topline() > first; })) << "then the second";
  FakeKey(XK_Return, 0, 150);
  EXPECT_TRUE(PumpUntil([&] { return view->topline() == first; })) << "then the first again";
}

TEST(HelpFindTest, OnlyTheTextAReaderSeesIsSearched) {
  const std::size_t npos = std::string::npos;
  const struct {
    const char* html;
    const char* word;
    std::size_t from;
    std::size_t at;
  } table[] = {
      {"<p>A Needle here</p>", "needle", 0, 5},
      {"<p>needle needle</p>", "needle", 4, 10},
      {"<title>needle</title><p>needle</p>", "needle", 0, 24},
      {"<img alt=needle><!-- needle -->&needle;x", "needle", 0, npos},
      {"<b>nee</b>dle", "needle", 0, npos},
      {"&amp;amp", "amp", 0, 5},
      {"<p>text</p>", "", 0, npos},
      {"<p unclosed needle", "needle", 0, npos},
  };
  for (const auto& c : table) {
    EXPECT_EQ(FindInText(c.html, c.word, c.from), c.at) << c.html;
  }
  std::size_t markedAt = 0;
  const std::string marked = MarkText("<p>a needle</p>", 5, 6, "#0000FF", &markedAt);
  EXPECT_EQ(marked.substr(markedAt, 6), "needle");
  EXPECT_EQ(FindInText(marked, "needle", 0), markedAt) << "the mark adds no text";
  // In a link, the rest of the link keeps the link's colour.
  EXPECT_EQ(MarkText("<A HREF=\"#x\">a needle b</A> c", 15, 6, "#0000FF", &markedAt),
            "<A HREF=\"#x\">a <FONT COLOR=\"#CC0000\">needle</FONT><FONT COLOR=\"#0000FF\"> "
            "b</FONT></A> c");
}

TEST(HelpHistoryTest, BackAndForwardKeepTopLinesAndANewPageDropsWhatWasAhead) {
  HelpHistory h;
  h.Visit("a");
  EXPECT_FALSE(h.CanGoBack());
  h.SetTop(30);
  h.Visit("b");
  h.SetTop(7);
  h.Visit("c");
  EXPECT_EQ(h.Back().path, "b");
  EXPECT_EQ(h.Back().top, 30);
  EXPECT_FALSE(h.CanGoBack());
  EXPECT_EQ(h.Forward().top, 7);
  h.Visit("d");  // drops "c"
  EXPECT_FALSE(h.CanGoForward());
  EXPECT_EQ(h.Back().path, "b");
  for (std::size_t i = 0; i < 2 * HelpHistory::kMaxPlaces; ++i) h.Visit("p");
  int back = 0;
  while (h.CanGoBack()) {
    h.Back();
    ++back;
  }
  EXPECT_EQ(back, static_cast<int>(HelpHistory::kMaxPlaces) - 1);
}

TEST(HelpPageTest, ReferencesMadeAbsoluteImagesCheckedLongRunsBroken) {
  const auto onlyGood = [](const std::string& path) { return path == "/h/good.gif"; };
  const struct {
    std::string html;
    std::string prepared;
  } table[] = {
      {"<IMG SRC=good.gif ALT=x>", "<IMG SRC=\"/h/good.gif\" ALT=x>"},
      {"a<img src='bad.gif'>b", "ab"},
      {"<img alt=\"no source\">", ""},
      {"<img src=\"/etc/x.gif\">", ""},
      {"<img src=\"http://host/good.gif\">", ""},
      {"<a href=\"next.htm#part\">n</a>", "<a href=\"/h/next.htm#part\">n</a>"},
      {"<a href=\"#part\">n</a>", "<a href=\"#part\">n</a>"},
      {"<a name=top>", "<a name=top>"},
      {"<!-- <img src=bad.gif> -->", "<!-- <img src=bad.gif> -->"},
      {std::string(300, 'w'), std::string(256, 'w') + "\n" + std::string(44, 'w')},
      {"<pre>" + std::string(200, 'p') + " " + std::string(100, 'p') + "</pre>",
       "<pre>" + std::string(200, 'p') + " " + std::string(55, 'p') + "\n" + std::string(45, 'p') +
           "</pre>"},
      {std::string(200, 'w') + " " + std::string(200, 'w'),
       std::string(200, 'w') + " " + std::string(200, 'w')},
      {"<p unclosed", "<p unclosed"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(PrepareHelpPage(c.html, "/h", onlyGood), c.prepared) << c.html.substr(0, 60);
  }
}

}  // namespace
}  // namespace platform::fltk::testing
