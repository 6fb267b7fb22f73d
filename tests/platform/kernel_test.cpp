// KERNEL: the program's own path, cut to the buffer; lstrcat; and our own addition, the
// system clock's status.
#include <filesystem>

#include "platform/api/system_clock.h"
#include "platform/model/test_hooks.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

// The return value is the number of characters stored, without the terminating null.
TEST(KernelTest, ModuleFileNameIsTheFullPathCutToTheBuffer) {
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  char full[4096];
  ASSERT_EQ(GetModuleFileName(0, full, sizeof full), static_cast<int>(exe.size()));
  EXPECT_EQ(std::string(full), exe);

  // Eight bytes hold seven characters and the null, so the result is 7 and not the length of the
  // whole path.
  char small[8];
  EXPECT_EQ(GetModuleFileName(0, small, sizeof small), 7);
  EXPECT_EQ(std::string(small), exe.substr(0, 7));
  // With no room or no buffer nothing can be stored, and the result is 0.
  EXPECT_EQ(GetModuleFileName(0, small, 0), 0);
  EXPECT_EQ(GetModuleFileName(0, nullptr, 10), 0);
}

// The result is the destination itself. The joined text needs 9 + 12 + 1 = 22 of the 32 bytes.
TEST(KernelTest, LstrcatAppends) {
  char buffer[32] = "/usr/bin/";
  EXPECT_EQ(lstrcat(buffer, "zonalume.hlp"), buffer);
  EXPECT_STREQ(buffer, "/usr/bin/zonalume.hlp");
}

// The kernel keeps its bound on the clock's error between 0 and 16 s, and a clock whose bound
// has reached 16 s is unsynchronised; a test's stand-in answers in its place.
TEST(KernelTest, ClockStatusIsTheKernelsStatusOrTheStandIns) {
  platform::SetClockStatusForTesting({});
  EXPECT_EQ(GetClockStatus(nullptr), FALSE);
  CLOCKSTATUS status{TRUE, -1};
  if (GetClockStatus(&status)) {
    EXPECT_GE(status.maxErrorMicroseconds, 0);
    EXPECT_LE(status.maxErrorMicroseconds, 16'000'000);
    if (status.maxErrorMicroseconds == 16'000'000) {
      EXPECT_EQ(status.synchronised, FALSE);
    }
  } else {
    EXPECT_EQ(status.maxErrorMicroseconds, -1) << "a refusal changed the status";
  }

  platform::SetClockStatusForTesting([](CLOCKSTATUS*) { return FALSE; });
  status = CLOCKSTATUS{TRUE, 7};
  EXPECT_EQ(GetClockStatus(&status), FALSE);
  EXPECT_EQ(status.maxErrorMicroseconds, 7);
  platform::SetClockStatusForTesting([](CLOCKSTATUS* s) {
    *s = CLOCKSTATUS{FALSE, 250'000};
    return TRUE;
  });
  EXPECT_EQ(GetClockStatus(&status), TRUE);
  EXPECT_EQ(status.synchronised, FALSE);
  EXPECT_EQ(status.maxErrorMicroseconds, 250'000);
  platform::SetClockStatusForTesting({});
}

}  // namespace
}  // namespace platform_test
