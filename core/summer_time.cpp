#include "core/summer_time.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace {

// How far the search for a period on standard time goes either way: enough for war time,
// when summer and double summer time followed each other for years.
constexpr int kMaxSteps = 12;

struct Period {
  std::int64_t begin = std::numeric_limits<std::int64_t>::min();  // first second
  std::int64_t end = std::numeric_limits<std::int64_t>::max();    // first second after
  int offset = 0;
  bool daylight = false;  // the data's flag
  bool hasBefore = false;
  bool hasAfter = false;
};

Period PeriodAt(const TimeZone& zone, std::int64_t t) {
  Period p;
  const ZoneInstant at{std::chrono::seconds{t}};
  const ZoneInfo info = zone.lookup(at);
  p.offset = info.offset;
  p.daylight = info.is_dst;
  TimeZone::civil_transition tr;
  // A switch exactly at `t` starts this period, so the search for the one before starts a
  // second later.
  if (zone.prev_transition(at + std::chrono::seconds{1}, &tr)) {
    const std::int64_t begin = zone.lookup(tr.to).trans.time_since_epoch().count();
    if (begin <= t) {
      p.begin = begin;
      p.hasBefore = true;
    }
  }
  if (zone.next_transition(at, &tr)) {
    const std::int64_t end = zone.lookup(tr.to).trans.time_since_epoch().count();
    if (end > t) {
      p.end = end;
      p.hasAfter = true;
    }
  }
  return p;
}

// The period before `p` (forward = false) or after it.
bool Neighbour(const TimeZone& zone, const Period& p, bool forward, Period& out) {
  if (forward ? !p.hasAfter : !p.hasBefore) return false;
  out = PeriodAt(zone, forward ? p.end : p.begin - 1);
  return true;
}

int StandardOffsetOf(const TimeZone& zone, const Period& p) {
  if (p.daylight) {
    for (const bool forward : {false, true}) {
      Period each = p;
      for (int step = 0; step < kMaxSteps && Neighbour(zone, each, forward, each); ++step) {
        if (!each.daylight) return std::min(each.offset, p.offset);
      }
    }
    return p.offset;  // daylight time as far as the data goes: nothing to compare with
  }
  Period before, after;
  if (Neighbour(zone, p, false, before) && Neighbour(zone, p, true, after) && before.daylight &&
      after.daylight && before.offset < p.offset && after.offset < p.offset) {
    return std::min(before.offset, after.offset);
  }
  return p.offset;
}

}  // namespace

int StandardOffsetAt(const TimeZone& zone, std::int64_t unixSeconds) {
  return StandardOffsetOf(zone, PeriodAt(zone, unixSeconds));
}

bool SummerTimeAt(const TimeZone& zone, std::int64_t unixSeconds) {
  static std::optional<TimeZone> lastZone;  // a handle: copied and compared cheaply
  static Period last;
  static bool lastAnswer = false;
  if (lastZone != zone || unixSeconds < last.begin || unixSeconds >= last.end) {
    last = PeriodAt(zone, unixSeconds);
    lastAnswer = last.offset > StandardOffsetOf(zone, last);
    lastZone = zone;
  }
  return lastAnswer;
}
