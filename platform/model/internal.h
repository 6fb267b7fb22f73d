// Functions the parts of the model call in one another. Internal to platform/model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "platform/model/model_state.h"

namespace platform::model {

// The entry of a module's resource array (menus, dialogs, icons) named `name` without
// regard to case; null when there is none.
template <typename Resource>
const Resource* FindNamed(const Resource* entries, int count, const std::string& name) {
  if (entries == nullptr) return nullptr;
  const std::string key = base::AsciiLowered(name);
  for (int i = 0; i < count; ++i) {
    if (entries[i].name != nullptr && base::AsciiLowered(entries[i].name) == key)
      return &entries[i];
  }
  return nullptr;
}

// messages.cpp: calls the procedure of any kind of window (window, dialog, control).
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// What one step of a message loop produced.
enum class Step { kMessage, kQuit, kInputHandled };
// Takes the next message: posted, then paint, then timer; otherwise waits for input or the
// next timer deadline and handles the input (which may call procedures). A pending quit is
// reported as kQuit once the posted messages are used up, and stays pending.
Step NextMessage(MSG* msg);
// What the driver calls while a menu is open (see ModalPump): delivers the due timers and
// then the paints, leaves posted messages and input queued, and returns the next deadline.
TimePoint PumpBehindMenu();
// Runs a nested loop dispatching every message until done() holds or a quit is pending.
template <typename Done>
void RunModalLoop(Done done) {
  while (!done()) {
    MSG msg{};
    const Step step = NextMessage(&msg);
    if (step == Step::kQuit) return;
    if (step == Step::kMessage) DispatchMessage(&msg);
  }
}

// input.cpp: turns one user input reported by the driver into messages.
void HandleInput(const InputEvent& event);

// painting.cpp
void Invalidate(Window& w);
void ReleaseDc(Window& w);

// timers.cpp
bool TakeDueTimer(MSG* msg);    // a WM_TIMER when a timer is due or pending
TimePoint NextTimerDeadline();  // the earliest deadline, or far in the future
void RemoveTimersOf(HWND hwnd);

// menus.cpp
HMENU LoadMenuFrom(HINSTANCE instance, const std::string& name);  // 0 when none
const Menu* FindMenu(HMENU menu);
void FreeMenu(HMENU menu);

// resources.cpp: an icon as 32 x 32 RGBA (empty for none).
std::vector<std::uint32_t> IconPixels(HICON icon);
// The icon's full-colour sizes (none for no icon, or an icon without them).
std::vector<IconRgbaSize> IconRgbaSizes(HICON icon);
// The program's icon: the first icon of the first module registered (empty when it has none),
// for the windows the program does not make itself (message boxes, the help viewer).
std::vector<std::uint32_t> ProgramIcon();
HICON LoadModuleIcon(HINSTANCE instance, const std::string& name);

// dialogs.cpp: the dialog manager's part of user input.
void DialogKey(Window& dialog, const InputEvent& event);
void DialogButtonClicked(Window& dialog, Window& control);
void DialogListClick(Window& dialog, Window& control, int index, bool doubleClick);
void DialogFocus(Window& dialog, HWND control);
void PushListState(const Window& control);
LRESULT ControlMessage(Window& control, UINT message, WPARAM wParam, LPARAM lParam);

// message_box.cpp
bool IsMessageBox(HWND id);
void DismissMessageBox(HWND id);

// windows.cpp
TopLevelDesc DescOf(const Window& w, TopLevelKind kind);
void DestroyWindowTree(HWND hwnd);
// Lays the client area out within the frame: borders, caption and menu bar.
void ApplyClientLayout(Window& w);
// After a change of size: invalidates a top-level whose class redraws on resizing (CS_HREDRAW,
// CS_VREDRAW) and sends the window WM_SIZE with its new client size.
void NotifyResized(Window& w);
// A modal dialog or message box disables its owner while it is open: DisableOwner returns
// false, and does nothing, when the owner is gone or already disabled (a box over a box);
// EnableOwner undoes it when the owner still exists.
bool DisableOwner(HWND owner);
void EnableOwner(HWND owner);

}  // namespace platform::model
