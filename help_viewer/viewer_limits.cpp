#include "help_viewer/viewer_limits.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define ZL_SANITIZED 1
#endif
#endif

namespace platform::fltk {
namespace {

// The address space the viewer may take: its largest images decoded (page.h's kMaxPageImageBytes,
// a progressive JPEG's coefficients) fit well within it. The build says it once, for the
// viewer and for the test that holds the viewer's peak memory to it.
constexpr rlim_t kViewerAddressSpace = rlim_t{ZL_VIEWER_ADDRESS_SPACE_MIB} << 20;

// Lowers the soft limit of `resource` to `value`, never above its hard limit.
void Lower(int resource, rlim_t value) {
  rlimit r{};
  if (::getrlimit(resource, &r) != 0) return;
  if (r.rlim_max != RLIM_INFINITY) value = std::min(value, r.rlim_max);
  if (r.rlim_cur != RLIM_INFINITY && r.rlim_cur < value) return;
  r.rlim_cur = value;
  ::setrlimit(resource, &r);
}

}  // namespace

void LimitViewer() {
  Lower(RLIMIT_CORE, 0);  // a viewer ended by its limits writes no core file
#ifndef ZL_SANITIZED
  Lower(RLIMIT_AS, kViewerAddressSpace);
#endif
}

void AllowCpuForAPage() {
  rusage used{};
  if (::getrusage(RUSAGE_SELF, &used) != 0) return;
  const rlim_t seconds = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1;
  rlimit r{};
  if (::getrlimit(RLIMIT_CPU, &r) != 0) return;
  r.rlim_cur = seconds + kViewerCpuSecondsPerPage;
  if (r.rlim_max != RLIM_INFINITY) r.rlim_cur = std::min(r.rlim_cur, r.rlim_max);
  ::setrlimit(RLIMIT_CPU, &r);
}

}  // namespace platform::fltk
