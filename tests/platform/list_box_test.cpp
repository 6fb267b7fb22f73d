// List boxes: sorted insertion ignoring case, prefix selection, and the messages the
// dialogs send.
#include <cstring>

#include "platform/model/list_box.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using platform::model::ListBox;

// Sorting is switched on before the first Add, so each item is placed as it arrives and the cases
// exercise insertion rather than a later sort.
ListBox Sorted(const std::vector<std::string>& items) {
  ListBox list;
  list.SetSorted(true);
  for (const auto& i : items) list.Add(i);
  return list;
}

// Items in the order they are added, and the order the list must then hold them in.
struct SortCase {
  std::vector<std::string> added;
  std::vector<std::string> shown;
};

class ListSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(ListSortTest, SortsIgnoringCaseKeepingCaseDistinctNames) {
  EXPECT_EQ(Sorted(GetParam().added).Items(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListSortTest,
    ::testing::Values(SortCase{{"Zurich", "Berlin", "adelaide"}, {"adelaide", "Berlin", "Zurich"}},
                      // Equal ignoring case: both kept, later additions after earlier ones.
                      SortCase{{"paris", "Paris", "PARIS"}, {"paris", "Paris", "PARIS"}},
                      SortCase{{"b", "A", "a", "B"}, {"A", "a", "b", "B"}},
                      // A prefix sorts before the longer name, a space before the letters.
                      SortCase{{"New York", "New", "Newark"}, {"New", "New York", "Newark"}},
                      SortCase{{}, {}}));

TEST(ListBoxTest, AddReturnsIndexAndKeepsTheSelectedItem) {
  ListBox list;
  list.SetSorted(true);
  EXPECT_EQ(list.Add("m"), 0);
  ASSERT_TRUE(list.Select(0));
  // "a" goes in ahead of "m" and takes index 0, so the selection has to move from 0 to 1 to stay
  // on "m".
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Selected(), 1);
  EXPECT_EQ(list.Item(1), "m");
  EXPECT_EQ(list.Add("z"), 2);
  // With "a", "m" and "z" in the list, 3 is one past the last index; the refused call must leave
  // the earlier selection alone.
  EXPECT_FALSE(list.Select(3));
  EXPECT_EQ(list.Selected(), 1);

  // Without SetSorted an item goes to the end, so "a" lands after "z".
  ListBox unsorted;
  unsorted.Add("z");
  EXPECT_EQ(unsorted.Add("a"), 1);
}

// The search begins after index start, and -1 begins it at the top. Both start and selected are
// indexes into the sorted list, not into items as written here.
struct PrefixCase {
  std::vector<std::string> items;
  int start;
  std::string prefix;
  int selected;  // -1: none
};

class ListPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(ListPrefixTest, SelectsTheFirstItemWithThePrefixAfterStart) {
  ListBox list = Sorted(GetParam().items);
  const int got = list.SelectPrefix(GetParam().start, GetParam().prefix);
  EXPECT_EQ(got, GetParam().selected);
  EXPECT_EQ(list.Selected(), GetParam().selected);
}

// Athens, Amsterdam, Berlin sort to Amsterdam 0, Athens 1, Berlin 2. After 0 the next "A" is
// therefore Athens at 1; after 1 the search passes Berlin and comes round to Amsterdam at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListPrefixTest,
    ::testing::Values(PrefixCase{{"Berlin", "adelaide", "Zurich"}, -1, "A", 0},
                      PrefixCase{{"Berlin", "Zurich"}, -1, "A", -1},
                      PrefixCase{{"Athens", "Amsterdam", "Berlin"}, -1, "a", 0},
                      PrefixCase{{"Athens", "Amsterdam", "Berlin"}, 0, "A", 1},
                      PrefixCase{{"Athens", "Amsterdam", "Berlin"}, 1, "A", 0},  // wraps
                      PrefixCase{{"Athens", "Berlin"}, -1, "ber", 1},
                      PrefixCase{{"Athens", "Berlin"}, -1, "Berlin West", -1},
                      PrefixCase{{}, -1, "A", -1}));

// The same rules through the messages a dialog procedure sends.
BOOL ListDlgProc(HWND hdlg, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  auto send = [hdlg](UINT msg, WPARAM w, LPARAM l) {
    return SendDlgItemMessage(hdlg, kIdList, msg, w, l);
  };
  auto text = [](const char* s) { return reinterpret_cast<LPARAM>(s); };
  EXPECT_EQ(send(LB_GETCURSEL, 0, 0), LB_ERR);
  // Each result is the index at that moment: Berlin pushes Zurich to 1, then berlin goes in behind
  // its equal and pushes Zurich to 2, where the later checks find it.
  EXPECT_EQ(send(LB_ADDSTRING, 0, text("Zurich")), 0);
  EXPECT_EQ(send(LB_ADDSTRING, 0, text("Berlin")), 0);
  EXPECT_EQ(send(LB_ADDSTRING, 0, text("berlin")), 1);
  EXPECT_EQ(send(LB_GETCOUNT, 0, 0), 3);
  // No match: nothing selected, buffer left alone by LB_GETTEXT of the invalid index.
  EXPECT_EQ(send(LB_SELECTSTRING, static_cast<WPARAM>(-1), text("A")), LB_ERR);
  const LRESULT none = send(LB_GETCURSEL, 0, 0);
  EXPECT_EQ(none, LB_ERR);
  // Known text is put in first, so that a write by a failing LB_GETTEXT would show.
  char buffer[80] = "previous";
  EXPECT_EQ(send(LB_GETTEXT, static_cast<WPARAM>(none), reinterpret_cast<LPARAM>(buffer)), LB_ERR);
  EXPECT_STREQ(buffer, "previous");
  EXPECT_EQ(send(LB_GETTEXT, 7, reinterpret_cast<LPARAM>(buffer)), LB_ERR);
  EXPECT_STREQ(buffer, "previous");
  // A match from -1 (0xFFFF in the 16-bit WPARAM).
  EXPECT_EQ(send(LB_SELECTSTRING, 0xFFFF, text("z")), 2);
  EXPECT_EQ(send(LB_GETCURSEL, 0, 0), 2);
  // The result is the text's length without the terminating NUL, 6 for "Zurich".
  EXPECT_EQ(send(LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buffer)), 6);
  EXPECT_STREQ(buffer, "Zurich");
  EXPECT_EQ(send(LB_ADDSTRING, 0, 0), LB_ERR);  // no text
  // Ends the modal loop; the 0 given here is what DialogBox returns to the test.
  EndDialog(hdlg, 0);
  return FALSE;
}

class ListMessageTest : public PlatformTest {};

TEST_F(ListMessageTest, MessagesFollowTheListRulesAndReachTheDriver) {
  // The checks in ListDlgProc run inside this call, before it returns.
  EXPECT_EQ(DialogBox(instance, "TEST", 0, ListDlgProc), 0);
  const auto& d = driver.DialogsOpened().at(0);
  const platform::WindowHandle list = d.controls.at(2).id;
  // The driver's record of the list can still be read after the dialog has closed, while a message
  // to the same control no longer reaches a list and gives 0 instead of 3.
  EXPECT_EQ(driver.ListItems(list), (std::vector<std::string>{"Berlin", "berlin", "Zurich"}));
  EXPECT_EQ(driver.ListSelection(list), 2);
  EXPECT_EQ(SendDlgItemMessage(d.desc.id, kIdList, LB_GETCOUNT, 0, 0), 0) << "dialog is gone";
}

}  // namespace
}  // namespace platform_test
