#include "core/zone_name.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The one rule for places and the launcher, with the names on which the two rules it replaces
// disagreed: the core's took any byte but ':' up to 64 bytes, the launcher's letters, digits and
// "._+-" up to 100 bytes and refused neither posix, right nor the directory's other files.
TEST(ZoneName, ANameTheDatabaseMayHold) {
  const std::string zones[] = {"Pacific/Auckland",
                               "UTC",
                               "America/Argentina/Buenos_Aires",
                               "Etc/GMT+5",
                               "Etc/GMT-14",
                               "GB-Eire",
                               "W-SU",
                               std::string(64, 'a')};
  for (const std::string& name : zones) EXPECT_TRUE(IsZoneName(name)) << name;
  const std::string refused[] = {
      // Neither rule took these.
      "", "/usr/share/zoneinfo/Pacific/Auckland", "..", ".", "../zoneinfo/Pacific/Auckland",
      "Pacific/../Pacific/Auckland", "Pacific/..", "Pacific//Auckland", "Pacific/Auckland/",
      "libc:localtime", "Fixed/UTC+05:00",
      // The core's took these: bytes no zone's name has, or a piece read as an option.
      "Pacific/Auck land", "Europe/Z\xc3\xbcrich", "Europe/Berlin\nTZ=x", "-Europe/Berlin",
      "Europe/-Berlin",
      // The launcher's took these: longer than a place keeps, hidden, or no zone of a place.
      std::string(65, 'a'), std::string(100, 'a'), ".hidden/Europe/Berlin", "posix/Europe/Berlin",
      "posixrules", "right/Europe/Berlin", "Factory", "zone.tab", "tzdata.zi", "leap-seconds.list"};
  for (const std::string& name : refused) EXPECT_FALSE(IsZoneName(name)) << name;
}

// Every zone and link of the system's database as its own source lists them (tzdata.zi), but
// Factory, the zone of no place.
TEST(ZoneName, EveryNameTheDatabaseListsIsOne) {
  std::ifstream in("/usr/share/zoneinfo/tzdata.zi");
  if (!in) GTEST_SKIP() << "no /usr/share/zoneinfo/tzdata.zi";
  int names = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind, first, second;
    words >> kind >> first >> second;
    const std::string name = kind == "Z" ? first : kind == "L" ? second : "";
    if (name.empty() || name == "Factory") continue;
    ++names;
    EXPECT_TRUE(IsZoneName(name)) << name;
  }
  EXPECT_GT(names, 300);
}

}  // namespace
