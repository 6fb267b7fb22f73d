// A display test that runs the platform model over the FLTK driver: the program's API drawn on
// the X display.
#pragma once

#include "platform/startup.h"
#include "tests/fltk/display_fixture.h"

namespace platform::fltk::testing {

class ApiDisplayTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (HasFatalFailure()) return;
    platform::UseDriver(driver_.get());
  }
  void TearDown() override {
    platform::UseDriver(nullptr);
    DisplayTest::TearDown();
  }
};

}  // namespace platform::fltk::testing
