// The tooltip over a window's client area on the real display: it opens when the pointer
// rests there (real X pointer motion), in the system font, and an open tooltip takes a new
// text at once; the pointer's coming and going is reported, and a text given only then opens.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk::testing {
namespace {

class TooltipTest : public DisplayTest {};

// The open tooltip box (null when none is shown).
Fl_Window* OpenTooltip() {
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (w->tooltip_window() && w->shown() && w->visible()) return w;
  }
  return nullptr;
}

// The width of the box that shows `text` on one line: the text in the system font between
// the toolkit's margins.
int BoxWidthFor(const char* text) {
  fl_font(Fl_Tooltip::font(), Fl_Tooltip::size());
  int w = Fl_Tooltip::wrap_width(), h = 0;
  fl_measure(text, w, h, 0);
  return w + 2 * Fl_Tooltip::margin_width();
}

TEST_F(TooltipTest, OpensOverTheClientAreaAndFollowsTheText) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Zonalume - Auckland", Rect{100, 100, 340, 71}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  const char* sunday = "Sunday 20 December 2026, NZDT (UTC+13:00)";
  const char* monday = "Wednesday 21 December 2026, NZDT (UTC+13:00)";
  driver_->SetTooltip(1, sunday);

  FakeMoveTo(window, 20, DisplayMetrics().menuHeight + 5);
  FakeMoveTo(window, 30, DisplayMetrics().menuHeight + 10);
  ASSERT_TRUE(PumpUntil([] { return OpenTooltip() != nullptr; })) << "no tooltip opened";
  EXPECT_EQ(Fl_Tooltip::font(), TheSystemFont().face);
  EXPECT_EQ(Fl_Tooltip::size(), TheSystemFont().size);
  EXPECT_EQ(OpenTooltip()->w(), BoxWidthFor(sunday));

  // A new text while it is open: the box shows it, with the pointer where it was.
  driver_->SetTooltip(1, monday);
  ASSERT_TRUE(PumpUntil([&] {
    return OpenTooltip() != nullptr && OpenTooltip()->w() == BoxWidthFor(monday);
  })) << "the open tooltip kept its old text";

  // No text: no tooltip.
  driver_->SetTooltip(1, "");
  EXPECT_TRUE(PumpUntil([] { return OpenTooltip() == nullptr; }));
}

// The program makes the text when told that the pointer came: the tooltip opens with it, and
// closes when the pointer leaves, which is reported too.
TEST_F(TooltipTest, OpensWithATextGivenAsThePointerComes) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Zonalume - Auckland", Rect{100, 100, 340, 71}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  FakeMoveTo(window, -40, -40);
  FakeMoveTo(window, 20, DisplayMetrics().menuHeight + 5);
  InputEvent came;
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kPointerEntered, &came)) << "the coming not reported";
  EXPECT_EQ(came.window, 1);
  const char* sunday = "Sunday 20 December 2026, NZDT (UTC+13:00)";
  driver_->SetTooltip(1, sunday);
  ASSERT_TRUE(PumpUntil([] { return OpenTooltip() != nullptr; })) << "no tooltip opened";
  EXPECT_EQ(OpenTooltip()->w(), BoxWidthFor(sunday));

  FakeMoveTo(window, -40, -40);
  InputEvent left;
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kPointerLeft, &left)) << "the leaving not reported";
  EXPECT_EQ(left.window, 1);
  EXPECT_TRUE(PumpUntil([] { return OpenTooltip() == nullptr; })) << "the tooltip stayed open";
}

// A text of two lines, the second wider than the toolkit's wrap width of 400 pixels: the box
// holds each line whole, one under the other.
TEST_F(TooltipTest, ShowsEachLineWhole) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Zonalume - Auckland", Rect{100, 100, 340, 71}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  const char* text =
      "Monday 21 December 2026, NZDT (UTC+13:00)\n"
      "The system clock is not synchronised (it may be off by up to 16 s).";
  driver_->SetTooltip(1, text);
  fl_font(Fl_Tooltip::font(), Fl_Tooltip::size());
  int widest = 0, height = 0;  // measured without wrapping
  fl_measure(text, widest, height, 0);
  ASSERT_GT(widest, 400) << "the second line is meant to pass the toolkit's wrap width";
  ASSERT_EQ(height, 2 * fl_height());

  // The pointer comes from outside the window (an earlier test may have left it inside).
  FakeMoveTo(window, -40, -40);
  FakeMoveTo(window, 20, DisplayMetrics().menuHeight + 5);
  FakeMoveTo(window, 30, DisplayMetrics().menuHeight + 10);
  ASSERT_TRUE(PumpUntil([] { return OpenTooltip() != nullptr; })) << "no tooltip opened";
  EXPECT_EQ(OpenTooltip()->w(), widest + 2 * Fl_Tooltip::margin_width());
  EXPECT_EQ(OpenTooltip()->h(), height + 2 * Fl_Tooltip::margin_height());
}

}  // namespace
}  // namespace platform::fltk::testing
