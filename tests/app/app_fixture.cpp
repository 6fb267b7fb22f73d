/*
 * Runs the whole program inside the test process on a virtual clock and lets the test read back
 * what it drew. SetUp gives each test fresh globals, environment and working directory. The test
 * then writes its data files, calls StartDriver, scripts the driver and calls Run. The accessors
 * afterwards read the driver's records and the samples collected in probe_; those that go through
 * driver_ dereference it unchecked, so StartDriver has to come first.
 */
#include "tests/app/app_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/clock_state.h"
#include "core/location_table.h"
#include "core/missing_file.h"
#include "platform/api/resources.h"
#include "platform/model/test_hooks.h"
#include "platform/startup.h"
#include "resources/resources.h"
#include "shell/win_main.h"

namespace apptest {

namespace {

TimePoint At(std::chrono::year_month_day day, int h, int m, int s, int ms) {
  return TimePoint{std::chrono::sys_days{day}.time_since_epoch() + std::chrono::hours{h} +
                   std::chrono::minutes{m} + std::chrono::seconds{s} +
                   std::chrono::milliseconds{ms}};
}

}  // namespace

TimePoint JanuaryAt(int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  return At(2026y / January / 15, hour, minute, second, millisecond);
}

TimePoint JulyAt(int hour, int minute, int second) {
  using namespace std::chrono;
  return At(2026y / July / 1, hour, minute, second, 0);
}

void AppTest::SetUp() {
  g_clockState = ClockState{};
  g_locationTable = {};
  // A zone without daylight time unless a test says otherwise.
  tz_.emplace("TZ", std::string("UTC0"));
  // The dates in English, whatever the environment's language.
  locale_.emplace("LC_ALL", std::string("C"));

  temp_.emplace();
  dir_ = temp_->path();
  inDir_.emplace(dir_);
}

void AppTest::TearDown() {
  // The platform holds a plain pointer to driver_, which dies with this fixture, so it is cleared
  // before anything else goes.
  platform::UseDriver(nullptr);
  SetMissingFileReporter(nullptr);
  // inDir_ was built on the path that temp_ provides, so it is released before temp_.
  inDir_.reset();
  temp_.reset();
  tz_.reset();
  locale_.reset();
}

HeadlessDriver& AppTest::StartDriver(TimePoint start, std::chrono::milliseconds runFor) {
  driver_.emplace(start);
  // The limit is a point on the driver's clock, not a length: a start of 12:00:00 with 1500ms
  // gives 12:00:01.5.
  driver_->SetRunLimit(start + runFor);
  platform::UseDriver(&*driver_);
  // A clock kept in step, whatever this machine's is; a test that says otherwise injects its own.
  platform::SetClockStatusForTesting([](CLOCKSTATUS* status) {
    *status = CLOCKSTATUS{TRUE, 20'000};
    return TRUE;
  });
  // The program reads the time once per paint, which makes it the place to sample what is open.
  platform::OnClockReadForTesting([this] {
    int open = 0;
    for (const auto& [id, w] : driver_->Windows()) {
      if (w.desc.kind == platform::TopLevelKind::kDialog && !w.destroyed) ++open;
    }
    // mainFrame keeps its default value when the time is read while there is no main window.
    Sample sample{driver_->Now(), open, {}};
    if (const auto* main = driver_->Window(driver_->MainWindow())) {
      sample.mainFrame = main->desc.frame;
    }
    probe_.push_back(sample);
  });
  return *driver_;
}

int AppTest::Run(const std::string& commandLine) {
  HINSTANCE instance = RegisterModule(ZonalumeResources());
  // WinMain takes a writable char*, so the text is copied and terminated here; an empty command
  // line becomes a single '\0'.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  return WinMain(instance, 0, line.data(), SW_SHOWNORMAL);
}

void AppTest::WriteFile(const std::string& name, const std::string& content) {
  std::ofstream out(dir_ + "/" + name, std::ios::binary);
  out << content;
}

void AppTest::WriteLocations(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  WriteFile("zonalume.dat", text);
}

void AppTest::WriteSettings(const std::string& tzLine) {
  WriteFile("zonalume.ini", "[Zonalume]\n" + tzLine + "\n");
}

const HeadlessDriver::WindowRecord& AppTest::MainWindow() const {
  const HeadlessDriver::WindowRecord* w = driver_->Window(driver_->MainWindow());
  if (w == nullptr) {
    ADD_FAILURE() << "no main window";
    // Static, so that the returned reference stays valid; the test is already marked as failed but
    // goes on.
    static const HeadlessDriver::WindowRecord kNone{};
    return kNone;
  }
  return *w;
}

std::vector<std::string> AppTest::MainTexts() const {
  std::vector<std::string> texts;
  for (const auto& p : driver_->Paints()) {
    if (p.window != driver_->MainWindow()) continue;
    for (const auto& op : p.ops) {
      if (op.kind == platform::DrawOp::Kind::kText) texts.push_back(op.text);
    }
  }
  return texts;
}

std::vector<TimePoint> AppTest::MainPaintTimes() const {
  std::vector<TimePoint> times;
  for (const auto& p : driver_->Paints()) {
    if (p.window == driver_->MainWindow()) times.push_back(p.at);
  }
  return times;
}

// Later matches overwrite earlier ones: with samples at 12:00:00 and 12:00:01, asking for
// 12:00:01.5 gives the second. This relies on probe_ being in time order. The probe counts dialogs
// from 0, so a remaining -1 means that nothing matched.
AppTest::Sample AppTest::SampleAt(TimePoint t) const {
  Sample found;
  for (const Sample& s : probe_) {
    if (s.at <= t) found = s;
  }
  if (found.openDialogs < 0) ADD_FAILURE() << "no paint before the time asked for";
  return found;
}

}  // namespace apptest
