// The Location dialog through scripted input: the sorted list, the "A" preselection, the ways
// to choose and to leave, duplicates, and the re-fit after a choice.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace apptest {
namespace {

using Key = platform::InputEvent::Key;
using Step = std::function<void(HeadlessDriver&)>;

// The helpers return closures instead of acting at once, because the case table has no driver to
// act on. The test calls them later with its own, and arguments are captured by value so that they
// are still valid then.
Step Click(int id) {
  return [id](HeadlessDriver& d) { d.ClickControl(id); };
}
// The index counts rows of the sorted list, not lines of the data file. For kThree, row 1 is
// "Berlin", which is record 0.
Step Select(int index) {
  return [index](HeadlessDriver& d) { d.SelectListItem(IDC_LOC_LIST, index); };
}
Step DoubleClick(int index) {
  return [index](HeadlessDriver& d) { d.DoubleClickListItem(IDC_LOC_LIST, index); };
}
Step Press(Key key) {
  return [key](HeadlessDriver& d) { d.PressKey(key); };
}
Step CloseIt() {
  return [](HeadlessDriver& d) { d.CloseActiveWindow(); };
}

// A data file, the steps taken in the dialog and the location expected afterwards. The index is
// the zero-based place in the file, so it tells duplicates apart where the shown name cannot.
struct ChoiceCase {
  const char* name;
  std::vector<std::string> file;
  std::vector<Step> steps;  // in the open dialog, 300 ms apart
  const char* shown;        // the location shown afterwards
  int index;                // its record
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class LocationChoiceTest : public AppTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The dialog opens at 1 s and the steps follow at 1.3 s and, where there is a second, 1.6 s. The
// sample at 3 s thus lies well after the last step and before the 4.5 s limit. A longer list of
// steps would have to keep to that margin.
TEST_P(LocationChoiceTest, ShowsTheChosenRecord) {
  const ChoiceCase& c = GetParam();
  WriteLocations(c.file);
  const TimePoint start = JanuaryAt(12, 0, 0);
  auto& d = StartDriver(start, 4500ms);
  d.Pause(1s);
  d.ChooseMenu(IDM_LOCATION);
  for (const Step& step : c.steps) {
    d.Pause(300ms);
    step(d);
  }

  EXPECT_EQ(Run(), 0);

  ASSERT_EQ(driver().DialogsOpened().size(), 1u);
  EXPECT_EQ(driver().DialogsOpened()[0].desc.title, "Select a Location");
  EXPECT_EQ(SampleAt(start + 3s).openDialogs, 0) << "the dialog has closed";
  EXPECT_EQ(MainWindow().desc.title, std::string("Zonalume - ") + c.shown);
  EXPECT_EQ(g_clockState.currentIndex, c.index);
}

// The list shows kThree as adelaide, Berlin, Zurich, while the main window starts with the file's
// first line, Berlin. OK therefore moves to record 1, and leaving without a choice keeps record 0.
const std::vector<std::string> kThree = {"Berlin:1", "adelaide:9.5", "Zurich:2"};
// No name here begins with "A" or "a", so the dialog opens with nothing selected.
const std::vector<std::string> kNoA = {"Zurich:2", "Berlin:1"};

// In EscapeLeavesItOpen the double click after Escape can only reach the list if the dialog is
// still there. In DuplicateNamesLastWins rows 0 and 1 both read "Paris", and the record expected
// is 2, the later line. In CaseDistinctNames "berlin" comes before "Berlin" in the file, and row 1
// is expected to be "Berlin", record 2.
INSTANTIATE_TEST_SUITE_P(
    Choices, LocationChoiceTest,
    ::testing::Values(
        ChoiceCase{"OkTakesTheFirstAItem", kThree, {Click(IDC_LOC_OK)}, "adelaide", 1},
        ChoiceCase{"EnterIsOk", kThree, {Press(Key::kEnter)}, "adelaide", 1},
        ChoiceCase{"DoubleClickChooses", kThree, {DoubleClick(2)}, "Zurich", 2},
        ChoiceCase{"SelectThenOk", kThree, {Select(1), Click(IDC_LOC_OK)}, "Berlin", 0},
        ChoiceCase{"CancelChangesNothing", kThree, {Select(2), Click(IDC_LOC_CANCEL)}, "Berlin", 0},
        ChoiceCase{"CloseChangesNothing", kThree, {Select(2), CloseIt()}, "Berlin", 0},
        ChoiceCase{
            "EscapeLeavesItOpen", kThree, {Press(Key::kEscape), DoubleClick(2)}, "Zurich", 2},
        ChoiceCase{"OkWithNothingSelectedChangesNothing", kNoA, {Click(IDC_LOC_OK)}, "Zurich", 0},
        ChoiceCase{"DuplicateNamesLastWins",
                   {"Paris:1", "Tokyo:9", "Paris:2"},
                   {DoubleClick(1)},
                   "Paris",
                   2},
        ChoiceCase{"CaseDistinctNames",
                   {"Zurich:2", "berlin:1", "Berlin:3"},
                   {DoubleClick(1)},
                   "Berlin",
                   2}),
    [](const auto& tp) { return std::string(tp.param.name); });

class LocationDialogTest : public AppTest {};

TEST_F(LocationDialogTest, ListsEveryNameSortedWithCaseDistinctNamesBoth) {
  WriteLocations({"Zurich:2", "adelaide:9.5", "Berlin:1", "berlin:1", "Aden:3"});
  auto& d = StartDriver(JanuaryAt(12, 0, 0), 3s);
  d.Pause(1s);
  d.ChooseMenu(IDM_LOCATION);
  d.Pause(300ms);
  d.ClickControl(IDC_LOC_OK);

  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(driver().ListItemsAtOpen(0, IDC_LOC_LIST),
            (std::vector<std::string>{"adelaide", "Aden", "Berlin", "berlin", "Zurich"}));
  EXPECT_EQ(MainWindow().desc.title, "Zonalume - adelaide");
  EXPECT_STREQ(g_clockState.chosenName, "adelaide");
}

// Row 0 is a "Paris" like row 1, so even the first of the two rows must lead to the last record.
// Its offset of 2 turns 12:00:02 UTC, the last tick before the 2.5 s limit, into 14:00:02.
TEST_F(LocationDialogTest, DuplicateChoiceTakesTheLastRecordsOffset) {
  WriteLocations({"Paris:1", "Tokyo:9", "Paris:2"});
  auto& d = StartDriver(JanuaryAt(12, 0, 0), 2500ms);
  d.Pause(500ms);
  d.ChooseMenu(IDM_LOCATION);
  d.Pause(300ms);
  d.DoubleClickListItem(IDC_LOC_LIST, 0);

  EXPECT_EQ(Run(), 0);

  EXPECT_FLOAT_EQ(g_clockState.currentOffset, 2.0f);
  EXPECT_EQ(MainTexts().back(), " 14:00:02 ");
}

// A place's zone comes with its choice: Auckland at 12:00 UTC in January (its summer) is
// 01:00, not the 00:00 of its offset; Lima, chosen next, has no zone and shows its offset.
TEST_F(LocationDialogTest, ChoiceTakesThePlacesZone) {
  // The third field of a line names the zone and may be left out, as for Lima.
  WriteLocations({"Lima:-5", "Auckland:12:Pacific/Auckland"});
  auto& d = StartDriver(JanuaryAt(12, 0, 0), 3500ms);
  d.Pause(500ms);
  d.ChooseMenu(IDM_LOCATION);
  d.Pause(300ms);
  d.DoubleClickListItem(IDC_LOC_LIST, 0);  // Auckland, sorted first
  d.Pause(1s);
  EXPECT_EQ(Run(), 0);

  EXPECT_STREQ(g_clockState.currentZone, "Pacific/Auckland");
  EXPECT_EQ(MainTexts().front(), " 07:00:00 ");  // Lima
  EXPECT_EQ(MainTexts().back(), " 01:00:03 ");
}

// In the OkWithNothingSelectedChangesNothing case no choice had been made before, and the first
// location stayed. Here Berlin was chosen earlier, so OK with an empty selection must leave Berlin
// shown and fit the window again.
TEST_F(LocationDialogTest, OkWithNothingSelectedRepeatsTheEarlierChoiceAndRefits) {
  WriteLocations({"Zurich:2", "Berlin:1"});
  const TimePoint start = JanuaryAt(12, 0, 0);
  auto& d = StartDriver(start, 4500ms);
  d.Pause(500ms);
  d.ChooseMenu(IDM_LOCATION);
  d.Pause(300ms);
  d.DoubleClickListItem(IDC_LOC_LIST, 0);  // Berlin, at 0.8 s
  d.Pause(700ms);
  // Berlin's fitted width is already 240, so without this resize a second fit could not be seen.
  d.ResizeMainWindow(600, 160);  // at 1.5 s
  d.Pause(1s);
  d.ChooseMenu(IDM_LOCATION);  // at 2.5 s: nothing selected (no name begins with "A")
  d.Pause(300ms);
  d.ClickControl(IDC_LOC_OK);

  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(SampleAt(start + 2s).mainFrame.width, 600);
  EXPECT_EQ(SampleAt(start + 4s).mainFrame.width, 240 /* 17 characters x 8 + 2 + 3 x 34 */);
  EXPECT_EQ(MainWindow().desc.title, "Zonalume - Berlin");
  EXPECT_EQ(g_clockState.currentIndex, 1);
}

// Choosing the location already shown changes neither title nor time. The width is the only
// evidence of the choice: 600 after the resize, back to 224 after OK.
TEST_F(LocationDialogTest, ChoosingTheShownLocationStillRefits) {
  WriteLocations({"Aden:3", "Berlin:1"});
  const TimePoint start = JanuaryAt(12, 0, 0);
  auto& d = StartDriver(start, 3500ms);
  d.Pause(500ms);
  d.ResizeMainWindow(600, 160);
  d.Pause(1s);
  d.ChooseMenu(IDM_LOCATION);  // at 1.5 s; "Aden", the location shown, is preselected
  d.Pause(300ms);
  d.ClickControl(IDC_LOC_OK);

  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(SampleAt(start + 1s).mainFrame.width, 600);
  EXPECT_EQ(SampleAt(start + 3s).mainFrame.width, 224 /* 15 characters x 8 + 2 + 3 x 34 */);
}

// The sample at 2 s falls between Escape and Cancel, the one at 4 s after Cancel. The second check
// shows that the dialog still answered its buttons after Escape.
TEST_F(LocationDialogTest, EscapeLeavesTheDialogOpen) {
  WriteLocations({"Berlin:1"});
  const TimePoint start = JanuaryAt(12, 0, 0);
  auto& d = StartDriver(start, 4500ms);
  d.Pause(500ms);
  d.ChooseMenu(IDM_LOCATION);
  d.Pause(500ms);
  d.PressKey(Key::kEscape);  // at 1 s
  d.Pause(2s);
  d.ClickControl(IDC_LOC_CANCEL);  // at 3 s

  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(SampleAt(start + 2s).openDialogs, 1);
  EXPECT_EQ(SampleAt(start + 4s).openDialogs, 0);
}

}  // namespace
}  // namespace apptest
