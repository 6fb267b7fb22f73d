#include "platform/drivers/fltk/start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform::fltk {
namespace {

// Kept below the caller's frame: what the rest of a tick reaches (the model, the driver, the
// text drawing) without a page fault.
constexpr std::uintptr_t kKeptBelow = 32 * 1024;

// The lowest address of the process's stack mapping, when `inside` lies in it (it does not
// on another thread's stack); 0 otherwise.
std::uintptr_t StackStart(std::uintptr_t inside) {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return 0;
  char line[512];
  std::uintptr_t start = 0;
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    if (std::strstr(line, "[stack]") == nullptr) continue;
    unsigned long low = 0, high = 0;
    if (std::sscanf(line, "%lx-%lx", &low, &high) == 2 && low <= inside && inside < high) {
      start = low;
    }
    break;
  }
  std::fclose(maps);
  return start;
}

void ReturnStackBelow() {
  char here = 0;  // an address in this frame, near the top of the stack at a tick
  const auto inside = reinterpret_cast<std::uintptr_t>(&here);
  const std::uintptr_t start = StackStart(inside);
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  if (start == 0 || inside - start <= kKeptBelow + page) return;
  const std::uintptr_t end = (inside - kKeptBelow) & ~(page - 1);
  ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

}  // namespace

void ReturnStartUpMemory() {
  static bool returned = false;
  if (returned) return;
  returned = true;
  ReturnStackBelow();
  ::malloc_trim(0);
}

}  // namespace platform::fltk
