// LoadLocations() and SetUpLocalZone() on real files in a scratch current directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "core/clock_state.h"
#include "core/local_zone.h"
#include "core/location_parser.h"
#include "core/location_table.h"
#include "core/settings_reader.h"
#include "core/tz_convention.h"
#include "tests/core/core_test_support.h"

namespace {

// Each test runs in its own scratch directory, because the code under test opens its files by bare
// name. The order of the members matters: inDir_ is built from dir_.path(), so dir_ must be
// declared first, and destruction in reverse order ends inDir_ while the directory object still
// exists.
class StartUpFiles : public ::testing::Test {
 protected:
  // The clock state is a global, so an offset or index set by one test would reach the next.
  // g_locationTable is not reset here; the tests that check its count rely on LoadLocations() to
  // set it.
  void SetUp() override { g_clockState = ClockState{}; }

  ScopedTempDir dir_;
  ScopedCurrentDir inDir_{dir_.path()};
  RecordedReports reports_;
};

// The current offset is 9.5 at index 0 while record 2 holds 5.75, so the place shown is the first
// of the file and not the last one parsed.
TEST_F(StartUpFiles, LoadLocationsFillsTheTableAndTakesTheFirstOffset) {
  dir_.Write("zonalume.dat", Fixture("crlf.dat"));
  ASSERT_TRUE(LoadLocations());
  EXPECT_EQ(g_locationTable.count, 4);
  EXPECT_STREQ(g_locationTable.records[2].name, "Kathmandu");
  EXPECT_EQ(g_locationTable.records[2].offsetHours, 5.75f);
  EXPECT_EQ(g_clockState.currentOffset, 9.5f);
  EXPECT_EQ(g_clockState.currentIndex, 0);
  EXPECT_EQ(RecordedReports::Text(), "");
}

TEST_F(StartUpFiles, AnEmptyDataFileGivesNoLocationsAndOffsetZero) {
  // A value other than 0 beforehand, so that the 0 expected below can only come from the load.
  g_clockState.currentOffset = 3.0f;
  dir_.Write("zonalume.dat", "\n\n");
  ASSERT_TRUE(LoadLocations());
  EXPECT_EQ(g_locationTable.count, 0);
  EXPECT_EQ(g_clockState.currentOffset, 0.0f);
}

// A directory under the file's name must count as a file that cannot be opened, although a plain
// open() for reading succeeds on one. Reports add up over both calls, hence the line twice.
TEST_F(StartUpFiles, AMissingOrUnopenableDataFileIsReported) {
  EXPECT_FALSE(LoadLocations());
  std::filesystem::create_directory("zonalume.dat");
  EXPECT_FALSE(LoadLocations());
  EXPECT_EQ(RecordedReports::Text(),
            "Can't find file ZONALUME.DAT\nCan't find file ZONALUME.DAT\n");
}

// A read that fails after a good open ends the text: nothing is loaded, nothing reported.
TEST_F(StartUpFiles, AReadErrorAfterAGoodOpenLoadsWhatWasRead) {
  // Opening /proc/self/mem works, but reading from its start fails because nothing is mapped at
  // address 0. That gives a good open followed by a read error.
  std::filesystem::create_symlink("/proc/self/mem", "zonalume.dat");
  // A stale count, so that the 0 below shows that the load cleared the table even though it read
  // no text.
  g_locationTable.count = 7;
  EXPECT_TRUE(LoadLocations());
  EXPECT_EQ(g_locationTable.count, 0);
  EXPECT_EQ(RecordedReports::Text(), "");
}

// Root reads any file, so as root the load runs in a child process that has given up its
// privileges (to the conventional "nobody" ids); the child's exit status carries the result.
bool LoadFailsWithTheDataFileMessage() {
  // The comparison is with the whole recorded text, so a second report or a different one fails it
  // too. The load must come first, since it makes the report.
  return !LoadLocations() && RecordedReports::Text() == "Can't find file ZONALUME.DAT\n";
}

TEST_F(StartUpFiles, AnUnreadableDataFileIsReported) {
  dir_.Write("zonalume.dat", "London:0\n");
  namespace fs = std::filesystem;
  fs::permissions("zonalume.dat", fs::perms::none);
  if (::geteuid() != 0) {
    EXPECT_TRUE(LoadFailsWithTheDataFileMessage());
    return;
  }
  // The child must be able to search the scratch directory to reach the file.
  fs::permissions(dir_.path(), fs::perms::others_exec, fs::perm_options::add);
  // The privileges are dropped in a child because a process that gives up root this way cannot
  // take it back, and the tests that follow would run without it.
  pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first: after setuid() the process no longer has the right to change its
    // group. _exit() leaves without running destructors or the rest of the test run, so the child
    // does not clean up the scratch directory that the parent still uses.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(LoadFailsWithTheDataFileMessage() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the unreadable file loaded; 2: could not drop root";
}

// A TZ that is set wins even when it is empty or makes no sense; only an absent one leads to the
// settings file. The scratch directory holds no such file, so any attempt to need it would show up
// as a failure or a report.
TEST_F(StartUpFiles, ATzInTheEnvironmentWinsAndNeedsNoSettingsFile) {
  for (const char* value : {"JST-9", "", "garbage"}) {
    ScopedEnv tz{"TZ", std::string(value)};
    EXPECT_TRUE(SetUpLocalZone());
    EXPECT_STREQ(std::getenv("TZ"), value);
  }
  EXPECT_EQ(RecordedReports::Text(), "");
}

TEST_F(StartUpFiles, NoTzAndNoSettingsFileIsReported) {
  ScopedEnv tz{"TZ", std::nullopt};
  EXPECT_FALSE(SetUpLocalZone());
  std::filesystem::create_directory("zonalume.ini");
  EXPECT_FALSE(SetUpLocalZone());
  EXPECT_EQ(RecordedReports::Text(),
            "Can't find file ZONALUME.INI\nCan't find file ZONALUME.INI\n");
  EXPECT_EQ(std::getenv("TZ"), nullptr);
}

// FIFOs that no one writes end the wait with the message of a file that cannot be opened.
TEST_F(StartUpFiles, SilentFifosAreReportedAsMissing) {
  // Opening a FIFO for reading normally blocks until a writer arrives, so a plain open would hang
  // the start here.
  ScopedEnv tz{"TZ", std::nullopt};
  ASSERT_EQ(::mkfifo("zonalume.dat", 0600), 0);
  ASSERT_EQ(::mkfifo("zonalume.ini", 0600), 0);
  WithoutWaitingFor(dir_.path() + "/zonalume.dat", [] { EXPECT_FALSE(LoadLocations()); });
  WithoutWaitingFor(dir_.path() + "/zonalume.ini", [] { EXPECT_FALSE(SetUpLocalZone()); });
  EXPECT_EQ(RecordedReports::Text(),
            "Can't find file ZONALUME.DAT\nCan't find file ZONALUME.INI\n");
}

// A FIFO whose writer keeps writing, however slowly, ends the read at the bound in all, with
// the message of a file that cannot be opened: a line feed every tenth of a second, a byte
// every 1.5 s. (Each writer stops by itself after some 15 s, so a read without the bound ends
// too, with the text, and the test fails instead of hanging.)
TEST_F(StartUpFiles, SteadyFifosEndAtTheBoundAsMissing) {
  std::signal(SIGPIPE, SIG_IGN);  // the writer sees EPIPE once the read has given up
  const struct {
    int everyMs;
    char byte;
  } writers[] = {{100, '\n'}, {1500, 'H'}};
  for (const auto& w : writers) {
    SCOPED_TRACE(w.everyMs);
    std::filesystem::remove("zonalume.dat");
    ASSERT_EQ(::mkfifo("zonalume.dat", 0600), 0);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
      const int fd = ::open("zonalume.dat", O_WRONLY);
      if (fd < 0) return;
      for (int i = 0; i < 15000 / w.everyMs && !stop; ++i) {
        if (::write(fd, &w.byte, 1) != 1) break;
        for (int slept = 0; slept < w.everyMs && !stop; slept += 50) ::usleep(50'000);
      }
      ::close(fd);
    });
    const bool loaded = LoadLocations();
    stop = true;
    writer.join();
    EXPECT_FALSE(loaded);
  }
  EXPECT_EQ(RecordedReports::Text(),
            "Can't find file ZONALUME.DAT\nCan't find file ZONALUME.DAT\n");
}

TEST_F(StartUpFiles, TheSecondLineOfACrLfSettingsFileBecomesTz) {
  ScopedEnv tz{"TZ", std::nullopt};
  dir_.Write("zonalume.ini", Fixture("crlf.ini"));
  ASSERT_TRUE(SetUpLocalZone());
  ASSERT_NE(std::getenv("TZ"), nullptr);
  // Only the line feed ends a line, so the carriage return stays in the value. ZoneFromTz() reads
  // "GMT0BST\r" like "GMT0BST".
  EXPECT_STREQ(std::getenv("TZ"), "GMT0BST\r");
}

// Only TZ ever enters the environment; children would inherit anything else.
TEST_F(StartUpFiles, ASecondLineThatIsNoTzAssignmentSetsNothing) {
  // In turn: lower case, a leading space, no '=', another variable, no second line, an empty file,
  // and a longer name that begins with TZ. None is an error, so SetUpLocalZone() still returns
  // true.
  const char* const texts[] = {"[Zonalume]\ntz=EST5EDT\n",
                               "[Zonalume]\n TZ=EST5EDT\n",
                               "[Zonalume]\nTZ\n",
                               "[Zonalume]\nLD_PRELOAD=/tmp/x.so\n",
                               "[Zonalume]\n",
                               "",
                               "[Zonalume]\nTZX=EST5\n"};
  for (const char* text : texts) {
    ScopedEnv tz{"TZ", std::nullopt};
    ::unsetenv("tz");
    ::unsetenv("LD_PRELOAD");
    dir_.Write("zonalume.ini", text);
    EXPECT_TRUE(SetUpLocalZone()) << text;
    EXPECT_EQ(std::getenv("TZ"), nullptr) << text;
    EXPECT_EQ(std::getenv("tz"), nullptr) << text;
    EXPECT_EQ(std::getenv("LD_PRELOAD"), nullptr) << text;
  }
}

// An absent tz means that the second line assigns no TZ; an empty string means that it assigns an
// empty value. The two must stay distinct.
struct SettingsCase {
  std::string text;
  std::optional<std::string> tz;
};

TEST(SettingsText, PicksTheSecondNonEmptyLine) {
  const std::string rules = "EST5EDT,M3.2.0,M11.1.0";
  // The texts with a NUL pass their length, 23, since a std::string made from a bare literal would
  // stop at the NUL. The last of them is split in two because "\05" would be read as one octal
  // escape. In the long case the line is cut to 127 characters: 3 for "TZ=" and 124 for the value.
  const SettingsCase cases[] = {
      {"[Zonalume]\nTZ=EST5EDT\n", "EST5EDT"},
      {"\n\n[Zonalume]\n\n\nTZ=CET-1CEST\nTZ=JST-9\n", "CET-1CEST"},
      {"[Zonalume]\nTZ=GMT0BST", "GMT0BST"},
      {"[Zonalume]\r\n\r\nTZ=JST-9\r\n", std::nullopt},  // the CR line is the second
      {"[Zonalume]\nTZ=\n", ""},
      {"[Zonalume]\nTZ=" + rules + "\r\n", rules + "\r"},
      {"[Zonalume]\nTZ=" + std::string(200, 'A'), std::string(124, 'A')},  // 127 kept
      {std::string("[Zonalume]\0\nTZ=EST5EDT\n", 23), std::nullopt},       // NUL ends the text
      {std::string("[Zonalume]\nTZ=EST\0"
                   "5EDT\n",
                   23),
       "EST"},
      {"TZ=EST5EDT\n", std::nullopt},  // the first line is never used
  };
  for (const SettingsCase& c : cases) {
    EXPECT_EQ(TzValueFromSettings(c.text), c.tz) << '"' << c.text << '"';
  }
}

TEST(SettingsText, AHugeFirstLineIsReadInBoundedMemory) {
  SettingsReader reader;
  const std::string chunk(65536, 'x');
  // 64 chunks of 65536 bytes make a first line of 4 MiB. Feed() returns true as long as it wants
  // more text.
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(reader.Feed(chunk.data(), chunk.size()));
  const std::string tail = "\nTZ=JST-9\nmore";
  // The line feed after JST-9 completes the second line, so Feed() returns false and "more" plays
  // no part in the value.
  EXPECT_FALSE(reader.Feed(tail.data(), tail.size()));
  EXPECT_EQ(reader.TzValue(), "JST-9");
}

}  // namespace

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error, so callers must check what they got.
std::string ShippedFile(const std::string& name) {
  std::ifstream in(std::string(ZL_SHIPPED_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedData, TheLocationsFileHasDistinctPlacesWithTheirOffsets) {
  static LocationTable table;
  ParseLocationText(ShippedFile("zonalume.dat"), table);
  ASSERT_GE(table.count, 70);
  std::map<std::string, float> offsets;
  for (int i = 0; i < table.count; ++i) {
    const LocationRecord& r = table.records[i];
    // emplace() does not overwrite an existing key; its second member is false when the name was
    // already there.
    EXPECT_TRUE(offsets.emplace(r.name, r.offsetHours).second) << "twice: " << r.name;
    EXPECT_GE(r.offsetHours, -12.0f) << r.name;
    EXPECT_LE(r.offsetHours, 14.0f) << r.name;
    EXPECT_EQ(std::string(r.name).find_first_of("\r\t"), std::string::npos) << r.name;
  }
  // Multiples of a quarter hour are exact in a float, so these can be compared with == and need no
  // tolerance.
  const std::pair<const char*, float> expected[] = {{"Adelaide", 9.5f},
                                                    {"Kathmandu", 5.75f},
                                                    {"New Delhi", 5.5f},
                                                    {"St. John's", -3.5f},
                                                    {"Chatham Islands", 12.75f},
                                                    {"Marquesas Islands", -9.5f},
                                                    {"New York", -5.0f},
                                                    {"London", 0.0f},
                                                    {"Tokyo", 9.0f}};
  for (const auto& [name, offset] : expected) {
    // This check must come before offsets[name], which would insert a missing name with 0.0, the
    // very offset expected for London.
    ASSERT_EQ(offsets.count(name), 1u) << name;
    EXPECT_EQ(offsets[name], offset) << name;
  }
}

TEST(ShippedData, TheSettingsFileSetsAZoneWithRules) {
  // Takes the path of a real start, from settings text to TZ value to zone, but leaves the
  // environment alone.
  auto tz = TzValueFromSettings(ShippedFile("zonalume.ini"));
  ASSERT_TRUE(tz.has_value());
  LocalZone zone = ZoneFromTz(*tz);
  EXPECT_EQ(zone.hoursWest, 5);
  EXPECT_TRUE(zone.hasDaylight);
  EXPECT_TRUE(zone.rules.has_value());
}

}  // namespace
