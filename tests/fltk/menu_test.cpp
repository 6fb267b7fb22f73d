// The menu bar: items from the model's menu, check marks as the model sets them, choices
// reported as commands without FLTK changing a mark on its own.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <X11/keysym.h>

namespace platform::fltk::testing {
namespace {

// Builds one window from a small model menu and checks what FLTK shows for it and what comes back
// when an item is chosen. The fixture creates window 1 and keeps its bar; the tests then look
// items up by label path, change marks by window and command id, and read choices from the queue
// of input events. Choices are made by a direct call to the bar, by faked keys and by a key sent
// to the window, and end in the same kind of event.
constexpr unsigned kLocation = 1000;
constexpr unsigned kShowSeconds = 2001;
constexpr unsigned kChime = 2002;
constexpr unsigned kAbout = 6;

MenuEntry Item(const char* text, unsigned id, bool checked = false) {
  MenuEntry entry;
  entry.text = text;
  entry.id = id;
  entry.checked = checked;
  return entry;
}

MenuEntry Separator() {
  MenuEntry entry;
  entry.separator = true;
  return entry;
}

MenuEntry Popup(const char* text, std::vector<MenuEntry> items) {
  MenuEntry entry;
  entry.text = text;
  entry.items = std::move(items);
  return entry;
}

// Show Seconds starts checked and Chime unchecked, so the tests see both states. Location comes
// first because the keyboard test expects Enter to choose it.
std::vector<MenuEntry> ClockMenu() {
  return {Item("&Location", kLocation),
          Popup("&Options", {Item("&Show Seconds", kShowSeconds, true), Item("&Chime", kChime)}),
          Popup("&Help", {Item("&Index", 1), Item("&Using Help", 5), Separator(),
                          Item("&About Zonalume...", kAbout)})};
}

class MenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // code below would run on a half-made fixture.
    if (HasFatalFailure()) return;
    TopLevelDesc desc = MainWindowDesc(1, "Menu", Rect{100, 100, 340, 100});
    desc.menuBar = ClockMenu();
    driver_->CreateTopLevel(desc);
    window_ = ShowAndMap(1);
    ASSERT_NE(window_, nullptr);
    bar_ = MenuBarOf(window_);
    ASSERT_NE(bar_, nullptr);
  }

  // The path is made of the labels with their ampersands, joined by "/"; the result is null when
  // nothing matches. Within the class this name hides the builder above.
  const Fl_Menu_Item* Item(const char* path) const { return bar_->find_item(path); }
  // False also for a missing item or one without a check box, so a false result alone does not
  // prove that the item exists.
  bool Checked(const char* path) const {
    const Fl_Menu_Item* item = Item(path);
    return item != nullptr && item->checkbox() && item->value() != 0;
  }

  Fl_Window* window_ = nullptr;
  Fl_Menu_Bar* bar_ = nullptr;
};

TEST_F(MenuTest, ItemsFollowTheModelMenu) {
  const Fl_Menu_Item* location = Item("&Location");
  ASSERT_NE(location, nullptr);
  EXPECT_EQ(location->submenu(), 0) << "a command directly on the bar";
  ASSERT_NE(Item("&Options"), nullptr);
  EXPECT_NE(Item("&Options")->submenu(), 0);
  const Fl_Menu_Item* usingHelp = Item("&Help/&Using Help");
  ASSERT_NE(usingHelp, nullptr);
  EXPECT_TRUE(usingHelp->flags & FL_MENU_DIVIDER) << "the separator follows Using Help";
  EXPECT_NE(Item("&Help/&About Zonalume..."), nullptr);
}

TEST_F(MenuTest, CheckMarksAreTheModels) {
  EXPECT_TRUE(Checked("&Options/&Show Seconds"));
  EXPECT_FALSE(Checked("&Options/&Chime"));
  driver_->SetMenuCheck(1, kChime, true);
  driver_->SetMenuCheck(1, kShowSeconds, false);
  EXPECT_TRUE(Checked("&Options/&Chime"));
  EXPECT_FALSE(Checked("&Options/&Show Seconds"));
  driver_->SetMenuCheck(1, 4242, true);  // an id the menu does not have
  EXPECT_TRUE(Checked("&Options/&Chime"));
}

TEST_F(MenuTest, ChoosingReportsTheCommandAndKeepsTheModelsMark) {
  struct Case {
    const char* path;
    unsigned id;
    bool checkedAfter;
  };
  // The last field equals the mark before the choice: FLTK flips a toggle item when it is picked,
  // so Show Seconds would end unchecked if that flip were kept.
  for (const Case& c :
       {Case{"&Options/&Show Seconds", kShowSeconds, true}, Case{"&Options/&Chime", kChime, false},
        Case{"&Location", kLocation, false}, Case{"&Help/&About Zonalume...", kAbout, false}}) {
    SCOPED_TRACE(c.path);
    bar_->picked(Item(c.path));
    InputEvent event;
    ASSERT_TRUE(TakeEvent(InputEvent::Kind::kMenuCommand, &event));
    EXPECT_EQ(event.commandId, c.id);
    EXPECT_EQ(event.window, 1);
    EXPECT_EQ(Checked(c.path), c.checkedAfter);
  }
}

// F10, or Alt pressed and released alone, selects the bar on its first item: Enter chooses
// it, Escape leaves without a choice.
TEST_F(MenuTest, F10AndALoneAltSelectTheBar) {
  struct Case {
    const char* name;
    std::vector<unsigned long> keys;
    bool chosen;
  };
  for (const Case& c :
       {Case{"F10, Enter", {XK_F10, XK_Return}, true},
        Case{"Alt, Enter", {XK_Alt_L, XK_Return}, true},
        Case{"F10, Escape, Enter", {XK_F10, XK_Escape, XK_Return}, false},
        Case{"F10, Right, Left, Enter", {XK_F10, XK_Right, XK_Left, XK_Return}, true}}) {
    SCOPED_TRACE(c.name);
    // An event left from the case before would otherwise pass for this one's command.
    events_.clear();
    ASSERT_TRUE(FocusWindow(window_)) << "the window was not viewable and focused";
    for (unsigned long key : c.keys) FakeKey(key, 0, 150);
    Settle();  // every key is handled, the menu's loop included
    InputEvent event;
    // After Settle a command that must not come needs no further wait, while an expected one gets
    // the full timeout.
    const bool got = TakeEvent(
        InputEvent::Kind::kMenuCommand, &event,
        c.chosen ? std::chrono::milliseconds(kSettleTimeoutMs) : std::chrono::milliseconds(0));
    EXPECT_EQ(got, c.chosen);
    if (got) {
      EXPECT_EQ(event.commandId, kLocation) << "the first item was highlighted";
    }
    EXPECT_EQ(Fl::grab(), nullptr) << "the menu is still open";
  }
}

TEST_F(MenuTest, AltWithTheMnemonicChoosesACommandOnTheBar) {
  SendKey(window_, XK_l, kAlt);
  InputEvent event;
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kMenuCommand, &event));
  EXPECT_EQ(event.commandId, kLocation);
}

}  // namespace
}  // namespace platform::fltk::testing
