// The help viewer with hostile help files: a huge image, a word of a million letters, an image
// and a page that are FIFOs. Each is shown, the viewer stays up with the program's icon, and
// the driver goes on waiting (the clock keeps ticking) with its X connection alive.
#include "platform/drivers/fltk/help_page.h"
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/x.H>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::fltk::testing {
namespace {

namespace fs = std::filesystem;

class HelpViewerTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    char pattern[] = "/tmp/zl-help-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
    DisplayTest::TearDown();
  }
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
    Pump(std::chrono::milliseconds(200));
    return viewer;
  }

  fs::path dir_;
};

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
