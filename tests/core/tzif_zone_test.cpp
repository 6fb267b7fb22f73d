// The TZif reader: the local time type at an instant from a zone file's switches, and files
// that are not whole and consistent refused.
#include "core/tzif_zone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/core/core_test_support.h"

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

struct Type {
  std::int32_t offset;
  bool daylight;
  std::uint8_t abbreviationIndex;
};

// A zone file's parts, written out by Bytes() as version 1 (32-bit times) or version 2 (an
// empty first block, then 64-bit times).
struct ZoneFile {
  std::vector<std::int64_t> times;
  std::vector<std::uint8_t> switchTypes;
  std::vector<Type> types;
  std::string abbreviations;
  std::uint32_t leapCount = 0;

  static void Put(std::string& out, std::uint64_t v, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
      out += static_cast<char>((v >> shift) & 0xff);
    }
  }
  static std::string Header(char version, std::uint32_t leap, std::uint32_t time,
                            std::uint32_t type, std::uint32_t chars) {
    std::string h = "TZif";
    h += version;
    h.append(15, '\0');
    for (std::uint32_t v : {0u, 0u, leap, time, type, chars}) Put(h, v, 4);
    return h;
  }
  std::string Block(int timeSize) const {
    std::string b;
    for (std::int64_t t : times) Put(b, static_cast<std::uint64_t>(t), timeSize);
    for (std::uint8_t i : switchTypes) b += static_cast<char>(i);
    for (const Type& t : types) {
      Put(b, static_cast<std::uint32_t>(t.offset), 4);
      b += static_cast<char>(t.daylight ? 1 : 0);
      b += static_cast<char>(t.abbreviationIndex);
    }
    b += abbreviations;
    for (std::uint32_t i = 0; i < leapCount; ++i) {
      Put(b, 0, timeSize);  // when
      Put(b, 1, 4);         // the correction then
    }
    return b;
  }
  std::string Bytes(char version) const {
    const auto n = [](std::size_t v) { return static_cast<std::uint32_t>(v); };
    const std::string header =
        Header(version, leapCount, n(times.size()), n(types.size()), n(abbreviations.size()));
    if (version == '\0') return header + Block(4);
    // The first block as zic writes it for new readers: one type, one abbreviation byte.
    return Header(version, 0, 0, 1, 1) + std::string(7, '\0') + header + Block(8);
  }
};

// Auckland's switches of 2026: NZDT until 5 April 14:00 UTC, NZST to 26 September 14:00 UTC.
// Its first type is daylight time, as a zone's first type may be.
ZoneFile Auckland() {
  ZoneFile z;
  z.times = {Utc(2026, 4, 5, 14, 0).time_since_epoch().count(),
             Utc(2026, 9, 26, 14, 0).time_since_epoch().count()};
  z.switchTypes = {1, 0};
  z.types = {{13 * 3600, true, 0}, {12 * 3600, false, 5}};
  z.abbreviations = std::string("NZDT\0NZST\0", 10);
  return z;
}

TEST(TzifZone, TheTypeOfTheLastSwitchAtOrBeforeTheInstant) {
  for (const char version : {'\0', '2', '3'}) {
    const std::optional<TzifZone> zone = TzifZone::Parse(Auckland().Bytes(version));
    ASSERT_TRUE(zone.has_value()) << int{version};
    struct Case {
      sys_seconds utc;
      long offset;
      const char* abbreviation;
    };
    for (const Case& c : {
             // Before the first switch: the first standard type, not the first type.
             Case{Utc(2026, 1, 1, 0, 0), 12 * 3600, "NZST"},
             Case{Utc(2026, 4, 5, 13, 59, 59), 12 * 3600, "NZST"},
             Case{Utc(2026, 4, 5, 14, 0), 12 * 3600, "NZST"},
             Case{Utc(2026, 9, 26, 13, 59, 59), 12 * 3600, "NZST"},
             Case{Utc(2026, 9, 26, 14, 0), 13 * 3600, "NZDT"},
             // Beyond the last switch its type holds.
             Case{Utc(2040, 7, 1, 0, 0), 13 * 3600, "NZDT"},
         }) {
      const ZoneInfo info = zone->InfoAt(c.utc);
      EXPECT_EQ(info.offset, seconds{c.offset}) << c.utc.time_since_epoch().count();
      EXPECT_STREQ(info.abbreviation, c.abbreviation) << c.utc.time_since_epoch().count();
    }
  }
}

TEST(TzifZone, AZoneOfDaylightTypesOnlyStartsWithItsFirstAndSwitchesMayGoBack) {
  ZoneFile z;
  z.times = {-5000000000LL};  // before 1901: only a 64-bit block holds it
  z.switchTypes = {1};
  z.types = {{3600, true, 0}, {7200, true, 2}};
  z.abbreviations = std::string("A\0B", 3);  // the last one ends at the end of the block
  const std::optional<TzifZone> zone = TzifZone::Parse(z.Bytes('2'));
  ASSERT_TRUE(zone.has_value());
  EXPECT_STREQ(zone->InfoAt(sys_seconds{seconds{-6000000000LL}}).abbreviation, "A");
  EXPECT_STREQ(zone->InfoAt(Utc(2026, 1, 1, 0, 0)).abbreviation, "B");
  EXPECT_EQ(zone->InfoAt(Utc(2026, 1, 1, 0, 0)).offset, seconds{7200});
}

TEST(TzifZone, FilesNotWholeOrNotConsistentAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases = {{"empty", ""}, {"no magic", "TZix" + Auckland().Bytes('2').substr(4)}};
  for (const char version : {'\0', '2'}) {
    const std::string whole = Auckland().Bytes(version);
    cases.push_back({"cut short", whole.substr(0, whole.size() - 1)});
    cases.push_back({"header only", whole.substr(0, version == '\0' ? 44 : 96)});
    ZoneFile z = Auckland();
    z.switchTypes[1] = 2;
    cases.push_back({"type index out of range", z.Bytes(version)});
    z = Auckland();
    z.types[1].abbreviationIndex = 10;
    cases.push_back({"abbreviation index out of range", z.Bytes(version)});
    z = Auckland();
    std::swap(z.times[0], z.times[1]);
    cases.push_back({"switches out of order", z.Bytes(version)});
    z = Auckland();
    z.types.clear();
    z.switchTypes.clear();
    z.times.clear();
    cases.push_back({"no type", z.Bytes(version)});
    z = Auckland();
    z.abbreviations.clear();
    cases.push_back({"no abbreviation", z.Bytes(version)});
    z = Auckland();
    z.leapCount = 1;
    cases.push_back({"leap seconds", z.Bytes(version)});
  }
  // The second header's magic is read too.
  std::string badSecond = Auckland().Bytes('2');
  badSecond[51] = 'X';
  cases.push_back({"no second magic", badSecond});
  for (const Case& c : cases) EXPECT_FALSE(TzifZone::Parse(c.bytes).has_value()) << c.what;
  ASSERT_TRUE(TzifZone::Parse(Auckland().Bytes('2')).has_value());
}

TEST(TzifZone, ReadsOnlyRegularFiles) {
  EXPECT_TRUE(ReadTzifZone("/usr/share/zoneinfo/Pacific/Auckland").has_value());
  for (const char* path : {"/usr/share/zoneinfo/Pacific", "/usr/share/zoneinfo/zone.tab",
                           "/usr/share/zoneinfo/No/Such", "/dev/zero"}) {
    EXPECT_FALSE(ReadTzifZone(path).has_value()) << path;
  }
}

}  // namespace
