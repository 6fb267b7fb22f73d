// The tooltip's line about the system clock, from the kernel's status and error bound.
#include "core/clock_sync.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct SyncCase {
  bool synchronised;
  std::int64_t maxErrorMicroseconds;
  const char* note;
};

class ClockSyncTable : public ::testing::TestWithParam<SyncCase> {};

TEST_P(ClockSyncTable, SaysSoOnlyWhenTheSecondMayBeWrong) {
  const SyncCase& c = GetParam();
  EXPECT_STREQ(ClockSyncNote({c.synchronised, c.maxErrorMicroseconds}).text, c.note)
      << "synchronised " << c.synchronised << ", max error " << c.maxErrorMicroseconds << " us";
}

constexpr std::int64_t kS = 1'000'000;

INSTANTIATE_TEST_SUITE_P(
    Table, ClockSyncTable,
    ::testing::Values(
        // Kept in step, within a second: nothing to say.
        SyncCase{true, 0, ""}, SyncCase{true, 45'000, ""}, SyncCase{true, kS, ""},
        // Kept in step, but the bound has passed a second.
        SyncCase{true, kS + 1, "The system clock may be off by up to 2 s."},
        SyncCase{true, 3 * kS, "The system clock may be off by up to 3 s."},
        // Not kept in step: the kernel's usual figure, its cap of 16 s.
        SyncCase{false, 16 * kS,
                 "The system clock is not synchronised (it may be off by up to 16 s)."},
        // Small figures in ms, counted up; none at all, no figure.
        SyncCase{false, 250'000,
                 "The system clock is not synchronised (it may be off by up to 250 ms)."},
        SyncCase{false, 1, "The system clock is not synchronised (it may be off by up to 1 ms)."},
        SyncCase{false, 999'999,
                 "The system clock is not synchronised (it may be off by up to 1000 ms)."},
        SyncCase{false, 0, "The system clock is not synchronised."},
        SyncCase{false, -5, "The system clock is not synchronised."},
        // Each unit up to two of the next.
        SyncCase{false, 119 * kS,
                 "The system clock is not synchronised (it may be off by up to 119 s)."},
        SyncCase{false, 120 * kS,
                 "The system clock is not synchronised (it may be off by up to 2 min)."},
        SyncCase{false, 120 * kS + 1,
                 "The system clock is not synchronised (it may be off by up to 3 min)."},
        SyncCase{false, 7'200 * kS,
                 "The system clock is not synchronised (it may be off by up to 2 h)."},
        SyncCase{false, 47 * 3'600 * kS,
                 "The system clock is not synchronised (it may be off by up to 47 h)."},
        SyncCase{false, 48 * 3'600 * kS,
                 "The system clock is not synchronised (it may be off by up to 2 days)."},
        // The largest figure neither overflows nor runs past the line.
        SyncCase{false, std::numeric_limits<std::int64_t>::max(),
                 "The system clock is not synchronised (it may be off by up to 106751992 "
                 "days)."}));

}  // namespace
