// Hostile zone files: a TZ that names a file the C library cannot safely read (a header that
// is not whole or not consistent, a FIFO, a device) gives the default zone, without a crash
// and without waiting for a writer.
#include "core/zone_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/system_zone.h"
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
  };
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  for (const HostileCase& c : cases) {
    dir.Write(c.name, c.bytes);
    const std::string path = dir.path() + "/" + c.name;
    EXPECT_EQ(IsUsableZoneFile(path), c.daylight.has_value()) << c.name;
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

// Every zone file of the system's database passes.
TEST(ZoneFile, TheSystemsZonesAreUsable) {
  int zones = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/zoneinfo")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, 4) || std::string(magic, 4) != "TZif") continue;
    ++zones;
    EXPECT_TRUE(IsUsableZoneFile(entry.path().string())) << entry.path();
  }
  EXPECT_GT(zones, 300);
}

}  // namespace
