// TZ naming a zone that cannot be used: what the tooltip and standard error say, and that the
// place without a zone then shows the default daylight hour.
#include "core/own_zone_note.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/clock_state.h"
#include "core/place_clock.h"
#include "core/place_date.h"
#include "tests/core/core_test_support.h"

namespace {

struct NoteCase {
  const char* tz;
  const char* note;  // "" when nothing is said
};

class OwnZoneNoteTable : public ::testing::TestWithParam<NoteCase> {};

TEST_P(OwnZoneNoteTable, SaysWhyTheZoneCannotBeUsed) {
  const NoteCase& c = GetParam();
  EXPECT_EQ(OwnZoneProblemOf(c.tz).note, c.note) << c.tz;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnZoneNoteTable,
    ::testing::Values(
        NoteCase{":Europe/Berln", "Your zone \"Europe/Berln\" is not in the time-zone database"},
        NoteCase{"Europe/Berln", "Your zone \"Europe/Berln\" is not in the time-zone database"},
        NoteCase{":/nonexistent/zone",
                 "Your zone \"/nonexistent/zone\" is not in the time-zone database"},
        NoteCase{":Europe", "Your zone \"Europe\" is not in the time-zone database"},
        NoteCase{":/etc/hostname", "Your zone \"/etc/hostname\" is not a valid zone file"},
        NoteCase{":Europe/Berl\x1b[2J",
                 "Your zone \"Europe/Berl?[2J\" is not in the "
                 "time-zone database"},
        // Zones found, and values that name no zone of the database, say nothing.
        NoteCase{":Europe/Berlin", ""}, NoteCase{"Europe/Dublin", ""}, NoteCase{"EST5EDT", ""},
        NoteCase{"UTC", ""}, NoteCase{"garbage", ""}, NoteCase{"", ""}),
    [](const ::testing::TestParamInfo<NoteCase>& param) {
      return CaseName(param.param.tz, param.index);
    });

TEST(OwnZoneNote, TheWarningSaysWhatThePlacesFollow) {
  EXPECT_EQ(OwnZoneProblemOf(":Europe/Berln").warning,
            "zonalume: your zone \"Europe/Berln\" (TZ) is not in the time-zone database; "
            "places without a zone take the default daylight rules");
  EXPECT_EQ(OwnZoneProblemOf(":Europe/Berlin").warning, "");
}

// An empty TZDIR is no directory: the default database is used, and the zone found there.
TEST(OwnZoneNote, AnEmptyTzdirTakesTheDefaultDatabase) {
  ScopedEnv tzdir{"TZDIR", std::string()};
  EXPECT_EQ(OwnZoneProblemOf(":Europe/Berlin").note, "");
}

// The tooltip of a place without a zone ends with the note, and the default rules give the
// hour (daylight time in July, where Tokyo's rules would give none).
TEST(OwnZoneNote, InTheTooltipOfAPlaceWithoutAZone) {
  g_clockState.currentZone[0] = '\0';
  g_clockState.currentOffset = 9.0f;
  const std::chrono::sys_seconds now = Utc(2026, 7, 1, 12, 0);
  {
    ScopedEnv tz{"TZ", std::string(":Asia/Tokio")};
    EXPECT_STREQ(PlaceDate(PlaceClockAt(now).date).text,
                 "Wednesday 1 July 2026, UTC+10:00\n"
                 "Your zone \"Asia/Tokio\" is not in the time-zone database");
    EXPECT_EQ(PlaceClockAt(now).time.hour, 22);
  }
  {
    ScopedEnv tz{"TZ", std::string(":Asia/Tokyo")};
    EXPECT_STREQ(PlaceDate(PlaceClockAt(now).date).text, "Wednesday 1 July 2026, UTC+09:00");
    EXPECT_EQ(PlaceClockAt(now).time.hour, 21);
  }
  // A place whose own zone is missing too: its note first, then the user's.
  std::strcpy(g_clockState.currentZone, "Asia/Tokio");
  ScopedEnv tz{"TZ", std::string(":Asia/Tokio")};
  EXPECT_STREQ(PlaceDate(PlaceClockAt(now).date).text,
               "Wednesday 1 July 2026, UTC+10:00\n"
               "Zone \"Asia/Tokio\" is not in the time-zone database\n"
               "Your zone \"Asia/Tokio\" is not in the time-zone database");
  g_clockState.currentZone[0] = '\0';
  g_clockState.currentOffset = 0.0f;
}

// Standard error hears of each value once in a run, however often the clock asks and whatever
// values come between; the tooltip's note follows TZ at every paint.
TEST(OwnZoneNote, TheWarningIsWrittenOnceForEachValue) {
  g_clockState.currentZone[0] = '\0';
  const std::chrono::sys_seconds now = Utc(2026, 7, 1, 12, 0);
  ::testing::internal::CaptureStderr();
  for (const char* name : {"Europe/Parris", "Europe/Parris", "Europe/Romee", "Europe/Parris"}) {
    ScopedEnv tz{"TZ", ":" + std::string(name)};
    for (int tick = 0; tick < 3; ++tick) {
      const std::string date = PlaceDate(PlaceClockAt(now + std::chrono::seconds{tick}).date).text;
      EXPECT_NE(date.find(std::string("Your zone \"") + name + "\""), std::string::npos) << date;
    }
  }
  const std::string tail =
      "\" (TZ) is not in the time-zone database; places without a zone take the default daylight "
      "rules\n";
  EXPECT_EQ(
      ::testing::internal::GetCapturedStderr(),
      "zonalume: your zone \"Europe/Parris" + tail + "zonalume: your zone \"Europe/Romee" + tail);
}

}  // namespace
