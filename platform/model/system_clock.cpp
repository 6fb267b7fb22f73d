// The system clock: the time from the driver, whose clock the timers keep (the headless
// driver's is virtual), and the status as the kernel keeps it: adjtimex with no modes only
// reads, and needs no privilege.
#include "platform/api/system_clock.h"

#include <sys/timex.h>

#include <chrono>
#include <utility>

#include "platform/model/model_state.h"
#include "platform/model/test_hooks.h"

LONGLONG GetUtcSeconds() {
  if (const auto& observer = platform::model::State().clockReadForTesting) observer();
  return std::chrono::floor<std::chrono::seconds>(platform::model::Now())
      .time_since_epoch()
      .count();
}

BOOL GetClockStatus(CLOCKSTATUS* status) {
  if (status == nullptr) return FALSE;
  const auto& injected = platform::model::State().clockStatusForTesting;
  if (injected) return injected(status);
  timex tx{};
  tx.modes = 0;
  // -1 where the call is refused (a seccomp filter, a container without it).
  if (::adjtimex(&tx) == -1) return FALSE;
  status->synchronised = (tx.status & STA_UNSYNC) == 0 ? TRUE : FALSE;
  status->maxErrorMicroseconds = tx.maxerror;
  return TRUE;
}

namespace platform {

void SetClockStatusForTesting(ClockStatusSource source) {
  model::State().clockStatusForTesting = std::move(source);
}

void OnClockReadForTesting(std::function<void()> observer) {
  model::State().clockReadForTesting = std::move(observer);
}

}  // namespace platform
