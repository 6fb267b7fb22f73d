// Finding a place by the name given to --place or by the system's zone, and moving its line
// to the top of a zonalume.dat text.
#include "launcher/place_order.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/location_parser.h"
#include "tests/support/scoped_temp_dir.h"

namespace {

const LocationTable& Table(const std::string& text) {
  static LocationTable table;  // large: kept off the stack
  ParseLocationText(text, table);
  return table;
}

const std::string kList =
    "New York:-5:America/New_York\n"
    "Newcastle:10:Australia/Sydney\n"
    "Auckland:12:Pacific/Auckland\n"
    "Paris:1\n"
    "paris:1\n"
    "Mumbai:5.5:Asia/Kolkata\n"
    "New Delhi:5.5:Asia/Kolkata\n";

TEST(FindPlace, ExactThenTheOneMatchWithoutCase) {
  const LocationTable& t = Table(kList);
  EXPECT_EQ(FindPlace(t, "Auckland").record, 2);
  EXPECT_EQ(FindPlace(t, "auckland").record, 2);
  EXPECT_EQ(FindPlace(t, "NEW YORK").record, 0);
  EXPECT_EQ(FindPlace(t, "paris").record, 4);  // exact wins over the other case
  EXPECT_EQ(FindPlace(t, "Paris").record, 3);
}

TEST(FindPlace, AmbiguousAndUnknownNamesListTheCloseMatches) {
  const LocationTable& t = Table(kList);
  const PlaceSearch several = FindPlace(t, "PARIS");
  EXPECT_EQ(several.record, -1);
  EXPECT_TRUE(several.ambiguous);
  EXPECT_EQ(several.close, (std::vector<std::string>{"Paris", "paris"}));

  const PlaceSearch slip = FindPlace(t, "Aukland");
  EXPECT_EQ(slip.record, -1);
  EXPECT_FALSE(slip.ambiguous);
  EXPECT_EQ(slip.close, (std::vector<std::string>{"Auckland"}));

  EXPECT_EQ(FindPlace(t, "new").close,
            (std::vector<std::string>{"New York", "Newcastle", "New Delhi"}));
  EXPECT_TRUE(FindPlace(t, "Reykjavik").close.empty());

  EXPECT_EQ(PlaceNotFoundMessage("Aukland", slip, "F"),
            "no place is named \"Aukland\" in F; close matches:\n  Auckland\n");
  EXPECT_EQ(PlaceNotFoundMessage("PARIS", several, "F"),
            "\"PARIS\" names several places in F; give one exactly as it is written:\n"
            "  Paris\n  paris\n");
  EXPECT_EQ(PlaceNotFoundMessage("Reykjavik", FindPlace(t, "Reykjavik"), "F"),
            "no place is named \"Reykjavik\" in F\n");
}

TEST(FindPlaceOfZone, TheFirstPlaceOfTheZone) {
  const LocationTable& t = Table(kList);
  EXPECT_EQ(FindPlaceOfZone(t, "Asia/Kolkata"), 5);
  EXPECT_EQ(FindPlaceOfZone(t, "Pacific/Auckland"), 2);
  EXPECT_EQ(FindPlaceOfZone(t, "Etc/UTC"), -1);
  EXPECT_EQ(FindPlaceOfZone(t, ""), -1);  // places without a zone are no match
}

TEST(WithPlaceFirst, MovesOneLineAndKeepsEveryOther) {
  struct Case {
    std::string text;
    int record;
    std::string moved;
  };
  const Case cases[] = {
      {"A:1\nB:2\nC:3\n", 1, "B:2\nA:1\nC:3\n"},
      {"A:1\nB:2\nC:3\n", 2, "C:3\nA:1\nB:2\n"},
      {"A:1\nB:2\nC:3", 2, "C:3\nA:1\nB:2"},  // a last line without its line feed
      {"A:1\nB:2\nC:3\n", 0, "A:1\nB:2\nC:3\n"},
      {"\n\nA:1\n\nB:2\n", 1, "B:2\n\n\nA:1\n\n"},  // empty lines count for no place
      {"\n\nA:1\n", 0, "\n\nA:1\n"},
      {"A:1\r\nB:2\r\n", 1, "B:2\r\nA:1\r\n"},
      {"A:1\nB:2\n", 5, "A:1\nB:2\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithPlaceFirst(c.text, c.record), c.moved) << c.text << " record " << c.record;
  }
}

// First use: the shipped place of the system's zone, from the /etc/localtime link (a posix/
// one too), else /etc/timezone; -1 for a zone no shipped place has, or none at all.
TEST(FindPlaceOfSystemZone, TheShippedPlaceOfTheMachinesZone) {
  static LocationTable shipped;
  std::ifstream in(std::string(ZL_SHIPPED_DATA) + "/zonalume.dat", std::ios::binary);
  ParseLocationText(std::string(std::istreambuf_iterator<char>(in), {}), shipped);
  ScopedTempDir dir;
  const std::string localtime = dir.path() + "/localtime";
  const std::string timezone = dir.path() + "/timezone";
  struct Case {
    const char* link;      // the target of localtime, or null for none
    const char* timezone;  // the text of timezone, or null for none
    const char* place;     // the place found, or null
  };
  const Case cases[] = {
      {"/usr/share/zoneinfo/Pacific/Auckland", nullptr, "Auckland"},
      {"/usr/share/zoneinfo/posix/Europe/Paris", "Asia/Tokyo\n", "Paris"},
      {"/usr/share/zoneinfo/Etc/UTC", nullptr, nullptr},
      {nullptr, "Asia/Kolkata\n", "New Delhi"},  // the first of the zone's places
      {"/usr/share/zoneinfo/Asia/Kathmandu", nullptr, "Kathmandu"},
      {nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(localtime);
    std::filesystem::remove(timezone);
    if (c.link != nullptr) std::filesystem::create_symlink(c.link, localtime);
    if (c.timezone != nullptr) std::ofstream(timezone) << c.timezone;
    const int found = FindPlaceOfSystemZone(shipped, localtime, timezone);
    const std::string label =
        std::string(c.link ? c.link : "-") + " " + (c.timezone ? c.timezone : "-");
    if (c.place == nullptr) {
      EXPECT_EQ(found, -1) << label;
    } else {
      ASSERT_GE(found, 0) << label;
      EXPECT_STREQ(shipped.records[found].name, c.place) << label;
    }
  }
}

}  // namespace
