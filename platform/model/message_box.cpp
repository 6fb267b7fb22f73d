// Message boxes: modal, with or without an owner, before or after any window is shown; the
// program's other windows keep getting their messages while one is open.
#include <algorithm>

#include "platform/drivers/window_metrics.h"
#include "platform/model/internal.h"

namespace platform::model {
namespace {

// The box's size: room for the longest line of text beside the icon, and an OK button row.
Rect BoxFrame(const std::string& text, const std::string& caption, HWND owner) {
  int lines = 1, longest = 0, current = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  const Metrics& m = State().metrics;
  const int captionWidth = static_cast<int>(caption.size()) * m.aveCharWidth + 80;
  const int textWidth = longest * m.aveCharWidth + 32 + 48;
  const int clientHeight = 24 + std::max(32, lines * m.fontHeight) + 44;
  Rect r = FrameAround(Rect{0, 0, 0, clientHeight}, m, true, false);
  r.width = std::clamp(std::max(textWidth, captionWidth), 200, 800);
  if (const Window* o = FindTopLevelOrDialog(owner)) {
    r.x = o->frame.x + (o->frame.width - r.width) / 2;
    r.y = o->frame.y + (o->frame.height - r.height) / 2;
  }
  return r;
}

// The icon named by a message box type's icon bits; the exclamation mark is the one shown.
MessageBoxIcon IconOf(UINT type) {
  constexpr UINT kIconField = 0x00F0;
  return (type & kIconField) == MB_ICONEXCLAMATION ? MessageBoxIcon::kExclamation
                                                    : MessageBoxIcon::kNone;
}

}  // namespace

bool IsMessageBox(HWND id) {
  const auto& boxes = State().messageBoxes;
  return std::any_of(boxes.begin(), boxes.end(),
                     [id](const MessageBoxState* b) { return b->id == id; });
}

void DismissMessageBox(HWND id) {
  for (MessageBoxState* b : State().messageBoxes) {
    if (b->id == id) b->dismissed = true;
  }
}

}  // namespace platform::model

using namespace platform;
using namespace platform::model;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  Model& m = State();
  if (m.driver == nullptr) return 0;
  MessageBoxState box;
  box.id = NewHandle();
  if (box.id == 0) return 0;
  const std::string body = text != nullptr ? text : "";
  TopLevelSpec desc;
  desc.id = box.id;
  desc.kind = TopLevelKind::kMessageBox;
  desc.title = caption != nullptr ? caption : "";
  const Window* o = FindTopLevelOrDialog(owner);
  desc.owner = o != nullptr ? owner : 0;
  desc.frame = BoxFrame(body, desc.title, desc.owner);
  desc.placeByWindowManager = o == nullptr;
  desc.client = ClientWithin(desc.frame, m.metrics, true, false);

  const bool ownerDisabled = DisableOwner(owner);
  m.messageBoxes.push_back(&box);
  m.driver->ShowMessageBox(desc, body, IconOf(type));
  RunModalLoop([&box] { return box.dismissed; });
  std::erase(m.messageBoxes, &box);
  m.driver->DestroyTopLevel(box.id);
  FreeHandle(box.id);
  if (ownerDisabled) EnableOwner(owner);
  return box.dismissed ? IDOK : 0;
}

void MessageBeep(UINT) {
  if (Driver* d = State().driver) d->Beep();
}
