// The tooltip's line about the system clock, from the kernel's status and error bound.
#include "core/clock_status_note.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct StatusCase {
  bool synchronised;
  std::int64_t maxErrorMicroseconds;
  const char* note;
};

class ClockStatusNoteTable : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ClockStatusNoteTable, SaysSoOnlyWhenTheSecondMayBeWrong) {
  const StatusCase& c = GetParam();
  EXPECT_STREQ(ClockStatusNote(c.synchronised, c.maxErrorMicroseconds).text, c.note)
      << "synchronised " << c.synchronised << ", max error " << c.maxErrorMicroseconds << " us";
}

constexpr std::int64_t kS = 1'000'000;

INSTANTIATE_TEST_SUITE_P(
    Table, ClockStatusNoteTable,
    ::testing::Values(
        // Kept in step, within a second: nothing to say.
        StatusCase{true, 0, ""}, StatusCase{true, 45'000, ""}, StatusCase{true, kS, ""},
        // Kept in step, but the bound has passed a second.
        StatusCase{true, kS + 1, "The system clock may be off by up to 2 s."},
        StatusCase{true, 3 * kS, "The system clock may be off by up to 3 s."},
        // Not kept in step: the kernel's usual figure, its cap of 16 s.
        StatusCase{false, 16 * kS,
                   "The system clock is not synchronised (it may be off by up to 16 s)."},
        // Small figures in ms, counted up; none at all, no figure.
        StatusCase{false, 250'000,
                   "The system clock is not synchronised (it may be off by up to 250 ms)."},
        StatusCase{false, 1, "The system clock is not synchronised (it may be off by up to 1 ms)."},
        StatusCase{false, 999'999,
                   "The system clock is not synchronised (it may be off by up to 1000 ms)."},
        StatusCase{false, 0, "The system clock is not synchronised."},
        StatusCase{false, -5, "The system clock is not synchronised."},
        // Each unit up to two of the next.
        StatusCase{false, 119 * kS,
                   "The system clock is not synchronised (it may be off by up to 119 s)."},
        StatusCase{false, 120 * kS,
                   "The system clock is not synchronised (it may be off by up to 2 min)."},
        StatusCase{false, 120 * kS + 1,
                   "The system clock is not synchronised (it may be off by up to 3 min)."},
        StatusCase{false, 7'200 * kS,
                   "The system clock is not synchronised (it may be off by up to 2 h)."},
        StatusCase{false, 47 * 3'600 * kS,
                   "The system clock is not synchronised (it may be off by up to 47 h)."},
        StatusCase{false, 48 * 3'600 * kS,
                   "The system clock is not synchronised (it may be off by up to 2 days)."},
        // The largest figure neither overflows nor runs past the line.
        StatusCase{false, std::numeric_limits<std::int64_t>::max(),
                   "The system clock is not synchronised (it may be off by up to 106751992 "
                   "days)."}));

}  // namespace
