// Message boxes: modal, centred on the owner or the screen, text on one line when it fits,
// the program's icon, dismissed by OK, Enter, Escape or Close.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <X11/keysym.h>

namespace platform::fltk::testing {
namespace {

// Opens message boxes through the driver and checks their place, the line breaks of their text and
// the report of their dismissal. Each test goes through Show, which pumps events until the box is
// mapped and framed; the checks then read the FLTK window, its pixels or the event queue. All
// boxes share one handle, so a test that opens several destroys each before the next.
constexpr WindowHandle kOwner = 1;
constexpr WindowHandle kBox = 9;

class MessageBoxTest : public DisplayTest {
 protected:
  Fl_Window* Show(const std::string& text, WindowHandle owner = kOwner) {
    TopLevelDesc desc;
    desc.id = kBox;
    desc.owner = owner;
    desc.iconRgba = std::vector<std::uint32_t>(kIconSize * kIconSize, 0x3366CCFFu);
    desc.kind = TopLevelKind::kMessageBox;
    desc.title = "Zonalume";
    driver_->ShowMessageBox(desc, text, MessageBoxIcon::kExclamation);
    Fl_Window* box = nullptr;
    // The lookup runs again on every pass, so box holds the latest answer, null if the window
    // never appeared within the wait.
    PumpUntil([&] { return (box = WindowFor(kBox)) != nullptr && box->shown(); });
    if (box == nullptr) return nullptr;
    return WaitFramed(box) ? WindowFor(kBox) : nullptr;
  }
};

TEST_F(MessageBoxTest, IsModalAndCentredOnItsOwner) {
  driver_->CreateTopLevel(MainWindowDesc(kOwner, "Owner", Rect{100, 100, 500, 300}));
  Fl_Window* owner = ShowAndMap(kOwner);
  ASSERT_NE(owner, nullptr);
  Fl_Window* box = Show("Cannot open the file zonalume.dat");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->modal());
  EXPECT_STREQ(box->label(), "Zonalume");
  // Halving whole numbers can shift each centre by a pixel, hence the tolerance of 2.
  EXPECT_NEAR(box->x() + box->w() / 2, owner->x() + owner->w() / 2, 2);
  EXPECT_NEAR(box->y() + box->h() / 2, owner->y() + owner->h() / 2, 2);
}

// The rows of the box's pixels that hold dark (text) pixels right of the icon, counted in
// separate bands: one band a line of text.
int TextLines(Fl_Window* box) {
  int w = 0, h = 0;
  const auto pixels = ReadPixels(box, &w, &h);
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < h - 46; ++y) {  // above the OK button's row (16 + 26 from the bottom)
    bool dark = false;
    for (int x = 16 + kIconSize + 8; x < w && !dark; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y * w + x)];
      // All three channels must be below 80: 0x4F4F4F counts as text, 0x505050 does not.
      dark = ((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
    }
    // Only the step from a clear row to a dark one counts: dark rows 20 to 30 and 36 to 46 with
    // clear rows between give 2.
    if (dark && !inLine) ++lines;
    inLine = dark;
  }
  return lines;
}

TEST_F(MessageBoxTest, TextIsOnOneLineWhenItFitsAndBrokenAtSpacesOtherwise) {
  Fl_Window* box = Show("Can't find file ZONALUME.DAT", 0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextLines(box), 1) << "the short text stays on one line";
  EXPECT_TRUE(HasIconProperty(box)) << "the program's icon";
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_work_area(sx, sy, sw, sh);
  EXPECT_NEAR(box->x() + box->w() / 2, sx + sw / 2, 2) << "no owner: centred on the screen";
  EXPECT_NEAR(box->y() + box->h() / 2, sy + sh / 2, 2);
  driver_->DestroyTopLevel(kBox);

  std::string longText;
  // 40 times 9 characters make 360, with a space after each word to break at.
  for (int i = 0; i < 40; ++i) longText += "location ";
  box = Show(longText, 0);
  ASSERT_NE(box, nullptr);
  EXPECT_LE(box->w(), sw * 3 / 4);
  EXPECT_GE(TextLines(box), 2) << "a text wider than three quarters of the screen is broken";
}

TEST_F(MessageBoxTest, EachWayOfDismissingReportsOnce) {
  enum class Way { kOk, kEnter, kEscape, kClose };
  for (Way way : {Way::kOk, Way::kEnter, Way::kEscape, Way::kClose}) {
    SCOPED_TRACE(static_cast<int>(way));
    Fl_Window* box = Show("Too many clocks or timers!");
    ASSERT_NE(box, nullptr);
    // Cleared after the box is up, so that only events caused by the dismissal are counted.
    events_.clear();
    switch (way) {
      case Way::kOk:
        // The button is found by its type, and the click lands on its centre.
        for (int i = 0; i < box->children(); ++i) {
          if (auto* ok = dynamic_cast<Fl_Button*>(box->child(i))) {
            SendClick(box, ok->x() + ok->w() / 2, ok->y() + ok->h() / 2);
          }
        }
        break;
      case Way::kEnter:
        SendKey(box, XK_Return);
        break;
      case Way::kEscape:
        SendKey(box, XK_Escape);
        break;
      case Way::kClose:
        SendDeleteWindow(box);
        break;
    }
    InputEvent event;
    ASSERT_TRUE(TakeEvent(InputEvent::Kind::kMessageBoxDismissed, &event));
    EXPECT_EQ(event.window, kBox);
    // Lets a second report arrive, so the check without a wait below would catch it.
    Settle();
    EXPECT_FALSE(
        TakeEvent(InputEvent::Kind::kMessageBoxDismissed, nullptr, std::chrono::milliseconds(0)));
    EXPECT_EQ(WindowFor(kBox), nullptr) << "hidden after dismissal";
    // Dismissal only hides the box; its handle is freed here for the next round.
    driver_->DestroyTopLevel(kBox);
  }
}

}  // namespace
}  // namespace platform::fltk::testing
