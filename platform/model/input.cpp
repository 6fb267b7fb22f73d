// User input reported by the driver, turned into messages. Input to a disabled window (the
// owner of an open dialog or message box) is dropped, as the user cannot reach it.
#include "platform/api/tooltip.h"
#include "platform/model/internal.h"

namespace platform::model {
namespace {

Window* Control(const Window& dialog, WindowHandle id) {
  Window* c = FindWindow(id);
  return (c != nullptr && c->kind == WindowKind::kControl && c->owner == dialog.hwnd) ? c : nullptr;
}

void UserResized(Window& w, const Rect& frame) {
  const bool resized = frame.width != w.frame.width || frame.height != w.frame.height;
  w.frame = frame;
  ApplyClientLayout(w);
  if (resized && w.kind == WindowKind::kTopLevel) NotifyResized(w);
}

// A message box closes on its OK, on its Close command, and on Enter or Escape.
bool DismissesMessageBox(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  if (e.kind == Kind::kMessageBoxDismissed) return true;
  if (!IsMessageBox(e.window)) return false;
  if (e.kind == Kind::kCloseRequested) return true;
  return e.kind == Kind::kKey &&
         (e.key == InputEvent::Key::kEnter || e.key == InputEvent::Key::kEscape);
}

}  // namespace

void HandleInput(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  if (DismissesMessageBox(e)) {
    DismissMessageBox(e.window);
    return;
  }
  Window* w = FindTopLevelOrDialog(e.window);
  if (w == nullptr) return;
  if (e.kind == Kind::kResized || e.kind == Kind::kMoved) {
    // The window manager has already changed the window; the model follows.
    UserResized(*w, e.frame);
    return;
  }
  // The display shows a tooltip over a disabled window too: no input, so never dropped.
  if (e.kind == Kind::kPointerEntered || e.kind == Kind::kPointerLeft) {
    const bool entered = e.kind == Kind::kPointerEntered;
    if (w->kind != WindowKind::kTopLevel || w->tooltipWanted == entered) return;
    w->tooltipWanted = entered;
    if (entered) Deliver(w->hwnd, WM_TOOLTIPOPENING, 0, 0);
    return;
  }
  if (!w->enabled || (w->kind == WindowKind::kDialog && w->ended)) return;

  const HWND hwnd = w->hwnd;
  switch (e.kind) {
    case Kind::kMenuCommand:
      if (const Menu* menu = FindMenu(w->menu);
          menu != nullptr && menu->tree.HasCommand(e.commandId)) {
        PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(e.commandId), 0);
      }
      break;
    case Kind::kCloseRequested:
      Deliver(hwnd, WM_CLOSE, 0, 0);
      break;
    case Kind::kKey:
      if (w->kind == WindowKind::kDialog) DialogKey(*w, e);
      break;
    case Kind::kButtonClicked:
      if (w->kind == WindowKind::kDialog) {
        if (Window* c = Control(*w, e.control)) DialogButtonClicked(*w, *c);
      }
      break;
    case Kind::kListSelect:
    case Kind::kListDoubleClick:
      if (w->kind == WindowKind::kDialog) {
        if (Window* c = Control(*w, e.control)) {
          DialogListClick(*w, *c, e.index, e.kind == Kind::kListDoubleClick);
        }
      }
      break;
    case Kind::kFocusControl:
      if (w->kind == WindowKind::kDialog && Control(*w, e.control) != nullptr) {
        DialogFocus(*w, e.control);
      }
      break;
    default:
      break;
  }
}

}  // namespace platform::model
