// Fitting the window to its title: the first paint, a longer name, Show Seconds after a user
// resize, and an empty table.
#include <string>

#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace apptest {
namespace {

class FittingTest : public AppTest {};

TEST_F(FittingTest, FirstPaintTitlesWithTheFirstLocationAndSizesByTheTitle) {
  WriteLocations({"Kathmandu:5.75", "Adelaide:9.5"});
  StartDriver(JanuaryAt(12, 0, 0), 1500ms);

  EXPECT_EQ(Run(), 0);

  const auto& w = MainWindow();
  EXPECT_EQ(w.desc.title, "Zonalume - Kathmandu");
  EXPECT_EQ(w.desc.frame.width, 264);  // 20 characters x 8 + 2 + 3 x 34
  EXPECT_EQ(w.desc.frame.height, kFittedHeight);
  EXPECT_GE(w.raiseCount, 1) << "the fit raises and activates the window";
}

struct NameCase {
  const char* line;
  const char* title;
  int width;
};

class NameFittingTest : public AppTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameFittingTest, NamesAreFittedByTheirColumns) {
  WriteLocations({GetParam().line});
  StartDriver(JanuaryAt(12, 0, 0), 1500ms);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(MainWindow().desc.title, GetParam().title);
  EXPECT_EQ(MainWindow().desc.frame.width, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, NameFittingTest,
    ::testing::Values(
        // "Zonalume - Zürich" in UTF-8: 17 characters (18 bytes) x 8 + 2 + 3 x 34 = 240.
        NameCase{"Z\xC3\xBCrich:1", "Zonalume - Z\xC3\xBCrich", 240},
        // The same name in Latin-1 is 17 bytes, one character each: 240 as well.
        NameCase{"Z\xFCrich:1", "Zonalume - Z\xFCrich", 240},
        // Two wide ideographs (three bytes each), two columns each: 15 x 8 + 104 = 224.
        NameCase{"\xE6\x9D\xB1\xE4\xBA\xAC:9", "Zonalume - \xE6\x9D\xB1\xE4\xBA\xAC", 224}));

TEST_F(FittingTest, EmptyTableGivesTheEmptyNameTitleAndElevenCharacterWidth) {
  WriteFile("zonalume.dat", "\n\n");
  StartDriver(JanuaryAt(12, 0, 0), 1500ms);

  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(MainWindow().desc.title, "Zonalume - ");
  EXPECT_EQ(MainWindow().desc.frame.width, 192);  // 11 characters x 8 + 2 + 3 x 34
  ASSERT_FALSE(MainTexts().empty());
  EXPECT_EQ(MainTexts().front(), " 12:00:00 ") << "an empty table shows UTC";
}

TEST_F(FittingTest, LongerNameWidensTheWindowAndKeepsItsLeftAndTop) {
  // Sorted: "Aden", "Marquesas Islands"; "Aden" is preselected, the file's first is shown.
  WriteLocations({"Aden:3", "Marquesas Islands:-9.5"});
  const TimePoint start = JanuaryAt(12, 0, 0);
  auto& d = StartDriver(start, 3500ms);
  d.Pause(1500ms);
  d.ChooseMenu(IDM_LOCATION);
  d.Pause(200ms);
  d.DoubleClickListItem(IDC_LOC_LIST, 1);

  EXPECT_EQ(Run(), 0);

  const platform::Rect before = SampleAt(start + 1s).mainFrame;
  const platform::Rect after = SampleAt(start + 3s).mainFrame;
  EXPECT_EQ(before.width, 224);  // 15 characters x 8 + 2 + 3 x 34
  EXPECT_EQ(after.width, 328);   // 28 characters x 8 + 2 + 3 x 34
  EXPECT_EQ(after.height, kFittedHeight);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(MainWindow().desc.title, "Zonalume - Marquesas Islands");
  // Within a second of the choice the time shown is the new location's.
  EXPECT_EQ(MainTexts().back(), " 02:30:03 ");
}

TEST_F(FittingTest, UncheckingSecondsRestoresTheFittedSizeAndCheckingDoesNot) {
  WriteLocations({"London:0"});
  const TimePoint start = JanuaryAt(12, 0, 0);
  auto& d = StartDriver(start, 5800ms);
  d.Pause(1500ms);
  d.ResizeMainWindow(500, 150);  // at 1.5 s
  d.Pause(1s);
  d.ChooseMenu(IDM_SHOW_SECONDS);  // at 2.5 s: seconds off, size restored
  d.Pause(1s);
  d.ResizeMainWindow(400, 140);  // at 3.5 s
  d.Pause(1s);
  d.ChooseMenu(IDM_SHOW_SECONDS);  // at 4.5 s: seconds on, size kept

  EXPECT_EQ(Run(), 0);

  const int fitted = 240;  // "Zonalume - London": 17 characters x 8 + 2 + 3 x 34
  EXPECT_EQ(SampleAt(start + 2s).mainFrame.width, 500);
  EXPECT_EQ(SampleAt(start + 3s).mainFrame.width, fitted);
  EXPECT_EQ(SampleAt(start + 3s).mainFrame.height, kFittedHeight);
  EXPECT_EQ(MainWindow().desc.frame.width, 400);
  EXPECT_EQ(MainWindow().desc.frame.height, 140);
  EXPECT_EQ(MainTexts().back(), " 12:00:05 ");
  // After a user resize the text is still centred at the top of the whole new client area.
  const auto& last = driver().Paints().back();
  ASSERT_EQ(last.ops.size(), 2u);
  EXPECT_EQ(last.ops[1].rect.width, MainWindow().desc.client.width);
}

}  // namespace
}  // namespace apptest
