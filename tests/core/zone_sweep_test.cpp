// Every zone of the database (TZDIR, by default /usr/share/zoneinfo) as the clock reads it,
// against the C library's localtime_r under TZ set to that zone: the offset, the daylight flag
// and the abbreviation weekly from 1970 to 2100, on both sides of every switch either of them
// makes, and at instants of 2200 and 9999, long after the last switch a file lists. ctest runs
// it on the system's files and on the same data compiled slim (tests/core/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/place_zone.h"
#include "core/zone_database.h"
#include "core/zone_name.h"

namespace {

namespace fs = std::filesystem;

struct Answer {
  long offset;
  bool daylight;
  std::string abbreviation;
  bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Answer& a) {
  return os << a.abbreviation << " (" << a.offset << " s" << (a.daylight ? ", daylight" : "")
            << ")";
}

std::string Iso(std::int64_t t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm utc{};
  ::gmtime_r(&tt, &utc);
  std::ostringstream os;
  os << std::put_time(&utc, "%Y-%m-%dT%H:%M:%SZ") << " (" << t << ")";
  return os.str();
}

// What the sweep found in the database's directory: the zones, and what it passed over.
struct Database {
  std::vector<std::string> zones;
  std::vector<std::string> passedOver;  // entries that could not be looked at, with why
};

bool StartsAsZoneFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, 4) && std::string(magic, 4) == "TZif";
}

// The zone names (IsZoneName) whose files are zone files. Walking never
// throws: an entry that cannot be read (a loop of links, no permission) is passed over and
// named, so that a stray file of the host's cannot end the run.
const Database& TheDatabase() {
  static const Database database = [] {
    Database d;
    const fs::path root = ZoneDirectory();
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
      d.passedOver.push_back(root.string() + ": " + ec.message());
      return d;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
      if (ec) {
        d.passedOver.push_back(it->path().string() + ": " + ec.message());
        ec.clear();
        continue;
      }
      const std::string name = it->path().lexically_relative(root).string();
      if (it.depth() == 0 && it->is_directory(ec) && !IsZoneName(name)) {
        it.disable_recursion_pending();  // posix/, right/
        continue;
      }
      const bool regular = it->is_regular_file(ec);
      if (ec) {
        d.passedOver.push_back(name + ": " + ec.message());
        ec.clear();
        continue;
      }
      if (!regular || !IsZoneName(name)) continue;
      if (StartsAsZoneFile(it->path())) d.zones.push_back(name);
    }
    std::sort(d.zones.begin(), d.zones.end());
    return d;
  }();
  return database;
}

// The C library's answer under TZ as tzset() last read it.
Answer Libc(std::int64_t t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm local{};
  ::localtime_r(&tt, &local);
  return Answer{local.tm_gmtoff, local.tm_isdst > 0, local.tm_zone != nullptr ? local.tm_zone : ""};
}

Answer Clock(const TimeZone& zone, std::int64_t t) {
  const ZoneInfo info = ZoneInfoAt(zone, t);
  return Answer{static_cast<long>(info.offset), info.is_dst, info.abbr};
}

// The instant, between `before` (one answer) and `after` (another), where the C library's
// answer changes.
std::int64_t LibcSwitch(std::int64_t before, std::int64_t after) {
  const Answer first = Libc(before);
  while (after - before > 1) {
    const std::int64_t mid = before + (after - before) / 2;
    (Libc(mid) == first ? before : after) = mid;
  }
  return after;
}

class ZoneSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(ZoneSweep, AgreesWithTheCLibrary) {
  const std::string& name = GetParam();
  const ZoneLookup& lookup = FindPlaceZone(name);
  ASSERT_EQ(::setenv("TZ", (":" + name).c_str(), 1), 0);
  ::tzset();
  // A zone the C library cannot read it takes as UTC named after the zone's leading letters.
  // Such a file (a stray one of the host's, say) is no case for the sweep: it is skipped.
  std::string letters;
  for (char c : name) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    letters += c;
  }
  constexpr std::int64_t kJanuary2026 = 1767225600;
  const Answer unread{0, false, letters};
  if (Libc(kJanuary2026) == unread &&
      (lookup.Zone() == nullptr || Clock(*lookup.Zone(), kJanuary2026) != unread)) {
    GTEST_SKIP() << name << ": the C library cannot read this zone's file";
  }
  ASSERT_NE(lookup.Zone(), nullptr) << name << ": " << PlaceZoneNote(name, lookup);
  const TimeZone& zone = *lookup.Zone();

  std::set<std::int64_t> instants;
  constexpr std::int64_t kWeek = 7 * 86400;
  constexpr std::int64_t k1970 = 0;
  constexpr std::int64_t k2100 = 4102444800;
  for (std::int64_t t = k1970; t < k2100; t += kWeek) {
    instants.insert(t);
    // Both sides of each of the C library's switches within the week, found an hour at a
    // time, then to the second.
    if (Libc(t) == Libc(t + kWeek)) continue;
    for (std::int64_t h = t; h < t + kWeek; h += 3600) {
      if (!(Libc(h) == Libc(h + 3600))) {
        const std::int64_t at = LibcSwitch(h, h + 3600);
        instants.insert({at - 1, at, at + 1});
      }
    }
  }
  // Both sides of each of the clock's own switches.
  // The civil time just after a switch, at the new offset ("post"), is the switch itself.
  using Instant = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;
  TimeZone::civil_transition transition;
  for (Instant t{std::chrono::seconds{k1970 - 1}}; zone.next_transition(t, &transition);) {
    const Instant next = zone.lookup(transition.to).post;
    ASSERT_GT(next, t) << name << ": the switches after " << Iso(t.time_since_epoch().count());
    t = next;
    const std::int64_t s = t.time_since_epoch().count();
    if (s >= k2100) break;
    instants.insert({s - 1, s, s + 1});
  }
  // Long after the last listed switch: winter and summer noon, and the turn of the year.
  for (const std::int64_t t : {7263950400LL, 7279588800LL, 7289567999LL,           // 2200
                               253379217600LL, 253395028800LL, 253402300799LL}) {  // 9999
    instants.insert(t);
  }

  // On another database (the slim one), an instant where the C library reads that file
  // otherwise than it reads the system's file of the same zone, from the same data, is judged
  // by the system's file: the C library itself then disagrees about the data.
  const std::string systemFile = "/usr/share/zoneinfo/" + name;
  const bool otherDatabase = ZoneDirectory() != "/usr/share/zoneinfo";
  int wrong = 0;
  int libcDisagrees = 0;
  for (const std::int64_t t : instants) {
    const Answer libc = Libc(t);
    const Answer clock = Clock(zone, t);
    if (clock == libc) continue;
    if (otherDatabase) {
      ::setenv("TZ", (":" + systemFile).c_str(), 1);
      ::tzset();
      const Answer fromSystemFile = Libc(t);
      ::setenv("TZ", (":" + name).c_str(), 1);
      ::tzset();
      if (clock == fromSystemFile) {
        if (++libcDisagrees <= 3) {
          std::cout << name << " at " << Iso(t) << ": the C library reads " << libc
                    << " from this file and " << fromSystemFile << " from " << systemFile
                    << "; the clock says " << clock << '\n';
        }
        continue;
      }
    }
    if (++wrong <= 5) {
      ADD_FAILURE() << name << " at " << Iso(t) << ": the clock says " << clock
                    << ", the C library " << libc;
    }
  }
  EXPECT_EQ(wrong, 0) << name << ": " << wrong << " of " << instants.size() << " instants differ";
}

INSTANTIATE_TEST_SUITE_P(Database, ZoneSweep, ::testing::ValuesIn(TheDatabase().zones),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string id;
                           for (char c : param.param) {
                             id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return id + "_" + std::to_string(param.index);
                         });

// The walk found the database, and says what it could not look at.
TEST(ZoneSweepDatabase, HoldsTheZones) {
  const Database& d = TheDatabase();
  for (const std::string& entry : d.passedOver) std::cout << "passed over: " << entry << '\n';
  EXPECT_GT(d.zones.size(), 300u) << ZoneDirectory();
}

}  // namespace
