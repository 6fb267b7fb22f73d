// KERNEL services the program uses: its own file name, and string concatenation.
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/api/win_api.h"

int GetModuleFileName(HINSTANCE, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0) {
    buffer[0] = '\0';
    return 0;
  }
  // Cut to the buffer, keeping room for the NUL.
  const size_t kept = std::min(static_cast<size_t>(n), static_cast<size_t>(size - 1));
  std::memcpy(buffer, path, kept);
  buffer[kept] = '\0';
  return static_cast<int>(kept);
}

LPSTR lstrcat(LPSTR dest, LPCSTR src) {
  if (dest == nullptr || src == nullptr) return dest;
  return std::strcat(dest, src);
}
