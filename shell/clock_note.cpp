// The tooltip's line about the system clock. The system's status is read at the first paint
// and then at the first paint a minute or more later (or after the clock was set back): one
// system call a minute, in a paint that comes anyway.
#include <cstring>

#include "core/clock_state.h"
#include "core/clock_status_note.h"
#include "platform/api/system_clock.h"
#include "shell/shell.h"

const char* ClockNote(std::chrono::sys_seconds now) {
  const std::int64_t at = now.time_since_epoch().count();
  const std::int64_t since = at - g_clockState.clockNoteReadAt;
  if (g_clockState.clockNoteRead && since >= 0 && since < 60) return g_clockState.clockNote;
  g_clockState.clockNoteRead = true;
  g_clockState.clockNoteReadAt = at;
  CLOCKSTATUS status{};
  // Where the system does not tell, nothing is said.
  ClockStatusNoteText note{};
  if (GetClockStatus(&status)) {
    note = ClockStatusNote(status.synchronised != FALSE, status.maxErrorMicroseconds);
  }
  static_assert(sizeof g_clockState.clockNote == sizeof note.text);
  std::memcpy(g_clockState.clockNote, note.text, sizeof g_clockState.clockNote);
  return g_clockState.clockNote;
}
