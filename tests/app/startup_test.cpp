// Start-up: the two data files, the timer, and the command-line letters.
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

#include "core/clock_state.h"
#include "platform/api/win_api.h"
#include "platform/model/test_hooks.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

namespace apptest {
namespace {

class StartupTest : public AppTest {};

TEST_F(StartupTest, BothFilesPresentUsesTheSettingsZoneAndEndsWithStatusZero) {
  // SetUp left TZ at UTC0. Without removing it the zone would not have to come from zonalume.ini.
  // This guard is local, so it ends before TearDown releases the fixture's own TZ guard.
  ScopedEnv noTz("TZ", std::nullopt);
  WriteLocations({"Berlin:1", "Tokyo:9"});
  WriteSettings("TZ=CET-1CEST");
  StartDriver(JulyAt(12, 0, 0), 3s);

  EXPECT_EQ(Run(), 0);

  // Run calls WinMain in this process, so a TZ that the program puts into its environment can be
  // seen here.
  ASSERT_NE(std::getenv("TZ"), nullptr);
  EXPECT_STREQ(std::getenv("TZ"), "CET-1CEST");
  EXPECT_TRUE(driver().MessageBoxes().empty());
  EXPECT_EQ(MainWindow().desc.title, "Zonalume - Berlin");
  // The window icon goes to the window manager at 16, 32 and 48 pixels too.
  std::vector<int> iconSizes;
  for (const auto& size : MainWindow().desc.iconSizes) iconSizes.push_back(size.size);
  EXPECT_EQ(iconSizes, (std::vector<int>{16, 32, 48}));
  // July in a zone with daylight time: UTC + 1 for Berlin + the local daylight hour.
  ASSERT_FALSE(MainTexts().empty());
  EXPECT_EQ(MainTexts().front(), " 14:00:00 ");
  EXPECT_TRUE(MainWindow().destroyed);
}

// A zonalume.dat that is there but cannot be read is not called absent on standard error.
TEST_F(StartupTest, ADataFileThatCannotBeReadIsNotCalledAbsent) {
  // A directory with the file's name exists but has no contents to read as a file. Unlike a file
  // with its permissions removed, this also works when the tests run as root.
  std::filesystem::create_directory("zonalume.dat");
  WriteSettings("TZ=UTC0");
  StartDriver(JanuaryAt(12, 0, 0), 2s);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "zonalume: zonalume.dat here could not be read\n");
}

struct MissingFileCase {
  const char* name;
  bool writeData;
  bool writeSettings;
  bool tzSet;
  int status;
  const char* message;  // null: no message box
};
void PrintTo(const MissingFileCase& c, std::ostream* os) {
  *os << c.name;
}

class MissingFileTest : public AppTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(MissingFileTest, ReportsOnlyTheFirstMissingFileAndNeverShowsTheWindow) {
  const MissingFileCase& c = GetParam();
  // Covers the UTC0 from SetUp, so that each case decides for itself whether TZ is set.
  ScopedEnv tz("TZ", c.tzSet ? std::optional<std::string>("UTC0") : std::nullopt);
  if (c.writeData) WriteLocations({"London:0"});
  if (c.writeSettings) WriteSettings("TZ=UTC0");
  StartDriver(JanuaryAt(12, 0, 0), 2s);

  ::testing::internal::CaptureStderr();
  // The capture surrounds only Run and is ended before the checks, so that err holds what the
  // program wrote and nothing from the test.
  EXPECT_EQ(Run(), c.status);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Without the list, one line says where the clock with the user's own files is.
  if (!c.writeData) {
    EXPECT_EQ(err,
              "zonalume: no zonalume.dat here; zonalume-launch runs the clock with your own "
              "files (~/.config/zonalume)\n");
  } else {
    // A missing settings file is reported by the message box alone, with nothing on standard
    // error.
    EXPECT_EQ(err, "");
  }

  const auto& boxes = driver().MessageBoxes();
  if (c.message == nullptr) {
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(MainTexts().empty());
  } else {
    // Exactly one box, also when both files are missing.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "Zonalume");
    EXPECT_EQ(boxes[0].icon, platform::MessageBoxIcon::kExclamation);
    EXPECT_EQ(boxes[0].owner, 0) << "the message has no owner window";
    // MainWindow() fails the test if there is no record, so this also requires that the window was
    // created, only not shown.
    EXPECT_FALSE(MainWindow().visible);
    EXPECT_TRUE(driver().Paints().empty()) << "the main window was never shown";
  }
}

// BothMissing expects the ZONALUME.DAT message, which fixes the order of the two checks. The last
// two rows differ only in TZ: when it is set, the program runs without a settings file and ends
// with status 0.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingFileTest,
    ::testing::Values(
        MissingFileCase{"DataMissing", false, true, false, 1, "Can't find file ZONALUME.DAT"},
        MissingFileCase{"DataMissingWithTz", false, false, true, 1, "Can't find file ZONALUME.DAT"},
        MissingFileCase{"BothMissing", false, false, false, 1, "Can't find file ZONALUME.DAT"},
        MissingFileCase{"SettingsMissing", true, false, false, 1, "Can't find file ZONALUME.INI"},
        MissingFileCase{"TzSetNoSettings", true, false, true, 0, nullptr}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(StartupTest, NoFreeTimerShowsItsMessageAndEndsWithStatusOne) {
  WriteLocations({"London:0"});
  StartDriver(JanuaryAt(12, 0, 0), 2s);
  // With a limit of 0 even the program's first timer is refused.
  platform::SetTimerLimitForTesting(0);

  EXPECT_EQ(Run(), 1);

  const auto& boxes = driver().MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Too many clocks or timers!");
  EXPECT_EQ(boxes[0].caption, "Zonalume");
  EXPECT_EQ(boxes[0].icon, platform::MessageBoxIcon::kExclamation);
  // Here the window exists and owns the message, unlike the missing-file messages, which have no
  // owner.
  EXPECT_EQ(boxes[0].owner, driver().MainWindow()) << "owned by the clock window";
  EXPECT_TRUE(driver().Paints().empty());
}

TEST_F(StartupTest, FailedRegistrationEndsWithStatusOneAndALineOnStandardError) {
  WriteLocations({"London:0"});
  StartDriver(JanuaryAt(12, 0, 0), 2s);
  // A class of the same name already exists, so the program's registration fails.
  WNDCLASS taken = {};
  taken.lpfnWndProc = DefWindowProc;
  taken.lpszClassName = "Zonalume";
  // RegisterClass returns 0 on failure. The test must stop then, because the name would not be
  // taken and Run would start normally.
  ASSERT_NE(RegisterClass(&taken), 0);

  ::testing::internal::CaptureStderr();
  const int status = Run();
  const std::string err = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "zonalume: cannot register the window class\n");
  EXPECT_TRUE(driver().Windows().empty());
  EXPECT_TRUE(driver().MessageBoxes().empty());
}

// seconds and chime are the states expected after the run, not whether a letter was given.
struct CommandLineCase {
  const char* name;
  const char* commandLine;
  bool seconds;
  bool chime;
};
void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandLineTest : public AppTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, LettersToggleLikeTheMenuItems) {
  const CommandLineCase& c = GetParam();
  WriteLocations({"London:0"});
  StartDriver(JanuaryAt(9, 5, 7), 2s);

  EXPECT_EQ(Run(c.commandLine), 0);

  // g_clockState is a global that SetUp resets, so after Run it still holds what the command line
  // left. The menu checks below must agree with it.
  EXPECT_EQ(g_clockState.showSeconds, c.seconds ? 1 : 0);
  EXPECT_EQ(g_clockState.chimeOn, c.chime ? 1 : 0);
  EXPECT_EQ(MainWindow().menuChecks.at(IDM_SHOW_SECONDS), c.seconds);
  EXPECT_EQ(MainWindow().menuChecks.at(IDM_CHIME), c.chime);
  ASSERT_FALSE(MainTexts().empty());
  // Without seconds the text also loses its trailing space.
  EXPECT_EQ(MainTexts().front(), c.seconds ? " 09:05:07 " : " 09:05");
}

// The Empty case shows the defaults: seconds on, chime off. Each lower-case letter flips its
// setting, so "ss" and "c c" end where they began, while capitals, dashes, slashes and spaces
// change nothing.
INSTANTIATE_TEST_SUITE_P(Letters, CommandLineTest,
                         ::testing::Values(CommandLineCase{"Empty", "", true, false},
                                           CommandLineCase{"s", "s", false, false},
                                           CommandLineCase{"cs", "cs", false, true},
                                           CommandLineCase{"UpperCase", "S C", true, false},
                                           CommandLineCase{"Dash", "-s", false, false},
                                           CommandLineCase{"Slash", "/s", false, false},
                                           CommandLineCase{"ss", "ss", true, false},
                                           CommandLineCase{"cc", "c c", true, false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Tests the limit from both sides: a shorter cut would lose the "s" and leave showSeconds at 1,
// and a longer one would let the "c" turn the chime on.
TEST_F(StartupTest, OnlyTheFirst127CharactersOfTheCommandLineCount) {
  WriteLocations({"London:0"});
  StartDriver(JanuaryAt(9, 5, 7), 2s);
  // 126 fillers, an "s" at position 127 and a "c" at 128 that must be cut off.
  std::string line(126, 'x');
  line += "sc";

  EXPECT_EQ(Run(line), 0);

  EXPECT_EQ(g_clockState.showSeconds, 0);
  EXPECT_EQ(g_clockState.chimeOn, 0);
}

}  // namespace
}  // namespace apptest
