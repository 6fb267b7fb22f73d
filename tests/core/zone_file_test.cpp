// Hostile zone files: a TZ or a place that names a file that is no whole, consistent zone file
// (a header that is not whole or not consistent, counts beyond the file, a FIFO, a device, a
// loop of links) gets no zone, and the reason, without a crash and without waiting for a
// writer.
#include "core/zone_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/place_zone.h"
#include "core/system_zone.h"
#include "core/zone_database.h"
#include "tests/core/core_test_support.h"

namespace {

const auto kJuly = Utc(2026, 7, 1, 12, 0);

struct Counts {
  std::uint32_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

std::string Header(char version, const Counts& c) {
  std::string h = "TZif";
  h += version;
  h.append(15, '\0');
  for (std::uint32_t v : {c.isut, c.isstd, c.leap, c.time, c.type, c.chars}) {
    for (int shift = 24; shift >= 0; shift -= 8) h += static_cast<char>((v >> shift) & 0xff);
  }
  return h;
}

// A version 1 zone of one type, UTC, without transitions: what the C library reads as UTC.
std::string UtcBlock() {
  return std::string("\0\0\0\0\0\0", 6) + std::string("UTC\0", 4);
}

std::string SystemZoneBytes(const char* name) {
  std::ifstream in(std::string("/usr/share/zoneinfo/") + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct HostileCase {
  const char* name;
  std::string bytes;
  std::optional<bool> daylight;  // SystemZoneDaylightAt in July; nothing: the default zone
};

TEST(ZoneFile, OnlyWholeConsistentHeadersAreZones) {
  const std::string berlin = SystemZoneBytes("Europe/Berlin");
  ASSERT_GT(berlin.size(), 200u) << "tzdata's Europe/Berlin is needed";
  const Counts utc{0, 0, 0, 0, 1, 4};
  const HostileCase cases[] = {
      {"whole_v1", Header('\0', utc) + UtcBlock(), false},
      {"berlin_copy", berlin, true},
      // "TZif" and 40 zero bytes: no type, no abbreviation.
      {"zero_counts", "TZif" + std::string(40, '\0'), std::nullopt},
      {"magic_only", "TZif", std::nullopt},
      {"no_types", Header('\0', Counts{0, 0, 0, 0, 0, 4}) + "UTC", std::nullopt},
      {"no_abbreviation", Header('\0', Counts{0, 0, 0, 0, 1, 0}) + UtcBlock().substr(0, 6),
       std::nullopt},
      {"indicators_not_one_a_type", Header('\0', Counts{2, 0, 0, 0, 1, 4}) + UtcBlock() + "xx",
       std::nullopt},
      {"block_cut_short", Header('\0', utc) + UtcBlock().substr(0, 9), std::nullopt},
      {"counts_beyond_the_file", Header('\0', Counts{0, 0, 0, 0xffffffff, 1, 4}) + UtcBlock(),
       std::nullopt},
      // Version 2 announces a second header and block after the first.
      {"v2_without_second_header", Header('2', utc) + UtcBlock(), std::nullopt},
      {"v2_second_header_empty", Header('2', utc) + UtcBlock() + Header('2', Counts{}),
       std::nullopt},
      {"berlin_half", berlin.substr(0, berlin.size() / 2), std::nullopt},
      // Counts near 2^32 in the 64-bit block, and a switch time at the end of the time line.
      {"v2_huge_counts",
       Header('2', utc) + UtcBlock() + Header('2', Counts{0, 0, 0, 0xfffffff0, 0xff, 0xff}) +
           std::string(64, '\0'),
       std::nullopt},
      {"v2_switch_at_the_end_of_time",
       Header('2', utc) + UtcBlock() + Header('2', Counts{0, 0, 0, 1, 1, 4}) +
           "\x7f\xff\xff\xff\xff\xff\xff\xff" + std::string(1, '\0') + UtcBlock() + "\n\n",
       std::nullopt},
      {"v2_whole",
       Header('2', utc) + UtcBlock() + Header('2', Counts{0, 0, 0, 1, 1, 4}) +
           std::string(8, '\0') + std::string(1, '\0') + UtcBlock() + "\nUTC0\n",
       false},
  };
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  for (const HostileCase& c : cases) {
    dir.Write(c.name, c.bytes);
    const std::string path = dir.path() + "/" + c.name;
    const ZoneLookup& lookup = LoadZoneFile(path);
    EXPECT_EQ(lookup.Zone() != nullptr, c.daylight.has_value()) << c.name;
    EXPECT_EQ(lookup.error,
              c.daylight.has_value() ? ZoneFileError::kNone : ZoneFileError::kNotAZone)
        << c.name;
    ScopedEnv tz{"TZ", ":" + path};
    EXPECT_EQ(SystemZoneDaylightAt(":" + path, kJuly), c.daylight) << c.name;
  }
}

TEST(ZoneFile, FifosAreNotZonesAndNeverWaited) {
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  const std::string fifo = dir.path() + "/zone.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WithoutWaitingFor(fifo, [&] {
    ScopedEnv tz{"TZ", ":" + fifo};
    EXPECT_EQ(SystemZoneDaylightAt(":" + fifo, kJuly), std::nullopt);
  });

  // A FIFO in the database's place of a zone name.
  ASSERT_EQ(::mkdir((dir.path() + "/Europe").c_str(), 0700), 0);
  const std::string berlin = dir.path() + "/Europe/Berlin";
  ASSERT_EQ(::mkfifo(berlin.c_str(), 0600), 0);
  ScopedEnv tzdir{"TZDIR", dir.path()};
  WithoutWaitingFor(berlin, [&] {
    ScopedEnv tz{"TZ", std::string("Europe/Berlin")};
    EXPECT_EQ(SystemZoneDaylightAt("Europe/Berlin", kJuly), std::nullopt);
  });
}

// Why a file gave no zone: missing (a directory is a region, not a zone), unreadable (a loop
// of links) or no zone file (a FIFO, a device, a file over 1 MiB).
TEST(ZoneFile, TheReasonIsKept) {
  ScopedTempDir dir;
  ASSERT_EQ(::mkdir((dir.path() + "/Region").c_str(), 0700), 0);
  ASSERT_EQ(::symlink("loop_b", (dir.path() + "/loop_a").c_str()), 0);
  ASSERT_EQ(::symlink("loop_a", (dir.path() + "/loop_b").c_str()), 0);
  dir.Write("big", std::string((std::size_t{1} << 20) + 1, 'x'));
  struct Case {
    std::string path;
    ZoneFileError error;
    int errorNumber;
  };
  const Case cases[] = {
      {dir.path() + "/No_Such", ZoneFileError::kMissing, 0},
      {dir.path() + "/big/Zone", ZoneFileError::kMissing, 0},
      {dir.path() + "/Region", ZoneFileError::kMissing, 0},
      {dir.path() + "/loop_a", ZoneFileError::kUnreadable, ELOOP},
      {dir.path() + "/big", ZoneFileError::kNotAZone, 0},
      {"/dev/zero", ZoneFileError::kNotAZone, 0},
  };
  for (const Case& c : cases) {
    const ZoneFileBytes read = ReadZoneFile(c.path);
    EXPECT_EQ(read.error, c.error) << c.path;
    EXPECT_EQ(read.errorNumber, c.errorNumber) << c.path;
    const ZoneLookup& lookup = LoadZoneFile(c.path);
    EXPECT_EQ(lookup.Zone(), nullptr) << c.path;
    EXPECT_EQ(lookup.error, c.error) << c.path;
  }
  // A place's zone under a TZDIR of its own says the same in its note.
  ScopedEnv tzdir{"TZDIR", dir.path()};
  EXPECT_EQ(PlaceZoneNote("loop_a", FindPlaceZone("loop_a")),
            "Zone \"loop_a\" cannot be read (Too many levels of symbolic links)");
  EXPECT_EQ(PlaceZoneNote("Region", FindPlaceZone("Region")),
            "Zone \"Region\" is not in the time-zone database");
  EXPECT_EQ(PlaceZoneNote("big", FindPlaceZone("big")), "Zone \"big\" is not a valid zone file");
}

}  // namespace
