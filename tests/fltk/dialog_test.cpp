// Dialogs: modal windows with the controls at the template's pixel positions, a list box that
// shows the model's items in the model's order, and the user's clicks and keys reported.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <X11/keysym.h>

namespace platform::fltk::testing {
namespace {

// Tests compare event.control and event.window with these handles; the 200 to 202 given as control
// ids in SetUp are a separate numbering that no check reads.
constexpr WindowHandle kDialog = 7;
constexpr WindowHandle kOk = 20;
constexpr WindowHandle kCancel = 21;
constexpr WindowHandle kList = 22;

class DialogTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the lines below would use a null driver_.
    if (HasFatalFailure()) return;
    TopLevelDesc desc;
    desc.id = kDialog;
    desc.kind = TopLevelKind::kDialog;
    desc.title = "Select a Location";
    // The frame is the outer size: the 316 x 204 inside plus two borders each way and one caption.
    // With borders of 1 and a caption of 19 that is 318 x 225.
    desc.frame = Rect{150, 120, 316 + 2 * DisplayMetrics().borderWidth,
                      204 + 2 * DisplayMetrics().borderHeight + DisplayMetrics().captionHeight};
    driver_->CreateTopLevel(desc);
    driver_->CreateControl(
        kDialog, Control(kOk, 201, ControlKind::kDefaultPushButton, "OK", Rect{30, 164, 64, 24}));
    driver_->CreateControl(
        kDialog, Control(kCancel, 202, ControlKind::kPushButton, "Cancel", Rect{228, 164, 64, 24}));
    ControlDesc list = Control(kList, 200, ControlKind::kListBox, "", Rect{12, 12, 292, 144});
    list.border = true;
    list.verticalScroll = true;
    driver_->CreateControl(kDialog, list);
    // The order matches no plain byte sort, since lower case and "@" stand where a sort would not
    // leave them. The 0 selects the first item, counted from zero.
    driver_->SetListItems(kList, {"adelaide", "Berlin", "Z\xFCrich", "@bold"}, 0);
    window_ = ShowAndMap(kDialog);
    ASSERT_NE(window_, nullptr);
    // Showing the window can leave events behind; dropping them means a later TakeEvent finds only
    // what the test itself caused.
    events_.clear();
  }

  static ControlDesc Control(WindowHandle id, int controlId, ControlKind kind, const char* text,
                             const Rect& rect) {
    ControlDesc desc;
    desc.id = id;
    desc.controlId = controlId;
    desc.kind = kind;
    desc.text = text;
    desc.rect = rect;
    return desc;
  }

  // Finds a direct child by its exact top left corner and its type. A child at that corner of
  // another type is passed over and the search goes on; null means no match.
  template <typename T>
  T* Widget(int x, int y) const {
    for (int i = 0; i < window_->children(); ++i) {
      Fl_Widget* child = window_->child(i);
      if (child->x() == x && child->y() == y) {
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
      }
    }
    return nullptr;
  }

  Fl_Window* window_ = nullptr;
};

TEST_F(DialogTest, IsModalWithControlsAtTheirRects) {
  EXPECT_TRUE(window_->modal());
  // The lookup already proves the position and the type, so only the label and the size are left
  // to check.
  Fl_Button* ok = Widget<Fl_Button>(30, 164);
  ASSERT_NE(ok, nullptr);
  EXPECT_STREQ(ok->label(), "OK");
  EXPECT_EQ(ok->w(), 64);
  EXPECT_EQ(ok->h(), 24);
  ASSERT_NE(Widget<Fl_Button>(228, 164), nullptr);
  EXPECT_STREQ(Widget<Fl_Button>(228, 164)->label(), "Cancel");
  Fl_Browser* list = Widget<Fl_Browser>(12, 12);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->w(), 292);
  EXPECT_EQ(list->h(), 144);
}

TEST_F(DialogTest, ListShowsTheModelsItemsInOrder) {
  Fl_Browser* list = Widget<Fl_Browser>(12, 12);
  ASSERT_NE(list, nullptr);
  // "@." before each text makes FLTK show the rest as it is, formatting codes included.
  ASSERT_EQ(list->size(), 4);
  EXPECT_STREQ(list->text(1), "@.adelaide");
  EXPECT_STREQ(list->text(2), "@.Berlin");
  EXPECT_STREQ(list->text(3), "@.Z\xFCrich") << "8-bit bytes are kept";
  EXPECT_STREQ(list->text(4), "@.@bold") << "no FLTK formatting codes";
  // FLTK counts browser lines from 1 and uses 0 for no selection, so the model's index 0 reads as
  // 1 here, and the -1 below reads as 0.
  EXPECT_EQ(list->value(), 1);

  // The list pointer is used again after this call, so the test also relies on the driver
  // refilling the same browser instead of making a new one.
  driver_->SetListItems(kList, {"Zurich", "Oslo"}, -1);
  ASSERT_EQ(list->size(), 2);
  EXPECT_STREQ(list->text(1), "@.Zurich");
  EXPECT_EQ(list->value(), 0) << "nothing selected";
}

TEST_F(DialogTest, ClicksOnTheListAreReportedWithTheItemIndex) {
  Fl_Browser* list = Widget<Fl_Browser>(12, 12);
  ASSERT_NE(list, nullptr);
  const int lineHeight = list->textsize() + 2;  // FLTK's browser line: text size + leading
  const int x = 12 + 20;
  // With a text size of 14 a line is 16 high, so y is 12 + 3 + 16 + 8 = 39, the middle of a second
  // line that runs from 31 to 47.
  const int y = 12 + 3 + lineHeight + lineHeight / 2;  // the second item
  SendClick(window_, x, y);
  InputEvent event;
  // TakeEvent searches by kind and leaves the other events in place, so the selection and the
  // focus event may arrive in either order.
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kListSelect, &event));
  EXPECT_EQ(event.control, kList);
  EXPECT_EQ(event.index, 1);
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kFocusControl, &event));
  EXPECT_EQ(event.control, kList);

  // The same point is clicked again, stamped soon after the first press, so FLTK counts the pair
  // as a double click.
  SendClick(window_, x, y, /*second=*/true);
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kListDoubleClick, &event));
  EXPECT_EQ(event.window, kDialog);
  EXPECT_EQ(event.index, 1);
}

TEST_F(DialogTest, ButtonClickIsReportedButKeysGoToTheModel) {
  // Half of the 64 x 24 button added to its corner gives its centre, 62, 176.
  SendClick(window_, 30 + 32, 164 + 12);
  InputEvent event;
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kButtonClicked, &event));
  EXPECT_EQ(event.control, kOk);

  driver_->SetFocus(kDialog, kCancel);
  // Checked with no pumping in between, so SetFocus has to move FLTK's focus before it returns.
  EXPECT_EQ(Fl::focus(), Widget<Fl_Button>(228, 164));
  events_.clear();
  struct Case {
    unsigned long keysym;
    bool shift;
    InputEvent::Key key;
  };
  for (const Case& c :
       {Case{XK_Tab, false, InputEvent::Key::kTab}, Case{XK_Tab, true, InputEvent::Key::kShiftTab},
        Case{XK_Return, false, InputEvent::Key::kEnter},
        Case{XK_Escape, false, InputEvent::Key::kEscape}}) {
    // Each key's event is taken before the next key is sent, so a key event cannot be matched with
    // the wrong case. Shift+Tab is sent as the plain Tab keysym with the Shift state.
    SendKey(window_, c.keysym, c.shift ? kShift : 0);
    ASSERT_TRUE(TakeEvent(InputEvent::Kind::kKey, &event));
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(event.window, kDialog);
  }
  SendKey(window_, XK_space);
  Settle();
  for (const InputEvent& e : events_) {
    EXPECT_NE(e.kind, InputEvent::Kind::kButtonClicked) << "the space bar is the model's";
  }
  EXPECT_EQ(Fl::focus(), Widget<Fl_Button>(228, 164)) << "Tab did not move the focus";
  EXPECT_TRUE(window_->shown()) << "Escape did not close the dialog";
}

TEST_F(DialogTest, TheFocusBoxFollowsTheModelsFocusAtOnce) {
  // The pixels of a button's rectangle, as the screen shows them.
  auto buttonPixels = [this](int left, int top) {
    // ReadPixels leaves both sizes alone when it fails, so starting from 0 makes the loops below
    // run zero times and the result empty.
    int w = 0, h = 0;
    const std::vector<std::uint32_t> all = ReadPixels(window_, &w, &h);
    std::vector<std::uint32_t> button;
    for (int y = top; y < top + 24 && y < h; ++y) {
      for (int x = left; x < left + 64 && x < w; ++x) {
        // Pixels are stored row by row: in a window 316 wide, the point 228, 164 is at 164 * 316 +
        // 228 = 52052.
        button.push_back(all[static_cast<size_t>(y * w + x)]);
      }
    }
    return button;
  };
  // The focus starts on OK so that the first picture of Cancel is one without the focus box.
  driver_->SetFocus(kDialog, kOk);
  Settle();
  const std::vector<std::uint32_t> cancelBefore = buttonPixels(228, 164);
  // An empty first picture would differ from every later good one and let the comparison below
  // pass without any focus box.
  ASSERT_FALSE(cancelBefore.empty());

  driver_->SetFocus(kDialog, kCancel);
  EXPECT_TRUE(PumpUntil([&] { return buttonPixels(228, 164) != cancelBefore; }))
      << "Cancel shows no focus box";
}

TEST_F(DialogTest, DisabledControlTakesNoClick) {
  // The click goes to the same point that gives a button event when OK is enabled, so its absence
  // here comes from the disabling.
  driver_->SetEnabled(kOk, false);
  SendClick(window_, 30 + 32, 164 + 12);
  Settle();
  for (const InputEvent& e : events_) EXPECT_NE(e.kind, InputEvent::Kind::kButtonClicked);
}

}  // namespace
}  // namespace platform::fltk::testing
