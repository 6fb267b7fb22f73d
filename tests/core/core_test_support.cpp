/*
 * Gives the core tests a pinned C locale, a recorder of missing-file reports, UTC instants,
 * fixture contents, case names and a bound on blocking FIFO reads. The reports gather in one
 * process-wide string that each new RecordedReports empties, so only one guard should live at a
 * time.
 */
#include "tests/core/core_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The core's dates are English in the C locale: every test sees that locale, whatever the
// environment that runs them says, unless it sets another itself.
class CLocaleEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { all_.emplace("LC_ALL", "C"); }
  void TearDown() override { all_.reset(); }

 private:
  std::optional<ScopedEnv> all_;
};
// Registration happens during static initialisation, ahead of RUN_ALL_TESTS; GoogleTest owns the
// environment, so it must not be deleted here.
[[maybe_unused]] const ::testing::Environment* const kCLocale =
    ::testing::AddGlobalTestEnvironment(new CLocaleEnvironment);

std::string& Reports() {
  static std::string reports;
  return reports;
}
}  // namespace

RecordedReports::RecordedReports() {
  Reports().clear();
  SetMissingFileReporter(&RecordedReports::Record);
}

RecordedReports::~RecordedReports() {
  SetMissingFileReporter(nullptr);
}

const std::string& RecordedReports::Text() {
  return Reports();
}

void RecordedReports::Record(const char* message) {
  Reports() += message;
  Reports() += '\n';
}

std::chrono::sys_seconds Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  using namespace std::chrono;
  return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

std::string Fixture(const std::string& name) {
  std::ifstream in(fs::path(ZL_CORE_FIXTURES) / name, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The index leads, so texts cut to the same 32 characters still differ: "EST5EDT,M3.2.0" with
// index 4 gives 4_EST5EDT_M3_2_0.
std::string CaseName(std::string_view text, std::size_t index) {
  std::string name;
  for (char c : text) {
    if (name.size() >= 32) break;
    bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    name += alnum ? c : '_';
  }
  return std::to_string(index) + "_" + name;
}

void WithoutWaitingFor(const std::string& fifo, const std::function<void()>& check) {
  auto done = std::async(std::launch::async, check);
  if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "waited for a writer of " << fifo;
    // O_NONBLOCK makes this open fail instead of hanging when no reader is there; closing at once
    // then gives a released reader end of file.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  // Waits for `check` to finish and rethrows anything it threw.
  done.get();
}
