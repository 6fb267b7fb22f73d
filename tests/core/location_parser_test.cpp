#include "core/location_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/core/core_test_support.h"

namespace {

using Records = std::vector<std::pair<std::string, float>>;

Records Loaded(const LocationTable& table) {
  Records out;
  for (int i = 0; i < table.count; ++i) {
    out.emplace_back(table.records[i].name, table.records[i].offsetHours);
  }
  return out;
}

// The table is shared by all calls, so each call overwrites the records of the one before. Loaded
// copies the names into strings of their own, which lets a test hold two results at once, as
// CrLfLoadsTheSameAsLf does.
Records Parse(std::string_view text) {
  static LocationTable table;  // large: keep it off the stack
  ParseLocationText(text, table);
  return Loaded(table);
}

struct ParseCase {
  const char* label;
  // A std::string and not a C string, because some cases hold a NUL inside the text and need an
  // explicit length to keep what follows it.
  std::string text;
  Records expected;
};

class LocationText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LocationText, GivesTheRecordsInFileOrder) {
  EXPECT_EQ(Parse(GetParam().text), GetParam().expected);
}

// Feeding the same text in pieces of every small size gives the same table.
TEST_P(LocationText, DoesNotDependOnHowTheTextIsChunked) {
  // One table serves all seven rounds, so the comparison holds only if each new parser starts it
  // empty instead of adding to the records of the round before.
  static LocationTable table;
  const std::string& text = GetParam().text;
  for (std::size_t chunk = 1; chunk <= 7; ++chunk) {
    LocationParser parser(table);
    for (std::size_t at = 0; at < text.size(); at += chunk) {
      if (!parser.Feed(text.data() + at, std::min(chunk, text.size() - at))) break;
    }
    // Runs even when Feed has returned false, and tells the parser that a last line without a line
    // feed, such as "Tokyo:9", is over.
    parser.Finish();
    EXPECT_EQ(Loaded(table), GetParam().expected) << "chunks of " << chunk;
  }
}

// The offset ends at the first character that cannot continue a number, so "5,5" gives 5 and
// "9.5\r" gives 9.5. A line of no bytes is skipped, but one that holds just a CR is not empty: it
// loads as a place named "\r" with offset 0. In the same way ":::" gives a record with an empty
// name.
INSTANTIATE_TEST_SUITE_P(
    Table, LocationText,
    ::testing::Values(
        ParseCase{"Simple", "Adelaide:9.5\n", {{"Adelaide", 9.5f}}},
        ParseCase{"OneLineNoLineFeed", "Tokyo:9", {{"Tokyo", 9.0f}}}, ParseCase{"Empty", "", {}},
        ParseCase{"OnlyLineFeeds", "\n\n\n", {}},
        ParseCase{"EmptyLinesSkipped",
                  "\n\nLondon:0\n\n\nTokyo:9\n\n",
                  {{"London", 0.0f}, {"Tokyo", 9.0f}}},
        ParseCase{"CrLfKeepsCrInEmptyLookingLines",
                  "London:0\r\n\r\nTokyo:9\r\n\x1a",
                  {{"London", 0.0f}, {"\r", 0.0f}, {"Tokyo", 9.0f}, {"\x1a", 0.0f}}},
        ParseCase{"CrInNameWithoutColon", "Nowhere\r\n", {{"Nowhere\r", 0.0f}}},
        ParseCase{"SpacesStayInTheName",
                  "New York:-5\nSan Jose :-8\n",
                  {{"New York", -5.0f}, {"San Jose ", -8.0f}}},
        ParseCase{"RunsOfColons",
                  "Tokyo::9\n::Lima:-5\nA:1:2:3\n",
                  {{"Tokyo", 9.0f}, {"Lima", -5.0f}, {"A", 1.0f}}},
        ParseCase{"NoOffsetText",
                  "Nowhere\nNothing:\n:::\n",
                  {{"Nowhere", 0.0f}, {"Nothing", 0.0f}, {"", 0.0f}}},
        ParseCase{
            "OffsetTextForms",
            "A:5,5\nB:9.5\r\nC: -3.5\nD:x\nE:12.75\nF:-9.5\n",
            {{"A", 5.0f}, {"B", 9.5f}, {"C", -3.5f}, {"D", 0.0f}, {"E", 12.75f}, {"F", -9.5f}}},
        ParseCase{"DuplicatesKept", "Paris:1\nParis:1\n", {{"Paris", 1.0f}, {"Paris", 1.0f}}},
        ParseCase{"NulEndsTheText",
                  std::string("London:0\nTok\0yo:9\nParis:1\n", 25),
                  {{"London", 0.0f}, {"Tok", 0.0f}}},
        ParseCase{
            "NulRightAfterALineFeed", std::string("London:0\n\0Paris:1\n", 18), {{"London", 0.0f}}},
        ParseCase{"EightBitNamesKept", "Z\xfcrich:1\n", {{"Z\xfcrich", 1.0f}}}),
    [](const auto& i) { return std::string(i.param.label); });

TEST(LocationTextFixtures, CrLfLoadsTheSameAsLf) {
  Records lf = Parse(Fixture("lf.dat"));
  ASSERT_EQ(lf.size(), 4u);
  Records crlf = Parse(Fixture("crlf.dat"));
  ASSERT_EQ(crlf.size(), 4u);
  for (std::size_t i = 0; i < lf.size(); ++i) {
    EXPECT_EQ(crlf[i].second, lf[i].second);
    EXPECT_EQ(crlf[i].first, lf[i].first);
  }
  EXPECT_EQ(lf[1], (std::pair<std::string, float>{"New York", -5.0f}));
  EXPECT_EQ(lf[3], (std::pair<std::string, float>{"St. John's", -3.5f}));
}

TEST(LocationTextFixtures, FileShapes) {
  EXPECT_EQ(Parse(Fixture("nul_inside.dat")), (Records{{"London", 0.0f}, {"Tokyo", 9.0f}}));
  EXPECT_EQ(Parse(Fixture("no_final_lf.dat")), (Records{{"London", 0.0f}, {"Tokyo", 9.0f}}));
}

// Offsets run from 0 to 23 and start over, so place 99 gets 99 % 24 = 3. Each line ends in a line
// feed, so Lines(100) holds exactly 100 complete lines.
std::string Lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += "Place " + std::to_string(i) + ":" + std::to_string(i % 24) + "\n";
  return text;
}

TEST(LocationTextLimits, ExactlyOneHundredLinesLoadAll) {
  Records r = Parse(Lines(100));
  ASSERT_EQ(r.size(), 100u);
  EXPECT_EQ(r.back(), (std::pair<std::string, float>{"Place 99", 99 % 24}));
}

TEST(LocationTextLimits, LinesAfterTheHundredthAreIgnored) {
  Records r = Parse(Lines(250) + "\n\nLast:5\n");
  ASSERT_EQ(r.size(), 100u);
  EXPECT_EQ(r.back().first, "Place 99");
}

// Bytes after the 79th are dropped, but the line is still read on: the offset after the colon
// counts, and the next line starts a fresh name. With 100000 bytes before the colon, the record
// keeps 79 of them and offset 7.
TEST(LocationTextLimits, LongNamesAreCutTo79) {
  std::string name79(79, 'n');
  EXPECT_EQ(Parse(name79 + ":5\n"), (Records{{name79, 5.0f}}));
  EXPECT_EQ(Parse(name79 + "XYZ:5\nNext:1\n"), (Records{{name79, 5.0f}, {"Next", 1.0f}}));
  EXPECT_EQ(Parse(std::string(100000, 'x') + ":7"), (Records{{std::string(79, 'x'), 7.0f}}));
}

TEST(LocationTextLimits, ACutNeverSplitsAUtf8Sequence) {
  const std::string euro = "\xe2\x82\xac";  // three bytes
  struct Case {
    std::string name;
    std::string expected;
  };
  // The limit counts bytes, not characters: 77 letters and a three-byte sequence make 80, so the
  // whole sequence goes and 77 bytes remain, while 76 letters and the same sequence make exactly
  // 79.
  const Case cases[] = {
      // The sequence starts at byte 78: only two of its bytes fit, so it goes.
      {std::string(77, 'a') + euro + "b", std::string(77, 'a')},
      {std::string(78, 'a') + euro, std::string(78, 'a')},
      // It ends exactly at byte 79 and stays.
      {std::string(76, 'a') + euro + "b", std::string(76, 'a') + euro},
      {std::string(76, 'a') + euro + euro, std::string(76, 'a') + euro},
      // Two-byte and four-byte sequences across the cut.
      {std::string(78, 'a') + "\xc3\xa9", std::string(78, 'a')},
      {std::string(76, 'a') + "\xf0\x9f\x8c\x8d", std::string(76, 'a')},
      {std::string(75, 'a') + "\xf0\x9f\x8c\x8d" + "z", std::string(75, 'a') + "\xf0\x9f\x8c\x8d"},
      // 8-bit text that is not UTF-8 is cut at 79 as it stands.
      {std::string(79, '\xa0') + "\xa0", std::string(79, '\xa0')},
  };
  for (const Case& c : cases) {
    Records r = Parse(c.name + ":1\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].first, c.expected) << "name of " << c.name.size() << " bytes";
  }
}

// The piece after the second colon is kept as the zone name when it is one word of at most 64
// bytes; blanks and a CR after it are dropped. Name and offset read as they do without it.
TEST(LocationTextZones, ThirdPieceIsTheZoneName) {
  const std::string z64(64, 'z');
  struct Case {
    std::string line;
    std::string zone;
  };
  const Case cases[] = {
      {"Auckland:12:Pacific/Auckland", "Pacific/Auckland"},
      {"Auckland:12:Pacific/Auckland\r", "Pacific/Auckland"},
      {"Auckland:12:Pacific/Auckland \t \r", "Pacific/Auckland"},
      {"Auckland::12:::Pacific/Auckland", "Pacific/Auckland"},    // runs of colons
      {"Auckland:12:Pacific/Auckland:more", "Pacific/Auckland"},  // a fourth piece is ignored
      {"Auckland:12", ""},
      {"Auckland:12:", ""},
      {"Auckland:12:\r", ""},
      {"Auckland:12: Pacific/Auckland", ""},  // a blank before it
      {"Auckland:12:Pacific/ Auckland", ""},  // text after a blank
      {"X:1:" + z64, z64},
      {"X:1:" + z64 + "\r", z64},
      {"X:1:" + z64 + "z", ""},                      // 65 bytes
      {"X:1:../../etc/passwd", "../../etc/passwd"},  // kept; never a zone (place_zone.h)
  };
  // The table is reused from case to case, so a line whose zone is refused must leave an empty
  // zone name, not the one stored by an earlier case.
  static LocationTable table;
  for (const Case& c : cases) {
    ParseLocationText(c.line + "\nNext:2:Europe/Paris\n", table);
    ASSERT_EQ(table.count, 2) << c.line;
    EXPECT_EQ(std::string(table.records[0].zoneName), c.zone) << c.line;
    EXPECT_EQ(std::string(table.records[0].name), c.line.substr(0, c.line.find(':'))) << c.line;
    EXPECT_EQ(std::string(table.records[1].zoneName), "Europe/Paris") << c.line;
  }
  ParseLocationText("Auckland:12:Pacific/Auckland\r\n", table);
  EXPECT_EQ(table.records[0].offsetHours, 12.0f);
}

// A zone piece of 10 MB is dropped byte by byte: the line still loads, and so does the next.
TEST(LocationTextZones, AHugeZonePieceCostsNothing) {
  const std::string text = "Big:3:" + std::string(10 << 20, 'z') + "\nTokyo:9:Asia/Tokyo\n";
  static LocationTable table;
  ParseLocationText(text, table);
  ASSERT_EQ(table.count, 2);
  EXPECT_STREQ(table.records[0].zoneName, "");
  EXPECT_EQ(table.records[0].offsetHours, 3.0f);
  EXPECT_STREQ(table.records[1].zoneName, "Asia/Tokyo");
}

TEST(LocationTextLimits, ParserReportsWhenMoreTextCannotMatter) {
  static LocationTable table;
  LocationParser parser(table);
  EXPECT_TRUE(parser.Feed("A:1\n", 4));
  EXPECT_FALSE(parser.Feed("B:2\0C:3\n", 8));
  parser.Finish();
  EXPECT_EQ(Loaded(table), (Records{{"A", 1.0f}, {"B", 2.0f}}));
}

// Lines past the hundredth are counted, not kept: runs of line feeds count as one, a last line
// without one counts, a NUL ends the count.
TEST(LocationTextLimits, LinesPastTheTableAreCounted) {
  static LocationTable table;
  struct Case {
    std::string after;
    long long leftOut;
  };
  for (const Case& c : {Case{"", 0}, Case{"X:1\n", 1}, Case{"X:1\n\n\nY:2\nZ", 3},
                        Case{std::string("X:1\n\0Y:2\n", 10), 1}, Case{Lines(400), 400}}) {
    LocationParser parser(table);
    const std::string text = Lines(100) + c.after;
    parser.Feed(text.data(), text.size());
    parser.Finish();
    EXPECT_EQ(table.count, 100);
    EXPECT_EQ(parser.LeftOut(), c.leftOut) << c.after;
  }
  EXPECT_EQ(LeftOutWarning(400),
            "zonalume: zonalume.dat lists 500 places; the clock keeps the first 100 and leaves "
            "out 400");
}

}  // namespace
