// The help viewer's own resource limits: a page whose images or layout a check misjudged
// costs at most these, and ends only the viewer (the clock goes on without it). POSIX only.
#pragma once

#include <sys/resource.h>

namespace platform::fltk {

// The processor time each page shown may add.
inline constexpr rlim_t kViewerCpuSecondsPerPage = 30;

// Sets the address-space limit (the build's ZL_VIEWER_ADDRESS_SPACE_MIB; not under a sanitizer,
// whose shadow memory takes far more) and no core file; call at the viewer's start.
void LimitViewer();

// Allows kViewerCpuSecondsPerPage more seconds of processor time from now (SIGXCPU ends
// the viewer past them); call before each page is shown.
void AllowCpuForAPage();

}  // namespace platform::fltk
