// The client area on the screen: the last paint's drawing, text centred at the top on an
// opaque background, kept through exposes.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk::testing {
namespace {

bool IsDark(std::uint32_t rgb) {
  return ((rgb >> 16) & 0xFF) < 100 && ((rgb >> 8) & 0xFF) < 100 && (rgb & 0xFF) < 100;
}

class PaintTest : public DisplayTest {
 protected:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 60;

  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    driver_->CreateTopLevel(MainWindowDesc(
        1, "Paint",
        Rect{80, 80, kWidth + 2 * DisplayMetrics().borderWidth,
             kHeight + 2 * DisplayMetrics().borderHeight + DisplayMetrics().captionHeight}));
    window_ = ShowAndMap(1);
    ASSERT_NE(window_, nullptr);
    driver_->RaiseAndActivate(1);
  }

  // Many changed paints in a row in window `id`, each redrawing `alsoRedrawn` too when it is
  // given, add up to what a whole redraw of the last one shows.
  void ExpectChangedPaintsAddUp(WindowHandle id, Fl_Window* window, Fl_Widget* alsoRedrawn);

  // Pixels after the drawing reached the screen.
  std::vector<std::uint32_t> Screen() {
    Settle();
    int w = 0;
    int h = 0;
    auto pixels = ReadPixels(window_, &w, &h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    return pixels;
  }

  static int CountDark(const std::vector<std::uint32_t>& pixels, int x0, int y0, int x1, int y1) {
    int dark = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) dark += IsDark(pixels[y * kWidth + x]) ? 1 : 0;
    }
    return dark;
  }

  // A fill of the whole client area.
  static DrawOp Fill(std::uint32_t color) {
    DrawOp fill;
    fill.kind = DrawOp::Kind::kFillRect;
    fill.rect = Rect{0, 0, kWidth, kHeight};
    fill.color = color;
    return fill;
  }
  // Black text at the top of `rect`, left-aligned on an opaque white background.
  static DrawOp Text(const std::string& text, const Rect& rect) {
    DrawOp draw;
    draw.kind = DrawOp::Kind::kText;
    draw.rect = rect;
    draw.color = 0x000000;
    draw.text = text;
    return draw;
  }

  Fl_Window* window_ = nullptr;
};

TEST_F(PaintTest, TextIsCentredAtTheTopOnWhite) {
  const std::string text = "12:34:56";
  DrawOp draw = Text(text, Rect{0, 0, kWidth, kHeight});
  draw.align = TextAlign::kCenter;
  driver_->PresentClient(1, {Fill(0xFFFFFF), draw});
  const auto pixels = Screen();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));

  window_->make_current();
  UseSystemFont();
  const int textWidth = static_cast<int>(fl_width(text.c_str()));
  const int left = (kWidth - textWidth) / 2;
  const int lineHeight = fl_height();
  ASSERT_EQ(lineHeight, DisplayMetrics().fontHeight);
  EXPECT_GT(CountDark(pixels, left, 0, left + textWidth + 1, lineHeight), 40)
      << "the text is drawn where it is centred";
  EXPECT_EQ(CountDark(pixels, 0, 0, left - 2, kHeight), 0) << "white left of the text";
  EXPECT_EQ(CountDark(pixels, left + textWidth + 3, 0, kWidth, kHeight), 0)
      << "white right of the text";
  EXPECT_EQ(CountDark(pixels, 0, lineHeight + 1, kWidth, kHeight), 0) << "white below the line";
  // The text reaches both sides of the centre.
  const int leftHalf = CountDark(pixels, 0, 0, kWidth / 2, lineHeight);
  const int rightHalf = CountDark(pixels, kWidth / 2, 0, kWidth, lineHeight);
  EXPECT_GT(leftHalf, 0);
  EXPECT_GT(rightHalf, 0);
}

TEST_F(PaintTest, OpaqueBackgroundCoversOnlyTheTextCell) {
  DrawOp draw = Text("Zonalume", Rect{0, 0, kWidth, kHeight});
  draw.background = 0xFFFFFF;
  draw.align = TextAlign::kCenter;
  draw.clipToRect = true;
  // A black client area shows where the text background reaches.
  driver_->PresentClient(1, {Fill(0x000000), draw});
  const auto pixels = Screen();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
  window_->make_current();
  UseSystemFont();
  const int textWidth = static_cast<int>(fl_width("Zonalume") + 0.5);
  const int left = (kWidth - textWidth) / 2;
  EXPECT_EQ(pixels[left + 1], 0xFFFFFFu) << "white cell behind the text, above its ink";
  EXPECT_EQ(pixels[(DisplayMetrics().fontHeight + 2) * kWidth + kWidth / 2], 0u)
      << "black below the cell";
  EXPECT_EQ(pixels[2 * kWidth + left - 3], 0u) << "black beside the cell";
}

// DrawText without DT_NOCLIP keeps the text inside its rectangle; with it, the text runs on.
TEST_F(PaintTest, TextIsCutAtItsRectangleOnlyWhenAskedTo) {
  for (const bool clip : {false, true}) {
    SCOPED_TRACE(clip ? "clipped" : "not clipped");
    // "Zonalume Zonalume" is about 130 pixels wide.
    DrawOp draw = Text("Zonalume Zonalume", Rect{0, 0, 40, kHeight});
    draw.clipToRect = clip;
    driver_->PresentClient(1, {Fill(0xFFFFFF), draw});
    const auto pixels = Screen();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_GT(CountDark(pixels, 0, 0, 40, DisplayMetrics().fontHeight), 20)
        << "text inside the rectangle";
    const int beyond = CountDark(pixels, 40, 0, kWidth, kHeight);
    if (clip) {
      EXPECT_EQ(beyond, 0);
    } else {
      EXPECT_GT(beyond, 40);
    }
  }
}

TEST_F(PaintTest, DrawingIsKeptThroughAnExpose) {
  driver_->PresentClient(1, {Fill(0x0000FF)});
  auto pixels = Screen();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels[kHeight / 2 * kWidth + kWidth / 2], 0x0000FFu);
  // Cover the window and uncover it: the view redraws from its copy of the paint.
  XClearArea(fl_display, fl_xid(window_), 0, 0, 0, 0, True);
  pixels = Screen();
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(pixels[kHeight / 2 * kWidth + kWidth / 2], 0x0000FFu);
}

// A paint that changes only some glyphs is sent as those glyphs' cells; what the window shows
// afterwards is what a whole redraw of the same paint shows, pixel for pixel.
TEST_F(PaintTest, AChangedPaintShowsWhatAWholeRedrawShows) {
  const auto frame = [](const std::string& time, const std::string& place) {
    DrawOp clock = Text(time, Rect{0, 0, kWidth, kHeight});
    clock.align = TextAlign::kCenter;
    return std::vector<DrawOp>{Fill(0xFFFFFF), clock, Text(place, Rect{10, 30, 200, 20})};
  };
  const std::vector<DrawOp> frames[] = {
      frame("12:34:56", "Tokyo"),
      frame("12:34:57", "Tokyo"),            // one digit
      frame("12:35:00", "Tokyo"),            // three digits and the colon between
      frame("9:05:00", "Tokyo"),             // narrower: the centred line moves
      frame("9:05:01", "Z\xFCrich"),         // two lines at once, one in Latin-1
      frame("9:05:01 PM", "Z\xC3\xBCrich"),  // wider, and the same name in UTF-8
  };
  for (const auto& ops : frames) {
    SCOPED_TRACE(ops[1].text + " / " + ops[2].text);
    driver_->PresentClient(1, ops);
    const auto changed = Screen();
    window_->redraw();
    const auto whole = Screen();
    ASSERT_EQ(changed.size(), whole.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += changed[i] != whole[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels that differ from a whole redraw";
    EXPECT_GT(CountDark(whole, 0, 0, kWidth, DisplayMetrics().fontHeight), 20) << "the time";
  }
}

// Many changed paints in a row, each drawn only where it changed, straight into the window,
// add up to what a whole redraw of the last one shows. The glyphs beside the changing ones
// lean into their cells (in DejaVu Sans the ink of "r", "/", "L" and "\xC4\x8F" reaches right
// of their advance, that of "T", "j" and "Y" left of their pen), so each cell is drawn with
// those neighbours' ink, cut to the cell.
void PaintTest::ExpectChangedPaintsAddUp(WindowHandle id, Fl_Window* window,
                                         Fl_Widget* alsoRedrawn) {
  const auto frame = [](int second) {
    const std::string digits = std::to_string(10 + second % 50).substr(1);
    DrawOp clock =
        Text("12:3" + std::to_string(second / 10 % 6) + ":" + digits, Rect{0, 0, kWidth, kHeight});
    clock.align = TextAlign::kCenter;
    const std::string leaning = std::to_string(second / 10) + digits;
    DrawOp lean = Text("r\xC4\x8F" + leaning + "Tj/" + (second % 2 == 0 ? "L" : "r") + "Yj",
                       Rect{10, 30, 200, 20});
    return std::vector<DrawOp>{Fill(0xFFFFFF), clock, lean};
  };
  const auto screen = [this, window](int* w, int* h) {
    Settle();
    return ReadPixels(window, w, h);
  };
  int w = 0;
  int h = 0;
  driver_->PresentClient(id, frame(0));
  ASSERT_FALSE(screen(&w, &h).empty());
  // A mark drawn behind the driver's back, away from every changing glyph: a paint that
  // redrew the whole client area would wipe it out.
  XSetForeground(fl_display, DefaultGC(fl_display, DefaultScreen(fl_display)), 0xFF0000);
  XFillRectangle(fl_display, fl_xid(window), DefaultGC(fl_display, DefaultScreen(fl_display)),
                 w - 4, h - 4, 2, 2);
  for (int second = 1; second <= 25; ++second) {
    if (alsoRedrawn != nullptr) alsoRedrawn->redraw();
    driver_->PresentClient(id, frame(second));
    Settle();
  }
  const auto changed = screen(&w, &h);
  ASSERT_EQ(changed.size(), static_cast<std::size_t>(w * h));
  EXPECT_EQ(changed[(h - 3) * w + w - 3], 0xFF0000u)
      << "the paints were drawn only where they changed";
  window->redraw();
  const auto whole = screen(&w, &h);
  ASSERT_EQ(changed.size(), whole.size());
  int differing = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w - 4; ++x) differing += changed[y * w + x] != whole[y * w + x];
  }
  EXPECT_EQ(differing, 0) << "pixels that differ from a whole redraw";
  EXPECT_GT(CountDark(whole, 0, h - 30, w, h), 20) << "the leaning line";
}

TEST_F(PaintTest, ManyChangedPaintsAddUpToAWholeRedraw) {
  ExpectChangedPaintsAddUp(1, window_, nullptr);
}

// The same paints while the menu bar is redrawn with each: the window's flush is then FLTK's
// own, and the client view draws its changed cells with fl_draw under the window's damage
// region.
TEST_F(PaintTest, ChangedCellsDrawnByTheToolkitAddUpToAWholeRedraw) {
  const Metrics& m = DisplayMetrics();
  TopLevelDesc menuWindow =
      MainWindowDesc(2, "Menu",
                     Rect{420, 80, kWidth + 2 * m.borderWidth,
                          kHeight + 2 * m.borderHeight + m.captionHeight + m.menuHeight});
  MenuEntry location;
  location.text = "&Location";
  location.id = 1;
  menuWindow.menuBar = {location};
  driver_->CreateTopLevel(menuWindow);
  Fl_Window* window = ShowAndMap(2);
  ASSERT_NE(window, nullptr);
  Fl_Widget* menu = nullptr;
  for (int i = 0; i < window->children(); ++i) {
    if (window->child(i)->y() == 0) menu = window->child(i);
  }
  ASSERT_NE(menu, nullptr);
  ExpectChangedPaintsAddUp(2, window, menu);
}

// The window's own X resources for drawing are let go before the X window goes: destroying a
// window after changed paints, or hiding and showing it again, gives no X error.
TEST_F(PaintTest, AWindowGoesWithoutXErrorsAfterChangedPaints) {
  DrawOp clock = Text("12:34:56", Rect{0, 0, kWidth, kHeight});
  driver_->PresentClient(1, {Fill(0xFFFFFF), clock});
  Settle();
  clock.text = "12:34:57";
  driver_->PresentClient(1, {Fill(0xFFFFFF), clock});
  Settle();
  driver_->ShowTopLevel(1, false);
  Settle();
  driver_->ShowTopLevel(1, true);
  window_ = WindowFor(1);
  ASSERT_NE(window_, nullptr);
  ASSERT_TRUE(WaitFramed(window_));
  clock.text = "12:34:58";
  driver_->PresentClient(1, {Fill(0xFFFFFF), clock});
  Settle();
  clock.text = "12:34:59";
  driver_->PresentClient(1, {Fill(0xFFFFFF), clock});
  Settle();
  EXPECT_GT(CountDark(Screen(), 0, 0, kWidth, DisplayMetrics().fontHeight), 20) << "the time";
  driver_->DestroyTopLevel(1);
  window_ = nullptr;
  XSync(fl_display, False);
  Fl::wait(0.01);
  XSync(fl_display, False);
  for (const std::string& e : TakeXErrors()) ADD_FAILURE() << "X error: " << e;
}

}  // namespace
}  // namespace platform::fltk::testing
