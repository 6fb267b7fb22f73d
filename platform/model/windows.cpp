// Window classes and top-level windows: creation, destruction, text and geometry.
#include <algorithm>
#include <cstring>

#include "base/ascii.h"
#include "platform/api/tooltip.h"
#include "platform/drivers/window_metrics.h"
#include "platform/model/internal.h"

namespace platform::model {
namespace {

// Where and how big a window is when the program leaves it to the platform.
constexpr int kDefaultX = 32;
constexpr int kDefaultY = 32;
// Size of the whole frame: borders, caption and menu bar are taken out of it to get the client
// area.
constexpr int kDefaultWidth = 400;
constexpr int kDefaultHeight = 300;

// A new top-level window of class `cls`, not yet known to the model or the driver. `asked` is
// CreateWindow's x, y, width and height, CW_USEDEFAULT included; the window is invalid, so it
// paints when first updated.
std::unique_ptr<Window> NewTopLevel(HWND hwnd, const WindowClass& cls, LPCSTR windowName,
                                    DWORD style, const Rect& asked, HWND parent, HMENU menu) {
  auto w = std::make_unique<Window>();
  w->hwnd = hwnd;
  w->kind = WindowKind::kTopLevel;
  // A parent handle that names no window leaves the new window without an owner.
  w->owner = FindWindow(parent) != nullptr ? parent : 0;
  w->style = style;
  w->classStyle = cls.style;
  w->proc = cls.proc;
  w->text = windowName != nullptr ? windowName : "";
  // Only x decides: with CW_USEDEFAULT there, the y passed in is ignored too.
  const bool placeByWm = asked.x == CW_USEDEFAULT;
  w->frame.x = placeByWm ? kDefaultX : asked.x;
  w->frame.y = placeByWm ? kDefaultY : asked.y;
  // CW_USEDEFAULT as the width gives the default height as well.
  const bool defaultSize = asked.width == CW_USEDEFAULT;
  // A negative size becomes 0, so the frame never has a negative extent.
  w->frame.width = defaultSize ? kDefaultWidth : std::max(0, asked.width);
  w->frame.height = defaultSize ? kDefaultHeight : std::max(0, asked.height);
  // A valid menu argument wins over the class menu; an unknown handle falls back to the class
  // menu.
  if (menu != 0 && FindMenu(menu) != nullptr) {
    w->menu = menu;
  } else if (!cls.menuName.empty()) {
    // Loaded from the module that registered the class, not from the instance given to
    // CreateWindow.
    w->menu = LoadMenuFrom(cls.instance, cls.menuName);
  }
  // Has to follow the frame and the menu, since the client area is computed from both.
  ApplyClientLayout(*w);
  w->invalid = true;
  return w;
}

}  // namespace

// Recomputes the client area from the frame, caption and menu; call it after changing any of them.
// The driver is not told here.
void ApplyClientLayout(Window& w) {
  w.client = ClientWithin(w.frame, State().metrics, HasCaption(w), w.menu != 0);
}

// True only when this call did the disabling. An owner that was already disabled gives false, so a
// caller can tell whether the state was its own doing.
bool DisableOwner(HWND owner) {
  Window* o = FindTopLevelOrDialog(owner);
  if (o == nullptr || !o->enabled) return false;
  o->enabled = false;
  State().driver->SetEnabled(owner, false);
  return true;
}

void EnableOwner(HWND owner) {
  Window* o = FindTopLevelOrDialog(owner);
  if (o == nullptr) return;
  o->enabled = true;
  State().driver->SetEnabled(owner, true);
}

// Expects w.client to be up to date already. The size travels as two 16-bit halves, width low and
// height high: 398 x 254 is sent as 254 * 65536 + 398. The window is not touched after the
// delivery, because the handler may destroy it.
void NotifyResized(Window& w) {
  if (w.kind == WindowKind::kTopLevel && (w.classStyle & (CS_HREDRAW | CS_VREDRAW))) {
    Invalidate(w);
  }
  Deliver(w.hwnd, WM_SIZE, 0,
          MAKELPARAM(static_cast<WORD>(w.client.width), static_cast<WORD>(w.client.height)));
}

// Collects what the driver needs from the window's current state. Placement by the window manager
// and the icon are not filled in here; CreateWindow adds them.
TopLevelDesc DescOf(const Window& w, TopLevelKind kind) {
  TopLevelDesc desc;
  desc.id = w.hwnd;
  desc.owner = w.owner;
  desc.kind = kind;
  desc.title = w.text;
  desc.frame = w.frame;
  desc.client = w.client;
  desc.resizable = (w.style & WS_THICKFRAME) != 0;
  desc.minimizable = kind == TopLevelKind::kMain && (w.style & WS_MINIMIZEBOX) != 0;
  if (const Menu* menu = FindMenu(w.menu)) desc.menuBar = menu->tree.Bar();
  return desc;
}

void DestroyWindowTree(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr || w->destroying) return;
  // Set before WM_DESTROY goes out, so a handler that destroys the same window again returns at
  // the check above instead of recursing.
  w->destroying = true;
  Deliver(hwnd, WM_DESTROY, 0, 0);

  // The handler has run program code, so the window is looked up afresh rather than through the
  // old pointer.
  w = FindWindow(hwnd);
  if (w == nullptr) return;
  // Controls go with their window directly, without a WM_DESTROY of their own.
  const std::vector<HWND> controls = w->controls;
  for (HWND c : controls) {
    State().windows.erase(c);
    FreeHandle(c);
  }
  RemoveTimersOf(hwnd);
  ReleaseDc(*w);
  FreeMenu(w->menu);
  // Read now because erasing the map entry frees the window, and w dangles from then on.
  const bool topLevel = w->kind != WindowKind::kControl;
  State().windows.erase(hwnd);
  if (topLevel && State().driver != nullptr) State().driver->DestroyTopLevel(hwnd);
  // Released last, so the handle stays taken until the model and the driver have both let go of
  // the window.
  FreeHandle(hwnd);
}

}  // namespace platform::model

using namespace platform;
using namespace platform::model;

ATOM RegisterClass(const WNDCLASS* wc) {
  if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpszClassName[0] == '\0' ||
      wc->lpfnWndProc == nullptr) {
    return 0;
  }
  Model& m = State();
  // Names match without regard to ASCII case: after "Clock", registering "CLOCK" returns 0.
  const std::string key = base::AsciiLowered(wc->lpszClassName);
  if (m.classes.count(key) != 0) return 0;
  WindowClass c;
  c.name = wc->lpszClassName;
  c.style = wc->style;
  c.proc = wc->lpfnWndProc;
  c.instance = wc->hInstance;
  c.icon = wc->hIcon;
  if (wc->lpszMenuName != nullptr) c.menuName = wc->lpszMenuName;
  m.classes[key] = c;
  return m.nextAtom++;
}

// The window is in the model and known to the driver before WM_CREATE is delivered, so its
// procedure can already use the handle. Showing comes last, once creation has succeeded.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  Model& m = State();
  if (m.driver == nullptr || className == nullptr) return 0;
  auto cls = m.classes.find(base::AsciiLowered(className));
  if (cls == m.classes.end()) return 0;
  const HWND hwnd = NewHandle();
  if (hwnd == 0) return 0;

  auto owned =
      NewTopLevel(hwnd, cls->second, windowName, style, Rect{x, y, width, height}, parent, menu);
  // Stays valid across the move below: only the pointer changes hands, the window itself stays
  // where it is.
  const Window& w = *owned;
  m.windows[hwnd] = std::move(owned);
  TopLevelDesc desc = DescOf(w, TopLevelKind::kMain);
  desc.placeByWindowManager = x == CW_USEDEFAULT;
  desc.iconRgba = IconPixels(cls->second.icon);
  desc.iconSizes = IconRgbaSizes(cls->second.icon);
  m.driver->CreateTopLevel(desc);

  CREATESTRUCT cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = w.menu;
  cs.hwndParent = parent;
  // The size is the resolved one, while x and y are passed on as asked and may still be
  // CW_USEDEFAULT.
  cs.cx = w.frame.width;
  cs.cy = w.frame.height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  // A result of -1 vetoes the creation. The structure lives on this stack frame, so the handler
  // must not keep its address.
  if (Deliver(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindowTree(hwnd);
    return 0;
  }
  if (FindWindow(hwnd) == nullptr) return 0;  // destroyed during WM_CREATE
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

// Refuses controls, which go only with their window. Also TRUE when the destruction is already
// under way.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr || w->kind == WindowKind::kControl) return FALSE;
  DestroyWindowTree(hwnd);
  return TRUE;
}

// Every command but SW_HIDE shows the window. The result is the visibility before the call, not
// success.
BOOL ShowWindow(HWND hwnd, int cmdShow) {
  Window* w = FindTopLevelOrDialog(hwnd);
  if (w == nullptr) return FALSE;
  const BOOL wasVisible = w->visible ? TRUE : FALSE;
  const bool show = cmdShow != SW_HIDE;
  if (show != w->visible) {
    w->visible = show;
    if (show) Invalidate(*w);
    State().driver->ShowTopLevel(hwnd, show);
  }
  return wasVisible;
}

// Paints at once by calling the window procedure, and only when the window is visible and has
// something to repaint.
void UpdateWindow(HWND hwnd) {
  Window* w = FindTopLevelOrDialog(hwnd);
  if (w == nullptr || w->kind != WindowKind::kTopLevel) return;
  if (w->visible && w->invalid) Deliver(hwnd, WM_PAINT, 0, 0);
}

BOOL IsWindow(HWND hwnd) {
  return FindWindow(hwnd) != nullptr ? TRUE : FALSE;
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_CLOSE:
      // A program that wants to keep its window open handles WM_CLOSE itself and does not pass it
      // on here.
      DestroyWindow(hwnd);
      return 0;
    case WM_PAINT: {
      // A window that does not paint still has to be validated, or WM_PAINT would repeat.
      PAINTSTRUCT ps{};
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return 0;
  }
}

// A null text counts as empty. A control's text stays in the model; only top-level windows and
// dialogs have a title to pass to the driver.
void SetWindowText(HWND hwnd, LPCSTR text) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr) return;
  w->text = text != nullptr ? text : "";
  if (w->kind != WindowKind::kControl) State().driver->SetTitle(hwnd, w->text);
}

BOOL SetWindowTooltip(HWND hwnd, LPCSTR text) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr || w->kind != WindowKind::kTopLevel) return FALSE;
  // Compared in place: the program sets the same text at nearly every paint.
  const char* tooltip = text != nullptr ? text : "";
  if (w->tooltip != tooltip) {
    w->tooltip = tooltip;
    State().driver->SetTooltip(hwnd, w->tooltip);
  }
  return TRUE;
}

BOOL IsTooltipWanted(HWND hwnd) {
  const Window* w = FindWindow(hwnd);
  return w != nullptr && w->kind == WindowKind::kTopLevel && w->tooltipWanted ? TRUE : FALSE;
}

// Cuts the text to fit and always terminates it: "Clock" with maxCount 4 gives "Clo" and returns
// 3.
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) {
  const Window* w = FindWindow(hwnd);
  if (w == nullptr || buffer == nullptr || maxCount <= 0) return 0;
  const size_t n = std::min(w->text.size(), static_cast<size_t>(maxCount - 1));
  std::memcpy(buffer, w->text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

void GetWindowRect(HWND hwnd, RECT* rect) {
  const Window* w = FindWindow(hwnd);
  if (w == nullptr || rect == nullptr) return;
  Rect r = w->frame;
  if (w->kind == WindowKind::kControl) {
    // A control's rectangle is kept relative to its dialog's client area.
    if (const Window* d = FindWindow(w->owner)) {
      // With the dialog at x 32, its client area 1 pixel in and the control at 10, the left edge
      // is 43.
      r.x += d->frame.x + d->client.x;
      r.y += d->frame.y + d->client.y;
    }
  }
  *rect = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
}

void GetClientRect(HWND hwnd, RECT* rect) {
  const Window* w = FindWindow(hwnd);
  if (w == nullptr || rect == nullptr) return;
  // A control has no separate client area, so its whole frame serves.
  const Rect& c = w->kind == WindowKind::kControl ? w->frame : w->client;
  *rect = RECT{0, 0, c.width, c.height};
}

// SWP_NOMOVE is the only flag read; the size is applied and the window raised at each call.
BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
  Window* w = FindTopLevelOrDialog(hwnd);
  if (w == nullptr) return FALSE;
  const Rect before = w->frame;
  if (!(flags & SWP_NOMOVE)) {
    w->frame.x = x;
    w->frame.y = y;
  }
  w->frame.width = std::max(0, cx);
  w->frame.height = std::max(0, cy);
  const bool resized = w->frame.width != before.width || w->frame.height != before.height;
  const bool moved = w->frame.x != before.x || w->frame.y != before.y;
  // Comes before SetGeometry, which is given the new client area.
  ApplyClientLayout(*w);
  Driver* d = State().driver;
  if (resized || moved) d->SetGeometry(hwnd, w->frame, w->client);
  d->RaiseAndActivate(hwnd);
  // Sent last, so the driver already has the new geometry when the WM_SIZE handler runs.
  if (resized) NotifyResized(*w);
  return TRUE;
}

int GetSystemMetrics(int index) {
  const Metrics& m = State().metrics;
  switch (index) {
    case SM_CXBORDER:
      return m.borderWidth;
    case SM_CYBORDER:
      return m.borderHeight;
    case SM_CYCAPTION:
      return m.captionHeight;
    case SM_CXSIZE:
      return m.captionButtonWidth;
    case SM_CYMENU:
      return m.menuHeight;
    default:
      return 0;
  }
}
