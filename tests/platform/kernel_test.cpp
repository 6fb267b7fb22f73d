// KERNEL: the program's own path, cut to the buffer; lstrcat.
#include <filesystem>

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

}  // namespace
}  // namespace platform_test
