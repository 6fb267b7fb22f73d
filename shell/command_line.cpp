// The command-line letters: each "c" toggles the chime and each "s" toggles the seconds,
// exactly like the menu items; every other character is ignored, upper case included.
#include <cstring>

#include "resources/resource_ids.h"
#include "shell/shell.h"

void ApplyCommandLine(HWND hwnd, LPCSTR lpCmdLine) {
  // Only the first 127 characters count; a longer line is cut, never overflowed.
  char line[kMaxCommandLine + 1] = {};
  if (lpCmdLine != nullptr) {
    std::strncpy(line, lpCmdLine, kMaxCommandLine);
  }
  for (const char* p = line; *p != '\0'; ++p) {
    if (*p == 'c') {
      SendMessage(hwnd, WM_COMMAND, IDM_CHIME, 0);
    } else if (*p == 's') {
      SendMessage(hwnd, WM_COMMAND, IDM_SHOW_SECONDS, 0);
    }
  }
}
