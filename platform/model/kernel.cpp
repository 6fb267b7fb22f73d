// KERNEL services the program uses: its own file name, and string concatenation.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/program_directory.h"
#include "platform/api/win_api.h"

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const std::string path = base::ProgramPath();
  // Cut to the buffer, keeping room for the NUL.
  const size_t kept = std::min(path.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, path.data(), kept);
  buffer[kept] = '\0';
  return static_cast<int>(kept);
}

LPSTR lstrcat(LPSTR dest, LPCSTR src) {
  if (dest == nullptr || src == nullptr) return dest;
  return std::strcat(dest, src);
}
