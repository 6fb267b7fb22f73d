// Without a display the driver is not made and says why in one line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/drivers/fltk/fltk_driver.h"

namespace {

TEST(FltkDriverNoDisplayTest, ReturnsNullWithOneLineOfError) {
  // A fresh process, so that no display was opened before DISPLAY is removed.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::string error;
        auto driver = platform::OpenFltkDriver(&error);
        const bool oneLine = !error.empty() && error.find('\n') == std::string::npos;
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(driver == nullptr && oneLine ? 3 : 4);
      },
      ::testing::ExitedWithCode(3), "cannot open the display");
}

}  // namespace
