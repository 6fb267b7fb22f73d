// Message boxes: modal, with or without an owner, before or after any window is shown; the
// program's other windows keep getting their messages while one is open.
#include <algorithm>

#include "platform/model/internal.h"

namespace platform::model {
namespace {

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
  TopLevelDesc desc;
  desc.id = box.id;
  desc.kind = TopLevelKind::kMessageBox;
  desc.title = caption != nullptr ? caption : "";
  desc.iconRgba = ProgramIcon();
  const Window* o = FindTopLevelOrDialog(owner);
  desc.owner = o != nullptr ? owner : 0;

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
