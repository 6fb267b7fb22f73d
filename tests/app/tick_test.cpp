// The tick: the clock text once a second, with and without seconds, the hourly chime, and
// a change of the system clock while the program runs.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/api/win_api.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace apptest {
namespace {

class TickTest : public AppTest {};

TEST_F(TickTest, EachSecondShowsTheNextTimeWithSeconds) {
  WriteLocations({"Bombay:5.5"});
  StartDriver(JanuaryAt(12, 40, 58, 300), 2500ms);

  EXPECT_EQ(Run(), 0);

  // The first paint and the repaint after its fit, then one paint per second.
  const std::vector<std::string> texts = MainTexts();
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts.front(), " 18:10:58 ");
  std::vector<std::string> afterStart(texts.end() - 2, texts.end());
  EXPECT_EQ(afterStart, (std::vector<std::string>{" 18:10:59 ", " 18:11:00 "}));
}

TEST_F(TickTest, WithoutSecondsTheTextIsHoursAndMinutes) {
  WriteLocations({"St. John's:-3.5"});
  StartDriver(JanuaryAt(12, 10, 0), 1500ms);

  EXPECT_EQ(Run("s"), 0);

  for (const std::string& text : MainTexts()) EXPECT_EQ(text, " 08:40");
}

TEST_F(TickTest, TextIsDrawnCentredAtTheTopOfTheWhiteClientArea) {
  WriteLocations({"London:0"});
  StartDriver(JanuaryAt(12, 0, 7), 1500ms);

  EXPECT_EQ(Run(), 0);

  const auto& paint = driver().Paints().back();
  ASSERT_EQ(paint.ops.size(), 2u);
  const platform::Rect client = MainWindow().desc.client;
  EXPECT_EQ(paint.ops[0].kind, platform::DrawOp::Kind::kFillRect);
  EXPECT_EQ(paint.ops[0].color, 0xFFFFFFu);
  EXPECT_EQ(paint.ops[0].rect.width, client.width);
  EXPECT_EQ(paint.ops[0].rect.height, client.height);
  EXPECT_EQ(paint.ops[1].kind, platform::DrawOp::Kind::kText);
  EXPECT_EQ(paint.ops[1].text, " 12:00:08 ");
  EXPECT_EQ(paint.ops[1].align, platform::TextAlign::kCenter);  // DT_CENTER
  EXPECT_FALSE(paint.ops[1].clipToRect);                        // DT_NOCLIP
  EXPECT_EQ(paint.ops[1].rect.y, 0);
  EXPECT_EQ(paint.ops[1].rect.width, client.width);
}

struct ChimeCase {
  const char* name;
  const char* commandLine;
  int startHour, startMinute;  // the run covers startHour:startMinute:57 to :03 past
  std::size_t beeps;
};
void PrintTo(const ChimeCase& c, std::ostream* os) {
  *os << c.name;
}

class ChimeTest : public AppTest, public ::testing::WithParamInterface<ChimeCase> {};

TEST_P(ChimeTest, BeepsOnceOnTheShownFullHourOnlyWhenOn) {
  const ChimeCase& c = GetParam();
  WriteLocations({"Bombay:5.5"});
  const TimePoint start = JanuaryAt(c.startHour, c.startMinute, 57);
  StartDriver(start, 6s);

  EXPECT_EQ(Run(c.commandLine), 0);

  ASSERT_EQ(driver().Beeps().size(), c.beeps);
  for (TimePoint at : driver().Beeps()) {
    // The shown full hour begins three seconds into the run.
    EXPECT_GE(at, start + 3s);
    EXPECT_LT(at, start + 4s);
  }
}

INSTANTIATE_TEST_SUITE_P(Chime, ChimeTest,
                         ::testing::Values(ChimeCase{"OnAtTheLocationsFullHour", "c", 12, 29, 1},
                                           ChimeCase{"OnAtTheUtcFullHour", "c", 11, 59, 0},
                                           ChimeCase{"Off", "", 12, 29, 0},
                                           ChimeCase{"OnWithoutSeconds", "cs", 12, 29, 1},
                                           ChimeCase{"OnThenOff", "cc", 12, 29, 0}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Behind an open menu the clock keeps ticking: the timer and the paints come at each second,
// the full hour chimes once, at its second, and a command given meanwhile is carried out after
// the menu closes.
TEST_F(TickTest, BehindAnOpenMenuTheClockTicksChimesAndInputWaits) {
  WriteLocations({"Bombay:5.5"});
  const TimePoint start = JanuaryAt(12, 29, 57, 500);  // 17:59:57 in Bombay
  const TimePoint menuClosed = start + 4s;
  StartDriver(start, 5600ms);
  driver().Pause(200ms);
  driver().OpenMenuFor(3800ms);
  driver().Pause(1s);  // chosen while the menu is open
  driver().ChooseMenu(IDM_SHOW_SECONDS);

  EXPECT_EQ(Run("c"), 0);

  EXPECT_TRUE(driver().ScriptErrors().empty());
  std::vector<std::pair<TimePoint, std::string>> whileOpen;
  for (const auto& p : driver().Paints()) {
    if (p.window == driver().MainWindow() && p.at > start + 200ms && p.at < menuClosed) {
      whileOpen.emplace_back(p.at, p.ops.back().text);
    }
  }
  const std::vector<std::pair<TimePoint, std::string>> expected{
      {JanuaryAt(12, 29, 58), " 17:59:58 "},
      {JanuaryAt(12, 29, 59), " 17:59:59 "},
      {JanuaryAt(12, 30, 0), " 18:00:00 "},
      {JanuaryAt(12, 30, 1), " 18:00:01 "}};
  EXPECT_EQ(whileOpen, expected);
  EXPECT_EQ(driver().Beeps(), std::vector<TimePoint>{JanuaryAt(12, 30, 0)});
  // The command comes after the menu: the first paint without seconds is at its closing.
  TimePoint firstWithout = TimePoint::max();
  for (const auto& p : driver().Paints()) {
    if (p.window == driver().MainWindow() && p.ops.back().text == " 18:00") {
      firstWithout = std::min(firstWithout, p.at);
    }
  }
  EXPECT_EQ(firstWithout, menuClosed);
  EXPECT_FALSE(MainWindow().menuChecks.at(IDM_SHOW_SECONDS));
}

struct ClockSetCase {
  const char* name;
  std::chrono::milliseconds change;
};
void PrintTo(const ClockSetCase& c, std::ostream* os) {
  *os << c.name;
}

// " hh:mm:ss " of the UTC second that holds t (London shows UTC in January).
std::string UtcText(TimePoint t) {
  const long long s = std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count();
  char text[16];
  std::snprintf(text, sizeof text, " %02lld:%02lld:%02lld ", s / 3600 % 24, s / 60 % 60, s % 60);
  return text;
}

class ClockSetTest : public AppTest, public ::testing::WithParamInterface<ClockSetCase> {};

TEST_P(ClockSetTest, TheShownTimeFollowsWithinASecondThenTicksEachSecond) {
  const ClockSetCase& c = GetParam();
  WriteLocations({"London:0"});
  const TimePoint start = JanuaryAt(12, 40, 58, 300);
  StartDriver(start, 6s);
  driver().Pause(2500ms);
  driver().SetClock(c.change);
  const TimePoint setAt = start + 2500ms + c.change;  // on the new clock

  EXPECT_EQ(Run(), 0);

  // The main window's paints after the clock was set: from the first one that is not later
  // than the one before it, or that falls after the set on the old clock.
  std::vector<TimePoint> after;
  TimePoint previous{};
  for (const auto& p : driver().Paints()) {
    if (p.window != driver().MainWindow()) continue;
    if (after.empty() && p.at >= previous && p.at <= start + 2500ms) {
      previous = p.at;
      continue;
    }
    after.push_back(p.at);
    EXPECT_EQ(p.ops.back().text, UtcText(p.at));
  }
  // The new time within a second, then one paint at each whole second to the end of the run.
  ASSERT_FALSE(after.empty());
  EXPECT_GE(after.front(), setAt);
  EXPECT_LE(after.front(), setAt + 1s);
  for (std::size_t i = 1; i < after.size(); ++i) {
    EXPECT_EQ(after[i], std::chrono::ceil<std::chrono::seconds>(after[i - 1] + 1ms)) << i;
  }
  EXPECT_EQ(after.back(), std::chrono::floor<std::chrono::seconds>(start + 6s + c.change));
}

INSTANTIATE_TEST_SUITE_P(ClockSet, ClockSetTest,
                         ::testing::Values(ClockSetCase{"BackAnHour", -std::chrono::hours{1}},
                                           ClockSetCase{"ForwardADay", std::chrono::hours{24}},
                                           ClockSetCase{"BackANtpStep", -350ms},
                                           ClockSetCase{"ForwardANtpStep", 350ms},
                                           ClockSetCase{"BackTwoSeconds", -2s}),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace apptest
