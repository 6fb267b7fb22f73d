// The process entry on Linux: opens the display, registers the program's resources and hands
// the command line (the arguments joined by spaces) to WinMain.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/translation.h"
#include "platform/api/resources.h"
#include "platform/drivers/fltk/fltk_driver.h"
#include "platform/startup.h"
#include "resources/resources.h"
#include "shell/win_main.h"

#ifndef ZL_LOCALE_DIR
#define ZL_LOCALE_DIR "../share/locale"
#endif

int main(int argc, char** argv) {
  // Before the first text is read: the resources are translated when first loaded.
  base::StartTranslation(ZL_LOCALE_DIR);
  std::string error;
  std::unique_ptr<platform::Driver> driver = platform::OpenFltkDriver(&error);
  if (!driver) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  platform::UseDriver(driver.get());
  HINSTANCE instance = RegisterModule(ZonalumeResources());

  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');

  int status = WinMain(instance, 0, line.data(), SW_SHOWNORMAL);
  platform::UseDriver(nullptr);
  return status;
}
