// The model's state: every window, class, menu, timer and module of the process, and the
// driver that shows them. One instance, reset by platform::UseDriver. Internal to
// platform/model; the program sees only win_api.h.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/api/resources.h"
#include "platform/api/system_clock.h"
#include "platform/api/win_api.h"
#include "platform/drivers/driver.h"
#include "platform/model/list_box.h"
#include "platform/model/menu_tree.h"

namespace platform::model {

enum class WindowKind { kTopLevel, kDialog, kControl };

struct WindowClass {
  std::string name;
  UINT style = 0;
  WINDOWPROC proc = nullptr;
  HINSTANCE instance = 0;
  HICON icon = 0;
  std::string menuName;  // empty: no class menu
};

// One window: a top-level, a dialog or a dialog's control. Rectangles are in pixels; the
// frame is in screen coordinates, the client area's origin is relative to the frame.
struct Window {
  HWND hwnd = 0;
  WindowKind kind = WindowKind::kTopLevel;
  HWND owner = 0;  // top-levels and dialogs: the owner; controls: the dialog
  DWORD style = 0;
  UINT classStyle = 0;
  WINDOWPROC proc = nullptr;
  std::string text;
  std::string tooltip;         // top-levels: SetWindowTooltip's text, empty for none
  bool tooltipWanted = false;  // top-levels: the pointer is over the client area
  Rect frame;
  Rect client;
  HMENU menu = 0;
  HDC dc = 0;                    // allocated at the first BeginPaint
  bool painting = false;         // between BeginPaint and EndPaint
  std::vector<DrawOp> paintOps;  // the paint's drawing; the buffer is kept for the next paint
  bool visible = false;
  bool enabled = true;
  bool invalid = false;
  bool destroying = false;

  // Dialogs.
  DLGPROC dlgProc = nullptr;
  bool ended = false;
  int result = 0;
  HWND focus = 0;
  std::vector<HWND> controls;  // template order

  // Controls.
  int controlId = 0;
  ControlKind controlKind = ControlKind::kPushButton;
  ListBox list;
};

struct Timer {
  HWND hwnd = 0;
  UINT id = 0;
  TimePoint deadline;
  bool pending = false;  // a WM_TIMER is waiting to be delivered
};

struct Menu {
  MenuTree tree;
};

struct Icon {
  std::vector<std::uint32_t> rgba;  // 32 x 32, or empty
  std::vector<IconRgbaSize> sizes;  // the full-colour sizes, or none
};

// An open message box's state, for its nested loop.
struct MessageBoxState {
  HWND id = 0;
  bool dismissed = false;
};

struct Model {
  Driver* driver = nullptr;
  Metrics metrics;  // the driver's, taken when it is installed

  HANDLE nextHandle = 0;
  std::set<HANDLE> handlesInUse;

  std::map<std::string, WindowClass> classes;  // by lower-case name
  ATOM nextAtom = 0xC000;
  std::map<HINSTANCE, const ResourceTable*> modules;
  std::map<HWND, std::unique_ptr<Window>> windows;
  std::map<HMENU, Menu> menus;
  std::map<HICON, Icon> icons;
  std::map<std::pair<HINSTANCE, std::string>, HICON> loadedIcons;

  std::deque<MSG> posted;
  bool quitPending = false;
  int quitCode = 0;

  std::vector<Timer> timers;
  int timerLimit = 16;
  // A test's stand-in for the kernel's clock status (empty: the kernel is asked), and a test's
  // watch on the program's reads of the time.
  std::function<BOOL(CLOCKSTATUS*)> clockStatusForTesting;
  std::function<void()> clockReadForTesting;

  std::vector<MessageBoxState*> messageBoxes;

  HBRUSH whiteBrush = 0;
  HCURSOR arrowCursor = 0;
};

Model& State();

// Handles: small nonzero 16-bit integers from one counter shared by every kind of object.
HANDLE NewHandle();
void FreeHandle(HANDLE h);

Window* FindWindow(HWND hwnd);
Window* FindTopLevelOrDialog(HWND hwnd);
const ResourceTable* FindModule(HINSTANCE instance);

// The driver's idea of the current time; the epoch when there is no driver.
TimePoint Now();

// Whether the window's frame has a caption (window_metrics.h counts its height).
bool HasCaption(const Window& w);

}  // namespace platform::model
