// Message boxes: modal, centred on the owner, dismissed by OK, Enter, Escape or Close.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <X11/keysym.h>


namespace platform::fltk::testing {
namespace {

constexpr NativeId kOwner = 1;
constexpr NativeId kBox = 9;

class MessageBoxTest : public DisplayTest {
 protected:
  Fl_Window* Show(const std::string& text) {
    TopLevelSpec desc;
    desc.id = kBox;
    desc.owner = kOwner;
    desc.kind = TopLevelKind::kMessageBox;
    desc.title = "Zonalume";
    driver_->ShowMessageBox(desc, text, MessageBoxIcon::kExclamation);
    Fl_Window* box = nullptr;
    PumpUntil([&] { return (box = WindowFor(kBox)) != nullptr && box->shown(); });
    Pump(std::chrono::milliseconds(150));
    return WindowFor(kBox);
  }
};

TEST_F(MessageBoxTest, IsModalAndCentredOnItsOwner) {
  driver_->CreateTopLevel(MainSpec(kOwner, "Owner", Rect{100, 100, 500, 300}));
  Fl_Window* owner = ShowAndMap(kOwner);
  ASSERT_NE(owner, nullptr);
  Fl_Window* box = Show("Cannot open the file zonalume.dat");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->modal());
  EXPECT_STREQ(box->label(), "Zonalume");
  EXPECT_NEAR(box->x() + box->w() / 2, owner->x() + owner->w() / 2, 2);
  EXPECT_NEAR(box->y() + box->h() / 2, owner->y() + owner->h() / 2, 2);
}

TEST_F(MessageBoxTest, EachWayOfDismissingReportsOnce) {
  enum class Way { kOk, kEnter, kEscape, kClose };
  for (Way way : {Way::kOk, Way::kEnter, Way::kEscape, Way::kClose}) {
    SCOPED_TRACE(static_cast<int>(way));
    Fl_Window* box = Show("Too many clocks or timers!");
    ASSERT_NE(box, nullptr);
    events_.clear();
    switch (way) {
      case Way::kOk:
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
    Pump(std::chrono::milliseconds(50));
    EXPECT_FALSE(
        TakeEvent(InputEvent::Kind::kMessageBoxDismissed, nullptr, std::chrono::milliseconds(50)));
    EXPECT_EQ(WindowFor(kBox), nullptr) << "hidden after dismissal";
    driver_->DestroyTopLevel(kBox);
  }
}

}  // namespace
}  // namespace platform::fltk::testing
