// WinHelp: asks the driver's help viewer to show a file found on disk, or to close it. A file
// that is missing, or a viewer that cannot be started, gives a message box.
// No shell is ever run, with a file name or otherwise.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/translation.h"

#include "platform/model/help_search.h"
#include "platform/model/internal.h"

using namespace platform;
using namespace platform::model;

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD) {
  Driver* d = State().driver;
  if (d == nullptr) return FALSE;
  const std::string name = helpFile != nullptr ? helpFile : "";
  switch (command) {
    case HELP_INDEX: {
      const std::optional<std::string> path = FindHelpFile(name, HelpDirectories());
      if (!path) {
        const char* format = base::Translate("Cannot find the help file %s.");
        const int length = std::snprintf(nullptr, 0, format, name.c_str());
        std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
        std::snprintf(text.data(), text.size() + 1, format, name.c_str());
        MessageBox(hwnd, text.c_str(), base::Translate("Help"), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
      }
      std::error_code ec;
      const std::filesystem::path absolute = std::filesystem::absolute(*path, ec);
      if (!d->ShowHelp(HelpRequest{name, ec ? *path : absolute.lexically_normal().string(),
                                   ProgramIcon()})) {
        MessageBox(hwnd, base::Translate("Cannot start the help viewer."), base::Translate("Help"),
                   MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
      }
      return TRUE;
    }
    case HELP_QUIT:
      d->CloseHelp(name);
      return TRUE;
    default:
      return FALSE;
  }
}
