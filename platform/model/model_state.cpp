#include "platform/model/model_state.h"

namespace platform::model {
namespace {

// Handles start above the values that stand for system colours as brushes (COLOR_* + 1),
// so a class background like COLOR_WINDOW + 1 is never mistaken for an object.
constexpr HANDLE kFirstHandle = 0x0100;

}  // namespace

Model& State() {
  static Model model;
  return model;
}

HANDLE NewHandle() {
  Model& m = State();
  // 0xFEFF handles at most; the counter wraps and skips those still in use.
  for (int tries = 0; tries < 0x10000; ++tries) {
    if (m.nextHandle < kFirstHandle) m.nextHandle = kFirstHandle;
    const HANDLE h = m.nextHandle;
    m.nextHandle = static_cast<HANDLE>(h == 0xFFFF ? 0 : h + 1);
    if (m.handlesInUse.insert(h).second) return h;
  }
  return 0;
}

void FreeHandle(HANDLE h) {
  State().handlesInUse.erase(h);
}

Window* FindWindow(HWND hwnd) {
  auto& windows = State().windows;
  auto it = windows.find(hwnd);
  return it == windows.end() ? nullptr : it->second.get();
}

Window* FindTopLevelOrDialog(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  return (w != nullptr && w->kind != WindowKind::kControl) ? w : nullptr;
}

const ResourceTable* FindModule(HINSTANCE instance) {
  auto& modules = State().modules;
  auto it = modules.find(instance);
  return it == modules.end() ? nullptr : it->second;
}

TimePoint Now() {
  Driver* d = State().driver;
  return d != nullptr ? d->Now() : TimePoint{};
}

bool HasCaption(const Window& w) {
  // An overlapped window always has a caption; a pop-up only when its style asks for one.
  if ((w.style & WS_POPUP) == 0) return true;
  return (w.style & WS_CAPTION) == WS_CAPTION;
}

}  // namespace platform::model
