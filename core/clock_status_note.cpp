#include "core/clock_status_note.h"

#include <cstdio>

#include "base/translation.h"

namespace {

constexpr std::int64_t kSecond = 1'000'000;  // microseconds

// `value` / `unit`, rounded up; both positive, so no sum can overflow.
std::int64_t DivideUp(std::int64_t value, std::int64_t unit) {
  return value / unit + (value % unit != 0 ? 1 : 0);
}

// "250 ms", "16 s", "5 min", "3 h", "4 days": below a second in ms, then each unit up to two of
// the next (so "90 s", not "2 min"), counted up, in the user's language. `micros` is positive.
void FormatBound(std::int64_t micros, char* out, std::size_t size) {
  constexpr std::int64_t kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
  std::int64_t unit = 1'000;
  const char* format = N_("%lld ms");
  if (micros >= 2 * kDay) {
    unit = kDay, format = nullptr;
  } else if (micros >= 2 * kHour) {
    unit = kHour, format = N_("%lld h");
  } else if (micros >= 2 * kMinute) {
    unit = kMinute, format = N_("%lld min");
  } else if (micros >= kSecond) {
    unit = kSecond, format = N_("%lld s");
  }
  const long long count = DivideUp(micros, unit);
  format = format != nullptr
               ? base::Translate(format)
               : base::TranslatePlural("%lld day", "%lld days", static_cast<unsigned long>(count));
  std::snprintf(out, size, format, count);
}

}  // namespace

ClockStatusNoteText ClockStatusNote(bool synchronised, std::int64_t maxErrorMicroseconds) {
  ClockStatusNoteText note{};
  const std::int64_t error = maxErrorMicroseconds;
  if (synchronised && error <= kSecond) return note;
  char bound[32] = "";
  if (error > 0) FormatBound(error, bound, sizeof bound);
  if (!synchronised && error > 0) {
    std::snprintf(
        note.text, sizeof note.text,
        base::Translate("The system clock is not synchronised (it may be off by up to %s)."),
        bound);
  } else if (!synchronised) {
    std::snprintf(note.text, sizeof note.text, "%s",
                  base::Translate("The system clock is not synchronised."));
  } else {
    std::snprintf(note.text, sizeof note.text,
                  base::Translate("The system clock may be off by up to %s."), bound);
  }
  return note;
}
