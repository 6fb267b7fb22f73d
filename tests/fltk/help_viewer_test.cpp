// The help viewer's window, as the zonalume-help process runs it (help/viewer.h), here in the
// test's own process so that its widgets can be read: hostile help files (a huge image, a word
// of a million letters, an image and a page that are FIFOs, tables of too many columns or too
// deep, font sizes out of range) are each shown, the viewer stays up with the program's icon,
// and its X connection stays alive. Its buttons, used with real X input: Back and Forward across
// links and pages, Larger and Smaller text, Find. help_process_test.cpp runs the process itself.
#include "help_viewer/page.h"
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

#include "help_viewer/entity.h"
#include "help_viewer/find.h"
#include "help_viewer/history.h"
#include "help_viewer/page_bounds.h"
#include "help_viewer/viewer.h"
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
    help_.Show(page, std::vector<std::uint32_t>(kIconSize * kIconSize, 0x3366CCFFu));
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
  HelpViewer help_;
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

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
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
      // The toolkit keeps a table's columns in fixed arrays, and sizes fonts as a power of the
      // size asked for.
      {"colspan.htm", "<title>Span</title><table><tr><td colspan=1000>c</td></tr></table>", "Span"},
      {"cells.htm",
       "<title>Cells</title><table><tr>" + Repeated("<td>c</td>", 1000) + "</tr></table>", "Cells"},
      {"deep.htm", "<title>Deep</title>" + Repeated("<table><tr><td>", 10000) + "x", "Deep"},
      {"big.htm", "<title>Big</title><font size=+40>x</font><font size=60>y</font>", "Big"},
      {"small.htm", "<title>Small</title>" + Repeated("<font size=+1>", 48) + "z", "Small"},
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

// A page with images, then another without them: the view lets go of the first page's images
// through the viewer, which must still answer for them.
TEST_F(HelpViewerTest, APageWithImagesCanBeLeft) {
  Write("dot.gif", std::string("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0"
                               "\x01\0\0\x02\x02\x44\x01\0;",
                               35));
  ASSERT_NE(
      ShowHelp(Write("dots.htm", "<title>Dots</title><img src=dot.gif><img src=dot.gif>"), "Dots"),
      nullptr);
  Fl_Window* viewer = ShowHelp(Write("plain.htm", "<title>Plain</title><p>text"), "Plain");
  ASSERT_NE(viewer, nullptr);
  XSync(fl_display, False);
}

// A viewer that goes while its page shows images (the program's end): the view lets go of them
// through the viewer as it goes.
TEST_F(HelpViewerTest, AViewerShowingImagesGoesWithoutACrash) {
  Write("dot.gif", std::string("GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0"
                               "\x01\0\0\x02\x02\x44\x01\0;",
                               35));
  const std::string page = Write("dots.htm", "<title>Dots</title><img src=dot.gif>");
  {
    HelpViewer viewer;
    viewer.Show(page, {});
    ASSERT_TRUE(PumpUntil([] { return Fl::first_window() != nullptr; }));
  }
  EXPECT_EQ(Fl::first_window(), nullptr);
}

// A page without a title is called "Help", as a page that cannot be read is.
TEST_F(HelpViewerTest, APageWithoutATitleIsCalledHelp) {
  ASSERT_NE(ShowHelp(Write("untitled.htm", "<p>no title"), "Help"), nullptr);
}

// Find matches the characters that character references stand for: "R&D" finds R&amp;D.
TEST_F(HelpViewerTest, FindMatchesTextWrittenWithCharacterReferences) {
  std::string html = "<title>References</title>";
  for (int i = 0; i < 120; ++i) {
    html +=
        "<p>Line " + std::to_string(i) + (i == 80 ? " of R&amp;D, where a &lt; b" : "") + "</p>";
  }
  Fl_Window* viewer = ShowHelp(Write("references.htm", html), "References");
  ASSERT_NE(viewer, nullptr);
  auto* view = Part<Fl_Help_View>(viewer);
  auto* find = Part<Fl_Input>(viewer, "Find");
  ASSERT_TRUE(view && find);
  for (const char* text : {"R&D", "a < b"}) {
    SCOPED_TRACE(text);
    view->topline(0);
    find->value(text);
    FakeClick(viewer, find->x() + find->w() - 5, find->y() + find->h() / 2);
    FakeKey(XK_Return, 0, 150);
    EXPECT_TRUE(PumpUntil([&] { return view->topline() > 0; })) << "the place is shown";
    EXPECT_TRUE(PumpUntil([&] { return ShowsMark(viewer); })) << "and marked";
  }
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
      {"<img alt=needle><!-- needle -->", "needle", 0, npos},
      {"&needle;x", "needle", 0, 1},  // no reference the view knows: shown as written
      {"<b>nee</b>dle", "needle", 0, npos},
      {"&amp;amp", "amp", 0, 5},
      {"<p>text</p>", "", 0, npos},
      {"<p unclosed needle", "needle", 0, npos},
  };
  for (const auto& c : table) {
    EXPECT_EQ(FindInText(c.html, c.word, c.from), c.at) << c.html;
  }
  // Character references match the characters they stand for; the match's length is in the
  // page's bytes.
  const struct {
    const char* html;
    const char* word;
    std::size_t at;
    std::size_t length;
  } references[] = {
      {"<p>R&amp;D</p>", "R&D", 3, 7},
      {"<p>so a &lt; b</p>", "a < b", 6, 8},
      {"<p>caf&eacute;</p>", "CAF\xc3\xa9", 3, 11},
      {"&#82;&#x26;d", "r&d", 0, 12},
      {"a&nbsp;b", "a b", 0, 8},
      {"&amp x", "&amp x", 0, 6},
      {"&amp;lt;", "&lt;", 0, 8},
      {"<p>R&amp;</p>D", "R&D", npos, 0},
  };
  for (const auto& c : references) {
    std::size_t length = 0;
    EXPECT_EQ(FindInText(c.html, c.word, 0, &length), c.at) << c.html;
    if (c.at != npos) {
      EXPECT_EQ(length, c.length) << c.html;
    }
  }
  EXPECT_EQ(EntityAt("&#x110000;", 0), std::nullopt);
  EXPECT_EQ(EntityAt("&" + std::string(100, 'x'), 0), std::nullopt);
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
  const auto onlyGood = [](const std::string& path) {
    return path == "/h/good.gif" ? std::optional<ImageSize>(ImageSize{10, 10}) : std::nullopt;
  };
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
      // Comments are left out (the view's table layout reads tags inside them); the view shows
      // nothing after one that does not end.
      {"a<!-- <img src=bad.gif> -->b", "ab"},
      {"a<!-- <img src=good.gif>b", "a"},
      {"a<!-->b-->c", "ac"},
      // An '&' that starts no whole reference is written as one; the title keeps its own.
      {"<title>R&D &#6</title>R&D &#65 &amp; &#65; &eacute;",
       "<title>R&D #6</title>R&amp;D &amp;#65 &amp; &#65; &eacute;"},
      {std::string(300, 'w'), std::string(256, 'w') + "\n" + std::string(44, 'w')},
      {"<pre>" + std::string(200, 'p') + " " + std::string(100, 'p') + "</pre>",
       "<pre>" + std::string(200, 'p') + " " + std::string(55, 'p') + "\n" + std::string(45, 'p') +
           "</pre>"},
      {std::string(200, 'w') + " " + std::string(200, 'w'),
       std::string(200, 'w') + " " + std::string(200, 'w')},
      {"a<p unclosed", "a"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(PrepareHelpPage(c.html, "/h", onlyGood), c.prepared) << c.html.substr(0, 60);
  }
}

// An image's size is read from the file itself: every image of a GIF (a small screen can hold a
// large image), a PNG's header, a JPEG's frame after its other segments.
TEST(HelpPageTest, ImageSizesAreReadFromEveryImageInTheFile) {
  ScopedTempDir temp;
  const auto gif = [](const std::string& screen, const std::string& blocks) {
    return "GIF89a" + screen + std::string("\x80\0\0\0\0\0\xff\xff\xff", 9) + blocks + ";";
  };
  // An image descriptor at x, y of w x h (two bytes each, little-endian), with one pixel's data.
  const auto image = [](const char* place) {
    return "," + std::string(place, 8) + std::string("\0\x02\x02\x44\x01\0", 6);
  };
  const std::string control("!\xf9\x04\0\0\0\0\0", 8);  // a graphic control extension
  const std::string small("\x10\0\x10\0", 4);           // a 16 x 16 screen
  const auto png = [](const char* size) {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string(size, 8) +
           std::string("\x08\x06\0\0\0", 5);
  };
  // A frame of the given height and width (two bytes each, big-endian).
  const auto frame = [](const char* size) {
    return std::string("\xff\xc0\0\x11\x08", 5) + std::string(size, 4) +
           std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
  };
  // A scan: its header, then entropy-coded data with a stuffed zero and a restart marker.
  const std::string scan(
      "\xff\xda\0\x0c\x03\x01\0\x02\x11\x03\x11\0\x3f\0\x12\xff\0\x34\xff\xd0\x56", 21);
  const std::string start("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
  const std::string end("\xff\xd9", 2);
  const auto scans = [&scan](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += scan;
    return s;
  };
  const auto jpeg = [&](const char* size) { return start + frame(size) + scan + end; };
  const std::string huge = "\x3e\x80\x3e\x80";  // 16000 x 16000
  const struct {
    const char* name;
    std::string bytes;
    std::optional<ImageSize> size;
  } table[] = {
      {"one.gif", gif(small, image("\0\0\0\0\x10\0\x10\0")), ImageSize{16, 16}},
      {"big-image.gif", gif(small, image("\0\0\0\0\x30\x75\x30\x75")), std::nullopt},
      {"far-image.gif", gif(small, image("\xff\x0f\0\0\x10\0\x10\0")), std::nullopt},
      {"second.gif",
       gif(small,
           control + image("\0\0\0\0\x10\0\x10\0") + control + image("\0\0\0\0\x01\x10\x01\0")),
       std::nullopt},
      {"within.gif", gif(small, control + image("\x08\0\x02\0\0\x01\x20\0")), ImageSize{264, 34}},
      {"big-screen.gif", gif("\x30\x75\x30\x75", image("\0\0\0\0\x10\0\x10\0")), std::nullopt},
      {"not-blocks.gif", gif(small, "x"), std::nullopt},
      // The decoder skips a trailer, or any stray byte, before an image.
      {"early-trailer.gif", gif(small, ";" + image("\0\0\0\0\x80\x3e\x80\x3e")), std::nullopt},
      {"stray.gif", gif(small, "x" + image("\0\0\0\0\x10\0\x10\0")), ImageSize{16, 16}},
      {"truncated.gif", gif(small, image("\0\0\0\0\x10\0\x10\0")).substr(0, 22), std::nullopt},
      {"no-image.gif", gif(small, control), std::nullopt},
      {"empty-image.gif", gif(small, image("\0\0\0\0\0\0\x10\0")), std::nullopt},
      {"wide.png", png("\0\0\0\x64\0\0\0\x32"), ImageSize{100, 50}},
      {"huge.png", png("\0\0\x13\x88\0\0\0\x0a"), std::nullopt},
      {"photo.jpg", jpeg("\0\x50\0\x64"), ImageSize{100, 80}},
      {"huge.jpg", jpeg("\0\x50\x13\x88"), std::nullopt},
      // RST0 and two stray bytes (read as a length, they skip the real frame to a decoy).
      {"decoy.jpg",
       start + std::string("\xff\xd0\0\x13", 4) + frame(huge.c_str()) + frame("\0\x50\0\x64") +
           scan + end,
       std::nullopt},
      {"fill.jpg", start + "\xff\xff" + frame("\0\x50\0\x64") + scan + end, ImageSize{100, 80}},
      {"progressive.jpg", start + frame("\0\x50\0\x64") + scans(kMaxJpegScans) + end,
       ImageSize{100, 80}},
      {"endless-scans.jpg", start + frame("\0\x50\0\x64") + scans(kMaxJpegScans + 1) + end,
       std::nullopt},
      {"scan-first.jpg", start + scan + frame("\0\x50\0\x64") + scan + end, std::nullopt},
      {"two-frames.jpg", start + frame("\0\x50\0\x64") + frame("\0\x50\0\x64") + scan + end,
       std::nullopt},
      {"no-end.jpg", start + frame("\0\x50\0\x64") + scan, std::nullopt},
      {"no-height.jpg", jpeg("\0\0\0\x64"), std::nullopt},
      {"not-ihdr.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDX\0\0\0\x64\0\0\0\x32", 24),
       std::nullopt},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.name);
    const std::string path = temp.path() + "/" + c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    const std::optional<ImageSize> size = ShowableImageSize(path);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_EQ(size->width, c.size->width);
      EXPECT_EQ(size->height, c.size->height);
    }
  }
}

// What reaches the toolkit's layout stays within what it handles: columns, spans, nesting,
// font sizes, attribute lengths; what is cut is left out, its text kept.
TEST(HelpPageTest, TablesListsFontsAndAttributesAreKeptWithinBounds) {
  const auto none = [](const std::string&) { return std::optional<ImageSize>(); };
  const std::string cells64 = Repeated("<td>c</td>", kMaxTableColumns);
  const struct {
    std::string html;
    std::string prepared;
  } table[] = {
      {"<table><tr><td colspan=1000>c</td></tr></table>",
       "<table><tr><td colspan=\"64\">c</td></tr></table>"},
      {"<table><tr><td colspan=-5 rowspan=99999>c</td></tr></table>",
       "<table><tr><td colspan=\"1\" rowspan=\"64\">c</td></tr></table>"},
      {"<table><tr><td>a</td><td COLSPAN='70'>b</td><td>c</td></tr></table>",
       "<table><tr><td>a</td><td COLSPAN=\"63\">bc</td></tr></table>"},
      {"<table><tr>" + cells64 + "<th>x</th><td>y</td></tr><tr><td>z</td></tr></table>",
       "<table><tr>" + cells64.substr(0, cells64.size() - 5) +
           "xy</td></tr><tr><td>z</td></tr></table>"},
      // Text and tags in a table outside any cell get a cell of their own.
      {"<table>a<tr> b<td>c<tr><ul>",
       "<table><tr><td>a</td></tr><tr> <td>b</td><td>c</td></tr><tr><td><ul></td></tr></table>"},
      {Repeated("<table><tr><td>", 10) + "x" + Repeated("</td></tr></table>", 10) + "<td>y",
       Repeated("<table><tr><td>", kMaxTableDepth) + "x" +
           Repeated("</td></tr></table>", kMaxTableDepth) + "y"},
      {"<tr><td>outside</td></tr></table>", "outside</table>"},
      {Repeated("<ul><li>", 20) + "i" + Repeated("</ul>", 20),
       Repeated("<ul><li>", kMaxListDepth) + Repeated("<li>", 20 - kMaxListDepth) + "i" +
           Repeated("</ul>", kMaxListDepth)},
      {"<font size=+40>a</font><font size=60>b<font size='-9'>c<font size=4>d<font size=+1>e",
       "<font size=\"7\">a</font><font size=\"7\">b<font size=\"1\">c<font size=\"4\">d"
       "<font size=\"4\">e"},
      {"<font color=red size=x>t", "<font color=red size=\"1\">t"},
      // Values as the view reads them: quoted pieces joined, no value without '=', a value
      // whose quote stays open read on into the page (so its tag is left out).
      {"<table><tr><td colspan=\"1\"000>c</td></tr></table>",
       "<table><tr><td colspan=\"64\">c</td></tr></table>"},
      {"<table><tr><td colspan>c</td></tr></table>",
       "<table><tr><td colspan=\"1\">c</td></tr></table>"},
      // Cells and rows left open are closed before the next, and tables at the page's end: the
      // view lays out some such tables for ever.
      // A heading cell goes as a cell of bold, centred text (the view lays some nested ones out
      // for ever); a table nested too deep goes, and so does a tag that does not end.
      {"<table><tr><th><table><tr><td>n<tr><td><table><img src=good.gif",
       "<table><tr><td align=\"center\"><b><table><tr><td>n</td></tr><tr><td></td></tr></table>"
       "</b></td></tr></table>"},
      {"<table><td>a<td>b</tr></td></table>", "<table><tr><td>a</td><td>b</td></tr></table>"},
      {"<img src=\"good\".gif><img src><img src =good.gif>", ""},
      {"<p title=\"open>text", "text"},
      {std::string("<img src=good.gif\0<b>", 22) + "x", ""},  // the view reads up to a NUL
      {"<p class=\"" + std::string(5000, 'v') + "\" id=k>",
       "<p class=\"" + std::string(kMaxAttributeBytes, 'v') + "\" id=k>"},
      {"<a href=\"" + std::string(2000, 'l') + "\">x</a>",
       "<a href=\"" + std::string(kMaxAttributeBytes, 'l') + "\">x</a>"},
  };
  for (const auto& c : table) {
    EXPECT_EQ(PrepareHelpPage(c.html, "/h", none), c.prepared) << c.html.substr(0, 80);
  }
}

// The decoded images of a page share one budget: twenty images that each fill it show one of
// them; a size that would have the view copy an image past the largest side is dropped.
TEST(HelpPageTest, ThePagesImagesShareOneBudget) {
  const auto side = [](const std::string& path) {
    return std::optional<ImageSize>(path.find("huge") != std::string::npos
                                        ? ImageSize{kMaxImageSide, kMaxImageSide}
                                        : ImageSize{100, 100});
  };
  std::string html;
  for (int i = 0; i < 20; ++i) html += "<img src=huge" + std::to_string(i) + ".png>";
  const std::string prepared = PrepareHelpPage(html + "<img src=huge0.png>", "/h", side);
  EXPECT_EQ(prepared, "<img src=\"/h/huge0.png\"><img src=\"/h/huge0.png\">")
      << "the first is kept, and may be shown again";
  EXPECT_EQ(PrepareHelpPage("<img src=a.gif width=100000 height=10>", "/h", side),
            "<img src=\"/h/a.gif\" width=\"\" height=\"\">");
  EXPECT_EQ(PrepareHelpPage("<img src=a.gif width=50% height=50%>", "/h", side),
            "<img src=\"/h/a.gif\" width=\"\" height=\"\">");
  EXPECT_EQ(PrepareHelpPage("<img src=a.gif width=200 height=300>", "/h", side),
            "<img src=\"/h/a.gif\" width=200 height=300>");
  // Copies count too: fifteen copies of 1024 x 1024 fill the budget with the first few.
  std::string copies;
  for (int i = 0; i < 20; ++i) {
    copies += "<img src=a.gif width=1024 height=" + std::to_string(1024 + i) + ">";
  }
  const std::string kept = PrepareHelpPage(copies, "/h", side);
  std::size_t shown = 0;
  for (std::size_t at = kept.find("<img"); at != std::string::npos; at = kept.find("<img", at + 1))
    ++shown;
  EXPECT_EQ(shown, 15u);
}

}  // namespace
}  // namespace platform::fltk::testing
