// The message queue: posted messages, then paints, then timers; otherwise the process sleeps
// in the driver's wait until input comes or the next timer is due. While a menu is open the
// driver's wait lasts until it closes; the pump keeps the timers and paints coming meanwhile.
#include "platform/model/internal.h"

namespace platform::model {
namespace {

DWORD MessageTime() {
  return static_cast<DWORD>(Now().time_since_epoch().count());
}

bool TakePaint(MSG* msg) {
  for (auto& [hwnd, w] : State().windows) {
    if (w->kind == WindowKind::kTopLevel && w->visible && w->invalid) {
      *msg = MSG{hwnd, WM_PAINT, 0, 0, MessageTime(), {0, 0}};
      return true;
    }
  }
  return false;
}

}  // namespace

TimePoint PumpBehindMenu() {
  Model& m = State();
  // A procedure called from here that quits, or that waits in a loop of its own, leaves the
  // rest to the message loop the menu returns to.
  static bool pumping = false;
  if (m.driver == nullptr || m.quitPending || pumping) return NextTimerDeadline();
  pumping = true;
  MSG msg{};
  while (TakeDueTimer(&msg)) {
    msg.time = MessageTime();
    Deliver(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  }
  // One paint for each window that needs one; a procedure that does not validate its window
  // gets it again after the menu, not in a loop here.
  std::vector<HWND> invalid;
  for (auto& [hwnd, w] : m.windows) {
    if (w->kind == WindowKind::kTopLevel && w->visible && w->invalid) invalid.push_back(hwnd);
  }
  for (HWND hwnd : invalid) {
    const Window* w = FindWindow(hwnd);
    if (w != nullptr && w->visible && w->invalid) Deliver(hwnd, WM_PAINT, 0, 0);
  }
  pumping = false;
  return NextTimerDeadline();
}

LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr) return 0;
  switch (w->kind) {
    case WindowKind::kTopLevel:
      return w->proc != nullptr ? w->proc(hwnd, message, wParam, lParam)
                                : DefWindowProc(hwnd, message, wParam, lParam);
    case WindowKind::kDialog:
      // The dialog manager has no default action of its own beyond the procedure's.
      return w->dlgProc != nullptr ? w->dlgProc(hwnd, message, wParam, lParam) : 0;
    case WindowKind::kControl:
      return ControlMessage(*w, message, wParam, lParam);
  }
  return 0;
}

Step NextMessage(MSG* msg) {
  Model& m = State();
  if (m.driver == nullptr) return Step::kQuit;
  if (!m.posted.empty()) {
    *msg = m.posted.front();
    m.posted.pop_front();
    return Step::kMessage;
  }
  if (m.quitPending) return Step::kQuit;
  if (TakePaint(msg)) return Step::kMessage;
  if (TakeDueTimer(msg)) {
    msg->time = MessageTime();
    return Step::kMessage;
  }
  const std::vector<InputEvent> events = m.driver->Wait(NextTimerDeadline());
  for (const InputEvent& e : events) HandleInput(e);
  return Step::kInputHandled;
}

}  // namespace platform::model

using namespace platform::model;

BOOL GetMessage(MSG* msg, HWND, UINT, UINT) {
  if (msg == nullptr) return FALSE;
  for (;;) {
    const Step step = NextMessage(msg);
    if (step == Step::kMessage) return msg->message == WM_QUIT ? FALSE : TRUE;
    if (step == Step::kQuit) {
      Model& m = State();
      *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(m.quitCode), 0, 0, {0, 0}};
      m.quitPending = false;
      return FALSE;
    }
  }
}

BOOL TranslateMessage(const MSG*) {
  // Keys reach the dialog manager as driver input, so there are no character messages.
  return FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr) return 0;
  return Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Deliver(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd != 0 && FindWindow(hwnd) == nullptr) return FALSE;
  State().posted.push_back(MSG{hwnd, message, wParam, lParam, MessageTime(), {0, 0}});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  Model& m = State();
  m.quitPending = true;
  m.quitCode = exitCode;
}
