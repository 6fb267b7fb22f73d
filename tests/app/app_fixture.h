// A fixture that runs the whole program under the headless driver: its own temporary working
// directory with small data files, a TZ guard, the C locale, reset static state, a system clock
// kept in step (GetClockStatus), and a probe that samples the open dialogs and the main window's
// frame at every read of the time (GetUtcSeconds, from the driver's virtual clock).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/drivers/headless/headless_driver.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scoped_temp_dir.h"

namespace apptest {

using namespace std::chrono_literals;
using platform::HeadlessDriver;
using platform::TimePoint;

// 2026-01-15 (no daylight time in January in any zone the tests use) at hh:mm:ss.ms UTC.
TimePoint JanuaryAt(int hour, int minute, int second, int millisecond = 0);
// 2026-07-01 at hh:mm:ss UTC.
TimePoint JulyAt(int hour, int minute, int second);

// The fitted window at 96 dpi, as worked out by hand: width = characters x 8 + 2 borders of
// 1 + 3 caption buttons of 34, height = 2 borders + caption 19 + menu 25 + 1.5 x 17, rounded
// down (46 + 25.5 = 71).
inline constexpr int kFittedHeight = 71;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the driver at `start` with the run limit `start` + `runFor`, registers the program's
  // resources, and leaves the script to the test. Call once, before Run().
  HeadlessDriver& StartDriver(TimePoint start, std::chrono::milliseconds runFor = 5s);
  HeadlessDriver& driver() { return *driver_; }

  // Runs WinMain with the command line and returns its exit status.
  int Run(const std::string& commandLine = "");

  // Writes a file into the working directory; WriteLocations joins lines with "\n".
  void WriteFile(const std::string& name, const std::string& content);
  void WriteLocations(const std::vector<std::string>& lines);
  void WriteSettings(const std::string& tzLine);

  // What happened, read from the driver's records after Run().
  const HeadlessDriver::WindowRecord& MainWindow() const;
  std::vector<std::string> MainTexts() const;  // clock text of every main paint
  std::vector<TimePoint> MainPaintTimes() const;
  // What the probe saw at the last paint at or before t: the dialogs open and the main
  // window's outer frame.
  struct Sample {
    TimePoint at{};
    int openDialogs = -1;
    platform::Rect mainFrame;
  };
  Sample SampleAt(TimePoint t) const;
  // How many times the program has read the time.
  std::size_t ClockReads() const { return probe_.size(); }

  std::string dir_;

 private:
  std::optional<ScopedEnv> tz_;
  std::optional<ScopedEnv> locale_;
  std::optional<ScopedTempDir> temp_;
  std::optional<ScopedCurrentDir> inDir_;
  std::optional<HeadlessDriver> driver_;
  std::vector<Sample> probe_;
};

}  // namespace apptest
