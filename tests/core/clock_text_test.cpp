/*
 * Checks the text that FormatClockText builds, first for ordinary times and then for values no
 * clock would give. Whether seconds appear is not an argument but the global
 * g_clockState.showSeconds, so each case sets it before the call, and each test ends by putting
 * back a default ClockState for those that follow.
 */
#include "core/clock_text.h"

#include <gtest/gtest.h>

#include "core/clock_state.h"

namespace {

struct TextCase {
  int hour, minute, second;
  std::int16_t showSeconds;
  const char* text;
};

TEST(ClockTextFormat, HoursMinutesAndOptionalSeconds) {
  const TextCase cases[] = {{12, 0, 7, 1, " 12:00:07 "},
                            {7, 5, 0, 1, " 07:05:00 "},
                            {0, 0, 0, 1, " 00:00:00 "},
                            {23, 59, 59, 1, " 23:59:59 "},
                            {12, 0, 7, 0, " 12:00"},
                            {7, 5, 9, 0, " 07:05"},
                            // Only exactly 1 shows seconds.
                            {7, 5, 9, 2, " 07:05"},
                            {7, 5, 9, -1, " 07:05"}};
  for (const TextCase& c : cases) {
    g_clockState.showSeconds = c.showSeconds;
    ClockText t =
        FormatClockText(static_cast<std::int16_t>(c.hour), static_cast<std::int16_t>(c.minute),
                        static_cast<std::int16_t>(c.second));
    EXPECT_STREQ(t.text, c.text);
  }
  g_clockState = ClockState{};
}

// An hour of 100 pushes out the closing space, while a minute of -1 still fits. The last case
// would read " -32768:32767:-1 " in full, and its first ten characters end inside the minutes.
TEST(ClockTextFormat, ValuesOutsideTheClockRangesAsPrintfWritesThem) {
  // Each field past two digits, alone or hidden with the seconds; the text is cut at 10.
  const TextCase cases[] = {{100, 5, 9, 1, " 100:05:09"},
                            {7, -1, 9, 1, " 07:-1:09 "},
                            {7, 5, 100, 1, " 07:05:100"},
                            {7, 5, -5, 0, " 07:05"},
                            {-32768, 32767, -1, 1, " -32768:32"}};
  for (const TextCase& c : cases) {
    g_clockState.showSeconds = c.showSeconds;
    ClockText t =
        FormatClockText(static_cast<std::int16_t>(c.hour), static_cast<std::int16_t>(c.minute),
                        static_cast<std::int16_t>(c.second));
    EXPECT_STREQ(t.text, c.text) << c.hour << ":" << c.minute << ":" << c.second;
  }
  g_clockState = ClockState{};
}

}  // namespace
