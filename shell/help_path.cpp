// The help file path used when the window is destroyed: the program's directory plus
// "zonalume.hlp". On this platform the only directory separator is "/".
#include <cstring>

#include "core/clock_state.h"
#include "shell/shell.h"

namespace {

constexpr char kHelpFileName[] = "zonalume.hlp";
constexpr int kHelpFileNameLength = sizeof kHelpFileName - 1;  // 12

}  // namespace

void ReplaceProgramNameWithHelpFile(char* path) {
  // Keep everything up to and including the last "/". Without one the whole text is kept,
  // as the program path is then not a path at all.
  int n = static_cast<int>(strnlen(path, kHelpPathSize - 1));
  path[n] = '\0';
  for (int i = n - 1; i >= 0; --i) {
    if (path[i] == '/') {
      n = i + 1;
      path[n] = '\0';
      break;
    }
  }
  // n kept characters + the name must fit in 127 characters and the NUL.
  if (n + kHelpFileNameLength < kHelpPathSize) {
    lstrcat(path, kHelpFileName);
  } else {
    if (n > kHelpPathSize - 2) n = kHelpPathSize - 2;  // room for the "?" and the NUL
    path[n] = '?';
    path[n + 1] = '\0';
  }
}

void BuildHelpPath(char* buffer) {
  buffer[0] = '\0';
  GetModuleFileName(g_hInstance, buffer, kHelpPathSize);
  ReplaceProgramNameWithHelpFile(buffer);
}
